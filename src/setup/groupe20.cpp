/*
 * Builds the second group's window the same way as the first group's, with only the
 * Familles::groupeDeux rows, a legend and "Retour". There are no select-all buttons.
 */
#include "groupe20.h"

#include "state/ui/Fenetres.h"

#include <QPushButton>

using namespace Fenetres;

groupe20::groupe20(Contexte& ctx, QWidget* parent) : ChoixFamilles(ctx, 2, parent) {
    setObjectName(QStringLiteral("groupe20"));
    Fenetres::legende(this, QStringLiteral("Verbes du 2 ème groupe (Références du Bescherelle)"));
    fixerTaille(this, 6540, 1800 + 240);
    // Rows at 240 and 570, then the legend at 960 and "Retour" at 1380, within the 2040 height.
    for (size_t r = 0; r < Familles::groupeDeux.size(); ++r) {
        const auto& l = Familles::groupeDeux[r];
        ajouterLigneTerminaison(l, 240 + int(r) * 330, terminaison[size_t(l.k)],
                                exemple[size_t(l.k)]);
    }
    ajouterLegende(960, false);
    Retour = new QPushButton(QStringLiteral("Retour"), this);
    Retour->setObjectName(QStringLiteral("Retour"));
    Retour->setDefault(true);
    placer(Retour, 2340, 1380, 1860, 420);
    charger();
}
