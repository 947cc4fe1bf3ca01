/*
 * Judges exercise 6 without a window. reponseDonnee tests the raw text, but estJuste trims it
 * first, so a box holding only spaces counts as answered yet never right.
 */
#include "exercises/e06_participe_passe/JugementExercice6.h"

#include "exercises/e01_conjuguer/JugementExercice1.h"
#include "state/Question.h"

bool JugementExercice6::reponseDonnee(const QString& tape) {
    return !tape.isEmpty();
}

bool JugementExercice6::estJuste(const Question& q, const QString& tape) {
    const QString t = JugementExercice1::sansEspacesAutour(tape);
    return !t.isEmpty() && t.toUpper() == q.participePasse.toUpper();
}
