#pragma once

#include "ChoixFamilles.h"

class QLabel;

// The first group's families: "Les verbes en " + the ending in red + an example in blue.
class groupe10 : public ChoixFamilles {
    Q_OBJECT
public:
    explicit groupe10(Contexte& ctx, QWidget* parent = nullptr);
    std::array<QLabel*, 13> terminaison{};
    std::array<QLabel*, 13> exemple{};
};
