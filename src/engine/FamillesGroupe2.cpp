#include "engine/FamillesGroupe2.h"

#include "engine/Famille.h"

const std::vector<EntreeFamille>& famillesGroupe2()
{
    static const std::vector<EntreeFamille> familles{};
    return familles;
}
