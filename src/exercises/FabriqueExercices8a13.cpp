#include "FabriquesExercices.h"

FabriqueExercice fabriqueExercices8a13(int n)
{
    switch (n) {
    default:
        return nullptr;
    }
}
