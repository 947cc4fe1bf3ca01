#include "engine/FamillesGroupe3.h"

#include "engine/Famille.h"

const std::vector<EntreeFamille>& famillesGroupe3Ir()
{
    static const std::vector<EntreeFamille> familles{};
    return familles;
}
