#include "exercises/cadre/TempsExercice.h"

#include "state/EtatJeu.h"

#include <cmath>
#include <cstdlib>

double TempsExercice::finExercice(double secondes) {
    const double bas = std::floor(secondes);
    const double reste = secondes - bas;
    if (reste > 0.5) return bas + 1;
    if (reste < 0.5) return bas;
    return std::fmod(bas, 2.0) == 0.0 ? bas : bas + 1;
}

void TempsExercice::ajouteTemps(EtatJeu& etat, int joueur, double debut, double fin,
                                int reponseFausse) {
    if (joueur != 1 && joueur != 2) return;
    // A hair of tolerance: 100 x 100.4 must count as 10040, not 10039.999..., or a
    // difference that is whole on the clock would lose a hundredth to the binary fractions.
    const double centiemes = std::floor(100.0 * fin - 100.0 * debut + 1e-7);
    const long long total = (long long)etat.scoreJoueur[joueur] + (long long)centiemes +
                            500LL * (long long)reponseFausse;
    etat.scoreJoueur[joueur] = int(std::llabs(total));
}
