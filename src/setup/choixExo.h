#pragma once

#include <QDialog>
#include <array>

struct Contexte;
class QCheckBox;
class QLabel;
class QPushButton;

// The exercise window of one player (joueurCourant): blue, the exercise will come up;
// red, it will not; black and disabled, the chosen notions do not allow it.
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

Q_SIGNALS:
    // At least one exercise chosen and stored; the window is closed.
    void suite();

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void activer();
    void montrer(int k, int valeur);
    void colorer(int k);
    void confirmer();

    Contexte& ctx_;
    bool active_ = false;
};
