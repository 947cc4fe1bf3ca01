#pragma once

#include "exercises/cadre/CadreExercice.h"

class QLabel;
class QLineEdit;

// What exercises 6 and 7 share: an instruction, the verb's infinitive in blue and a text
// box for the participle; a wrong answer puts the right participle in red in the text box
// and the record's instruction line carries the infinitive.
class ExerciceParticipe : public CadreExercice {
    Q_OBJECT
public:
    static constexpr int largeurFenetre = 8385;
    static constexpr int hauteurFenetre = 3600;

    QLabel* consigne = nullptr; // the instruction
    QLabel* phrase = nullptr;   // the infinitive
    QLineEdit* verbepp = nullptr;

    Reponse reponseJuste() const override;
    void donnerReponse(const Reponse& reponse) override;

protected:
    struct Apparence {
        quint32 fond;         // window colour, &H00BBGGRR&
        qreal pointsConsigne; // instruction's font size
        quint32 couleurConsigne;
        QString consigne;
    };
    ExerciceParticipe(Contexte& ctx, int numero, QWidget* parent, AfficheurStatut afficherStatut,
                      const Apparence& apparence);

    // Shows the question's infinitive; called by the exercise once its question is ready.
    void poserQuestion();
    // The participle shown in the correction and written after "Correction:".
    virtual QString correction() const = 0;

    bool reponseDonnee() const override;
    QString texteRienRepondu() const override;
    QString titreRienRepondu() const override;
    QList<LigneErreur> lignesErreur() const override;
    void montrerCorrection() override;
    void finirCorrection() override;
    QWidget* zoneReponse() const override;

private:
    QString texteConsigne_;
};
