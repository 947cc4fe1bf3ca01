// A class pupil's own choices standing in for a player's stored ones: while they are in
// place, the setup windows' reads and writes of that player's keys stay in memory and the
// store's file (the no-class mode's choices) is left byte for byte; the work of the week
// goes over the pupil's choices and is reused as "Comme la dernière fois".
#include "classe/ChoixPersonnels.h"
#include "setup/ChoixStockes.h"
#include "state/EtatJeu.h"
#include "state/Magasin.h"
#include "state/Preferences.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestChoixPersonnels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lesClesDesDeuxJoueursNeSeMelentPas() {
        QSet<QString> un, deux;
        for (const ChoixPersonnels::Cle& c : ChoixPersonnels::cles(1)) un << c.section + c.cle;
        for (const ChoixPersonnels::Cle& c : ChoixPersonnels::cles(2)) deux << c.section + c.cle;
        QCOMPARE(un.size(), ChoixPersonnels::cles(1).size());
        QVERIFY(!un.intersects(deux));
        // The names are the same for both players, but for the screen's, which go with the first.
        QStringList nomsUn, nomsDeux;
        for (const ChoixPersonnels::Cle& c : ChoixPersonnels::cles(1)) nomsUn << c.nom;
        for (const ChoixPersonnels::Cle& c : ChoixPersonnels::cles(2)) nomsDeux << c.nom;
        nomsUn.removeAll(QStringLiteral("zoom"));
        nomsUn.removeAll(QStringLiteral("son"));
        QCOMPARE(nomsUn, nomsDeux);
    }

    void leFichierNeBougePas_data() {
        QTest::addColumn<int>("joueur");
        QTest::newRow("joueur 1") << 1;
        QTest::newRow("joueur 2") << 2;
    }
    void leFichierNeBougePas() {
        QFETCH(int, joueur);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("zolma.ini"));
        Magasin m(chemin);
        // The no-class mode's choices: notion 8 ticked, reading aloud off.
        ChoixStockes::ecrireNotion(m, joueur, 8, true);
        ChoixStockes::ecrireExo(m, joueur, 4, 1);
        Preferences::ecrireLecture(m, joueur, false);
        const QByteArray avant = contenu(chemin);
        QVERIFY(!avant.isEmpty());

        ChoixEleve lea;
        lea.insert(QStringLiteral("notion 9"), QStringLiteral("1"));
        lea.insert(QStringLiteral("lecture"), QStringLiteral("1"));
        ChoixPersonnels::poser(m, joueur, lea);
        QVERIFY(ChoixPersonnels::poses(m, joueur));
        QVERIFY(!ChoixPersonnels::poses(m, 3 - joueur));
        // Léa's choices are what the windows read, and only hers.
        QVERIFY(ChoixStockes::lireNotion(m, joueur, 9));
        QVERIFY(!ChoixStockes::lireNotion(m, joueur, 8));
        QCOMPARE(ChoixStockes::lireExo(m, joueur, 4), 0);
        QVERIFY(Preferences::lecture(m, joueur));
        // What the windows write goes to her, not to the file.
        ChoixStockes::ecrireNotion(m, joueur, 10, true);
        Preferences::ecrireRevoir(m, joueur, true);
        QVERIFY(m.enregistrer());
        QCOMPARE(contenu(chemin), avant);
        const ChoixEleve apres = ChoixPersonnels::lire(m, joueur);
        QCOMPARE(apres.value(QStringLiteral("notion 10")), QStringLiteral("1"));
        QCOMPARE(apres.value(QStringLiteral("notion 9")), QStringLiteral("1"));
        QCOMPARE(apres.value(QStringLiteral("revoir")), QStringLiteral("1"));
        QVERIFY(!apres.contains(QStringLiteral("notion 8")));
        // Another copy of the program sees the file's values, not Léa's.
        Magasin autre(chemin);
        QVERIFY(autre.lireNombre(Magasin::sectionChoix, Magasin::cleNotion(EtatJeu::decalDe(joueur), 8), 0) == 1);
        QVERIFY(autre.lire(Magasin::sectionChoix, Magasin::cleNotion(EtatJeu::decalDe(joueur), 10)).isEmpty());

        // Back to the no-class mode: the file's choices again, unchanged.
        ChoixPersonnels::rendre(m, joueur);
        QVERIFY(!ChoixPersonnels::poses(m, joueur));
        QVERIFY(ChoixStockes::lireNotion(m, joueur, 8));
        QVERIFY(!ChoixStockes::lireNotion(m, joueur, 10));
        QCOMPARE(ChoixStockes::lireExo(m, joueur, 4), 1);
        QVERIFY(!Preferences::lecture(m, joueur));
        QCOMPARE(contenu(chemin), avant);
    }

    void leTravailPasseAuDessus() {
        ChoixEleve lea;
        lea.insert(QStringLiteral("notion 6"), QStringLiteral("1"));  // présent
        lea.insert(QStringLiteral("notion 10"), QStringLiteral("1")); // passé simple
        lea.insert(QStringLiteral("lecture"), QStringLiteral("1"));
        TravailSemaine t;
        t.choix.insert(QStringLiteral("notion 10"), QStringLiteral("0"));
        t.choix.insert(QStringLiteral("notion 8"), QStringLiteral("1")); // imparfait
        t.choix.insert(QStringLiteral("notion 0"), QStringLiteral("1")); // 1er groupe
        const ChoixEleve c = ChoixPersonnels::avecTravail(lea, t);
        QCOMPARE(c.value(QStringLiteral("notion 10")), QStringLiteral("0"));
        QCOMPARE(c.value(QStringLiteral("notion 8")), QStringLiteral("1"));
        QCOMPARE(c.value(QStringLiteral("notion 6")), QStringLiteral("1"));
        QCOMPARE(c.value(QStringLiteral("lecture")), QStringLiteral("1"));
        // The windows start from it, and the exercise choice is judged against its notions.
        QCOMPARE(c.value(QStringLiteral("utilisation")), QStringLiteral("1"));
        QCOMPARE(c.value(QStringLiteral("verbes")), QStringLiteral("df"));
        QCOMPARE(c.value(QStringLiteral("groupes")), QStringLiteral("a"));
        // No work: the pupil's choices as they are.
        QCOMPARE(ChoixPersonnels::avecTravail(lea, TravailSemaine{}), lea);
    }
};

QTEST_APPLESS_MAIN(TestChoixPersonnels)
#include "tst_choixPersonnels.moc"
