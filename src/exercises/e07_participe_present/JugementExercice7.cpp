/*
 * Judges exercise 7 from the question record alone. The admitted forms are the stem followed by
 * the main ending or the optional second one, each also preceded by the reflexive pronoun. The
 * typed text, trimmed and upper-cased, must equal one of these forms upper-cased too.
 */
#include "exercises/e07_participe_present/JugementExercice7.h"

#include "exercises/e01_conjuguer/JugementExercice1.h"
#include "state/Question.h"

QString JugementExercice7::participePresent(const Question& q) {
    return q.radical + q.participePresentFin;
}

QStringList JugementExercice7::formesAdmises(const Question& q) {
    QStringList formes;
    QStringList fins{q.participePresentFin};
    if (!q.autreParticipePresentFin.isEmpty()) fins << q.autreParticipePresentFin;
    for (const QString& fin : fins) {
        // An empty main ending is skipped, so the bare stem is never admitted as an answer.
        if (fin.isEmpty()) continue;
        formes << q.radical + fin;
        if (!q.pronomInfinitif.isEmpty()) formes << q.pronomInfinitif + q.radical + fin;
    }
    return formes;
}

bool JugementExercice7::estJuste(const Question& q, const QString& tape) {
    const QString t = JugementExercice1::sansEspacesAutour(tape).toUpper();
    if (t.isEmpty()) return false;
    for (const QString& forme : formesAdmises(q))
        if (t == forme.toUpper()) return true;
    return false;
}
