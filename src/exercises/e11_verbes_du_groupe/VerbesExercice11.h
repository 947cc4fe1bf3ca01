#pragma once

#include "engine/Moteur.h"

#include <QString>
#include <array>

// Exercise 11 without its window: nine different infinitives drawn by the engine, each
// marked when it belongs to the group asked, and the judging of the verbs the pupil
// chose: every verb of the group chosen, and no other.
struct VerbeExercice11 {
    QString texte;         // the infinitive with one space on each side, as shown
    bool duGroupe = false; // belongs to the group asked
};

namespace VerbesExercice11 {
constexpr int nombre = 9;
// Draws for one label before a repeated infinitive is accepted: a player whose verbs
// cannot give nine different infinitives still gets a question.
constexpr int essaisParVerbe = 40;

using Verbes = std::array<VerbeExercice11, nombre>;
using Choix = std::array<bool, nombre>;

// "1 er", "2 ème" or "3 ème" for the group letters "a", "b", "c".
QString ordinal(const QString& groupe);

// Builds a new question for each label (new group, tense, subject and verb each time) and
// keeps its infinitive; a text already shown is drawn again, a bounded number of times.
Verbes tirer(Moteur& m, const QString& groupeCible);

// Right when each verb is chosen exactly when it belongs to the group.
bool estJuste(const Choix& choisis, const Verbes& verbes);

// The record's lists, each verb followed by ", ", in label order: the verbs chosen, or
// "Tu n'as choisi aucun verbe."; the verbs of the group, or "Aucun verbe n'était de ce
// groupe."; the nine verbs joined by ", ".
QString listeChoisis(const Choix& choisis, const Verbes& verbes);
QString listeDuGroupe(const Verbes& verbes);
QString tous(const Verbes& verbes);
} // namespace VerbesExercice11
