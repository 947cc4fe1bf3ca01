/*
 * Keeps the two players' error records in one modal window that is built lazily. construire()
 * makes two stacked rich-text records and five buttons the first time anything needs them: showing
 * the window, texteRiche(), or afficherErreurs(). Every write to a record goes through
 * texteRiche(), so the record always exists before it is written. coco_ picks the record that is
 * shown, printed and saved, and noms_ keeps the names used to title the PDF. "Suite" and Escape
 * only hide the window, so both records outlive each showing.
 */
#include "imprimerc.h"

#include "help/EnregistrementPdf.h"
#include "help/Pictogrammes.h"
#include "help/TexteRiche.h"
#include "state/EnregistrementDocument.h"
#include "state/EtatJeu.h"
#include "state/Plateforme.h"
#include "state/ui/Fenetres.h"
#include "state/ui/FeuilleDeStyle.h"

#include <QLocale>
#include <QPushButton>

namespace {
// The record area and the top of the button row, in the units Fenetres::placer takes. The buttons
// start at 6000, just under the records' bottom edge at 5910, and the window is 6000 + 1290 = 7290
// high.
constexpr int largeurRecord = 8700;
constexpr int hauteurRecord = 5910;
constexpr int hautBoutons = 6000;

// The object name scopes the style sheet's selector to this one button: %1 is the name and %2 is
// its colour rule.
QPushButton* boutonGraphique(QWidget* parent, const char* nom, const QString& style) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(nom));
    // A border of our own makes the style paint the colour itself, not a tinted bevel.
    b->setStyleSheet(FeuilleDeStyle::auZoom(QStringLiteral("QPushButton#%1 { %2 font: bold 18pt \"Arial\"; "
                                    "border: 2px outset rgb(90, 90, 90); border-radius: 4px; } "
                                    "QPushButton#%1:pressed { border-style: inset; }")
                         .arg(QLatin1String(nom), style)));
    // Not auto-default, so that Enter keeps going to the print button, which is the dialog's
    // default.
    b->setAutoDefault(false);
    return b;
}
} // namespace

// With CustomizeWindowHint and only WindowTitleHint, the window has a title bar but no system
// buttons, so it closes only through "Suite" or Escape.
imprimerc::imprimerc(Plateforme& plateforme, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      plateforme_(plateforme) {
    setObjectName(QStringLiteral("imprimerc"));
    Fenetres::legende(this, QStringLiteral("Erreurs"));
    setModal(true);
}

void imprimerc::construire() {
    // The records and their buttons are made when the levels window first writes a heading
    // or an exercise first notes a mistake, not while the program opens: two rich-text
    // editors and four styled buttons would delay the welcome window.
    if (rtb_[1])
        return;
    for (int j = 1; j <= 2; ++j) {
        rtb_[j] = new TexteRiche(this);
        rtb_[j]->setObjectName(QStringLiteral("rtb%1").arg(j));
        rtb_[j]->setAccessibleName(QStringLiteral("Erreurs du joueur %1").arg(j));
        // Both records lie on top of each other; only one is visible at a time.
        rtb_[j]->placer(0, 0, largeurRecord, hauteurRecord);
    }
    // Player 2's record starts hidden, matching coco_ = 1.
    rtb_[2]->hide();

    Command5 = boutonGraphique(this, "Command5",
                               QStringLiteral("background-color: rgb(0, 192, 0); color: black;"));
    Command5->setToolTip(QStringLiteral("Voir les graphiques"));
    Command5->setAccessibleName(QStringLiteral("Erreurs du joueur 1"));
    // The two player buttons sit side by side: 120 to 2520 and 2640 to 5040.
    Fenetres::placer(Command5, 120, hautBoutons, 2400, 600);
    connect(Command5, &QPushButton::clicked, this, [this] { montrerJoueur(1); });

    Command6 = boutonGraphique(this, "Command6",
                               QStringLiteral("background-color: rgb(0, 0, 255); color: white;"));
    Command6->setToolTip(QStringLiteral("Voir les graphiques"));
    Command6->setAccessibleName(QStringLiteral("Erreurs du joueur 2"));
    Fenetres::placer(Command6, 2640, hautBoutons, 2400, 600);
    connect(Command6, &QPushButton::clicked, this, [this] { montrerJoueur(2); });

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Imprimer les erreurs"));
    Command1->setAccessibleName(QStringLiteral("Imprimer les erreurs"));
    Command1->setIcon(QIcon(Pictogrammes::imprimante(Fenetres::pixels(QSize(40, 40)))));
    Command1->setIconSize(Fenetres::pixels(QSize(40, 40)));
    // The print button is 15 higher and 630 tall, against 600 for the coloured buttons, so its
    // icon sits centred on their row.
    Fenetres::placer(Command1, 5355, hautBoutons - 15, 690, 630);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &imprimerc::imprimer);

    Command7 = new QPushButton(QStringLiteral("Enregistrer en PDF…"), this);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->setToolTip(QStringLiteral("Garder les erreurs dans un fichier PDF"));
    Command7->setAutoDefault(false);
    // The PDF button goes under the print and "Suite" buttons, at 6720 with a height of 450, so it
    // ends at 7170, inside the 7290-high window.
    Fenetres::placer(Command7, 5355, hautBoutons + 720, 3225, 450);
    connect(Command7, &QPushButton::clicked, this, &imprimerc::enregistrerPdf);

    Command2 = boutonGraphique(
        this, "Command2", QStringLiteral("background-color: rgb(235, 235, 235); color: black;"));
    Command2->setText(QStringLiteral("Suite"));
    Command2->setToolTip(QStringLiteral("A bientôt."));
    Fenetres::placer(Command2, 6300, hautBoutons, 2280, 600);
    // Hiding rather than closing ends exec() in afficherErreurs() and keeps the records.
    connect(Command2, &QPushButton::clicked, this, &QDialog::hide);

    // Sized with its contents, at the display size chosen by then.
    Fenetres::fixerTaille(this, largeurRecord, hautBoutons + 1290);
    Fenetres::centrerFenetre(this, plateforme_);
}

// Builds before any show, whether it comes through show(), exec() or setVisible(), so the buttons
// exist whenever the window is visible.
void imprimerc::setVisible(bool visible) {
    if (visible)
        construire();
    QDialog::setVisible(visible);
}

QTextEdit* imprimerc::rtb(int joueur) {
    return texteRiche(joueur);
}

// Any value other than 2 falls back to player 1's record.
TexteRiche* imprimerc::texteRiche(int joueur) {
    construire();
    return rtb_[joueur == 2 ? 2 : 1];
}

void imprimerc::noteErreur(int joueur, const QString& texte, int couleur, int poids) {
    // The colour code goes through couleurDuCode(), and only a poids of exactly 1 gives bold.
    texteRiche(joueur)->ajouterLigne(texte, TexteRiche::couleurDuCode(couleur), poids == 1);
}

QString imprimerc::texteEnTete(const QDateTime& instant, const QString& niveau,
                               const QString& nom) {
    // The date is written in French ("dddd d MMMM yyyy"), then 103 spaces and the level on the
    // same line. Next comes the time as h:mm with no leading zero (9:05), then 72 spaces and the
    // name. The three closing CR LF leave two blank lines before the first mistake.
    const QLocale francais(QLocale::French);
    const QString crlf = QStringLiteral("\r\n");
    return francais.toString(instant.date(), QStringLiteral("dddd d MMMM yyyy")) +
           QString(103, QLatin1Char(' ')) + niveau + crlf +
           francais.toString(instant.time(), QStringLiteral("h:mm")) + crlf +
           QString(72, QLatin1Char(' ')) + nom + crlf + crlf + crlf;
}

void imprimerc::ecrireEnTete(int joueur, const QString& niveau, const QString& nom) {
    // The heading takes the platform's clock, not the system one, and replaces whatever the record
    // held.
    texteRiche(joueur)->definirTexte(texteEnTete(plateforme_.maintenant(), niveau, nom));
}

void imprimerc::montrerJoueur(int joueur) {
    // Clamped to 1 or 2, so 3 - coco_ is always the other record.
    coco_ = joueur == 2 ? 2 : 1;
    rtb_[coco_]->show();
    rtb_[3 - coco_]->hide();
}

void imprimerc::afficherErreurs(const EtatJeu& etat, int joueur) {
    construire();
    montrerJoueur(joueur);
    // The names are kept for enregistrerPdf(), which titles the file with the name of the record
    // shown.
    noms_[1] = etat.nomJoueur1;
    noms_[2] = etat.nomJoueur2;
    Command5->setText(Fenetres::libelleBrut(etat.nomJoueur1));
    Command6->setText(Fenetres::libelleBrut(etat.nomJoueur2));
    for (int j = 1; j <= 2; ++j) {
        const QString nom = etat.nomJoueur(j).trimmed();
        // A blank or all-space name falls back to "du joueur N", so the button and the record
        // still have a name a screen reader can speak.
        const QString qui = nom.isEmpty() ? QStringLiteral("du joueur %1").arg(j) : QStringLiteral("de ") + nom;
        (j == 1 ? Command5 : Command6)->setAccessibleName(QStringLiteral("Erreurs ") + qui);
        rtb_[j]->setAccessibleName(QStringLiteral("Erreurs ") + qui);
    }
    // With one player, only player 1's button stays, and player 2's record cannot be reached.
    Command6->setVisible(etat.nbJoueurs == 2);
    Command2->show();
    // Centred only on the first showing; after that, wherever the pupil moved the window is kept.
    if (!place_) {
        Fenetres::centrerFenetre(this, plateforme_);
        place_ = true;
    }
    exec();
}

void imprimerc::imprimer() {
    // Colours and weights stay on screen; the printer gets the words. A printer that is
    // missing or off line never stops the game, but the pupil is told, and shown the
    // other way to keep the record.
    if (plateforme_.imprimerTexte(texteRiche(coco_)->texteBrut())) return;
    plateforme_.afficherMessage(
        QStringLiteral("Les erreurs n'ont pas pu être imprimées : aucune imprimante n'a "
                       "répondu.\r\n\r\n Vérifie l'imprimante, ou clique sur « Enregistrer en "
                       "PDF… » pour les garder dans un fichier."),
        QStringLiteral("Attention"), Plateforme::Icone::Exclamation);
}

void imprimerc::enregistrerPdf() {
    // Copied by value, so the name comes from the last afficherErreurs() call and is empty before
    // the first one.
    const QString nom = noms_[size_t(coco_)];
    const QTextDocument& record = *texteRiche(coco_)->document();
    // Unlike printing, the PDF is drawn from the record's rich document, so colours and bold are
    // kept.
    EnregistrementDocument::enregistrerSous(
        plateforme_,
        EnregistrementDocument::pdf(
            QStringLiteral("Enregistrer les erreurs en PDF"),
            EnregistrementPdf::nomPropose(nom, plateforme_.maintenant().date()),
            QStringLiteral("Les erreurs de ") + nom + QStringLiteral(" sont enregistrées dans :\r\n")),
        [&] { return EnregistrementPdf::pdf(record, QStringLiteral("Erreurs de ") + nom); });
}

void imprimerc::reject() {
    // Escape does what "Suite" does: the window only hides, keeping both records.
    hide();
}
