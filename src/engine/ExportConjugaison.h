#pragma once

#include "engine/VerbeCatalogue.h"
#include "state/EtatJeu.h"
#include "state/Question.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>

// The full conjugation of every verb the engine knows, as a teacher can print it and as
// we read it to check the tables. It walks the catalogue: every verb, every tense and
// mode, persons 1 to 6 (imperative: 2, 4, 5), conjugated exactly as the game asks it.

// The player the tables are conjugated for: every verb allowed, pronouns written as in a
// sentence (m'abrite). Every table of conjugation (the export, the Conjugueur) uses it.
EtatJeu etatDeConjugaison();
// The tenses and modes in the order of the tense table.
const QList<QString>& tempsDeConjugaison();
// The subjects of a conjugation table in a tense: Je, Tu, Il, Nous, Vous, Ils (one per
// person); at the imperative only Tu, Nous and Vous.
QList<int> sujetsDeConjugaison(const QString& temps);
// The second admitted answer of a conjugated record (payer: paye beside paie), empty when
// the record has one answer only (payons).
QString autreFormeAdmise(const Question& q);

// The family codes of a group ("a", "b" or "c") that have a procedure, in code order.
QString codesDesFamilles(QChar groupe);

// Every verb of a family once (a verb in two sub-lists, like rentrer with avoir and with
// être, once per sub-list), in the order of the family's draw.
QList<VerbeCatalogue> verbesAExporter(QChar groupe, QChar code);
// Every verb of the given groups, family after family in code order.
QList<VerbeCatalogue> verbesAExporter(const QString& groupes = QStringLiteral("abc"));
// The same verbs where the catalogue keeps them (for the program's life): nothing copied,
// for a tool that only reads them once.
QList<const VerbeCatalogue*> verbesDuCatalogueAExporter(const QString& groupes = QStringLiteral("abc"));

// The same verbs as the records their draw leaves (present, first person): verb fields
// filled, for tests and tools that start from a record.
QList<Question> verbesDeLaFamille(QChar groupe, QChar code);

// The lines of one verb: every tense and mode, persons 1 to 6 (imperative: 2, 4, 5).
// Tab-separated: group, family, infinitive, tense label, person, subject, expected answer
// and, when there is one, the second admitted answer. A participle with être takes the
// first agreement the subject admits.
QStringList conjugaisonDuVerbe(const VerbeCatalogue& verbe);

// The lines of the given verbs, each distinct line once (rentrer with avoir and with
// être share their simple tenses), as UTF-8 text, one line per form.
QByteArray texteDeConjugaison(const QList<VerbeCatalogue>& verbes);
// The same text handed to ecrire piece by piece, whole lines only, as it is made: a tool
// writes it out without holding it all.
void ecrireConjugaison(const QList<VerbeCatalogue>& verbes,
                       const std::function<void(const char*, size_t)>& ecrire);
void ecrireConjugaison(const QList<const VerbeCatalogue*>& verbes,
                       const std::function<void(const char*, size_t)>& ecrire);

// The lines of every verb of the given groups, each distinct line once.
QStringList exporterConjugaison(const QString& groupes = QStringLiteral("abc"));
