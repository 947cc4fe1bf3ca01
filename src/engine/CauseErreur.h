#pragma once

#include "state/Question.h"

#include <QString>

// Why a typed answer is wrong, found from the question record and the engine's catalogue,
// and the short sentence that tells the pupil. The causes are tried in their order of
// certainty: the right verb at another person, or in another tense (found by conjugating
// the verb through the catalogue); a form of another verb of the program; the participle's
// agreement; an ending that sounds the same; the wrong auxiliary; the infinitive or a
// participle written for a conjugated form; an accent; a doubled or single consonant; a
// stem change left out; otherwise "autre".
//
// Exercises answered by typing: 1 (a conjugated form), 3 and 14 (the infinitive), 6 (the
// past participle), 7 (the present participle). Any other exercise gives "autre".
namespace CauseErreur {

enum class Cause {
    Personne,    // the verb at another person of the tense asked
    Temps,       // the verb in another tense (or the infinitive, a participle)
    AutreVerbe,  // a form of another verb of the program
    Terminaison, // an ending that sounds the same: é/er/ez/ais/ait/aient, -s/-t/-x/-d, -e, -ent
    Auxiliaire,  // avoir for être or être for avoir
    Accord,      // the participle's agreement missing, added, or with the wrong subject
    Accent,      // an accent missing or misplaced
    Consonne,    // a doubled consonant made single, or a single one doubled
    Radical,     // a stem change left out or added (mangeons, commençons, essuie)
    Autre,
};

// The stable short code of a cause, as the progress book keeps it ("personne", "temps",
// "autre-verbe", "terminaison", "auxiliaire", "accord", "accent", "consonne", "radical",
// "autre").
QString code(Cause cause);
// Every cause in the order above.
QList<Cause> toutes();

// How the participle's agreement is wrong.
enum class Accord { Manquant, Ajoute, AutreSujet };

struct Diagnostic {
    Cause cause = Cause::Autre;
    QString reponse; // the pupil's answer, blanks made single
    QString juste;   // the right answer as the sentence shows it (with its subject)

    // What the cause was found with.
    int personneEcrite = 0;     // Personne: the person of the form written (1..6)
    QString tempsEcrit;         // Temps: the label of the tense written, or one of the
                                // non-finite forms below
    QString autreInfinitif;     // AutreVerbe: the other verb
    QString fin;                // Terminaison: the right ending, without its dash
    bool finParticipe = false;  // Terminaison: the ending is the participle's
    Accord accord = Accord::Manquant;
    QChar lettre;               // Consonne: the letter; Radical: the letter changed
    bool doublee = false;       // Consonne: the right form doubles it
    bool accentManquant = false; // Accent: fewer accents than the right form

    // The sentence said to the pupil, in French words a child of 8 reads.
    QString phrase;

    QString code() const { return CauseErreur::code(cause); }
};

// The non-finite forms a pupil may write instead of what is asked (tempsEcrit).
inline const QString infinitif = QStringLiteral("infinitif");
inline const QString participePasse = QStringLiteral("participe passé");
inline const QString participePresent = QStringLiteral("participe présent");

// The diagnosis of the typed answer tape to the question q in exercise n. The answer is
// taken as wrong (the exercise judged it); letter case, outer and doubled blanks and the
// typographic apostrophe do not matter, and in exercise 1 the subject may stand before the
// form.
Diagnostic diagnostiquer(const Question& q, int exercice, const QString& tape);

// The tense or form as French names it after a preposition ("à l'imparfait", "au passé
// simple", "à l'infinitif"); empty for an unknown label.
QString nomDuTemps(const QString& libelle);

} // namespace CauseErreur
