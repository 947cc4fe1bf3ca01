/*
 * Builds the last window before a game: one name and one "Choix des exercices" button per player,
 * a clickable picture that starts the game, and "Retour". The second player's column shows only in
 * a two-player game, and the window narrows and shifts its picture and "Retour" to match. Each way
 * out emits a signal and then closes the dialog: choixExercices, commencer or retour. The start
 * stays refused while DebutPartie::demarrer returns a message.
 */
#include "param3.h"

#include "Apparence.h"
#include "DebutPartie.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"
#include "state/ui/ZoneCliquable.h"

#include <QLabel>
#include <QPushButton>

using namespace Fenetres;

param3::param3(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ctx_(ctx) {
    setObjectName(QStringLiteral("param3"));
    Fenetres::legende(this, QStringLiteral("Tempolino"));
    setModal(true);
    Apparence::couleurFond(this, couleurBGR(0x00C0C0C0));

    const bool deux = ctx_.etat.nbJoueurs == 2;
    const std::array<quint32, 2> couleurs{0x00FF0000, 0x0000C000};
    // Index i is the player minus one. Player 2's column starts 3180 to the right, at 3300.
    for (int i = 0; i <= 1; ++i) {
        const int gauche = 120 + i * 3180;
        auto* nom = new QLabel(this);
        nom->setObjectName(Apparence::nomIndexe("Label2", i));
        nom->setFont(Apparence::arial(15.75, true));
        nom->setFrameShape(QFrame::Box);
        nom->setAlignment(Qt::AlignCenter);
        Apparence::couleurFond(nom, Qt::white);
        Apparence::couleurTexte(nom, couleurBGR(couleurs[size_t(i)]));
        placer(nom, gauche, 180, 2820, 480);
        Label2[size_t(i)] = nom;
        auto* b = new QPushButton(QStringLiteral("Choix des exercices"), this);
        b->setObjectName(Apparence::nomIndexe("Command3", i));
        b->setToolTip(QStringLiteral("Clique pour sélectionner les exercices qui apparaîtront"));
        b->setAutoDefault(false);
        placer(b, gauche + 120, 780, 2580, 420);
        // joueurCourant is set before the signal, so the exercise window opened from it works on
        // the player whose button was pressed.
        connect(b, &QPushButton::clicked, this, [this, i] {
            ctx_.etat.joueurCourant = i + 1;
            Q_EMIT choixExercices(i + 1);
            accept();
        });
        Command3[size_t(i)] = b;
        // Player 1's column always shows, and player 2's only when nbJoueurs is 2.
        nom->setVisible(i == 0 || deux);
        b->setVisible(i == 0 || deux);
    }

    Picture1 = new ZoneCliquable(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setToolTip(QStringLiteral("Pour commencer la partie"));
    Picture1->setAccessibleName(QStringLiteral("Commencer la partie"));
    const QString& dossier = ctx_.etat.cheminAppli;
    const QSize tailleBouton(enPixels(2700), enPixels(1020));
    Picture1->setPixmap(image(dossier, QStringLiteral("bouton1.jpg"), tailleBouton));
    placer(Picture1, deux ? 1770 : 195, 1440, 2700, 1020);
    // A press shows bouton2.jpg. The release starts the game, and demarrer puts bouton1.jpg back
    // whether or not the start is refused.
    connect(Picture1, &ZoneCliquable::appuye, this, [this, dossier, tailleBouton] {
        Picture1->setPixmap(image(dossier, QStringLiteral("bouton2.jpg"), tailleBouton));
    });
    connect(Picture1, &ZoneCliquable::relache, this, &param3::demarrer);

    Retour = new QPushButton(QStringLiteral("Retour"), this);
    Retour->setObjectName(QStringLiteral("Retour"));
    Retour->setToolTip(QStringLiteral("Revenir au choix des temps"));
    Retour->setAutoDefault(false);
    placer(Retour, deux ? 2400 : 772, 2580, 1500, 420);
    connect(Retour, &QPushButton::clicked, this, &param3::reject);

    // Two players give a width of 6300 and one player 3045, and the height is 3150 either way.
    fixerTaille(this, (deux ? 6390 : 3135) - 90, 2700 + 450);
    centrerFenetre(this, ctx_.p);
}

void param3::showEvent(QShowEvent* e) {
    // The names are set on each show, not in the constructor, so the labels follow the names in
    // etat when the window comes back.
    Fenetres::texteBrut(Label2[0], ctx_.etat.nomJoueur1);
    Fenetres::texteBrut(Label2[1], ctx_.etat.nomJoueur2);
    QDialog::showEvent(e);
}

void param3::demarrer() {
    Picture1->setPixmap(image(ctx_.etat.cheminAppli, QStringLiteral("bouton1.jpg"),
                              QSize(enPixels(2700), enPixels(1020))));
    // A player with no exercise or no verb to draw from would leave the board drawing
    // forever: the pupil is told and stays here to choose.
    const QString refus = DebutPartie::demarrer(ctx_.etat, ctx_.magasin);
    // On a refusal the dialog stays open and no signal is sent.
    if (!refus.isEmpty()) {
        ctx_.p.afficherMessage(refus, QStringLiteral("Attention"), Plateforme::Icone::Question);
        return;
    }
    ctx_.p.jouerSon(QStringLiteral("ReelWin.wav"));
    // A one-player game starts on player 1, whatever joueurCourant was left at by an earlier
    // exercise choice.
    if (ctx_.etat.nbJoueurs != 2) ctx_.etat.joueurCourant = 1;
    Q_EMIT commencer();
    accept();
}

// "Retour" and Escape both come here, and retour is emitted before the dialog closes.
void param3::reject() {
    Q_EMIT retour();
    QDialog::reject();
}
