#pragma once

#include <QString>

class Magasin;

// The classroom's choices, kept per user in a section of the store of their own, so that
// the keys the game always had stay as they are: sound on or off, the display size, full
// screen for the board, and for each player whether the exercises are read aloud and
// whether the questions go back over the verbs missed in earlier games.
namespace Preferences {
inline const QString section = QStringLiteral("preferences");

// Sound on (the default) or off.
bool son(const Magasin& m);
void ecrireSon(Magasin& m, bool actif);

// Display size in percent (100, 125, 150 or 200), or 0 for "Automatique" (the default).
int zoom(const Magasin& m);
void ecrireZoom(Magasin& m, int pourcent);
// The board fills the screen.
bool pleinEcran(const Magasin& m);
void ecrirePleinEcran(Magasin& m, bool actif);

// Player 1 or 2 hears each exercise read aloud when it opens.
bool lecture(const Magasin& m, int joueur);
void ecrireLecture(Magasin& m, int joueur, bool actif);

// Player 1 or 2 meets again the verbs they missed in earlier games ("Revoir mes erreurs").
bool revoir(const Magasin& m, int joueur);
void ecrireRevoir(Magasin& m, int joueur, bool actif);
} // namespace Preferences
