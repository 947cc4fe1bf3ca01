/*
 * Works out the display factor from the stored preferences and the screen. It does this by
 * comparing the board's design size in pixels with the available area or the full screen.
 */
#include "Affichage.h"

#include "help/Contexte.h"
#include "state/Preferences.h"
#include "state/ui/Fenetres.h"

#include <algorithm>

namespace {
// The board's client area (twips) and its menu bar (pixels at the design size).
constexpr int largeurPlateau = 11940;
constexpr int hauteurPlateau = 8400;
constexpr int hauteurMenus = 24;
} // namespace

QSize Affichage::tailleDeConception()
{
    // The twips are converted with integer division. The menu bar is already in pixels, so it is
    // added afterwards.
    return QSize(largeurPlateau / Fenetres::twipsParPixel,
                 hauteurPlateau / Fenetres::twipsParPixel + hauteurMenus);
}

int Affichage::zoomAutomatique(QSize disponible)
{
    // The title bar does not grow with the factor, so it is taken from the available height before
    // fitting.
    return Fenetres::zoomAutomatique(tailleDeConception(),
                                     QSize(disponible.width(),
                                           disponible.height() - hauteurBarreDeTitre));
}

double Affichage::facteurPleinEcran(QSize ecran)
{
    const QSize t = tailleDeConception();
    // The smaller ratio keeps the proportions, and the result never goes below 1. For example, a
    // screen 2 times as wide and 1.5 times as tall as the design gives 1.5.
    return std::max(1.0, std::min(double(ecran.width()) / t.width(),
                                  double(ecran.height()) / t.height()));
}

double Affichage::facteurNormal(Contexte& ctx)
{
    const int z = Preferences::zoom(ctx.magasin);
    // A stored zoom of 0 or less means "Automatique". A percentage such as 150 gives 1.5.
    return (z > 0 ? z : zoomAutomatique(ctx.p.zoneDisponible())) / 100.0;
}

double Affichage::facteurPlateau(Contexte& ctx)
{
    return Preferences::pleinEcran(ctx.magasin) ? facteurPleinEcran(ctx.p.tailleEcran())
                                                : facteurNormal(ctx);
}

void Affichage::appliquer(Contexte& ctx)
{
    ctx.p.sonActif = Preferences::son(ctx.magasin);
    // Only the normal factor is applied: the full-screen factor concerns the board alone.
    Fenetres::definirZoom(facteurNormal(ctx));
}
