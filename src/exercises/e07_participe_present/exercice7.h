#pragma once

#include "exercises/cadre/ExerciceParticipe.h"

// Exercise 7: a question of its own in the present tense (the board's is replaced); the
// pupil types the present participle of its verb.
class exercice7 : public ExerciceParticipe {
    Q_OBJECT
public:
    exercice7(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

protected:
    bool juger() override;
    QString correction() const override;
};
