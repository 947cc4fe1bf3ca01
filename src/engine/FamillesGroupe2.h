#pragma once

#include "engine/Moteur.h"

#include <vector>

// The two second-group families: "b" regular -ir verbs (finir), "a" haïr.
const std::vector<EntreeFamille>& famillesGroupe2();
