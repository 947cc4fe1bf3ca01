#include "FabriquesExercices.h"

FabriqueExercice fabriqueExercices2a7(int n)
{
    switch (n) {
    default:
        return nullptr;
    }
}
