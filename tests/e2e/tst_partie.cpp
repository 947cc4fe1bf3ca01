// Whole games through the real windows, from the welcome window to the leaderboard: the
// setup chain, the board, exercise 1 answered right or wrong from the question record,
// jumps, falls, the bounce at the finish, the victory, the stored leaderboard entry, and
// No to another game.
#include "PartieDeTest.h"
#include "app/FluxEcrans.h"
#include "app/frmAbout.h"
#include "board/De.h"
#include "board/plateau.h"
#include "board/tempolino.h"
#include "exercises/e01_conjuguer/Exercice1.h"
#include "help/Contexte.h"
#include "help/aide.h"
#include "help/imprimerc.h"
#include "results/classement.h"
#include "results/classementTable.h"
#include "results/victoire.h"
#include "setup/Parametrage.h"
#include "setup/choixExo.h"
#include "setup/choixtemps.h"
#include "setup/param3.h"
#include "setup/parametres.h"
#include "state/PlateformeScriptee.h"
#include "state/ui/ZoneCliquable.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

namespace {
// Seconds the pupil spends on each exercise.
constexpr double dureeExercice = 7.0;

struct Tour {
    int joueur;
    int lancer;
    bool juste;
};

using Run = PartieDeTest;

// Types a text key by key, accented letters included, as a French keyboard sends them.
void taper(QWidget* w, const QString& texte) {
    for (QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}


// Waits for a signal of the game while the game still moves towards it. The wait is
// counted in events, not in seconds: a slow machine or a sanitizer build simply waits
// longer, and a game that no longer moves fails after the same number of quiet events.
// `empreinte` tells what the pupil would see change (squares, windows, sounds).
bool attendre(QSignalSpy& spy, const std::function<QString()>& empreinte) {
    constexpr int evenementsCalmes = 5000;
    QString vue = empreinte();
    int calme = 0;
    while (spy.isEmpty()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        const QString maintenant = empreinte();
        if (maintenant != vue) {
            vue = maintenant;
            calme = 0;
        } else if (++calme > evenementsCalmes) {
            return false;
        }
    }
    return true;
}

// Plays the pupil at the modal windows of a game: answers exercise 1 from the question
// record, closes the correction table, goes on from the victory window and the
// leaderboard, and notes what it saw.
class Eleve : public QObject {
public:
    Eleve(Run& run) : run_(run) {
        connect(&minuteur_, &QTimer::timeout, this, &Eleve::regarder);
        minuteur_.start(2);
    }

    bool prochaineJuste = true;
    int exercices = 0;
    int corrections = 0;
    int victoires = 0;
    QStringList questions;
    QString nomAuClassement;
    QString titreClassement;
    QString vainqueurAffiche;

private:
    // A press that opens another modal window runs its own loop: it is made from a fresh
    // event, so that this watcher keeps looking meanwhile.
    template <typename W, typename F> void plusTard(W* fenetre, F action) {
        QTimer::singleShot(0, fenetre, [fenetre, action] { action(fenetre); });
    }

    void regarder() {
        QWidget* w = QApplication::activeModalWidget();
        // A window is handled once: the exercise is modal again under a closed correction
        // table, and must not be answered twice.
        if (!w || vus_.contains(w)) return;
        if (auto* e = qobject_cast<Exercice1*>(w)) {
            if (!e->isVisible()) return;
            vus_ << w;
            ++exercices;
            questions << run_.q.infinitif + QLatin1Char(' ') + run_.q.tempsDemande;
            e->ecrisVerbeTxt->setFocus();
            taper(e->ecrisVerbeTxt,
                  prochaineJuste ? run_.q.reponseAttendue : QStringLiteral("zzz"));
            run_.p.secondes += dureeExercice;
            plusTard(e, [](Exercice1* f) { QTest::mouseClick(f->Command1, Qt::LeftButton); });
        } else if (auto* a = qobject_cast<aide*>(w)) {
            vus_ << w;
            ++corrections;
            plusTard(a, [](aide* f) { f->Command1->click(); });
        } else if (auto* v = qobject_cast<victoire*>(w)) {
            vus_ << w;
            ++victoires;
            vainqueurAffiche = v->Label3()->text();
            plusTard(v, [](victoire* f) { f->Command1()->click(); });
        } else if (auto* c = qobject_cast<classement*>(w)) {
            vus_ << w;
            nomAuClassement = c->nom(0)->text();
            titreClassement = c->windowTitle();
            plusTard(c, [](classement* f) { f->Command2()->click(); });
        }
    }

    Run& run_;
    QTimer minuteur_;
    // Guarded pointers: a new window may take the address of one already gone.
    QList<QPointer<QWidget>> vus_;
};
} // namespace

class TestPartie : public QObject {
    Q_OBJECT

    static tempolino* preparer(Run& r, const QStringList& noms, const QList<int>& niveaux) {
        return jusquAuPlateau(r, noms, niveaux);
    }

    // One turn: the die's fourteen pictures (the last gives the throw), the exercise's
    // letter, then the pupil at the exercise.
    static void lancerLeDe(Run& r, tempolino* t, const Tour& tour, Eleve& eleve) {
        r.p.tirages.clear();
        for (int i = 0; i < 13; ++i)
            r.p.forcer(1 + (i * 5) % 12, 12);
        r.p.forcer(imagePourLancer[tour.lancer], 12);
        r.p.forcer(1, 1);
        eleve.prochaineJuste = tour.juste;
        QTest::mouseClick(t->Picture1, Qt::LeftButton);
    }

    // The moves of the winner: a jump on 6, a fall on 12, jumps on 18 and 30, a throw
    // of 6 from 52 that bounces back to 56, and 1 to land on 57.
    static QList<Tour> tirsDuVainqueur(int joueur) {
        QList<Tour> tours;
        for (int lancer : {6, 2, 6, 4, 6, 2, 6, 6, 6, 6, 1})
            tours.append({joueur, lancer, true});
        return tours;
    }

private Q_SLOTS:
    void unJoueur() {
        Run r;
        r.p.reponses = {false}; // no other game
        QSignalSpy fin(&r.flux, &FluxEcrans::fin);
        tempolino* t = preparer(r, {QStringLiteral("zoe")}, {3});
        QVERIFY(t);
        QVERIFY(t->isVisible());
        QCOMPARE(r.etat.exosJoueur[1], QStringLiteral("a"));
        QCOMPARE(t->Label1[0]->text(), QStringLiteral("Zoe"));
        QCOMPARE(t->Label3[0]->text(), QStringLiteral("CE2"));
        QCOMPARE(r.magasin.lire(Magasin::sectionParametres, Magasin::cleUtilisation(1)),
                 QStringLiteral("1"));

        Eleve eleve(r);
        QList<Tour> tours = tirsDuVainqueur(1);
        // A wrong answer after the fall: the pawn stays on 8.
        tours.insert(2, {1, 3, false});
        const QList<int> casesAttendues = {10, 8, 8, 14, 22, 28, 34, 40, 46, 52, 56};
        QSignalSpy bonds(t, &tempolino::bondTermine);
        for (int i = 0; i < tours.size(); ++i) {
            QSignalSpy fini(t, &tempolino::deplacementTermine);
            lancerLeDe(r, t, tours[i], eleve);
            if (i == tours.size() - 1) break;
            QVERIFY(attendre(fini, [&r] { return r.empreinte(); }));
            if (t->bondEnCours()) {
                const qsizetype avant = bonds.size();
                QSignalSpy bond(t, &tempolino::bondTermine);
                QVERIFY(attendre(bond, [&r] { return r.empreinte(); }));
                QCOMPARE(bonds.size(), avant + 1);
            }
            QCOMPARE(r.etat.caseJoueur[1], casesAttendues[i]);
            QCOMPARE(t->geometriePion(1).size(), QSize(480, 480));
            QCOMPARE(t->Label2->text(), QStringLiteral("Clique sur le dé pour continuer."));
        }
        QVERIFY(attendre(fin, [&r] { return r.empreinte(); }));

        QCOMPARE(eleve.exercices, 12);
        QCOMPARE(eleve.corrections, 1);
        QCOMPARE(eleve.victoires, 1);
        QCOMPARE(bonds.size(), 3);
        QCOMPARE(r.etat.caseJoueur[1], 57);
        QCOMPARE(r.p.sons.count(QStringLiteral("Belltree.wav")), 3);
        QCOMPARE(r.p.sons.count(QStringLiteral("chute.wav")), 1);
        QCOMPARE(r.p.sons.count(QStringLiteral("ahoo.wav")), 1);
        QCOMPARE(r.p.sons.count(QStringLiteral("Clapping.wav")), 1);
        QCOMPARE(r.p.sons.count(QStringLiteral("de.wav")), 12);
        QCOMPARE(r.p.sons.count(QStringLiteral("w.wav")), 1);

        // The wrong answer is in Zoe's error record.
        QVERIFY(r.erreurs.rtb(1)->toPlainText().contains(QStringLiteral("Ta réponse :       zzz")));

        // Twelve exercises of seven seconds and one wrong answer.
        const int score = 12 * 700 + 500;
        const int points = ClassementTable::pointsPourScore(score);
        QCOMPARE(eleve.vainqueurAffiche, QStringLiteral("Zoe"));
        QCOMPARE(eleve.nomAuClassement, QStringLiteral("Zoe"));
        QVERIFY(eleve.titreClassement.endsWith(QStringLiteral("Classement des CE2")));
        QCOMPARE(r.magasin.lire(Magasin::sectionClassement,
                                Magasin::cleClassement(3, QStringLiteral("nomu"), 0)),
                 QStringLiteral("Zoe"));
        QCOMPARE(r.magasin.lire(Magasin::sectionClassement,
                                Magasin::cleClassement(3, QStringLiteral("pointu"), 0)),
                 ClassementTable::sixChiffres(points));
        QCOMPARE(ClassementTable::lire(r.magasin, 3).places[0].points, points);

        // No to another game: the program ends, the board has stored the notions.
        QCOMPARE(r.p.messages.last().texte, QStringLiteral("Voulez-vous rejouer une partie ?"));
        QCOMPARE(fin.size(), 1);
        QVERIFY(!t->isVisible());
        QCOMPARE(r.magasin.lire(Magasin::sectionParametres, Magasin::cleVerbes(1)),
                 r.etat.tempsJoueur[1]);
    }

    // The board's menus lead back into the setup, to the about box, or out.
    void menusDuPlateau() {
        Run r;
        QSignalSpy fin(&r.flux, &FluxEcrans::fin);
        QPointer<tempolino> t = preparer(r, {QStringLiteral("zoe")}, {3});
        QVERIFY(t);

        QString titreAPropos;
        auto* guet = new QTimer(this);
        connect(guet, &QTimer::timeout, [&titreAPropos, guet] {
            if (auto* boite = qobject_cast<frmAbout*>(QApplication::activeModalWidget())) {
                guet->stop();
                titreAPropos = boite->windowTitle();
                QTimer::singleShot(0, boite, [boite] { boite->accept(); });
            }
        });
        guet->start(2);
        t->mnuHelpAbout->trigger();
        delete guet;
        QCOMPARE(titreAPropos, QStringLiteral("À propos de Tempolino"));
        QVERIFY(t->isVisible());

        // "Paramètres", Yes: the levels window, and the board goes.
        r.p.reponses = {true};
        t->mnpara->trigger();
        QVERIFY(r.flux.fenetreNiveaux()->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(t.isNull());
        QCOMPARE(r.magasin.lire(Magasin::sectionParametres, Magasin::cleVerbes(1)),
                 r.etat.tempsJoueur[1]);

        // Through the setup again to a new board, then "Nouveau joueur": the names window.
        cliquer(r.flux.fenetreNiveaux()->Command1);
        cliquer(r.fenetre<choixtemps>()->Command2);
        auto* pions = r.fenetre<param3>();
        QVERIFY(pions);
        QTest::mousePress(pions->Picture1, Qt::LeftButton);
        QTest::mouseRelease(pions->Picture1, Qt::LeftButton);
        t = r.flux.fenetrePlateau();
        QVERIFY(t && t->isVisible());
        QCOMPARE(t->Label2->text(), QStringLiteral("Clique sur le dé pour jouer."));
        r.p.reponses = {true};
        t->mnnouv->trigger();
        QVERIFY(r.fenetre<parametres>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(t.isNull());
        QCOMPARE(fin.size(), 0);
    }

    // The levels window, hidden while the game goes on, gives its window back to the
    // system; "Paramètres" shows it again with the levels chosen before.
    void niveauxCachesSansFenetre() {
        Run r;
        tempolino* t = preparer(r, {QStringLiteral("zoe")}, {3});
        QVERIFY(t);
        Parametrage* niveaux = r.flux.fenetreNiveaux();
        QVERIFY(niveaux && niveaux->isHidden());
        QTRY_VERIFY(!niveaux->testAttribute(Qt::WA_WState_Created));
        QVERIFY(!niveaux->windowHandle());

        r.p.reponses = {true};
        t->mnpara->trigger();
        QCOMPARE(r.flux.fenetreNiveaux(), niveaux);
        QVERIFY(QTest::qWaitForWindowExposed(niveaux));
        QCOMPARE(niveaux->Slider1[1]->value(), 3);
        QCOMPARE(niveaux->Label1[1]->text(), QStringLiteral("CE2"));
        // Painted again on a new surface: not a blank one.
        const QImage vue = niveaux->grab().toImage();
        QImage uni(vue.size(), vue.format());
        uni.fill(vue.pixel(0, 0));
        QVERIFY(vue != uni);
    }

    // The names window opened by the board's "Nouveau joueur" goes with the flow that
    // opened it, and so does every closed window still waiting for its deletion: none is
    // left working on a context that no longer exists.
    void aucuneFenetreNeSurvitAuFlux() {
        QList<QPointer<QWidget>> fenetres;
        {
            Run r;
            tempolino* t = preparer(r, {QStringLiteral("zoe")}, {3});
            QVERIFY(t);
            r.p.reponses = {true};
            t->mnnouv->trigger();
            QVERIFY(r.fenetre<parametres>());
            // The program's own windows (Qt's popups and tooltips are its own business).
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != &r.erreurs && !QByteArray(w->metaObject()->className()).startsWith('Q'))
                    fenetres << w;
        }
        QVERIFY(fenetres.size() >= 2);
        for (const QPointer<QWidget>& w : fenetres)
            QVERIFY2(w.isNull(), w ? w->metaObject()->className() : "");
    }

    void quitterDepuisLePlateau() {
        Run r;
        QSignalSpy fin(&r.flux, &FluxEcrans::fin);
        tempolino* t = preparer(r, {QStringLiteral("zoe"), QStringLiteral("tom")}, {3, 4});
        QVERIFY(t);
        r.p.reponses = {false, true};
        t->mnQ->trigger();
        QCOMPARE(fin.size(), 0);
        QVERIFY(t->isVisible());
        t->mnQ->trigger();
        QCOMPARE(fin.size(), 1);
        QVERIFY(!t->isVisible());
        QCOMPARE(r.magasin.lire(Magasin::sectionParametres, Magasin::cleGroupes(2)),
                 r.etat.groupesJoueur[2]);
    }

    void deuxJoueurs() {
        Run r;
        r.p.reponses = {false}; // no other game
        QSignalSpy fin(&r.flux, &FluxEcrans::fin);
        tempolino* t = preparer(r, {QStringLiteral("zoe"), QStringLiteral("tom")}, {3, 5});
        QVERIFY(t);
        QCOMPARE(r.etat.joueurCourant, 1);
        QCOMPARE(t->Label2->text(), QStringLiteral("Zoe commence. Clique sur le dé"));
        QCOMPARE(r.etat.exosJoueur[2], QStringLiteral("a"));

        Eleve eleve(r);
        const QList<Tour> zoe = tirsDuVainqueur(1);
        QList<Tour> tours;
        for (int i = 0; i < zoe.size(); ++i) {
            tours << zoe[i];
            // Tom throws 1 each time, and gets his first exercise wrong.
            if (i + 1 < zoe.size()) tours.append({2, 1, i != 0});
        }
        for (int i = 0; i < tours.size(); ++i) {
            const Tour& tour = tours[i];
            QCOMPARE(r.etat.joueurCourant, tour.joueur);
            QSignalSpy fini(t, &tempolino::deplacementTermine);
            lancerLeDe(r, t, tour, eleve);
            if (i == tours.size() - 1) break;
            QVERIFY(attendre(fini, [&r] { return r.empreinte(); }));
            const QString suivant =
                tour.joueur == 1 ? QStringLiteral("Tom") : QStringLiteral("Zoe");
            QVERIFY(t->Label2->text().startsWith(QStringLiteral("C'est à   ") + suivant));
            if (i == 1) QCOMPARE(r.etat.caseJoueur[2], 0); // Tom's wrong answer
        }
        QVERIFY(attendre(fin, [&r] { return r.empreinte(); }));

        QCOMPARE(eleve.victoires, 1);
        QCOMPARE(eleve.corrections, 1);
        QCOMPARE(r.etat.caseJoueur[1], 57);
        // Tom walked square by square: a jump from 6 to 10, a fall from 12 to 8, then 9.
        QCOMPARE(r.etat.caseJoueur[2], 9);
        QCOMPARE(r.p.sons.count(QStringLiteral("chute.wav")), 2);
        QVERIFY(r.erreurs.rtb(2)->toPlainText().contains(QStringLiteral("zzz")));
        QVERIFY(!r.erreurs.rtb(1)->toPlainText().contains(QStringLiteral("zzz")));

        // Zoe won in eleven exercises; her entry goes to her level's table (CE2), not Tom's.
        const int points = ClassementTable::pointsPourScore(11 * 700);
        QCOMPARE(eleve.nomAuClassement, QStringLiteral("Zoe"));
        const ClassementTable ce2 = ClassementTable::lire(r.magasin, 3);
        QCOMPARE(ce2.places[0].nom, QStringLiteral("Zoe"));
        QCOMPARE(ce2.places[0].points, points);
        QVERIFY(ClassementTable::lire(r.magasin, 5).places[0].libre());
        QCOMPARE(fin.size(), 1);
        QVERIFY(!t->isVisible());
        QCOMPARE(r.magasin.lire(Magasin::sectionParametres, Magasin::cleVerbes(2)),
                 r.etat.tempsJoueur[2]);
    }
};

QTEST_MAIN(TestPartie)
#include "tst_partie.moc"
