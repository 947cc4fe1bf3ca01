#pragma once

#include "exercises/cadre/CadreExercice.h"

class QLabel;
class QLineEdit;

// Exercise 3: the question's sentence with its conjugated verb; the pupil types the
// verb's infinitive. A wrong answer shows the infinitive in red in the text box.
class exercice3 : public CadreExercice {
    Q_OBJECT
public:
    exercice3(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 10140;
    static constexpr int hauteurFenetre = 3900;

    QLabel* consigne = nullptr; // "Ecris le verbe de cette phrase à l'infinitif"
    QLabel* phrase = nullptr;   // the sentence
    QLineEdit* verbeInf = nullptr;

    Reponse reponseJuste() const override;
    void donnerReponse(const Reponse& reponse) override;
protected:
    bool reponseDonnee() const override;
    QString texteRienRepondu() const override;
    QString titreRienRepondu() const override;
    bool juger() override;
    QList<LigneErreur> lignesErreur() const override;
    void montrerCorrection() override;
    void finirCorrection() override;
    QWidget* zoneReponse() const override;

private:
    void poserQuestion();
};
