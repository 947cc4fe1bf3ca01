/*
 * Gives the window factory of exercise 14 to 19 for its number. It is fabriquerExercice
 * instantiated for that exercise's class, and any other number gives nullptr.
 */
#include "Exercice14.h"
#include "Exercice15.h"
#include "Exercice16.h"
#include "Exercice17.h"
#include "Exercice18.h"
#include "Exercice19.h"
#include "FabriquesExercices.h"

FabriqueExercice fabriqueExercices14a19(int n) {
    switch (n) {
    case 14:
        return &fabriquerExercice<exercice14>;
    case 15:
        return &fabriquerExercice<exercice15>;
    case 16:
        return &fabriquerExercice<exercice16>;
    case 17:
        return &fabriquerExercice<exercice17>;
    case 18:
        return &fabriquerExercice<exercice18>;
    case 19:
        return &fabriquerExercice<exercice19>;
    default:
        return nullptr;
    }
}
