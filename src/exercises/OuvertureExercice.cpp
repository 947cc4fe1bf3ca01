#include "OuvertureExercice.h"

#include "help/Contexte.h"

bool OuvertureExercice::existe(int)
{
    return false;
}

void OuvertureExercice::ouvrir(Contexte&, int, QWidget*, const std::function<void(const QString&)>&)
{
}
