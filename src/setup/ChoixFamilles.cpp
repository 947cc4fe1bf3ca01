/*
 * Base dialog for choosing the verb families of one group. The derived windows build their boxes,
 * ending rows, legend and all/none buttons through the ajouter helpers, then call charger. charger
 * ticks each box from the store or from memory and connects Retour. Retour and Escape both end in
 * confirmerRetour. It writes each flag to memory, rebuilds the group's code text, and stores the
 * flags in one batch before emitting retour and closing.
 */
#include "ChoixFamilles.h"

#include "ChoixStockes.h"
#include "Familles.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

#include "Apparence.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace Fenetres;

// With CustomizeWindowHint and only WindowTitleHint, the window has a title bar but no close,
// minimise or maximise button, so Retour and Escape are the ways out.
ChoixFamilles::ChoixFamilles(Contexte& ctx, int groupe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx),
      groupe_(groupe) {
    setModal(true);
}

QCheckBox* ChoixFamilles::ajouterBoite(int k, const QString& legende, int gauche, int haut,
                                       int largeur) {
    auto* b = new QCheckBox(legende, this);
    b->setObjectName(QStringLiteral("Check1_") + QString::number(k));
    placer(b, gauche, haut, largeur, 300);
    // k is the family index itself and is used directly as the slot, so it must stay within
    // 0..103; the other helpers later dereference every slot from premier to dernier.
    boites_[size_t(k)] = b;
    return b;
}

void ChoixFamilles::ajouterLigneTerminaison(const Familles::LigneTerminaison& l, int haut,
                                            QLabel*& terminaison, QLabel*& exemple) {
    ajouterBoite(l.k, QStringLiteral("Les verbes en "), 240, haut, 1560);
    terminaison = new QLabel(QString::fromUtf8(l.terminaison), this);
    terminaison->setObjectName(QStringLiteral("terminaison_") + QString::number(l.k));
    Apparence::couleurTexte(terminaison, couleurBGR(0x000000FF));
    placer(terminaison, 1860, haut, 1860, 300);
    exemple = new QLabel(QString::fromUtf8(l.exemple), this);
    exemple->setObjectName(QStringLiteral("exemple_") + QString::number(l.k));
    Apparence::couleurTexte(exemple, couleurBGR(0x00FF0000));
    // Only family 12 of the first group gets a background, the same one the third legend line uses
    // for the general case.
    if (groupe_ == 1 && l.k == 12) Apparence::couleurFond(exemple, couleurBGR(0x0000FFFF));
    placer(exemple, 3780, haut, 2580, 300);
}

void ChoixFamilles::ajouterLegende(int haut, bool casGeneral) {
    struct Ligne {
        const char* texte;
        quint32 couleur;
        int gauche;
        int haut;
    };
    // Tops are relative to haut: the first two lines share one row at different lefts, and the
    // third sits 300 twips lower.
    const std::array<Ligne, 3> lignes{{
        {"En rouge : la terminaison", 0x000000FF, 240, haut},
        {"En bleu : un verbe modèle", 0x00FF0000, 3060, haut},
        {"Sur jaune : le cas général", 0x00000000, 240, haut + 300},
    }};
    // With casGeneral false only two lines are built and Legende[2] stays null.
    for (size_t i = 0; i < (casGeneral ? 3u : 2u); ++i) {
        auto* l = new QLabel(QString::fromUtf8(lignes[i].texte), this);
        l->setObjectName(Apparence::nomIndexe("Legende", int(i)));
        l->setTextFormat(Qt::PlainText);
        Apparence::couleurTexte(l, couleurBGR(lignes[i].couleur));
        if (i == 2) Apparence::couleurFond(l, couleurBGR(0x0000FFFF));
        placer(l, lignes[i].gauche, lignes[i].haut, 2700, 300);
        Legende[i] = l;
    }
}

void ChoixFamilles::ajouterBoutonsTout(const QString& tout, const QString& rien) {
    ToutSelectionner = new QPushButton(tout, this);
    ToutSelectionner->setObjectName(QStringLiteral("ToutSelectionner"));
    ToutSelectionner->setAutoDefault(false);
    connect(ToutSelectionner, &QPushButton::clicked, this, [this] { toutCocher(true); });
    ToutDeselectionner = new QPushButton(rien, this);
    ToutDeselectionner->setObjectName(QStringLiteral("ToutDeselectionner"));
    ToutDeselectionner->setAutoDefault(false);
    connect(ToutDeselectionner, &QPushButton::clicked, this, [this] { toutCocher(false); });
}

void ChoixFamilles::charger() {
    EtatJeu& etat = ctx_.etat;
    // Any player number other than 2 is treated as player 1. That player's offset is put in the
    // state before the flags are read.
    const int j = etat.joueurCourant == 2 ? 2 : 1;
    etat.decalJoueur = EtatJeu::decalDe(j);
    const bool stocke = ChoixStockes::reutilisable(ctx_.magasin, j);
    for (int k = Familles::premier(groupe_); k <= Familles::dernier(groupe_); ++k) {
        // Whichever source is used, only a flag of exactly 1 ticks the box.
        const int flag = stocke ? ChoixStockes::lireFamille(ctx_.magasin, groupe_, j, k)
                                : Familles::choix(etat, groupe_, j, k);
        boites_[size_t(k)]->setChecked(flag == 1);
    }
    // The connection is made here, so Retour must exist before charger runs. A second call to
    // charger would make one click run confirmerRetour twice.
    connect(Retour, &QPushButton::clicked, this, &ChoixFamilles::confirmerRetour);
    centrerFenetre(this, ctx_.p);
}

void ChoixFamilles::toutCocher(bool coche) {
    for (int k = Familles::premier(groupe_); k <= Familles::dernier(groupe_); ++k)
        boites_[size_t(k)]->setChecked(coche);
}

void ChoixFamilles::confirmerRetour() {
    EtatJeu& etat = ctx_.etat;
    // One replacement of the store file for the whole action.
    Magasin::Lot lot(ctx_.magasin);
    const int j = etat.joueurCourant == 2 ? 2 : 1;
    QString& codes = Familles::codes(etat, groupe_, j);
    // The code text is rebuilt from nothing in family order, with each ticked family's code once;
    // weighting happens at game start.
    codes.clear();
    for (int k = Familles::premier(groupe_); k <= Familles::dernier(groupe_); ++k) {
        const int flag = boites_[size_t(k)]->isChecked() ? 1 : 0;
        // Memory, code text and store get the same flag in one pass, so after Retour the three
        // agree.
        Familles::choix(etat, groupe_, j, k) = flag;
        if (flag == 1) codes += Familles::code(groupe_, k);
        ChoixStockes::ecrireFamille(ctx_.magasin, groupe_, j, k, flag);
    }
    lot.valider(); // saved before the next window opens
    // retour is emitted before accept closes the dialog.
    Q_EMIT retour();
    accept();
}

void ChoixFamilles::reject() {
    // Escape goes back as "Retour" does: the ticks are what the pupil sees, so they hold.
    confirmerRetour();
}
