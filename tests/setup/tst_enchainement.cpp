// The whole setup driven through the screen flow, from the names window to the start
// button, for one and two players, and a second run that reuses the stored choices.
#include "app/FluxEcrans.h"
#include "board/tempolino.h"
#include "help/Contexte.h"
#include "help/imprimerc.h"
#include "setup/Parametrage.h"
#include "setup/choixExo.h"
#include "setup/choixtemps.h"
#include "setup/groupe10.h"
#include "setup/param3.h"
#include "setup/parametres.h"
#include "state/PlateformeScriptee.h"
#include "state/ui/ZoneCliquable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {
// One run of the program on a store that outlives it.
struct Run {
    EtatJeu etat;
    Question q;
    PlateformeScriptee p;
    Magasin magasin;
    // Members are built in declaration order, so erreurs comes after p, and ctx after everything
    // it takes. flux comes last because it takes ctx. Moving one of these above a member it
    // receives would hand its constructor a reference to a member not yet built.
    imprimerc erreurs{p};
    Contexte ctx{etat, q, p, magasin, erreurs};
    FluxEcrans flux{ctx};

    // The constructor opens no window. Each test opens the welcome or names window itself, so a
    // test can start the flow at the names window without the welcome click.
    explicit Run(const QString& fichier) : magasin(fichier) {
        etat.cheminAppli = QCoreApplication::applicationDirPath();
    }

    // Returns the current settings window cast to F. It returns nullptr when that window is of
    // another type or is hidden, so one QVERIFY on the result checks both that the flow reached F
    // and that F is showing.
    template <typename F> F* fenetre() {
        auto* f = qobject_cast<F*>(flux.fenetreReglage());
        if (f && !f->isVisible()) return nullptr;
        return f;
    }
    // Reads one key of the choices section of the store. A key never written reads back empty,
    // which the check on key "0" in unJoueur relies on.
    QString choix(const QString& cle) const { return magasin.lire(Magasin::sectionChoix, cle); }
};

// Checks visibility relative to the button's own window, so it passes even before that window is
// shown. A failed QVERIFY here returns only from this helper, not from the calling test. The click
// lands 6 pixels from the left edge, halfway down.
void cliquer(QAbstractButton* b) {
    QVERIFY(b->isVisibleTo(b->window()));
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// The start zone gets a press followed by a release, sent as two separate events rather than one
// click.
void demarrerPartie(param3* pions) {
    QTest::mousePress(pions->Picture1, Qt::LeftButton);
    QTest::mouseRelease(pions->Picture1, Qt::LeftButton);
}
} // namespace

class TestEnchainement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unJoueur();
    void deuxJoueurs();
    void commeLaDerniereFois();
    void fermerLesPionsRameneAuxTemps();

private:
    // Each test names its own ini file in this directory, so the stores do not carry over between
    // tests. The directory goes away with the test object.
    QTemporaryDir dossier_;
};

void TestEnchainement::unJoueur() {
    Run r(dossier_.filePath("un.ini"));
    QSignalSpy lancee(&r.flux, &FluxEcrans::partieLancee);
    r.flux.ouvrirAccueil();
    QTest::mousePress(r.flux.fenetreAccueil()->Picture2, Qt::LeftButton);
    QTest::mouseRelease(r.flux.fenetreAccueil()->Picture2, Qt::LeftButton);
    // The weights are loaded by the welcome click. The 15 here matches the fifteen 'm' expected
    // later in verbesGroupe1, where 'm' is family 12 counted from 'a' as family 0.
    QCOMPARE(r.etat.poidsFamille1[12][1], 15);

    auto* noms = r.fenetre<parametres>();
    QVERIFY(noms);
    QVERIFY(noms->isModal());
    // "MARIE" is typed, the levels window shows "Marie", and the store keeps "MARIE" under nom1.
    QTest::keyClicks(noms->Text1[0], "MARIE");
    cliquer(noms->Command1);

    Parametrage* niveaux = r.flux.fenetreNiveaux();
    QVERIFY(niveaux && niveaux->isVisible());
    // On a fresh store no game has been played yet, so this frame stays hidden.
    // commeLaDerniereFois shows it visible on a second run.
    QVERIFY(!niveaux->Frame3->isVisible());
    QCOMPARE(niveaux->Label2[0]->text(), QString("Marie"));
    niveaux->Slider1[1]->setValue(1); // CP
    cliquer(niveaux->Command1);
    QVERIFY(!niveaux->isVisible());

    auto* temps = r.fenetre<choixtemps>();
    QVERIFY(temps);
    QCOMPARE(r.etat.joueurCourant, 1);
    QCOMPARE(temps->Label20->text(), QString("Marie"));
    QVERIFY(temps->boite(0)->isChecked());  // CP: first group
    QVERIFY(!temps->boite(1)->isChecked()); // no second group
    // Command1 of the tense window opens the first group's verb window.
    cliquer(temps->Command1);

    auto* verbes = r.fenetre<groupe10>();
    QVERIFY(verbes);
    QVERIFY(verbes->boite(12)->isChecked());
    // Toggles family 0. The game then holds three 'a' (family 0) ahead of fifteen 'm' (family 12)
    // in verbesGroupe1.
    cliquer(verbes->boite(0));
    cliquer(verbes->Retour);

    temps = r.fenetre<choixtemps>();
    QVERIFY(temps);
    QVERIFY(temps->boite(0)->isChecked());
    cliquer(temps->Command2);

    auto* pions = r.fenetre<param3>();
    QVERIFY(pions);
    QCOMPARE(pions->Label2[0]->text(), QString("Marie"));
    cliquer(pions->Command3[0]);
    auto* exercices = r.fenetre<choixExo>();
    QVERIFY(exercices);
    // CP after the tense window: exercises 1, 8, 15 and 18.
    for (int k = 0; k < 19; ++k)
        QCOMPARE(exercices->Check1[size_t(k)]->isChecked(), k == 0 || k == 7 || k == 14 || k == 17);
    // Exercise 4 (index 3) cannot be chosen at this level.
    QVERIFY(!exercices->Check1[3]->isEnabled());
    // Unticks exercise 15 (index 14), leaving exercises 1, 8 and 18. Exercise n is letter 'a'+n-1,
    // hence "ahr".
    cliquer(exercices->Check1[14]);
    cliquer(exercices->Command1);

    pions = r.fenetre<param3>();
    QVERIFY(pions);
    demarrerPartie(pions);
    QCOMPARE(lancee.count(), 1);
    // The pawns window hides once the game is launched.
    QVERIFY(!pions->isVisible());
    QCOMPARE(r.etat.exosJoueur[1], QString("ahr"));
    QCOMPARE(r.etat.verbesGroupe1[1], QString("aaa") + QString(15, 'm'));
    QCOMPARE(r.etat.verbesGroupe2[1], QString());
    QCOMPARE(r.etat.verbesGroupe3[1], QString("xz"));
    QCOMPARE(r.p.sons.count("ReelWin.wav"), 2); // welcome and pawns start buttons

    QCOMPARE(r.magasin.lire(Magasin::sectionParametres, "nom1"), QString("MARIE"));
    // Slider positions are stored as text with a leading space, so level 1 is " 1".
    QCOMPARE(r.magasin.lire(Magasin::sectionReglages, "souvslid1"), QString(" 1"));
    // Player 2's hidden slider stays on the first level: nobody has chosen one for it.
    QCOMPARE(r.magasin.lire(Magasin::sectionReglages, "souvslid2"), QString(" 1"));
    QCOMPARE(r.magasin.lire(Magasin::sectionReglages, "souvniv1"), QString("False"));
    // Player 1's choice keys start at 18 and player 2's at 0. So "18" is player 1's box 0 (first
    // group, ticked at CP), "19" is box 1 (second group, unticked) and "24" is box 6.
    QCOMPARE(r.choix("18"), QString("1"));
    QCOMPARE(r.choix("19"), QString("0"));
    QCOMPARE(r.choix("24"), QString("1"));
    QCOMPARE(r.choix("groupeUn 18 0"), QString("1"));
    QCOMPARE(r.choix("groupeUn 18 12"), QString("1"));
    QCOMPARE(r.choix("groupeTrois 18 101"), QString("1"));
    // "exo 18 k" holds player 1's exercise k+1. Key 14 is the unticked exercise 15 and key 7 is
    // the kept exercise 8.
    QCOMPARE(r.choix("exo 18 14"), QString("0"));
    QCOMPARE(r.choix("exo 18 3"), QString("3"));
    QCOMPARE(r.choix("exo 18 7"), QString("1"));
    // Player 2 got the first level's defaults in the store, and no tense window.
    QCOMPARE(r.choix("exo 0 13"), QString("0"));
    QCOMPARE(r.choix("exo 0 0"), QString("1"));
    QCOMPARE(r.choix("0"), QString());
    // Player 1's text in erreurs mentions the CP level chosen for Marie.
    QVERIFY(r.erreurs.rtb(1)->toPlainText().contains("CP"));
}

void TestEnchainement::deuxJoueurs() {
    Run r(dossier_.filePath("deux.ini"));
    QSignalSpy lancee(&r.flux, &FluxEcrans::partieLancee);
    r.flux.ouvrirAccueil();
    r.flux.ouvrirNoms();
    auto* noms = r.fenetre<parametres>();
    QVERIFY(noms);
    // Option1[2] brings the second name field into play. Return in the last field then confirms
    // the window, since the levels window is visible right after it.
    cliquer(noms->Option1[2]);
    QTest::keyClicks(noms->Text1[0], "ana");
    QTest::keyClick(noms->Text1[0], Qt::Key_Return);
    QTest::keyClicks(noms->Text1[1], "PAUL");
    QTest::keyClick(noms->Text1[1], Qt::Key_Return);

    Parametrage* niveaux = r.flux.fenetreNiveaux();
    QVERIFY(niveaux && niveaux->isVisible());
    QCOMPARE(niveaux->Label2[1]->text(), QString("Paul"));
    niveaux->Slider1[1]->setValue(6); // Ana at ADO
    niveaux->Slider1[2]->setValue(2); // Paul at CE1
    // This is the only radio option clicked on the levels window. Player 2's difficulty is checked
    // as Difficulte::NiveauI after the start.
    cliquer(niveaux->Option2[1]);
    cliquer(niveaux->Command1);

    auto* temps = r.fenetre<choixtemps>();
    QVERIFY(temps);
    QCOMPARE(temps->Label20->text(), QString("Ana"));
    // Each player gets a tense window in turn. Confirming Ana's opens Paul's, with joueurCourant
    // at 2 and his name on green.
    cliquer(temps->Command2);
    temps = r.fenetre<choixtemps>();
    QVERIFY(temps);
    QCOMPARE(r.etat.joueurCourant, 2);
    QCOMPARE(temps->Label20->text(), QString("Paul"));
    QCOMPARE(temps->Label20->palette().color(QPalette::Window), QColor(0, 192, 0));
    // Unticks box 7 for Paul, so his store key "7" reads "0" while Ana's "25" (18+7) stays "1".
    cliquer(temps->boite(7)); // no future for Paul
    cliquer(temps->Command2);

    auto* pions = r.fenetre<param3>();
    QVERIFY(pions);
    QCOMPARE(pions->Label2[1]->text(), QString("Paul"));
    cliquer(pions->Command3[1]);
    auto* exercices = r.fenetre<choixExo>();
    QVERIFY(exercices);
    QVERIFY(exercices->windowTitle().endsWith("Paul"));
    // Command3 leaves no exercise ticked. Confirming then raises one message and keeps the window
    // open; ticking exercise 2 afterwards gives Paul just "b".
    cliquer(exercices->Command3);
    cliquer(exercices->Command1);
    QCOMPARE(r.p.messages.size(), 1);
    QVERIFY(exercices->isVisible());
    cliquer(exercices->Check1[1]);
    cliquer(exercices->Command1);
    pions = r.fenetre<param3>();
    QVERIFY(pions);
    demarrerPartie(pions);
    QCOMPARE(lancee.count(), 1);

    // Ana's exercises were never opened, so she keeps all 19 of her level.
    QCOMPARE(r.etat.exosJoueur[1], QString("abcdefghijklmnopqrs"));
    QCOMPARE(r.etat.exosJoueur[2], QString("b"));
    QCOMPARE(r.etat.tempsJoueur[2], QString("dg"));
    QCOMPARE(r.etat.difficulteJoueur[2], Difficulte::NiveauI);
    QCOMPARE(r.magasin.lire(Magasin::sectionParametres, "nom2"), QString("PAUL"));
    QCOMPARE(r.magasin.lire(Magasin::sectionReglages, "souvniv2"), QString("True"));
    QCOMPARE(r.magasin.lire(Magasin::sectionReglages, "souvslid2"), QString(" 2"));
    // Each player's keys: Ana (18..35) has the future, Paul (0..17) not.
    QCOMPARE(r.choix("25"), QString("1"));
    QCOMPARE(r.choix("7"), QString("0"));
    QCOMPARE(r.choix("6"), QString("1"));
    QCOMPARE(r.choix("exo 0 1"), QString("1"));
    QCOMPARE(r.choix("exo 0 0"), QString("0"));
    QCOMPARE(r.choix("exo 18 0"), QString("1"));
    QCOMPARE(r.choix("groupeDeux 0 1"), QString("1"));
    QCOMPARE(r.choix("groupeDeux 0 0"), QString("0"));
    QCOMPARE(r.choix("groupeDeux 18 0"), QString("1"));
}

// Two Run objects share one store file. The first lives in its own block and is gone before the
// second opens, so the second sees the first only through that file.
void TestEnchainement::commeLaDerniereFois() {
    const QString fichier = dossier_.filePath("deux-runs.ini");
    {
        Run r(fichier);
        r.flux.ouvrirAccueil();
        r.flux.ouvrirNoms();
        auto* noms = r.fenetre<parametres>();
        QTest::keyClicks(noms->Text1[0], "Marie");
        cliquer(noms->Command1);
        r.flux.fenetreNiveaux()->Slider1[1]->setValue(6); // ADO
        cliquer(r.flux.fenetreNiveaux()->Command1);
        auto* temps = r.fenetre<choixtemps>();
        cliquer(temps->boite(7));  // no future
        cliquer(temps->boite(17)); // no pronominal verbs
        cliquer(temps->Command2);
        auto* pions = r.fenetre<param3>();
        cliquer(pions->Command3[0]);
        auto* exercices = r.fenetre<choixExo>();
        cliquer(exercices->Check1[1]); // no exercise 2
        cliquer(exercices->Command1);
        demarrerPartie(r.fenetre<param3>());
        QCOMPARE(r.etat.exosJoueur[1].contains('b'), false);
        // What the board does with the game played: the choices may be reused, and the
        // notions of this game are those of the last time.
        r.magasin.ecrire(Magasin::sectionParametres, Magasin::cleUtilisation(1), "1");
        r.magasin.ecrire(Magasin::sectionParametres, Magasin::cleVerbes(1), r.etat.tempsJoueur[1]);
        r.magasin.ecrire(Magasin::sectionParametres, Magasin::cleGroupes(1),
                         r.etat.groupesJoueur[1]);
        r.magasin.ecrire(Magasin::sectionParametres, Magasin::cleDivers(1), r.etat.diversJoueur[1]);
    }
    Run r(fichier);
    QSignalSpy lancee(&r.flux, &FluxEcrans::partieLancee);
    r.flux.ouvrirAccueil();
    r.flux.ouvrirNoms();
    auto* noms = r.fenetre<parametres>();
    // The names window comes back filled with the stored name.
    QCOMPARE(noms->Text1[0]->text(), QString("Marie"));
    cliquer(noms->Command1);
    Parametrage* niveaux = r.flux.fenetreNiveaux();
    // A game was played before, so the frame is shown with "Comme la dernière fois". Confirming
    // keeps the last choices: future (7) and pronominal verbs (17) stay unticked.
    QVERIFY(niveaux->Frame3->isVisible());
    QCOMPARE(niveaux->Check1->text(), QString("Comme la dernière fois"));
    cliquer(niveaux->Command1);
    auto* temps = r.fenetre<choixtemps>();
    QVERIFY(temps);
    QVERIFY(temps->boite(6)->isChecked());
    QVERIFY(!temps->boite(7)->isChecked());
    QVERIFY(!temps->boite(17)->isChecked());
    cliquer(temps->Command2);
    auto* pions = r.fenetre<param3>();
    cliquer(pions->Command3[0]);
    auto* exercices = r.fenetre<choixExo>();
    QVERIFY(exercices->Check1[0]->isChecked());
    QVERIFY(!exercices->Check1[1]->isChecked());
    cliquer(exercices->Command1);
    demarrerPartie(r.fenetre<param3>());
    QCOMPARE(lancee.count(), 1);
    QVERIFY(!r.etat.exosJoueur[1].contains('b'));
    QVERIFY(r.etat.exosJoueur[1].contains('a'));
    QVERIFY(!r.etat.tempsJoueur[1].contains('e'));

    // "Par défaut" on the next setup: the stored choices are set aside and the level's
    // defaults come back, although the board opened in between.
    QVERIFY(r.flux.fenetrePlateau());
    // reglagesFaits[1] is 1 once the game has launched.
    QCOMPARE(r.etat.reglagesFaits[1], 1);
    r.flux.ouvrirNiveaux();
    // One click turns the box into "Par défaut". On confirming, the level's defaults come back and
    // the key "utilisation 1 1" reads empty.
    cliquer(niveaux->Check1);
    QCOMPARE(niveaux->Check1->text(), QString("Par défaut"));
    cliquer(niveaux->Command1);
    temps = r.fenetre<choixtemps>();
    QVERIFY(temps);
    QVERIFY(temps->boite(7)->isChecked());
    QVERIFY(temps->boite(17)->isChecked());
    QVERIFY(temps->boite(6)->isChecked());
    QCOMPARE(r.magasin.lire(Magasin::sectionParametres, "utilisation 1 1"), QString());
}

void TestEnchainement::fermerLesPionsRameneAuxTemps() {
    Run r(dossier_.filePath("retour.ini"));
    r.flux.ouvrirNoms();
    auto* noms = r.fenetre<parametres>();
    QTest::keyClicks(noms->Text1[0], "Tom");
    cliquer(noms->Command1);
    // The default level is confirmed as it is.
    cliquer(r.flux.fenetreNiveaux()->Command1);
    cliquer(r.fenetre<choixtemps>()->Command2);
    auto* pions = r.fenetre<param3>();
    QVERIFY(pions);
    // The close box goes one step back, to the tenses, and from there to the levels.
    pions->close();
    auto* temps = r.fenetre<choixtemps>();
    QVERIFY(temps);
    QVERIFY(!r.flux.fenetreNiveaux()->isVisible());
    cliquer(temps->Retour);
    QVERIFY(r.flux.fenetreNiveaux()->isVisible());
}

QTEST_MAIN(TestEnchainement)
#include "tst_enchainement.moc"
