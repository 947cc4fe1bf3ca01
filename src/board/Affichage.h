#pragma once

#include "state/ui/Fenetres.h"

#include <QSize>

struct Contexte;

// The display size of the whole program: the factor chosen by the classroom (100 to 200 %),
// or the largest at which the board fits the screen ("Automatique"), or, for a board in full
// screen, the factor at which it fills the screen. Every window is built at this factor
// through the twips helper.
namespace Affichage {
// The board at the design size, menu bar included, in pixels; and the room a title bar
// takes, which does not grow with the factor.
QSize tailleDeConception();
constexpr int hauteurBarreDeTitre = Fenetres::hauteurBarreDeTitre;

// "Automatique": the largest offered factor (percent) at which the board fits the area.
int zoomAutomatique(QSize disponible);
// The factor at which the board fills a screen of that size, proportions kept.
double facteurPleinEcran(QSize ecran);

// The factor the stored choices give on this platform's screen: for every window, and for
// the board and what opens over it (the full-screen factor when the board fills the screen).
double facteurNormal(Contexte& ctx);
double facteurPlateau(Contexte& ctx);
// Takes the stored choices: the sound, and the factor of the windows outside the board.
// Windows built from now on follow.
void appliquer(Contexte& ctx);
} // namespace Affichage
