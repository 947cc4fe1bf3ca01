#pragma once

#include "engine/VerbeCatalogue.h"
#include "state/EtatJeu.h"
#include "state/Question.h"

#include <QList>

class FamilleVerbes;

// The engine as a catalogue: every verb of every family as data, found by its family, by
// its infinitive or in one list in French order, and conjugated on demand in any tense
// for any subject, filling the question record exactly as the game's draw of that verb,
// tense and subject does.
namespace Catalogue {

// The family codes of a group ("a", "b" or "c"), in the order of the group's table.
QString codesFamilles(QChar groupe);
// The short French name of a family ("-ER général"), empty when unknown.
QString nomFamille(QChar groupe, QChar code);
// "1er groupe", "2e groupe" or "3e groupe" for the group's code "a", "b" or "c"; empty
// for any other.
QString nomGroupe(QChar groupe);

// Every row of a family, in the order of its table.
const QList<VerbeCatalogue>& verbesDeLaFamille(QChar groupe, QChar code);

// Every verb of the program once per infinitive and auxiliary (a row repeated in a
// family's table, such as agrandir, is given once; rentrer with avoir and with être
// twice), sorted in French order of the infinitive without its pronoun.
const QList<VerbeCatalogue>& tousLesVerbes();

// The verbs of an infinitive, written with its reflexive pronoun (se lever, s'abriter)
// or without it (abriter finds s'abriter when there is no plain abriter); letter case,
// outer blanks and a typographic apostrophe do not matter. Empty when unknown.
QList<VerbeCatalogue> chercher(const QString& infinitif);

// Conjugates the verb in tempsDemande (a label of Temps) for subject numSujet (1..37;
// at the imperative the subject the game uses instead) and fills q as the game's draw of
// that verb, tense and subject does. A participle that agrees with the subject takes the
// agreement accord ("1".."4") when the subject admits it, else the first one it admits.
// The player's difficulty sets nbSujets and exoCourant the writing of an elided
// reflexive pronoun. False when the verb has no form in that tense (devoir at the
// imperative); q is then no question.
bool conjuguer(const EtatJeu& etat, Question& q, const VerbeCatalogue& verbe,
               const QString& tempsDemande, int numSujet, QChar accord = QChar());

// One verb in one tense, subject after subject into the same record (a conjugation
// table): what depends on neither the subject nor the person (the verb's family, the
// group and family letters, the tense, the player's number of subjects) is written once.
// Each conjuguer(numSujet, accord) leaves q as Catalogue::conjuguer(etat, q, verbe,
// tempsDemande, numSujet, accord) does, provided nobody else writes into q meanwhile.
class ConjugaisonDuTemps {
public:
    ConjugaisonDuTemps(const EtatJeu& etat, Question& q, const VerbeCatalogue& verbe,
                       const QString& tempsDemande);
    bool conjuguer(int numSujet, QChar accord = QChar());
    // The same up to the answer's pieces, agreement included: the pieces are left for
    // the caller to read (a writer that copies them straight out), reponseAttendue,
    // autreReponse and the elision of "Je" are not worked out. The imperative's
    // pronomReflechi, which the answer leaves out, is kept.
    bool conjuguerLesMorceaux(int numSujet, QChar accord = QChar());

private:
    const EtatJeu& etat_;
    Question& q_;
    const VerbeCatalogue& verbe_;
    const FamilleVerbes* famille_ = nullptr;
    bool imperatif_ = false;
};

} // namespace Catalogue
