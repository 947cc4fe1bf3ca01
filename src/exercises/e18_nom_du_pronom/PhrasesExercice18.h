#pragma once

#include <QString>
#include <array>

// Exercise 18 without its window: the 24 sentences that begin with a personal pronoun,
// each with three nouns of which one can stand for the pronoun, taken in turn.
namespace PhrasesExercice18 {
constexpr int nombre = 24;

struct Phrase {
    QString pronom;
    QString suite; // the rest of the sentence, beginning with a space
    std::array<QString, 3> choix;
    int juste; // 0..2
};

// Item n (1..24); a number out of range is read as item 1.
Phrase phrase(int n);
// The number of the item after the one shown for n: n + 1, and 1 again after 24 (a number
// out of range showed item 1, so 2 comes next).
int suivante(int n);

// The three choices as the record writes them, "a,  b   ou   c", each in the middle of the
// line: a common word loses its capital, a name keeps it.
QString choixEnLigne(const Phrase& p);
} // namespace PhrasesExercice18
