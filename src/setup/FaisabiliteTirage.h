#pragma once

#include <QString>

// Which exercises the board's draw can ask with a player's tenses. The board draws an
// exercise and a question, and draws again while the pair does not suit: exercise 5 needs
// a compound tense, exercises 8, 9 and 13 cannot be asked at the imperative. These rules
// live here alone, so that game start can refuse choices the draw could never satisfy,
// with the very rules the draw applies.
class FaisabiliteTirage {
public:
    // True when exercise n can be asked with a question in that tense (its label,
    // "au PRÉSENT"...).
    static bool convient(int numExercice, const QString& tempsDemande);
    // True when at least one tense of the player's codes ("a".."k") suits exercise n.
    static bool possible(int numExercice, const QString& codesTemps);
    // The letters of exos ("a" exercise 1 .. "s" exercise 19) that can be drawn with
    // these tense codes, in their order.
    static QString lettresPossibles(const QString& exos, const QString& codesTemps);
    // Why none of the player's exercises can be drawn with these tenses, as a message for
    // the pupil that says what to change; empty when at least one can be drawn.
    static QString refus(const QString& nom, const QString& exos, const QString& codesTemps);
};
