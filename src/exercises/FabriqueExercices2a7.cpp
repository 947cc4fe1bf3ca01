#include "FabriquesExercices.h"

#include "exercice2.h"
#include "exercice3.h"

FabriqueExercice fabriqueExercices2a7(int n) {
    switch (n) {
    case 2:
        return &fabriquerExercice<exercice2>;
    case 3:
        return &fabriquerExercice<exercice3>;
    default:
        return nullptr;
    }
}
