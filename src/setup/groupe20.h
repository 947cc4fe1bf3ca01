#pragma once

#include "ChoixFamilles.h"

class QLabel;

// The second group's two families, in the first group's style.
class groupe20 : public ChoixFamilles {
    Q_OBJECT
public:
    explicit groupe20(Contexte& ctx, QWidget* parent = nullptr);
    std::array<QLabel*, 2> terminaison{};
    std::array<QLabel*, 2> exemple{};
};
