#pragma once

#include <QString>
#include <array>

struct EtatJeu;
class Magasin;

// Game start: turns each playing player's choices into the texts the board draws from,
// the exercise letters and the weighted family codes.
class DebutPartie {
public:
    struct Textes {
        QString exos;
        std::array<QString, 4> verbes; // verbes[1..3]: first, second, third group
    };

    // Exercise letters "a".."s" of player i in increasing order: the stored choice while
    // it may be reused, the choice of this run otherwise. An exercise the chosen notions
    // do not allow is never among them.
    static QString lettresExos(const EtatJeu& etat, const Magasin& magasin, int i);
    // The codes of group g for player i, each selected family's code repeated by its
    // weight; empty when the group is not enabled.
    static QString codesPonderes(const EtatJeu& etat, int groupe, int i);
    static Textes textes(const EtatJeu& etat, const Magasin& magasin, int i);
    // Why player i cannot start with these texts (a message for the pupil), or empty: no
    // exercise, no verb, or no exercise the draw can ask with the player's tenses.
    static QString refus(const EtatJeu& etat, const Textes& t, int i);

    // Builds the texts of every playing player. When one of them cannot play, returns
    // the message and leaves the state as it was; otherwise stores the texts in the state
    // and returns an empty text. A player who played with this run's exercise choice has
    // it stored, so that "the last time" is the game actually played.
    static QString demarrer(EtatJeu& etat, Magasin& magasin);
};
