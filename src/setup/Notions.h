#pragma once

#include <QString>
#include <array>

struct EtatJeu;

// The eighteen boxes of the tense window: each is one notion of notionsChoisies and, for
// most, one code letter in one of the player's code texts.
namespace Notions {

enum class Texte { Groupes, Divers, Temps, Aucun };

struct Ligne {
    const char* nom;     // the box's name in the window
    const char* libelle; // its caption
    int notion;          // index in notionsChoisies
    Texte texte;         // the code text the letter goes to
    char code;
};

// In the order the code texts are built.
extern const std::array<Ligne, 18> lignes;

constexpr int premierTemps = 6;  // "Présent"
constexpr int dernierTemps = 16; // "Conditionnel  présent"

// Rebuilds groupesJoueur, diversJoueur, tempsJoueur and notionsChoisies of player j from
// the boxes (coches[a] for notion a).
void lireNotions(EtatJeu& etat, int j, const std::array<bool, 18>& coches);

} // namespace Notions

namespace Notions {
// Before player i's tense window: its head shows the player's name (enTeteChoix[0]) on
// the player's colour (enTeteChoix[1], a &H00BBGGRR& value written in decimal).
void preparerEnTete(EtatJeu& etat, int joueur);
} // namespace Notions
