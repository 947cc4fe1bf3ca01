#pragma once

#include "suivi/ListeRevision.h"

#include <QList>
#include <QString>
#include <functional>

struct EtatJeu;
struct Question;
class Plateforme;

// The draw of a turn's exercise and question: one letter of the current player's
// exercises, then a question from the generator, drawn again while the pair does not
// suit (FaisabiliteTirage::convient: exercise 5 needs a compound tense; exercises 8, 9 and 13 cannot be asked at the
// imperative), and drawn again while it repeats a question the player was asked lately
// (a repeat is taken after half the attempts). The draw is bounded: when nothing fitting
// turns up, exercise 1 is asked, which suits every tense.
// With "Revoir mes erreurs", an exercise that conjugates (1 to 7) takes about one question
// in two from the player's review list instead of the generator.
class TirageExercice {
public:
    static constexpr int essaisMax = 60;
    static constexpr int exerciceDeRepli = 1;

    // Exercise number of a letter: "a" is 1 .. "s" is 19; 0 for any other character.
    static int numeroDeLettre(QChar lettre);
    // The player's letters whose exercise window exists, repeats kept, in their order.
    static QString lettresJouables(const QString& exos, const std::function<bool(int)>& existe);

    struct Resultat {
        int numExercice = exerciceDeRepli;
        int essais = 0;     // questions generated
        bool repli = false; // nothing fitting was found: exercise 1 asked
        bool revision = false; // the question is a pair of the review list
    };
    // Draws for etat.joueurCourant and fills numExercice, exoCourant and the question.
    // revision: the pairs of the player's review list (empty: every question as usual).
    static Resultat tirer(EtatJeu& etat, Question& q, Plateforme& p,
                          const std::function<bool(int)>& existe,
                          const QList<PaireRevision>& revision = {});
};
