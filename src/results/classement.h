#pragma once

#include "classementTable.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
struct Contexte;

// The leaderboard: ten places per school level. Opened after a victory it enters the
// winner's pending result into the table of the current player's level and saves it;
// opened from the board's menu it only shows that table. The six level buttons show the
// other levels' stored tables without changing anything. "Continuer" closes it.
class classement : public QDialog {
    Q_OBJECT
public:
    explicit classement(Contexte& ctx, QWidget* parent = nullptr);

    QLabel* rang(int i) const { return rang_[i]; }
    QLabel* nom(int i) const { return nom_[i]; }
    QLabel* points(int i) const { return points_[i]; }
    QLabel* dater(int i) const { return dater_[i]; }
    QLabel* Label4(int i) const { return heure_[i]; }
    QPushButton* Command1(int niveau) const { return niveaux_[niveau]; }
    QPushButton* Command2() const { return continuer_; }

    // The level whose table is shown.
    int niveauAffiche() const { return niveauAffiche_; }
    // True when a result was offered and did not enter.
    bool refus() const { return refus_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void construire();
    void afficher(const ClassementTable& table, int niveau);
    void afficherNiveau(int niveau);

    Contexte& ctx_;
    int niveauAffiche_ = 0;
    bool refus_ = false;
    bool messageMontre_ = false;

    std::array<QLabel*, ClassementTable::nbPlaces> rang_{};
    std::array<QLabel*, ClassementTable::nbPlaces> nom_{};
    std::array<QLabel*, ClassementTable::nbPlaces> points_{};
    std::array<QLabel*, ClassementTable::nbPlaces> dater_{};
    std::array<QLabel*, ClassementTable::nbPlaces> heure_{};
    std::array<QPushButton*, ClassementTable::nbNiveaux + 1> niveaux_{}; // 1..6 used
    QPushButton* continuer_ = nullptr;
};
