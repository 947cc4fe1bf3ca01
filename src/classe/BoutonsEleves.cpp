/*
 * Builds the modal window where one or two pupils of a class pick themselves before playing. The
 * constructor makes one checkable button per pupil in a grid of `colonnes` columns, in the order
 * of the list it is given. It keeps boutons_ parallel to eleves_, so index i in one matches index
 * i in the other. Each click goes to cliquer, which toggles that pupil in choisis_ (at most two,
 * order kept); montrerChoix then redraws every button, the summary label and Suite's state from
 * choisis_. Suite emits suite and closes only when someone is chosen, "Un visiteur" emits visiteur
 * and closes, and Retour, like any other rejection, goes through reject and emits retour.
 */
#include "classe/BoutonsEleves.h"

#include "suivi/CarnetSuivi.h"
#include "suivi/ConnexionEcole.h"

#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

QColor BoutonsEleves::couleur(int indice) {
    static const QColor couleurs[] = {
        QColor(0xFF, 0xE0, 0x8A), QColor(0xB9, 0xE8, 0xFF), QColor(0xC8, 0xF2, 0xB4),
        QColor(0xFF, 0xC9, 0xD6), QColor(0xE2, 0xD2, 0xFF), QColor(0xFF, 0xD8, 0xB0),
        QColor(0xB8, 0xF0, 0xE6), QColor(0xEE, 0xEE, 0xC8),
    };
    const int n = int(std::size(couleurs));
    // The double modulo folds any int, negative ones included, into 0..n-1: with the 8 colours,
    // indice -1 gives ((-1 % 8) + 8) % 8 = 7 and indice 10 gives 2.
    return couleurs[((indice % n) + n) % n];
}

BoutonsEleves::BoutonsEleves(Contexte& ctx, const Classe& classe, const QList<Eleve>& eleves,
                             QWidget* parent)
    : QDialog(parent), ctx_(ctx), eleves_(eleves) {
    setObjectName(QStringLiteral("boutonsEleves"));
    Fenetres::legende(this, QStringLiteral("Qui joue ? ") + classe.nom);
    setModal(true);

    auto* colonne = new QVBoxLayout(this);
    consigneLb = new QLabel(this);
    consigneLb->setObjectName(QStringLiteral("consigneLb"));
    consigneLb->setFont(Fenetres::arial(14, true));
    consigneLb->setWordWrap(true);
    Fenetres::texteBrut(consigneLb, QStringLiteral("Clique sur ton prénom. Pour jouer à deux, "
                                                   "clique aussi sur le prénom de l'autre joueur."));
    colonne->addWidget(consigneLb);

    auto* grille = new QWidget;
    auto* g = new QGridLayout(grille);
    g->setSpacing(Fenetres::pixels(8));
    // i serves both as the button's object name ("eleve7") and as its grid place, and it is the
    // index that keeps boutons_ aligned with eleves_.
    for (qsizetype i = 0; i < eleves_.size(); ++i) {
        const Eleve& e = eleves_.at(i);
        auto* b = new QPushButton(Fenetres::libelleBrut(e.nomCarnet), grille);
        b->setObjectName(QStringLiteral("eleve%1").arg(i));
        b->setAccessibleName(e.nomCarnet);
        b->setCheckable(true);
        // Keeps Qt from making a focused name button the dialog's default, which Enter would
        // otherwise press.
        b->setAutoDefault(false);
        b->setFont(Fenetres::arial(12, true));
        b->setMinimumSize(Fenetres::pixels(QSize(156, 52)));
        const QColor fond = couleur(e.couleur);
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; "
                                        "border: 2px solid #555; border-radius: 6px; padding: 4px; }"
                                        "QPushButton:checked { border: 5px solid black; }"
                                        "QPushButton:focus { outline: 2px dashed black; }")
                             .arg(fond.name()));
        // The lambda captures its own Eleve by value rather than a reference into eleves_.
        const Eleve copie = e;
        connect(b, &QPushButton::clicked, this, [this, copie] { cliquer(copie); });
        // Row is i / colonnes and column is i % colonnes: with 6 columns, i = 7 lands at row 1,
        // column 1.
        g->addWidget(b, int(i / colonnes), int(i % colonnes));
        boutons_ << b;
    }
    auto* defilement = new QScrollArea(this);
    defilement->setAccessibleName(QStringLiteral("Les élèves de la classe"));
    // The keyboard goes from name to name; the area itself is no stop.
    defilement->setFocusPolicy(Qt::NoFocus);
    defilement->setObjectName(QStringLiteral("defilement"));
    defilement->setWidget(grille);
    defilement->setWidgetResizable(true);
    defilement->setFrameShape(QFrame::NoFrame);
    colonne->addWidget(defilement, 1);

    choixLb = new QLabel(this);
    choixLb->setObjectName(QStringLiteral("choixLb"));
    choixLb->setFont(Fenetres::arial(12, true));
    colonne->addWidget(choixLb);

    // The school's server away: the class of the last connection, said once and quietly.
    if (ctx_.carnet && ctx_.carnet->horsLigne()) {
        avisServeurLb = new QLabel(this);
        avisServeurLb->setObjectName(QStringLiteral("avisServeurLb"));
        avisServeurLb->setWordWrap(true);
        Fenetres::texteBrut(avisServeurLb, ConnexionEcole::texteHorsLigne);
        colonne->addWidget(avisServeurLb);
    }

    auto* rangee = new QHBoxLayout;
    retourBtn = new QPushButton(QStringLiteral("Retour"), this);
    retourBtn->setObjectName(QStringLiteral("retourBtn"));
    visiteurBtn = new QPushButton(QStringLiteral("Un visiteur"), this);
    visiteurBtn->setObjectName(QStringLiteral("visiteurBtn"));
    visiteurBtn->setToolTip(QStringLiteral("Pour quelqu'un qui n'est pas de la classe : il écrit son prénom"));
    suiteBtn = new QPushButton(QStringLiteral("Suite"), this);
    suiteBtn->setObjectName(QStringLiteral("suiteBtn"));
    for (QPushButton* b : {retourBtn, visiteurBtn, suiteBtn}) {
        b->setFont(Fenetres::arial(12, true));
        b->setAutoDefault(false);
    }
    rangee->addWidget(retourBtn);
    rangee->addStretch();
    rangee->addWidget(visiteurBtn);
    rangee->addWidget(suiteBtn);
    colonne->addLayout(rangee);

    connect(retourBtn, &QPushButton::clicked, this, &BoutonsEleves::reject);
    // The signal is emitted before accept, so its receivers run while the dialog still exists;
    // exec then returns Accepted.
    connect(visiteurBtn, &QPushButton::clicked, this, [this] {
        Q_EMIT visiteur();
        accept();
    });
    connect(suiteBtn, &QPushButton::clicked, this, [this] {
        // Suite never closes the window with nobody chosen, even though montrerChoix also disables
        // it in that case.
        if (choisis_.isEmpty()) return;
        Q_EMIT suite();
        accept();
    });
    // Run once at the start, so the label reads "Personne n'est choisi." and Suite starts
    // disabled.
    montrerChoix();

    // Rounds the division up: 13 pupils in 6 columns give (13 + 5) / 6 = 3 rows.
    const int lignes = int((eleves_.size() + colonnes - 1) / colonnes);
    // At least two rows' height is kept: 3 rows give 3 * 62 + 170 = 356, and 6 columns give 6 *
    // 164 + 40 = 1024, before Fenetres::pixels.
    resize(Fenetres::pixels(QSize(colonnes * 164 + 40, std::max(lignes, 2) * 62 + 170)));
    Fenetres::centrerFenetre(this, ctx_.p);
}

// Relies on boutons_ being parallel to eleves_; with two pupils of the same name the first one's
// button is returned, and nullptr when none matches.
QPushButton* BoutonsEleves::bouton(const QString& nomCarnet) const {
    for (qsizetype i = 0; i < eleves_.size(); ++i)
        if (eleves_.at(i).nomCarnet == nomCarnet) return boutons_.at(i);
    return nullptr;
}

// Pupils are matched by id, not by name, so two pupils showing the same name stay distinct. A
// click on a chosen pupil removes them, and a third pupil is ignored once two are chosen. Removing
// player 1 shifts player 2 into the first place, so they become player 1.
void BoutonsEleves::cliquer(const Eleve& e) {
    const auto deja = std::find_if(choisis_.begin(), choisis_.end(),
                                   [&e](const Eleve& c) { return c.id == e.id; });
    if (deja != choisis_.end())
        choisis_.erase(deja);
    else if (choisis_.size() < 2)
        choisis_ << e;
    montrerChoix();
}

// For each button, rang is the pupil's position in choisis_, or choisis_.size() when absent; rang
// 0 is written as "joueur 1" and rang 1 as "joueur 2".
void BoutonsEleves::montrerChoix() {
    for (qsizetype i = 0; i < eleves_.size(); ++i) {
        QPushButton* b = boutons_.at(i);
        const qsizetype rang = std::find_if(choisis_.cbegin(), choisis_.cend(), [&](const Eleve& c) {
                                   return c.id == eleves_.at(i).id;
                               }) - choisis_.cbegin();
        const bool choisi = rang < choisis_.size();
        b->setChecked(choisi);
        // The number of the player is written on the button, under the name, not only told
        // by its border.
        const QString nom = Fenetres::libelleBrut(eleves_.at(i).nomCarnet);
        b->setText(choisi ? nom + QStringLiteral("\njoueur ") + QString::number(rang + 1) : nom);
    }
    QString texte;
    if (choisis_.isEmpty())
        texte = QStringLiteral("Personne n'est choisi.");
    else if (choisis_.size() == 1)
        texte = QStringLiteral("Joueur 1 : ") + choisis_.at(0).nomCarnet;
    else
        texte = QStringLiteral("Joueur 1 : ") + choisis_.at(0).nomCarnet +
                QStringLiteral("    Joueur 2 : ") + choisis_.at(1).nomCarnet;
    Fenetres::texteBrut(choixLb, texte);
    // This enabled state is what the Suite lambda's own empty check backs up.
    suiteBtn->setEnabled(!choisis_.isEmpty());
}

// Retour, Escape and closing the window all end up here, so retour is emitted on every rejection
// before the base class closes with Rejected.
void BoutonsEleves::reject() {
    Q_EMIT retour();
    QDialog::reject();
}
