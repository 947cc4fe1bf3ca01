#include "engine/FamillesGroupe1.h"

#include "engine/Famille.h"

const std::vector<EntreeFamille>& famillesGroupe1()
{
    static const std::vector<EntreeFamille> familles{};
    return familles;
}
