#pragma once

#include <QString>
#include <QStringList>
#include <array>

struct EtatJeu;
struct Question;
class Plateforme;

// Exercise 4 without its window: the tenses offered in the list, the sentence shown, and
// the judging of the tense chosen.
namespace JugementExercice4 {
// The list's label of notion 6..16 ("au Présent" .. "au Conditionnel présent"); empty
// for any other number.
QString libelle(int notion);

// The labels of the tenses chosen for a player (notions 6 to 16 set to 1), in that order.
QStringList libellesChoisis(const std::array<int, 21>& notions);

// The subject as the sentence shows it: in the subjunctive, behind "Que " or "Qu' ".
QString sujetAffiche(const Question& q);

// The sentence: subject, verb and complement, each followed by a space. At the imperative
// it starts with the verb, its first letter a capital.
QString phrase(const Question& q, const QString& sujet);

// A sentence of more than 50 characters is left-aligned, a shorter one centred.
bool aGauche(const QString& phrase);

// At the first three persons, the présent and the passé simple of some verbs have the same
// form (je finis, il dit): true when the question is one of them, the other tense giving
// the very same answer. Works on a copy of the question.
bool presentEtPasseSimpleConfondus(EtatJeu& etat, const Question& q, Plateforme& p);

// The answers admitted, in lower case: the tense asked, and when the présent and the
// passé simple cannot be told apart, both of them.
QStringList reponsesAdmises(const Question& q, bool confondus);

// The tense the correction gives, in lower case: the tense asked, followed by the other
// one when both are right ("au passé simple ou au présent").
QString correction(const Question& q, bool confondus);

// The pupil's choice as the judging compares it: the label in lower case, accented
// capitals lowered too.
QString choixEleve(const QString& libelleChoisi);

bool estJuste(const QString& choixEleve, const QStringList& admises);
} // namespace JugementExercice4
