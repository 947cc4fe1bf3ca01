#pragma once

#include "exercises/cadre/CadreExercice.h"

#include <QList>

class QFrame;
class QLabel;
class ZoneCliquable;

// Exercise 2: the question's sentence cut into words the pupil can click; the pupil
// colours the word or words of the verb and checks. A wrong answer shows the verb's words
// in red in the window.
class exercice2 : public CadreExercice {
    Q_OBJECT
public:
    exercice2(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 10140;
    static constexpr int hauteurFenetre = 2910;
    static constexpr int nombreEtiquettes = 17;

    QLabel* consigne = nullptr; // "Clique sur le verbe de cette phrase"
    QFrame* Line1 = nullptr;    // red line under "verbe"
    QLabel* Label1 = nullptr;   // "Ce verbe étant conjugué " and the tense
    // labeler(1)..labeler(17): one word of the sentence each (more if a sentence needs it).
    QLabel* labeler(int k) const;
    int nombreDeMots() const { return int(mots_.size()); }
    // A word counts as coloured while its background is opaque.
    bool estColorie(int k) const;

    int NombredeMotdanspron = 0;
    int NombredeMotdansAecrire = 0;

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
    void poserQuestion();
    void cliquer(int k);
    void colorier(int k, const QColor& couleur);
    void effacer(int k);
    QString joindreChoix() const;

    QList<ZoneCliquable*> labeler_;
    QList<QString> mots_;
    QString joint_;
};
