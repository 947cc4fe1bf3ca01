#pragma once

#include "exercises/cadre/ExerciceParticipe.h"

// Exercise 6: the infinitive of the board's question; the pupil types its past
// participle, without agreement.
class exercice6 : public ExerciceParticipe {
    Q_OBJECT
public:
    exercice6(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

protected:
    bool juger() override;
    QString correction() const override;
};
