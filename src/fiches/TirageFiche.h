#pragma once

#include "engine/VerbeCatalogue.h"
#include "fiches/SelectionFiche.h"
#include "state/Question.h"

#include <QList>
#include <QString>

class Plateforme;

// The sentences of a worksheet: drawn by the game's generator from a selection, each
// verb at most once in each tense on a sheet, for exercise 1 (write the verb in the tense
// asked), 3 (find the infinitive) or 5 (choose the auxiliary, compound tenses only).
// Draws are bounded: when the generator keeps giving sentences already on the sheet, the
// pairs of verb and tense it has not given yet are taken from the catalogue, so that a
// sheet always has as many sentences as asked, or every sentence the selection allows.
class TirageFiche {
public:
    static constexpr int minimum = 10;
    static constexpr int maximum = 40;
    // Generator draws allowed per sentence asked before the catalogue completes the sheet.
    static constexpr int essaisParPhrase = 25;
    // The exercises a sheet can hold.
    static constexpr int genres[] = {1, 3, 5};

    // A verb in a tense: what may appear once on a sheet.
    struct Paire {
        VerbeCatalogue verbe;
        QString temps; // label, "au PRÉSENT"
    };

    struct Resultat {
        QList<Question> phrases;
        int demandees = 0; // after clamping to minimum..maximum
        int possibles = 0; // distinct verb-and-tense pairs of the selection
        int tireesParLeGenerateur = 0;
        bool complete() const { return phrases.size() == demandees; }
    };

    // The tenses of the selection the exercise can be asked in (exercise 5 keeps the
    // compound ones), as the board's draw decides it.
    static QString codesTempsPossibles(const SelectionFiche& selection, int genre);
    // Every verb and tense the generator can give with this selection for this exercise,
    // each infinitive once per tense.
    static QList<Paire> pairesPossibles(const SelectionFiche& selection, int genre);
    // What makes two sentences the same on a sheet: the infinitive and the tense.
    static QString cle(const QString& infinitif, const QString& temps);
    static QString cle(const Question& q) { return cle(q.infinitif, q.tempsDemande); }

    // Draws the sentences of a sheet; nombre is brought into minimum..maximum.
    static Resultat tirer(const SelectionFiche& selection, int genre, int nombre, Plateforme& p);

    // What the window tells the teacher when the sheet is shorter than asked (empty when it
    // is not).
    static QString avertissement(const Resultat& r);
};
