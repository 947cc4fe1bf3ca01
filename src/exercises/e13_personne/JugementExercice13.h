#pragma once

#include <QString>

// Exercise 13 without its window: the six persons as the option buttons name them, how the
// subject is written in the window, and the judging of the person chosen.
namespace JugementExercice13 {
// Nothing chosen yet.
constexpr int aucune = 10;

// "1 ère personne du singulier" .. "3 ème personne du pluriel" for persons 1..6; empty
// for any other number.
QString libelle(int personne);

// The subject as the window shows it: names of people keep their capital ("Michaël"),
// a subject opened by a common word loses it ("les enfants").
QString sujetAffiche(const QString& sujet);

// Right when the person chosen is the subject's.
inline bool estJuste(int choisie, int attendue) {
    return choisie != aucune && choisie == attendue;
}
} // namespace JugementExercice13
