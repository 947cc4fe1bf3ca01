#pragma once

#include "engine/Moteur.h"

#include <vector>

// The third-group families: the -ir and -oir verbs with avoir, être and aller, and the
// -re verbs. Codes are case-sensitive characters ("o" devoir, "O" lire).
const std::vector<EntreeFamille>& famillesGroupe3Ir();
const std::vector<EntreeFamille>& famillesGroupe3Re();
