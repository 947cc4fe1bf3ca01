#pragma once

#include <QDialog>
#include <array>

struct Contexte;
class QCheckBox;
class QLabel;
class QPushButton;

// The exercise window of one player (joueurCourant): blue, the exercise will come up;
// red, it will not; black and disabled, the chosen notions do not allow it (a click on it
// says why). A legend under the boxes says what the colours mean.
class choixExo : public QDialog {
    Q_OBJECT
public:
    explicit choixExo(Contexte& ctx, QWidget* parent = nullptr);

    // The nineteen captions, exercise 1 first.
    static const std::array<const char*, 19> libelles;

    std::array<QCheckBox*, 19> Check1{};
    QLabel* Label1 = nullptr;        // "Choix des exercices"
    QLabel* Picture1 = nullptr;      // player's head
    QPushButton* Command1 = nullptr; // "&Suite"
    QPushButton* Command2 = nullptr; // "&Tout sélectionner"
    QPushButton* Command3 = nullptr; // "&Tout désélectionner"
    QPushButton* Retour = nullptr;   // back to the pawns window, nothing stored
    std::array<QLabel*, 3> Legende{}; // blue, red, black: what each colour means

    // The boxes as they are: 1 ticked, 0 not, 3 not available.
    std::array<int, 19> valeurs() const;
    // Before the window shows: the boxes the pupil left when going back, for the
    // exercises still available.
    void reprendre(const std::array<int, 19>& valeurs);

Q_SIGNALS:
    // At least one exercise chosen and stored; the window is closed.
    void suite();
    // "Retour" or Escape: back to the pawns window, the choices in memory as they were
    // when the window opened; the window is closed.
    void retour();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void reject() override;

private:
    void activer();
    void montrer(int k, int valeur);
    void colorer(int k);
    void confirmer();

    Contexte& ctx_;
    bool active_ = false;
    // Player's choices in memory when the window opened, given back on "Retour".
    std::array<int, 19> avant_{};
    std::array<int, 19> repris_{};
    bool reprise_ = false;
};
