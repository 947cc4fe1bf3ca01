#pragma once

#include <QString>

struct Question;

// How exercise 1 judges a typed verb, without any window. The pupil may type the subject
// too ("je dors") and may put more than one space after the auxiliary: only the start
// (reflexive pronoun and auxiliary) and the end (stem, ending, participle) of the typed
// text are compared with those of the expected answer, ignoring letter case but not
// accents. With être, every agreement the subject admits is right ("Je suis allé" or
// "allée"), and a verb with two admitted forms (paie, paye) takes either.
namespace JugementExercice1 {
// Outer spaces removed (only spaces: they are what a pupil types around a word).
QString sansEspacesAutour(const QString& texte);

// Upper case, accented letters included (é -> É), so that comparing ignores case only.
QString majuscules(const QString& texte);

// True when the typed text is right for the question. The text is taken as typed; an
// empty text (after removing the outer spaces) is never right.
bool estJuste(const Question& q, const QString& tape);
} // namespace JugementExercice1
