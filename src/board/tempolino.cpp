/*
 * Runs the game window: the board drawing with its pawns, heads, die, player labels and status
 * line, and the menus around it. A die click goes to `jouerTour`, which rolls the die, opens an
 * exercise and sets the target square. `continuerDeplacement` then starts `Timer2`, whose one-shot
 * ticks call `pasDeMarche`, which moves the pawn one square and calls `continuerDeplacement` again
 * until the target is reached. At the end of a walk, `testerCase` plays a jump (picture frames
 * paced by `Timer4`) or a fall (drawn step by step with waits), and the turn passes to the other
 * player. Pawn and hole geometry is kept in twips in `geo_` and `trou_` and pushed to the widgets
 * by `placerPion` and `placerTrou`. Game state lives in `ctx_.etat`, and `ferme_`, set by
 * `enregistrerEtArreter`, stops every later action.
 */
#include "tempolino.h"

#include "Affichage.h"
#include "De.h"
#include "DessinPlateau.h"
#include "exercises/OuvertureExercice.h"
#include "help/Conjugueur.h"
#include "help/Contexte.h"
#include "help/imprimerc.h"
#include "help/texteaide.h"
#include "fiches/FicheExercices.h"
#include "classe/MaClasse.h"
#include "results/SuiviDeLaClasse.h"
#include "results/SuiviEleves.h"
#include "results/classement.h"
#include "results/classementTable.h"
#include "results/victoire.h"
#include "state/Preferences.h"
#include "suivi/CarnetSuivi.h"
#include "state/ui/Fenetres.h"
#include "tirageExercice.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QApplication>
#include <QTimer>

namespace {
// A pawn's picture with the outline of its own shape, so the two pawns differ without their
// colours: a ring round player 1's, a square round player 2's.
QPixmap avecForme(QPixmap pion, int joueur) {
    // An empty picture is handed back unchanged, with nothing drawn on it.
    if (pion.isNull()) return pion;
    // The size is taken device-independently so the outline is measured in the same units the
    // painter draws in on a high-density picture.
    const QSizeF taille = pion.deviceIndependentSize();
    const qreal cote = std::min(taille.width(), taille.height());
    // The pen is a tenth of the shorter side, with 2 as the minimum. For example, a side of 64
    // gives a pen of 6.4.
    const qreal trait = std::max(2.0, cote / 10.0);
    QPainter p(&pion);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), trait));
    p.setBrush(Qt::NoBrush);
    // The shape is inset by half the pen so the whole stroke stays inside the picture. With a side
    // of 64 and a pen of 6.4, the shape is drawn at 3.2, 3.2 with sides of 57.6.
    const QRectF r(trait / 2, trait / 2, cote - trait, cote - trait);
    // Player 1 gets a ring, and any other player number gets a square.
    if (joueur == 1)
        p.drawEllipse(r);
    else
        p.drawRect(r);
    return pion;
}

// These window and die places are in twips; `Fenetres` turns them into pixels at the current zoom.
constexpr int largeurFenetre = 11940;
constexpr int hauteurClient = 8400; // down to the bottom of the status line
constexpr int hautFenetre = 250;
// This is the die's top once the board is active. `construire` first places it at 4905, and
// `activer` moves it here.
constexpr int hautDe = 4980;
constexpr int tailleImage = 64; // pixels the pawn pictures are drawn at, then stretched

const QString titreConfirmation = QString(15, QLatin1Char(' ')) + QStringLiteral("Attention !");
const QString texteAbandonCette =
    QStringLiteral("     Voulez-vous vraiment abandonner cette partie ?");
const QString texteAbandonLa = QStringLiteral("     Voulez-vous vraiment abandonner la partie ?");
const QString texteQuitter = QStringLiteral("     Voulez-vous vraiment quitter ?");

// The help menu: one row per document item, with the document and the size it is read
// in. The submenus hold the rows whose menu is named in the first column.
struct ItemAide {
    // The first column names the submenu that holds the row; `sousMenu` builds each submenu the
    // first time a row names it.
    const char* menu; // "" for the help menu itself
    const char* objet;
    const char* libelle;
    const char* document;
    int largeur;
    int hauteur;
};
// Rows are added in table order, so this order is the order of the help menu and its submenus.
constexpr ItemAide itemsAide[] = {
    {"", "mntempse", "Le temps", "\\15.doc", 7695, 3510},
    {"mnindi", "mnpresent", "Le présent", "\\present.doc", 9705, 6525},
    {"mnindi", "mnfutur", "Le futur", "\\futur.doc", 9345, 7395},
    {"mnindi", "mnimparfait", "L'imparfait", "\\imparfait.doc", 10125, 7545},
    {"mnindi", "mnpassesimple", "Le passé simple", "\\passesimple.doc", 8775, 5550},
    {"mnindi", "mnpassecompose", "Le passé composé", "\\passecompose.doc", 6135, 4185},
    {"mnindi", "mnpqp", "Le plus-que-parfait", "\\pqp.doc", 6165, 4110},
    {"mnindi", "mnpasseante", "Le passé antérieur", "\\passeanterieur.doc", 6135, 4185},
    {"mnindi", "mnfuturante", "Le futur antérieur", "\\le futur anterieur.doc", 7500, 4140},
    {"mode", "mnsubj", "Le &subjonctif présent", "\\Le subjonctif présent.doc", 10755, 7380},
    {"mode", "mncondi", "Le conditionnel présent", "\\conditionnelpresent.doc", 7065, 5010},
    {"mode", "mnimperatif", "L'&impératif présent", "\\imperatif.doc", 10350, 7575},
    {"", "mninf", "L'&infinitif", "\\11.doc", 7335, 5325},
    {"", "mnaux", "Les auxiliaires", "\\5.doc", 10740, 6135},
    {"mnparti", "mnpas", "&Passé", "\\14.doc", 7890, 6930},
    {"mnparti", "mnpre", "&Présent", "\\7.doc", 8475, 7125},
    {"", "mnacc", "Les accords Sujet-Verbe", "\\1.doc", 7920, 4740},
    {"", "mnv", "Le &verbe", "\\2.doc", 10050, 5940},
    {"", "mnsuj", "Le &sujet", "\\9.doc", 8880, 6545},
    {"mnpp", "mnpers", "Les personnes", "\\13.doc", 8280, 5985},
    {"mnpp", "mnGenreNombre", "Le genre et le nombre des pronoms", "\\12.doc", 8385, 6405},
};

QLabel* etiquette(QWidget* parent, const char* nom, const QFont& police, const QColor& couleur) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    // Plain text keeps a player's name from being read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setFont(police);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, couleur);
    // What the label stands on: the darkest green of the board's meadow under the players'
    // corner, so that its text is drawn dark enough to be read there.
    pal.setColor(QPalette::Window, QColor(0x98, 0xd8, 0x84));
    l->setPalette(pal);
    return l;
}

// Only the widget's place changes, given in twips; its size stays as it is.
void deplacer(QWidget* w, int gauche, int haut) {
    w->move(Fenetres::enPixels(gauche), Fenetres::enPixels(haut));
}
} // namespace

tempolino::tempolino(Contexte& ctx, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx),
      existe_(&OuvertureExercice::existe), ouvrir_(&OuvertureExercice::ouvrir) {
    setObjectName(QStringLiteral("tempolino"));
    // Closing the window does not delete it; the object lives on until its owner destroys it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The board, and every window over it, at the board's display size (full screen or not).
    Fenetres::definirZoom(Affichage::facteurPlateau(ctx_));
    // `charger` must come last: it writes the `mnj` actions made by `construireMenus` and lays out
    // the widgets made by `construire`.
    construire();
    construireMenus();
    charger();
}

tempolino::~tempolino() {
    // Puts back the normal zoom, which happens only when the full-screen preference is set.
    retrouverTailleNormale();
}

void tempolino::retrouverTailleNormale() {
    // The windows that follow the board (setup, welcome) take the usual size again.
    if (Preferences::pleinEcran(ctx_.magasin))
        Fenetres::definirZoom(Affichage::facteurNormal(ctx_));
}

// `existe_` and `ouvrir_` are read at each turn by `jouerTour`, so a replacement takes effect from
// the next die throw.
void tempolino::definirExercices(Existe existe, Ouvrir ouvrir) {
    existe_ = std::move(existe);
    ouvrir_ = std::move(ouvrir);
}

// `tetes_` holds, in this order, player 1's two frames and then player 2's two frames. `clignoter`
// switches between each pair.
void tempolino::dessinerTetes() {
    const QString dossier = ctx_.etat.cheminAppli;
    const QSize t = Fenetres::pixels(QSize(tailleImage, tailleImage));
    tetes_ = {avecForme(Fenetres::image(dossier, QStringLiteral("tetebleue.ico"), t), 1),
              avecForme(Fenetres::image(dossier, QStringLiteral("tetebleue1.ico"), t), 1),
              avecForme(Fenetres::image(dossier, QStringLiteral("teteverte.ico"), t), 2),
              avecForme(Fenetres::image(dossier, QStringLiteral("teteverte1.ico"), t), 2)};
}

// Child widgets of the board are drawn in the order they are created, each above the earlier ones:
// hole, labels, heads 3 and 4, pawns 1 and 2, then the die.
void tempolino::construire() {
    dessinerTetes();

    auto* centre = new QWidget(this);
    centre_ = centre;
    Fenetres::fixerTaille(centre, largeurFenetre, hauteurClient);
    setCentralWidget(centre);

    Picture11 = new DessinPlateau(centre);

    // The hole comes first so that a pawn falling into it is drawn above it.
    Image2 = new QLabel(Picture11);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setScaledContents(true);
    Image2->setPixmap(DessinPlateau::imageTrou(Fenetres::pixels(tailleImage)));
    Image2->setAccessibleName(QStringLiteral("Trou"));
    // The hole shows only during a fall.
    Image2->hide();
    Picture11->setAccessibleName(QStringLiteral("Plateau de jeu"));

    const QFont policeNom = Fenetres::arial(14);
    QFont policeNiveau(QStringLiteral("MS Sans Serif"));
    policeNiveau.setPointSizeF(Fenetres::points(12));
    policeNiveau.setBold(true);
    policeNiveau.setStyleHint(QFont::SansSerif);
    for (int i = 0; i < 2; ++i) {
        Label1[i] = etiquette(Picture11, i == 0 ? "Label1_0" : "Label1_1", policeNom,
                              Fenetres::couleurBGR(i == 0 ? 0x00A04010 : 0x00207010));
        Label3[i] = etiquette(Picture11, i == 0 ? "Label3_0" : "Label3_1", policeNiveau,
                              Fenetres::couleurBGR(0x000000FF));
    }

    // `pion[3]` and `pion[4]` are the heads beside the players' names; their pictures are set by
    // `activer` and `changerTaille`.
    for (int k = 3; k <= 4; ++k) {
        pion[k] = new QLabel(Picture11);
        pion[k]->setObjectName(QStringLiteral("pion%1").arg(k));
        pion[k]->setScaledContents(true);
        Fenetres::placer(pion[k], 0, 0, Plateau::taillePion, Plateau::taillePion);
    }
    // `pion[1]` and `pion[2]` are the walking pawns; they stay hidden until `nouvellePartie` shows
    // the ones in play.
    for (int k = 1; k <= 2; ++k) {
        pion[k] = new QLabel(Picture11);
        pion[k]->setObjectName(QStringLiteral("pion%1").arg(k));
        pion[k]->setScaledContents(true);
        pion[k]->setPixmap(tetes_[k == 1 ? 0 : 2]);
        pion[k]->hide();
    }

    Picture1 = new De(Picture11);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setToolTip(QStringLiteral("Clique sur le dé pour obtenir une question"));
    Picture1->setAccessibleName(QStringLiteral("Dé"));
    Picture1->setAccessibleDescription(
        QStringLiteral("Appuie sur Entrée ou clique sur le dé pour le lancer et obtenir une question."));
    Fenetres::placer(Picture1, 5325, 4905, 750, 750);
    // Before the first throw the die shows picture 10.
    montrerDe(10);
    // A throw of the die always plays the current player's turn.
    connect(Picture1, &De::lance, this, [this] { jouerTour(ctx_.etat.joueurCourant); });

    Label2 = new QLabel(centre);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setFrameShape(QFrame::Box);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(Fenetres::arial(12));
    Label2->setAutoFillBackground(true);
    Label2->setToolTip(QStringLiteral("Lis la consigne ou les compliments"));
    Label2->setText(QStringLiteral("Clique sur le dé pour jouer."));
    // The status line sits at the bottom of the client area: 8055 + 345 = 8400, which is
    // `hauteurClient`.
    Fenetres::placer(Label2, 15, 8055, 11925, 345);

    // `Timer1` runs for the window's whole life and makes the pawns blink.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The blinking only decorates, so it keeps its pace even when animations are sped up.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &tempolino::clignoter);
    Timer1->start();

    // `Timer2` fires once per square; `continuerDeplacement` starts it again for each step.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setSingleShot(true);
    connect(Timer2, &QTimer::timeout, this, &tempolino::pasDeMarche);

    // `Timer4` paces the frames of a jump, one shot per frame.
    Timer4 = new QTimer(this);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer4->setSingleShot(true);
    connect(Timer4, &QTimer::timeout, this, &tempolino::imageBond);
}

void tempolino::construireMenus() {
    QMenuBar* barre = menuBar();

    mnfich = barre->addMenu(QStringLiteral("&Fichier"));
    mnfich->setObjectName(QStringLiteral("mnfich"));
    // A row with no action stands for a separator.
    const struct {
        QAction** action;
        const char* objet;
        const char* libelle;
        QKeySequence raccourci;
    } fichier[] = {
        {&mnnouv, "mnnouv", "&Nouveau joueur", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {&mnpara, "mnpara", "&Paramètres", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {&mnreco, "mnreco", "&Recommencer", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {nullptr, "mntreir", "", QKeySequence()},
        {&mnQ, "mnQ", "&Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const auto& f : fichier) {
        if (!f.action) {
            mnfich->addSeparator()->setObjectName(QString::fromLatin1(f.objet));
            continue;
        }
        QAction* a = mnfich->addAction(QString::fromUtf8(f.libelle));
        a->setObjectName(QString::fromLatin1(f.objet));
        a->setShortcut(f.raccourci);
        *f.action = a;
    }
    // The teacher's worksheets, above the way out; the game stays as it is meanwhile.
    mnfiche = new QAction(QStringLiteral("&Fiche d'exercices"), mnfich);
    mnfiche->setObjectName(QStringLiteral("mnfiche"));
    // At this point the file menu holds New, Settings, Restart, the separator and Quit. Index size
    // − 2 (here 3) is the separator, so the worksheet item goes just above it.
    mnfich->insertAction(mnfich->actions().at(mnfich->actions().size() - 2), mnfiche);
    connect(mnfiche, &QAction::triggered, this, [this] { FicheExercices::ouvrir(ctx_, this); });
    // Each of these four actions goes through `demanderAbandon`, which asks for confirmation
    // before acting.
    connect(mnnouv, &QAction::triggered, this, [this] { demanderAbandon(mnnouv); });
    connect(mnpara, &QAction::triggered, this, [this] { demanderAbandon(mnpara); });
    connect(mnreco, &QAction::triggered, this, [this] { demanderAbandon(mnreco); });
    connect(mnQ, &QAction::triggered, this, [this] { demanderAbandon(mnQ); });

    mnaide = barre->addMenu(QStringLiteral("&Aide"));
    mnaide->setObjectName(QStringLiteral("mnaide"));
    QMenu* mode = nullptr;
    QMenu* mnindi = nullptr;
    QMenu* mnparti = nullptr;
    QMenu* mnpp = nullptr;
    // Submenus are made on first use. "mnindi" lives inside "mode", and any name other than "",
    // "mode", "mnindi" or "mnparti" goes to the personal-pronouns submenu.
    auto sousMenu = [this, &mode, &mnindi, &mnparti, &mnpp](const QByteArray& nom) -> QMenu* {
        auto creer = [](QMenu* dans, const char* objet, const char* libelle) {
            QMenu* m = dans->addMenu(QString::fromUtf8(libelle));
            m->setObjectName(QString::fromLatin1(objet));
            return m;
        };
        if (nom.isEmpty()) return mnaide;
        if (nom == "mode" || nom == "mnindi") {
            if (!mode) mode = creer(mnaide, "mode", "Les &temps");
            if (nom == "mode") return mode;
            if (!mnindi) mnindi = creer(mode, "mnindi", "De l'&indicatif");
            return mnindi;
        }
        if (nom == "mnparti") {
            if (!mnparti) mnparti = creer(mnaide, "mnparti", "Les &participes");
            return mnparti;
        }
        if (!mnpp) mnpp = creer(mnaide, "mnpp", "Les pronoms personnels");
        return mnpp;
    };
    for (const ItemAide& item : itemsAide) {
        QAction* a = sousMenu(QByteArray(item.menu))->addAction(QString::fromUtf8(item.libelle));
        a->setObjectName(QString::fromLatin1(item.objet));
        // `item` refers to an element of the namespace-level table, which lasts for the whole
        // program, so capturing it by reference holds.
        connect(a, &QAction::triggered, this, [this, &item] {
            afficherAide(ctx_, QString::fromUtf8(item.document), item.largeur, item.hauteur, this);
        });
    }
    mnaide->addSeparator();
    mnconjugueur = mnaide->addAction(Conjugueur::titre);
    mnconjugueur->setObjectName(QStringLiteral("mnconjugueur"));
    connect(mnconjugueur, &QAction::triggered, this, [this] { Conjugueur::ouvrir(ctx_, this); });

    mnerre = barre->addMenu(QStringLiteral("Erreurs"));
    mnerre->setObjectName(QStringLiteral("mnerre"));
    for (int k = 1; k <= 2; ++k) {
        mnj[k] = mnerre->addAction(QStringLiteral("joueur%1").arg(k));
        mnj[k]->setObjectName(QStringLiteral("mnj%1").arg(k));
        // `k` is captured by value, so each action shows its own player's errors.
        connect(mnj[k], &QAction::triggered, this,
                [this, k] { ctx_.erreurs.afficherErreurs(ctx_.etat, k); });
    }
    mnerre->addSeparator();
    mnsuivi = mnerre->addAction(SuiviEleves::titre);
    mnsuivi->setObjectName(QStringLiteral("mnsuivi"));
    connect(mnsuivi, &QAction::triggered, this, [this] { SuiviEleves::ouvrir(ctx_, this); });
    mnsuiviclasse = mnerre->addAction(SuiviDeLaClasse::titre);
    mnsuiviclasse->setObjectName(QStringLiteral("mnsuiviclasse"));
    connect(mnsuiviclasse, &QAction::triggered, this,
            [this] { SuiviDeLaClasse::ouvrir(ctx_, this); });
    mnclasse = mnerre->addAction(MaClasse::titre);
    mnclasse->setObjectName(QStringLiteral("mnclasse"));
    connect(mnclasse, &QAction::triggered, this, [this] { MaClasse::ouvrir(ctx_, this); });

    // The display menu is placed between "Erreurs" and "Classement" in the menu bar.
    construireAffichage();

    mnclass = barre->addAction(QStringLiteral("Classement"));
    mnclass->setObjectName(QStringLiteral("mnclass"));
    connect(mnclass, &QAction::triggered, this, [this] {
        // Only shown: no result waits to be entered.
        ctx_.etat.scoreVainqueur = 0;
        // The ranking runs as a modal dialog, and the board waits until it closes.
        classement tableau(ctx_, this);
        tableau.exec();
    });

    mnuHelpAbout = barre->addAction(QStringLiteral("A &propos"));
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));
    // The board only emits the signal; its receiver shows the about window.
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { Q_EMIT aPropos(); });
}

void tempolino::construireAffichage() {
    mnaffichage = menuBar()->addMenu(QStringLiteral("Affic&hage"));
    mnaffichage->setObjectName(QStringLiteral("mnaffichage"));
    // The group keeps exactly one size checked.
    auto* tailles = new QActionGroup(mnaffichage);
    const int choisi = Preferences::zoom(ctx_.magasin);
    auto ajouter = [this, tailles, choisi](const QString& libelle, int z) {
        QAction* a = mnaffichage->addAction(libelle);
        a->setObjectName(QStringLiteral("mnzoom%1").arg(z));
        a->setData(z);
        a->setCheckable(true);
        a->setChecked(z == choisi);
        tailles->addAction(a);
        mnzoom << a;
    };
    for (const int z : Fenetres::zooms)
        ajouter(QString::number(z) + QStringLiteral(" %"), z);
    // "Automatique" is stored as zoom 0.
    ajouter(QStringLiteral("Automatique"), 0);
    // When full screen is on, unchecking it fires `toggled`, whose handler saves the preference
    // and calls `changerTaille`. Either way `changerTaille` runs once.
    connect(tailles, &QActionGroup::triggered, this, [this](QAction* a) {
        Preferences::ecrireZoom(ctx_.magasin, a->data().toInt());
        // A size chosen in full screen means leaving it.
        if (mnplein->isChecked()) {
            mnplein->setChecked(false);
        } else {
            changerTaille();
        }
    });

    mnaffichage->addSeparator();
    mnplein = mnaffichage->addAction(QStringLiteral("Plein écran"));
    mnplein->setObjectName(QStringLiteral("mnplein"));
    mnplein->setCheckable(true);
    mnplein->setShortcut(QKeySequence(Qt::Key_F11));
    mnplein->setChecked(Preferences::pleinEcran(ctx_.magasin));
    connect(mnplein, &QAction::toggled, this, [this](bool oui) {
        Preferences::ecrirePleinEcran(ctx_.magasin, oui);
        changerTaille();
    });

    mnaffichage->addSeparator();
    mnson = mnaffichage->addAction(QStringLiteral("Son"));
    mnson->setObjectName(QStringLiteral("mnson"));
    mnson->setCheckable(true);
    mnson->setChecked(ctx_.p.sonActif);
    // The sound setting takes effect at once and is saved for the next run.
    connect(mnson, &QAction::toggled, this, [this](bool actif) {
        ctx_.p.sonActif = actif;
        Preferences::ecrireSon(ctx_.magasin, actif);
    });
}

// Every child of `centre_` is rescaled from the old factor to the new one. Then the pictures drawn
// at a pixel size (heads and hole) are made again, and the window is matched to the full-screen
// choice.
void tempolino::changerTaille() {
    const double ancien = Fenetres::zoom();
    const double nouveau = Affichage::facteurPlateau(ctx_);
    Fenetres::definirZoom(nouveau);
    Fenetres::reechelonner(centre_, ancien, nouveau);
    dessinerTetes();
    for (int k = 1; k <= 4; ++k)
        pion[k]->setPixmap(tetes_[k <= 2 ? (k == 1 ? 0 : 2) : (k == 3 ? 0 : 2)]);
    Image2->setPixmap(DessinPlateau::imageTrou(Fenetres::pixels(tailleImage)));
    Picture11->update();
    montrerPleinEcran(mnplein->isChecked());
}

void tempolino::montrerPleinEcran(bool oui) {
    // When the window is already in the wanted state, it is only refitted and recentred, and only
    // when it is not full screen.
    if (oui == (cadrePleinEcran_ != nullptr)) {
        if (!oui) {
            adjustSize();
            Fenetres::centrerFenetre(this, ctx_.p, hautFenetre);
        }
        return;
    }
    if (oui) {
        // The board at the size that fills the screen, centred on a dark surround.
        Fenetres::retirerDefilement(this);
        // `takeCentralWidget` detaches `centre_` without deleting it, so it can be placed inside
        // the dark frame.
        takeCentralWidget();
        cadrePleinEcran_ = new QWidget(this);
        cadrePleinEcran_->setObjectName(QStringLiteral("cadrePleinEcran"));
        cadrePleinEcran_->setAutoFillBackground(true);
        QPalette fond = cadrePleinEcran_->palette();
        fond.setColor(QPalette::Window, QColor(0x20, 0x20, 0x30));
        cadrePleinEcran_->setPalette(fond);
        auto* grille = new QGridLayout(cadrePleinEcran_);
        grille->setContentsMargins(0, 0, 0, 0);
        grille->addWidget(centre_, 0, 0, Qt::AlignCenter);
        setCentralWidget(cadrePleinEcran_);
        showFullScreen();
    } else {
        // `centre_` is given back to the window before the frame is deleted, because deleting the
        // frame would also delete its children.
        takeCentralWidget();
        centre_->setParent(this);
        setCentralWidget(centre_);
        delete cadrePleinEcran_;
        cadrePleinEcran_ = nullptr;
        showNormal();
        adjustSize();
        Fenetres::centrerFenetre(this, ctx_.p, hautFenetre);
        // Some desktops give the window its size from before full screen back a moment later.
        QTimer::singleShot(0, this, [this] {
            // The late recentring is skipped if full screen was chosen again in the meantime.
            if (!cadrePleinEcran_) Fenetres::centrerFenetre(this, ctx_.p, hautFenetre);
        });
    }
}

void tempolino::charger() {
    EtatJeu& etat = ctx_.etat;
    mnj[1]->setText(Fenetres::libelleBrut(etat.nomJoueur1.trimmed()));
    mnj[2]->setText(Fenetres::libelleBrut(etat.nomJoueur2.trimmed()));
    mnj[2]->setVisible(etat.nbJoueurs == 2);

    // Both players' settings are marked as done on entering the board.
    etat.reglagesFaits[1] = 1;
    etat.reglagesFaits[2] = 1;
    adjustSize();
    Fenetres::centrerFenetre(this, ctx_.p, hautFenetre);

    nouvellePartie();
    Fenetres::legende(this, QStringLiteral("tempolino"));

    // With two players, chance decides who starts once the board is set up.
    if (etat.nbJoueurs == 2) tirerQuiCommence();
}

void tempolino::tirerQuiCommence() {
    EtatJeu& etat = ctx_.etat;
    ctx_.p.reinitialiserHasard();
    // A draw of 1 gives player 1, and any other result gives player 2.
    etat.joueurCourant = ctx_.p.tirage(2) == 1 ? 1 : 2;
    const QString nom = etat.nomJoueur(etat.joueurCourant);
    afficherStatut(nom + QStringLiteral(" commence. Clique sur le dé"));
    ctx_.p.afficherMessage(QStringLiteral("L'ordinateur a procédé au tirage au sort\r\n\r\n") +
                               QString(7, QLatin1Char(' ')) + nom + QStringLiteral(" commence."),
                           QString(21, QLatin1Char(' ')) + QStringLiteral("Qui commence ?"),
                           Plateforme::Icone::Question);
}

// Runs on every show and every activation of the window; once the game is closed it does nothing.
void tempolino::activer() {
    if (ferme_) return;
    EtatJeu& etat = ctx_.etat;
    // One replacement of the store file for the whole action.
    Magasin::Lot lot(ctx_.magasin);
    // The choices just played become "the last time's" for the next setup.
    for (int n = 1; n <= etat.nbJoueurs && n <= 2; ++n)
        ctx_.magasin.ecrire(Magasin::sectionParametres, Magasin::cleUtilisation(n),
                            QStringLiteral("1"));

    // The die is put back at its place on the board.
    deplacer(Picture1, 5325, hautDe);
    // Without a mouse the game starts from the die: it has the focus, and Enter throws it.
    if (!marche_ && !bond_ && Picture1->isEnabled()) Picture1->setFocus();
    // A walk under way keeps its direction, even when the bounce back is on.
    if (!marche_ && (etat.joueurCourant == 1 || etat.joueurCourant == 2))
        sensPion_[etat.joueurCourant] = 1;

    pion[3]->setPixmap(tetes_[0]);
    pion[4]->setPixmap(tetes_[2]);
    Fenetres::legende(this, QStringLiteral("Tempolino"));

    // Both label pairs are filled even in one-player play, where the second pair stays hidden.
    for (int i = 0; i < 2; ++i) {
        Label1[i]->setText(etat.nomJoueur(i + 1));
        Label1[i]->adjustSize();
        Label3[i]->setText(ClassementTable::nomNiveau(etat.niveauJoueur[i + 1]));
        Label3[i]->adjustSize();
    }
    nommerPions();
}

// Each pawn's accessible name carries its player and its square, for example "Pion du joueur 1,
// <nom> : case 12", and is renewed after every move.
void tempolino::nommerPions() {
    const EtatJeu& etat = ctx_.etat;
    for (int j = 1; j <= 2; ++j) {
        const QString qui = QStringLiteral("joueur %1, %2").arg(j).arg(etat.nomJoueur(j));
        pion[j]->setAccessibleName(QStringLiteral("Pion du ") + qui + QStringLiteral(" : ") +
                                   Plateau::nomCase(etat.caseJoueur[j]));
        pion[j + 2]->setAccessibleName(QStringLiteral("Tête du pion du ") + qui);
    }
}

void tempolino::nouvellePartie() {
    EtatJeu& etat = ctx_.etat;
    etat.scoreVainqueur = 0;

    // A jump still playing from the last game must not land in the new one.
    Timer4->stop();
    bond_ = false;
    // `tien_` at 0 makes the next jump start from its first frame.
    tien_ = 0;
    Image2->hide();

    // Both pawns go back to their start places at normal size.
    for (int k = 1; k <= 2; ++k) {
        const QPoint d = Plateau::depart(k, etat.nbJoueurs);
        geo_[k] = Geometrie{d.x(), d.y(), Plateau::taillePion, Plateau::taillePion};
        placerPion(k);
        pion[k]->setPixmap(tetes_[k == 1 ? 0 : 2]);
    }

    // With one player, only the first label pair, head 3 and pawn 1 are shown.
    if (etat.nbJoueurs != 2) {
        deplacer(Label1[0], 4905, 4045);
        deplacer(Label3[0], 4905, 4345);
        Label1[0]->show();
        Label3[0]->show();
        Label1[1]->hide();
        Label3[1]->hide();
        pion[3]->show();
        pion[4]->hide();
        pion[2]->hide();
        pion[1]->show();
        deplacer(pion[3], 6930, 4050);
    } else {
        deplacer(Label1[0], 3930, 4545);
        deplacer(Label3[0], 4050, 4845);
        deplacer(Label1[1], 5790, 4545);
        deplacer(Label3[1], 6700, 4845);
        for (QWidget* w : {static_cast<QWidget*>(Label1[0]), static_cast<QWidget*>(Label1[1]),
                           static_cast<QWidget*>(Label3[0]), static_cast<QWidget*>(Label3[1]),
                           static_cast<QWidget*>(pion[1]), static_cast<QWidget*>(pion[2]),
                           static_cast<QWidget*>(pion[3]), static_cast<QWidget*>(pion[4])})
            w->show();
        deplacer(pion[3], 4020, 4050);
        deplacer(pion[4], 6930, 4055);
    }

    etat.caseJoueur[1] = 0;
    etat.caseJoueur[2] = 0;
    etat.caseVisee = 0;
    // A new game asks afresh: what was asked in the last one may come again.
    for (MemoireQuestions& m : etat.memoireQuestions)
        m.oublier();
}

void tempolino::afficherStatut(const QString& texte) {
    Label2->setText(texte);
}

// Picture n of the die is loaded from "de<n>.bmp" at 100 pixels, scaled by the zoom.
void tempolino::montrerDe(int image) {
    Picture1->setPixmap(Fenetres::image(ctx_.etat.cheminAppli,
                                        QStringLiteral("de%1.bmp").arg(image), Fenetres::pixels(QSize(100, 100))));
}

void tempolino::jouerTour(int p) {
    EtatJeu& etat = ctx_.etat;
    // A throw is ignored after closing, during a walk, while a turn is already under way, or for a
    // player other than 1 or 2. `tourEnCours_` is held from here until the target square is set.
    if (ferme_ || marche_ || tourEnCours_ || (p != 1 && p != 2)) return;
    tourEnCours_ = true;
    // A jump still playing lands now: the square it leads to counts before this turn.
    if (bond_) terminerBond();

    ctx_.p.reinitialiserHasard();
    ctx_.p.jouerSon(QStringLiteral("de.wav"));
    int d = 0;
    // The pauses grow by 22 each round (22, 44, … 308), so the die slows down and stops after its
    // fourteenth picture.
    do {
        d += 22;
        ctx_.p.reinitialiserHasard();
        etat.valeurDe = ctx_.p.tirage(Plateau::nbImagesDe);
        montrerDe(etat.valeurDe);
        ctx_.p.attendre(d);
    } while (d <= 300);

    // The drawn picture is turned into an even one and then into the throw. For example, a draw of
    // 7 shows picture 8, and the throw is 6.
    const int image = Plateau::imageFinale(etat.valeurDe);
    if (image != etat.valeurDe) montrerDe(image);
    etat.valeurDe = Plateau::lancer(image);
    Picture1->setAccessibleName(QStringLiteral("Dé : %1").arg(etat.valeurDe));

    // "Revoir mes erreurs": the pupil's missed verbs, read afresh from the book each turn so
    // that a pair answered right twice leaves at once.
    const int joueur = etat.joueurCourant == 2 ? 2 : 1;
    const QList<PaireRevision> revision =
        ctx_.carnet && Preferences::revoir(ctx_.magasin, joueur)
            ? ListeRevision::duJoueur(*ctx_.carnet, etat, joueur)
            : QList<PaireRevision>();
    // The exercise is chosen here, and its number is what `ouvrir_` opens just below.
    TirageExercice::tirer(etat, ctx_.q, ctx_.p, existe_, revision);

    ctx_.p.jouerSon(QStringLiteral("pp.wav"));
    afficherStatut(QStringLiteral(" Réponds correctement pour faire avancer ton pion."));
    if (ouvrir_)
        ouvrir_(ctx_, etat.numExercice, this, [this](const QString& t) { afficherStatut(t); });
    // If the window was closed while the exercise was open, the turn stops here.
    if (ferme_) return;

    // `pio_` records whose pawn walks; each step moves `caseJoueur[pio_]`.
    pio_ = etat.joueurCourant;
    // Said once the pawn stops: how far it went, where it stands.
    arriveeAAnnoncer_ = true;
    // After a wrong answer the announcement says the pawn stays where it is.
    casesAnnoncees_ = etat.reponseFausse == 0 ? etat.valeurDe : 0;
    if (etat.reponseFausse == 0) {
        afficherStatut(QStringLiteral(" Bravo  "));
        etat.caseVisee = etat.caseJoueur[p] + etat.valeurDe;
    } else {
        // With the target equal to the current square, `continuerDeplacement` goes straight to the
        // end of the move.
        etat.caseVisee = etat.caseJoueur[p];
    }
    // `tourEnCours_` is released before the walk begins; from here `marche_` guards against a new
    // throw.
    tourEnCours_ = false;
    continuerDeplacement();
    // The wrong-answer flag is cleared only after the move has been started from it.
    etat.reponseFausse = 0;
}

void tempolino::continuerDeplacement() {
    EtatJeu& etat = ctx_.etat;
    const int j = etat.joueurCourant == 2 ? 2 : 1;
    // This is the walk's loop test: `pasDeMarche` calls back here after each square, until the
    // square equals the target.
    if (etat.caseJoueur[j] != etat.caseVisee) {
        if (etat.caseJoueur[j] < 0) return;
        marche_ = true;
        Picture1->setEnabled(false);
        activerMenus(false);
        // The step pause of 100 passes through `dureeReelle`, so faster animations shorten it.
        Timer2->start(ctx_.p.dureeReelle(100));
        return;
    }

    marche_ = false;
    Picture1->setEnabled(true);
    // The next move of this player starts forward again.
    sensPion_[j] = 1;
    Picture1->setFocus();
    if (arriveeAAnnoncer_) {
        arriveeAAnnoncer_ = false;
        ctx_.p.annoncer(Plateau::annonceDeplacement(etat.nomJoueur(j), casesAnnoncees_, etat.caseJoueur[j]));
    }
    // The board takes the keyboard back from the exercise just closed, so that a pupil
    // without a mouse throws the die again with Enter (not every desktop gives it back).
    // Once the closed window's own events have gone by.
    QTimer::singleShot(0, this, [this] {
        // Focus is taken back only when the board is shown, not already active, and no modal
        // window is open.
        if (isVisible() && !isActiveWindow() && !QApplication::activeModalWidget()) activateWindow();
    });
    // The jump or fall check comes after the walk has stopped. A jump then plays on `Timer4` while
    // play goes on, and a fall finishes before this method continues.
    testerCase();
    nommerPions();
    activerMenus(true);

    // With two players the turn passes after every move, including a wrong answer that leaves the
    // pawn in place.
    if (etat.nbJoueurs == 2) {
        const int autre = j == 1 ? 2 : 1;
        QString texte = QStringLiteral("C'est à   ") + etat.nomJoueur(autre) +
                        QStringLiteral("   de jouer. Clique sur le dé.");
        if (autre == 1) texte += QLatin1Char(' ');
        afficherStatut(texte);
        etat.joueurCourant = autre;
    } else {
        afficherStatut(QStringLiteral("Clique sur le dé pour continuer."));
    }
    Q_EMIT deplacementTermine();
}

void tempolino::activerMenus(bool actif) {
    // Menu titles and file actions are switched off during a walk and back on at its end.
    for (QMenu* m : {mnfich, mnaide, mnerre, mnaffichage})
        m->menuAction()->setEnabled(actif);
    for (QAction* a : {mnnouv, mnpara, mnreco, mnQ, mnclass, mnuHelpAbout})
        a->setEnabled(actif);
}

void tempolino::pasDeMarche() {
    // The menus are switched off again at each step, so an activation in between does not leave
    // them usable.
    activerMenus(false);
    Timer2->stop();
    avancerUneCase();
    if (ferme_) return;
    continuerDeplacement();
}

void tempolino::avancerUneCase() {
    EtatJeu& etat = ctx_.etat;
    const int j = etat.joueurCourant == 2 ? 2 : 1;
    const bool deux = etat.nbJoueurs == 2;
    // The offsets are used only by `separerPions`: with two players they push pawn 1 100 twips
    // right and pawn 2 100 twips left.
    decalPion_[1] = deux ? 100 : 0;
    decalPion_[2] = deux ? -100 : 0;
    // The walking pawn is drawn above the other one.
    pion[j]->raise();

    Plateau::Marche m{etat.caseJoueur[pio_], sensPion_[j], etat.caseVisee};
    // The hop uses the direction from before `pas`, so the hop into 57 is forward even when the
    // walk turns back there.
    const int sensDuSaut = m.sens;
    const bool gagne = Plateau::pas(m);
    etat.caseJoueur[pio_] = m.caseJoueur;
    const int c = m.caseJoueur;

    // Square 1 lies above the start at a different left. For example, the pawn goes from 4545,
    // 3120 to left 4560, and then the upward hop brings its top to 2040, which is `position(1)`.
    if (c == 1) {
        geo_[j].gauche = Plateau::gaucheAvantCase1;
        placerPion(j);
    }
    sauter(j, Plateau::saut(c, sensDuSaut));

    // On 57, a win opens the victory window. Otherwise the reversed direction and the lowered
    // target are kept for the steps still to come.
    if (c == Plateau::caseArrivee) {
        if (gagne) {
            afficherVictoire();
            if (ferme_) return;
        } else {
            sensPion_[j] = m.sens;
            etat.caseVisee = m.caseVisee;
        }
    }
    // Every step plays the player's hop sound, except a step that lands on the start.
    if (etat.caseJoueur[pio_] != 0) ctx_.p.jouerSon(Plateau::sonPas(j));
    separerPions();
}

// Moves the pawn along one axis in 20-twip steps, growing it by 3 twips per step in the first half
// of the hop and shrinking it in the second. For example, an upward hop from 3120 to 2040 takes 55
// steps and peaks at 480 + 84 = 564 twips before returning to 480.
void tempolino::sauter(int k, const Plateau::Saut& s) {
    Geometrie& g = geo_[k];
    const bool vertical = s.vertical();
    const int debut = vertical ? g.haut : g.gauche;
    const int fin = s.coordonnee;
    const int h = std::abs(fin - debut) / 2;
    int croissance = 0;
    auto montrer = [&](int v) {
        g.largeur = g.hauteur = Plateau::taillePion + croissance;
        (vertical ? g.haut : g.gauche) = v;
        placerPion(k);
        ctx_.p.attendre(2);
    };
    // The pawn swells during the first half of the hop and shrinks during the second.
    if (s.direction == Plateau::Direction::Bas || s.direction == Plateau::Direction::Droite) {
        // If the pawn already stands past `fin` in the hop's direction, neither loop runs and the
        // pawn is placed at `fin` at once.
        for (int v = debut; v <= fin; v += 20) {
            croissance += v - debut < h ? 3 : -3;
            montrer(v);
        }
    } else {
        for (int v = debut; v >= fin; v -= 20) {
            croissance += v - fin < h ? -3 : 3;
            montrer(v);
        }
    }
    (vertical ? g.haut : g.gauche) = fin;
    g.largeur = g.hauteur = Plateau::taillePion;
    placerPion(k);
}

// The victory window is modal. "Rejouer" starts a new game on this board; any other choice saves,
// emits `finDuJeu` and closes, and the caller then sees `ferme_`.
void tempolino::afficherVictoire() {
    ::victoire fenetre(ctx_, this);
    ctx_.p.jouerSon(QStringLiteral("Clapping.wav"));
    fenetre.exec();
    if (fenetre.rejouer()) {
        nouvellePartie();
        return;
    }
    marche_ = false;
    enregistrerEtArreter();
    Q_EMIT finDuJeu();
    close();
}

void tempolino::testerCase() {
    EtatJeu& etat = ctx_.etat;
    const int j = etat.joueurCourant == 2 ? 2 : 1;
    // `ouvastu_` (the destination) and `beta_` (the moving player) are shared by the jump methods
    // until `terminerBond`.
    ouvastu_ = 0;
    beta_ = j;
    tien_ = 0;
    const Plateau::CaseSpeciale* s = Plateau::caseSpeciale(etat.caseJoueur[j]);
    if (!s) return;
    if (s->genre == Plateau::Genre::Bond)
        faireBond(*s);
    else
        faireChute(*s);
}

// The player's square changes only when the jump ends, in `terminerBond`. `jouerTour` ends an
// unfinished jump before a new turn counts.
void tempolino::faireBond(const Plateau::CaseSpeciale& s) {
    ouvastu_ = s.destination;
    gaucheArrivee_ = s.gaucheArrivee;
    hautArrivee_ = s.hautArrivee;
    tete_ = s.tete;
    nom_ = Plateau::nomBond(tete_, beta_);
    bond_ = true;
    ctx_.p.jouerSon(QStringLiteral("Belltree.wav"));
    imageBondAller();
}

// Shows forward frame `tien_ + 1` (1..8); the pause grows with the frame, from 30 up to 240.
void tempolino::imageBondAller() {
    if (tien_ < 8) {
        pion[beta_]->setPixmap(Fenetres::image(
            ctx_.etat.cheminAppli, nom_ + QString::number(tien_ + 1) + QStringLiteral(".gif"),
            Fenetres::pixels(QSize(tailleImage, tailleImage))));
        Timer4->start(ctx_.p.dureeReelle(30 * tien_ + 30));
    }
}

// Frames 8 down to 1 play at the arrival place (frame 16 − `tien_`), with pauses from 110 up to
// 180. At 16 the jump ends.
void tempolino::imageBondRetour() {
    if (tien_ >= 8 && tien_ < 16) {
        geo_[beta_].gauche = gaucheArrivee_;
        geo_[beta_].haut = hautArrivee_;
        placerPion(beta_);
        pion[beta_]->setPixmap(Fenetres::image(
            ctx_.etat.cheminAppli, nom_ + QString::number(16 - tien_) + QStringLiteral(".gif"),
            Fenetres::pixels(QSize(tailleImage, tailleImage))));
        Timer4->start(ctx_.p.dureeReelle(10 * tien_ + 30));
    } else if (tien_ >= 16) {
        terminerBond();
    }
}

// Each tick advances `tien_`: 1..7 are forward frames, 8..15 are return frames, and 16 ends the
// jump.
void tempolino::imageBond() {
    Timer4->stop();
    ++tien_;
    if (tien_ < 8)
        imageBondAller();
    else
        imageBondRetour();
}

// Also called by `jouerTour` to land an unfinished jump at once. It puts the pawn at the arrival
// place, restores its head picture and records its new square.
void tempolino::terminerBond() {
    Timer4->stop();
    geo_[beta_].gauche = gaucheArrivee_;
    geo_[beta_].haut = hautArrivee_;
    placerPion(beta_);
    pion[beta_]->setPixmap(tetes_[beta_ == 1 ? 0 : 2]);
    ctx_.etat.caseJoueur[beta_] = ouvastu_;
    nommerPions();
    separerPions();
    tien_ = 0;
    bond_ = false;
    Q_EMIT bondTermine();
}

// The fall runs to its end before returning. The player's square is set to the destination before
// any of the animation.
void tempolino::faireChute(const Plateau::CaseSpeciale& s) {
    EtatJeu& etat = ctx_.etat;
    const int j = etat.joueurCourant == 2 ? 2 : 1;
    trou_ = Geometrie{s.trouGauche, s.trouHaut, Plateau::taillePion, Plateau::taillePion};
    placerTrou();
    ouvastu_ = s.destination;
    gaucheArrivee_ = s.gaucheArrivee;
    hautArrivee_ = s.hautArrivee;

    ctx_.p.jouerSon(QStringLiteral("chute.wav"));
    etat.caseJoueur[j] = ouvastu_;

    // The pawn sinks into the hole...
    Geometrie& g = geo_[j];
    Image2->show();
    // Size 480 − 60k reaches 0 at k = 8, while the corner moves 6k each time, 216 twips in all, so
    // the pawn sinks toward the hole's middle.
    for (int k = 1; k <= 8; ++k) {
        g.largeur = g.hauteur = Plateau::taillePion - 60 * k;
        g.gauche += 6 * k;
        g.haut += 6 * k;
        placerPion(j);
        ctx_.p.attendre(50);
    }
    ctx_.p.attendre(3000);

    // ...and comes out further back.
    ctx_.p.jouerSon(QStringLiteral("ahoo.wav"));
    for (int k = 1; k <= 8; ++k) {
        // The pawn grows from 60 twips at arrival + 195 to 480 twips at arrival + 27.
        g.gauche = gaucheArrivee_ + 219 - 24 * k;
        g.haut = hautArrivee_ + 219 - 24 * k;
        g.largeur = g.hauteur = 60 * k;
        placerPion(j);
        ctx_.p.attendre(50);
    }
    separerPions();

    // The hole shrinks by 60 twips a step and its corner moves 5k, 180 twips in all, before it is
    // hidden.
    for (int k = 1; k <= 8; ++k) {
        trou_.gauche += 5 * k;
        trou_.haut += 5 * k;
        trou_.largeur = trou_.hauteur = Plateau::taillePion - 60 * k;
        placerTrou();
        ctx_.p.attendre(150);
    }
    Image2->hide();
    trou_.gauche -= 40;
    trou_.haut -= 40;
    trou_.largeur = trou_.hauteur = Plateau::taillePion;
    placerTrou();
}

// Only two pawns on the same square and at exactly the same place are pushed apart, by the offsets
// `avancerUneCase` last set.
void tempolino::separerPions() {
    const EtatJeu& etat = ctx_.etat;
    if (etat.nbJoueurs != 2 || etat.caseJoueur[1] != etat.caseJoueur[2]) return;
    if (geo_[1].gauche != geo_[2].gauche || geo_[1].haut != geo_[2].haut) return;
    geo_[1].gauche += decalPion_[1];
    geo_[2].gauche += decalPion_[2];
    placerPion(1);
    placerPion(2);
}

void tempolino::placerPion(int k) {
    const Geometrie& g = geo_[k];
    // Negative sizes are drawn as 0.
    Fenetres::placer(pion[k], g.gauche, g.haut, std::max(0, g.largeur), std::max(0, g.hauteur));
}

void tempolino::placerTrou() {
    Fenetres::placer(Image2, trou_.gauche, trou_.haut, std::max(0, trou_.largeur),
                     std::max(0, trou_.hauteur));
}

// Puts a pawn on a square at once, with no hop. The start uses the player's own start place, and
// player numbers other than 1 and 2 are ignored.
void tempolino::placerSurCase(int k, int c) {
    if (k != 1 && k != 2) return;
    ctx_.etat.caseJoueur[k] = c;
    const QPoint p =
        c == Plateau::caseDepart ? Plateau::depart(k, ctx_.etat.nbJoueurs) : Plateau::position(c);
    geo_[k] = Geometrie{p.x(), p.y(), Plateau::taillePion, Plateau::taillePion};
    placerPion(k);
    nommerPions();
}

QRect tempolino::geometriePion(int k) const {
    // Any number other than 2 reads pawn 1.
    const Geometrie& g = geo_[k == 2 ? 2 : 1];
    return QRect(g.gauche, g.haut, g.largeur, g.hauteur);
}

QRect tempolino::geometrieTrou() const {
    return QRect(trou_.gauche, trou_.haut, trou_.largeur, trou_.hauteur);
}

// Every 500 ms the pawns switch frames: odd ticks show frames 0 and 3, even ticks frames 1 and 2.
// During a jump the pawn's picture belongs to the jump animation, so it is left alone. The counter
// goes back to 0 after 2.
void tempolino::clignoter() {
    ++clignote_;
    if (!bond_) {
        const bool impair = clignote_ % 2 == 1;
        pion[1]->setPixmap(tetes_[impair ? 0 : 1]);
        pion[2]->setPixmap(tetes_[impair ? 3 : 2]);
    }
    if (ctx_.etat.nbJoueurs == 2)
        pion[2]->setToolTip(
            Fenetres::infoBulleBrute(QStringLiteral("Ce pion appartient à ") + Label1[1]->text()));
    pion[1]->setToolTip(
        Fenetres::infoBulleBrute(QStringLiteral("Ce pion appartient à ") + Label1[0]->text()));
    if (clignote_ == 2) clignote_ = 0;
}

void tempolino::demanderAbandon(QAction* source) {
    EtatJeu& etat = ctx_.etat;
    // "Recommencer" with both pawns still on the start asks nothing and does nothing.
    if (source == mnreco && etat.caseJoueur[1] == 0 && etat.caseJoueur[2] == 0) return;
    const QString& texte = source == mnQ      ? texteQuitter
                           : source == mnpara ? texteAbandonLa
                                              : texteAbandonCette;
    if (!ctx_.p.demanderOuiNon(texte, titreConfirmation, Plateforme::Icone::Question)) return;
    if (source == mnreco) {
        nouvellePartie();
        return;
    }
    // The next window is up before this one closes, so the program never finds itself
    // without a window on the way.
    enregistrerEtArreter();
    // Each choice emits its own signal for the window that follows; "Paramètres" also clears the
    // pending winner's score.
    if (source == mnnouv) {
        Q_EMIT nouveauJoueur();
    } else if (source == mnpara) {
        etat.scoreVainqueur = 0;
        Q_EMIT parametres();
    } else {
        Q_EMIT quitter();
    }
    close();
}

void tempolino::decharger() {
    // Saves the game and closes the window without asking.
    enregistrerEtArreter();
    close();
}

void tempolino::enregistrerEtArreter() {
    // The zoom is restored even on a second call, while the saving below runs only once.
    retrouverTailleNormale();
    if (ferme_) return;
    EtatJeu& etat = ctx_.etat;
    // One replacement of the store file for the whole action.
    Magasin::Lot lot(ctx_.magasin);
    // The notions of this game, which the exercise choice compares with next time.
    int n = 1;
    // `n` stops one past the last saved player: 3 with two players, 2 with one.
    for (; n <= etat.nbJoueurs && n <= 2; ++n) {
        ctx_.magasin.ecrire(Magasin::sectionParametres, Magasin::cleVerbes(n), etat.tempsJoueur[n]);
        ctx_.magasin.ecrire(Magasin::sectionParametres, Magasin::cleGroupes(n),
                            etat.groupesJoueur[n]);
        ctx_.magasin.ecrire(Magasin::sectionParametres, Magasin::cleDivers(n),
                            etat.diversJoueur[n]);
    }
    // The levels window reads the reuse flag of this number; every way back to the board
    // chooses the player again before using it.
    etat.joueurCourant = n;
    // From here `activer`, `jouerTour` and this method do nothing, and the close box is no longer
    // refused.
    ferme_ = true;
    Timer1->stop();
    Timer2->stop();
    Timer4->stop();
}

void tempolino::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Full screen is entered after the show has finished, from the event loop.
    if (mnplein->isChecked() && !cadrePleinEcran_)
        QTimer::singleShot(0, this, [this] { montrerPleinEcran(true); });
    activer();
}

void tempolino::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Each time the window becomes active, the die and labels are refreshed.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) activer();
}

void tempolino::closeEvent(QCloseEvent* e) {
    // No close box: the menu's "Quitter" is the way out.
    if (e->spontaneous() && !ferme_) {
        // A close asked by the desktop is refused while the game runs; `close()` called after
        // `enregistrerEtArreter` goes through.
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}
