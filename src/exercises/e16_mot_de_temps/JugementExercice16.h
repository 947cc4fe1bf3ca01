#pragma once

#include <QString>
#include <QStringList>

// Exercise 16 without its window: the sentence with its blank for the time word, the
// word that fits each of the four tenses, and the judging of the word chosen.
namespace JugementExercice16 {
// "Aujourd'hui" for the present, "Demain" for the future, "Hier" for the imperfect and
// the passé composé; empty for any other tense.
QString motJuste(const QString& tempsDemande);
// Every word that fits: the passé composé tells of something done, yesterday or earlier
// today ("Aujourd'hui, j'ai mangé une pomme" is as right as "Hier"), so it takes both.
QStringList motsJustes(const QString& tempsDemande);
bool estJuste(const QString& tempsDemande, const QString& choix);
// The words that fit as the correction names them, in capitals: "HIER ou AUJOURD'HUI".
QString motsDeLaCorrection(const QString& tempsDemande);

// The sentence: 26 spaces (where the list stands), ", ", then the subject, the verb and
// the complement. A subject that is a name keeps its capital; one opened by a common
// word loses it, and the verb is in lower case. An elided word is joined to the next
// without a space: "j'ai mangé", "elle s'est enfuie".
QString phrase(const QString& sujet, const QString& reponseAttendue, const QString& complement);

// "le verbe MANGER est conjugué au FUTUR"; at the passé composé it adds that both words
// fit: "le verbe MANGER est conjugué au PASSÉ COMPOSÉ : Hier ou Aujourd'hui".
QString raison(const QString& infinitif, const QString& tempsDemande);
} // namespace JugementExercice16
