#pragma once

#include "exercises/cadre/CadreExercice.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;

// Exercise 13: a subject drawn by the engine, in big white letters, and six option buttons,
// one per grammatical person. The option chosen turns red; a wrong answer leaves only the
// right option usable, in red.
class exercice13 : public CadreExercice {
    Q_OBJECT
public:
    exercice13(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 8400;
    static constexpr int hauteurFenetre = 4500;

    QLabel* consigne(int i) const { return i == 0 ? consigne0_ : nullptr; }
    QLabel* pronom = nullptr;            // the subject
    QGroupBox* cadrePersonnes = nullptr; // Frame1(0) "Personnes"
    // Option1(1) .. Option1(6): the index is the person.
    QRadioButton* Option1(int i) const { return option1_.at(size_t(i - 1)); }

    // The subject's person, and the person chosen (10 while none is).
    int person() const { return person_; }
    int personne() const { return personne_; }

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

private:
    void choisir(int i);

    QLabel* consigne0_ = nullptr;
    QButtonGroup* groupe_ = nullptr;
    std::array<QRadioButton*, 6> option1_{};
    int person_ = 0;
    int personne_ = 10;
};
