#pragma once

#include <QString>

struct Question;

// Exercise 6 without its window: the past participle typed for an infinitive.
namespace JugementExercice6 {
// Only a text box left exactly empty counts as no answer: spaces are an answer, a wrong one.
bool reponseDonnee(const QString& tape);

// Right when the typed text, outer spaces removed, is the past participle without any
// agreement, ignoring letter case but not accents.
bool estJuste(const Question& q, const QString& tape);
} // namespace JugementExercice6
