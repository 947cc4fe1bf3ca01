#pragma once

#include <QDialog>
#include <array>

struct Contexte;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The names window: one or two players and their first names.
class parametres : public QDialog {
    Q_OBJECT
public:
    explicit parametres(Contexte& ctx, QWidget* parent = nullptr);

    QGroupBox* Frame10 = nullptr;          // "Nombre de joueurs"
    std::array<QToolButton*, 3> Option1{}; // Option1(1) one player, Option1(2) two
    QGroupBox* Frame9 = nullptr;           // "Nom du joueur" / "Nom des joueurs"
    std::array<QLineEdit*, 2> Text1{};     // names of player 1 and player 2
    std::array<QLabel*, 2> Label1{};       // "Prénom  1", "Prénom  2"
    std::array<QLabel*, 3> pion{};         // pion(2) blue head, pion(1) green head
    QPushButton* Command1 = nullptr;       // "Suite"

Q_SIGNALS:
    // Valid names were confirmed; the window is closed.
    void suite();
    // Escape or the close box: the pupil leaves without playing; nothing typed is kept
    // and the window is closed.
    void retour();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void reject() override;

private:
    void unJoueur();
    void deuxJoueurs();
    void entreeDansNom();
    void confirmer();
    void focaliser(QLineEdit* boite);

    Contexte& ctx_;
    // The number of players when the window opened, given back when the pupil leaves.
    int nbJoueursAvant_;
};
