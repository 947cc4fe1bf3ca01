/*
 * Tests the store kept in an ini-style file. It checks the exact text of each key its helpers
 * build, that the two players' keys stay apart, and that reads ignore the case of section and key.
 * It also checks that numbers parse strictly, and that a new, damaged or folder-blocked file gives
 * defaults without a crash. Each test builds a Magasin on a path in its own temporary folder,
 * writes with ecrire and reads back with lire or lireNombre. ecritureImmediate opens a second
 * store on the same path to show a write reaches the file at once.
 */
#include "state/Magasin.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestMagasin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formesDesCles_data();
    void formesDesCles();
    void clesDesJoueursDistinctes();
    void lectureSansEgardALaCasse_data();
    void lectureSansEgardALaCasse();
    void magasinNeufVide();
    void nombresDesDeuxFormes_data();
    void nombresDesDeuxFormes();
    void magasinAbime_data();
    void magasinAbime();
    void dossierALaPlaceDuFichier();
    void ecritureImmediate();
};

// The rows pin the exact key texts. As the row names read them, a first argument of 18 marks
// player 1 and 0 marks player 2, so cleExo(18, 0) gives "exo 18 0" and cleExo(0, 18) gives "exo 0
// 18". The classement key starts with a space before its number, as in " 3pointu 0".
void TestMagasin::formesDesCles_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("attendue");
    QTest::newRow("utilisation joueur 1") << Magasin::cleUtilisation(1) << "utilisation 1 1";
    QTest::newRow("verbes joueur 2") << Magasin::cleVerbes(2) << "verbes 2";
    QTest::newRow("groupes") << Magasin::cleGroupes(1) << "groupes 1";
    QTest::newRow("divers") << Magasin::cleDivers(2) << "divers 2";
    QTest::newRow("notion joueur 1 groupe 1") << Magasin::cleNotion(18, 0) << "18";
    QTest::newRow("notion joueur 2 pronominaux") << Magasin::cleNotion(0, 17) << "17";
    QTest::newRow("exo joueur 1 exercice 1") << Magasin::cleExo(18, 0) << "exo 18 0";
    QTest::newRow("exo joueur 2 exercice 19") << Magasin::cleExo(0, 18) << "exo 0 18";
    QTest::newRow("groupeUn") << Magasin::cleGroupeUn(18, 12) << "groupeUn 18 12";
    QTest::newRow("groupeDeux") << Magasin::cleGroupeDeux(0, 1) << "groupeDeux 0 1";
    QTest::newRow("groupeTrois") << Magasin::cleGroupeTrois(18, 56) << "groupeTrois 18 56";
    QTest::newRow("classement") << Magasin::cleClassement(3, "pointu", 0) << " 3pointu 0";
    QTest::newRow("souvslid") << Magasin::cleSouvslid(2) << "souvslid2";
    QTest::newRow("nom") << Magasin::cleNom(1) << "nom1";
}

void TestMagasin::formesDesCles()
{
    QFETCH(QString, cle);
    QFETCH(QString, attendue);
    QCOMPARE(cle, attendue);
}

// The two exo keys hold the same numbers in swapped order ("exo 18 0" and "exo 0 18"), and so do
// the notion keys. Each value must read back on its own, so the argument order has to stay part of
// the key.
void TestMagasin::clesDesJoueursDistinctes()
{
    QTemporaryDir dossier;
    Magasin m(dossier.filePath("zolma.ini"));
    m.ecrire(Magasin::sectionChoix, Magasin::cleExo(18, 0), "1");
    m.ecrire(Magasin::sectionChoix, Magasin::cleExo(0, 18), "3");
    m.ecrire(Magasin::sectionChoix, Magasin::cleNotion(18, 0), "1");
    m.ecrire(Magasin::sectionChoix, Magasin::cleNotion(0, 17), "0");
    QCOMPARE(m.lire(Magasin::sectionChoix, Magasin::cleExo(18, 0)), QString("1"));
    QCOMPARE(m.lire(Magasin::sectionChoix, Magasin::cleExo(0, 18)), QString("3"));
    QCOMPARE(m.lire(Magasin::sectionChoix, Magasin::cleNotion(18, 0)), QString("1"));
    QCOMPARE(m.lire(Magasin::sectionChoix, Magasin::cleNotion(0, 17)), QString("0"));
}

// Each key is written in one case and read in another: "groupeDeux 18 1" is read as "groupedeux 18
// 1" and " 2pointu 4" as " 2Pointu 4". The section is lowered before the read, so "Parameters" is
// read as "parameters".
void TestMagasin::lectureSansEgardALaCasse_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("ecrite");
    QTest::addColumn<QString>("lue");
    QTest::newRow("groupeDeux") << "choix" << Magasin::cleGroupeDeux(18, 1) << "groupedeux 18 1";
    QTest::newRow("pointu") << "classement" << Magasin::cleClassement(2, "pointu", 4) << " 2Pointu 4";
    QTest::newRow("datef") << "classement" << Magasin::cleClassement(6, "datef", 9) << " 6Datef 9";
    QTest::newRow("section") << "Parameters" << "nom1" << "NOM1";
}

void TestMagasin::lectureSansEgardALaCasse()
{
    QFETCH(QString, section);
    QFETCH(QString, ecrite);
    QFETCH(QString, lue);
    QTemporaryDir dossier;
    Magasin m(dossier.filePath("zolma.ini"));
    m.ecrire(section, ecrite, "valeur");
    QCOMPARE(m.lire(section.toLower(), lue), QString("valeur"));
}

// The file sits under folders that do not exist yet. Until something is written, a text read gives
// empty text and a number read gives its default (6 here). After that, a written value reads back.
void TestMagasin::magasinNeufVide()
{
    QTemporaryDir dossier;
    Magasin m(dossier.filePath("sous/dossier/zolma.ini"));
    QVERIFY(m.lire(Magasin::sectionParametres, "nom1").isEmpty());
    QCOMPARE(m.lireNombre(Magasin::sectionReglages, Magasin::cleSouvslid(1), 6), 6);
    m.ecrire(Magasin::sectionParametres, "nom1", "MARIE");
    QCOMPARE(m.lire(Magasin::sectionParametres, "nom1"), QString("MARIE"));
}

void TestMagasin::nombresDesDeuxFormes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("attendu");
    QTest::newRow("simple") << "18" << 18;
    QTest::newRow("espacee") << " 5" << 5;
    QTest::newRow("vide") << "" << -1;
    QTest::newRow("pas un nombre") << "abc" << -1;
    QTest::newRow("nombre suivi de lettres") << "12x" << -1;
}

// versNombre accepts only a whole number, and a leading space is allowed: " 5" gives 5. Empty
// text, letters, or a number followed by letters ("12x") all give the default -1. espace(5) gives
// " 5", the spaced form that versNombre reads back.
void TestMagasin::nombresDesDeuxFormes()
{
    QFETCH(QString, texte);
    QFETCH(int, attendu);
    QCOMPARE(Magasin::versNombre(texte, -1), attendu);
    QCOMPARE(Magasin::espace(5), QString(" 5"));
}

void TestMagasin::magasinAbime_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::newRow("octets au hasard") << QByteArray("\x00\xff\xfe[\x01=\x02\n\xc3(", 10);
    QTest::newRow("section sans fin") << QByteArray("[choix\nexo%2018%200=deux\n");
    QTest::newRow("valeurs non numeriques") << QByteArray("[choix]\nexo%2018%200=abc\n[reglages]\nsouvslid1=zz\n");
    QTest::newRow("liste a la main") << QByteArray("[parameters]\nnom1=a, b\n");
    QTest::newRow("variant etrange") << QByteArray("[reglages]\nsouvslid1=@Variant(\\0\\0\\0\\x7f)\n");
    QTest::newRow("ligne enorme") << QByteArray(200000, 'x');
}

// Whatever bytes the file holds, including a malformed section header, non-numeric values or a
// 200000-byte line, the numeric reads fall back to their defaults (6 and 0). A value written
// afterwards must still read back.
void TestMagasin::magasinAbime()
{
    QFETCH(QByteArray, contenu);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("zolma.ini");
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    f.close();
    Magasin m(chemin);
    QCOMPARE(m.lireNombre(Magasin::sectionReglages, Magasin::cleSouvslid(1), 6), 6);
    QCOMPARE(m.lireNombre(Magasin::sectionChoix, Magasin::cleExo(18, 0), 0), 0);
    m.lire(Magasin::sectionParametres, "nom1"); // any text, but no crash
    m.ecrire(Magasin::sectionParametres, "nom2", "Paul");
    QCOMPARE(m.lire(Magasin::sectionParametres, "nom2"), QString("Paul"));
}

// With a folder at the file's path, nothing can be stored. The first read is empty, and a number
// read after the failed write still gives the default 6.
void TestMagasin::dossierALaPlaceDuFichier()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("zolma.ini");
    QVERIFY(QDir().mkpath(chemin));
    Magasin m(chemin);
    QVERIFY(m.lire(Magasin::sectionParametres, "nom1").isEmpty());
    m.ecrire(Magasin::sectionParametres, "nom1", "Léa"); // cannot be saved; no crash
    QCOMPARE(m.lireNombre(Magasin::sectionReglages, Magasin::cleSouvslid(2), 6), 6);
}

void TestMagasin::ecritureImmediate()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("zolma.ini");
    {
        Magasin m(chemin);
        m.ecrire(Magasin::sectionReglages, Magasin::cleSouvniv(1), "True");
        // A second store on the same file sees the value at once: nothing is cached.
        Magasin autre(chemin);
        QCOMPARE(autre.lire(Magasin::sectionReglages, "SOUVNIV1"), QString("True"));
    }
}

// QTEST_GUILESS_MAIN runs the test slots under a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestMagasin)
#include "tst_magasin.moc"
