#pragma once

#include "exercises/cadre/CadreExercice.h"

#include <array>
#include <vector>

class QLabel;
class ZoneCliquable;

// Exercise 9: a sentence of the engine (never at the imperative, so that it always has a
// subject) cut into clickable words; the pupil selects the words of the subject group and
// checks. A wrong answer shows the subject's words on red.
class exercice9 : public CadreExercice {
    Q_OBJECT
public:
    exercice9(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 11850;
    static constexpr int hauteurFenetre = 2835;
    static constexpr int nombreLabels = 20;
    // Questions drawn before an imperative-only player gets the present instead.
    static constexpr int essaisSansImperatif = 60;

    // consigne(0) "Clique avec la souris sur le", consigne(1) "groupe sujet",
    // consigne(2) "de cette phrase".
    QLabel* consigne(int i) const { return consigne_.at(size_t(i)); }
    QLabel* ifque = nullptr;  // the subjunctive's prefix, before the subject on its line
    QLabel* Label1 = nullptr; // "Le verbe est conjugué " and the tense
    // labeler(1) .. : one word each; as many as the sentence has words, 20 at least.
    QLabel* labeler(int k) const;
    int nombreMots() const { return nombreMots_; }
    int NombredeMotdanspron() const { return nombreMotsSujet_; }
    // A word is selected while its background is opaque.
    bool selectionne(int k) const;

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
    void tirerQuestion();
    void cliquer(int k);
    void selectionner(int k, bool oui, const QColor& couleur);
    QString reponse() const;

    std::array<QLabel*, 3> consigne_{};
    std::vector<ZoneCliquable*> labeler_; // index 0 is labeler(1)
    int nombreMots_ = 0;
    int nombreMotsSujet_ = 1;
};
