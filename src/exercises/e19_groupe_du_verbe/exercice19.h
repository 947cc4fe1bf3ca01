#pragma once

#include "exercises/cadre/CadreExercice.h"

class QComboBox;
class QLabel;

// Exercise 19: an infinitive drawn by the engine, and the pupil chooses its group among
// the groups enabled for the player.
class exercice19 : public CadreExercice {
    Q_OBJECT
public:
    exercice19(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 7500;
    static constexpr int hauteurFenetre = 3555;

    QLabel* consigne = nullptr;     // the instruction, then the correction heading
    QLabel* Label1 = nullptr;       // the infinitive
    QComboBox* choixPron = nullptr; // the group names offered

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
    void finirCorrection() override;
    QWidget* zoneReponse() const override;

private:
    QString choixEleve_;
};
