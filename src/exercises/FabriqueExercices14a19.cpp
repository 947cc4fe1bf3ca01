#include "FabriquesExercices.h"

FabriqueExercice fabriqueExercices14a19(int n)
{
    switch (n) {
    default:
        return nullptr;
    }
}
