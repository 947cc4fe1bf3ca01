#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct Question;

// Exercise 2 without its window: the sentence of the question cut into words, how many of
// them belong to the subject and to the verb, where each word goes, and the judging of
// the words the pupil coloured.
namespace JugementExercice2 {
// The subject as the sentence shows it: in the subjunctive, behind "Que " or "Qu' ".
QString sujetAffiche(const Question& q);

// The sentence: subject, verb and complement, each followed by a space. At the imperative
// there is no subject and the sentence starts with the verb, its first letter a capital.
QString phrase(const Question& q, const QString& sujet);

// The words of a sentence, cut after every space and every hyphen: a word keeps its
// hyphen ("Lève-", "toi") and loses its space. The sentence ends with a space.
QStringList mots(const QString& phrase);

// How many words a text makes: one more than its spaces and hyphens before its last
// character (0 for an empty text).
int nombreDeMots(const QString& texte);

// Words of the subject (0 at the imperative) and of the verb.
int motsDuSujet(const Question& q, const QString& sujet);
int motsDuVerbe(const Question& q);

// The lefts (twips) of words of these widths: from 820 on, 80 apart; a word that would end
// beyond the window starts a new line at 80, 400 twips lower. Tops are 1245, 1645...
struct Place {
    int gauche;
    int haut;
};
// A word ending with an apostrophe (s', Qu') is set against the next one, as French writes
// it, when the words are given.
QList<Place> placer(const QList<int>& largeurs, int largeurFenetre, const QStringList& mots = {});

// The coloured words joined in sentence order, each behind a space; in the pronominal
// imperative they are joined with nothing between them ("Lève-" and "toi").
QString joindre(const Question& q, const QStringList& choisis);

// Right when the joined words are the verb: exactly, letter case included; at the
// imperative, whose sentence begins with a capital, letter case does not matter.
bool estJuste(const Question& q, const QString& joint);
// Right when the words coloured (numbered from 1 in the sentence) are the verb's own: the
// same text elsewhere in the sentence ("Que nous nous levions": the subject's "nous")
// is not the verb.
bool verbeColorie(const QList<int>& colories, int motsDuSujet, int motsDuVerbe);
} // namespace JugementExercice2
