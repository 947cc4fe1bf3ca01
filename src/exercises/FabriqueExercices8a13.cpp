#include "FabriquesExercices.h"
#include "exercice12.h"

FabriqueExercice fabriqueExercices8a13(int n)
{
    switch (n) {
    case 12:
        return &fabriquerExercice<exercice12>;
    default:
        return nullptr;
    }
}
