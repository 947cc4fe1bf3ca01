#pragma once

#include <QString>

// The sets of four words of exercise 10: three infinitives of one kind and an odd one
// out (a noun, an adjective, a participle, or a verb of another group), with the sentence
// that explains it. An odd one said to be no verb is the infinitive of no verb at all, in
// the program or in French ("boulanger" is one: it is not used). The first group's sets come first, then the second's, then the
// third's; the verb group drawn for the player chooses among them.
struct SerieIntrus {
    const char* mots[4];     // UTF-8
    int intrus;              // 0..3
    const char* explication; // UTF-8

    QString mot(int i) const { return QString::fromUtf8(mots[i]); }
    QString texteExplication() const { return QString::fromUtf8(explication); }
};

namespace IntrusExercice10 {
constexpr int nombreSeries = 21;

// Set n (1..21); set 1 for any other number.
const SerieIntrus& serie(int n);

// The sets of a verb group: "a" 1 to 8, "b" 9 to 16, "c" 17 to 21; all 21 for anything
// else (no group drawn).
struct Plage {
    int debut;
    int fin;
};
Plage plage(const QString& codeGroupe);

// The set drawn with a number x in [0, 1): the floor of debut + x * (fin - debut + 1).
int serieTiree(Plage p, double x);

// The word as the window shows it, one space on each side.
QString texteMot(const QString& mot);
} // namespace IntrusExercice10
