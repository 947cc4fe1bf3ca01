#pragma once

#include "state/Question.h"

#include <QList>
#include <QString>
#include <QStringList>

// The full conjugation of every verb the engine knows, as a teacher can print it and as
// we read it to check the tables. Everything goes through the real generator: the verbs
// are found by steering the families' own draws, then conjugated the way the correction
// table does it (modeCorrection and garderTemps at 1).

// The family codes of a group ("a", "b" or "c") that have a procedure, in code order.
QString codesDesFamilles(QChar groupe);

// Every verb of a family once (a verb in two sub-lists, like rentrer with avoir and with
// être, once per sub-list), as the record its draw leaves: verb fields filled.
QList<Question> verbesDeLaFamille(QChar groupe, QChar code);

// The lines of one verb: every tense and mode, persons 1 to 6 (imperative: 2, 4, 5).
// Tab-separated: group, family, infinitive, tense label, person, subject, expected answer
// and, when there is one, the second admitted answer. A participle with être takes the
// first agreement the subject admits.
QStringList conjugaisonDuVerbe(const Question& verbe);

// The lines of every verb of the given groups, each distinct line once.
QStringList exporterConjugaison(const QString& groupes = QStringLiteral("abc"));
