#pragma once

#include "engine/Moteur.h"
#include "state/EtatJeu.h"
#include "state/Magasin.h"
#include "state/Plateforme.h"
#include "state/Question.h"

class CarnetSuivi;
class imprimerc;

// What every window of the program works with, owned by the application for the whole
// run and handed to each window by reference: the game state, the question record, the
// platform, the settings store and the error-record window; and the pupils' progress book,
// when there is one (a test without it records nothing).
struct Contexte {
    EtatJeu& etat;
    Question& q;
    Plateforme& p;
    Magasin& magasin;
    imprimerc& erreurs;
    CarnetSuivi* carnet = nullptr;

    Moteur moteur() { return Moteur{etat, q, p}; }
};
