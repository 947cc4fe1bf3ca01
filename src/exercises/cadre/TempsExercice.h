#pragma once

struct EtatJeu;

// The time score of the exercises: each exercise adds the hundredths of a second it was
// open, and 500 more for a wrong answer, to the player's scoreJoueur (lower is better).
namespace TempsExercice {
// The end time as the score counts it: the time of day to the nearest whole second, a
// half going to the even second (100.5 -> 100, 101.5 -> 102).
double finExercice(double secondes);

// scoreJoueur[joueur] := | old + floor(100 f - 100 d) + 500 w |. The start keeps its
// fractions while the end is rounded, so an exercise closed very quickly may count a
// little below zero; the absolute value is taken of the whole new total.
void ajouteTemps(EtatJeu& etat, int joueur, double debut, double fin, int reponseFausse);
} // namespace TempsExercice
