#pragma once

#include "exercises/cadre/CadreExercice.h"
#include "exercises/e18_nom_du_pronom/PhrasesExercice18.h"

#include <QPolygonF>
#include <array>

class QGroupBox;
class QPainter;
class QLabel;
class QRadioButton;

// Exercise 18: a sentence that begins with a personal pronoun and three nouns; the pupil
// chooses the one the pronoun can stand for. The sentences come from the exercise's own
// table, taken in turn by both players.
class exercice18 : public CadreExercice {
    Q_OBJECT
public:
    exercice18(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 9000;
    static constexpr int hauteurFenetre = 4335;

    QLabel* consigne = nullptr;
    QLabel* promo = nullptr;         // the pronoun
    QLabel* phrase = nullptr;        // the rest of the sentence
    QGroupBox* cadreChoix = nullptr; // "Frame1", holding the three options
    QRadioButton* Option1(int i) const { return option1_.at(size_t(i)); }

    int bono() const { return bono_; }
    // The red arrow's line, in pixels: from under the pronoun, down, then right to its
    // point just before the choices.
    QPolygonF fleche() const;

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
    void dessinerFleche(QPainter& p) const;

private:
    PhrasesExercice18::Phrase item_;
    std::array<QRadioButton*, 3> option1_{};
    int bono_ = 0;
    int justesse_ = -1;
};
