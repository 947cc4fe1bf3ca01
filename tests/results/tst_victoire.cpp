/*
 * Tests the victory window against a temporary store and the scripted platform. The constructor
 * picks the winner from the current player, fills in the winner's name and score, and sets the
 * icon and the name's colour. Once the window is shown, timers slide both texts into place. The
 * name is shown as plain text and fits left of "Suite". Clicking "Suite" hides the window and
 * opens the leaderboard on the winner's level with the result entered. Only after the leaderboard
 * closes does the replay question come, and Yes clears the scores.
 */
#include "help/Contexte.h"
#include "help/imprimerc.h"
#include "results/classement.h"
#include "results/victoire.h"
#include "state/EtatJeu.h"
#include "state/Magasin.h"
#include "state/PlateformeScriptee.h"
#include "state/Question.h"
#include "state/ui/Fenetres.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Each test gets a fresh folder and store. Members are built in the order they are declared, so
// the folder must come before the store, and `ctx` must come last because it refers to all the
// others.
struct Banc {
    QTemporaryDir dossier;
    EtatJeu etat;
    Question q;
    PlateformeScriptee p;
    Magasin magasin{dossier.filePath("zolma.ini")};
    imprimerc erreurs{p};
    Contexte ctx{etat, q, p, magasin, erreurs};

    Banc() { etat.cheminAppli = QCoreApplication::applicationDirPath(); }

    // Reads the stored leaderboard entry for one level, word and place as text, so tests compare
    // it against a string such as "001666".
    QString classementLu(int niveau, const char* mot, int place) const {
        return magasin.lire(Magasin::sectionClassement,
                            Magasin::cleClassement(niveau, QString::fromLatin1(mot), place));
    }
};

// The only message expected after "Suite", checked word for word along with its title.
const QString question = QStringLiteral("Voulez-vous rejouer une partie ?");
const QString titreQuestion = QStringLiteral("Rejoue-t-on ?");
} // namespace

class TestVictoire : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void vainqueur_data();
    void vainqueur();
    void nomEnTexteBrut();
    void nomEntierAvantSuite_data();
    void nomEntierAvantSuite();
    void suiteClassementPuisQuestion_data();
    void suiteClassementPuisQuestion();
};

// `gagnant` becomes the current player, and that player's square is 57. The expected colour is a
// raw value, converted with `Fenetres::couleurBGR` before it is compared with the label palette.
void TestVictoire::vainqueur_data() {
    QTest::addColumn<int>("nbJoueurs");
    QTest::addColumn<int>("case1");
    QTest::addColumn<int>("case2");
    QTest::addColumn<int>("gagnant");
    QTest::addColumn<QString>("salut");
    QTest::addColumn<QString>("icone");
    QTest::addColumn<quint32>("couleur");
    QTest::newRow("un joueur") << 1 << 57 << 0 << 1 << "         Bravo !"
                               << "tetebleue" << quint32(0x00FF0000);
    QTest::newRow("deux joueurs, le second gagne") << 2 << 40 << 57 << 2 << "Quel exploit !"
                                                   << "teteverte" << quint32(0x0000FF00);
    QTest::newRow("deux joueurs, le premier gagne") << 2 << 57 << 12 << 1 << "Quel exploit !"
                                                    << "tetebleue" << quint32(0x00FF0000);
}

void TestVictoire::vainqueur() {
    QFETCH(int, nbJoueurs);
    QFETCH(int, case1);
    QFETCH(int, case2);
    QFETCH(int, gagnant);
    QFETCH(QString, salut);
    QFETCH(QString, icone);
    QFETCH(quint32, couleur);

    Banc b;
    b.etat.nbJoueurs = nbJoueurs;
    b.etat.joueurCourant = gagnant;
    b.etat.nomJoueur1 = "Lou";
    b.etat.nomJoueur2 = "Max";
    b.etat.caseJoueur[1] = case1;
    b.etat.caseJoueur[2] = case2;
    b.etat.scoreJoueur[1] = 41000;
    b.etat.scoreJoueur[2] = 52000;

    victoire fenetre(b.ctx);
    // These are filled in by the constructor, before `show()`. In the row where the second player
    // wins, the expected name is "Max" with 52000, not player 1's 41000.
    QCOMPARE(b.etat.nomVainqueur, gagnant == 1 ? QString("Lou") : QString("Max"));
    QCOMPARE(b.etat.scoreVainqueur, gagnant == 1 ? 41000 : 52000);
    QCOMPARE(fenetre.vainqueur(), gagnant);
    QCOMPARE(fenetre.nomIcone(), icone);
    QCOMPARE(fenetre.Label3()->text(), b.etat.nomVainqueur);
    QCOMPARE(fenetre.Label3()->palette().color(QPalette::WindowText),
             Fenetres::couleurBGR(couleur));
    QVERIFY(!fenetre.Image1()->pixmap().isNull());

    // Both texts start out of sight and slide in once the window is shown.
    QCOMPARE(fenetre.hautLabel1(), -1000);
    QCOMPARE(fenetre.hautLabel3(), 2690);
    QVERIFY(fenetre.Label3()->y() >= fenetre.height());
    QVERIFY(fenetre.Label1()->y() + fenetre.Label1()->height() <= 0);
    fenetre.show();
    // Polls until both slide timers have stopped and the lower label has reached 750, since the
    // slides run on timers after `show()`.
    QTRY_VERIFY(!fenetre.Timer1()->isActive() && !fenetre.Timer2()->isActive() &&
                fenetre.hautLabel3() == 750);
    QCOMPARE(fenetre.Label1()->text(), salut);
    QCOMPARE(fenetre.hautLabel1(), 100);
    QCOMPARE(fenetre.Label1()->y(), Fenetres::enPixels(100));
    QCOMPARE(fenetre.Label3()->y(), Fenetres::enPixels(750));
    QVERIFY(fenetre.Label3()->y() + fenetre.Label3()->height() > 0);
    QVERIFY(fenetre.Label3()->y() < fenetre.height());
    // The slides only wait through the platform, which tests run at no speed.
    QCOMPARE(b.p.attenteTotale, qint64(0));
    QVERIFY(b.p.messages.isEmpty());
}

// Markup in a name must come out as typed. Square 57 makes player 1 the winner.
void TestVictoire::nomEnTexteBrut() {
    Banc b;
    b.etat.nomJoueur1 = "<b>Al</b>";
    b.etat.caseJoueur[1] = 57;
    victoire fenetre(b.ctx);
    QCOMPARE(fenetre.Label3()->textFormat(), Qt::PlainText);
    QCOMPARE(fenetre.Label3()->text(), QString("<b>Al</b>"));
}

// The winner's name, seven letters at most, is read whole once it has slid into place:
// inside the window and left of "Suite".
void TestVictoire::nomEntierAvantSuite_data() {
    QTest::addColumn<QString>("nom");
    QTest::newRow("court") << "Lou";
    QTest::newRow("sept lettres") << "Mohamed";
    QTest::newRow("sept lettres larges") << "Mmmmmmm";
}

void TestVictoire::nomEntierAvantSuite() {
    QFETCH(QString, nom);
    Banc b;
    b.etat.nomJoueur1 = nom;
    b.etat.caseJoueur[1] = 57;
    victoire fenetre(b.ctx);
    const QLabel* l = fenetre.Label3();
    // The name's x position plus its pixel width in the label's font must not reach the button's
    // left edge. "Mmmmmmm" checks this with wide letters.
    QVERIFY(l->x() + l->fontMetrics().horizontalAdvance(nom) <= fenetre.Command1()->x());
    QVERIFY(fenetre.Command1()->geometry().right() < fenetre.width());
}

// "Suite": the victory window goes, the leaderboard opens on the winner's level with the
// result entered, and only once it is closed comes the question.
void TestVictoire::suiteClassementPuisQuestion_data() {
    QTest::addColumn<bool>("oui");
    QTest::newRow("oui: nouvelle partie") << true;
    QTest::newRow("non: fin du programme") << false;
}

// Player 2 wins with fewer points than player 1. So the leaderboard must follow the winner, at
// level 3 (titled "Classement des CE2"), and not the best score.
void TestVictoire::suiteClassementPuisQuestion() {
    QFETCH(bool, oui);
    Banc b;
    b.etat.nbJoueurs = 2;
    b.etat.joueurCourant = 2;
    b.etat.nomJoueur1 = "Lou";
    b.etat.nomJoueur2 = "max";
    b.etat.niveauJoueur[1] = 6;
    b.etat.niveauJoueur[2] = 3;
    b.etat.caseJoueur[1] = 30;
    b.etat.caseJoueur[2] = 57;
    b.etat.scoreJoueur[1] = 70000;
    b.etat.scoreJoueur[2] = 60000;
    // A single queued answer, used up by the replay question.
    b.p.reponses = {oui};

    victoire fenetre(b.ctx);
    bool classementVu = false;
    bool victoireCacheeAvant = false;
    int messagesPendantClassement = -1;
    QString titreClassement;
    QString nomPremier;
    // This lambda runs inside the victory window's own loop started by `exec()`. `fenetre` and `b`
    // are captured by reference and both outlive the loop.
    QTimer::singleShot(0, this, [&] {
        auto* v = qobject_cast<victoire*>(QApplication::activeModalWidget());
        QVERIFY(v);
        // Queued before the click: runs inside the leaderboard's own loop.
        QTimer::singleShot(0, this, [&] {
            auto* c = qobject_cast<classement*>(QApplication::activeModalWidget());
            QVERIFY(c);
            classementVu = true;
            // Records whether the victory window was already hidden while the leaderboard was up.
            victoireCacheeAvant = !fenetre.isVisible();
            messagesPendantClassement = int(b.p.messages.size());
            titreClassement = c->windowTitle();
            nomPremier = c->nom(0)->text();
            // Closing the leaderboard is what triggers the replay question.
            QTest::mouseClick(c->Command2(), Qt::LeftButton);
        });
        QTest::mouseClick(v->Command1(), Qt::LeftButton);
    });
    fenetre.exec();

    QVERIFY(classementVu);
    QVERIFY(victoireCacheeAvant);
    QCOMPARE(messagesPendantClassement, 0);
    QCOMPARE(titreClassement, QString("Classement des CE2"));
    // The typed "max" is expected at the top as "Max".
    QCOMPARE(nomPremier, QString("Max"));
    QCOMPARE(b.classementLu(3, "pointu", 0), QString("001666"));
    // Player 1's level-6 leaderboard stays empty, so only the winner's result is entered.
    QVERIFY(b.classementLu(6, "pointu", 0).isEmpty());

    // Exactly one message, and none arrived while the leaderboard was open, so the question came
    // after it closed.
    QCOMPARE(b.p.messages.size(), 1);
    const PlateformeScriptee::Message& m = b.p.messages.first();
    QCOMPARE(m.texte, question);
    QCOMPARE(m.titre, titreQuestion);
    QVERIFY(m.question);
    QCOMPARE(m.icone, Plateforme::Icone::Question);

    QVERIFY(!fenetre.isVisible());
    QCOMPARE(fenetre.rejouer(), oui);
    // Yes resets both players' scores and the winner's score to 0, while No leaves the scores as
    // they were.
    if (oui) {
        QCOMPARE(b.etat.scoreJoueur[1], 0);
        QCOMPARE(b.etat.scoreJoueur[2], 0);
        QCOMPARE(b.etat.scoreVainqueur, 0);
    } else {
        QCOMPARE(b.etat.scoreJoueur[1], 70000);
        QCOMPARE(b.etat.scoreJoueur[2], 60000);
    }
}

QTEST_MAIN(TestVictoire)
#include "tst_victoire.moc"
