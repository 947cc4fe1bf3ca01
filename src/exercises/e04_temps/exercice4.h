#pragma once

#include "exercises/cadre/CadreExercice.h"

class QComboBox;
class QLabel;

// Exercise 4: the question's sentence; the pupil picks its tense among the tenses chosen
// for the player. A wrong answer opens the correction table, the exercise window just
// under it.
class exercice4 : public CadreExercice {
    Q_OBJECT
public:
    exercice4(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 9600;
    static constexpr int hauteurFenetre = 3750;

    QLabel* Label1 = nullptr; // the instruction, then the correction heading
    QLabel* phrase = nullptr; // the sentence
    QComboBox* choixtemps = nullptr;

    QStringList choixProposes() const override;
    Reponse reponseJuste() const override;
    void donnerReponse(const Reponse& reponse) override;
protected:
    bool reponseDonnee() const override;
    QString texteRienRepondu() const override;
    QString titreRienRepondu() const override;
    bool juger() override;
    QList<LigneErreur> lignesErreur() const override;
    void montrerCorrection() override;
    int hautSousLaTable() const override;

private:
    void poserQuestion();

    QString choixEleve_;
    bool confondus_ = false;
};
