#pragma once

#include "suivi/Classes.h"

#include <QDialog>
#include <QList>

struct Contexte;
class QLabel;
class QPushButton;

// The names window of a class: each pupil of the class chosen on this computer is a large
// button (the name in the book, a colour of its own), in the class's order. The first
// pupil clicked plays first, a second one plays with them; a click on a chosen pupil puts
// them back. "Un visiteur" leads to the window where names are typed.
class BoutonsEleves : public QDialog {
    Q_OBJECT
public:
    // Buttons in a row: 35 pupils fit in six rows.
    static constexpr int colonnes = 6;
    // The buttons' colours, light enough for black writing (contrast above 7:1).
    static QColor couleur(int indice);

    BoutonsEleves(Contexte& ctx, const Classe& classe, const QList<Eleve>& eleves,
                  QWidget* parent = nullptr);

    // The pupils chosen, in the players' order.
    const QList<Eleve>& choisis() const { return choisis_; }
    // The button of a pupil, by the name it shows.
    QPushButton* bouton(const QString& nomCarnet) const;

    QLabel* consigneLb = nullptr;
    QLabel* choixLb = nullptr; // who plays, in words: colour is never the only sign
    // Only when the school's server is away: the class is the one kept from the last time.
    QLabel* avisServeurLb = nullptr;
    QPushButton* visiteurBtn = nullptr;
    QPushButton* retourBtn = nullptr;
    QPushButton* suiteBtn = nullptr;

Q_SIGNALS:
    void suite();    // one or two pupils chosen; the window is closed
    void visiteur(); // the names are to be typed
    void retour();   // back to the welcome window

protected:
    void reject() override;

private:
    void cliquer(const Eleve& e);
    void montrerChoix();

    Contexte& ctx_;
    QList<Eleve> eleves_;
    QList<QPushButton*> boutons_;
    QList<Eleve> choisis_;
};
