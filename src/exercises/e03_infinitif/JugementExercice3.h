#pragma once

#include <QString>

struct Question;

// Exercise 3 without its window: the sentence shown with its conjugated verb, its
// alignment, and the judging of the infinitive the pupil types.
namespace JugementExercice3 {
// The subject as the sentence shows it: in the subjunctive, behind " Que" ("Que je",
// " Qu' il").
QString sujetAffiche(const Question& q);

// The sentence: subject, verb in lower case, complement, each followed by a space. At the
// imperative the verb comes first with its capital.
QString phrase(const Question& q, const QString& sujet);

// A long sentence (more than 50 characters with its subject) is left-aligned, a shorter
// one centred. At the imperative the length counted is that of the sentence with its
// empty subject and the space after it.
bool aGauche(const Question& q, const QString& sujet);

// Right when the typed text, outer spaces removed, is the infinitive, with or without the
// reflexive pronoun of a pronominal verb, ignoring letter case but not accents; the
// spelling of the 1990 rectifications (connaitre, s'assoir) is right as well.
bool estJuste(const Question& q, const QString& tape);
} // namespace JugementExercice3
