#pragma once

#include <QString>

// Player names as the game shows them.
namespace NomJoueur {
// Each word's first letter in capitals and the rest in lower case: "MARIE" -> "Marie",
// "jean-luc" -> "Jean-Luc". Words are separated by blanks and hyphens.
QString recaser(const QString& nom);
// True when the name holds something besides blanks.
bool estRempli(const QString& nom);
} // namespace NomJoueur
