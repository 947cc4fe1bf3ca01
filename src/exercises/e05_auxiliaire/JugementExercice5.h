#pragma once

#include <QString>

struct Question;

// Exercise 5 without its window: the sentence around the list of the two auxiliaries and
// the judging of the auxiliary chosen.
namespace JugementExercice5 {
// The two items of the list, in this order: index 0 avoir, 1 être.
QString auxiliaire(int index);

// The verb without its reflexive pronoun and auxiliary: the past participle with the
// agreement the engine chose (the exercise writes it into reponseAttendue).
QString verbeSansAuxiliaire(const Question& q);

// What stands before the list: the subject, the reflexive pronoun and the opening bracket,
// both written as before a consonant ("Je", "me"): an elided "J'" or "m'" would point to
// the auxiliary.
QString debutPhrase(const Question& q);
// The same in the correction, elided as French writes it before the auxiliary ("J'").
QString debutPhraseCorrigee(const Question& q);
// The whole sentence with its auxiliary conjugated, as French writes it ("J'ai dormi
// ...", "Je me suis endormie ..."), for the correction.
QString phraseConjuguee(const Question& q);

// The spaces that put the closing bracket after the list, 75 twips each, from the widths
// (twips) of the beginning of the sentence and of the list.
int nombreEspaces(int largeurDebut, int largeurListe);

// What follows the list: the spaces, the closing bracket, the participle and the
// complement.
QString finPhrase(const Question& q, int espaces);

// Right when the item chosen is the verb's auxiliary (a pronominal verb takes être), or
// the other one for a verb that takes both (accourir) when the participle shown agrees as
// that auxiliary asks.
bool estJuste(const Question& q, int index);

// The right auxiliary's item, for the correction.
QString correction(const Question& q);
} // namespace JugementExercice5
