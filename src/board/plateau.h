#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// The board's rules without any window: where each square lies, how a pawn hops into it,
// which squares make a pawn jump or fall, how the die's picture gives the throw, and the
// squares a move visits. The board window draws its picture and moves its pawns from
// these same tables, so the picture and the walk can never disagree.
class Plateau {
public:
    static constexpr int caseDepart = 0;
    static constexpr int caseArrivee = 57;
    static constexpr int nbPositions = 58; // the start and squares 1..57
    static constexpr int taillePion = 480; // twips
    static constexpr int nbImagesDe = 12;

    enum class Direction { Haut, Bas, Gauche, Droite };

    // The hop that enters a square: its direction and the coordinate it reaches on that
    // axis (top for up and down, left for left and right); the other coordinate stays.
    struct Saut {
        Direction direction;
        int coordonnee;
        bool vertical() const {
            return direction == Direction::Haut || direction == Direction::Bas;
        }
    };

    enum class Genre { Normale, Bond, Chute };

    struct CaseSpeciale {
        int numero;
        Genre genre;
        int destination;   // square the pawn is sent to
        int gaucheArrivee; // position of the pawn there (twips)
        int hautArrivee;
        int trouGauche; // where the hole opens (falls only)
        int trouHaut;
        char tete; // first letter of the jump pictures: 'e' or 'd' (jumps only)
    };

    // Position (left, top in twips) of the pawn's picture on square c (1..57). For the
    // start (0) this is player 1's place in one-player play.
    static QPoint position(int c);
    // The pawns' places on the start: player 1 alone, or players 1 and 2 side by side.
    static QPoint depart(int joueur, int nbJoueurs);
    // The hop into square c (1..57) while walking forward (sens +1) or back (sens -1).
    static Saut saut(int c, int sens);
    // Before the hop into square 1 the pawn's left is set to this value.
    static constexpr int gaucheAvantCase1 = 4560;

    // The jump or fall square c, or nullptr for any other square.
    static const CaseSpeciale* caseSpeciale(int c);
    static Genre genre(int c);
    static QList<CaseSpeciale> casesSpeciales();
    // Stem of the jump pictures: tete & "tb" for player 1, tete & "tv" for player 2.
    static QString nomBond(char tete, int joueur);

    // The die. An odd picture is replaced by the next even one; the even picture gives
    // the throw (2 -> 4, 4 -> 2, 6 -> 3, 8 -> 6, 10 -> 1, 12 -> 5).
    static int imageFinale(int image);
    static int lancer(int image);

    // The hop sound of player 1 ("boing.wav") or of player 2 ("frog.wav").
    static QString sonPas(int joueur);

    // Where a move stands: the pawn's square, its direction and the square it must reach.
    struct Marche {
        int caseJoueur;
        int sens;
        int caseVisee;
    };
    // One step of a move already under way: the pawn goes one square in its direction;
    // on the last square it wins when that was the target, otherwise it turns back by
    // as many squares as the throw overshot. Returns true when this step wins the game.
    static bool pas(Marche& m);
    // True while the move has squares left to walk.
    static bool enCours(const Marche& m) {
        return m.caseJoueur != m.caseVisee && m.caseJoueur >= 0;
    }

    // A whole move of a right answer: from square depart by the throw.
    struct Etape {
        int caseAtteinte;
        int sens; // direction of the hop into that square
        Saut saut;
    };
    struct Deplacement {
        QList<Etape> etapes;
        int caseFin = 0; // square where the walk stops
        bool victoire = false;
        bool rebond = false; // the throw went past the last square
        Genre effet = Genre::Normale;
        int caseApresEffet = 0; // square the pawn holds once the jump or fall is done
        // Sounds in the order they play, for the given player.
        QStringList sons(int joueur) const;
    };
    static Deplacement deplacement(int depart, int lancer);

    // What a screen reader says once a pawn has stopped: "Léa avance de 4 cases, case 23",
    // with the jump or fall of that square; cases is 0 after a wrong answer ("Léa reste sur
    // la case 5").
    static QString annonceDeplacement(const QString& nom, int cases, int arrivee);
    // The square as a screen reader names it: "départ", "case 12", "arrivée".
    static QString nomCase(int c);
};
