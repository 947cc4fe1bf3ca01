/*
 * Builds the third group's window in columns from Familles::colonnesTrois. Each family gets a box
 * from ChoixFamilles and a model label beside it, kept in modele under the family number.
 * charger() runs only once every box exists.
 */
#include "groupe30.h"

#include "state/ui/Fenetres.h"

#include <QLabel>
#include <QPushButton>

using namespace Fenetres;

groupe30::groupe30(Contexte& ctx, QWidget* parent) : ChoixFamilles(ctx, 3, parent) {
    setObjectName(QStringLiteral("groupe30"));
    Fenetres::legende(this, QStringLiteral("Verbes du 3 ème groupe           (Références du Bescherelle)"));
    fixerTaille(this, 9240, 5880);
    for (size_t c = 0; c < Familles::colonnesTrois.size(); ++c) {
        // Columns 3000 apart: 120, 3120, 6120. Rows go down 300 apart from 240, and each label
        // starts 30 past its 1020-wide box.
        const int gauche = 120 + int(c) * 3000;
        for (size_t r = 0; r < Familles::colonnesTrois[c].size(); ++r) {
            const int k = Familles::colonnesTrois[c][r];
            const int haut = 240 + int(r) * 300;
            ajouterBoite(k, Familles::legendeTrois(k), gauche, haut, 1020);
            auto* l =
                new QLabel(QString::fromUtf8(Familles::groupeTrois[size_t(k - 56)].libelle), this);
            l->setObjectName(QStringLiteral("modele_") + QString::number(k));
            placer(l, gauche + 1050, haut, 1920, 300);
            // modele is indexed by k itself, so entries 0..55 stay null.
            modele[size_t(k)] = l;
        }
    }
    Retour = new QPushButton(QStringLiteral("&Retour"), this);
    Retour->setObjectName(QStringLiteral("Retour"));
    Retour->setDefault(true);
    // Spelt "désélectionner", as on the first group's window.
    ajouterBoutonsTout(QStringLiteral("Tout sélectionner"), QStringLiteral("Tout désélectionner"));
    placer(ToutSelectionner, 1200, 5280, 1980, 420);
    placer(ToutDeselectionner, 3630, 5280, 1980, 420);
    placer(Retour, 6060, 5280, 1980, 420);
    charger();
}
