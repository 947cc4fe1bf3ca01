#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

// One verb of the catalogue: one row of a family's table, with what a tool or a window
// needs to name it, and where the game's draw finds it.
struct VerbeCatalogue {
    QChar groupe;  // "a" first group, "b" second, "c" third
    QChar famille; // family code within the group (case-sensitive)
    int ligne = -1; // row in the family's table, which is the order of its draw

    QString infinitif;       // as the pupil reads it: se lever, s'abriter, rentrer
    QString infinitifSimple; // without the reflexive pronoun
    QString complement;      // the end of its sentence, full stop included
    QString codeAuxiliaire;  // "s" pronominal, "a" with avoir, "e" with être
    int typeAuxiliaire = 0;  // 1 avoir, 2 être
    QString participePasse;

    // The draws that pick it in a new question: the sub-list letter among
    // lettresTirees (none when that text is empty), then index rang + 1 among
    // tailleSousListe verbs (no index draw when tailleSousListe is 0).
    QChar sousListe;
    QString lettresTirees;
    int rang = 0;
    int tailleSousListe = 0;

    // A verb conjugated on a family's model without being one of its rows (ligne -1):
    // the stem pieces the family's rules are given instead of a row's.
    QString radical;
    QString finRadical;       // what follows the variable vowel (lever: "v")
    QString syllabeDoublable; // the syllable whose consonant doubles (jeter: "et")

    bool operator==(const VerbeCatalogue&) const = default;
    // The same verb: a row repeated in a family's table (agrandir) names it again.
    bool memeVerbe(const VerbeCatalogue& autre) const
    {
        return infinitif == autre.infinitif && codeAuxiliaire == autre.codeAuxiliaire;
    }
};

// Its texts move with it: a list of verbs grows by moving bytes, not by copying each verb.
Q_DECLARE_TYPEINFO(VerbeCatalogue, Q_RELOCATABLE_TYPE);
