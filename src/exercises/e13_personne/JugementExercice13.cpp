/*
 * Maps persons 1 to 6 to their option labels and hands the subject's display form to
 * MilieuDeLigne.
 */
#include "exercises/e13_personne/JugementExercice13.h"

#include "exercises/cadre/MilieuDeLigne.h"

namespace {
// clang-format off
constexpr const char* libelles[6] = {
    "1 ère personne du singulier",
    "2 ème personne du singulier",
    "3 ème personne du singulier",
    "1 ère personne du pluriel",
    "2 ème personne du pluriel",
    "3 ème personne du pluriel",
};
// clang-format on
} // namespace

QString JugementExercice13::libelle(int personne) {
    // Any number outside 1..6, such as aucune (10), gives an empty string.
    if (personne < 1 || personne > 6) return {};
    return QString::fromUtf8(libelles[personne - 1]);
}

QString JugementExercice13::sujetAffiche(const QString& sujet) {
    return MilieuDeLigne::ecrire(sujet);
}
