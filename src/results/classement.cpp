/*
 * Shows a level's leaderboard as a modal dialog with ten rows of boxes and six level buttons, all
 * placed at fixed twip positions. The constructor builds the widgets first. It then lets
 * ClassementTable::ouvrir enter and save any pending result for the current player's level, writes
 * the points back into the game state, and fills the rows. The level buttons only re-read the
 * store. showEvent raises the "Dommage !" message once when the result did not enter, and Escape
 * and window-system close requests are swallowed so that "Continuer" is the only way out.
 */
#include "classement.h"

#include "help/Contexte.h"
#include "state/ui/Fenetres.h"
#include "state/ui/FeuilleDeStyle.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// Window and columns, in twips.
constexpr int largeurFenetre = 8040;
constexpr int hauteurFenetre = 5760;
constexpr int hautEnTetes = 360;
constexpr int hautPremiereLigne = 720;
// Rows are pasLigne apart but only hauteurLigne tall, leaving a 60-twip gap: row i starts at 720 +
// i*420, so the tenth row (i = 9) spans 4500 to 4860, above the buttons at hautBoutons.
constexpr int pasLigne = 420;
constexpr int hauteurLigne = 360;
constexpr int hautBoutons = 5040;

struct Colonne {
    int gauche;
    int largeur;
};
constexpr Colonne colRang{120, 360};
constexpr Colonne colNom{540, 2400};
constexpr Colonne colPoints{3000, 1800};
constexpr Colonne colDate{4860, 1800};
constexpr Colonne colHeure{6720, 1200};

// The level buttons and their colours (&H00BBGGRR&), one row per level.
struct BoutonNiveau {
    const char* texte;
    quint32 couleur;
};
// Indexed by level minus one: level k uses entry k - 1.
constexpr BoutonNiveau boutonsNiveaux[ClassementTable::nbNiveaux] = {
    {"CP", 0x000000FF},  {"CE1", 0x000080FF}, {"CE2", 0x0000FFFF},
    {"CM1", 0x0000FF00}, {"CM2", 0x00FFFF00}, {"ADO", 0x00FF00FF},
};

const QString titreDommage = QString(12, QLatin1Char(' ')) + QStringLiteral("Dommage !");
const QString texteDommage =
    QStringLiteral("Ton score n'est pas suffisant pour intégrer le top 10.");

QString couleurCss(quint32 bgr) {
    return Fenetres::couleurBGR(bgr).name();
}

// Builds one boxed, centred, plain-text cell of a row; its width and left edge come from the
// column, and its height is always hauteurLigne.
QLabel* cellule(QWidget* parent, const QString& nomObjet, const Colonne& col, int haut,
                const QString& style) {
    auto* l = new QLabel(parent);
    l->setObjectName(nomObjet);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    l->setStyleSheet(FeuilleDeStyle::auZoom(style));
    Fenetres::placer(l, col.gauche, haut, col.largeur, hauteurLigne);
    return l;
}
} // namespace

classement::classement(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx) {
    setObjectName(QStringLiteral("classement"));
    setModal(true);
    construire();

    EtatJeu& etat = ctx_.etat;
    // Any value other than 2 counts as player 1.
    const int joueur = etat.joueurCourant == 2 ? 2 : 1;
    // Clamped to 1..6, so an out-of-range stored level still addresses an existing table.
    const int niveau = ClassementTable::niveauValide(etat.niveauJoueur[joueur]);

    ClassementTable table;
    // ouvrir reads, offers and saves under the store, then fills table with the stored table
    // re-read after the save and ranked.
    const ClassementTable::Ouverture ouverture = ClassementTable::ouvrir(
        ctx_.magasin, niveau, etat.scoreVainqueur, etat.nomVainqueur, ctx_.p.maintenant(), table);
    // From here on the winner's result is counted in points.
    etat.scoreVainqueur = ouverture.points;
    // Kept for showEvent, which runs only once the dialog is shown after construction.
    refus_ = ouverture.refus;
    afficher(table, niveau);

    // Centred last, once construire has fixed the final size.
    Fenetres::centrerFenetre(this, ctx_.p);
}

void classement::construire() {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Fenetres::couleurBGR(0x00800000));
    setPalette(fond);

    // The headings and ranks stand on the window's navy blue, which the sheet says too, so
    // that the readable style measures them against it.
    const QString styleEnTete =
        QStringLiteral("color: white; background-color: #000080; font: bold 10pt \"Arial\";");
    const struct {
        const char* objet;
        const char* texte;
        Colonne col;
    } enTetes[] = {
        {"Label1", "Noms", colNom},
        {"Label2", "Points", colPoints},
        {"Label3", "Date", colDate},
        {"Label5", "Heure", colHeure},
    };
    for (const auto& e : enTetes) {
        auto* l = new QLabel(QString::fromUtf8(e.texte), this);
        l->setObjectName(QString::fromLatin1(e.objet));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(FeuilleDeStyle::auZoom(styleEnTete));
        // Headings are 60 twips shorter than the rows beneath them.
        Fenetres::placer(l, e.col.gauche, hautEnTetes, e.col.largeur, hauteurLigne - 60);
    }

    const QString styleRang =
        QStringLiteral("color: white; background-color: #000080; font: bold 10pt \"Arial\";");
    const QString styleNom =
        QStringLiteral("background-color: white; color: black; font: 9.75pt \"Arial Black\";");
    const QString stylePoints =
        QStringLiteral("background-color: white; color: black; font: bold 12pt \"Arial\";");
    const QString styleDate =
        QStringLiteral("background-color: %1; color: black;").arg(couleurCss(0x0000FFFF));
    const QString styleHeure =
        QStringLiteral("background-color: %1; color: black;").arg(couleurCss(0x00E0E0E0));
    for (int i = 0; i < ClassementTable::nbPlaces; ++i) {
        const int haut = hautPremiereLigne + i * pasLigne;
        // Rank numbers are fixed from 1 to 10; only the other four cells change with the level
        // shown.
        rang_[i] = new QLabel(QString::number(i + 1), this);
        rang_[i]->setObjectName(QStringLiteral("rang_%1").arg(i));
        rang_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rang_[i]->setStyleSheet(FeuilleDeStyle::auZoom(styleRang));
        Fenetres::placer(rang_[i], colRang.gauche, haut, colRang.largeur, hauteurLigne);
        nom_[i] = cellule(this, QStringLiteral("nom_%1").arg(i), colNom, haut, styleNom);
        points_[i] =
            cellule(this, QStringLiteral("points_%1").arg(i), colPoints, haut, stylePoints);
        dater_[i] = cellule(this, QStringLiteral("dater_%1").arg(i), colDate, haut, styleDate);
        heure_[i] = cellule(this, QStringLiteral("Label4_%1").arg(i), colHeure, haut, styleHeure);
    }

    for (int k = 1; k <= ClassementTable::nbNiveaux; ++k) {
        const BoutonNiveau& b = boutonsNiveaux[k - 1];
        auto* bouton = new QPushButton(QString::fromLatin1(b.texte), this);
        bouton->setObjectName(QStringLiteral("Command1_%1").arg(k));
        bouton->setAutoDefault(false);
        bouton->setStyleSheet(FeuilleDeStyle::auZoom(
            QStringLiteral("background-color: %1; color: black; font: bold 10pt \"Arial\";")
                .arg(couleurCss(b.couleur))));
        // Button k starts at 120 + (k-1)*1020: level 6 spans 5220 to 6180, which leaves room for
        // "Continuer" at 6480.
        Fenetres::placer(bouton, 120 + (k - 1) * 1020, hautBoutons, 960, 480);
        connect(bouton, &QPushButton::clicked, this, [this, k] { afficherNiveau(k); });
        // Slot 0 stays null so that Command1(niveau) takes the level number directly.
        niveaux_[k] = bouton;
    }

    continuer_ = new QPushButton(QStringLiteral("Continuer"), this);
    continuer_->setObjectName(QStringLiteral("Command2"));
    continuer_->setDefault(true);
    Fenetres::placer(continuer_, 6480, hautBoutons, 1440, 480);
    // The only way to close: the key and close handlers below refuse the other ways.
    connect(continuer_, &QPushButton::clicked, this, &QDialog::accept);
}

void classement::afficher(const ClassementTable& table, int niveau) {
    // Recorded before filling the rows, so niveauAffiche() follows each level button.
    niveauAffiche_ = niveau;
    Fenetres::legende(this, ClassementTable::titre(niveau));
    for (int i = 0; i < ClassementTable::nbPlaces; ++i) {
        const PlaceClassement& place = table.places[i];
        // Names and dates come from the store or from a pupil: never read as markup.
        Fenetres::texteBrut(nom_[i], place.nom);
        Fenetres::texteBrut(points_[i], ClassementTable::affichagePoints(place.points));
        Fenetres::texteBrut(dater_[i], place.date);
        Fenetres::texteBrut(heure_[i], place.heure);
    }
}

void classement::afficherNiveau(int niveau) {
    // Looking at another level only reads the store.
    afficher(ClassementTable::lire(ctx_.magasin, niveau), niveau);
}

void classement::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // messageMontre_ limits the message to one per dialog, even if the dialog is shown again.
    if (refus_ && !messageMontre_) {
        messageMontre_ = true;
        ctx_.p.afficherMessage(texteDommage, titreDommage, Plateforme::Icone::Aucune);
    }
}

void classement::keyPressEvent(QKeyEvent* event) {
    // The window has no close box: only "Continuer" leaves it.
    if (event->key() == Qt::Key_Escape) {
        // Accepted here so that QDialog never sees Escape and cannot reject the dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void classement::closeEvent(QCloseEvent* event) {
    // Spontaneous close requests come from the window system and are refused, while a close() from
    // code still reaches QDialog.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
