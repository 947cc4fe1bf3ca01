// Damaged stores: whatever the file holds (or whatever stands in its place), the store is
// read without a crash or a hang, and every reader of the program gets sane values back:
// remembered choices are 0, 1 or 3, the leaderboard's places are free or hold points in
// range with a short name, and a value written afterwards reads back. A table of damages
// first, then a few thousand stores damaged at random from one seed.
#include "results/classementTable.h"
#include "setup/ChoixStockes.h"
#include "setup/Familles.h"
#include "state/Magasin.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A whole store as the program writes it: both players' choices, names and levels, and
// a full leaderboard at every level.
QByteArray magasinComplet(const QString& dossier) {
    const QString chemin = dossier + QStringLiteral("/modele.ini");
    {
        Magasin m(chemin);
        for (int j = 1; j <= 2; ++j) {
            m.ecrire(Magasin::sectionParametres, Magasin::cleNom(j), QStringLiteral("Zoé"));
            m.ecrire(Magasin::sectionParametres, Magasin::cleUtilisation(j), QStringLiteral("1"));
            m.ecrire(Magasin::sectionParametres, Magasin::cleVerbes(j), QStringLiteral("abdk"));
            m.ecrire(Magasin::sectionReglages, Magasin::cleSouvslid(j), Magasin::espace(3));
            m.ecrire(Magasin::sectionReglages, Magasin::cleSouvniv(j), QStringLiteral("Faux"));
            for (int k = 0; k < 19; ++k)
                ChoixStockes::ecrireExo(m, j, k, k % 3 == 0 ? 3 : k % 2);
            for (int a = 0; a < 18; ++a)
                ChoixStockes::ecrireNotion(m, j, a, a % 2 == 0);
            for (int g = 1; g <= 3; ++g)
                for (int k = Familles::premier(g); k <= Familles::dernier(g); ++k)
                    ChoixStockes::ecrireFamille(m, g, j, k, k % 2);
        }
        for (int n = 1; n <= ClassementTable::nbNiveaux; ++n) {
            ClassementTable t;
            for (int i = 0; i < ClassementTable::nbPlaces; ++i)
                t.places[size_t(i)] = {9000 - 100 * i, QStringLiteral("Tom"),
                                       QStringLiteral("12/12/2026"), QStringLiteral("9:05")};
            t.enregistrer(m, n);
        }
    }
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Everything the program reads from a store, checked as it comes back. Returns what was
// wrong, or an empty text.
QString lireTout(const Magasin& m) {
    QStringList fautes;
    for (int j = 1; j <= 2; ++j) {
        ChoixStockes::reutilisable(m, j);
        m.lire(Magasin::sectionParametres, Magasin::cleNom(j));
        m.lireNombre(Magasin::sectionReglages, Magasin::cleSouvslid(j), 3);
        for (int k = 0; k < 19; ++k) {
            const int v = ChoixStockes::lireExo(m, j, k);
            if (v != 0 && v != 1 && v != 3) fautes << QStringLiteral("exo %1 %2 = %3").arg(j).arg(k).arg(v);
        }
        for (int a = 0; a < 18; ++a)
            ChoixStockes::lireNotion(m, j, a);
        for (int g = 1; g <= 3; ++g)
            for (int k = Familles::premier(g); k <= Familles::dernier(g); ++k) {
                const int v = ChoixStockes::lireFamille(m, g, j, k);
                if (v != 0 && v != 1) fautes << QStringLiteral("famille %1 %2 = %3").arg(g).arg(k).arg(v);
            }
    }
    // Level numbers out of range are read as a level of the table, never outside it.
    for (int n : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 1000000}) {
        const ClassementTable t = ClassementTable::lire(m, n);
        for (const PlaceClassement& p : t.places) {
            if (p.libre()) {
                if (!p.nom.isEmpty() || !p.date.isEmpty() || !p.heure.isEmpty())
                    fautes << QStringLiteral("place libre remplie au niveau %1").arg(n);
                continue;
            }
            if (p.points < 0 || p.points > ClassementTable::pointsMax)
                fautes << QStringLiteral("points %1 au niveau %2").arg(p.points).arg(n);
            if (p.nom.size() > ClassementTable::longueurNomMax ||
                p.date.size() > ClassementTable::longueurDateMax ||
                p.heure.size() > ClassementTable::longueurDateMax)
                fautes << QStringLiteral("texte trop long au niveau %1").arg(n);
            for (const QString& texte : {p.nom, p.date, p.heure})
                for (QChar c : texte)
                    if (c.category() == QChar::Other_Control)
                        fautes << QStringLiteral("caractère de contrôle au niveau %1").arg(n);
        }
    }
    return fautes.join(QStringLiteral("; "));
}

// A literal whose nul bytes are part of it.
template <size_t N> QByteArray brut(const char (&s)[N]) {
    return QByteArray(s, qsizetype(N - 1));
}

enum class Forme { Fichier, Dossier, Illisible, SousUnFichier };

} // namespace

Q_DECLARE_METATYPE(Forme)

class TestMagasinAbime : public QObject {
    Q_OBJECT

    QTemporaryDir dossier_;
    QByteArray complet_;

    // The store at that path, read whole, then written to and read again.
    void verifier(const QString& chemin, const QString& nom) {
        Magasin m(chemin);
        const QString fautes = lireTout(m);
        QVERIFY2(fautes.isEmpty(), qPrintable(nom + QStringLiteral(" : ") + fautes));
        m.ecrire(Magasin::sectionParametres, Magasin::cleNom(1), QStringLiteral("Léa"));
        const QString relu = m.lire(Magasin::sectionParametres, Magasin::cleNom(1));
        // A store that cannot be written (a folder in its place) reads as empty.
        QVERIFY2(relu == QStringLiteral("Léa") || relu.isEmpty(), qPrintable(nom + relu));
        QVERIFY2(lireTout(m).isEmpty(), qPrintable(nom));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dossier_.isValid());
        complet_ = magasinComplet(dossier_.path());
        QVERIFY(complet_.size() > 5000);
        QVERIFY(complet_.contains("[classement]"));
    }

    void dommages_data() {
        QTest::addColumn<Forme>("forme");
        QTest::addColumn<QByteArray>("contenu");

        QRandomGenerator alea(1963);
        QByteArray octets(8192, '\0');
        for (char& c : octets)
            c = char(alea.bounded(256));

        const QByteArray classement = "[classement]\n";
        QTest::newRow("octets au hasard") << Forme::Fichier << octets;
        QTest::newRow("octets au hasard après un magasin") << Forme::Fichier << QByteArray(complet_ + octets);
        QTest::newRow("tronqué au milieu d'une ligne")
            << Forme::Fichier << complet_.left(complet_.size() / 2 + 7);
        QTest::newRow("tronqué dans un nom de section") << Forme::Fichier << QByteArray("[clas");
        QTest::newRow("valeurs énormes")
            << Forme::Fichier
            << QByteArray(classement + "%201pointu%200=99999999999999999999999\n%201nomu%200=" +
                   QByteArray(100000, 'A') + "\n%201datef%200=" + QByteArray(100000, '9') +
                   "\n[choix]\nexo%2018%200=4294967297\n18=99999999999999999999\n");
        QTest::newRow("nombres qui n'en sont pas")
            << Forme::Fichier
            << QByteArray(classement + "%201pointu%200=1e5\n%201pointu%201=0x10\n%201pointu%202=-0\n"
                            "%201pointu%203=+1\n%201pointu%204=\xd9\xa1\xd9\xa2\n%201pointu%205=NaN\n"
                            "%201pointu%206=-2147483648\n%201pointu%207=\" 12\"\n"
                            "[choix]\nexo%2018%200=un\nexo%2018%201=1.0\nexo%2018%202=-1\n"
                            "exo%2018%203=3abc\n");
        QTest::newRow("indices négatifs et énormes dans les clés")
            << Forme::Fichier
            << QByteArray(classement + "-1pointu%20-1=001000\n%209999999999pointu%200=001000\n"
                            "%201pointu%20-2147483648=001000\n%201pointu%2099999999999=5\n"
                            "[choix]\nexo%2018%20-5=1\nexo%20-18%200=1\n-17=1\n99999999999=1\n"
                            "groupeTrois%2018%20-56=1\n");
        QTest::newRow("sections et clés en double")
            << Forme::Fichier
            << QByteArray(complet_ + "\n[choix]\nexo%2018%200=7\nexo%2018%200=1\nexo%2018%200=x\n" +
                   classement + "%201pointu%200=000001\n%201pointu%200=\n" + classement +
                   "%201nomu%200=Quelqu'un de très long\n");
        QTest::newRow("lignes sans égal, guillemets et échappements ouverts")
            << Forme::Fichier
            << QByteArray(classement + "%201pointu%200\n=\n==\n%201nomu%200=\"Tom\n%201datef%200=\\x\\u\\\n"
                            "%201heuref%200=\"a\\\"b\n[\n[]\n[[choix]]\n");
        QTest::newRow("caractères nuls et de contrôle")
            << Forme::Fichier
            << QByteArray(classement + brut("%201pointu%200=001000\n%201nomu%200=T\0m\x07\x1b\n") +
                   "%201datef%200=\t\r\x01\n");
        QTest::newRow("marque UTF-16 et UTF-8 invalide")
            << Forme::Fichier << QByteArray(brut("\xff\xfe[\0c\0h\0o\0i\0x\0]\0\n\0") + "\xc3\x28\xe2\x82");
        QTest::newRow("une seule ligne d'un mégaoctet")
            << Forme::Fichier << QByteArray(classement + "%201nomu%200=" + QByteArray(1 << 20, 'x'));
        QTest::newRow("dossier à la place du fichier") << Forme::Dossier << QByteArray();
        QTest::newRow("fichier sans droit de lecture") << Forme::Illisible << complet_;
        QTest::newRow("chemin sous un fichier") << Forme::SousUnFichier << complet_;
        // 50 MB of plausible lines: a store grown out of all measure.
        QByteArray enorme = complet_;
        enorme.reserve(50 << 20);
        for (int i = 0; enorme.size() < (50 << 20); ++i)
            enorme += "cle" + QByteArray::number(i) + "=" + QByteArray(200, 'v') + "\n";
        QTest::newRow("cinquante mégaoctets") << Forme::Fichier << enorme;
    }

    void dommages() {
        QFETCH(Forme, forme);
        QFETCH(QByteArray, contenu);
        QTemporaryDir ici;
        QString chemin = ici.filePath(QStringLiteral("zolma.ini"));
        switch (forme) {
        case Forme::Dossier:
            QVERIFY(QDir().mkpath(chemin));
            break;
        case Forme::SousUnFichier: {
            QFile bloc(ici.filePath(QStringLiteral("bloc")));
            QVERIFY(bloc.open(QIODevice::WriteOnly));
            bloc.write(contenu);
            chemin = ici.filePath(QStringLiteral("bloc/zolma.ini"));
            break;
        }
        case Forme::Fichier:
        case Forme::Illisible: {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(contenu), contenu.size());
            f.close();
            // The super-user reads it anyway: then it is one more damaged store.
            if (forme == Forme::Illisible) QVERIFY(f.setPermissions(QFileDevice::Permissions()));
            break;
        }
        }
        verifier(chemin, QString::fromUtf8(QTest::currentDataTag()));
    }

    // Stores damaged at random from one seed: bytes changed, inserted, removed, lines
    // repeated or swapped, numbers made huge, files cut short.
    void magasinsAuHasard() {
        constexpr int nombre = 2000;
        QRandomGenerator alea(20261213);
        const QList<QByteArray> lignes = complet_.split('\n');
        QTemporaryDir ici;
        const QString chemin = ici.filePath(QStringLiteral("zolma.ini"));
        for (int n = 0; n < nombre; ++n) {
            QList<QByteArray> l = lignes;
            const int changements = 1 + int(alea.bounded(12));
            for (int c = 0; c < changements && !l.isEmpty(); ++c) {
                QByteArray& ligne = l[qsizetype(alea.bounded(quint32(l.size())))];
                switch (alea.bounded(8)) {
                case 0: // one byte changed
                    if (!ligne.isEmpty()) ligne[qsizetype(alea.bounded(quint32(ligne.size())))] = char(alea.bounded(256));
                    break;
                case 1: // random bytes inserted
                    for (int i = int(alea.bounded(20)); i > 0; --i)
                        ligne.insert(qsizetype(alea.bounded(quint32(ligne.size() + 1))), char(alea.bounded(256)));
                    break;
                case 2: // a piece removed
                    ligne.remove(qsizetype(alea.bounded(quint32(ligne.size() + 1))), qsizetype(alea.bounded(10)));
                    break;
                case 3: // a line repeated
                    l.insert(qsizetype(alea.bounded(quint32(l.size() + 1))), ligne);
                    break;
                case 4: // two lines swapped
                    l.swapItemsAt(qsizetype(alea.bounded(quint32(l.size()))), qsizetype(alea.bounded(quint32(l.size()))));
                    break;
                case 5: // a huge or negative number in place of the value
                    ligne = ligne.left(ligne.indexOf('=') + 1) +
                            QByteArray::number(qint64(alea.generate64()) >> alea.bounded(64));
                    break;
                case 6: // a number in a key made huge or negative
                    ligne.replace("%20", QByteArray("%20-" + QByteArray::number(alea.generate()) + "%20"));
                    break;
                default: // the line removed
                    l.removeAt(qsizetype(alea.bounded(quint32(l.size()))));
                    break;
                }
            }
            QByteArray contenu = l.join('\n');
            if (alea.bounded(10) == 0) contenu.truncate(qsizetype(alea.bounded(quint32(contenu.size() + 1))));
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(contenu);
            f.close();
            verifier(chemin, QStringLiteral("magasin %1").arg(n));
            if (QTest::currentTestFailed()) return;
        }
    }
};

QTEST_MAIN(TestMagasinAbime)
#include "tst_magasinAbime.moc"
