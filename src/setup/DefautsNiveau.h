#pragma once

#include <QString>

struct EtatJeu;
class Magasin;

// What each school level starts with: the exercises, the notions and the verb families.
// Each level adds to the ones below it.
class DefautsNiveau {
public:
    // "CP", "CE1", "CE2", "CM1", "CM2", "ADO" for levels 1..6.
    static QString nomNiveau(int niveau);

    static bool exercice(int niveau, int k); // exercise k + 1, k = 0..18
    static bool notion(int niveau, int a);   // notion a = 0..17
    static bool famille(int niveau, int groupe, int k);

    // The defaults of both players from their levels: exercises, notions, family flags
    // and the family code texts (each code once; game start weights them). The exercise
    // defaults are stored too, except for a player whose stored choices are to be reused.
    static void calculerDefauts(EtatJeu& etat, Magasin& magasin, int niveau1, int niveau2);
};
