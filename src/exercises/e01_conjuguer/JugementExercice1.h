#pragma once

#include <QString>
#include <QStringList>

struct Question;

// How exercise 1 judges a typed verb, without any window. The typed text, once its outer
// blanks are removed and its inner runs of blanks made single, must be one of the admitted
// answers exactly (letter case aside, accents counted): the expected answer, the second
// form of a verb that has two (paie, paye), and with être every agreement the subject
// admits (je suis allé or allée; "On" in the plural too, for "nous"); a verb that takes
// avoir or être alike is right with either (tu as accouru, tu es accouru). The pupil may write the subject before it, as the
// sentence shows it (je dors, j'ai dormi or j' ai dormi, qu'il dorme, que je dorme);
// nothing else may stand before the form or inside it, so that "sont" is never taken for
// "ont" nor "ai bien dormi" for "ai dormi".
namespace JugementExercice1 {
// Outer spaces removed (only spaces: they are what a pupil types around a word).
QString sansEspacesAutour(const QString& texte);

// Upper case, accented letters included (é -> É), so that comparing ignores case only.
QString majuscules(const QString& texte);

// The subject as the sentence line shows it: in the subjunctive behind "Que" ("Que je",
// "Qu'il", "Que Michaël"), otherwise the subject itself; empty at the imperative.
QString sujetAffiche(const Question& q);

// Every answer that is right, as the engine writes it.
QStringList reponsesAdmises(const Question& q);

// The most a pupil may need to type: the longest subject the sentence can show, a blank
// and the longest admitted form of any verb of the program in any tense; worked out
// from the catalogue once.
int longueurMaximale();

// True when the typed text is right for the question. The text is taken as typed; an
// empty text (after removing the outer spaces) is never right.
bool estJuste(const Question& q, const QString& tape);
} // namespace JugementExercice1
