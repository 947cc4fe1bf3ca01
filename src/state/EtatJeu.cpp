/*
 * Resets the run's flags, turn and player count, and a new game's board fields and question
 * memories.
 */
#include "EtatJeu.h"

void EtatJeu::debutDeRun()
{
    reglagesFaits = {0, 0, 0};
    exosChoisis = {0, 0, 0};
    joueurCourant = 1;
    nbJoueurs = 1;
}

void EtatJeu::champsNouvellePartie()
{
    caseJoueur = {0, 0, 0};
    caseVisee = 0;
    scoreVainqueur = 0;
    for (MemoireQuestions& m : memoireQuestions)
        m.oublier();
}
