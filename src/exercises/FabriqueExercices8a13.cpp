/*
 * Gives the window factory of exercise 8 to 13 for its number. It is fabriquerExercice
 * instantiated for that exercise's class, and any other number gives nullptr.
 */
#include "FabriquesExercices.h"
#include "exercice10.h"
#include "exercice11.h"
#include "exercice12.h"
#include "exercice13.h"
#include "exercice8.h"
#include "exercice9.h"

FabriqueExercice fabriqueExercices8a13(int n) {
    switch (n) {
    case 8:
        return &fabriquerExercice<exercice8>;
    case 9:
        return &fabriquerExercice<exercice9>;
    case 10:
        return &fabriquerExercice<exercice10>;
    case 11:
        return &fabriquerExercice<exercice11>;
    case 12:
        return &fabriquerExercice<exercice12>;
    case 13:
        return &fabriquerExercice<exercice13>;
    default:
        return nullptr;
    }
}
