// The setup windows driven offscreen as a pupil would: what they show, what they refuse
// and what they leave in the game state and the store.
#include "help/Contexte.h"
#include "help/imprimerc.h"
#include "setup/Apparence.h"
#include "setup/DefautsNiveau.h"
#include "setup/Familles.h"
#include "setup/Notions.h"
#include "setup/Parametrage.h"
#include "setup/choixExo.h"
#include "setup/choixtemps.h"
#include "setup/groupe10.h"
#include "setup/groupe20.h"
#include "setup/groupe30.h"
#include "setup/param3.h"
#include "setup/parametres.h"
#include "state/PlateformeScriptee.h"
#include "state/Preferences.h"
#include "suivi/CarnetSuivi.h"
#include "state/ui/Fenetres.h"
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
// Bundles everything a setup window needs, and each test builds its own, so no store or state
// passes from one test to the next. Members are initialised in declaration order: the directory
// exists before the store takes a path in it, and the context is built last from references to the
// members declared above it.
struct Banc {
    QTemporaryDir dossier;
    EtatJeu etat;
    Question q;
    PlateformeScriptee p;
    // The store file sits in the temporary directory, so it starts empty and is deleted with the
    // directory when the bench goes out of scope.
    Magasin magasin{dossier.filePath(QStringLiteral("zolma.ini"))};
    imprimerc erreurs{p};
    Contexte ctx{etat, q, p, magasin, erreurs};

    // The family weights are set as the game sets them, and the start-of-game texts depend on them
    // (family 12 of the first group weighs 15, for instance). The application path is the test
    // binary's own directory.
    Banc() {
        Familles::initialiserPoids(etat);
        etat.cheminAppli = QCoreApplication::applicationDirPath();
    }
    // Reads a key of the choice section. An absent key comes back as an empty string, which
    // several tests compare against to show that a key was never written.
    QString choix(const QString& cle) const { return magasin.lire(Magasin::sectionChoix, cle); }
    // Writes "1" under player j's usage key. A window then reloads that player's stored choices
    // instead of the game state, as groupeDecocheEtRecocheAvecDrapeau and familleStockeeRelue
    // show.
    void reutiliser(int j) {
        magasin.ecrire(Magasin::sectionParametres, Magasin::cleUtilisation(j), "1");
    }
};

// Fails the test when the button is hidden in its window, so a test cannot pass through a control
// the pupil could not see. The click lands 6 pixels from the left edge at mid-height, which stays
// inside even a narrow button and near where a check box or radio button draws its indicator.
void cliquer(QAbstractButton* b) {
    QVERIFY(b->isVisibleTo(b->window()));
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Text colours the windows are checked against. On the exercise window, blue marks an exercise
// that will appear, red one that will not, and black one that cannot be chosen.
const QColor bleu(0, 0, 255);
const QColor rouge(255, 0, 0);
const QColor noir(0, 0, 0);
} // namespace

// Qt Test runs each private slot as one test, and a slot ending in _data feeds rows to the slot of
// the same name without that suffix. The tests drive the windows through clicks and keys, then
// read the game state, the messages and sounds raised, and the store.
class TestFenetres : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Names window
    void nomsPremierLancement();
    void nomRecaseEtStockeCommeTape();
    void nomVideRefuse_data();
    void nomVideRefuse();
    void disposition1Et2Joueurs();
    void entreePasseAuNomSuivant();
    // Levels window
    void niveauxPremierLancement();
    void cadreReglagesSelonDrapeau_data();
    void cadreReglagesSelonDrapeau();
    void niveauxConfirmes();
    void curseurTouchePasseAuxDefauts();
    void changementDeNiveauRecalcule();
    // Tense window
    void tempsRefus_data();
    void tempsRefus();
    void presentParDefautEtStockage();
    void groupeDecocheEtRecocheAvecDrapeau();
    void parDefautOublieLeDrapeau();
    void boutonDeGroupe();
    void revoirMesErreurs();
    // Particular verbs
    void premierGroupeAm();
    void troisiemeGroupeColonnes();
    void familleStockeeRelue();
    // Exercises and pawns
    void exercicesCouleursEtRefus();
    void exercicesLibellesEntiers();
    void exercicesStockesSelonNotions();
    void pionsDepart();
    void pionsRefusSansExercice();
    void pionsChoixExercices();
};

// An empty store and a default state give a window for one player: both name boxes blank, the
// second disabled, the focus in the first, and the "Suite" button at its one-player height.
void TestFenetres::nomsPremierLancement() {
    Banc b;
    parametres w(b.ctx);
    w.show();
    QCOMPARE(w.objectName(), QString("parametres"));
    QCOMPARE(w.Text1[0]->text(), QString());
    QCOMPARE(w.Text1[1]->text(), QString());
    QVERIFY(!w.Text1[1]->isEnabled());
    QVERIFY(w.Option1[1]->isChecked());
    QCOMPARE(w.Frame9->title(), QString("Nom du joueur"));
    QVERIFY(w.Text1[0]->validator() != nullptr); // seven characters as read (an emoji is one)
    QCOMPARE(w.Option1[1]->toolTip(), QString("Si vous jouez seul"));
    QCOMPARE(w.Command1->text(), QString("Suite"));
    // The layout value 2655 goes through Fenetres::enPixels before the comparison, as every
    // position check in these tests does.
    QCOMPARE(w.Command1->y(), Fenetres::enPixels(2655));
    QCOMPARE(w.focusWidget(), w.Text1[0]);
    QCOMPARE(Apparence::couleurTexte(w.Text1[0]), bleu);
}

// Names are shown and kept in the state recased, but stored exactly as typed. "MARIE" from the
// store is shown as "Marie", and typed "LUCAS " becomes "Lucas " in the state with its trailing
// blank kept, while the store keeps "LUCAS ".
void TestFenetres::nomRecaseEtStockeCommeTape() {
    Banc b;
    b.magasin.ecrire(Magasin::sectionParametres, "nom1", "MARIE");
    parametres w(b.ctx);
    QSignalSpy suite(&w, &parametres::suite);
    w.show();
    QCOMPARE(w.Text1[0]->text(), QString("Marie"));
    w.Text1[0]->clear();
    QTest::keyClicks(w.Text1[0], "LUCAS ");
    cliquer(w.Command1);
    QCOMPARE(suite.count(), 1);
    // A valid name closes the window and emits suite once. The player count stays at 1 and no
    // message box is raised.
    QVERIFY(!w.isVisible());
    QCOMPARE(b.etat.nomJoueur1, QString("Lucas "));
    QCOMPARE(b.magasin.lire(Magasin::sectionParametres, "nom1"), QString("LUCAS "));
    QCOMPARE(b.etat.nbJoueurs, 1);
    QVERIFY(b.p.messages.isEmpty());
}

// Each row gives the player count, the two names and the index of the name box that must get the
// focus back after the refusal. A name of blanks is refused like an empty one. With two players
// the first empty box takes the focus: "Lea" and " " give box 1, while "" and "Tom" give box 0.
void TestFenetres::nomVideRefuse_data() {
    QTest::addColumn<bool>("deux");
    QTest::addColumn<QString>("nom1");
    QTest::addColumn<QString>("nom2");
    QTest::addColumn<int>("boiteFocus");
    QTest::newRow("un joueur, vide") << false << ""
                                     << "" << 0;
    QTest::newRow("un joueur, blancs") << false << "   "
                                       << "" << 0;
    QTest::newRow("deux joueurs, second vide") << true << "Lea"
                                               << " " << 1;
    QTest::newRow("deux joueurs, premier vide") << true << ""
                                                << "Tom" << 0;
}

void TestFenetres::nomVideRefuse() {
    QFETCH(bool, deux);
    QFETCH(QString, nom1);
    QFETCH(QString, nom2);
    QFETCH(int, boiteFocus);
    Banc b;
    parametres w(b.ctx);
    QSignalSpy suite(&w, &parametres::suite);
    w.show();
    // Choosing two players is what enables the second box. The second name is set directly, since
    // only its content matters here.
    if (deux) cliquer(w.Option1[2]);
    QTest::keyClicks(w.Text1[0], nom1);
    w.Text1[1]->setText(nom2);
    cliquer(w.Command1);
    // Exactly one question box is raised, the window stays open and suite is never emitted.
    QCOMPARE(b.p.messages.size(), 1);
    QCOMPARE(b.p.messages[0].texte, QString("Ecris-moi ton prénom. "));
    QCOMPARE(b.p.messages[0].titre, QString("Comment t'appelles-tu ?"));
    QCOMPARE(b.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(w.isVisible());
    QCOMPARE(suite.count(), 0);
    QCOMPARE(w.focusWidget(), w.Text1[size_t(boiteFocus)]);
    // The store keeps what was typed, even refused.
    QCOMPARE(b.magasin.lire(Magasin::sectionParametres, "nom1"), nom1);
}

// Switching to two players retitles the frame and enables the second box with the state's name
// recased ("ZOÉ" shows as "Zoé"). It also moves the button down to 3615 and grows the window to
// 4635 - 405 units. Switching back empties and disables that box and restores the one-player
// height exactly.
void TestFenetres::disposition1Et2Joueurs() {
    Banc b;
    b.etat.nomJoueur2 = "ZOÉ";
    parametres w(b.ctx);
    w.show();
    const int hauteurUn = w.height();
    cliquer(w.Option1[2]);
    QCOMPARE(b.etat.nbJoueurs, 2);
    QCOMPARE(w.Frame9->title(), QString("Nom des joueurs"));
    QVERIFY(w.Text1[1]->isEnabled());
    QCOMPARE(w.Text1[1]->text(), QString("Zoé"));
    QCOMPARE(w.Command1->y(), Fenetres::enPixels(3615));
    QCOMPARE(w.height(), Fenetres::enPixels(4635 - 405));
    QCOMPARE(Apparence::couleurTexte(w.Text1[1]), QColor(0, 128, 0));
    cliquer(w.Option1[1]);
    QCOMPARE(b.etat.nbJoueurs, 1);
    QCOMPARE(w.Text1[1]->text(), QString());
    QVERIFY(!w.Text1[1]->isEnabled());
    QCOMPARE(w.height(), hauteurUn);
}

// With two players, Return in the first box only moves the focus to the second. Return in the
// second box reaches the default button and submits both names, each recased: "ana" becomes "Ana"
// and "BOB" becomes "Bob".
void TestFenetres::entreePasseAuNomSuivant() {
    Banc b;
    b.etat.nbJoueurs = 2;
    parametres w(b.ctx);
    QSignalSpy suite(&w, &parametres::suite);
    w.show();
    QVERIFY(w.Option1[2]->isChecked());
    QTest::keyClicks(w.Text1[0], "ana");
    QTest::keyClick(w.Text1[0], Qt::Key_Return);
    QCOMPARE(suite.count(), 0);
    QCOMPARE(w.focusWidget(), w.Text1[1]);
    QVERIFY(w.Command1->isDefault());
    QTest::keyClicks(w.Text1[1], "BOB");
    QTest::keyClick(w.Text1[1], Qt::Key_Return);
    QCOMPARE(suite.count(), 1);
    QCOMPARE(b.etat.nomJoueur1, QString("Ana"));
    QCOMPARE(b.etat.nomJoueur2, QString("Bob"));
    QCOMPARE(b.etat.nbJoueurs, 2);
}

// A new player starts at level 1, shown as "CP", with the second option of each player's pair
// checked. The "Réglages" frame is hidden, since no usage flag is stored.
void TestFenetres::niveauxPremierLancement() {
    Banc b;
    b.etat.nomJoueur1 = "Marie";
    Parametrage w(b.ctx);
    w.show();
    QCOMPARE(w.objectName(), QString("Parametrage"));
    QCOMPARE(w.windowTitle(), QString("Cycle - Niveau"));
    // A new player starts at the first level.
    for (int n = 1; n <= 2; ++n) {
        QCOMPARE(w.Slider1[size_t(n)]->value(), 1);
        QCOMPARE(w.Label1[size_t(n)]->text(), QString("CP"));
    }
    QVERIFY(w.Option1[2]->isChecked());
    QVERIFY(w.Option2[2]->isChecked());
    QVERIFY(!w.Frame3->isVisible());
    QCOMPARE(w.Label2[0]->text(), QString("Marie"));
    QCOMPARE(w.Check1->text(), QString("Comme la dernière fois"));
    // One player: only player 1's column shows.
    QVERIFY(w.width() < w.Label2[1]->x());
    QCOMPARE(w.Command1->x(), Fenetres::enPixels(225));
    QVERIFY(!w.Frame4->isVisible()); // no parting line at the window's edge
    // The player count is read again on each show. Hiding and showing after setting it to 2 widens
    // the window past player 2's column, shows the parting line and moves the button from 225 to
    // 1905 units.
    b.etat.nbJoueurs = 2;
    w.hide();
    w.show();
    QVERIFY(w.width() > w.Label2[1]->x() + w.Label2[1]->width());
    QVERIFY(w.Frame4->isVisible());
    QCOMPARE(w.Command1->x(), Fenetres::enPixels(1905));
}

// Rows give the current player, both usage flags and whether the "Réglages" frame shows. It shows
// only when the current player is 1 or 2 and that player's own flag is "1". The other player's
// flag has no effect, and player 3 hides the frame even with both flags set.
void TestFenetres::cadreReglagesSelonDrapeau_data() {
    QTest::addColumn<int>("joueurCourant");
    QTest::addColumn<QString>("drapeau1");
    QTest::addColumn<QString>("drapeau2");
    QTest::addColumn<bool>("visible");
    QTest::newRow("joueur 1 réutilisable") << 1 << "1"
                                           << "" << true;
    QTest::newRow("joueur 1 non réutilisable") << 1 << ""
                                               << "1" << false;
    QTest::newRow("après une partie à un: joueur 2") << 2 << ""
                                                     << "1" << true;
    QTest::newRow("après une partie à deux: joueur 3") << 3 << "1"
                                                       << "1" << false;
}

void TestFenetres::cadreReglagesSelonDrapeau() {
    QFETCH(int, joueurCourant);
    QFETCH(QString, drapeau1);
    QFETCH(QString, drapeau2);
    QFETCH(bool, visible);
    Banc b;
    b.etat.joueurCourant = joueurCourant;
    b.magasin.ecrire(Magasin::sectionParametres, Magasin::cleUtilisation(1), drapeau1);
    b.magasin.ecrire(Magasin::sectionParametres, Magasin::cleUtilisation(2), drapeau2);
    Parametrage w(b.ctx);
    w.show();
    QCOMPARE(w.Frame3->isVisible(), visible);
}

// Stored slider values keep their leading blank (" 2", " 6") and are shown as level names: 2 is
// "CE1". Confirming stores both sliders and both option pairs, sets levels 2 and 6 in the state,
// and fills each level's defaults: "abm" for CE1 and all thirteen first-group codes for ADO.
void TestFenetres::niveauxConfirmes() {
    Banc b;
    b.etat.nbJoueurs = 2;
    b.etat.nomJoueur1 = "Marie";
    b.etat.nomJoueur2 = "Paul";
    b.magasin.ecrire(Magasin::sectionReglages, "souvslid1", " 2");
    b.magasin.ecrire(Magasin::sectionReglages, "souvslid2", " 6");
    b.magasin.ecrire(Magasin::sectionReglages, "souvniv1", "True");
    // An error noted before the window opens must be gone from player 1's record afterwards.
    b.erreurs.noteErreur(1, "ancienne erreur", 1, 1);
    Parametrage w(b.ctx);
    QSignalSpy suite(&w, &Parametrage::suite);
    w.show();
    QCOMPARE(w.Label1[1]->text(), QString("CE1"));
    QVERIFY(w.Option1[1]->isChecked());
    // The first option of player 2's pair is stored as "souvniv2" = "True" and becomes
    // Difficulte::NiveauI for player 2.
    cliquer(w.Option2[1]);
    cliquer(w.Command1);
    QCOMPARE(suite.count(), 1);
    QVERIFY(!w.isVisible());
    QCOMPARE(b.magasin.lire(Magasin::sectionReglages, "souvslid1"), QString(" 2"));
    QCOMPARE(b.magasin.lire(Magasin::sectionReglages, "souvslid2"), QString(" 6"));
    QCOMPARE(b.magasin.lire(Magasin::sectionReglages, "souvniv1"), QString("True"));
    QCOMPARE(b.magasin.lire(Magasin::sectionReglages, "souvniv2"), QString("True"));
    QCOMPARE(b.etat.niveauJoueur[1], 2);
    QCOMPARE(b.etat.niveauJoueur[2], 6);
    QCOMPARE(b.etat.difficulteJoueur[2], Difficulte::NiveauI);
    // The level's defaults, first run of the program.
    QCOMPARE(b.etat.verbesGroupe1[1], QString("abm"));
    QCOMPARE(b.etat.verbesGroupe1[2], QString("abcdefghijklm"));
    // "exo 18 13" is player 1's exercise 14 (offset 18, index 13), which the CE1 defaults leave
    // unselected.
    QCOMPARE(b.choix("exo 18 13"), QString("0"));
    // Both records start afresh with a heading.
    const QString texte1 = b.erreurs.rtb(1)->toPlainText();
    QVERIFY(texte1.contains("CE1"));
    QVERIFY(texte1.contains("Marie"));
    QVERIFY(!texte1.contains("ancienne erreur"));
    QVERIFY(b.erreurs.rtb(2)->toPlainText().contains("ADO"));
    QVERIFY(b.erreurs.rtb(2)->toPlainText().contains("Paul"));
}

// With player 1's usage flag set, the "Réglages" frame shows. Moving a slider switches the window
// to the level defaults and retitles the check box; clicking the check box goes back to the last
// choices.
void TestFenetres::curseurTouchePasseAuxDefauts() {
    Banc b;
    b.reutiliser(1);
    Parametrage w(b.ctx);
    w.show();
    QVERIFY(w.Frame3->isVisible());
    {
        // The yellow caption "Réglages" can be read: what lies around its letters is dark.
        const QImage vue = w.Frame3->grab().toImage();
        QRect lettres;
        qint64 somme = 0;
        int autour = 0;
        // Only a band as tall as the frame's font is searched, from the top of the grabbed image.
        // Every yellowish pixel found there (red and green above 200, blue below 100) widens the
        // rectangle around the letters.
        const int bande = w.Frame3->fontMetrics().height();
        for (int y = 0; y < bande && y < vue.height(); ++y)
            for (int x = 0; x < vue.width(); ++x) {
                const QColor c = vue.pixelColor(x, y);
                if (c.red() > 200 && c.green() > 200 && c.blue() < 100)
                    lettres |= QRect(x, y, 1, 1);
            }
        // A caption with no yellow pixel at all fails here, instead of leaving an empty rectangle
        // to average over.
        QVERIFY(!lettres.isEmpty());
        for (int y = lettres.top(); y <= lettres.bottom(); ++y)
            for (int x = lettres.left(); x <= lettres.right(); ++x) {
                const QColor c = vue.pixelColor(x, y);
                // Every pixel in that rectangle that fails the blue or the red half of the yellow
                // test counts as background, and its grey level is added to the sum.
                if (c.blue() >= 100 || c.red() <= 200) {
                    somme += qGray(c.rgb());
                    ++autour;
                }
            }
        QVERIFY(autour > 0);
        // The mean grey, computed by integer division, must stay under 100 out of 255. For
        // example, a sum of 4500 over 60 pixels gives 75 and passes. The mean is printed when the
        // check fails.
        QVERIFY2(somme / autour < 100, qPrintable(QString::number(somme / autour)));
    }
    QVERIFY(!w.parDefaut());
    QSlider* s = w.Slider1[1];
    // Clicking near the left end of the slider changes its value, which is enough to make the
    // window use the defaults. The level label follows the new value, whatever it is.
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(4, s->height() / 2));
    QVERIFY(w.parDefaut());
    QCOMPARE(w.Check1->text(), QString("Par défaut"));
    QCOMPARE(w.Label1[1]->text(), DefautsNiveau::nomNiveau(s->value()));
    cliquer(w.Check1);
    QVERIFY(!w.parDefaut());
    QCOMPARE(w.Check1->text(), QString("Comme la dernière fois"));
}

void TestFenetres::changementDeNiveauRecalcule() {
    Banc b;
    b.magasin.ecrire(Magasin::sectionReglages, "souvslid1", " 2");
    b.magasin.ecrire(Magasin::sectionReglages, "souvslid2", " 3");
    // Both players' defaults are marked as computed and their exercise screens as done. The verb
    // codes are set to a string no default produces, so the test can tell kept choices from
    // recomputed ones.
    b.etat.reglagesFaits = {0, 1, 1};
    b.etat.exosChoisis = {0, 1, 1};
    b.etat.verbesGroupe1[1] = "choix";
    Parametrage w(b.ctx);
    w.show();
    // Same levels: this run's choices are kept.
    cliquer(w.Command1);
    QCOMPARE(b.etat.verbesGroupe1[1], QString("choix"));
    QCOMPARE(b.etat.exosChoisis[1], 1);
    // Player 1 goes from CE1 to CM1: both players' defaults are computed again and
    // player 1's exercise screen is forgotten.
    w.show();
    // Setting the slider to 4 shows "CM1". Confirming then recomputes both players: player 1 gets
    // the CM1 first-group codes and player 2 those of CE2, "abim". Player 1's exercise mark is
    // cleared while player 2's stays, and the new level is remembered in the state and in the
    // store with its leading blank.
    w.Slider1[1]->setValue(4);
    QCOMPARE(w.Label1[1]->text(), QString("CM1"));
    cliquer(w.Command1);
    // Computed now: not again until a level or "Par défaut" changes.
    QCOMPARE(b.etat.reglagesFaits[1], 1);
    QCOMPARE(b.etat.exosChoisis[1], 0);
    QCOMPARE(b.etat.exosChoisis[2], 1);
    QCOMPARE(b.etat.verbesGroupe1[1], QString("abcdefghijklm"));
    QCOMPARE(b.etat.verbesGroupe1[2], QString("abim"));
    QCOMPARE(b.etat.niveauMemo[1], 4);
    QCOMPARE(b.magasin.lire(Magasin::sectionReglages, "souvslid1"), QString(" 4"));
}

// Each row gives the first- and third-group codes, whether group 1's notion is ticked, and the
// expected refusal. Codes with no ticked group ask for a group. No codes in a ticked group report
// no verb, even when an unticked group has codes.
void TestFenetres::tempsRefus_data() {
    QTest::addColumn<QString>("codes1");
    QTest::addColumn<QString>("codes3");
    QTest::addColumn<bool>("groupe1Coche");
    QTest::addColumn<QString>("message");
    QTest::newRow("aucun verbe") << ""
                                 << "" << true << "Aucun verbe n'a été sélectionné.";
    QTest::newRow("aucun groupe") << "m"
                                  << "" << false << "Tu n'as pas choisi de groupe pour les verbes.";
    QTest::newRow("verbes seulement hors des groupes cochés")
        << ""
        << "xz" << true << "Aucun verbe n'a été sélectionné.";
}

void TestFenetres::tempsRefus() {
    QFETCH(QString, codes1);
    QFETCH(QString, codes3);
    QFETCH(bool, groupe1Coche);
    QFETCH(QString, message);
    Banc b;
    // Notion 6, the present, is always ticked, so the refusal never comes from a missing tense.
    b.etat.notionsChoisies[1][0] = groupe1Coche ? 1 : 0;
    b.etat.notionsChoisies[1][6] = 1;
    b.etat.verbesGroupe1[1] = codes1;
    b.etat.verbesGroupe3[1] = codes3;
    // All exercises are set to 1 so that applying availability would show. With one group and one
    // tense, exercise 4 would turn into 3, as presentParDefautEtStockage shows.
    b.etat.choixExos[1].fill(1);
    choixtemps w(b.ctx, false);
    QSignalSpy suite(&w, &choixtemps::suite);
    w.show();
    QCOMPARE(w.boite(0)->isChecked(), groupe1Coche);
    cliquer(w.Command2);
    QCOMPARE(b.p.messages.size(), 1);
    QCOMPARE(b.p.messages[0].texte, message);
    QCOMPARE(b.p.messages[0].titre, QString("Attention"));
    QCOMPARE(b.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(w.isVisible());
    QCOMPARE(suite.count(), 0);
    // Nothing changed: no availability applied, nothing stored.
    QCOMPARE(b.etat.choixExos[1][3], 1);
    // "18" is player 1's first notion key (offset 18, notion 0), which a refusal leaves unwritten.
    QCOMPARE(b.choix("18"), QString());
}

void TestFenetres::presentParDefautEtStockage() {
    Banc b;
    b.etat.joueurCourant = 2;
    b.etat.nomJoueur2 = "Paul";
    // Player 2 ticks group 1 only, with no tense, and has family 12 of group 1 and family 1 of
    // group 2 chosen.
    Notions::preparerEnTete(b.etat, 2);
    b.etat.notionsChoisies[2][0] = 1;
    b.etat.choixVerbes1[2][12] = 1;
    b.etat.verbesGroupe1[2] = "m";
    b.etat.choixVerbes2[2][1] = 1; // a second-group choice, its group unchecked
    b.etat.scoreJoueur = {0, 700, 800};
    choixtemps w(b.ctx, false);
    QSignalSpy suite(&w, &choixtemps::suite);
    w.show();
    QCOMPARE(w.windowTitle(), QString("Paramétrages pour   :   Paul"));
    QCOMPARE(w.Label20->text(), QString("Paul"));
    QCOMPARE(w.Label20->palette().color(QPalette::Window), QColor(0, 192, 0));
    QCOMPARE(w.Label1->text(), QString("Paul  sélectionne les notions que tu connais."));
    // Showing the window resets both scores and sets the offset to 0, the offset used in player
    // 2's store keys.
    QCOMPARE(b.etat.scoreJoueur[1], 0);
    QCOMPARE(b.etat.scoreJoueur[2], 0);
    QCOMPARE(b.etat.decalJoueur, 0);
    QVERIFY(w.Command1->isEnabled());
    QVERIFY(!w.Command3->isEnabled());
    // "Suite" with no tense ticked ticks the present, notion 6, itself, which gives tense code "d"
    // and group code "a".
    cliquer(w.Command2);
    QCOMPARE(suite.count(), 1);
    QVERIFY(w.boite(6)->isChecked());
    QCOMPARE(b.etat.tempsJoueur[2], QString("d"));
    QCOMPARE(b.etat.groupesJoueur[2], QString("a"));
    // Player 2's notion keys are the bare numbers 0 to 17. Only notions 0 and 6 are stored as "1",
    // and player 1's key "18" is left alone.
    for (int a = 0; a < 18; ++a)
        QCOMPARE(b.choix(QString::number(a)), QString(a == 0 || a == 6 ? "1" : "0"));
    QCOMPARE(b.choix("18"), QString());
    QCOMPARE(b.choix("groupeUn 0 12"), QString("1"));
    QCOMPARE(b.choix("groupeUn 0 0"), QString("0"));
    // Family choices are stored even for a group left unticked, and a family never chosen is
    // stored as "0".
    QCOMPARE(b.choix("groupeDeux 0 1"), QString("1"));
    QCOMPARE(b.choix("groupeTrois 0 103"), QString("0"));
    // One group, one tense: exercises 4, 11 and 19 are not available.
    QCOMPARE(b.etat.choixExos[2][3], 3);
    QCOMPARE(b.etat.choixExos[2][10], 3);
    QCOMPARE(b.etat.choixExos[2][18], 3);
}

void TestFenetres::groupeDecocheEtRecocheAvecDrapeau() {
    Banc b;
    // Player 1 reuses stored choices: notion keys "18" and "24" (offset 18 plus notions 0 and 6)
    // and first-group families 0 and 12, all stored on.
    b.reutiliser(1);
    b.magasin.ecrire(Magasin::sectionChoix, "18", "1");
    b.magasin.ecrire(Magasin::sectionChoix, "24", "1");
    for (int k = 0; k <= 12; ++k)
        b.magasin.ecrire(Magasin::sectionChoix, Magasin::cleGroupeUn(18, k),
                         k == 0 || k == 12 ? "1" : "0");
    // This run's "bcd" must give way to the stored families, "am", once the window shows.
    b.etat.verbesGroupe1[1] = "bcd";
    choixtemps w(b.ctx, false);
    w.show();
    QVERIFY(w.boite(0)->isChecked());
    QVERIFY(w.boite(6)->isChecked());
    QVERIFY(!w.boite(7)->isChecked());
    QVERIFY(w.Command1->isEnabled());
    QCOMPARE(b.etat.verbesGroupe1[1], QString("am"));
    // Unticking group 1 clears its codes and its family ticks in the state and stores the notion
    // as "0", but keeps the stored family keys. Ticking it again therefore brings back families 0
    // and 12 and "am".
    cliquer(w.boite(0));
    QVERIFY(!w.Command1->isEnabled());
    QCOMPARE(b.etat.verbesGroupe1[1], QString());
    QCOMPARE(b.etat.choixVerbes1[1][12], 0);
    QCOMPARE(b.choix("18"), QString("0"));
    QCOMPARE(b.choix("groupeUn 18 12"), QString("1"));
    cliquer(w.boite(0));
    QVERIFY(w.Command1->isEnabled());
    QCOMPARE(b.etat.choixVerbes1[1][12], 1);
    QCOMPARE(b.etat.choixVerbes1[1][0], 1);
    QCOMPARE(b.etat.verbesGroupe1[1], QString("am"));
    QCOMPARE(b.choix("18"), QString("1"));
}

void TestFenetres::parDefautOublieLeDrapeau() {
    Banc b;
    b.reutiliser(1);
    b.magasin.ecrire(Magasin::sectionChoix, "27", "1"); // stored: infinitive
    b.etat.notionsChoisies[1][8] = 1;                   // this run: imperfect
    // Built with true here, the window drops player 1's usage flag on show. The stored notion key
    // is then ignored and the boxes follow this run's state: box 8 ticked, box 3 not.
    choixtemps w(b.ctx, true);
    w.show();
    // The flag is read under its literal key, which comes back empty once the flag is gone.
    QCOMPARE(b.magasin.lire(Magasin::sectionParametres, "utilisation 1 1"), QString());
    QVERIFY(!w.boite(3)->isChecked());
    QVERIFY(w.boite(8)->isChecked());
}

// Going to a group's verb window applies the ticks first. With group 3's notion ticked and box 3
// clicked, the button emits group number 3, hides the window, and leaves group code "c", divers
// code "a" and notion 3 set.
void TestFenetres::boutonDeGroupe() {
    Banc b;
    b.etat.notionsChoisies[1][2] = 1;
    choixtemps w(b.ctx, false);
    QSignalSpy choix(&w, &choixtemps::choixVerbes);
    w.show();
    cliquer(w.boite(3));
    cliquer(w.Command4);
    QCOMPARE(choix.count(), 1);
    QCOMPARE(choix[0][0].toInt(), 3);
    QVERIFY(!w.isVisible());
    QCOMPARE(b.etat.groupesJoueur[1], QString("c"));
    QCOMPARE(b.etat.diversJoueur[1], QString("a"));
    QCOMPARE(b.etat.notionsChoisies[1][3], 1);
}

// "Revoir mes erreurs": a box of the tense window, per player, kept for the next time;
// without a progress book there is nothing to go back over and no box.
void TestFenetres::revoirMesErreurs() {
    Banc b;
    b.etat.nbJoueurs = 2;
    b.etat.nomJoueur1 = QStringLiteral("Léo");
    b.etat.nomJoueur2 = QStringLiteral("Zoé");
    b.etat.joueurCourant = 2;
    {
        // Without a progress book in the context, the box is hidden.
        choixtemps sans(b.ctx, true);
        sans.show();
        QVERIFY(!sans.revoirBox->isVisible());
    }
    // The book is an SQLite file in the bench's temporary directory, and the context points at it
    // for the windows built afterwards.
    CarnetSuivi carnet(b.dossier.filePath(QStringLiteral("suivi.sqlite")), &b.p);
    b.ctx.carnet = &carnet;
    {
        choixtemps w(b.ctx, true);
        w.show();
        QVERIFY(w.revoirBox->isVisible());
        QCOMPARE(w.revoirBox->text(), QStringLiteral("Revoir mes erreurs"));
        QVERIFY(!w.revoirBox->isChecked());
        // Not over another control.
        for (QWidget* autre : w.findChildren<QWidget*>())
            if (autre != w.revoirBox && autre->parentWidget() == &w && autre->isVisible())
                QVERIFY2(!autre->geometry().intersects(w.revoirBox->geometry()),
                         qPrintable(autre->objectName()));
        // Ticking stores the preference for the current player, 2, only. Windows built later read
        // it back for player 2 and not for player 1.
        cliquer(w.revoirBox);
        QVERIFY(Preferences::revoir(b.magasin, 2));
        QVERIFY(!Preferences::revoir(b.magasin, 1));
    }
    choixtemps encore(b.ctx, true);
    encore.show();
    QVERIFY(encore.revoirBox->isChecked());
    b.etat.joueurCourant = 1;
    choixtemps autre(b.ctx, true);
    autre.show();
    QVERIFY(!autre.revoirBox->isChecked());
}

void TestFenetres::premierGroupeAm() {
    Banc b;
    b.etat.joueurCourant = 2;
    // Player 2's family 5 of group 1 starts ticked. The window lists family 12, the general "-ER"
    // case, first, with a yellow example, and family 0 below it; endings are red and examples
    // blue.
    b.etat.choixVerbes1[2][5] = 1;
    groupe10 w(b.ctx);
    QSignalSpy retour(&w, &ChoixFamilles::retour);
    w.show();
    QCOMPARE(w.objectName(), QString("groupe10"));
    QVERIFY(w.boite(5)->isChecked());
    QCOMPARE(w.boite(12)->text(), QString("Les verbes en "));
    QCOMPARE(w.terminaison[12]->text(), QString("-ER"));
    QCOMPARE(w.exemple[12]->text(), QString("cas général"));
    QCOMPARE(w.exemple[12]->palette().color(QPalette::Window), QColor(255, 255, 0));
    QCOMPARE(Apparence::couleurTexte(w.terminaison[0]), rouge);
    QCOMPARE(Apparence::couleurTexte(w.exemple[0]), bleu);
    // The general case heads the list, -CER follows.
    QVERIFY(w.boite(12)->y() < w.boite(0)->y());
    QVERIFY(w.boite(0)->y() < w.boite(1)->y());
    // After deselecting all and ticking families 12 and 0, "Retour" emits retour once and leaves
    // code "am" in the state. The choices are stored under player 2's offset 0, and player 1's
    // offset-18 key stays unwritten.
    cliquer(w.ToutDeselectionner);
    cliquer(w.boite(12));
    cliquer(w.boite(0));
    cliquer(w.Retour);
    QCOMPARE(retour.count(), 1);
    QCOMPARE(b.etat.verbesGroupe1[2], QString("am"));
    QCOMPARE(b.etat.choixVerbes1[2][5], 0);
    QCOMPARE(b.choix("groupeUn 0 0"), QString("1"));
    QCOMPARE(b.choix("groupeUn 0 12"), QString("1"));
    QCOMPARE(b.choix("groupeUn 0 5"), QString("0"));
    QCOMPARE(b.choix("groupeUn 18 0"), QString());
}

void TestFenetres::troisiemeGroupeColonnes() {
    Banc b;
    // Every family of group 3 starts ticked. Within each column of Familles::colonnesTrois the
    // boxes share an x and go down in the table's order, and the columns holding 101, 89 and 64
    // run from left to right.
    b.etat.choixVerbes3[1].fill(1);
    groupe30 w(b.ctx);
    w.show();
    for (const auto& colonne : Familles::colonnesTrois)
        for (size_t r = 1; r < colonne.size(); ++r) {
            QCOMPARE(w.boite(colonne[r])->x(), w.boite(colonne[0])->x());
            QVERIFY(w.boite(colonne[r - 1])->y() < w.boite(colonne[r])->y());
        }
    QVERIFY(w.boite(101)->x() < w.boite(89)->x());
    QVERIFY(w.boite(89)->x() < w.boite(64)->x());
    // A single-verb family is labelled "verbe" with its model alone, while a family of several
    // verbs is labelled "verbes" with "comme ...".
    QCOMPARE(w.boite(101)->text(), QString("verbe"));
    QCOMPARE(w.modele[101]->text(), QString("être"));
    QCOMPARE(w.boite(77)->text(), QString("verbes"));
    QCOMPARE(w.modele[77]->text(), QString("comme rendre..."));
    QCOMPARE(w.Retour->text(), QString("&Retour"));
    // Keeping only family 56 gives code "K", stored under player 1's offset 18. Family 103 is
    // stored as "0", and player 2's key is untouched.
    cliquer(w.ToutDeselectionner);
    cliquer(w.boite(56));
    cliquer(w.Retour);
    QCOMPARE(b.etat.verbesGroupe3[1], QString("K"));
    QCOMPARE(b.choix("groupeTrois 18 56"), QString("1"));
    QCOMPARE(b.choix("groupeTrois 18 103"), QString("0"));
    QCOMPARE(b.choix("groupeTrois 0 56"), QString());

    // The second-group window has no select-all button and lists family 1 above family 0.
    groupe20 deux(b.ctx);
    deux.show();
    QCOMPARE(deux.ToutSelectionner, nullptr);
    QCOMPARE(deux.exemple[0]->text(), QString("comme haïr"));
    QVERIFY(deux.boite(1)->y() < deux.boite(0)->y());
}

// The state ticks both second-group families, but with the usage flag set the window shows the
// stored ones: family 0 on and family 1 off. The keys are written in lower case here and are found
// all the same.
void TestFenetres::familleStockeeRelue() {
    Banc b;
    b.reutiliser(1);
    b.etat.choixVerbes2[1] = {1, 1};
    b.magasin.ecrire(Magasin::sectionChoix, "groupedeux 18 0", "1");
    b.magasin.ecrire(Magasin::sectionChoix, "groupedeux 18 1", "0");
    groupe20 w(b.ctx);
    w.show();
    QVERIFY(w.boite(0)->isChecked());
    QVERIFY(!w.boite(1)->isChecked());
}

// Exercise values map to the display as follows: 1 shows checked in blue, 0 unchecked in red, and
// 3 disabled in black.
void TestFenetres::exercicesCouleursEtRefus() {
    Banc b;
    b.etat.nomJoueur1 = "Marie";
    b.etat.choixExos[1].fill(0);
    b.etat.choixExos[1][0] = 1;
    b.etat.choixExos[1][2] = 3;
    choixExo w(b.ctx);
    QSignalSpy suite(&w, &choixExo::suite);
    w.show();
    QCOMPARE(w.windowTitle(), QString("Paramétrages des exercices pour   :   Marie"));
    QCOMPARE(w.Check1[4]->text(),
             QString(" 5  - Avec quel AUXILIAIRE (Avoir ou être) se conjugue un verbe "));
    QCOMPARE(w.Check1[4]->toolTip(), QString("En bleu  l'exercice apparaîtra, en rouge non."));
    QVERIFY(w.Check1[0]->isChecked());
    QCOMPARE(Apparence::couleurTexte(w.Check1[0]), bleu);
    QCOMPARE(Apparence::couleurTexte(w.Check1[1]), rouge);
    QVERIFY(!w.Check1[2]->isEnabled());
    QCOMPARE(Apparence::couleurTexte(w.Check1[2]), noir);
    // Select all skips the disabled exercise at index 2, and deselect all leaves it black.
    cliquer(w.Command2);
    QVERIFY(!w.Check1[2]->isChecked());
    QVERIFY(w.Check1[18]->isChecked());
    QCOMPARE(Apparence::couleurTexte(w.Check1[18]), bleu);
    cliquer(w.Command3);
    QCOMPARE(Apparence::couleurTexte(w.Check1[0]), rouge);
    QCOMPARE(Apparence::couleurTexte(w.Check1[2]), noir);
    // Confirming with nothing checked is refused with one box and the window stays open. Yet
    // player 1's exosChoisis reads 1, and the unchecked state is already stored: index 2 as "3"
    // and index 0 as "0".
    cliquer(w.Command1);
    QCOMPARE(b.p.messages.size(), 1);
    QCOMPARE(b.p.messages[0].texte,
             QString("Il n'y a aucun exercice de choisi !\r\n\r\n Recommence."));
    QCOMPARE(b.p.messages[0].titre, QString("Attention"));
    QVERIFY(w.isVisible());
    QCOMPARE(suite.count(), 0);
    QCOMPARE(b.etat.exosChoisis[1], 1);
    QCOMPARE(b.choix("exo 18 2"), QString("3"));
    QCOMPARE(b.choix("exo 18 0"), QString("0"));
    // Checking exercise 6 (index 5) turns it blue. Confirming then emits suite, hides the window,
    // and both stores and keeps the value 1.
    cliquer(w.Check1[5]);
    QCOMPARE(Apparence::couleurTexte(w.Check1[5]), bleu);
    cliquer(w.Command1);
    QCOMPARE(suite.count(), 1);
    QVERIFY(!w.isVisible());
    QCOMPARE(b.choix("exo 18 5"), QString("1"));
    QCOMPARE(b.etat.choixExos[1][5], 1);
}

void TestFenetres::exercicesLibellesEntiers() {
    // Each caption is read whole: its box is wide enough for it and stays in the window.
    Banc b;
    choixExo w(b.ctx);
    w.show();
    for (QCheckBox* c : w.Check1) {
        // sizeHint is the width the full caption needs, so a narrower box would cut the caption
        // off.
        QVERIFY2(c->sizeHint().width() <= c->width(), qPrintable(c->text()));
        QVERIFY2(c->geometry().right() < w.width(), qPrintable(c->text()));
    }
}

void TestFenetres::exercicesStockesSelonNotions() {
    // The test runs twice, each time with a fresh bench, and player 2's stored tense codes either
    // match this run's "dg" or differ ("d"). When they match, the stored exercise choice (only
    // index 7 on) is shown and the flag is kept. When they differ, the flag is dropped and the
    // state, with every exercise on, is shown.
    for (const bool memesNotions : {true, false}) {
        Banc b;
        b.etat.joueurCourant = 2;
        b.etat.tempsJoueur[2] = "dg";
        b.etat.groupesJoueur[2] = "a";
        b.etat.diversJoueur[2] = "";
        b.etat.choixExos[2].fill(1);
        b.reutiliser(2);
        b.magasin.ecrire(Magasin::sectionParametres, "verbes 2", memesNotions ? "dg" : "d");
        b.magasin.ecrire(Magasin::sectionParametres, "groupes 2", "a");
        for (int k = 0; k < 19; ++k)
            b.magasin.ecrire(Magasin::sectionChoix, Magasin::cleExo(0, k), k == 7 ? "1" : "0");
        choixExo w(b.ctx);
        w.show();
        QCOMPARE(w.Check1[0]->isChecked(), !memesNotions);
        QVERIFY(w.Check1[7]->isChecked());
        QCOMPARE(b.magasin.lire(Magasin::sectionParametres, "utilisation 1 2"),
                 QString(memesNotions ? "1" : ""));
    }
}

void TestFenetres::pionsDepart() {
    Banc b;
    b.etat.nomJoueur1 = "Marie";
    b.etat.joueurCourant = 2;
    b.etat.notionsChoisies[1][0] = 1;
    b.etat.choixVerbes1[1][12] = 1;
    b.etat.choixVerbes1[1][0] = 1;
    b.etat.choixExos[1][0] = 1;
    b.etat.choixExos[1][7] = 1;
    param3 w(b.ctx);
    QSignalSpy commencer(&w, &param3::commencer);
    // With no second player shown, only player 1's name is displayed and the second exercise
    // button is hidden; the picture sits at 195 units.
    w.show();
    QCOMPARE(w.objectName(), QString("param3"));
    QCOMPARE(w.Label2[0]->text(), QString("Marie"));
    QVERIFY(!w.Label2[1]->isVisible());
    QVERIFY(!w.Command3[1]->isVisible());
    QCOMPARE(w.Picture1->x(), Fenetres::enPixels(195));
    // Pressing and releasing on the picture starts the game: commencer is emitted once, the window
    // hides, one sound plays and the current player goes back to 1.
    QTest::mousePress(w.Picture1, Qt::LeftButton);
    QTest::mouseRelease(w.Picture1, Qt::LeftButton);
    QCOMPARE(commencer.count(), 1);
    QVERIFY(!w.isVisible());
    QCOMPARE(b.p.sons, QStringList{"ReelWin.wav"});
    QCOMPARE(b.etat.joueurCourant, 1);
    // Exercise indices 0 and 7 give the letters "ah". Families 0 and 12, of weights 3 and 15, give
    // "aaa" followed by fifteen "m".
    QCOMPARE(b.etat.exosJoueur[1], QString("ah"));
    QCOMPARE(b.etat.verbesGroupe1[1], QString("aaa") + QString(15, 'm'));
}

void TestFenetres::pionsRefusSansExercice() {
    Banc b;
    b.etat.nbJoueurs = 2;
    b.etat.nomJoueur2 = "Paul";
    for (int j = 1; j <= 2; ++j) {
        b.etat.notionsChoisies[j][0] = 1;
        b.etat.choixVerbes1[j][12] = 1;
    }
    b.etat.choixExos[1][0] = 1;
    param3 w(b.ctx);
    QSignalSpy commencer(&w, &param3::commencer);
    w.show();
    // With two players the picture moves to 1770 units. Player 2 has no exercise, so starting is
    // refused with a message naming Paul, no sound plays, nothing is emitted and player 1's
    // exercise letters are not built.
    QCOMPARE(w.Picture1->x(), Fenetres::enPixels(1770));
    QVERIFY(w.Command3[1]->isVisible());
    QTest::mousePress(w.Picture1, Qt::LeftButton);
    QTest::mouseRelease(w.Picture1, Qt::LeftButton);
    QCOMPARE(commencer.count(), 0);
    QVERIFY(w.isVisible());
    QCOMPARE(b.p.messages.size(), 1);
    QVERIFY(b.p.messages[0].texte.startsWith("Il n'y a aucun exercice de choisi pour Paul !"));
    QVERIFY(b.p.sons.isEmpty());
    QCOMPARE(b.etat.exosJoueur[1], QString());
}

void TestFenetres::pionsChoixExercices() {
    Banc b;
    b.etat.nbJoueurs = 2;
    param3 w(b.ctx);
    QSignalSpy choix(&w, &param3::choixExercices);
    w.show();
    // The second player's exercise button emits choixExercices with 2, makes player 2 current and
    // hides the window.
    cliquer(w.Command3[1]);
    QCOMPARE(choix.count(), 1);
    QCOMPARE(choix[0][0].toInt(), 2);
    QCOMPARE(b.etat.joueurCourant, 2);
    QVERIFY(!w.isVisible());
}

// QTEST_MAIN builds the application object the widgets need and runs every slot of TestFenetres.
QTEST_MAIN(TestFenetres)
#include "tst_fenetres.moc"
