#pragma once

#include "suivi/Classes.h"

#include <QList>
#include <QString>

class Magasin;

// A class pupil's own choices and the keys of the settings store a player's choices live
// in. The setup windows read and write player 1's or player 2's keys as they always have;
// while a class pupil plays in that place, those keys are kept in memory only, filled with
// the pupil's choices (and the work of the week over them), and what the windows leave
// there goes back to the pupil. The store's own values, those of the no-class mode, are
// never touched meanwhile.
namespace ChoixPersonnels {

struct Cle {
    QString section;
    QString cle;
    QString nom; // the same for both players: "notion 6", "exo 3", "famille 2 14", "souvslid"
};

// Every key of a player's choices: tenses and groups, exercises, families, level and
// difficulty, "Comme la dernière fois", reading aloud and "Revoir mes erreurs"; the
// display size and the sound go with player 1.
QList<Cle> cles(int joueur);

// The player's choices as the store shows them now.
ChoixEleve lire(const Magasin& m, int joueur);
// The player's keys kept in memory with these values (an absent one reads as absent).
void poser(Magasin& m, int joueur, const ChoixEleve& choix);
// The player's keys read the store's file again.
void rendre(Magasin& m, int joueur);
// True while a pupil's choices stand in for the player's.
bool poses(const Magasin& m, int joueur);

// The pupil's choices with the work of the week over them: its tenses, groups, families
// and exercises, reused as "Comme la dernière fois" so the windows start from them.
ChoixEleve avecTravail(ChoixEleve choix, const TravailSemaine& travail);

// The school level's number for the level slider (1 CP … 6 ADO), 0 when unknown.
int numeroNiveau(const QString& niveau);

} // namespace ChoixPersonnels
