/*
 * Holds the verb families of each conjugation group as constant tables (index, window text, draw
 * weight) and maps a group and family index to its code character, weight, store key and the
 * matching per-player fields of EtatJeu. Groups 1 and 2 use indexes from 0 and group 3 uses
 * 56..103; any group value other than 1 or 2 is handled as the third group by every function here.
 * codesCoches walks premier..dernier and collects the code of each flagged family.
 * initialiserPoids copies the table weights into both players' weight arrays.
 */
#include "Familles.h"

#include "state/EtatJeu.h"
#include "state/Magasin.h"

namespace Familles {

// Rows are in window order, not index order: the general case, index 12, comes first. poids
// therefore searches by k rather than by position.
const std::array<LigneTerminaison, 13> groupeUn{{
    {12, "-ER", "cas général", 15},
    {0, "-CER", "comme placer...", 3},
    {1, "-GER", "comme manger...", 3},
    {2, "-E.ER", "comme peser,  lever...", 2},
    {3, "-É.ER", "comme céder...", 3},
    {4, "-ELER     -ETER", "comme jeter, appeler...", 3},
    {5, "-ELER     -ETER", "comme modeler, acheter...", 1},
    {6, "-ÉER", "comme créer...", 1},
    {7, "-ÉGER", "comme assiéger...", 1},
    {8, "-IER", "comme apprécier", 2},
    {9, "-AYER", "comme payer...", 2},
    {10, "-OYER  -UYER", "comme broyer, appuyer...", 2},
    {11, "-OYER", "comme envoyer...", 1},
}};

const std::array<LigneTerminaison, 2> groupeDeux{{
    {1, "-IR", "cas général", 8},
    {0, "-ÏR", "comme haïr", 1},
}};

// Must stay in index order with no gaps, because poids reads a row at k - 56 without checking its
// k.
const std::array<LigneModele, 48> groupeTrois{{
    {56, "comme cuire", 3},
    {57, "comme écrire", 1},
    {58, "comme rire", 1},
    {59, "comme dire", 1},
    {60, "comme lire", 1},
    {61, "vivre", 1},
    {62, "suivre", 1},
    {63, "comme conclure", 1},
    {64, "comme plaire", 1},
    {65, "comme traire", 1},
    {66, "comme vaincre", 1},
    {67, "comme asseoir", 2},
    {68, "aller", 1},
    {69, "comme tenir...", 2},
    {70, "comme acquérir...", 1},
    {71, "comme sentir...", 2},
    {72, "comme vêtir...", 1},
    {73, "comme couvrir...", 1},
    {74, "comme cueillir...", 1},
    {75, "comme assaillir...", 1},
    {76, "comme bouillir...", 1},
    {77, "comme rendre...", 5},
    {78, "comme prendre", 1},
    {79, "comme battre", 2},
    {80, "comme mettre", 1},
    {81, "comme peindre...", 1},
    {82, "croire", 1},
    {83, "comme boire", 1},
    {84, "comme dormir...", 1},
    {85, "comme courir...", 1},
    {86, "comme mourir...", 1},
    {87, "comme servir...", 1},
    {88, "comme fuir...", 1},
    {89, "comme recevoir", 1},
    {90, "comme voir", 1},
    {91, "comme savoir", 1},
    {92, "comme devoir", 1},
    {93, "comme pouvoir", 1},
    {94, "comme vouloir", 1},
    {95, "comme craindre", 1},
    {96, "comme faire", 1},
    {97, "comme connaître", 1},
    {98, "comme résoudre", 1},
    {99, "comme coudre", 1},
    {100, "comme moudre", 1},
    {101, "être", 1},
    {102, "comme croître", 1},
    {103, "avoir", 1},
}};

// Each of the 48 indexes 56..103 appears exactly once over the three columns.
const std::array<std::array<int, 16>, 3> colonnesTrois{{
    {101, 103, 68, 69, 70, 71, 72, 73, 74, 75, 76, 84, 85, 86, 87, 88},
    {89, 90, 91, 92, 93, 94, 67, 77, 78, 79, 80, 81, 95, 66, 65, 96},
    {64, 97, 82, 102, 83, 63, 99, 98, 100, 62, 61, 60, 59, 58, 57, 56},
}};

// With dernier, gives the inclusive index range of a group: 0..12, 0..1 or 56..103.
int premier(int groupe) {
    return groupe == 3 ? 56 : 0;
}

int dernier(int groupe) {
    return groupe == 1 ? 12 : groupe == 2 ? 1 : 103;
}

QChar code(int groupe, int k) {
    // First and second groups: "a" for index 0 onwards; third group: "K" for 56 to "z"
    // for 103, with the six characters between "Z" and "a" among them.
    return QChar(groupe == 3 ? k + 19 : k + 97);
}

// Example: poids(1, 12) finds the general-case row and gives 15, and poids(3, 77) reads
// groupeTrois[21] and gives 5. An index absent from the group's table, or a third-group index
// outside 56..103, gives 0.
int poids(int groupe, int k) {
    if (groupe == 1) {
        for (const auto& l : groupeUn)
            if (l.k == k) return l.poids;
    } else if (groupe == 2) {
        for (const auto& l : groupeDeux)
            if (l.k == k) return l.poids;
    } else if (k >= 56 && k <= 103) {
        return groupeTrois[size_t(k - 56)].poids;
    }
    return 0;
}

QString legendeTrois(int k) {
    // These five indexes are être, avoir, aller, vivre and suivre, the models that are a single
    // verb.
    const bool seul = k == 101 || k == 103 || k == 68 || k == 61 || k == 62;
    return seul ? QStringLiteral("verbe") : QStringLiteral("verbes");
}

// k is used unshifted, so third-group flags are addressed by 56..103 as they stand. The result is
// a reference, so callers can write the flag through it.
int& choix(EtatJeu& etat, int groupe, int j, int k) {
    if (groupe == 1) return etat.choixVerbes1[j][size_t(k)];
    if (groupe == 2) return etat.choixVerbes2[j][size_t(k)];
    return etat.choixVerbes3[j][size_t(k)];
}

int choix(const EtatJeu& etat, int groupe, int j, int k) {
    // Casts away const only to reuse the lookup above. The result is returned by value, so nothing
    // is written.
    return choix(const_cast<EtatJeu&>(etat), groupe, j, k);
}

QString& codes(EtatJeu& etat, int groupe, int j) {
    if (groupe == 1) return etat.verbesGroupe1[j];
    if (groupe == 2) return etat.verbesGroupe2[j];
    return etat.verbesGroupe3[j];
}

QString cle(int groupe, int p, int k) {
    if (groupe == 1) return Magasin::cleGroupeUn(p, k);
    if (groupe == 2) return Magasin::cleGroupeDeux(p, k);
    return Magasin::cleGroupeTrois(p, k);
}

// Only a flag equal to 1 counts. Example: in group 2, with both families flagged, the result is
// "ab".
QString codesCoches(const EtatJeu& etat, int groupe, int j) {
    QString texte;
    for (int k = premier(groupe); k <= dernier(groupe); ++k)
        if (choix(etat, groupe, j, k) == 1) texte += code(groupe, k);
    return texte;
}

// Fills the second dimension for players 1 and 2 only. Third-group weights go at indexes 56..103,
// the same as the flags.
void initialiserPoids(EtatJeu& etat) {
    for (int j = 1; j <= 2; ++j) {
        for (int k = 0; k <= 12; ++k)
            etat.poidsFamille1[size_t(k)][j] = poids(1, k);
        for (int k = 0; k <= 1; ++k)
            etat.poidsFamille2[size_t(k)][j] = poids(2, k);
        for (int k = 56; k <= 103; ++k)
            etat.poidsFamille3[size_t(k)][j] = poids(3, k);
    }
}

} // namespace Familles
