#pragma once

#include "exercises/cadre/CadreExercice.h"
#include "exercises/e10_intrus/IntrusExercice10.h"

#include <array>

class QLabel;
class ZoneCliquable;

// Exercise 10: four words, three infinitives of one kind and an odd one out, from the
// sets of the player's verb group. The pupil colours the odd one red and checks; a wrong
// answer writes the odd word in red and explains why it is the odd one.
class exercice10 : public CadreExercice {
    Q_OBJECT
public:
    exercice10(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 6240;
    static constexpr int hauteurFenetre = 3990;

    QLabel* consigne = nullptr;
    QLabel* verbe(int i) const;
    QLabel* Label1 = nullptr; // the explanation, shown with the correction

    // The set shown (1..21), the odd word's index, the clicked word's index (8 at load).
    int numeroSerie() const { return numeroSerie_; }
    int bono() const { return bono_; }
    int justesse() const { return justesse_; }

    // Shows the four words, keeps the odd one's index and the explanation.
    void chosons(const QString& mot0, const QString& mot1, const QString& mot2, const QString& mot3,
                 int intrus, const QString& korekxion);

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
    void cliquer(int i);

    std::array<ZoneCliquable*, 4> verbe_{};
    int abcd_ = 0;
    int justesse_ = 8;
    int bono_ = 0;
    int numeroSerie_ = 0;
};
