#include "engine/FamillesGroupe3.h"

#include "engine/Famille.h"

const std::vector<EntreeFamille>& famillesGroupe3Re()
{
    static const std::vector<EntreeFamille> familles{};
    return familles;
}
