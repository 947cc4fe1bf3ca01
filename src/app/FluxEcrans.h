#pragma once

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

#include "app/accueil.h"
#include "app/salutrv.h"

struct Contexte;
class Parametrage;
class SeanceClasse;
class tempolino;

// The one owner of the order of the windows: welcome, names, levels, tense window per
// player, exercises and pawns, board, victory, leaderboard. Windows emit signals; this
// object opens the next one, or the one before when the pupil goes back.
class FluxEcrans : public QObject {
    Q_OBJECT
public:
    explicit FluxEcrans(Contexte& ctx, QObject* parent = nullptr);
    ~FluxEcrans() override;

    // The screen check, then the welcome window. False when the screen is refused (the
    // message has been shown and the program must end).
    bool demarrer();

    // Shows (loads again) the welcome window.
    void ouvrirAccueil();
    // Replaces the welcome window by the credits window.
    void ouvrirCredits();
    // The start button: the setup of the players, from the names window: the class's name
    // buttons when a class is chosen on this computer, else the names typed.
    void ouvrirNoms();
    // The names typed (at home, or a visitor in a class).
    void ouvrirNomsTapes();
    // The levels window, then each playing player's tense window, then the pawns window.
    void ouvrirNiveaux();
    // The pawns window's start button: the draw texts are built, the board opens.
    void lancerPartie();
    // The about box over the board.
    void ouvrirAPropos();

    accueil* fenetreAccueil() const { return accueil_; }
    salutrv* fenetreCredits() const { return credits_; }
    // The levels window, loaded once and kept (hidden) for the whole run.
    Parametrage* fenetreNiveaux() const;
    // The setup window the pupil is in (names, tense, particular verbs, exercises or
    // pawns); the levels window is fenetreNiveaux().
    QDialog* fenetreReglage() const { return reglage_; }
    // The board while a game is on.
    tempolino* fenetrePlateau() const;
    // The class pupils playing now.
    SeanceClasse& seance() { return *seance_; }

Q_SIGNALS:
    // The program must end (a refused screen, No after a victory, "Quitter").
    void fin();
    // Setup is over and the game starts.
    void partieLancee();

private:
    // Shows a setup window in place of the one before. Each window announces the next
    // step before it closes, so one window is always up and the program never sees its
    // last window closed in the middle of the setup.
    template <typename Fenetre> Fenetre* montrer(Fenetre* fenetre);
    // The class's name buttons, when a class with pupils is chosen on this computer.
    bool ouvrirBoutonsEleves();
    void ouvrirChoixTemps(int joueur);
    // Back from a later window to player joueur's tenses (0: the levels).
    void revenirAuxTemps(int joueur);
    void apresChoixTemps();
    void ouvrirFamilles(int groupe);
    void ouvrirPions();
    void ouvrirExercices();
    void fermerPlateau();
    // The choices a pupil left unconfirmed by going back are forgotten.
    void oublierChoixLaisses();
    // The flow owns every window it opens: whatever is still there when the flow goes is
    // destroyed with it, since each works on the context the flow was given.
    template <typename Fenetre> Fenetre* garder(Fenetre* fenetre);

    Contexte& ctx_;
    std::unique_ptr<SeanceClasse> seance_;
    QList<QPointer<QWidget>> fenetres_;
    std::unique_ptr<Parametrage> niveaux_;
    QPointer<QDialog> reglage_;
    QPointer<accueil> accueil_;
    QPointer<salutrv> credits_;
    QPointer<tempolino> plateau_;
    // Per player (1, 2): the boxes of the tense and exercise windows as the pupil left
    // them by going back, shown again when the pupil comes forward; never stored.
    std::array<std::optional<std::array<bool, 18>>, 3> tempsLaisses_;
    std::array<std::optional<std::array<int, 19>>, 3> exosLaisses_;
};
