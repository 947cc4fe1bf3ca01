#pragma once

#include "MemoireQuestions.h"

#include <QString>
#include <array>

// The one game state of a run. Per-player fields are indexed by the player number
// (1 or 2); index 0 is never used, so the code reads like the rules ("player 1").
enum class Difficulte { NiveauI, NiveauII };

template <typename T> using ParJoueur = std::array<T, 3>;

struct EtatJeu {
    // Players and turn
    int nbJoueurs = 1;
    int joueurCourant = 1;
    QString nomJoueur1;
    QString nomJoueur2;
    ParJoueur<int> niveauJoueur{0, 6, 6};
    ParJoueur<int> niveauMemo{0, 0, 0};
    ParJoueur<Difficulte> difficulteJoueur{Difficulte::NiveauII, Difficulte::NiveauII,
                                           Difficulte::NiveauII};
    int decalJoueur = 18;
    QString cheminAppli;

    // Choices per player
    ParJoueur<std::array<int, 21>> notionsChoisies{};
    ParJoueur<QString> groupesJoueur;
    ParJoueur<QString> tempsJoueur;
    ParJoueur<QString> diversJoueur;
    ParJoueur<std::array<int, 13>> choixVerbes1{};
    ParJoueur<std::array<int, 2>> choixVerbes2{};
    ParJoueur<std::array<int, 104>> choixVerbes3{}; // indexes 56..103 used
    std::array<ParJoueur<int>, 13> poidsFamille1{};
    std::array<ParJoueur<int>, 2> poidsFamille2{};
    std::array<ParJoueur<int>, 104> poidsFamille3{}; // indexes 56..103 used
    ParJoueur<QString> verbesGroupe1;
    ParJoueur<QString> verbesGroupe2;
    ParJoueur<QString> verbesGroupe3;
    ParJoueur<std::array<int, 19>> choixExos{};
    ParJoueur<QString> exosJoueur;
    ParJoueur<int> exosChoisis{};
    ParJoueur<int> reglagesFaits{};
    std::array<QString, 2> enTeteChoix;

    // Board and turn
    ParJoueur<int> caseJoueur{};
    int caseVisee = 0;
    int valeurDe = 0;
    int numExercice = 1;
    int exoCourant = 0;
    int reponseFausse = 0;
    ParJoueur<int> scoreJoueur{};
    QString nomVainqueur;
    int scoreVainqueur = 0;
    int phraseExo18 = 1;
    // What each player was asked lately in this game (forgotten when a game starts).
    ParJoueur<MemoireQuestions> memoireQuestions;

    // Start of a run, each time the welcome window becomes active: both players' flags
    // back to 0, player 1 to play, one player. Names and choices are kept. (The family
    // weights, which belong to the family tables, are set beside this by the setup.)
    void debutDeRun();
    // The fields a new game starts from: pawns on the start, no target, no winner score,
    // nothing asked yet.
    void champsNouvellePartie();

    // Name of player n (1 or 2).
    const QString& nomJoueur(int n) const { return n == 2 ? nomJoueur2 : nomJoueur1; }
    QString& nomJoueur(int n) { return n == 2 ? nomJoueur2 : nomJoueur1; }
    // Player part of the "choix" keys: 18 for player 1, 0 for player 2.
    static int decalDe(int joueur) { return joueur == 1 ? 18 : 0; }
};
