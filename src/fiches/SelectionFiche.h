#pragma once

#include "state/EtatJeu.h"

#include <QList>
#include <QString>
#include <array>

class Magasin;

// What a worksheet draws from: tenses, verb families (a group is chosen when one of its
// families is), pronominal verbs or not, and the subjects of level I or all of them. Made
// from a player's choices as the game stores them, or ticked directly by the teacher.
struct SelectionFiche {
    QString codesTemps;                 // tense codes "a".."k", as the tense window writes them
    std::array<QList<int>, 4> familles; // [1..3]: family indexes of each group (Familles)
    bool pronominaux = false;
    bool niveauI = false; // the twelve subjects of level I only

    // The groups that have a family, "a" first group, "b" second, "c" third.
    QString groupes() const;
    // The codes of group g (1..3) the draw picks among, each family's code repeated by its
    // weight, as the game's draw weights them.
    QString codesFamilles(int groupe) const;
    // Nothing to draw: no tense or no family.
    bool vide() const;

    // The game state the generator draws from for a sheet of exercise genre (1, 3, 5):
    // player 1 with these choices.
    EtatJeu etat(int genre) const;

    // Player j's (1 or 2) last choices in the store: the boxes of the tense window, the
    // families of each group and the level I or II of the levels window. A player who has
    // never chosen gets what the level stored for them gives by default.
    static SelectionFiche duJoueur(const Magasin& magasin, int j);

    // The players the store knows: the names typed last for player 1 and player 2, with
    // their number; a name never typed is left out.
    struct Joueur {
        int numero;
        QString nom;
    };
    static QList<Joueur> joueursConnus(const Magasin& magasin);

    bool operator==(const SelectionFiche&) const = default;
};
