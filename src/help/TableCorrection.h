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
    // The colours of every conjugation table of the program (&H00BBGGRR&): the yellow it
    // stands on, the blue infinitive, the pink tense, the red of what the eye must find.
    static constexpr quint32 fondJaune = 0x0000FFFF;
    static constexpr quint32 bleuInfinitif = 0x00FF0000;
    static constexpr quint32 roseTemps = 0x008080FF;
    static constexpr quint32 rouge = 0x000000FF;

    // A form as the tables write it, cut where a colour may change: a blank, the reflexive
    // pronoun and a blank; the auxiliary; a blank and the stem; the ending; the past
    // participle with its agreement mark.
    struct Forme {
        QString pronom;
        QString auxiliaire;
        QString radical;
        QString terminaison;
        QString participe;
        QString texte() const { return pronom + auxiliaire + radical + terminaison + participe; }
    };
    struct Ligne {
        int i = 0;          // 1..8 first column, 9..16 second column
        QString sujet;      // p(i)
        QString verbe;      // v(i)
        bool rouge = false; // the subject that was asked
        bool placee = false;
        int haut = 0; // twips, when placed
    };

    bool deuxColonnes = false; // the verb has a second admitted form or auxiliary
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

    // The form of a conjugated record for subject numSujet (1..8), with the second admitted
    // ending in place of the first when autre is true; the participle of a verb that agrees
    // with its subject takes its mark.
    static Forme forme(const Question& q, int numSujet, bool autre);
    // The same form with the other auxiliary, for a verb that takes avoir or être alike
    // (tu as accouru, tu es accouru(e)): with être the participle takes its mark, with
    // avoir none.
    static Forme formeAutreAuxiliaire(const Question& q, int numSujet);

    // French writes an elided word against the next one ("J'aime", "je m'étais assis"):
    // the blanks that separate the pieces of a form are dropped after an apostrophe, and
    // after an elided subject the form starts at once.
    static QString accoleApresApostrophe(const QString& sujet, const QString& verbe);
};
