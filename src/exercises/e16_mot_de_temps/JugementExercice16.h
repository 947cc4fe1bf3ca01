#pragma once

#include <QString>

// Exercise 16 without its window: the sentence with its blank for the time word, the
// word that fits each of the four tenses, and the judging of the word chosen.
namespace JugementExercice16 {
// "Aujourd'hui" for the present, "Demain" for the future, "Hier" for the imperfect and
// the passé composé; empty for any other tense.
QString motJuste(const QString& tempsDemande);

bool estJuste(const QString& tempsDemande, const QString& choix);

// The sentence: 26 spaces (where the list stands), ", ", then the subject, the verb and
// the complement. A subject that is a name (first letter S, A or M) keeps its capital;
// any other is written in lower case with its verb. An elided subject ("J'") is joined to
// its verb without a space: "j'ai mangé".
QString phrase(const QString& sujet, const QString& reponseAttendue, const QString& complement);

// "le verbe MANGER est conjugué au FUTUR".
QString raison(const QString& infinitif, const QString& tempsDemande);
} // namespace JugementExercice16
