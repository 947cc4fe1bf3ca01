#pragma once

#include <QString>
#include <array>

// Exercise 12 without its window: which genders and numbers a subject admits, read from
// the agreements the subject table gives it, and how the boxes the pupil ticked compare.
// "Je" may be a boy or a girl but is one person: masculine, feminine and singular; the
// correction ticks all three, and a pupil who ticks only one of the genders is right too.
namespace JugementExercice12 {
// The four boxes, in the order of the window and of the record: masculine, feminine,
// singular, plural.
enum Case { Masculin = 0, Feminin = 1, Singulier = 2, Pluriel = 3 };
using Cases = std::array<bool, 4>;
// accordSujet[genre][nombre] of the question record.
using Accords = std::array<std::array<int, 2>, 2>;

// The letters ("mfs") and the words, each followed by a space ("masculin féminin
// singulier "), of the ticked boxes, in the fixed order m, f, s, p.
struct GenreNombre {
    QString lettres;
    QString mots;
};

// Whether the exercise may ask about subject n (1..37) of the subject table: only a
// subject whose own words show its gender. A first name ("Alizé", "Marc et toi") shows it
// only to whoever knows the name, so none is asked; a subject of either gender ("Je",
// "Sophie et moi") is, since any gender it admits is right.
bool sujetDemande(int numSujet);
// The genders and numbers school grammar gives subject n: those of the subject table
// (which also says what a participle may agree with), except "On", which grammar gives as
// masculine singular whoever it stands for.
Accords accordsEnseignes(int numSujet, const Accords& accordSujet);

// The boxes a subject with these agreements admits.
Cases admises(const Accords& accordSujet);
GenreNombre ecrire(const Cases& cases);
// A gender ticked; a number ticked.
bool genreIndique(const Cases& cases);
bool nombreIndique(const Cases& cases);
// Right when the genders ticked are one or all of those the subject admits (a "Je" may be
// said masculine, feminine, or both) and the numbers ticked are exactly its own.
bool estJuste(const Cases& cochees, const Accords& accordSujet);
} // namespace JugementExercice12
