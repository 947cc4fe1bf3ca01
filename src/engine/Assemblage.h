#pragma once

#include "state/Question.h"

// What is common to every verb: the auxiliaries of the compound tenses, the reflexive
// pronouns, the elision of "Je", the agreement of the participle with être and the
// joining of the answer pieces.

// The auxiliary's form for q.numPersonne (with its trailing space); also kept in
// q.formeAuxiliaire. marqueur: 1 passé composé, 2 futur antérieur, 3 plus-que-parfait,
// 4 passé antérieur; type: 1 avoir, 2 être.
QString conjuguerAuxiliaire(Question& q, int marqueur, int type);

// True when the first character of the text is one of "aeiouyé".
bool commenceParVoyelle(const QString& texte);

// "s'" before a vowel, else "se "; kept in q.pronomInfinitif.
QString pronomSe(Question& q, const QString& texte);

// True when the subject is "Je" and the form said after it begins with a vowel ("J'").
bool jeSElideDevant(const QString& sujet, const QString& forme);
// "Je" becomes "J'" when the text begins with a vowel.
void elisionJe(Question& q, const QString& texte);

// The reflexive pronoun of q.numPersonne before the given form: consonant series, or
// the vowel series (without a space in exercise 1, with one elsewhere).
QString pronomReflechiPour(int numPersonne, const QString& forme, int exoCourant);

// The agreement with être (when accordEtre and typeAuxiliaire 2 and a participle):
// builds suffixesAccord for the admitted agreements and returns the candidate codes
// ("1".."4") in order.
QString candidatsAccord(Question& q);
// Adds the suffix of q.codeAccord to q.participe.
void appliquerAccord(Question& q);

// Joins the seven pieces into reponseAttendue (and autreReponse when deuxReponses),
// after emptying pronomReflechi at the imperative; then the elision of "Je".
void assemblerReponse(Question& q);
