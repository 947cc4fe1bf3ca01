/*
 * Builds the names dialog. A two-button group picks one or two players; this resizes the window
 * and enables or disables the second name box. Enter in a name box first moves on, then confirms.
 * Each showing reloads both names from the store. "Suite" writes the boxes to the store inside one
 * batch, checks the names, copies them recased into the game state and emits suite before closing.
 * The toggles write the player count into the shared state as they are pressed, so reject restores
 * the count saved at construction before emitting retour.
 */
#include "parametres.h"

#include "Apparence.h"
#include "state/NomJoueur.h"
#include "state/ui/ValidateurNom.h"
#include "help/Contexte.h"
#include "state/Magasin.h"
#include "state/ui/Fenetres.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

using namespace Fenetres;
using Apparence::nomIndexe;

// nbJoueursAvant_ is read before any option is checked below, because checking one already writes
// nbJoueurs through unJoueur or deuxJoueurs.
parametres::parametres(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ctx_(ctx), nbJoueursAvant_(ctx.etat.nbJoueurs) {
    setObjectName(QStringLiteral("parametres"));
    Fenetres::legende(this, QString(26, QLatin1Char(' ')) + QStringLiteral("Paramétrages"));
    setModal(true);

    Frame10 = new QGroupBox(QStringLiteral("Nombre de joueurs"), this);
    Frame10->setObjectName(QStringLiteral("Frame10"));
    placer(Frame10, 120, 60, 3180, 1020);

    const QString& dossier = ctx_.etat.cheminAppli;
    const QSize tete(32, 32);
    // The width fits two 32-pixel heads with a 4-pixel gap: the green head is drawn at x 36, and
    // 36 + 32 = 68.
    QPixmap deuxTetes(68, 32);
    deuxTetes.fill(Qt::transparent);
    {
        // The painter lives in its own scope so that painting has ended before the pixmap is set
        // as an icon.
        QPainter peintre(&deuxTetes);
        peintre.drawPixmap(0, 0, image(dossier, QStringLiteral("tetebleue.ico"), tete));
        peintre.drawPixmap(36, 0, image(dossier, QStringLiteral("teteverte.ico"), tete));
    }
    // A QButtonGroup is exclusive by default, so checking one option unchecks the other. Ids 1 and
    // 2 match the player counts, and Option1[0] stays null.
    auto* groupe = new QButtonGroup(this);
    for (int i = 1; i <= 2; ++i) {
        auto* b = new QToolButton(Frame10);
        b->setObjectName(nomIndexe("Option1", i));
        b->setCheckable(true);
        b->setAutoRaise(false);
        groupe->addButton(b, i);
        Option1[size_t(i)] = b;
    }
    Option1[1]->setIcon(image(dossier, QStringLiteral("tetebleue.ico"), tete));
    Option1[1]->setIconSize(tete);
    Option1[1]->setToolTip(QStringLiteral("Si vous jouez seul"));
    placer(Option1[1], 360, 300, 1050, 630);
    Option1[2]->setIcon(deuxTetes);
    Option1[2]->setIconSize(deuxTetes.size());
    Option1[2]->setToolTip(QStringLiteral("Si vous jouez à deux"));
    placer(Option1[2], 1710, 300, 1350, 630);

    Frame9 = new QGroupBox(this);
    Frame9->setObjectName(QStringLiteral("Frame9"));
    const std::array<quint32, 2> couleurs{0x00FF0000, 0x00008000};
    const std::array<const char*, 2> legendes{"Prénom  1", "Prénom  2"};
    // Row i holds player i + 1's name, and the second row sits 930 units below the first.
    for (int i = 0; i <= 1; ++i) {
        Label1[size_t(i)] = new QLabel(QString::fromUtf8(legendes[size_t(i)]), Frame9);
        Label1[size_t(i)]->setObjectName(nomIndexe("Label1", i));
        placer(Label1[size_t(i)], 240, 270 + i * 930, 2000, 270);
        auto* t = new QLineEdit(Frame9);
        t->setObjectName(nomIndexe("Text1", i));
        t->setValidator(new ValidateurNom(t));
        t->setFont(Apparence::arial(14.25, true));
        Apparence::couleurTexte(t, couleurBGR(couleurs[size_t(i)]));
        placer(t, 240, 540 + i * 930, 2220, 450);
        // The filter lets eventFilter catch Enter in each name box.
        t->installEventFilter(this);
        Text1[size_t(i)] = t;
    }
    // The second box starts disabled, and deuxJoueurs enables it.
    Text1[1]->setEnabled(false);
    pion[2] = new QLabel(Frame9);
    pion[2]->setObjectName(nomIndexe("pion", 2));
    pion[2]->setPixmap(image(dossier, QStringLiteral("tetebleue.ico"), tete));
    placer(pion[2], 2580, 525, 480, 480);
    pion[1] = new QLabel(Frame9);
    pion[1]->setObjectName(nomIndexe("pion", 1));
    pion[1]->setPixmap(image(dossier, QStringLiteral("teteverte.ico"), tete));
    placer(pion[1], 2580, 1455, 480, 480);

    Command1 = new QPushButton(QStringLiteral("Suite"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Pour continuer"));
    // Without auto-default, Enter does not press "Suite" until entreeDansNom makes it the default
    // button.
    Command1->setAutoDefault(false);

    // Only the option being checked acts; the other option's toggle off is ignored.
    connect(Option1[1], &QToolButton::toggled, this, [this](bool on) {
        if (on) unJoueur();
    });
    connect(Option1[2], &QToolButton::toggled, this, [this](bool on) {
        if (on) deuxJoueurs();
    });
    // Pressing either option puts the cursor in the first name with its text selected, so typing
    // replaces it.
    for (int i = 1; i <= 2; ++i)
        connect(Option1[size_t(i)], &QToolButton::pressed, this, [this] { focaliser(Text1[0]); });
    connect(Command1, &QPushButton::clicked, this, &parametres::confirmer);

    // On load: the layout of the current number of players.
    if (ctx_.etat.nbJoueurs == 2)
        Option1[2]->setChecked(true);
    else
        Option1[1]->setChecked(true);
    // Centring comes after the check above has already sized the window for the current number of
    // players.
    centrerFenetre(this, ctx_.p);
}

// Switches to the one-name layout. It writes one player into the shared state at once, not on
// confirmation.
void parametres::unJoueur() {
    Frame9->setTitle(QStringLiteral("Nom du joueur"));
    ctx_.etat.nbJoueurs = 1;
    placer(Frame9, 120, 1140, 3180, 1200);
    placer(Command1, 1020, 2655, 1380, 450);
    // The one-player window is 1000 units shorter than the two-player one (3635 against 4635).
    fixerTaille(this, 3420, 3635 - 405);
    // Once cleared, a confirmation with one player writes an empty second name to the store.
    // showEvent skips empty stored names.
    Text1[1]->clear();
    Text1[1]->setEnabled(false);
    // Only a visible window is re-centred; during construction the constructor's own call does it.
    if (isVisible()) centrerFenetre(this, ctx_.p);
}

void parametres::deuxJoueurs() {
    // The second box is refilled from the state's second name, which clearing the box in unJoueur
    // did not touch.
    Text1[1]->setText(NomJoueur::recaser(ctx_.etat.nomJoueur2));
    Frame9->setTitle(QStringLiteral("Nom des joueurs"));
    placer(Frame9, 120, 1140, 3180, 2130);
    placer(Command1, 1020, 3615, 1380, 450);
    fixerTaille(this, 3420, 4635 - 405);
    Text1[1]->setEnabled(true);
    ctx_.etat.nbJoueurs = 2;
    // Taller now: still whole on the screen.
    if (isVisible()) centrerFenetre(this, ctx_.p);
}

// On each showing, a non-empty stored name overrides the state's name, while an empty or missing
// one leaves it as it was. Both boxes then show the recased result.
void parametres::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    const Magasin& m = ctx_.magasin;
    const QString nom1 = m.lire(Magasin::sectionParametres, Magasin::cleNom(1));
    const QString nom2 = m.lire(Magasin::sectionParametres, Magasin::cleNom(2));
    if (!nom1.isEmpty()) ctx_.etat.nomJoueur1 = nom1;
    if (!nom2.isEmpty()) ctx_.etat.nomJoueur2 = nom2;
    Text1[0]->setText(NomJoueur::recaser(ctx_.etat.nomJoueur1));
    Text1[1]->setText(NomJoueur::recaser(ctx_.etat.nomJoueur2));
    focaliser(Text1[0]);
}

void parametres::focaliser(QLineEdit* boite) {
    boite->setFocus();
    boite->selectAll();
}

// Only Return or Enter in one of the two name boxes is consumed; every other key and object goes
// on to QDialog.
bool parametres::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (objet == Text1[0] || objet == Text1[1])) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            // Once "Suite" is the default button, Enter confirms; before, it moves on.
            if (Command1->isDefault())
                Command1->click();
            else
                entreeDansNom();
            // Returning true stops the key here, so the line edit and the dialog never see it.
            return true;
        }
    }
    return QDialog::eventFilter(objet, e);
}

// With two players the cursor moves to the second box; with one it stays. In both cases "Suite"
// becomes the default, so the next Enter clicks it.
void parametres::entreeDansNom() {
    if (Option1[2]->isChecked()) focaliser(Text1[1]);
    Command1->setDefault(true);
}

// The typed names reach the store before they are checked, inside a batch that only the successful
// path validates.
void parametres::confirmer() {
    Magasin& m = ctx_.magasin;
    // One replacement of the store file for the whole action.
    Magasin::Lot lot(m);
    m.ecrire(Magasin::sectionParametres, Magasin::cleNom(1), Text1[0]->text());
    m.ecrire(Magasin::sectionParametres, Magasin::cleNom(2), Text1[1]->text());
    const bool deux = Option1[2]->isChecked();
    // The first name is required in both modes, the second only with two players. Focus goes to
    // the first empty one: with two empty boxes, that is Text1[0].
    const bool premierVide = !NomJoueur::estRempli(Text1[0]->text());
    if (premierVide || (deux && !NomJoueur::estRempli(Text1[1]->text()))) {
        ctx_.p.afficherMessage(QStringLiteral("Ecris-moi ton prénom. "),
                               QStringLiteral("Comment t'appelles-tu ?"),
                               Plateforme::Icone::Question);
        focaliser(premierVide ? Text1[0] : Text1[1]);
        return;
    }
    ctx_.etat.nomJoueur1 = NomJoueur::recaser(Text1[0]->text());
    ctx_.etat.nomJoueur2 = NomJoueur::recaser(Text1[1]->text());
    ctx_.etat.nbJoueurs = deux ? 2 : 1;
    lot.valider(); // saved before the next window opens
    // suite is emitted before accept, so its receivers run while this dialog is still open.
    Q_EMIT suite();
    accept();
}

void parametres::reject() {
    // The buttons for one or two players have changed the game's number of players as
    // they were pressed; leaving puts it back.
    ctx_.etat.nbJoueurs = nbJoueursAvant_;
    Q_EMIT retour();
    QDialog::reject();
}
