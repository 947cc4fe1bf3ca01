#pragma once

#include "exercises/cadre/CadreExercice.h"
#include "suivi/ReponseJugee.h"

#include <QList>

struct EtatJeu;
struct Question;

// Turns a judged answer into the progress book's record: the current player's name and
// level, the verb, tense and subject the kind of exercise is about, and the answer given
// and expected, read from the lines the exercise writes into the error record (the red
// "Ta réponse" line and the blue correction line), which every kind fills the same way.
namespace NoteSuivi {
// What the kind asks about: the verb (infinitive, group, family), the tense, the subject.
bool porteSurLeVerbe(int exercice);
bool porteSurLeTemps(int exercice);
bool porteSurLeSujet(int exercice);
// The pupil's answer and the right one, from the record lines.
QString reponseDonnee(const QList<CadreExercice::LigneErreur>& lignes);
QString reponseAttendue(const QList<CadreExercice::LigneErreur>& lignes);
ReponseJugee reponse(const EtatJeu& etat, const Question& q, const QDateTime& instant,
                     int exercice, const QList<CadreExercice::LigneErreur>& lignes, bool juste,
                     double secondes);
} // namespace NoteSuivi
