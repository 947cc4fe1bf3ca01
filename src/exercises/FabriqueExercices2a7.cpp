/*
 * Gives the window factory of exercise 2 to 7 for its number. It is fabriquerExercice instantiated
 * for that exercise's class, and any other number gives nullptr.
 */
#include "FabriquesExercices.h"

#include "exercice2.h"
#include "exercice3.h"
#include "exercice4.h"
#include "exercice5.h"
#include "exercice6.h"
#include "exercice7.h"

FabriqueExercice fabriqueExercices2a7(int n) {
    switch (n) {
    case 2:
        return &fabriquerExercice<exercice2>;
    case 3:
        return &fabriquerExercice<exercice3>;
    case 4:
        return &fabriquerExercice<exercice4>;
    case 5:
        return &fabriquerExercice<exercice5>;
    case 6:
        return &fabriquerExercice<exercice6>;
    case 7:
        return &fabriquerExercice<exercice7>;
    default:
        return nullptr;
    }
}
