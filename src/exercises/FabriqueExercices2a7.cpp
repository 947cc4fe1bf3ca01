#include "FabriquesExercices.h"

#include "exercice2.h"

FabriqueExercice fabriqueExercices2a7(int n)
{
    switch (n) {
    case 2:
        return &fabriquerExercice<exercice2>;
    default:
        return nullptr;
    }
}
