#pragma once

#include "exercises/cadre/CadreExercice.h"
#include "exercises/e17_pronom_personnel/PronomsExercice17.h"

class QComboBox;
class QLabel;

// Exercise 17: a subject that is not a personal pronoun (a name or a noun group), and the
// pupil chooses the personal pronoun that can replace it.
class exercice17 : public CadreExercice {
    Q_OBJECT
public:
    exercice17(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 8400;
    static constexpr int hauteurFenetre = 3615;

    QLabel* consigne = nullptr;     // the instruction, then the correction heading
    QLabel* Label1 = nullptr;       // the subject
    QComboBox* choixPron = nullptr; // the eight personal pronouns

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
    PronomsExercice17::PronomsAdmis admis_;
    QString choixEleve_;
};
