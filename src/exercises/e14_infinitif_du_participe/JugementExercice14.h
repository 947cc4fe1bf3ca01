#pragma once

#include <QString>
#include <QStringList>

struct Question;

// Exercise 14 without its window: the infinitive typed for a past participle. Outer spaces
// and letter case do not matter, accents and inner spaces do; a pronominal verb is right
// with or without its reflexive pronoun (s'endormir, endormir). Every verb whose past
// participle is the one shown is right (plu: plaire or pleuvoir), in either spelling of
// the 1990 rectifications (connu: connaître or connaitre).
namespace JugementExercice14 {
// True when something other than spaces was typed.
bool reponseDonnee(const QString& tape);
// Every infinitive that is right for the participle shown, in capitals.
QStringList infinitifsAdmis(const Question& q);
bool estJuste(const Question& q, const QString& tape);
} // namespace JugementExercice14
