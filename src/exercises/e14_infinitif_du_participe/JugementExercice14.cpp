#include "exercises/e14_infinitif_du_participe/JugementExercice14.h"

#include "exercises/e01_conjuguer/JugementExercice1.h"
#include "state/Question.h"

using JugementExercice1::majuscules;
using JugementExercice1::sansEspacesAutour;

bool JugementExercice14::reponseDonnee(const QString& tape) {
    return !sansEspacesAutour(tape).isEmpty();
}

bool JugementExercice14::estJuste(const Question& q, const QString& tape) {
    const QString t = majuscules(sansEspacesAutour(tape));
    if (t.isEmpty()) return false;
    for (const QString& forme : {q.infinitif, q.infinitifSimple}) {
        const QString attendue = majuscules(sansEspacesAutour(forme));
        if (!attendue.isEmpty() && t == attendue) return true;
    }
    return false;
}
