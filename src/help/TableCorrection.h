#pragma once

#include "engine/Moteur.h"

#include <QString>
#include <vector>

// What the correction table shows, worked out without any window: the whole conjugation
// of the current verb in the current tense, for the eight personal subjects, built by
// running the generator again for each of them (the caller sets modeCorrection and
// garderTemps to 1). The record is left holding the last row built; the window saves and
// restores it around this.
struct TableCorrection {
    struct Ligne {
        int i = 0;          // 1..8 first column, 9..16 second column
        QString sujet;      // p(i)
        QString verbe;      // v(i)
        bool rouge = false; // the subject that was asked
        bool placee = false;
        int haut = 0; // twips, when placed
    };

    bool deuxColonnes = false; // the verb has a second admitted form
    int largeur = 0;           // twips
    int hauteur = 0;           // twips
    std::vector<Ligne> lignes; // every row built, in order

    static TableCorrection construire(Moteur& m);

    // Left edge (twips) of the subject labels of the row's column.
    static int gaucheSujet(int i) { return i <= 8 ? 90 : 6490; }

    // The past participle as the table writes it for subject numSujet (1..8) when the
    // verb agrees with its subject (être or a pronominal verb): "(e)" for Je and Tu, "e"
    // for Elle, "(e)s" for Nous and Vous, "es" for Elles. Il and Ils keep the participle
    // the generator made: a null text is returned for them.
    static QString participeMarque(int numSujet, const QString& participeBase, bool participeEnS);
};
