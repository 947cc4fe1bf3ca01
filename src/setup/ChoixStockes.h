#pragma once

#include <QString>

struct EtatJeu;
class Magasin;

// How the setup windows read and write a player's remembered choices. Values read from
// a damaged or hand-edited store fall back to "not selected" rather than failing.
class ChoixStockes {
public:
    // True while player n's stored choices may be reused ("Comme la dernière fois").
    static bool reutilisable(const Magasin& m, int n);
    // Forgets that player n's stored choices may be reused.
    static void oublier(Magasin& m, int n);

    // Exercise k (0..18) of player j: 1 selected, 3 not available, 0 otherwise.
    static int lireExo(const Magasin& m, int j, int k);
    static void ecrireExo(Magasin& m, int j, int k, int valeur);

    // Notion a (0..17) of player j; an absent key reads as not selected.
    static bool lireNotion(const Magasin& m, int j, int a);
    static void ecrireNotion(Magasin& m, int j, int a, bool coche);

    // Family k of group g of player j: 1 or 0.
    static int lireFamille(const Magasin& m, int groupe, int j, int k);
    static void ecrireFamille(Magasin& m, int groupe, int j, int k, int valeur);
    // Stores every family flag of group g of player j as it is in memory.
    static void ecrireFamilles(Magasin& m, const EtatJeu& etat, int groupe, int j);

    // True when the tenses, groups or impersonal modes of player j differ from those of
    // the last game played: the exercise choice stored then was made for other notions.
    static bool notionsChangees(const Magasin& m, const EtatJeu& etat, int j);
};
