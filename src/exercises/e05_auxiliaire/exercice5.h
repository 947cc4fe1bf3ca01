#pragma once

#include "exercises/cadre/CadreExercice.h"

#include <array>

class QComboBox;
class QLabel;

// Exercise 5: a sentence in a compound tense whose auxiliary is replaced by a list
// holding "avoir" and "être"; the pupil picks the auxiliary the verb takes.
class exercice5 : public CadreExercice {
    Q_OBJECT
public:
    exercice5(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 11880;
    static constexpr int hauteurFenetre = 2625;

    QLabel* consigne = nullptr; // the instruction
    QLabel* Label1 = nullptr;   // the infinitive, right after the instruction
    // phrase(0): the sentence up to the bracket; phrase(1): the rest, after the list.
    QLabel* phrase(int i) const { return phrase_.at(size_t(i)); }
    QComboBox* choixAux = nullptr;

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

private:
    void poserQuestion();

    std::array<QLabel*, 2> phrase_{};
    QString choixEleve_;
};
