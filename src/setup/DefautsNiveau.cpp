#include "DefautsNiveau.h"

#include "ChoixStockes.h"
#include "Familles.h"
#include "state/EtatJeu.h"
#include "state/Magasin.h"

#include <array>

namespace {
// The lowest level at which each thing is part of the defaults (7: never).
constexpr std::array<int, 19> niveauExercice{
    1, 2, 2, 1, 1, 3, 3, 1, 2, 3, // exercises 1..10
    3, 2, 2, 4, 1, 1, 2, 1, 3,    // exercises 11..19
};

constexpr std::array<int, 18> niveauNotion{
    1, 2, 1,    // groups 1, 2, 3
    1, 3, 3,    // infinitive, present participle, past participle
    1, 2, 3, 2, // present, future, imperfect, passé composé
    4, 4, 5, 5, // passé simple, plus-que-parfait, futur antérieur, passé antérieur
    3, 4, 4,    // imperative, subjunctive, conditional
    3,          // pronominal verbs
};

// First group, index 0..12: -CER, -GER come at CE1, -IER at CE2, the general case at CP.
constexpr std::array<int, 13> niveauGroupeUn{2, 2, 4, 4, 4, 4, 4, 4, 3, 4, 4, 4, 1};
// Second group: haïr (0) at CE2, the general case (1) at CE1.
constexpr std::array<int, 2> niveauGroupeDeux{3, 2};

struct FamilleTrois {
    int k;
    int niveau;
};
// Third-group families that come before ADO; every other one comes at ADO.
constexpr std::array<FamilleTrois, 15> niveauGroupeTrois{{
    {101, 1}, // être
    {103, 1}, // avoir
    {68, 2},  // aller
    {96, 2},  // faire
    {69, 3},  // tenir
    {71, 3},  // sentir
    {78, 3},  // prendre
    {80, 3},  // mettre
    {90, 3},  // voir
    {59, 3},  // dire
    {91, 3},  // savoir
    {57, 3},  // écrire
    {83, 4},  // boire
    {89, 4},  // recevoir
    {81, 4},  // peindre
}};
} // namespace

QString DefautsNiveau::nomNiveau(int niveau) {
    static const std::array<const char*, 6> noms{"CP", "CE1", "CE2", "CM1", "CM2", "ADO"};
    if (niveau < 1 || niveau > 6) return QString();
    return QString::fromLatin1(noms[size_t(niveau - 1)]);
}

bool DefautsNiveau::exercice(int niveau, int k) {
    return k >= 0 && k < 19 && niveauExercice[size_t(k)] <= niveau;
}

bool DefautsNiveau::notion(int niveau, int a) {
    return a >= 0 && a < 18 && niveauNotion[size_t(a)] <= niveau;
}

bool DefautsNiveau::famille(int niveau, int groupe, int k) {
    if (groupe == 1) return k >= 0 && k <= 12 && niveauGroupeUn[size_t(k)] <= niveau;
    if (groupe == 2) return k >= 0 && k <= 1 && niveauGroupeDeux[size_t(k)] <= niveau;
    if (k < 56 || k > 103) return false;
    for (const auto& f : niveauGroupeTrois)
        if (f.k == k) return f.niveau <= niveau;
    return niveau >= 6;
}

void DefautsNiveau::calculerDefauts(EtatJeu& etat, Magasin& magasin, int niveau1, int niveau2) {
    // One replacement of the store file for the whole action.
    Magasin::Lot lot(magasin);
    const std::array<int, 3> niveaux{0, niveau1, niveau2};
    for (int n = 1; n <= 2; ++n) {
        // A player whose last choices are to be reused keeps the stored exercise choice:
        // the defaults would otherwise wipe it at the start of every run.
        const bool garder = ChoixStockes::reutilisable(magasin, n);
        for (int k = 0; k < 19; ++k) {
            etat.choixExos[n][size_t(k)] = exercice(niveaux[n], k) ? 1 : 0;
            if (!garder) ChoixStockes::ecrireExo(magasin, n, k, etat.choixExos[n][size_t(k)]);
        }
    }
    for (int n = 1; n <= 2; ++n) {
        etat.notionsChoisies[n].fill(0);
        etat.choixVerbes1[n].fill(0);
        etat.choixVerbes2[n].fill(0);
        etat.choixVerbes3[n].fill(0);
    }
    for (int n = 1; n <= 2; ++n) {
        for (int a = 0; a < 18; ++a)
            etat.notionsChoisies[n][size_t(a)] = notion(niveaux[n], a) ? 1 : 0;
        for (int g = 1; g <= 3; ++g) {
            for (int k = Familles::premier(g); k <= Familles::dernier(g); ++k)
                Familles::choix(etat, g, n, k) = famille(niveaux[n], g, k) ? 1 : 0;
            Familles::codes(etat, g, n) = Familles::codesCoches(etat, g, n);
        }
    }
}
