/*
 * Holds the one table of the window factories of exercise kinds 1 to 19, each one
 * fabriquerExercice instantiated for that kind's window class. fabrique(n) checks the range and
 * returns the entry for n, and any caller that gets a factory builds the window by calling it.
 */
#include "exercises/RegistreExercices.h"

#include "exercises/e01_conjuguer/Exercice1.h"
#include "exercises/e02_trouver_verbe/exercice2.h"
#include "exercises/e03_infinitif/exercice3.h"
#include "exercises/e04_temps/exercice4.h"
#include "exercises/e05_auxiliaire/exercice5.h"
#include "exercises/e06_participe_passe/exercice6.h"
#include "exercises/e07_participe_present/exercice7.h"
#include "exercises/e08_relier_sujet/exercice8.h"
#include "exercises/e09_groupe_sujet/exercice9.h"
#include "exercises/e10_intrus/exercice10.h"
#include "exercises/e11_verbes_du_groupe/exercice11.h"
#include "exercises/e12_genre_nombre/exercice12.h"
#include "exercises/e13_personne/exercice13.h"
#include "exercises/e14_infinitif_du_participe/exercice14.h"
#include "exercises/e15_complement_de_temps/exercice15.h"
#include "exercises/e16_mot_de_temps/exercice16.h"
#include "exercises/e17_pronom_personnel/exercice17.h"
#include "exercises/e18_nom_du_pronom/exercice18.h"
#include "exercises/e19_groupe_du_verbe/exercice19.h"

#include <array>

namespace {
// The row at index n − 1 holds kind n. Reordering the rows would open the wrong window for a
// number.
constexpr std::array<FabriqueExercice, 19> fabriques = {
    &fabriquerExercice<Exercice1>,  &fabriquerExercice<exercice2>,  &fabriquerExercice<exercice3>,
    &fabriquerExercice<exercice4>,  &fabriquerExercice<exercice5>,  &fabriquerExercice<exercice6>,
    &fabriquerExercice<exercice7>,  &fabriquerExercice<exercice8>,  &fabriquerExercice<exercice9>,
    &fabriquerExercice<exercice10>, &fabriquerExercice<exercice11>, &fabriquerExercice<exercice12>,
    &fabriquerExercice<exercice13>, &fabriquerExercice<exercice14>, &fabriquerExercice<exercice15>,
    &fabriquerExercice<exercice16>, &fabriquerExercice<exercice17>, &fabriquerExercice<exercice18>,
    &fabriquerExercice<exercice19>,
};
} // namespace

FabriqueExercice RegistreExercices::fabrique(int n) {
    // Numbers outside the table give nullptr rather than reading past it. For example, 0 and 20
    // give nullptr, while 19 gives index 18, the last row.
    if (n < 1 || n > static_cast<int>(fabriques.size())) return nullptr;
    return fabriques[static_cast<std::size_t>(n - 1)];
}
