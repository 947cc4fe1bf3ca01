#pragma once

#include "exercises/cadre/CadreExercice.h"
#include "exercises/e12_genre_nombre/JugementExercice12.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;

// Exercise 12: a subject drawn by the engine (a pronoun, a name or a noun group) in big
// blue letters, and two frames of check boxes, "Genre" and "Nombre". The pupil ticks every
// gender and every number the subject admits; a wrong answer ticks the right boxes in red.
class exercice12 : public CadreExercice {
    Q_OBJECT
public:
    exercice12(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 8700;
    static constexpr int hauteurFenetre = 4320;

    QLabel* consigne(int i) const { return i == 0 ? consigne0_ : nullptr; }
    QLabel* pronom = nullptr;         // the subject
    QGroupBox* cadreGenre = nullptr;  // Frame1 "Genre"
    QGroupBox* cadreNombre = nullptr; // Frame2 "Nombre"
    // Check1(0) "Masculin ", Check1(1) "Féminin ", Check1(2) "Singulier", Check1(3) "Pluriel"
    QCheckBox* Check1(int i) const { return check1_.at(size_t(i)); }

    // What the subject admits: "mfs" and "masculin féminin singulier ".
    const JugementExercice12::GenreNombre& attendu() const { return attendu_; }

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
    void avantAide() override;

private:
    JugementExercice12::Cases cochees() const;

    QLabel* consigne0_ = nullptr;
    std::array<QCheckBox*, 4> check1_{};
    JugementExercice12::Accords accords_{}; // the subject's genders and numbers
    JugementExercice12::Cases admises_{};
    JugementExercice12::GenreNombre attendu_;
};
