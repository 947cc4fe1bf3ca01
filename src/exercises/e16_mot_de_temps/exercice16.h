#pragma once

#include "exercises/cadre/CadreExercice.h"

class QComboBox;
class QLabel;

// Exercise 16: a sentence at the present, the future, the imperfect or the passé composé,
// with a blank in front of it, and the pupil chooses the time word that fits the blank:
// "Hier", "Aujourd'hui" or "Demain".
class exercice16 : public CadreExercice {
    Q_OBJECT
public:
    exercice16(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 11010;
    static constexpr int hauteurFenetre = 3450;

    QLabel* consigne = nullptr;     // the instruction, then the correction heading
    QLabel* Label1 = nullptr;       // the sentence with its blank
    QComboBox* choixPron = nullptr; // "Hier", "Aujourd'hui", "Demain", over the blank
    QLabel* Label2 = nullptr;       // the reason of the correction

    QStringList choixProposes() const override;
    Reponse reponseJuste() const override;
    QList<Reponse> autresReponsesJustes() const override;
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
    QString choixEleve_;
};
