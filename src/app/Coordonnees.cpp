#include "app/Coordonnees.h"

// TEMPOLINO_VERSION is given to this file alone by the build, from the CMake project's
// version, which the package carries too.
const QString Coordonnees::numeroVersion = QStringLiteral(TEMPOLINO_VERSION);
const QString Coordonnees::version = QStringLiteral("Version ") + Coordonnees::numeroVersion;
