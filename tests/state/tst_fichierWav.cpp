// The game's sounds read into memory for the sound output: what a WAV file says about its
// samples, and the files that must give no sound rather than noise.
#include "state/FichierWav.h"

#include <QCoreApplication>
#include <QDir>
#include <QtEndian>
#include <QtTest>

namespace {
// Builds WAV files byte by byte in memory and checks what FichierWav::depuis and FichierWav::lire
// make of them. Small helpers write little-endian 16- and 32-bit words, chunks padded to even
// length, a format chunk, and a RIFF header whose size counts "WAVE" plus the chunks. Table-driven
// slots feed files that must read, with the expected channels, rate, bits, float flag and sample
// bytes, then files that must be refused. A last slot reads the sounds that sit beside the test
// program.
QByteArray mot16(int v) {
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}
// The quint32 cast keeps only the low 32 bits, so 0xFFFFFFFF passes through unchanged as the
// largest size a chunk can claim.
QByteArray mot32(qint64 v) {
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(quint32(v), b.data());
    return b;
}
// A stated size lets a chunk claim more bytes than it holds. The pad byte is added only for an odd
// real size with no stated size: "INFOabc" gives 4 + 4 + 7 + 1 = 16 bytes.
QByteArray morceau(const QByteArray& id, const QByteArray& contenu, qint64 tailleDite = -1) {
    QByteArray m = id + mot32(tailleDite < 0 ? contenu.size() : tailleDite) + contenu;
    if (contenu.size() % 2 && tailleDite < 0)
        m += '\0';
    return m;
}
// With no alignment given, the block is channels times bits over eight; for two channels of 16
// bits, bloc is 4 and the byte rate is 22050 × 4 = 88200. Passing one lets a row state a wrong
// block.
QByteArray format(int etiquette, int canaux, int frequence, int bits, int alignement = -1) {
    const int bloc = alignement < 0 ? canaux * bits / 8 : alignement;
    return mot16(etiquette) + mot16(canaux) + mot32(frequence) + mot32(qint64(frequence) * bloc) +
           mot16(bloc) + mot16(bits);
}
QByteArray wav(const QByteArray& morceaux) { return "RIFF" + mot32(4 + morceaux.size()) + "WAVE" + morceaux; }
// Byte i is i*7+1 cut to a char, so neighbouring bytes differ and a read starting at the wrong
// offset would not compare equal.
QByteArray echantillons(int n) {
    QByteArray d;
    for (int i = 0; i < n; ++i)
        d += char(i * 7 + 1);
    return d;
}
} // namespace

class TestFichierWav : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lecture_data() {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<int>("canaux");
        QTest::addColumn<int>("frequence");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("flottant");
        QTest::addColumn<QByteArray>("attendus");

        // The same 40 bytes serve every row, whatever the format, because the reader is expected
        // to hand back the data chunk's bytes as they are.
        const QByteArray d = echantillons(40);
        QTest::newRow("mono 16 bits") << wav(morceau("fmt ", format(1, 1, 22050, 16)) + morceau("data", d))
                                      << 1 << 22050 << 16 << false << d;
        QTest::newRow("stéréo 8 bits") << wav(morceau("fmt ", format(1, 2, 11025, 8)) + morceau("data", d))
                                       << 2 << 11025 << 8 << false << d;
        QTest::newRow("flottants") << wav(morceau("fmt ", format(3, 1, 48000, 32)) + morceau("data", d))
                                   << 1 << 48000 << 32 << true << d;
        // Other chunks (a list of tags, an odd-sized one padded to even) before the samples.
        QTest::newRow("morceaux en plus")
            << wav(morceau("fmt ", format(1, 1, 22050, 16)) + morceau("LIST", "INFOabc") +
                   morceau("data", d))
            << 1 << 22050 << 16 << false << d;
        // The samples may come before the format chunk, so the reader must not need fmt first.
        QTest::newRow("données avant le format")
            << wav(morceau("data", d) + morceau("fmt ", format(1, 1, 22050, 16))) << 1 << 22050 << 16
            << false << d;
        // The "extensible" header names its samples in its sub-format.
        QByteArray etendu = format(0xFFFE, 2, 44100, 16) + mot16(22) + mot16(16) + mot32(3) + mot16(1) +
                            QByteArray(14, '\0');
        // The extension carries 22 extra bytes: 16 valid bits, channel mask 3, and a sub-format
        // whose first word is 1, which the row expects to read as integer samples.
        QTest::newRow("extensible") << wav(morceau("fmt ", etendu) + morceau("data", d)) << 2 << 44100
                                    << 16 << false << d;
        // A file cut short gives the whole frames it still holds.
        QTest::newRow("coupé") << wav(morceau("fmt ", format(1, 2, 22050, 16)) + morceau("data", d.left(23), 4000))
                               << 2 << 22050 << 16 << false << d.left(20);
    }
    // In the cut row, the data chunk claims 4000 bytes but holds 23; a stereo 16-bit frame is 4
    // bytes, so 5 whole frames, 20 bytes, are expected.
    void lecture() {
        QFETCH(QByteArray, fichier);
        QFETCH(int, canaux);
        QFETCH(int, frequence);
        QFETCH(int, bits);
        QFETCH(bool, flottant);
        QFETCH(QByteArray, attendus);
        const FichierWav son = FichierWav::depuis(fichier);
        QVERIFY(son.valide());
        QCOMPARE(son.canaux, canaux);
        QCOMPARE(son.frequence, frequence);
        QCOMPARE(son.bitsParEchantillon, bits);
        QCOMPARE(son.flottant, flottant);
        QCOMPARE(son.echantillons, attendus);
    }

    // No sound rather than noise: anything that is not a plain WAV the output can play.
    void refuse_data() {
        QTest::addColumn<QByteArray>("fichier");
        const QByteArray d = echantillons(40);
        const QByteArray fmt16 = morceau("fmt ", format(1, 1, 22050, 16));
        QTest::newRow("vide") << QByteArray();
        QTest::newRow("pas RIFF") << QByteArray("OggS") + QByteArray(60, 'x');
        QTest::newRow("pas WAVE") << ("RIFF" + mot32(40) + "AVI " + fmt16 + morceau("data", d));
        QTest::newRow("sans format") << wav(morceau("data", d));
        QTest::newRow("sans données") << wav(fmt16);
        QTest::newRow("données vides") << wav(fmt16 + morceau("data", QByteArray()));
        QTest::newRow("compressé") << wav(morceau("fmt ", format(2, 1, 22050, 4)) + morceau("data", d));
        QTest::newRow("24 bits") << wav(morceau("fmt ", format(1, 1, 22050, 24)) + morceau("data", d));
        // An alignment of 2 is given so that the zero channel count is the only fault in the
        // header.
        QTest::newRow("sans canal") << wav(morceau("fmt ", format(1, 0, 22050, 16, 2)) + morceau("data", d));
        QTest::newRow("fréquence nulle") << wav(morceau("fmt ", format(1, 1, 0, 16)) + morceau("data", d));
        // Two 16-bit channels need a block of 4; stating 3 must be refused.
        QTest::newRow("bloc faux") << wav(morceau("fmt ", format(1, 2, 22050, 16, 3)) + morceau("data", d));
        // Only 10 of the 16 format bytes remain, so the bits-per-sample field is missing.
        QTest::newRow("format tronqué") << wav(morceau("fmt ", format(1, 1, 22050, 16).left(10)) + morceau("data", d));
        // The data chunk claims 4294967295 bytes and nothing follows it.
        QTest::newRow("taille démesurée") << wav(fmt16 + "data" + mot32(0xFFFFFFFFu));
    }
    void refuse() {
        QFETCH(QByteArray, fichier);
        QVERIFY(!FichierWav::depuis(fichier).valide());
    }

    // Every sound the game ships reads whole: the samples are the file after its header.
    void sonsDuJeu() {
        const QDir sons(QCoreApplication::applicationDirPath() + QStringLiteral("/sons"));
        const QStringList fichiers = sons.entryList({QStringLiteral("*.wav")}, QDir::Files);
        QVERIFY(fichiers.size() >= 10);
        for (const QString& nom : fichiers) {
            const FichierWav son = FichierWav::lire(sons.filePath(nom));
            QVERIFY2(son.valide(), qPrintable(nom));
            // Header and other chunks must take fewer than 100 bytes, so the samples make up
            // nearly the whole file.
            QVERIFY2(son.echantillons.size() >= QFileInfo(sons.filePath(nom)).size() - 100, qPrintable(nom));
        }
        // A file that does not exist gives an invalid sound, not an error.
        QVERIFY(!FichierWav::lire(sons.filePath(QStringLiteral("absent.wav"))).valide());
    }
};

QTEST_GUILESS_MAIN(TestFichierWav)
#include "tst_fichierWav.moc"
