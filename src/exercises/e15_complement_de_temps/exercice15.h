#pragma once

#include "exercises/cadre/CadreExercice.h"

#include <array>

class QFrame;
class QLabel;
class CurseurTemps;
class ZoneCliquable;

// Exercise 15: a time complement ("hier", "demain", "en ce moment"...) and a three-position
// slider on which the pupil shows the time it speaks of: the past, the present or the
// future. The complements come from the exercise's own lists. The slider starts on no time:
// checking before one is chosen asks for one.
class exercice15 : public CadreExercice {
    Q_OBJECT
public:
    exercice15(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 8400;
    static constexpr int hauteurFenetre = 4470;

    QLabel* consigne = nullptr;
    QLabel* verbe(int i) const { return i == 0 ? verbe_ : nullptr; } // the complement
    CurseurTemps* Slider1 = nullptr; // position() 0 until a time is chosen
    ZoneCliquable* Label1(int i) const { return label1_.at(size_t(i)); }
    QLabel* Picture1 = nullptr; // the picture of the chosen time
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;

    int tempsJuste() const { return TtpS_; } // 0 past, 1 present, 2 future
    // The picture Picture1 shows ("temps0.wmf".."temps2.wmf"; none before a time is chosen).
    QString imageAffichee() const { return image_; }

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

private:
    void montrerSelection();
    void deplacer(int position);
    bool enQuestion() const;

    QLabel* verbe_ = nullptr;
    std::array<ZoneCliquable*, 3> label1_{};
    int TtpS_ = 0;
    QString valer_;
    QString copoi_;
    QString tempo_;
    int bouj_ = 0;
    QString image_;
};
