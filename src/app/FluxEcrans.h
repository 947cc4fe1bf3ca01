#pragma once

#include <QObject>
#include <QPointer>

#include "app/accueil.h"
#include "app/salutrv.h"

struct Contexte;

// The one owner of the order of the windows: welcome, names, levels, tense window per
// player, exercises and pawns, board, victory, leaderboard. Windows emit signals; this
// object opens the next one.
class FluxEcrans : public QObject {
    Q_OBJECT
public:
    explicit FluxEcrans(Contexte& ctx, QObject* parent = nullptr);

    // The screen check, then the welcome window. False when the screen is refused (the
    // message has been shown and the program must end).
    bool demarrer();

    // Shows (loads again) the welcome window.
    void ouvrirAccueil();
    // Replaces the welcome window by the credits window.
    void ouvrirCredits();
    // The start button: the setup of the players.
    void ouvrirNoms();

    accueil* fenetreAccueil() const { return accueil_; }
    salutrv* fenetreCredits() const { return credits_; }

Q_SIGNALS:
    // The program must end (a refused screen, No after a victory, "Quitter").
    void fin();

private:
    Contexte& ctx_;
    QPointer<accueil> accueil_;
    QPointer<salutrv> credits_;
};
