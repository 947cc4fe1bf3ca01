#pragma once

#include "engine/VerbeCatalogue.h"
#include "help/ListeDeMots.h"

#include <QList>
#include <QString>
#include <QStringList>

// Finds a verb of the program from what a pupil or a parent types: with or without its
// reflexive pronoun, with or without accents, in any letter case, blanks around ignored,
// and whatever cannot be seen (direction marks, zero-width spaces, control characters) or
// stands around the word (pictures, punctuation) left out.
// A word the program does not know gets a kind message and the closest verbs it knows.
class RechercheVerbe {
public:
    struct Resultat {
        // The verbs the text names, the one to show first; empty when none.
        QList<VerbeCatalogue> verbes;
        // Every verb of the same infinitive without pronoun (lever beside s'élever is not
        // one; accrocher beside s'accrocher, rentrer with avoir beside rentrer with être
        // are), the shown one first: the window offers them beside the tables.
        QList<VerbeCatalogue> variantes;
        // What the pupil is told: why another verb than the one typed is shown, or that
        // the word is unknown; empty when the tables are those of the verb typed.
        QString message;
        // Verbs of the program close to an unknown word, closest first.
        QStringList suggestions;

        bool trouve() const { return !verbes.isEmpty(); }
    };

    // A word in -er the program does not know but the word list knows as a verb (its
    // infinitive and one of its conjugated forms are words of the list) is conjugated on
    // the model its ending gives, and the message names the model.
    static Resultat chercher(const QString& texte);
    static Resultat chercher(const QString& texte, const ListeDeMots& listeDeMots);

    // The infinitives offered while typing: those that begin as the text does, accents
    // and pronoun optional, in French order.
    static QStringList propositions(const QString& debut, int maximum = 12);

    // How a variant is named beside the others: "s'accrocher", or "rentrer (avec être)"
    // when another verb has the same infinitive with the other auxiliary.
    static QString nomDeVariante(const VerbeCatalogue& verbe, const QList<VerbeCatalogue>& variantes);

    // The text as the search compares it: nothing invisible, the word alone, trimmed,
    // inner blanks single, lower case, straight apostrophe, no accent (célébrer ->
    // celebrer, cœur -> coeur).
    static QString plier(const QString& texte);
    // Edit distance (insertions, deletions, substitutions), counted up to plafond + 1.
    static int distance(const QString& a, const QString& b, int plafond);

    static const QString texteVide;
};
