#include "state/Ressources.h"
#include "state/ui/PlateformeQt.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {
// What the test needs to know of a WAV file, read from its chunks.
struct EnTeteWav {
    bool riffWave = false;
    quint16 format = 0;
    quint16 canaux = 0;
    quint32 frequence = 0;
    quint16 bits = 0;
    qint64 octetsDonnees = -1;
    int crete = 0; // largest absolute sample
};

EnTeteWav lireWav(const QString& chemin) {
    EnTeteWav e;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return e;
    const QByteArray octets = fichier.readAll();
    if (octets.size() < 12 || !octets.startsWith("RIFF") || octets.mid(8, 4) != "WAVE") return e;
    e.riffWave = true;
    const auto* d = reinterpret_cast<const uchar*>(octets.constData());
    qsizetype pos = 12;
    while (pos + 8 <= octets.size()) {
        const QByteArray id = octets.mid(pos, 4);
        const quint32 taille = qFromLittleEndian<quint32>(d + pos + 4);
        const qsizetype corps = pos + 8;
        if (id == "fmt " && taille >= 16 && corps + 16 <= octets.size()) {
            e.format = qFromLittleEndian<quint16>(d + corps);
            e.canaux = qFromLittleEndian<quint16>(d + corps + 2);
            e.frequence = qFromLittleEndian<quint32>(d + corps + 4);
            e.bits = qFromLittleEndian<quint16>(d + corps + 14);
        } else if (id == "data") {
            // A data chunk that claims more than the file holds is a damaged file.
            e.octetsDonnees = corps + taille <= octets.size() ? qint64(taille) : -1;
            if (e.bits == 16 && e.octetsDonnees > 0)
                for (qsizetype i = corps; i + 1 < corps + qsizetype(taille); i += 2)
                    e.crete = qMax(e.crete, qAbs(int(qFromLittleEndian<qint16>(d + i))));
        }
        pos = corps + taille + (taille & 1);
    }
    return e;
}

bool aucuneBoiteOuverte() {
    if (QApplication::activeModalWidget()) return false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMessageBox*>(w)) return false;
    return true;
}
} // namespace

class TestRessources : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fichierPresentEtLisible_data();
    void fichierPresentEtLisible();
    void proportionsDesImages_data();
    void proportionsDesImages();
    void sonAbsentSansErreur();
};

void TestRessources::fichierPresentEtLisible_data() {
    QTest::addColumn<QString>("nom");
    QStringList noms = Ressources::nomsUtilises();
    if (!noms.contains(QStringLiteral("tete.ico"))) noms << QStringLiteral("tete.ico");
    for (const QString& nom : noms)
        QTest::newRow(qPrintable(nom)) << nom;
}

// Every picture and sound the program names is shipped beside the program, in a form the
// program can read: an SVG that Qt draws, or a WAV that Qt's sound player decodes (plain
// 16-bit PCM, mono), short, not clipped and not silent.
void TestRessources::fichierPresentEtLisible() {
    QFETCH(QString, nom);
    const QString chemin = Ressources::cheminRessource(QCoreApplication::applicationDirPath(), nom);
    QVERIFY2(QFileInfo::exists(chemin), qPrintable(chemin));

    if (chemin.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer rendu(chemin);
        QVERIFY2(rendu.isValid(), qPrintable(chemin));
        QVERIFY(!rendu.defaultSize().isEmpty());
        return;
    }
    QVERIFY2(chemin.endsWith(QLatin1String(".wav")), qPrintable(chemin));
    const EnTeteWav e = lireWav(chemin);
    QVERIFY(e.riffWave);
    QCOMPARE(e.format, quint16(1));
    QCOMPARE(e.bits, quint16(16));
    QCOMPARE(e.canaux, quint16(1));
    QVERIFY(e.frequence == 22050 || e.frequence == 44100);
    QVERIFY(e.octetsDonnees > 0);
    const double secondes = double(e.octetsDonnees) / (2.0 * e.frequence);
    // The applause may last a little longer than the other sounds.
    const double limite = nom == QLatin1String("Clapping.wav") ? 3.5 : 2.0;
    QVERIFY2(secondes < limite, qPrintable(QString::number(secondes)));
    QVERIFY2(e.crete < 32000, "clipped");
    QVERIFY2(e.crete > 3000, "nearly silent");
}

void TestRessources::proportionsDesImages_data() {
    // The picture and the twips size of the control that shows it stretched or unscaled.
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QSize>("controle");
    QTest::newRow("bouton au repos") << "bouton1.jpg" << QSize(2700, 1020);
    QTest::newRow("bouton enfoncé") << "bouton2.jpg" << QSize(2700, 1020);
    for (const char* tete : {"tetebleue.ico", "teteverte.ico", "tetebleue1.ico", "teteverte1.ico"})
        QTest::newRow(tete) << QString::fromLatin1(tete) << QSize(480, 480);
    for (int i = 1; i <= 12; ++i)
        QTest::newRow(qPrintable(QStringLiteral("de%1").arg(i)))
            << QStringLiteral("de%1.bmp").arg(i) << QSize(750, 750);
    for (const char* tige : {"etb", "etv", "dtb", "dtv"})
        for (int i = 1; i <= 8; ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(QLatin1String(tige)).arg(i)))
                << QStringLiteral("%1%2.gif").arg(QLatin1String(tige)).arg(i) << QSize(480, 480);
}

// A picture drawn with other proportions than its control would look squashed on the board.
void TestRessources::proportionsDesImages() {
    QFETCH(QString, nom);
    QFETCH(QSize, controle);
    QSvgRenderer rendu(Ressources::cheminRessource(QCoreApplication::applicationDirPath(), nom));
    QVERIFY(rendu.isValid());
    const QSizeF taille = rendu.viewBoxF().size();
    const double rapportImage = taille.width() / taille.height();
    const double rapportControle = double(controle.width()) / controle.height();
    QVERIFY2(qAbs(rapportImage / rapportControle - 1.0) < 0.02,
             qPrintable(QStringLiteral("%1 x %2").arg(taille.width()).arg(taille.height())));
    // Drawn at the size the control shows (15 twips to a pixel), so the outlines stay crisp.
    QCOMPARE(qRound(taille.width()), controle.width() / 15);
}

// A sound file that is missing is no error: the call returns at once, the game goes on
// and no message box appears.
void TestRessources::sonAbsentSansErreur() {
    QTemporaryDir vide;
    QVERIFY(vide.isValid());
    QVERIFY(!QFileInfo::exists(Ressources::cheminRessource(vide.path(), QStringLiteral("w.wav"))));

    PlateformeQt plateforme(vide.path());
    plateforme.jouerSon(QStringLiteral("w.wav"));
    plateforme.jouerSon(QStringLiteral("\\Clapping.wav"));
    QCoreApplication::processEvents();
    QVERIFY(aucuneBoiteOuverte());

    // A real sound, replaced at once by a missing one, on a machine that may have no audio
    // device at all: still no error.
    PlateformeQt reelle(QCoreApplication::applicationDirPath());
    reelle.jouerSon(QStringLiteral("de.wav"));
    reelle.jouerSon(QStringLiteral("absent.wav"));
    QCoreApplication::processEvents();
    QVERIFY(aucuneBoiteOuverte());
}

QTEST_MAIN(TestRessources)
#include "tst_ressources.moc"
