/*
 * Maps a player's exercise, notion and family choices to keys of the store's choice section and
 * back. Keys use the player's offset from EtatJeu::decalDe. Reads default to 0 and fold unexpected
 * values into "not selected". The reuse marker and the notions of the last game live in the
 * parameters section.
 */
#include "ChoixStockes.h"

#include "Familles.h"
#include "state/EtatJeu.h"
#include "state/Magasin.h"

bool ChoixStockes::reutilisable(const Magasin& m, int n) {
    // Any non-empty value marks reuse; oublier writes an empty text, which makes this false.
    return !m.lire(Magasin::sectionParametres, Magasin::cleUtilisation(n)).isEmpty();
}

void ChoixStockes::oublier(Magasin& m, int n) {
    m.ecrire(Magasin::sectionParametres, Magasin::cleUtilisation(n), QString());
}

int ChoixStockes::lireExo(const Magasin& m, int j, int k) {
    const int v = m.lireNombre(Magasin::sectionChoix, Magasin::cleExo(EtatJeu::decalDe(j), k), 0);
    // Any other stored value, such as 2, or an absent key, reads as 0.
    return v == 1 || v == 3 ? v : 0;
}

void ChoixStockes::ecrireExo(Magasin& m, int j, int k, int valeur) {
    m.ecrire(Magasin::sectionChoix, Magasin::cleExo(EtatJeu::decalDe(j), k),
             QString::number(valeur));
}

bool ChoixStockes::lireNotion(const Magasin& m, int j, int a) {
    return m.lireNombre(Magasin::sectionChoix, Magasin::cleNotion(EtatJeu::decalDe(j), a), 0) == 1;
}

void ChoixStockes::ecrireNotion(Magasin& m, int j, int a, bool coche) {
    m.ecrire(Magasin::sectionChoix, Magasin::cleNotion(EtatJeu::decalDe(j), a),
             coche ? QStringLiteral("1") : QStringLiteral("0"));
}

int ChoixStockes::lireFamille(const Magasin& m, int groupe, int j, int k) {
    return m.lireNombre(Magasin::sectionChoix, Familles::cle(groupe, EtatJeu::decalDe(j), k), 0) ==
                   1
               ? 1
               : 0;
}

void ChoixStockes::ecrireFamille(Magasin& m, int groupe, int j, int k, int valeur) {
    // Any value other than 1 is written as 0, so the store holds only 0 or 1 for families.
    m.ecrire(Magasin::sectionChoix, Familles::cle(groupe, EtatJeu::decalDe(j), k),
             QString::number(valeur == 1 ? 1 : 0));
}

void ChoixStockes::ecrireFamilles(Magasin& m, const EtatJeu& etat, int groupe, int j) {
    // The batch turns the writes of the whole group into one store replacement.
    Magasin::Lot lot(m);
    for (int k = Familles::premier(groupe); k <= Familles::dernier(groupe); ++k)
        ecrireFamille(m, groupe, j, k, Familles::choix(etat, groupe, j, k));
}

bool ChoixStockes::notionsChangees(const Magasin& m, const EtatJeu& etat, int j) {
    const QString& s = Magasin::sectionParametres;
    // Any single difference in the stored texts counts, even if the other two match.
    return m.lire(s, Magasin::cleVerbes(j)) != etat.tempsJoueur[j] ||
           m.lire(s, Magasin::cleGroupes(j)) != etat.groupesJoueur[j] ||
           m.lire(s, Magasin::cleDivers(j)) != etat.diversJoueur[j];
}
