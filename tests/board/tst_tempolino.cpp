/*
 * Qt Test suite that drives the tempolino board through a Partie fixture. The fixture builds the
 * game state for one or two players, a store in a temporary folder, and a scripted platform that
 * records messages, sounds and waits and serves queued draws and answers. It also swaps in an
 * exercise callback that logs which exercise opened and reports a wrong answer when the queue says
 * so. Each test clicks the die or triggers a menu action, then checks labels, pawn geometry, state
 * fields, recorded sounds, stored values and emitted signals. Modal windows are answered by
 * quandModal, which must be armed before the call that opens them, because that call returns only
 * once the window closes.
 */
#include "TexteVisible.h"
#include "board/De.h"
#include "board/plateau.h"
#include "board/tempolino.h"
#include "help/Conjugueur.h"
#include "help/Contexte.h"
#include "help/imprimerc.h"
#include "help/texteaide.h"
#include "results/classement.h"
#include "results/victoire.h"
#include "state/PlateformeScriptee.h"
#include "state/Ressources.h"
#include "state/ui/Fenetres.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>
#include <deque>
#include <memory>

namespace {
// The picture of the die that gives each throw 1..6.
constexpr int imagePourLancer[] = {0, 10, 4, 6, 2, 12, 8};

// Waits for a modal window of type T, then lets `action` handle it. Polling keeps working
// while the board pauses or runs its own nested loops.
template <typename T> void quandModal(std::function<void(T*)> action) {
    // The timer has no parent, so it outlives this call and keeps polling from the event loop
    // while the caller is blocked inside whatever opened the modal window.
    auto* minuteur = new QTimer;
    minuteur->setInterval(5);
    QObject::connect(minuteur, &QTimer::timeout, [minuteur, action] {
        // Between windows activeModalWidget() is null, and qobject_cast of null is null, so such a
        // tick does nothing and the timer keeps polling.
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopping the timer before running the action matters. The action may click a button
            // that opens another modal window, and that window's nested loop would otherwise keep
            // firing this timer.
            minuteur->stop();
            minuteur->deleteLater();
            action(w);
        }
    });
    minuteur->start();
}
} // namespace

// Each private slot is one test case and builds its own Partie, so no board, state or recorded
// output carries over from one test to the next.
class TestTempolino : public QObject {
    Q_OBJECT

    struct Partie {
        // Members are built in declaration order and destroyed in reverse. The folder exists
        // before magasin opens a file in it, and plateau is destroyed before ctx and the objects
        // ctx refers to.
        QTemporaryDir dossier;
        EtatJeu etat;
        Question q;
        // Collects messages, sounds and the total of waits. It hands out draws queued with forcer
        // into tirages, and answers questions from reponses, in order.
        PlateformeScriptee p;
        // Held by pointer because it can only be built once dossier gives it a file path.
        std::unique_ptr<Magasin> magasin;
        std::unique_ptr<imprimerc> erreurs;
        std::unique_ptr<Contexte> ctx;
        // Built last, after everything its Contexte refers to, because the board already reads
        // state and may draw at construction.
        std::unique_ptr<tempolino> plateau;
        // The answers the stand-in exercise gives (true: right); right when empty.
        std::deque<bool> reponses;
        // One entry per call of the exercise callback, holding the exercise number it was asked to
        // run.
        QList<int> exercicesOuverts;

        // premier matters only with two players; it is the draw the board's constructor uses to
        // pick who starts.
        explicit Partie(int nbJoueurs, int premier = 1) {
            etat.cheminAppli = Ressources::dossierProgramme();
            etat.nbJoueurs = nbJoueurs;
            etat.nomJoueur1 = QStringLiteral("Léa");
            etat.nomJoueur2 = nbJoueurs == 2 ? QStringLiteral("Tom") : QString();
            // Index 0 is unused. Levels 3 and 5 are what show as "CE2" and "CM2" for players 1 and
            // 2 in the loading tests.
            etat.niveauJoueur = {0, 3, 5};
            // Both player slots are filled even for one player, so a single-player game never
            // reads unset strings.
            for (int j = 1; j <= 2; ++j) {
                etat.exosJoueur[j] = QStringLiteral("a");
                etat.groupesJoueur[j] = QStringLiteral("a");
                // "dg" is the value the board later writes under cleVerbes when it closes, which
                // several tests check.
                etat.tempsJoueur[j] = QStringLiteral("dg");
                etat.diversJoueur[j] = QStringLiteral("c");
                etat.verbesGroupe1[j] = QStringLiteral("abcdefghijklm");
            }
            magasin = std::make_unique<Magasin>(dossier.filePath(QStringLiteral("zolma.ini")));
            erreurs = std::make_unique<imprimerc>(p);
            // Contexte holds references to etat, q, p, magasin and erreurs, all of which live as
            // long as this Partie.
            ctx = std::make_unique<Contexte>(Contexte{etat, q, p, *magasin, *erreurs});
            // Queued before the board exists, so it is the first draw consumed, by the who-starts
            // draw in the constructor.
            if (nbJoueurs == 2) p.forcer(premier, 2);
            plateau = std::make_unique<tempolino>(*ctx);
            // The first callback accepts only exercise number 1. The second runs an exercise: it
            // logs the number, takes the next queued answer, and on a wrong one sets reponseFausse
            // and posts the correction status.
            plateau->definirExercices(
                [](int n) { return n == 1; },
                [this](Contexte& c, int n, QWidget*,
                       const std::function<void(const QString&)>& statut) {
                    exercicesOuverts << n;
                    // An empty queue counts as a right answer, so tests that queue nothing, such
                    // as bonneReponseFaitMarcher, still see the pawn walk.
                    const bool juste = reponses.empty() || reponses.front();
                    if (!reponses.empty()) reponses.pop_front();
                    if (!juste) {
                        c.etat.reponseFausse = 1;
                        statut(QStringLiteral("Regarde la correction puis clique sur suite."));
                    }
                });
            // The board must be shown for the visibility checks and for the simulated clicks and
            // key presses to reach its widgets.
            plateau->show();
        }

        // Queues the draws of one turn: the die's fourteen pictures, the last one giving
        // the throw, then the exercise's letter.
        void preparerLancer(int lancer) {
            // Clearing first means a draw left unconsumed by an earlier turn cannot shift this
            // turn's sequence.
            p.tirages.clear();
            // Thirteen frames cycle through 1..12 with range 12: i = 0..11 gives 1..12, then i =
            // 12 gives 1 again.
            for (int i = 0; i < 13; ++i)
                p.forcer(1 + i % 12, 12);
            // The fourteenth picture comes from the table, indexed by the wanted throw, so the die
            // settles on it.
            p.forcer(imagePourLancer[lancer], 12);
            // A range of 1 leaves only one possible letter, so the exercise chosen is always the
            // same.
            p.forcer(1, 1);
        }

        // One turn by a click on the die; returns once the move is over.
        void jouer(int lancer, bool juste) {
            // The draws and the answer are queued before the click, because the click itself runs
            // the exercise callback.
            preparerLancer(lancer);
            reponses.push_back(juste);
            QSignalSpy fin(plateau.get(), &tempolino::deplacementTermine);
            QTest::mouseClick(plateau->Picture1, Qt::LeftButton);
            // With a wrong answer the move may end inside mouseClick itself, so the signal is
            // already recorded. Waiting then would time out, hence the isEmpty check first.
            if (fin.isEmpty()) QVERIFY(fin.wait(5000));
        }

        // Counts every recorded play of the named sound, so each step of a walk adds one to a step
        // sound.
        int sons(const QString& nom) const { return int(p.sons.count(nom)); }
    };

private Q_SLOTS:
    // With one player, the second player's name, level, pawn and errors entry stay hidden.
    // reglagesFaits is still set for both slots. The usage key is stored for player 1 only, and no
    // message appears because no who-starts draw is made.
    void chargementUnJoueur() {
        Partie partie(1);
        tempolino& t = *partie.plateau;
        QCOMPARE(t.Label2->text(), QStringLiteral("Clique sur le dé pour jouer."));
        QCOMPARE(t.Label1[0]->text(), QStringLiteral("Léa"));
        QCOMPARE(t.Label3[0]->text(), QStringLiteral("CE2"));
        QVERIFY(t.Label1[0]->isVisible());
        QVERIFY(!t.Label1[1]->isVisible());
        QVERIFY(t.pion[1]->isVisible());
        QVERIFY(!t.pion[2]->isVisible());
        QVERIFY(t.pion[3]->isVisible());
        QVERIFY(!t.pion[4]->isVisible());
        QCOMPARE(t.geometriePion(1).topLeft(), QPoint(4545, 3120));
        QCOMPARE(t.mnj[1]->text(), QStringLiteral("Léa"));
        QVERIFY(!t.mnj[2]->isVisible());
        QCOMPARE(t.Picture1->toolTip(),
                 QStringLiteral("Clique sur le dé pour obtenir une question"));
        QCOMPARE(t.Picture1->y(), Fenetres::enPixels(4980));
        QCOMPARE(partie.etat.reglagesFaits[1], 1);
        QCOMPARE(partie.etat.reglagesFaits[2], 1);
        QVERIFY(partie.p.messages.isEmpty());
        QCOMPARE(partie.magasin->lire(Magasin::sectionParametres, Magasin::cleUtilisation(1)),
                 QStringLiteral("1"));
        QCOMPARE(partie.magasin->lire(Magasin::sectionParametres, Magasin::cleUtilisation(2)),
                 QString());
    }

    // Each row forces one player to start and gives the name the board should announce.
    void tirageDuPremierJoueur_data() {
        QTest::addColumn<int>("premier");
        QTest::addColumn<QString>("nom");
        QTest::newRow("Léa") << 1 << QStringLiteral("Léa");
        QTest::newRow("Tom") << 2 << QStringLiteral("Tom");
    }
    // The who-starts message, with its question icon, is recorded during construction, before the
    // test touches the board. With two players the pawns take positions apart from the
    // single-player one.
    void tirageDuPremierJoueur() {
        QFETCH(int, premier);
        QFETCH(QString, nom);
        Partie partie(2, premier);
        tempolino& t = *partie.plateau;
        QCOMPARE(partie.etat.joueurCourant, premier);
        QCOMPARE(t.Label2->text(), nom + QStringLiteral(" commence. Clique sur le dé"));
        QCOMPARE(partie.p.messages.size(), 1);
        const auto& m = partie.p.messages.first();
        QCOMPARE(m.texte,
                 QStringLiteral("L'ordinateur a procédé au tirage au sort\r\n\r\n       ") + nom +
                     QStringLiteral(" commence."));
        QCOMPARE(m.titre, QStringLiteral("                     Qui commence ?"));
        QCOMPARE(m.icone, Plateforme::Icone::Question);
        QVERIFY(t.Label1[1]->isVisible() && t.Label3[1]->isVisible() && t.pion[2]->isVisible());
        QCOMPARE(t.Label3[1]->text(), QStringLiteral("CM2"));
        QCOMPARE(t.geometriePion(1).topLeft(), QPoint(4260, 3120));
        QCOMPARE(t.geometriePion(2).topLeft(), QPoint(4785, 3120));
        QVERIFY(t.mnj[2]->isVisible());
        QCOMPARE(partie.magasin->lire(Magasin::sectionParametres, Magasin::cleUtilisation(2)),
                 QStringLiteral("1"));
    }

    // A wrong answer opens exercise 1 once and leaves the pawn on 0. valeurDe still records the
    // throw of 4. The board resets reponseFausse to 0 after the move. The die sound and pp.wav
    // play once each, and no step sound plays.
    void mauvaiseReponseUnJoueur() {
        Partie partie(1);
        tempolino& t = *partie.plateau;
        partie.jouer(4, false);
        QCOMPARE(partie.exercicesOuverts, QList<int>{1});
        QCOMPARE(partie.etat.caseJoueur[1], 0);
        QCOMPARE(t.geometriePion(1).topLeft(), QPoint(4545, 3120));
        QCOMPARE(t.Label2->text(), QStringLiteral("Clique sur le dé pour continuer."));
        QCOMPARE(partie.etat.joueurCourant, 1);
        QCOMPARE(partie.etat.reponseFausse, 0);
        QCOMPARE(partie.etat.valeurDe, 4);
        QCOMPARE(partie.sons(QStringLiteral("de.wav")), 1);
        QCOMPARE(partie.sons(QStringLiteral("pp.wav")), 1);
        QCOMPARE(partie.sons(QStringLiteral("boing.wav")), 0);
        QVERIFY(t.Picture1->isEnabled());
    }

    // Each wrong answer passes the turn without moving the pawn. The two turn texts differ: the
    // one naming Léa ends with a space, and both are compared exactly.
    void mauvaiseReponseDeuxJoueurs() {
        Partie partie(2, 1);
        tempolino& t = *partie.plateau;
        partie.jouer(5, false);
        QCOMPARE(partie.etat.caseJoueur[1], 0);
        QCOMPARE(t.Label2->text(), QStringLiteral("C'est à   Tom   de jouer. Clique sur le dé."));
        QCOMPARE(partie.etat.joueurCourant, 2);
        partie.jouer(2, false);
        QCOMPARE(partie.etat.caseJoueur[2], 0);
        QCOMPARE(t.Label2->text(), QStringLiteral("C'est à   Léa   de jouer. Clique sur le dé. "));
        QCOMPARE(partie.etat.joueurCourant, 1);
        QCOMPARE(t.geometriePion(2).topLeft(), QPoint(4785, 3120));
    }

    // Queues the throw without jouer, so the walk can be inspected before it ends. While it runs,
    // the die, the three menus and the three actions are disabled. The second click opens no
    // second exercise. The three steps give three boing.wav plays, and everything is enabled again
    // at the end.
    void bonneReponseFaitMarcher() {
        Partie partie(1);
        tempolino& t = *partie.plateau;
        partie.preparerLancer(3);
        QSignalSpy fin(&t, &tempolino::deplacementTermine);
        QTest::mouseClick(t.Picture1, Qt::LeftButton);
        // The walk has started: the die and the menus wait for its end.
        QCOMPARE(t.Label2->text(), QStringLiteral(" Bravo  "));
        QVERIFY(t.marcheEnCours());
        QVERIFY(!t.Picture1->isEnabled());
        QVERIFY(!t.mnfich->menuAction()->isEnabled());
        QVERIFY(!t.mnaide->menuAction()->isEnabled());
        QVERIFY(!t.mnerre->menuAction()->isEnabled());
        QVERIFY(!t.mnclass->isEnabled());
        QVERIFY(!t.mnuHelpAbout->isEnabled());
        QVERIFY(!t.mnreco->isEnabled());
        // A second click meanwhile does nothing.
        QTest::mouseClick(t.Picture1, Qt::LeftButton);
        QVERIFY(fin.wait(5000));
        QCOMPARE(partie.exercicesOuverts.size(), 1);
        QCOMPARE(partie.etat.caseJoueur[1], 3);
        QCOMPARE(t.geometriePion(1), QRect(Plateau::position(3), QSize(480, 480)));
        QCOMPARE(partie.sons(QStringLiteral("boing.wav")), 3);
        QCOMPARE(t.Label2->text(), QStringLiteral("Clique sur le dé pour continuer."));
        QVERIFY(t.Picture1->isEnabled());
        QVERIFY(t.mnfich->menuAction()->isEnabled());
        QVERIFY(t.mnreco->isEnabled());
        QVERIFY(t.mnclass->isEnabled());
    }

    // Only Return on the focused die starts a turn: A and Space open no exercise. The answer is
    // queued before Return, just as jouer does before its click.
    void entreeSurLeDe() {
        Partie partie(1);
        tempolino& t = *partie.plateau;
        t.Picture1->setFocus();
        QTest::keyClick(t.Picture1, Qt::Key_A);
        QTest::keyClick(t.Picture1, Qt::Key_Space);
        QVERIFY(partie.exercicesOuverts.isEmpty());
        partie.preparerLancer(2);
        partie.reponses.push_back(true);
        QSignalSpy fin(&t, &tempolino::deplacementTermine);
        QTest::keyClick(t.Picture1, Qt::Key_Return);
        QVERIFY(fin.wait(5000));
        QCOMPARE(partie.exercicesOuverts, QList<int>{1});
        QCOMPARE(partie.etat.caseJoueur[1], 2);
    }

    // A throw of 6 lands on the jump square. caseJoueur stays 6 and Belltree.wav has played while
    // the jump runs. Only after bondTermine does the pawn sit on 10.
    void caseBond() {
        Partie partie(1);
        tempolino& t = *partie.plateau;
        QSignalSpy bond(&t, &tempolino::bondTermine);
        partie.jouer(6, true);
        // The jump square counts until the jump has been shown.
        QCOMPARE(partie.etat.caseJoueur[1], 6);
        QVERIFY(t.bondEnCours());
        QCOMPARE(partie.sons(QStringLiteral("Belltree.wav")), 1);
        QVERIFY(bond.wait(5000));
        QCOMPARE(partie.etat.caseJoueur[1], 10);
        QCOMPARE(t.geometriePion(1), QRect(Plateau::position(10), QSize(480, 480)));
        QVERIFY(!t.bondEnCours());
    }

    // From 10, a throw of 2 reaches 12, and the fall leaves the player on 8. chute.wav and
    // ahoo.wav are the last two sounds recorded, after earlier ones. The waits during the fall add
    // up to at least 3000.
    void caseChute() {
        Partie partie(1);
        tempolino& t = *partie.plateau;
        t.placerSurCase(1, 10);
        partie.jouer(2, true);
        QCOMPARE(partie.etat.caseJoueur[1], 8);
        const int chute = int(partie.p.sons.indexOf(QStringLiteral("chute.wav")));
        QVERIFY(chute > 0);
        QCOMPARE(partie.p.sons.mid(chute),
                 (QStringList{QStringLiteral("chute.wav"), QStringLiteral("ahoo.wav")}));
        // The pawn comes out beside square 8 at its full size; the hole has closed.
        QCOMPARE(t.geometriePion(1), QRect(QPoint(230 + 27, 285 + 27), QSize(480, 480)));
        QVERIFY(!t.Image2->isVisible());
        QVERIFY(partie.p.attenteTotale >= 3000);
    }

    // From 54 a throw of 6 reaches 57 after three steps, then bounces three back to 54: six
    // boing.wav plays and no applause. The next throw of 1 moves forward to 55.
    void rebondDe54() {
        Partie partie(1);
        tempolino& t = *partie.plateau;
        t.placerSurCase(1, 54);
        partie.jouer(6, true);
        QCOMPARE(partie.etat.caseJoueur[1], 54);
        QCOMPARE(partie.etat.caseVisee, 54);
        QCOMPARE(t.geometriePion(1), QRect(Plateau::position(54), QSize(480, 480)));
        QCOMPARE(partie.sons(QStringLiteral("boing.wav")), 6);
        QCOMPARE(partie.sons(QStringLiteral("Clapping.wav")), 0);
        // The next move goes forward again.
        partie.jouer(1, true);
        QCOMPARE(partie.etat.caseJoueur[1], 55);
    }

    // Tom starts, from 53, and a throw of 4 reaches 57 and wins. The victoire handler arms a
    // second watcher for classement before its click opens that window. The yes in reponses
    // answers the replay question, so no finDuJeu is emitted, both pawns go back to 0 and the turn
    // passes to Léa.
    void victoireEtRejouer() {
        Partie partie(2, 2);
        tempolino& t = *partie.plateau;
        t.placerSurCase(2, 53);
        partie.etat.scoreJoueur[2] = 4200;
        partie.p.reponses = {true};
        bool vu = false;
        quandModal<victoire>([&](victoire* v) {
            vu = true;
            quandModal<classement>([](classement* c) { c->Command2()->click(); });
            v->Command1()->click();
        });
        QSignalSpy finDuJeu(&t, &tempolino::finDuJeu);
        partie.jouer(4, true);
        QVERIFY(vu);
        QCOMPARE(partie.sons(QStringLiteral("Clapping.wav")), 1);
        QCOMPARE(partie.p.messages.last().texte,
                 QStringLiteral("Voulez-vous rejouer une partie ?"));
        QCOMPARE(finDuJeu.size(), 0);
        // A new game: both pawns back on the start, the turn passed as after any move.
        QCOMPARE(partie.etat.caseJoueur[1], 0);
        QCOMPARE(partie.etat.caseJoueur[2], 0);
        QCOMPARE(t.geometriePion(2).topLeft(), QPoint(4785, 3120));
        QCOMPARE(partie.etat.joueurCourant, 1);
        QVERIFY(t.isVisible());
        QVERIFY(t.Picture1->isEnabled());
    }

    // From 51 a throw of 6 reaches 57. The no in reponses refuses the replay, so finDuJeu is
    // emitted, the board hides, the pawn stays on 57 and the player's tenses are stored.
    void victoireEtFin() {
        Partie partie(1);
        tempolino& t = *partie.plateau;
        t.placerSurCase(1, 51);
        partie.p.reponses = {false};
        quandModal<victoire>([&](victoire* v) {
            quandModal<classement>([](classement* c) { c->Command2()->click(); });
            v->Command1()->click();
        });
        QSignalSpy finDuJeu(&t, &tempolino::finDuJeu);
        partie.preparerLancer(6);
        QTest::mouseClick(t.Picture1, Qt::LeftButton);
        QVERIFY(finDuJeu.wait(5000));
        QVERIFY(!t.isVisible());
        QCOMPARE(partie.etat.caseJoueur[1], 57);
        QCOMPARE(partie.magasin->lire(Magasin::sectionParametres, Magasin::cleVerbes(1)),
                 QStringLiteral("dg"));
    }

    // While no pawn has moved, Recommencer resets without asking anything.
    void recommencerAvantToutDeplacement() {
        Partie partie(1);
        tempolino& t = *partie.plateau;
        partie.jouer(3, false);
        t.mnreco->trigger();
        QVERIFY(partie.p.messages.isEmpty());
        QCOMPARE(partie.etat.caseJoueur[1], 0);
    }

    // After a move, Recommencer asks first. On no, the pawn stays on 3. On yes, the pawn returns
    // to the start while the score and the visible board are kept.
    void recommencerApresUnDeplacement() {
        Partie partie(1);
        tempolino& t = *partie.plateau;
        partie.jouer(3, true);
        partie.etat.scoreJoueur[1] = 1234;
        partie.p.reponses = {false};
        t.mnreco->trigger();
        QCOMPARE(partie.p.messages.size(), 1);
        QCOMPARE(partie.p.messages[0].texte,
                 QStringLiteral("     Voulez-vous vraiment abandonner cette partie ?"));
        QCOMPARE(partie.p.messages[0].titre, QStringLiteral("               Attention !"));
        QVERIFY(partie.p.messages[0].question);
        QCOMPARE(partie.etat.caseJoueur[1], 3);
        partie.p.reponses = {true};
        t.mnreco->trigger();
        QCOMPARE(partie.etat.caseJoueur[1], 0);
        QCOMPARE(t.geometriePion(1).topLeft(), QPoint(4545, 3120));
        QCOMPARE(partie.etat.scoreJoueur[1], 1234);
        QVERIFY(t.isVisible());
    }

    // Each row gives an action's object name and the exact question it must ask; the texts for
    // Nouveau joueur and Paramètres differ in one word.
    void confirmations_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("texte");
        QTest::newRow("Nouveau joueur")
            << QStringLiteral("mnnouv")
            << QStringLiteral("     Voulez-vous vraiment abandonner cette partie ?");
        QTest::newRow("Paramètres")
            << QStringLiteral("mnpara")
            << QStringLiteral("     Voulez-vous vraiment abandonner la partie ?");
        QTest::newRow("Quitter") << QStringLiteral("mnQ")
                                 << QStringLiteral("     Voulez-vous vraiment quitter ?");
    }
    // A move is played first so that the game counts as started. On no, nothing is stored, no
    // signal is emitted and the turn stays with Tom. On yes, the board hides, emits only the
    // matching signal and stores each player's values. Changing tempsJoueur[2] just before shows
    // the values are read at closing time.
    void confirmations() {
        QFETCH(QString, item);
        QFETCH(QString, texte);
        Partie partie(2, 1);
        tempolino& t = *partie.plateau;
        partie.jouer(2, true);
        partie.etat.scoreVainqueur = 77;
        auto* action = t.findChild<QAction*>(item);
        QVERIFY(action);
        QSignalSpy nouveau(&t, &tempolino::nouveauJoueur);
        QSignalSpy params(&t, &tempolino::parametres);
        QSignalSpy quitter(&t, &tempolino::quitter);
        partie.p.messages.clear();

        // No: nothing changes.
        partie.p.reponses = {false};
        action->trigger();
        QCOMPARE(partie.p.messages.size(), 1);
        QCOMPARE(partie.p.messages[0].texte, texte);
        QCOMPARE(partie.p.messages[0].titre, QStringLiteral("               Attention !"));
        QCOMPARE(nouveau.size() + params.size() + quitter.size(), 0);
        QVERIFY(t.isVisible());
        QCOMPARE(partie.etat.caseJoueur[1], 2);
        QCOMPARE(partie.etat.joueurCourant, 2);
        QCOMPARE(partie.magasin->lire(Magasin::sectionParametres, Magasin::cleVerbes(1)),
                 QString());

        // Yes: the board closes, storing each player's notions, and says why.
        partie.etat.tempsJoueur[2] = QStringLiteral("dfc");
        partie.p.reponses = {true};
        action->trigger();
        QVERIFY(!t.isVisible());
        QCOMPARE(nouveau.size(), item == QLatin1String("mnnouv") ? 1 : 0);
        QCOMPARE(params.size(), item == QLatin1String("mnpara") ? 1 : 0);
        QCOMPARE(quitter.size(), item == QLatin1String("mnQ") ? 1 : 0);
        const Magasin& m = *partie.magasin;
        QCOMPARE(m.lire(Magasin::sectionParametres, Magasin::cleVerbes(1)), QStringLiteral("dg"));
        QCOMPARE(m.lire(Magasin::sectionParametres, Magasin::cleVerbes(2)), QStringLiteral("dfc"));
        QCOMPARE(m.lire(Magasin::sectionParametres, Magasin::cleGroupes(2)), QStringLiteral("a"));
        QCOMPARE(m.lire(Magasin::sectionParametres, Magasin::cleDivers(1)), QStringLiteral("c"));
        QCOMPARE(partie.etat.joueurCourant, 3);
        if (item == QLatin1String("mnpara")) QCOMPARE(partie.etat.scoreVainqueur, 0);
    }

    // Rows give each action's object name, label and shortcut. Classement and A propos have an
    // empty shortcut.
    void menus_data() {
        QTest::addColumn<QString>("objet");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QKeySequence>("raccourci");
        QTest::newRow("mnnouv") << "mnnouv"
                                << "&Nouveau joueur" << QKeySequence(QStringLiteral("Ctrl+N"));
        QTest::newRow("mnpara") << "mnpara"
                                << "&Paramètres" << QKeySequence(QStringLiteral("Ctrl+P"));
        QTest::newRow("mnreco") << "mnreco"
                                << "&Recommencer" << QKeySequence(QStringLiteral("Ctrl+R"));
        QTest::newRow("mnQ") << "mnQ"
                             << "&Quitter" << QKeySequence(QStringLiteral("Ctrl+Q"));
        QTest::newRow("mnclass") << "mnclass"
                                 << "Classement" << QKeySequence();
        QTest::newRow("mnuHelpAbout") << "mnuHelpAbout"
                                      << "A &propos" << QKeySequence();
    }
    void menus() {
        QFETCH(QString, objet);
        QFETCH(QString, libelle);
        QFETCH(QKeySequence, raccourci);
        Partie partie(1);
        auto* a = partie.plateau->findChild<QAction*>(objet);
        QVERIFY(a);
        QCOMPARE(a->text(), libelle);
        QCOMPARE(a->shortcut(), raccourci);
    }

    // Top-level entries are compared in order. In the Fichier menu a separator is written as "-"
    // so its place is checked too.
    void barreDeMenus() {
        Partie partie(1);
        QStringList titres;
        for (QAction* a : partie.plateau->menuBar()->actions())
            titres << a->text();
        QCOMPARE(titres, (QStringList{QStringLiteral("&Fichier"), QStringLiteral("&Aide"),
                                      QStringLiteral("Erreurs"), QStringLiteral("Affic&hage"),
                                      QStringLiteral("Classement"),
                                      QStringLiteral("A &propos")}));
        QStringList fichier;
        for (QAction* a : partie.plateau->mnfich->actions())
            fichier << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(fichier,
                 (QStringList{QStringLiteral("&Nouveau joueur"), QStringLiteral("&Paramètres"),
                              QStringLiteral("&Recommencer"),
                              QStringLiteral("&Fiche d'exercices"), QStringLiteral("-"),
                              QStringLiteral("&Quitter")}));
    }

    // Each row gives a help action, its label and the two numbers that texteaide::miseEnPage turns
    // into the expected window size.
    void aideOuvreSonDocument_data() {
        QTest::addColumn<QString>("objet");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::newRow("Le temps") << "mntempse"
                                  << "Le temps" << 7695 << 3510;
        QTest::newRow("présent") << "mnpresent"
                                 << "Le présent" << 9705 << 6525;
        QTest::newRow("futur") << "mnfutur"
                               << "Le futur" << 9345 << 7395;
        QTest::newRow("imparfait") << "mnimparfait"
                                   << "L'imparfait" << 10125 << 7545;
        QTest::newRow("passé simple") << "mnpassesimple"
                                      << "Le passé simple" << 8775 << 5550;
        QTest::newRow("passé composé") << "mnpassecompose"
                                       << "Le passé composé" << 6135 << 4185;
        QTest::newRow("plus-que-parfait") << "mnpqp"
                                          << "Le plus-que-parfait" << 6165 << 4110;
        QTest::newRow("passé antérieur") << "mnpasseante"
                                         << "Le passé antérieur" << 6135 << 4185;
        QTest::newRow("futur antérieur") << "mnfuturante"
                                         << "Le futur antérieur" << 7500 << 4140;
        QTest::newRow("subjonctif") << "mnsubj"
                                    << "Le &subjonctif présent" << 10755 << 7380;
        QTest::newRow("conditionnel") << "mncondi"
                                      << "Le conditionnel présent" << 7065 << 5010;
        QTest::newRow("impératif") << "mnimperatif"
                                   << "L'&impératif présent" << 10350 << 7575;
        QTest::newRow("infinitif") << "mninf"
                                   << "L'&infinitif" << 7335 << 5325;
        QTest::newRow("auxiliaires") << "mnaux"
                                     << "Les auxiliaires" << 10740 << 6135;
        QTest::newRow("participe passé") << "mnpas"
                                         << "&Passé" << 7890 << 6930;
        QTest::newRow("participe présent") << "mnpre"
                                           << "&Présent" << 8475 << 7125;
        QTest::newRow("accords") << "mnacc"
                                 << "Les accords Sujet-Verbe" << 7920 << 4740;
        QTest::newRow("verbe") << "mnv"
                               << "Le &verbe" << 10050 << 5940;
        QTest::newRow("sujet") << "mnsuj"
                               << "Le &sujet" << 8880 << 6545;
        QTest::newRow("personnes") << "mnpers"
                                   << "Les personnes" << 8280 << 5985;
        QTest::newRow("genre et nombre") << "mnGenreNombre"
                                         << "Le genre et le nombre des pronoms" << 8385 << 6405;
    }
    void aideOuvreSonDocument() {
        QFETCH(QString, objet);
        QFETCH(QString, libelle);
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        Partie partie(1);
        auto* a = partie.plateau->findChild<QAction*>(objet);
        QVERIFY(a);
        QCOMPARE(a->text(), libelle);
        bool charge = false;
        QSize taille;
        // The watcher reads the window while it is open, then closes it so that trigger() can
        // return and the test can compare.
        quandModal<texteaide>([&](texteaide* v) {
            charge = v->documentCharge();
            taille = v->size();
            v->Command1->click();
        });
        a->trigger();
        QVERIFY(charge);
        const texteaide::MiseEnPage mise = texteaide::miseEnPage(largeur, hauteur);
        const QSize prevue(Fenetres::enPixels(mise.largeur), Fenetres::enPixels(mise.hauteur));
        const QSize libre = partie.p.zoneDisponible();
        // Its own size where it fits under a title bar in the free part of the screen;
        // otherwise it is brought inside it (and its page scrolls).
        if (prevue.width() <= libre.width() &&
            prevue.height() + Fenetres::hauteurBarreDeTitre <= libre.height())
            QCOMPARE(taille, prevue);
        else
            QVERIFY2(taille.width() <= libre.width() &&
                         taille.height() + Fenetres::hauteurBarreDeTitre <= libre.height(),
                     qPrintable(QStringLiteral("%1x%2").arg(taille.width()).arg(taille.height())));
    }

    // A missing menu gives an empty title, so the comparison fails instead of crashing. QCOMPARE
    // returns on failure, so indicatif is only dereferenced after mnindi was found.
    void sousMenusDAide() {
        Partie partie(1);
        auto titre = [&](const char* nom) {
            auto* m = partie.plateau->findChild<QMenu*>(QString::fromLatin1(nom));
            return m ? m->title() : QString();
        };
        QCOMPARE(titre("mode"), QStringLiteral("Les &temps"));
        QCOMPARE(titre("mnindi"), QStringLiteral("De l'&indicatif"));
        QCOMPARE(titre("mnparti"), QStringLiteral("Les &participes"));
        QCOMPARE(titre("mnpp"), QStringLiteral("Les pronoms personnels"));
        auto* indicatif = partie.plateau->findChild<QMenu*>(QStringLiteral("mnindi"));
        QCOMPARE(indicatif->actions().size(), 8);
    }

    // The last item of the help menu opens the Conjugueur over the board, ready to type in.
    void conjugueurDepuisLAide() {
        Partie partie(1);
        auto* aideMenu = partie.plateau->findChild<QMenu*>(QStringLiteral("mnaide"));
        QCOMPARE(aideMenu->actions().last(), partie.plateau->mnconjugueur);
        QCOMPARE(partie.plateau->mnconjugueur->text(), QStringLiteral("Conjugueur"));
        QString lu;
        // Types a verb, runs the search and reads the accessible name of one form before closing.
        // The last check proves no modal window was left open.
        quandModal<Conjugueur>([&](Conjugueur* w) {
            w->verbeTxt->setText(QStringLiteral("finir"));
            w->chercherBtn->click();
            lu = w->forme(Temps::present, 3)->accessibleName();
            w->fermerBtn->click();
        });
        partie.plateau->mnconjugueur->trigger();
        QCOMPARE(lu, QStringLiteral("Nous finissons"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The errors entry for player 2 opens the sheet with only the second player's part shown.
    // Command2 closes it so that trigger() returns.
    void erreursDuJoueur() {
        Partie partie(2, 1);
        bool bonneFiche = false;
        quandModal<imprimerc>([&](imprimerc* w) {
            bonneFiche = w->rtb(2)->isVisible() && !w->rtb(1)->isVisible();
            w->Command2->click();
        });
        partie.plateau->mnj[2]->trigger();
        QVERIFY(bonneFiche);
        QCOMPARE(partie.plateau->mnj[2]->text(), QStringLiteral("Tom"));
    }

    // A winner set in the state still adds no row to the stored table when the ranking is opened
    // from the menu.
    void classementSansResultat() {
        Partie partie(1);
        partie.etat.nomVainqueur = QStringLiteral("Léa");
        partie.etat.scoreVainqueur = 5000;
        bool montre = false;
        quandModal<classement>([&](classement* c) {
            montre = c->isVisible();
            c->Command2()->click();
        });
        partie.plateau->mnclass->trigger();
        QVERIFY(montre);
        // Nothing was entered into the table.
        QCOMPARE(partie.magasin->lire(Magasin::sectionClassement,
                                      Magasin::cleClassement(3, QStringLiteral("nomu"), 0)),
                 QString());
    }

    // The action only emits aPropos, once per trigger.
    void aPropos() {
        Partie partie(1);
        QSignalSpy spy(partie.plateau.get(), &tempolino::aPropos);
        partie.plateau->mnuHelpAbout->trigger();
        QCOMPARE(spy.size(), 1);
    }

    // Both players throw 3 and land on the same square. The pawns then move apart by 100 to either
    // side, player 1 to the right. The two walks together record three frog.wav and three
    // boing.wav plays.
    void pionsSurLaMemeCase() {
        Partie partie(2, 1);
        tempolino& t = *partie.plateau;
        partie.jouer(3, true);
        partie.jouer(3, true);
        QCOMPARE(partie.etat.caseJoueur[1], 3);
        QCOMPARE(partie.etat.caseJoueur[2], 3);
        const QPoint c = Plateau::position(3);
        QCOMPARE(t.geometriePion(1).topLeft(), c + QPoint(100, 0));
        QCOMPARE(t.geometriePion(2).topLeft(), c - QPoint(100, 0));
        QCOMPARE(partie.sons(QStringLiteral("frog.wav")), 3);
        QCOMPARE(partie.sons(QStringLiteral("boing.wav")), 3);
    }

    // The pawn tooltips are set only after a delay, so the test waits up to 3000 ms.
    // TexteVisible::infoBulle extracts the visible text before it is compared.
    void clignotementEtInfobulles() {
        Partie partie(2, 1);
        tempolino& t = *partie.plateau;
        QVERIFY(QTest::qWaitFor([&] { return !t.pion[1]->toolTip().isEmpty(); }, 3000));
        QCOMPARE(TexteVisible::infoBulle(t.pion[1]->toolTip()),
                 QStringLiteral("Ce pion appartient à Léa"));
        QCOMPARE(TexteVisible::infoBulle(t.pion[2]->toolTip()),
                 QStringLiteral("Ce pion appartient à Tom"));
    }
};

// QTEST_MAIN creates the application object the widgets need. The moc include is required because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestTempolino)
#include "tst_tempolino.moc"
