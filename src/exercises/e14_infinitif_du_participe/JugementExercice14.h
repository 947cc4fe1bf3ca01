#pragma once

#include <QString>

struct Question;

// Exercise 14 without its window: the infinitive typed for a past participle. Outer spaces
// and letter case do not matter, accents and inner spaces do; a pronominal verb is right
// with or without its reflexive pronoun (s'endormir, endormir).
namespace JugementExercice14 {
// True when something other than spaces was typed.
bool reponseDonnee(const QString& tape);
bool estJuste(const Question& q, const QString& tape);
} // namespace JugementExercice14
