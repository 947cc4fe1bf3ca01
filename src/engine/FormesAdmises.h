#pragma once

#include "state/Question.h"

#include <QString>
#include <QStringList>

// Answers that are right beside the one the engine writes, for whoever judges a pupil:
// an infinitive the 1990 rectifications of spelling write without its circumflex or its
// e (connaitre, s'assoir), the verbs conjugated with avoir or with être alike (elle a
// accouru, elle est accourue), and the agreement of a participle with "on" standing for
// "nous" (on est allés).
namespace FormesAdmises {

// The infinitive as the 1990 rectifications also write it (connaître: connaitre,
// s'asseoir: s'assoir, accroître: accroitre), or an empty text when it has one spelling
// only. Croître keeps its circumflex, which tells it from croire.
QString infinitifRectifie(const QString& infinitif);

// The verbs of the program that take avoir or être in their compound tenses with the same
// meaning (accourir, apparaître, réapparaître), as their bare infinitives.
const QStringList& verbesAuxDeuxAuxiliaires();
// True when the record holds one of them, not pronominal, in a compound tense: the other
// auxiliary is then right as well.
bool deuxAuxiliaires(const Question& q);
// The auxiliary (1 avoir, 2 être) the record's answer does not use, 0 when the verb
// admits only its own.
int autreAuxiliaire(const Question& q);

// The participle's agreements (0 masculine singular, 1 feminine singular, 2 masculine
// plural, 3 feminine plural) admitted with être for the record's subject: those the
// subject takes, and with the subject "On" the plural ones as well (on est allés, for
// "nous sommes allés").
QList<int> accordsAvecEtre(const Question& q);
// The participle written with agreement k (0..3).
QString participeAccorde(const Question& q, int k);

// Every compound form with the other auxiliary (tu es accouru, tu es accourue beside tu
// as accouru): each admitted agreement with être, the bare participle with avoir. Empty
// when the verb admits one auxiliary only or the tense is not compound.
QStringList formesAvecLAutreAuxiliaire(const Question& q);

} // namespace FormesAdmises
