#pragma once

#include "engine/Moteur.h"

#include <vector>

// The thirteen first-group families (codes "a".."m").
const std::vector<EntreeFamille>& famillesGroupe1();
