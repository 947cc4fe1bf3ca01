/*
 * Qt Test cases for the welcome screen and what opens from it: the width check made when the
 * program starts, the arithmetic that centres a window, the welcome window's texts and layout, the
 * game state reset when a run begins, the trip to the credits and back, the start button, the two
 * address zones, the about dialog, the teacher's tools at each display size and the conversion of
 * BGR colour values. Each test builds its own BancDEssai, aliased Appli, and hands its context
 * `ctx` to the window or to FluxEcrans. FluxEcrans switches between windows. The test then reads
 * back what the scripted platform `p` recorded (messages, sounds, opened addresses) and the game
 * state in `etat` and `q`.
 */
#include "BancDEssai.h"
#include "app/Coordonnees.h"
#include "app/FluxEcrans.h"
#include "app/accueil.h"
#include "app/frmAbout.h"
#include "state/JournalIncidents.h"
#include "app/salutrv.h"
#include "fiches/FicheExercices.h"
#include "classe/MaClasse.h"
#include "results/SuiviDeLaClasse.h"
#include "results/SuiviEleves.h"
#include "help/Conjugueur.h"
#include "help/Contexte.h"
#include "help/imprimerc.h"
#include "state/PlateformeScriptee.h"
#include "state/Ressources.h"
#include "state/ui/Fenetres.h"
#include "state/ui/ZoneCliquable.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Appli = BancDEssai;

class TestAccueil : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void largeurEcran_data();
    void largeurEcran();
    void centrage_data();
    void centrage();
    void textesDeLAccueil();
    void debutDeRun();
    void creditsEtRetour();
    void boutonDeDepart();
    void adresses();
    void adressesSansDocument();
    void aPropos();
    void outilsDeLEnseignant_data();
    void outilsDeLEnseignant();
    void couleursBGR_data();
    void couleursBGR();
};

void TestAccueil::largeurEcran_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<bool>("accepte");
    // The width alone decides: 640 is refused and 641 accepted, whatever the height, so a 600 x
    // 2000 screen is refused and a 641 x 200 one passes.
    QTest::newRow("640 refusé") << 640 << 480 << false;
    QTest::newRow("641 accepté") << 641 << 200 << true;
    QTest::newRow("600 refusé") << 600 << 2000 << false;
    QTest::newRow("800 accepté") << 800 << 600 << true;
}

void TestAccueil::largeurEcran()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(bool, accepte);
    Appli a;
    a.p.ecran = QSize(largeur, hauteur);
    FluxEcrans flux(*a.ctx);
    QSignalSpy fin(&flux, &FluxEcrans::fin);
    QCOMPARE(flux.demarrer(), accepte);
    // `fin` is emitted once only on refusal; an accepted start shows the welcome window instead
    // and ends nothing.
    QCOMPARE(fin.count(), accepte ? 0 : 1);
    if (accepte) {
        QVERIFY(a.p.messages.isEmpty());
        QVERIFY(flux.fenetreAccueil() && flux.fenetreAccueil()->isVisible());
        flux.fenetreAccueil()->close();
    } else {
        QCOMPARE(a.p.messages.size(), 1);
        QCOMPARE(a.p.messages[0].texte,
                 QString("Pour utiliser ce programme, passez en résolution d'écran de 800 X 600\r"
                         " ou en résolutions supérieures."));
        QCOMPARE(a.p.messages[0].titre, QString("                   Attention !"));
        QVERIFY(!flux.fenetreAccueil());
    }
}

void TestAccueil::centrage_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<QSize>("fenetre");
    QTest::addColumn<QPoint>("attendu");
    // Worked numbers: x = (12000 - 5370) / 2 = 3315, and y = (9000 - 5250) / 2 + 250 = 2125. The
    // window is also put 250 units lower than the plain centre.
    QTest::newRow("800x600, accueil") << QSize(12000, 9000) << QSize(5370, 5250) << QPoint(3315, 2125);
    // (7200 - 9000) / 2 + 250 = -650: a window taller than the screen gets a negative y, not one
    // clamped to 0.
    QTest::newRow("fenêtre plus haute que l'écran") << QSize(9600, 7200) << QSize(6000, 9000) << QPoint(1800, -650);
}

void TestAccueil::centrage()
{
    QFETCH(QSize, ecran);
    QFETCH(QSize, fenetre);
    QFETCH(QPoint, attendu);
    QCOMPARE(Fenetres::positionCentree(ecran, fenetre), attendu);
}

void TestAccueil::textesDeLAccueil()
{
    Appli a;
    accueil f(*a.ctx);
    f.show();
    QCOMPARE(f.Label3->text(), QString("TEMPOLINO"));
    QCOMPARE(f.Label2->text(), QString("TEMPOLINO"));
    // The shadow stands 30 twips (2 pixels) lower and to the right of the title.
    QCOMPARE(f.Label2->pos() - f.Label3->pos(), QPoint(2, 2));
    QCOMPARE(f.lblVersion->text(), QStringLiteral("Version " TEMPOLINO_VERSION));
    QCOMPARE(f.Command1->text(), QString("Qu'est-ce que TEMPOLINO ?"));
    QCOMPARE(f.Label5->text(), QString("Utilisez un affichage en 800 X 600"));
    QCOMPARE(f.Label7->text(), QString("adresse Email :"));
    QCOMPARE(f.Label8->text(), QString("Site de téléchargement ou mise à jour:"));
    QCOMPARE(f.Picture1->toolTip(), QString("Mes coordonnées"));
    QCOMPARE(f.Command2->text(), QString("Suivi des élèves"));
    QCOMPARE(f.Command5->text(), QString("Ma classe"));
    QCOMPARE(f.Command6->text(), QString("Suivi de la classe"));
    // Three rows of teacher's tools under the addresses.
    QCOMPARE(f.size(), QSize(358, 446));
    QVERIFY(!f.Picture2->pixmap().isNull());
    // Centred on the part of the scripted screen the desktop leaves free (800 x 600), its
    // title bar counted, 250 twips lower: where the inside of the window is, whatever the
    // width of the frame the platform draws around it.
    const QPoint attendu((800 - 358) / 2, (600 - 446 - Fenetres::hauteurBarreDeTitre) / 2 + 16 +
                                             Fenetres::hauteurBarreDeTitre);
    // Four pixels of slack, in x and y together, for rounding by the window system.
    QVERIFY2((f.geometry().topLeft() - attendu).manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(f.geometry().x()).arg(f.geometry().y())));
}

void TestAccueil::debutDeRun()
{
    Appli a;
    // Every field is first set away from its start value, so the checks below show which ones
    // demarrer resets and that the player's name survives.
    a.etat.nbJoueurs = 2;
    a.etat.joueurCourant = 2;
    a.etat.reglagesFaits = {0, 1, 1};
    a.etat.exosChoisis = {0, 1, 1};
    a.etat.nomJoueur1 = QStringLiteral("Marie");
    a.etat.scoreVainqueur = 1234;
    a.q.modeCorrection = 1;
    // The first value forced on the platform becomes phraseExo18, as checked below.
    a.p.forcer(7, 24);
    FluxEcrans flux(*a.ctx);
    QVERIFY(flux.demarrer());
    QCOMPARE(a.etat.nbJoueurs, 1);
    QCOMPARE(a.etat.joueurCourant, 1);
    QCOMPARE(a.etat.reglagesFaits[1], 0);
    QCOMPARE(a.etat.exosChoisis[2], 0);
    QCOMPARE(a.etat.scoreVainqueur, 0);
    QCOMPARE(a.etat.phraseExo18, 7);
    QCOMPARE(a.q.modeCorrection, 0);
    QCOMPARE(a.etat.nomJoueur1, QString("Marie"));
    flux.fenetreAccueil()->close();
}

void TestAccueil::creditsEtRetour()
{
    Appli a;
    a.p.forcer(3, 24);
    FluxEcrans flux(*a.ctx);
    QVERIFY(flux.demarrer());
    QCOMPARE(a.etat.phraseExo18, 3);
    // Set after demarrer, so the return from the credits proves the reset runs again on each
    // arrival at the welcome window.
    a.etat.nbJoueurs = 2;
    a.etat.joueurCourant = 2;
    QTest::mouseClick(flux.fenetreAccueil()->Picture1, Qt::LeftButton);
    // QTRY_VERIFY lets the event loop run while it polls, because the click does not switch
    // windows before it returns.
    QTRY_VERIFY(!flux.fenetreAccueil());
    salutrv* credits = flux.fenetreCredits();
    QVERIFY(credits && credits->isVisible());
    QCOMPARE(credits->windowTitle(), QString("Bonjour"));
    QVERIFY(credits->Label1->text().startsWith("Ce programme a été écrit par"));
    // Every line is read whole: none is wider than the label, so none is broken.
    for (const QString& ligne : credits->Label1->text().split('\n'))
        QVERIFY2(credits->Label1->fontMetrics().horizontalAdvance(ligne) <=
                     credits->Label1->width(),
                 qPrintable(ligne));
    QCOMPARE(credits->picLogo->text(), QString("Clique ici pour retourner"));

    // A new value is forced before going back, so a fresh draw of phraseExo18 shows as 19.
    a.p.forcer(19, 24);
    QTest::mouseClick(credits->picLogo, Qt::LeftButton);
    QTRY_VERIFY(!flux.fenetreCredits());
    QVERIFY(flux.fenetreAccueil() && flux.fenetreAccueil()->isVisible());
    QCOMPARE(a.etat.phraseExo18, 19); // drawn again
    QCOMPARE(a.etat.nbJoueurs, 1);
    QCOMPARE(a.etat.joueurCourant, 1);
    flux.fenetreAccueil()->close();
}

void TestAccueil::boutonDeDepart()
{
    Appli a;
    FluxEcrans flux(*a.ctx);
    QVERIFY(flux.demarrer());
    ZoneCliquable* bouton = flux.fenetreAccueil()->Picture2;
    const QImage repos = bouton->pixmap().toImage();
    QTest::mousePress(bouton, Qt::LeftButton);
    // Pressing alone swaps the picture; the sound and the departure wait for the release.
    QVERIFY(bouton->pixmap().toImage() != repos); // the pressed picture
    QTest::mouseRelease(bouton, Qt::LeftButton);
    // The sound is played once, on release.
    QCOMPARE(a.p.sons, QStringList{"ReelWin.wav"});
    QTRY_VERIFY(!flux.fenetreAccueil());
}

void TestAccueil::adresses()
{
    Appli a;
    accueil f(*a.ctx);
    f.show();
    QTest::mouseClick(f.Label9, Qt::LeftButton);
    QTest::mouseClick(f.Label6, Qt::LeftButton);
    // The order of the clicks gives the order of the records: the email zone first (mailto), then
    // the site (https).
    QCOMPARE(a.p.adresses.size(), 2);
    QCOMPARE(a.p.adresses[0].scheme(), QString("mailto"));
    QCOMPARE(a.p.adresses[1].scheme(), QString("https"));
}

void TestAccueil::adressesSansDocument()
{
    // The two addresses are plain texts the zone draws itself: no text document is built
    // for them on the way to the welcome window, yet a pupil sees them, and the keyboard
    // still reaches and presses them.
    Appli a;
    accueil f(*a.ctx);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Counts the direct children of Qt's internal class QWidgetTextControl, which a widget builds
    // to handle rich or interactive text.
    const auto documents = [](const QWidget* w) {
        int n = 0;
        for (const QObject* o : w->children())
            if (QByteArrayView(o->metaObject()->className()) == "QWidgetTextControl")
                ++n;
        return n;
    };
    for (ZoneCliquable* zone : {f.Label9, f.Label6}) {
        QCOMPARE(documents(zone), 0);
        const QImage vue = zone->grab().toImage();
        int bleus = 0;
        for (int y = 0; y < vue.height(); ++y)
            for (int x = 0; x < vue.width(); ++x) {
                const QColor c = vue.pixelColor(x, y);
                // A pixel counts as blue when its blue channel is above 150 and its red and green
                // are below 100. More than 20 such pixels means the address was drawn in blue.
                if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
                    ++bleus;
            }
        QVERIFY2(bleus > 20, qPrintable(zone->objectName()));
    }
    QCOMPARE(f.Label9->text(), Coordonnees::courriel);
    QCOMPARE(f.Label6->text(), Coordonnees::siteWeb);
    f.Label9->setFocus();
    QVERIFY(f.Label9->hasFocus());
    // Space on the focused email zone opens it like a click, and only that one address is
    // recorded.
    QTest::keyClick(f.Label9, Qt::Key_Space);
    QCOMPARE(a.p.adresses.size(), 1);
    QCOMPARE(a.p.adresses[0].scheme(), QString("mailto"));
}

void TestAccueil::aPropos()
{
    Appli a;
    frmAbout f(*a.ctx);
    QCOMPARE(f.windowTitle(), QString("À propos de Tempolino"));
    QCOMPARE(f.lblTitle->text(), QString("Tempolino"));
    QCOMPARE(f.lblVersion->text(), QStringLiteral("Version " TEMPOLINO_VERSION));
    QVERIFY(!f.lblDescription->text().isEmpty());
    // Where the journal of what went wrong is, whole, as plain text that can be copied.
    QCOMPARE(f.lblJournal->text(), QString("En cas de problème, joindre le journal du programme :"));
    QCOMPARE(f.cheminJournal->text(), JournalIncidents::chemin());
    QVERIFY(f.cheminJournal->text().endsWith(QString("/journal.txt")));
    QVERIFY(f.cheminJournal->isReadOnly());
    f.show();
    QVERIFY(f.cheminJournal->isVisible());
    QVERIFY(f.cheminJournal->geometry().bottom() < f.height());
    QVERIFY(f.lblJournal->geometry().bottom() <= f.cheminJournal->geometry().top());
    // A click on the version label accepts and closes the dialog.
    QTest::mouseClick(f.lblVersion, Qt::LeftButton);
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QVERIFY(!f.isVisible());

    // With the journal open (the program opens it first thing), the file it writes to.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QString("journal.txt"));
    // The dialog reads the journal's path when it is built, so it is built while the journal is
    // open. Closing the journal afterwards leaves the path it shows unchanged.
    QVERIFY(JournalIncidents::ouvrir(chemin));
    frmAbout g(*a.ctx);
    JournalIncidents::fermer();
    QCOMPARE(g.cheminJournal->text(), chemin);
}

// The teacher's tools share the rows under the addresses: whole captions, side by
// side at every display size, and each opens its window.
void TestAccueil::outilsDeLEnseignant_data() {
    QTest::addColumn<int>("zoom");
    // One row for each display size in Fenetres::zooms, named by its percentage.
    for (const int z : Fenetres::zooms) QTest::addRow("%d %%", z) << z;
}

void TestAccueil::outilsDeLEnseignant() {
    QFETCH(int, zoom);
    // The zoom is global and set before the test bench and the window are built, so both are laid
    // out at this size.
    Fenetres::definirZoom(zoom / 100.0);
    BancDEssai b;
    accueil a(*b.ctx);
    a.show();
    // Three rows: "Ma classe" and "Suivi de la classe", "Suivi des élèves" and the
    // worksheet, then the Conjugueur.
    const QList<QPushButton*> outils{a.Command5, a.Command6, a.Command2, a.Command3, a.Command4};
    const QStringList titres{MaClasse::titre, SuiviDeLaClasse::titre, SuiviEleves::titre,
                             FicheExercices::titre, Conjugueur::titre};
    // Two rows are told apart: the second row begins below the first, and the third below the
    // second.
    QVERIFY(a.Command2->y() > a.Command6->geometry().bottom());
    QVERIFY(a.Command4->y() > a.Command3->geometry().bottom());
    for (int i = 0; i < outils.size(); ++i) {
        QPushButton* o = outils[i];
        QCOMPARE(o->text(), titres[i]);
        QVERIFY(o->isVisible());
        // `i - i % 2` is the first button of each pair. Worked through: i = 1 gives 0, i = 3 gives
        // 2, and i = 4 gives itself, so the Conjugueur alone heads the third row.
        QCOMPARE(o->y(), outils[i - i % 2]->y());
        QVERIFY(o->fontMetrics().horizontalAdvance(o->text()) < o->width());
        // Inside the window's content, scrolled or not.
        QVERIFY(o->geometry().bottom() < o->parentWidget()->height());
        // The second button of a pair starts right of where the first one ends.
        if (i % 2 == 1) QVERIFY(o->x() > outils[i - 1]->geometry().right());
    }
    QVERIFY(a.Command4->geometry().right() < a.width());
    bool vu = false;
    // The click opens the Conjugueur as a modal window, so mouseClick does not return until it
    // closes. The zero-delay timer runs inside that modal loop, records that it is visible and
    // closes it.
    QTimer::singleShot(0, [&vu] {
        if (auto* c = qobject_cast<Conjugueur*>(QApplication::activeModalWidget())) {
            vu = c->isVisible();
            c->close();
        }
    });
    QTest::mouseClick(a.Command4, Qt::LeftButton);
    QVERIFY(vu);
    // Puts the global zoom back to 100 % for the tests that follow.
    Fenetres::definirZoom(1.0);
}

void TestAccueil::couleursBGR_data()
{
    QTest::addColumn<uint>("bgr");
    QTest::addColumn<QColor>("couleur");
    // The low byte is red and the third byte blue. For example, 0x00FFC0C0 gives red C0, green C0
    // and blue FF, a light blue.
    QTest::newRow("rouge") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("bleu") << 0x00FF0000u << QColor(0, 0, 255);
    QTest::newRow("bleu clair") << 0x00FFC0C0u << QColor(0xC0, 0xC0, 0xFF);
    QTest::newRow("jaune") << 0x0000FFFFu << QColor(255, 255, 0);
}

void TestAccueil::couleursBGR()
{
    QFETCH(uint, bgr);
    QFETCH(QColor, couleur);
    QCOMPARE(Fenetres::couleurBGR(bgr), couleur);
}

// QTEST_MAIN builds the QApplication and runs each private slot in order, each `_data` slot
// feeding its test one row at a time.
QTEST_MAIN(TestAccueil)
#include "tst_accueil.moc"
