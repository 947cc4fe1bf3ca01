#pragma once

#include <QDialog>
#include <array>

struct Contexte;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

// The levels window: each player's school level and difficulty, and the choice between
// the last settings and the level's defaults. It stays loaded for the whole run (hidden
// during the game): its box and difficulty buttons keep their state between games.
class Parametrage : public QDialog {
    Q_OBJECT
public:
    explicit Parametrage(Contexte& ctx, QWidget* parent = nullptr);

    // True when the box says "Par défaut": the tense windows show the level's defaults
    // or this run's choices rather than the stored ones.
    bool parDefaut() const;
    // True when the last confirmation computed the level defaults again (first time in
    // the run, a level or "Par défaut" changed): choices left unconfirmed in the windows
    // after this one no longer hold.
    bool defautsRecalcules() const { return defautsRecalcules_; }

    std::array<QLabel*, 2> Label2{};        // players' names
    std::array<QGroupBox*, 3> Frame1{};     // "Niveau - Cycle" of player 1 and 2
    std::array<QSlider*, 3> Slider1{};      // levels 1..6
    std::array<QLabel*, 3> Label1{};        // level names
    // Under each slider, the name of every level at its tick: Graduation[n][v], v = 1..6.
    std::array<std::array<QLabel*, 7>, 3> Graduation{};
    std::array<QGroupBox*, 3> Frame2{};     // "Difficultés" of player 1 and 2
    std::array<QRadioButton*, 3> Option1{}; // player 1: Niveau I, Niveau II
    std::array<QRadioButton*, 3> Option2{}; // player 2: Niveau I, Niveau II
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QFrame* Frame4 = nullptr;        // the thin line between the columns
    QGroupBox* Frame3 = nullptr;     // "Réglages"
    QPushButton* Check1 = nullptr;   // "Comme la dernière fois" / "Par défaut"
    QPushButton* Command1 = nullptr; // "Paramétrages"
    QPushButton* Retour = nullptr;   // back to the names window, nothing confirmed

Q_SIGNALS:
    // Levels confirmed, defaults computed where needed; the window is hidden. The tense
    // windows come next, one per playing player.
    void suite();
    // "Retour" or Escape: back to the names window; the sliders and difficulties stay as
    // the pupil left them for when the window comes again. The window is hidden.
    void retour();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void reject() override;

private:
    void activer();
    void placerGraduations();
    void confirmer();
    // Hidden until setup comes here again: the window's surface goes back to the system.
    void cacher();

    Contexte& ctx_;
    // "Par défaut" as it was at the last confirmation (the box starts unchecked).
    bool parDefautConfirme_ = false;
    bool defautsRecalcules_ = false;
    // Set by "Retour": the next showing keeps the sliders and difficulties as they are.
    bool garderReglages_ = false;
};
