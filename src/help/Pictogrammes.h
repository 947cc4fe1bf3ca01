#pragma once

#include <QPixmap>
#include <QSize>

// The little pictures that our own windows carry on their buttons, drawn at run time so
// that they stay sharp at any size.
namespace Pictogrammes {
// A printer with a sheet coming out.
QPixmap imprimante(QSize taille);
// A loudspeaker with its sound waves: read aloud.
QPixmap hautParleur(QSize taille);
// A door with an arrow going out: leave this window.
QPixmap sortie(QSize taille);
} // namespace Pictogrammes
