#pragma once

#include "ChoixFamilles.h"

class QLabel;

// The third group's 48 families in three columns: "verbe(s)" + the model.
class groupe30 : public ChoixFamilles {
    Q_OBJECT
public:
    explicit groupe30(Contexte& ctx, QWidget* parent = nullptr);
    std::array<QLabel*, 104> modele{}; // indexes 56..103
};
