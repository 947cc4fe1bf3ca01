#pragma once

#include <QDialog>
#include <array>

class QTextEdit;
class Plateforme;

// The error records of the two players, held for the whole run. Exercises append the
// pupil's mistakes with noteErreur(); the board shows a player's record from its menu.
class imprimerc : public QDialog {
    Q_OBJECT
public:
    explicit imprimerc(Plateforme& plateforme, QWidget* parent = nullptr);

    // rtb(1), rtb(2): the rich-text records of player 1 and player 2.
    QTextEdit* rtb(int joueur) const;

    // Appends a line: couleur 1 red, 2 blue, other black; poids 1 bold.
    void noteErreur(int joueur, const QString& texte, int couleur, int poids);

private:
    Plateforme& plateforme_;
    std::array<QTextEdit*, 3> rtb_{};
};
