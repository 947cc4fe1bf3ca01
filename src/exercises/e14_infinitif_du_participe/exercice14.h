#pragma once

#include "exercises/cadre/CadreExercice.h"

class QLabel;
class QLineEdit;

// Exercise 14: the past participle of the board's verb is shown, and the pupil types the
// verb's infinitive.
class exercice14 : public CadreExercice {
    Q_OBJECT
public:
    exercice14(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 9000;
    static constexpr int hauteurFenetre = 2760;

    QLabel* consigne = nullptr; // "Voici le participe passé d'un verbe  : "
    QLabel* Partpa = nullptr;   // the past participle
    QLabel* Label1 = nullptr;   // "Trouve son  INFINITIF", then " son INFINITIF est : "
    QLineEdit* verbepp = nullptr;

    Reponse reponseJuste() const override;
    void donnerReponse(const Reponse& reponse) override;
protected:
    bool reponseDonnee() const override;
    QString texteRienRepondu() const override;
    QString titreRienRepondu() const override;
    bool juger() override;
    QList<LigneErreur> lignesErreur() const override;
    void montrerCorrection() override;
    QWidget* zoneReponse() const override;

private:
    void disposerReponse();
};
