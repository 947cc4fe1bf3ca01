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

// A family procedure draws one of its verbs (unless modeCorrection is 1) and fills the
// verb fields and answer pieces for q.tempsDemande and q.numPersonne. It returns false
// when its verb has no form in that tense, asking for a whole new question.
using ProcedureFamille = bool (*)(Moteur&);

struct EntreeFamille {
    char code;         // family code within the group (case-sensitive)
    ProcedureFamille procedure;
    const char* nom;   // a short French name, for tools and tests ("-ER général")
};

// The procedure of (group, code), or nullptr when none exists.
ProcedureFamille procedureFamille(QChar groupe, QChar code);
