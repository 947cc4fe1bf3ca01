/*
 * Maps the eighteen boxes of the tense window to notion flags and code letters. lireNotions clears
 * a player's three code texts and notion flags, then walks lignes in order. For every checked box
 * it sets the notion flag and appends the box's letter to its text. preparerEnTete fills the two
 * head fields shown above that window.
 */
#include "Notions.h"

#include "state/EtatJeu.h"

namespace Notions {

// Letters repeat across texts but not within one; Conditionnel, Subjonctif and Impératif use a, b
// and c in the tense text. Because row order fixes the letter order, checking Présent and
// Conditionnel gives the tense text "da".
const std::array<Ligne, 18> lignes{{
    {"groupe1", "1 er     Groupe", 0, Texte::Groupes, 'a'},
    {"groupe2", "2 ème Groupe", 1, Texte::Groupes, 'b'},
    {"groupe3", "3 ème Groupe", 2, Texte::Groupes, 'c'},
    {"Infinitif", "Infinitif", 3, Texte::Divers, 'a'},
    {"PartPrésent", "Participe présent", 4, Texte::Divers, 'b'},
    {"PartPassé", "Participe passé", 5, Texte::Divers, 'c'},
    {"IPresent", "Présent", 6, Texte::Temps, 'd'},
    {"IFutur", "Futur", 7, Texte::Temps, 'e'},
    {"IImparfait", "Imparfait", 8, Texte::Temps, 'f'},
    {"IPasseCompose", "Passé composé", 9, Texte::Temps, 'g'},
    {"IPasseSimple", "Passé simple", 10, Texte::Temps, 'h'},
    {"IPQParfait", "Plus-que-parfait", 11, Texte::Temps, 'i'},
    {"IFuturAnterieur", "Futur antérieur", 12, Texte::Temps, 'j'},
    {"IPasseAnterieur", "Passé antérieur", 13, Texte::Temps, 'k'},
    {"Imperatif", "Impératif  présent", 14, Texte::Temps, 'c'},
    {"Subjonctif", "Subjonctif  présent", 15, Texte::Temps, 'b'},
    {"Conditionnel", "Conditionnel  présent", 16, Texte::Temps, 'a'},
    {"pronominp", "Verbes pronominaux", 17, Texte::Aucun, 0},
}};

void lireNotions(EtatJeu& etat, int j, const std::array<bool, 18>& coches) {
    etat.groupesJoueur[j].clear();
    etat.diversJoueur[j].clear();
    etat.tempsJoueur[j].clear();
    // Everything is cleared first, so calling this again rebuilds rather than appends.
    etat.notionsChoisies[j].fill(0);
    for (const Ligne& l : lignes) {
        if (!coches[size_t(l.notion)]) continue;
        etat.notionsChoisies[j][size_t(l.notion)] = 1;
        const QChar c = QLatin1Char(l.code);
        switch (l.texte) {
        case Texte::Groupes:
            etat.groupesJoueur[j] += c;
            break;
        case Texte::Divers:
            etat.diversJoueur[j] += c;
            break;
        case Texte::Temps:
            etat.tempsJoueur[j] += c;
            break;
        // Only the pronominal-verbs box has no text; it sets its notion flag and nothing else.
        case Texte::Aucun:
            break;
        }
    }
}

} // namespace Notions

namespace Notions {
void preparerEnTete(EtatJeu& etat, int joueur) {
    etat.enTeteChoix[0] = etat.nomJoueur(joueur);
    // Player 2 gets one colour and any other player number gets the other. Both are stored as
    // decimal strings.
    etat.enTeteChoix[1] = QString::number(joueur == 2 ? 0x0000C000 : 0x00FFC0C0);
}
} // namespace Notions
