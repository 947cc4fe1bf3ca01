#pragma once

#include "state/EtatJeu.h"
#include "state/Plateforme.h"
#include "state/Question.h"

// What the engine works on: the game state (the player's choices), the question record
// and the platform's random source. Built by the caller, passed by reference.
struct Moteur {
    EtatJeu& etat;
    Question& q;
    Plateforme& p;
};

// Fills the question record for etat.joueurCourant: group, tense, subject, family,
// agreement and assembly. A family that has no form in the tense drawn makes the
// generator draw again; the number of attempts is bounded.
void genererQuestion(Moteur& m);
void genererQuestion(EtatJeu& etat, Question& q, Plateforme& p);

// The separate steps, also called by some exercises.
void tirerGroupe(Moteur& m);
void tirerTemps(Moteur& m);
void tirerSujet(Moteur& m);

// Steps shared by the draw and the catalogue.
// Empties the answer pieces and the verb's own fields before a new verb.
void viderPieces(Question& q);
// The same, the verb's stem, complement and infinitive apart: every family writes them
// again when it conjugates a verb of its table anew (the catalogue's way), and a record
// conjugated verb after verb, form after form, then keeps them where they do not change.
void viderPiecesDeLaForme(Question& q);
// The subject of number numSujet (1..37; the imperative's replacement applied), with its
// person and admitted agreements, as the subject draw leaves them.
void poserSujet(const EtatJeu& etat, Question& q, int numSujet);
// The same in two steps, for a table that sets subject after subject in one tense: the
// player's number of subjects once, then each subject (imperatif: q.tempsDemande is the
// imperative).
void poserNombreDeSujets(const EtatJeu& etat, Question& q);
void poserLeSujet(Question& q, int numSujet, bool imperatif);
// True when the participle agrees with the subject (être, a compound tense).
bool accordAChoisir(const Question& q);

// A family of verbs as data: its verbs in the order of its table (the draw order), how a
// new question draws one of them, and how one of them is conjugated.
class FamilleVerbes {
public:
    // tirer() when the family has no form in the tense asked and refuses it before
    // drawing anything (the -traire verbs at the passé simple).
    static constexpr int refus = -2;

    virtual ~FamilleVerbes() = default;

    // Rows of the table; a row is one verb with its sub-list and complement (a verb may
    // stand on two rows: rentrer with avoir and with être).
    virtual int nombreVerbes() const = 0;
    // 's' pronominal verb, 'a' conjugated with avoir, 'e' conjugated with être.
    virtual QChar sousListe(int ligne) const = 0;
    // The letters the sub-list draw chooses among when pronominal verbs are chosen
    // ("sae"), in the order of the draw; empty when the family draws no sub-list.
    virtual QString lettresTirees() const = 0;
    // False for a family of one verb that draws no index (haïr).
    virtual bool tireUnIndice() const { return true; }

    // A new question's draw: the sub-list, then the verb's index within it. Returns the
    // row, -1 when no row fits, or refus.
    virtual int tirer(Moteur& m) const = 0;
    // The row of the verb kept in the record (correction mode); -1 when none matches.
    virtual int retrouver(const Question& q) const = 0;
    // Conjugates the verb of row ligne (-1: the pieces already in the record) in
    // q.tempsDemande for q.numPersonne. With nouveau the verb's own fields (stem,
    // complement, auxiliary) are written from the row; otherwise those of the record
    // are kept, as the correction table wants. exoCourant chooses how an elided
    // reflexive pronoun is written. False when the verb has no form in that tense.
    virtual bool conjuguer(Question& q, int exoCourant, int ligne, bool nouveau) const = 0;
};

// A family procedure draws one of its verbs (unless modeCorrection is 1) and fills the
// verb fields and answer pieces for q.tempsDemande and q.numPersonne. It returns false
// when its verb has no form in that tense, asking for a whole new question.
using ProcedureFamille = bool (*)(Moteur&);

// What every procedure does: tirer() (or retrouver() in correction mode), then
// conjuguer().
bool executerFamille(Moteur& m, const FamilleVerbes& famille);

struct EntreeFamille {
    char code;         // family code within the group (case-sensitive)
    ProcedureFamille procedure;
    const char* nom;   // a short French name, for tools and tests ("-ER général")
    const FamilleVerbes* famille = nullptr;
};

// The entry of (group, code), or nullptr when none exists.
const EntreeFamille* entreeFamille(QChar groupe, QChar code);

// The procedure of (group, code), or nullptr when none exists.
ProcedureFamille procedureFamille(QChar groupe, QChar code);
