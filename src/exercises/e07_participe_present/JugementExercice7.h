#pragma once

#include <QString>
#include <QStringList>

struct Question;

// Exercise 7 without its window: the present participle typed for an infinitive.
namespace JugementExercice7 {
// The present participle shown in the correction: stem and ending, without the pronoun.
QString participePresent(const Question& q);

// Every form that is right: the participle with and without the reflexive pronoun of a
// pronominal verb, and the same with the second ending a few verbs admit (assoyant).
QStringList formesAdmises(const Question& q);

// Right when the typed text, outer spaces removed, is one of the admitted forms, ignoring
// letter case but not accents.
bool estJuste(const Question& q, const QString& tape);
} // namespace JugementExercice7
