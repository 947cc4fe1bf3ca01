#pragma once

#include <QDateTime>
#include <QString>

// One judged answer as the progress book keeps it: who answered, when, in which exercise,
// about which verb, tense and subject, whether it was right, what was given and what was
// expected, and how long it took.
struct ReponseJugee {
    QString cle;      // unique: an answer written again after a failure is not doubled
    QString eleve;    // the name as the game shows it
    QString niveau;   // "CP" .. "ADO"
    QDateTime instant;
    int exercice = 0; // 1..19
    QString infinitif;
    QString groupe;   // "a", "b", "c"
    QString famille;  // the family's code in its group
    QString temps;    // tense label ("au PRÉSENT"), empty when the question had none
    int personne = 0; // 1..6, 0 when the question had no subject
    QString sujet;
    bool juste = false;
    QString reponse;  // as typed or chosen
    QString attendue; // as the correction shows it
    double secondes = 0;

    bool operator==(const ReponseJugee&) const = default;
};
