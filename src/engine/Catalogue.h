#pragma once

#include "engine/VerbeCatalogue.h"
#include "state/EtatJeu.h"
#include "state/Question.h"

#include <QList>

// The engine as a catalogue: every verb of every family as data, found by its family, by
// its infinitive or in one list in French order, and conjugated on demand in any tense
// for any subject, filling the question record exactly as the game's draw of that verb,
// tense and subject does.
namespace Catalogue {

// The family codes of a group ("a", "b" or "c"), in the order of the group's table.
QString codesFamilles(QChar groupe);
// The short French name of a family ("-ER général"), empty when unknown.
QString nomFamille(QChar groupe, QChar code);

// Every row of a family, in the order of its table.
const QList<VerbeCatalogue>& verbesDeLaFamille(QChar groupe, QChar code);

// Every verb of the program once per infinitive and auxiliary (a row repeated in a
// family's table, such as agrandir, is given once; rentrer with avoir and with être
// twice), sorted in French order of the infinitive without its pronoun.
const QList<VerbeCatalogue>& tousLesVerbes();

// The verbs of an infinitive, written with its reflexive pronoun (se lever, s'abriter)
// or without it (abriter finds s'abriter when there is no plain abriter); letter case,
// outer blanks and a typographic apostrophe do not matter. Empty when unknown.
QList<VerbeCatalogue> chercher(const QString& infinitif);

// Conjugates the verb in tempsDemande (a label of Temps) for subject numSujet (1..37;
// at the imperative the subject the game uses instead) and fills q as the game's draw of
// that verb, tense and subject does. A participle that agrees with the subject takes the
// agreement accord ("1".."4") when the subject admits it, else the first one it admits.
// The player's difficulty sets nbSujets and exoCourant the writing of an elided
// reflexive pronoun. False when the verb has no form in that tense (devoir at the
// imperative); q is then no question.
bool conjuguer(const EtatJeu& etat, Question& q, const VerbeCatalogue& verbe,
               const QString& tempsDemande, int numSujet, QChar accord = QChar());

} // namespace Catalogue
