#pragma once

#include "engine/Moteur.h"

#include <QString>
#include <array>

// Exercise 8 without its window: four subjects for one sentence. The engine draws four
// questions in one tense (never the subjunctive nor the imperative) and one family of
// verbs; the first gives the sentence and the right subject, the others only their
// subjects. The four have four different persons, subjects and endings, so that only the
// first subject fits the verb.
struct CandidatExercice8 {
    QString sujet;
    QString cle;   // auxiliary and ending: what the person changes in the verb
    QString forme; // auxiliary, ending and participle
    int personne = 0;
    int numSujet = 0; // row of the subject table
};

namespace CandidatsExercice8 {
constexpr int nombre = 4;
// Draws for one candidate before the sentence's tense is given up (first candidate), or
// before a candidate is taken from the subject table (the others): a player whose choices
// cannot give four fitting subjects still gets a question.
constexpr int essaisParCandidat = 200;

using Candidats = std::array<CandidatExercice8, nombre>;

struct Tirage {
    Candidats candidats; // candidate 0 is the right one
    QString phrase;      // the sentence without its subject, elided words joined to the next
    Question question;   // the sentence's own question (candidate 0)
};

// Draws the four candidates; leaves garderTemps at 1 (the window puts it back to 0 when
// it closes).
Tirage tirer(Moteur& m);

// Whether candidate k differs from every earlier one in key, subject and person.
bool convient(const Candidats& candidats, int k);
// Whether the sentence's own verb, conjugated in its tense for subject numSujet, could be
// written exactly as the sentence shows it (any agreement the subject admits): such a
// subject fits the sentence too and cannot stand in a wrong box ("Michaël chancelle" as
// well as "Je chancelle"). Draws nothing from the question record.
bool memeForme(Moteur& m, const Question& phrase, int numSujet);

// A subject as it is written before a verb form: "Je" elided before a vowel ("J'" before
// "eus saisi", "Je" before "dirigerai"), any other subject as it is. Every box is written
// so before the sentence's verb, so that no elision tells the right one apart.
QString sujetDevant(const QString& sujet, const QString& forme);

// A tense the sentence may have: not the subjunctive, not the imperative.
bool tempsAdmis(const QString& tempsDemande);

// Box i (0..3) shown at position (r + i) mod 4; position p has its top at 750 (p + 1)
// twips and the link starts there at 960, 1755, 2505 or 3255.
int position(int i, int r);
int hautBoite(int position);
int departLien(int position);
// A subject of 24 characters or more is shown on two lines, left-aligned.
bool surDeuxLignes(const QString& sujet);

// Right when the form of the box chosen is the first candidate's.
bool estJuste(const Candidats& candidats, int choixEleve);
} // namespace CandidatsExercice8
