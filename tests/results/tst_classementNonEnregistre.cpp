// A won game whose result cannot be saved: the leaderboard still shows it, the pupil is
// told once why, and the store on disk keeps every other entry.
#include "BancDEssai.h"
#include "DisqueEssai.h"
#include "results/classement.h"
#include "state/Magasin.h"

#include <QFile>
#include <QLabel>
#include <QTest>

class TestClassementNonEnregistre : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resultatNonEnregistre_data();
    void resultatNonEnregistre();
};

void TestClassementNonEnregistre::resultatNonEnregistre_data() {
    QTest::addColumn<bool>("protege");
    QTest::addColumn<QString>("raison");
    QTest::newRow("fichier ou dossier protégé") << true << "le fichier ou son dossier est protégé en écriture";
    QTest::newRow("disque plein") << false << "le disque est plein ou ne répond pas";
}

void TestClassementNonEnregistre::resultatNonEnregistre() {
    QFETCH(bool, protege);
    QFETCH(QString, raison);
    BancDEssai b;
    Magasin& m = *b.magasin;
    {
        // The seed values are written under a Magasin::Lot that ends with this block, before the
        // file's bytes are read as the reference.
        Magasin::Lot lot(m);
        m.ecrire(Magasin::sectionParametres, Magasin::cleNom(1), "Léa");
        for (int niveau : {3, 5}) {
            m.ecrire(Magasin::sectionClassement, Magasin::cleClassement(niveau, "pointu", 0), "003000");
            m.ecrire(Magasin::sectionClassement, Magasin::cleClassement(niveau, "nomu", 0),
                     niveau == 3 ? "Ana" : "Bob");
        }
    }
    QFile fichier(m.chemin());
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QByteArray avant = fichier.readAll();
    fichier.close();

    // From here every disk access goes through the test disk, which fails in the way the row
    // chooses. The message below must name that row's raison.
    auto disque = std::make_shared<DisqueEssai>();
    disque->refuserOuverture = protege;
    disque->octetsPossibles = protege ? -1 : 0;
    m.remplacerAccesDisque(disque);

    b.etat.niveauJoueur[1] = 3;
    // 20000 gives 5000 points, above Ana's 3000, so Zoé is shown first even though nothing can be
    // saved.
    b.etat.scoreVainqueur = 20000;
    b.etat.nomVainqueur = "Zoé";
    b.p.instant = QDateTime(QDate(2026, 12, 13), QTime(9, 0));
    {
        // Each window lives in its own block, so it is destroyed before the messages are counted.
        classement w(*b.ctx);
        w.show();
        QCOMPARE(w.nom(0)->text(), QStringLiteral("Zoé"));
        QCOMPARE(w.nom(1)->text(), QStringLiteral("Ana"));
    }
    QCOMPARE(b.p.messages.size(), 1);
    QCOMPARE(b.p.messages[0].titre, QStringLiteral("Attention"));
    QCOMPARE(b.p.messages[0].texte,
             QStringLiteral("Les résultats et les réglages n'ont pas pu être enregistrés : ") + raison +
                 QStringLiteral(".\r\n\r\nLe jeu continue, mais ce qui n'a pas été enregistré sera "
                                "perdu à la fermeture du programme."));

    // A second game won in the same run: shown again, not told again.
    b.etat.scoreVainqueur = 10000;
    b.etat.nomVainqueur = "Max";
    {
        classement w(*b.ctx);
        w.show();
        QCOMPARE(w.nom(0)->text(), QStringLiteral("Max"));
        QCOMPARE(w.nom(1)->text(), QStringLiteral("Zoé"));
    }
    QCOMPARE(b.p.messages.size(), 1);

    QVERIFY(fichier.open(QIODevice::ReadOnly));
    // The file on disk is byte for byte what it was before the failing disk was installed, and a
    // fresh store reading it finds level 5 and the player's name as seeded.
    QCOMPARE(fichier.readAll(), avant);
    const Magasin relu(m.chemin());
    QCOMPARE(relu.lire(Magasin::sectionClassement, Magasin::cleClassement(5, "nomu", 0)), QStringLiteral("Bob"));
    QCOMPARE(relu.lire(Magasin::sectionParametres, Magasin::cleNom(1)), QStringLiteral("Léa"));
}

QTEST_MAIN(TestClassementNonEnregistre)
#include "tst_classementNonEnregistre.moc"
