#pragma once

#include <QString>
#include <array>

struct EtatJeu;

// Which exercises the chosen notions allow. An exercise that needs, say, a compound
// tense cannot be offered to a pupil who chose none.
class DisponibiliteExos {
public:
    // True when exercise numero (1..19) can be offered with these notions, tense codes and
    // groups (the letters of the groups that have at least one chosen family).
    static bool disponible(int numero, const std::array<int, 21>& notions, const QString& temps,
                           const QString& groupes);
    // Why exercise numero cannot be offered, in French, for the pupil who ticks its box
    // in vain: what it needs and where to choose it. Empty for an exercise that is always
    // offered.
    static QString raison(int numero);
    // The letters of player j's ticked groups that have at least one chosen family.
    static QString groupesGarnis(const EtatJeu& etat, int j);

    // Applies the availability to choixExos of player j: an exercise that becomes
    // unavailable is 3; one that comes back (3) is selected again (1); a choice the pupil
    // made (0 or 1) of an available exercise is kept.
    static void appliquer(EtatJeu& etat, int j);
};
