#pragma once

#include "plateau.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class De;
class DessinPlateau;
struct Contexte;

// The board window: the picture of the track, the die, one pawn per player, the names
// and levels, the status line and the menus. A turn is a throw of the die, an exercise,
// and the pawn's walk when the answer was right. The window does not open the setup
// windows: it says what the pupil asked for by its signals and the screen flow answers.
class tempolino : public QMainWindow {
    Q_OBJECT
public:
    // Loads the board: menus, a new game and, for two players, the draw of who starts.
    explicit tempolino(Contexte& ctx, QWidget* parent = nullptr);
    ~tempolino() override;

    // How exercises are found and opened; the game uses the exercise windows, a test may
    // put its own in their place.
    using Existe = std::function<bool(int)>;
    using Ouvrir =
        std::function<void(Contexte&, int, QWidget*, const std::function<void(const QString&)>&)>;
    void definirExercices(Existe existe, Ouvrir ouvrir);

    void nouvellePartie();
    void jouerTour(int p);
    void continuerDeplacement();

    // Stores the players' notions for the next game and closes the window.
    void decharger();

    // Puts player k's pawn on square c at once, as if it had walked there (a game taken
    // up again, and tests that start near the finish).
    void placerSurCase(int k, int c);

    // Where a pawn stands, in twips, and its size (as the pupil sees it).
    QRect geometriePion(int k) const;
    QRect geometrieTrou() const;
    bool marcheEnCours() const { return marche_; }
    bool bondEnCours() const { return bond_; }

    // Controls, by the names the rules give them.
    DessinPlateau* Picture11 = nullptr;
    De* Picture1 = nullptr;          // the die
    std::array<QLabel*, 5> pion{};   // 1, 2 pawns; 3, 4 heads
    std::array<QLabel*, 2> Label1{}; // names
    std::array<QLabel*, 2> Label3{}; // levels
    QLabel* Image2 = nullptr;        // the hole of a fall square
    QLabel* Label2 = nullptr;        // status line
    QTimer* Timer1 = nullptr;        // blinking
    QTimer* Timer2 = nullptr;        // one step of the walk
    QTimer* Timer4 = nullptr;        // frames of a jump

    QMenu* mnfich = nullptr;
    QAction* mnnouv = nullptr;
    QAction* mnpara = nullptr;
    QAction* mnreco = nullptr;
    QAction* mnfiche = nullptr;     // "Fiche d'exercices": worksheets to print, for the teacher
    QAction* mnQ = nullptr;
    QMenu* mnaide = nullptr;
    QAction* mnconjugueur = nullptr; // "Conjugueur": every tense of any verb of the game
    QMenu* mnerre = nullptr;
    std::array<QAction*, 3> mnj{}; // 1, 2
    QAction* mnsuivi = nullptr;     // "Suivi des élèves": the progress book of every pupil
    QAction* mnclasse = nullptr;    // "Ma classe": the classes and their pupils
    QAction* mnsuiviclasse = nullptr; // "Suivi de la classe": the whole class, live
    QAction* mnclass = nullptr;
    QAction* mnuHelpAbout = nullptr;
    // "Affichage": the display sizes, "Automatique", "Plein écran", and "Son".
    QMenu* mnaffichage = nullptr;
    QList<QAction*> mnzoom;
    QAction* mnplein = nullptr;
    QAction* mnson = nullptr;

Q_SIGNALS:
    // "Nouveau joueur" confirmed: the board is closed, the names window comes next.
    void nouveauJoueur();
    // "Paramètres" confirmed: the board is closed, the levels window comes next.
    void parametres();
    // "Quitter" confirmed: the board is closed and the program ends.
    void quitter();
    // The pupils did not want another game after a victory: the program ends.
    void finDuJeu();
    // "A propos": the about box, which belongs to the program rather than the board.
    void aPropos();
    // A move is over and the turn has passed (also after a wrong answer).
    void deplacementTermine();
    // A jump animation is over and the pawn counts on its new square.
    void bondTermine();

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct Geometrie {
        int gauche = 0;
        int haut = 0;
        int largeur = Plateau::taillePion;
        int hauteur = Plateau::taillePion;
    };

    void construire();
    void construireMenus();
    void construireAffichage();
    void dessinerTetes();
    // The display size chosen again: the board and its pictures at the new factor.
    void changerTaille();
    void montrerPleinEcran(bool oui);
    void retrouverTailleNormale();
    void charger();
    void activer();
    void activerMenus(bool actif);
    void tirerQuiCommence();
    void afficherStatut(const QString& texte);
    void montrerDe(int image);

    void pasDeMarche(); // Timer2
    void clignoter();   // Timer1
    void imageBond();   // Timer4
    void avancerUneCase();
    void sauter(int k, const Plateau::Saut& s);
    void testerCase();
    void faireBond(const Plateau::CaseSpeciale& s);
    void imageBondAller();
    void imageBondRetour();
    void terminerBond();
    void faireChute(const Plateau::CaseSpeciale& s);
    void separerPions();
    void placerPion(int k);
    // The pawns' and heads' names for a screen reader: whose, and on which square.
    void nommerPions();
    void placerTrou();
    void afficherVictoire();

    void demanderAbandon(QAction* source);
    void enregistrerEtArreter();
    void aide(const char* document);

    Contexte& ctx_;
    Existe existe_;
    Ouvrir ouvrir_;

    std::array<Geometrie, 3> geo_{};
    Geometrie trou_;
    int pio_ = 1;
    // The move of the turn under way, for the screen reader once the pawn stops.
    bool arriveeAAnnoncer_ = false;
    int casesAnnoncees_ = 0;
    std::array<int, 3> sensPion_{0, 1, 1};
    std::array<int, 3> decalPion_{};
    int clignote_ = 0;
    int tien_ = 0;
    int beta_ = 1;
    int ouvastu_ = 0;
    QString nom_;
    char tete_ = 'e';
    int gaucheArrivee_ = 0;
    int hautArrivee_ = 0;
    bool marche_ = false;
    bool tourEnCours_ = false;
    bool bond_ = false;
    // Pictures of the blinking pawns: blue, blue blink, green, green blink.
    std::array<QPixmap, 4> tetes_;
    bool ferme_ = false;
    QWidget* centre_ = nullptr;
    QWidget* cadrePleinEcran_ = nullptr;
};
