#pragma once

#include <QChar>
#include <QString>
#include <array>

struct EtatJeu;
class Magasin;

// The verb families the pupil can pick, group by group: their index, code, the texts of
// the particular-verb windows and their weight in the draw. Group g is 1, 2 or 3;
// indexes are 0..12 (first group), 0..1 (second group) and 56..103 (third group).
namespace Familles {

// A row of the first- or second-group window: "Les verbes en " + ending + example.
struct LigneTerminaison {
    int k;
    const char* terminaison;
    const char* exemple;
    int poids;
};

// A third-group family: its model label and weight.
struct LigneModele {
    int k;
    const char* libelle;
    int poids;
};

// Rows of the first-group window, top to bottom (the general case first).
extern const std::array<LigneTerminaison, 13> groupeUn;
// Rows of the second-group window, top to bottom.
extern const std::array<LigneTerminaison, 2> groupeDeux;
// Third-group families in index order 56..103.
extern const std::array<LigneModele, 48> groupeTrois;
// The three columns of the third-group window, each top to bottom.
extern const std::array<std::array<int, 16>, 3> colonnesTrois;

int premier(int groupe);
int dernier(int groupe);
// The family's code character in the draw texts.
QChar code(int groupe, int k);
// The family's weight: how many times its code goes into the draw text.
int poids(int groupe, int k);
// "verbe" for the few models that are one verb (être, avoir, aller, vivre, suivre).
QString legendeTrois(int k);

// The family flag choixVerbes1..3 and the code text verbesGroupe1..3 of player j.
int& choix(EtatJeu& etat, int groupe, int j, int k);
int choix(const EtatJeu& etat, int groupe, int j, int k);
QString& codes(EtatJeu& etat, int groupe, int j);
// The store key of family k of group g for player part p.
QString cle(int groupe, int p, int k);
// The codes of the flagged families of a group, once each, in index order.
QString codesCoches(const EtatJeu& etat, int groupe, int j);

// The fixed weights of every family for both players, set at the start of each run.
void initialiserPoids(EtatJeu& etat);

} // namespace Familles
