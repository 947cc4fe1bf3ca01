#pragma once

#include "exercises/cadre/CadreExercice.h"

#include <array>

class QLabel;
class QLineEdit;

// Exercise 1, the main one: "Conjugue le verbe <infinitive> <tense>", then the sentence
// with a text box in place of the verb. The pupil types the conjugated verb; a wrong
// answer opens the correction table.
class Exercice1 : public CadreExercice {
    Q_OBJECT
public:
    Exercice1(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 11535;
    static constexpr int hauteurFenetre = 2550;
    static constexpr int largeurTexte = 3300; // ecrisVerbeTxt, twips

    // consigne(0) "Conjugue le verbe ", consigne(1) the infinitive, consigne(2) the tense.
    QLabel* consigne(int i) const { return consigne_.at(size_t(i)); }
    QLabel* Label2 = nullptr;   // "à la " at the imperative
    QLabel* personne = nullptr; // the imperative's person
    QLabel* pronomLb = nullptr; // the subject, with "Que" in the subjunctive
    QLineEdit* ecrisVerbeTxt = nullptr;
    QLabel* complementlb = nullptr; // the complement on the sentence line
    QLabel* Label1 = nullptr;       // the complement under a sentence too wide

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
    void avantAide() override;
    QWidget* zoneReponse() const override;

private:
    void poserQuestion();
    void disposer();
    void ajusterSaisie();

    std::array<QLabel*, 3> consigne_{};
};
