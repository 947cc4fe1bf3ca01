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

    std::array<QLabel*, 2> Label2{};        // players' names
    std::array<QGroupBox*, 3> Frame1{};     // "Niveau - Cycle" of player 1 and 2
    std::array<QSlider*, 3> Slider1{};      // levels 1..6
    std::array<QLabel*, 3> Label1{};        // level names
    std::array<QGroupBox*, 3> Frame2{};     // "Difficultés" of player 1 and 2
    std::array<QRadioButton*, 3> Option1{}; // player 1: Niveau I, Niveau II
    std::array<QRadioButton*, 3> Option2{}; // player 2: Niveau I, Niveau II
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QFrame* Frame4 = nullptr;        // the thin line between the columns
    QGroupBox* Frame3 = nullptr;     // "Réglages"
    QPushButton* Check1 = nullptr;   // "Comme la dernière fois" / "Par défaut"
    QPushButton* Command1 = nullptr; // "Paramétrages"

Q_SIGNALS:
    // Levels confirmed, defaults computed where needed; the window is hidden. The tense
    // windows come next, one per playing player.
    void suite();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void reject() override;

private:
    void activer();
    void confirmer();

    Contexte& ctx_;
    // "Par défaut" as it was at the last confirmation (the box starts unchecked).
    bool parDefautConfirme_ = false;
};
