// The classroom's switches over whole games: the sound switched off on the welcome window
// is off for the whole game and for the next run; the board's "Son" switches it back.
#include "PartieDeTest.h"
#include "app/FluxEcrans.h"
#include "app/accueil.h"
#include "board/De.h"
#include "board/tempolino.h"
#include "exercises/e01_conjuguer/Exercice1.h"
#include "help/Contexte.h"
#include "help/aide.h"
#include "help/imprimerc.h"
#include "results/classement.h"
#include "results/victoire.h"
#include "setup/Parametrage.h"
#include "setup/choixExo.h"
#include "setup/choixtemps.h"
#include "setup/param3.h"
#include "setup/parametres.h"
#include "state/Preferences.h"
#include "state/PlateformeScriptee.h"
#include "state/ui/ZoneCliquable.h"

#include "results/classementTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace {

using Run = PartieDeTest;


// Answers exercise 1 right from the question record and goes on from the victory window
// and the leaderboard.
class Eleve : public QObject {
public:
    explicit Eleve(Run& run) : run_(run) {
        connect(&minuteur_, &QTimer::timeout, this, &Eleve::regarder);
        minuteur_.start(2);
    }
    int exercices = 0;
    int victoires = 0;

private:
    void regarder() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || vus_.contains(w)) return;
        vus_ << w;
        if (auto* e = qobject_cast<Exercice1*>(w)) {
            ++exercices;
            e->ecrisVerbeTxt->setText(run_.q.reponseAttendue);
            QTimer::singleShot(0, e, [e] { e->Command1->click(); });
        } else if (auto* v = qobject_cast<victoire*>(w)) {
            ++victoires;
            QTimer::singleShot(0, v, [v] { v->Command1()->click(); });
        } else if (auto* c = qobject_cast<classement*>(w)) {
            QTimer::singleShot(0, c, [c] { c->Command2()->click(); });
        } else {
            vus_.removeLast();
        }
    }
    Run& run_;
    QTimer minuteur_;
    QList<QPointer<QWidget>> vus_;
};

// From the welcome window to the board, one player, exercise 1 only.
tempolino* preparer(Run& r) {
    auto* noms = r.fenetre<parametres>();
    if (!noms) return nullptr;
    QTest::keyClicks(noms->Text1[0], QStringLiteral("zoe"));
    cliquer(noms->Command1);
    Parametrage* niveaux = r.flux.fenetreNiveaux();
    if (!niveaux) return nullptr;
    niveaux->Slider1[1]->setValue(3);
    cliquer(niveaux->Command1);
    auto* temps = r.fenetre<choixtemps>();
    if (!temps) return nullptr;
    cliquer(temps->Command2);
    auto* pions = r.fenetre<param3>();
    if (!pions) return nullptr;
    cliquer(pions->Command3[0]);
    auto* exercices = r.fenetre<choixExo>();
    if (!exercices) return nullptr;
    cliquer(exercices->Command3);
    cliquer(exercices->Check1[0]);
    cliquer(exercices->Command1);
    pions = r.fenetre<param3>();
    if (!pions) return nullptr;
    QTest::mousePress(pions->Picture1, Qt::LeftButton);
    QTest::mouseRelease(pions->Picture1, Qt::LeftButton);
    return r.flux.fenetrePlateau();
}

// Throws that take a pawn from 0 to 57 with right answers: jumps, a fall, the bounce.
void jouerJusquALaFin(Run& r, tempolino* t) {
    QSignalSpy fin(&r.flux, &FluxEcrans::fin);
    const QList<int> lancers = {6, 2, 6, 4, 6, 2, 6, 6, 6, 6, 1};
    for (int i = 0; i < lancers.size() && fin.isEmpty(); ++i) {
        QSignalSpy fini(t, &tempolino::deplacementTermine);
        QSignalSpy bonds(t, &tempolino::bondTermine);
        r.p.tirages.clear();
        for (int k = 0; k < 13; ++k) r.p.forcer(1 + (k * 5) % 12, 12);
        r.p.forcer(imagePourLancer[lancers[i]], 12);
        r.p.forcer(1, 1);
        QTest::mouseClick(t->Picture1, Qt::LeftButton);
        if (i == lancers.size() - 1) break;
        if (fini.isEmpty()) QVERIFY(fini.wait(10000));
        if (t->bondEnCours()) QVERIFY(bonds.wait(10000));
    }
    if (fin.isEmpty()) QVERIFY(fin.wait(10000));
}
// --- Without a mouse ---

QWidget* focus() {
    return QApplication::focusWidget();
}

// Types a text key by key, accented letters included, as a French keyboard sends them.
void taper(QWidget* w, const QString& texte) {
    for (QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* cible = focus() ? focus() : QApplication::activeWindow();
    if (cible) QTest::keyClick(cible, k, m);
}

// Tab until the focus is on a widget the test is looking for; false when a whole round of
// the window did not reach it.
bool tabJusqua(const std::function<bool(QWidget*)>& cherche) {
    for (int i = 0; i < 80; ++i) {
        if (focus() && cherche(focus())) return true;
        touche(Qt::Key_Tab);
    }
    return focus() && cherche(focus());
}
bool tabJusqua(QWidget* cible) {
    // Tab goes to the target's window, even while nothing in it has the focus yet.
    for (int i = 0; i < 80; ++i) {
        if (focus() == cible) return true;
        QWidget* w = focus() && focus()->window() == cible->window() ? focus() : cible->window();
        QTest::keyClick(w, Qt::Key_Tab);
    }
    return focus() == cible;
}

// Plays every exercise with the keys alone: exercise 1 typed right; the others answered by
// moving to a word, a box, a list or the slider and choosing it (right or wrong), Enter to
// check, Enter again on "Suite" after a correction. Goes on from the victory window and
// the leaderboard with Enter.
class EleveAuClavier : public QObject {
public:
    explicit EleveAuClavier(Run& run) : run_(run) {
        connect(&minuteur_, &QTimer::timeout, this, &EleveAuClavier::regarder);
        minuteur_.start(3);
    }
    QList<int> exercices;
    int corrections = 0;
    int victoires = 0;
    int classements = 0;
    QStringList problemes;

private:
    void regarder() {
        if (occupe_) return;
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        occupe_ = true;
        // Free again before acting: a key may open a window with its own loop (the victory
        // opens the leaderboard), which must be answered from inside that loop.
        QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(w)] {
            occupe_ = false;
            if (w) agir(w);
        });
    }

    void agir(QWidget* w) {
        // Keys go to the window that has the keyboard: wait until the new one has it.
        if (!w->isActiveWindow()) return;
        if (auto* e = qobject_cast<CadreExercice*>(w)) {
            if (e->etape() == CadreExercice::Etape::Corrigee) {
                if (!vus_.contains(w)) {
                    ++corrections;
                    vus_ << w;
                }
                touche(Qt::Key_Return); // "Suite"
                return;
            }
            if (e->etape() != CadreExercice::Etape::Question || repondus_.contains(w)) return;
            repondus_ << w;
            exercices << run_.etat.numExercice;
            repondre(e);
            return;
        }
        if (qobject_cast<victoire*>(w) && !vus_.contains(w)) {
            vus_ << w;
            ++victoires;
            touche(Qt::Key_Return);
        } else if (qobject_cast<classement*>(w) && !vus_.contains(w)) {
            vus_ << w;
            ++classements;
            touche(Qt::Key_Return);
        }
    }

    void repondre(CadreExercice* e) {
        if (run_.etat.numExercice == 1) {
            // The focus waits in the text box.
            if (!qobject_cast<QLineEdit*>(focus())) problemes << QStringLiteral("exercice 1 : pas de focus");
            taper(focus(), run_.q.reponseAttendue);
            touche(Qt::Key_Return);
            return;
        }
        auto choix = [](QWidget* f) {
            return qobject_cast<ZoneCliquable*>(f) || qobject_cast<QCheckBox*>(f) ||
                   qobject_cast<QSlider*>(f) || qobject_cast<QComboBox*>(f) ||
                   qobject_cast<QLineEdit*>(f) || qobject_cast<QRadioButton*>(f);
        };
        if (!tabJusqua(choix)) {
            problemes << QStringLiteral("exercice %1 : rien à choisir au clavier").arg(run_.etat.numExercice);
            return;
        }
        QWidget* f = focus();
        if (qobject_cast<QSlider*>(f)) {
            touche(Qt::Key_Up);
        } else if (qobject_cast<QComboBox*>(f)) {
            touche(Qt::Key_Down);
        } else if (qobject_cast<QLineEdit*>(f)) {
            taper(f, QStringLiteral("manger"));
        } else {
            touche(Qt::Key_Space);
        }
        touche(Qt::Key_Return);
        // Nothing taken yet (a message said so): choose the next one and check again.
        for (int i = 0; i < 6 && e->etape() == CadreExercice::Etape::Question && e->isVisible(); ++i) {
            touche(Qt::Key_Tab);
            if (choix(focus())) {
                if (qobject_cast<QSlider*>(focus())) touche(Qt::Key_Up);
                else if (!qobject_cast<QLineEdit*>(focus())) touche(Qt::Key_Space);
            }
            touche(Qt::Key_Return);
        }
    }

    Run& run_;
    QTimer minuteur_;
    bool occupe_ = false;
    QList<QPointer<QWidget>> vus_;
    QList<QPointer<QWidget>> repondus_;
};
} // namespace

class TestClasse : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A whole game without touching the mouse: the sound switched off, the names typed,
    // the levels with the arrows, the tenses and the exercises chosen with Space, the start
    // buttons, the die with Enter, exercises of several kinds, the victory and the
    // leaderboard.
    void sansLaSouris() {
        Run r;
        r.p.reponses = {false}; // no other game
        QSignalSpy fin(&r.flux, &FluxEcrans::fin);
        QVERIFY(r.flux.demarrer());
        accueil* a = r.flux.fenetreAccueil();
        QVERIFY(QTest::qWaitForWindowActive(a));
        QVERIFY(tabJusqua(a->boutonSon));
        touche(Qt::Key_Space);
        QVERIFY(!r.p.sonActif);
        QVERIFY(tabJusqua(a->Picture2));
        touche(Qt::Key_Space);

        auto* noms = r.fenetre<parametres>();
        QVERIFY(noms);
        QVERIFY(QTest::qWaitForWindowActive(noms));
        QVERIFY(tabJusqua(noms->Text1[0]));
        taper(focus(), QStringLiteral("Zoé"));
        touche(Qt::Key_Return);
        touche(Qt::Key_Return);

        Parametrage* niveaux = r.flux.fenetreNiveaux();
        QVERIFY(niveaux && niveaux->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(niveaux));
        QVERIFY(tabJusqua(niveaux->Slider1[1]));
        const int niveau = niveaux->Slider1[1]->value();
        touche(niveau < 6 ? Qt::Key_Right : Qt::Key_Left);
        QVERIFY(niveaux->Slider1[1]->value() != niveau);
        touche(Qt::Key_Return);

        auto* temps = r.fenetre<choixtemps>();
        QVERIFY(temps);
        QVERIFY(QTest::qWaitForWindowActive(temps));
        touche(Qt::Key_Return);

        auto* pions = r.fenetre<param3>();
        QVERIFY(pions);
        QVERIFY(QTest::qWaitForWindowActive(pions));
        QVERIFY(tabJusqua(pions->Command3[0]));
        touche(Qt::Key_Space);
        auto* exercices = r.fenetre<choixExo>();
        QVERIFY(exercices);
        QVERIFY(QTest::qWaitForWindowActive(exercices));
        QVERIFY(tabJusqua(exercices->Command3));
        touche(Qt::Key_Space); // none
        // Exercises 1, 2, 12 and 15: typed, a word, boxes, the slider.
        for (int k : {0, 1, 11, 14}) {
            QVERIFY(tabJusqua(exercices->Check1[size_t(k)]));
            touche(Qt::Key_Space);
            QVERIFY(exercices->Check1[size_t(k)]->isChecked());
        }
        touche(Qt::Key_Return);
        pions = r.fenetre<param3>();
        QVERIFY(pions);
        QVERIFY(QTest::qWaitForWindowActive(pions));
        QVERIFY(tabJusqua(pions->Picture1));
        touche(Qt::Key_Return);

        tempolino* t = r.flux.fenetrePlateau();
        QVERIFY(t && t->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(t));
        QCOMPARE(r.etat.exosJoueur[1], QStringLiteral("ablo"));

        EleveAuClavier eleve(r);
        // Exercises 2, 12 and 15 first, then exercise 1 to the finish, the throw always the
        // one that brings the pawn nearest the last square.
        const QList<int> lettres = {2, 3, 4, 2, 3, 4};
        for (int tour = 0; tour < 40 && fin.isEmpty(); ++tour) {
            QSignalSpy fini(t, &tempolino::deplacementTermine);
            QSignalSpy bonds(t, &tempolino::bondTermine);
            const int reste = 57 - r.etat.caseJoueur[1];
            const int lancer = std::clamp(reste, 1, 6);
            r.p.tirages.clear();
            for (int k = 0; k < 13; ++k) r.p.forcer(1 + (k * 5) % 12, 12);
            r.p.forcer(imagePourLancer[lancer], 12);
            r.p.forcer(tour < lettres.size() ? lettres[tour] : 1, 4);
            // The die has the focus (once the closed exercise has given the keyboard back)
            // and keeps Enter.
            QTRY_VERIFY2(t->Picture1->hasFocus(),
                     qPrintable(QStringLiteral("tour %5: focus %1, active %2, die enabled %3, focus of board %4")
                                    .arg(focus() ? focus()->objectName() : QStringLiteral("none"))
                                    .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QStringLiteral("none"))
                                    .arg(t->Picture1->isEnabled())
                                    .arg(t->focusWidget() ? t->focusWidget()->objectName() : QStringLiteral("none")).arg(tour)));
            touche(Qt::Key_Return);
            if (!fin.isEmpty()) break;
            if (fini.isEmpty() && !fini.wait(10000)) break;
            if (t->bondEnCours()) QVERIFY(bonds.wait(10000));
        }
        if (fin.isEmpty()) QVERIFY(fin.wait(10000));
        QVERIFY2(eleve.problemes.isEmpty(), qPrintable(eleve.problemes.join(QStringLiteral("; "))));
        QCOMPARE(r.etat.caseJoueur[1], 57);
        QCOMPARE(eleve.victoires, 1);
        QCOMPARE(eleve.classements, 1);
        for (int n : {1, 2, 12, 15}) QVERIFY2(eleve.exercices.contains(n), qPrintable(QString::number(n)));
        QCOMPARE(r.p.sons, QStringList());
        QCOMPARE(ClassementTable::lire(r.magasin, r.etat.niveauJoueur[1]).places[0].nom, QStringLiteral("Zoé"));
    }

    // Switched off on the welcome window: not one sound from the start button to the
    // leaderboard, and the choice is kept for the next run.
    void sansLeSon() {
        Run r;
        r.p.reponses = {false}; // no other game
        QVERIFY(r.flux.demarrer());
        accueil* a = r.flux.fenetreAccueil();
        QVERIFY(a->boutonSon->isChecked());
        cliquer(a->boutonSon);
        QVERIFY(!a->boutonSon->isChecked());
        QVERIFY(a->boutonSon->font().strikeOut());
        QCOMPARE(r.magasin.lire(Preferences::section, QStringLiteral("son")), QStringLiteral("0"));
        QTest::mousePress(a->Picture2, Qt::LeftButton);
        QTest::mouseRelease(a->Picture2, Qt::LeftButton);

        tempolino* t = preparer(r);
        QVERIFY(t);
        QVERIFY(!t->mnson->isChecked());
        Eleve eleve(r);
        jouerJusquALaFin(r, t);
        QCOMPARE(eleve.victoires, 1);
        QCOMPARE(r.etat.caseJoueur[1], 57);
        QVERIFY(eleve.exercices >= 11);
        QCOMPARE(r.p.sons, QStringList());

        // The next run starts silent too.
        Run suivant;
        suivant.magasin.ecrire(Preferences::section, QStringLiteral("son"), QStringLiteral("0"));
        QVERIFY(suivant.flux.demarrer());
        QVERIFY(!suivant.p.sonActif);
        QVERIFY(!suivant.flux.fenetreAccueil()->boutonSon->isChecked());
    }

    // The same game with the sound on: the die, the hops, the jumps, the fall, the
    // applause are all heard (so the silent game above is silent because of the switch).
    void avecLeSon() {
        Run r;
        r.p.reponses = {false};
        QVERIFY(r.flux.demarrer());
        accueil* a = r.flux.fenetreAccueil();
        QTest::mousePress(a->Picture2, Qt::LeftButton);
        QTest::mouseRelease(a->Picture2, Qt::LeftButton);
        tempolino* t = preparer(r);
        QVERIFY(t);
        QVERIFY(t->mnson->isChecked());
        Eleve eleve(r);
        jouerJusquALaFin(r, t);
        QCOMPARE(eleve.victoires, 1);
        for (const char* son : {"ReelWin.wav", "de.wav", "pp.wav", "boing.wav", "Belltree.wav",
                                "chute.wav", "Clapping.wav"})
            QVERIFY2(r.p.sons.contains(QString::fromLatin1(son)), son);
    }

    // The board's "Son" switches the sound off and on again, and the store follows.
    void leSonDuPlateau() {
        Run r;
        QVERIFY(r.flux.demarrer());
        accueil* a = r.flux.fenetreAccueil();
        QTest::mousePress(a->Picture2, Qt::LeftButton);
        QTest::mouseRelease(a->Picture2, Qt::LeftButton);
        tempolino* t = preparer(r);
        QVERIFY(t);
        const QStringList avant = r.p.sons;
        t->mnson->trigger();
        QVERIFY(!r.p.sonActif);
        QCOMPARE(r.magasin.lire(Preferences::section, QStringLiteral("son")), QStringLiteral("0"));
        r.p.jouerSon(QStringLiteral("de.wav"));
        r.p.sonErreur();
        QCOMPARE(r.p.sons, avant);
        t->mnson->trigger();
        QVERIFY(r.p.sonActif);
        QCOMPARE(r.magasin.lire(Preferences::section, QStringLiteral("son")), QStringLiteral("1"));
        r.p.sonErreur();
        QCOMPARE(r.p.sons, avant + QStringList{QStringLiteral("w.wav")});
        // The game's own keys stay as they were: the choice has a section of its own.
        QVERIFY(r.magasin.lire(Magasin::sectionParametres, QStringLiteral("son")).isEmpty());
    }
};

QTEST_MAIN(TestClasse)
#include "tst_classe.moc"
