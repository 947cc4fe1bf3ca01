#pragma once

#include <QDialog>
#include <array>

struct Contexte;
class QLabel;
class QPushButton;
class ZoneCliquable;

// The pawns window, last of the setup: each player's name with the way to the exercise
// choice, and the big start button.
class param3 : public QDialog {
    Q_OBJECT
public:
    explicit param3(Contexte& ctx, QWidget* parent = nullptr);

    std::array<QLabel*, 2> Label2{};        // names of player 1 and player 2
    std::array<QPushButton*, 2> Command3{}; // "Choix des exercices"
    ZoneCliquable* Picture1 = nullptr;      // start button
    QPushButton* Retour = nullptr;          // back to the last tense window

Q_SIGNALS:
    // Command3(i) pressed: joueurCourant is i + 1 and the window is closed.
    void choixExercices(int joueur);
    // The game can start: draw texts built, the window closed, the sound played.
    void commencer();
    // "Retour", Escape or the close box: back to the last player's tense window.
    void retour();

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void demarrer();

    Contexte& ctx_;
};
