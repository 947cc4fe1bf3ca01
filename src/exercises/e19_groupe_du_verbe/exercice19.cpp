/*
 * Builds exercise 19's window: a question is drawn through SansRepetition, its infinitive is
 * shown, and a drop-down list offers the group names JugementExercice19 allows for the current
 * player. The list starts with nothing selected, which is what reponseDonnee tests. juger keeps
 * the chosen text and compares it with the name of the question's group. The correction then
 * narrows the list to that name and colours it and the heading red.
 */
#include "exercises/e19_groupe_du_verbe/exercice19.h"
#include "exercises/cadre/SansRepetition.h"

#include "exercises/cadre/HabillageExercice.h"
#include "exercises/e19_groupe_du_verbe/JugementExercice19.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace HabillageExercice;

namespace {
constexpr quint32 fondBleu = 0x00FF0000;
constexpr quint32 grisClair = 0x00E0E0E0;

// Rows of the window, in twips.
constexpr int hautConsigne = 150;
constexpr int hautFrame = 690;
constexpr int hautVerbe = 960;
constexpr int hautListe = 1860;
constexpr int hautBoutons = 2730;
constexpr int largeurListe = 3300;
} // namespace

exercice19::exercice19(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 19, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, fondBleu);

    consigne = etiquette(this, QStringLiteral("consigne"), 14.25, grisClair, true);
    Label1 = etiquette(this, QStringLiteral("Label1"), 21.75, blanc);
    choixPron = listeDeroulante(this, QStringLiteral("choixPron"), 15.75);
    // Centred: (7500 − 3300) / 2 = 2100 twips from the left edge.
    Fenetres::placer(choixPron, (largeurFenetre - largeurListe) / 2, hautListe, largeurListe, 510);

    Fenetres::placer(Frame1, 0, hautFrame, largeurFenetre, 75);
    Fenetres::placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    Fenetres::placer(Command2, 840, hautBoutons + 90, 1335, 450);
    Fenetres::placer(sourire, largeurFenetre - 2200, hautBoutons - 300, 870, 870);
    Fenetres::placer(Command1, largeurFenetre - 1000, hautBoutons, 735, 615);

    placerFenetre();
    // A question of its own: the verb of the player's groups and families.
    Moteur m = ctx.moteur();
    // ctx.q is read after this call for the infinitive and the group code.
    SansRepetition::question(m);

    consigne->setText(QStringLiteral("A quel groupe appartient le verbe :"));
    ajuster(consigne, 0, hautConsigne);
    centrer(consigne);
    Label1->setText(ctx.q.infinitif);
    ajuster(Label1, 0, hautVerbe);
    centrer(Label1);
    // Any player number other than 2 is read as player 1.
    const int j = ctx.etat.joueurCourant == 2 ? 2 : 1;
    // A group ticked without any family never gives the verb: offering it would only add a
    // choice that is never right.
    std::array<int, 21> groupes = ctx.etat.notionsChoisies[size_t(j)];
    const std::array<const QString*, 3> codes{&ctx.etat.verbesGroupe1[size_t(j)],
                                              &ctx.etat.verbesGroupe2[size_t(j)],
                                              &ctx.etat.verbesGroupe3[size_t(j)]};
    // g indexes both the verb lists and notions 0..2, the slots groupesOfferts reads. For example,
    // group 2 ticked with an empty verbesGroupe2 drops "2 ème groupe", unless the verb's code is
    // "b".
    for (size_t g = 0; g < codes.size(); ++g)
        if (codes[g]->isEmpty()) groupes[g] = 0;
    choixPron->addItems(JugementExercice19::groupesOfferts(groupes, ctx.q.codeGroupe));
    // Without this the first name would be preselected and reponseDonnee would always hold.
    choixPron->setCurrentIndex(-1);
}

bool exercice19::reponseDonnee() const {
    return choixPron->currentIndex() >= 0;
}

QString exercice19::texteRienRepondu() const {
    return QStringLiteral("Tu n'as rien choisi ! Recommence.");
}

QString exercice19::titreRienRepondu() const {
    return QStringLiteral("Attention");
}

bool exercice19::juger() {
    // Kept apart, because the correction replaces the list's contents and lignesErreur must still
    // show the pupil's text.
    choixEleve_ = choixPron->currentText();
    return JugementExercice19::estJuste(choixEleve_, ctx().q.codeGroupe);
}

QList<CadreExercice::LigneErreur> exercice19::lignesErreur() const {
    return {
        {consigne->text() + QStringLiteral("  ") + Label1->text(), 0, 1},
        {QStringLiteral("Ta réponse :        ") + choixEleve_, 1, 1},
        {QStringLiteral("Correction :         ") +
             JugementExercice19::nomGroupe(ctx().q.codeGroupe),
         2, 0},
    };
}

void exercice19::montrerCorrection() {
    // Leaves only the right name in the list, which reponseJuste then finds at index 0.
    seulChoix(choixPron, JugementExercice19::nomGroupe(ctx().q.codeGroupe));
    colorerTexte(choixPron, rouge());
    colorerTexte(consigne, rouge());
    consigne->setText(QStringLiteral(" Voici la correction "));
    ajuster(consigne, 0, hautConsigne);
    centrer(consigne);
}

void exercice19::finirCorrection() {
    colorerTexte(consigne, Fenetres::couleurBGR(blanc));
}

QWidget* exercice19::zoneReponse() const {
    return choixPron;
}

QStringList exercice19::choixProposes() const {
    return elements(choixPron);
}

CadreExercice::Reponse exercice19::reponseJuste() const {
    // The group the correction leaves in the list.
    Reponse r;
    // An unknown code gives an empty name that is not in the list, so the answer stays empty.
    const int i = choixProposes().indexOf(JugementExercice19::nomGroupe(ctx().q.codeGroupe));
    if (i >= 0) r.choix << i;
    return r;
}

void exercice19::donnerReponse(const Reponse& reponse) {
    // Selection goes through the shared list helper, using the same positions as choixProposes.
    choisirDansListe(choixPron, reponse);
}
