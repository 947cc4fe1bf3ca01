#pragma once

#include "exercises/cadre/CadreExercice.h"
#include "exercises/e11_verbes_du_groupe/VerbesExercice11.h"

#include <array>

class QLabel;
class ZoneCliquable;

// Exercise 11: nine infinitives drawn by the engine in three columns; the pupil clicks
// every verb of the group asked ("Clique avec la souris sur  les verbes du 2 ème groupe"),
// which turns it red, and checks. A wrong answer writes the group's verbs in red.
class exercice11 : public CadreExercice {
    Q_OBJECT
public:
    exercice11(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 11400;
    static constexpr int hauteurFenetre = 3510;

    QLabel* consigne(int i) const { return consigne_.at(size_t(i)); }
    QLabel* grop = nullptr; // "1 er", "2 ème" or "3 ème"
    QLabel* verbe(int i) const;

    const QString& groupeCible() const { return groupeCible_; }
    const VerbesExercice11::Verbes& verbes() const { return verbes_; }
    // A label is chosen while its background is red.
    bool choisi(int i) const;

    QStringList choixProposes() const override;
    Reponse reponseJuste() const override;
    void donnerReponse(const Reponse& reponse) override;
protected:
    bool reponseDonnee() const override { return true; }
    QString texteRienRepondu() const override { return {}; }
    QString titreRienRepondu() const override { return {}; }
    bool juger() override;
    QList<LigneErreur> lignesErreur() const override;
    void montrerCorrection() override;
    void finirCorrection() override;

private:
    void cliquer(int i);
    // Chosen or not: red background, tick and thick frame, or none of them.
    void marquer(int i, bool oui);
    void alignerConsigne(int ecart);
    VerbesExercice11::Choix choix() const;

    std::array<QLabel*, 2> consigne_{};
    std::array<ZoneCliquable*, VerbesExercice11::nombre> verbe_{};
    QString groupeCible_;
    VerbesExercice11::Verbes verbes_;
};
