#pragma once

#include "help/ExplicationErreur.h"
#include "state/Question.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
struct Contexte;

// The correction table: the whole conjugation of the question's verb in the question's
// tense, the row of the subject that was asked in red. Exercises open it modally after a
// wrong answer, with modeCorrection and garderTemps set to 1. It re-uses the question
// record to build its rows and gives it back untouched when it closes.
class aide : public QDialog {
    Q_OBJECT
public:
    // With an explication, the pupil's answer, the right one and why it is wrong stand
    // under the table.
    explicit aide(Contexte& ctx, QWidget* parent = nullptr, const Explication& explication = {});

    // Opens the table modally over parent; returns once it is closed.
    static void montrer(Contexte& ctx, QWidget* parent = nullptr, const Explication& explication = {});

    QLabel* Label1 = nullptr; // "Autre possibilité"
    QLabel* Label3 = nullptr; // the infinitive
    QLabel* Label4 = nullptr; // the tense
    QPushButton* Command1 = nullptr;
    ExplicationErreur* explicationErreur = nullptr; // null without an explication
    // p(1)..p(16), v(1)..v(16)
    QLabel* p(int i) const { return p_.at(i); }
    QLabel* v(int i) const { return v_.at(i); }

    const Question& questionSauvee() const { return questionSauvee_; }

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void construire();
    void fermer();

    Contexte& ctx_;
    Explication explication_;
    Question questionSauvee_;
    bool sauvee_ = false;
    std::array<QLabel*, 17> p_{};
    std::array<QLabel*, 17> v_{};
};
