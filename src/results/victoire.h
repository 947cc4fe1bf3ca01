#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;
struct Contexte;

// The victory window, shown modally when a pawn reaches the last square. It names the
// winner with two slides (the greeting from above, the name from below), hands the
// winner's name and time to the leaderboard, and on "Suite" shows the leaderboard and
// asks whether to play again. The caller reads rejouer() once the window is closed: it
// starts a new game, or ends the program.
class victoire : public QDialog {
    Q_OBJECT
public:
    explicit victoire(Contexte& ctx, QWidget* parent = nullptr);

    // The pupils asked for another game (scores already reset to 0).
    bool rejouer() const { return rejouer_; }
    // The winner, 1 or 2.
    int vainqueur() const { return vainqueur_; }
    // "tetebleue" or "teteverte".
    QString nomIcone() const { return nomIcone_; }

    QLabel* Label1() const { return label1_; }
    QLabel* Label3() const { return label3_; }
    QLabel* Image1() const { return image1_; }
    QPushButton* Command1() const { return suite_; }
    QTimer* Timer1() const { return timer1_; }
    QTimer* Timer2() const { return timer2_; }
    // Tops of the greeting and of the name, in twips.
    int hautLabel1() const { return hautLabel1_; }
    int hautLabel3() const { return hautLabel3_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void construire();
    void trouverVainqueur();
    void placerLabel1(int haut);
    void placerLabel3(int haut);
    void pasSalut();
    void pasNom();
    void suite();

    Contexte& ctx_;
    int vainqueur_ = 1;
    QString nomIcone_;
    bool rejouer_ = false;
    bool animationLancee_ = false;
    bool salutAffiche_ = false;
    bool nomEnMouvement_ = false;
    int hautLabel1_ = 0;
    int hautLabel3_ = 0;

    QLabel* label1_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* image1_ = nullptr;
    QPushButton* suite_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
};
