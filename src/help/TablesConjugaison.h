#pragma once

#include "engine/VerbeCatalogue.h"
#include "help/TableCorrection.h"

#include <QList>
#include <QString>
#include <QStringList>

// Every tense and mode of one verb as the Conjugueur shows and prints it, worked out
// without any window: the eleven tenses, six persons each (the imperative three), the
// engine's answer and second admitted answer for each, and the pieces the window colours
// (the ending; the auxiliary of a compound tense) with the participle's agreement marks
// of the correction table.
struct TablesConjugaison {
    struct Ligne {
        int numSujet = 0;
        QString sujet;   // the engine's subject: "Je", "J'", empty at the imperative
        QString reponse; // the engine's answer: "me suis assis"
        QString autre;   // the second admitted answer, empty when none
        QString sujetAffiche; // as the table writes it: "que j'" at the subjunctive
        TableCorrection::Forme forme;      // as shown, blanks tidied: "me suis assis(e)"
        TableCorrection::Forme formeAutre; // the other possibility, or the form again
    };
    struct Tableau {
        QString temps; // the engine's label, "au PRÉSENT"
        QString titre; // "PRÉSENT"
        bool deuxColonnes = false; // some person has a second admitted form
        QList<Ligne> lignes;
    };

    VerbeCatalogue verbe;
    QList<Tableau> tableaux; // in the order of ordreDesTemps()

    static TablesConjugaison construire(const VerbeCatalogue& verbe);

    // The tenses as a conjugation book lays them out: each simple tense of the indicative
    // beside its compound tense, then the conditional, the subjunctive, the imperative.
    static const QList<QString>& ordreDesTemps();
    // "au PRÉSENT" -> "PRÉSENT", "à l'IMPÉRATIF PRÉSENT" -> "IMPÉRATIF PRÉSENT".
    static QString titre(const QString& temps);
    // The subject and form of a row as read: "Je me lève", "J'ai", "que nous soyons",
    // "lève-toi"; autre for the other possibility's column.
    static QString texte(const Ligne& ligne, bool autre = false);
    // The one line under the infinitive: group and auxiliary ("1er groupe · auxiliaire
    // avoir", "verbe pronominal").
    QString description() const;
    // The whole verb as plain text, for the printer.
    QString texteBrut() const;

    // Pieces of a form with the blanks a reader expects: none after an apostrophe or at the
    // start, one between two words, none at the end.
    static TableCorrection::Forme accolee(const TableCorrection::Forme& forme);
};
