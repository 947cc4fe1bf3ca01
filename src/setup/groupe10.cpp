/*
 * Builds the first group's particular-verb window on the shared ChoixFamilles base with group 1:
 * one row per family of Familles::groupeUn, then a legend, the select-all and deselect-all buttons
 * and "Retour" in one bottom line. The rows and buttons are all made before charger() runs, which
 * comes last.
 */
#include "groupe10.h"

#include "state/ui/Fenetres.h"

#include <QPushButton>

using namespace Fenetres;

groupe10::groupe10(Contexte& ctx, QWidget* parent) : ChoixFamilles(ctx, 1, parent) {
    setObjectName(QStringLiteral("groupe10"));
    Fenetres::legende(this, QStringLiteral("Verbes du 1 er groupe    (Références du Bescherelle)"));
    fixerTaille(this, 6540, 5280 + 600);
    // Rows go down 330 apart from 240, so the fourth row (r = 3) sits at 1230. The two label
    // arrays are indexed by the family's own l.k, not by the row.
    for (size_t r = 0; r < Familles::groupeUn.size(); ++r) {
        const auto& l = Familles::groupeUn[r];
        ajouterLigneTerminaison(l, 240 + int(r) * 330, terminaison[size_t(l.k)],
                                exemple[size_t(l.k)]);
    }
    ajouterLegende(4560, true);
    Retour = new QPushButton(QStringLiteral("Retour"), this);
    Retour->setObjectName(QStringLiteral("Retour"));
    Retour->setToolTip(QStringLiteral("Revenir au choix des temps"));
    Retour->setDefault(true);
    ajouterBoutonsTout(QStringLiteral("&Tout sélectionner"),
                       QStringLiteral("&Tout désélectionner"));
    ToutSelectionner->setToolTip(QStringLiteral("Tous les verbes sont choisis"));
    ToutDeselectionner->setToolTip(QStringLiteral("Aucun verbe n'est sélectionné"));
    // The bottom line is at 5280, 600 below the height given to fixerTaille, and its buttons are
    // 420 high.
    placer(ToutSelectionner, 240, 5280, 1980, 420);
    placer(ToutDeselectionner, 2340, 5280, 1980, 420);
    placer(Retour, 4440, 5280, 1860, 420);
    charger();
}
