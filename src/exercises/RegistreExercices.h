#pragma once

#include "exercises/cadre/CadreExercice.h"

#include <memory>

// The one list of the exercise kinds' windows: kind n (1..19) and the factory of its window.
// Adding a kind means adding its folder, its row in TableExercices and its row here.
using FabriqueExercice = std::unique_ptr<CadreExercice> (*)(Contexte&, QWidget*,
                                                            CadreExercice::AfficheurStatut);

template <typename Fenetre>
std::unique_ptr<CadreExercice> fabriquerExercice(Contexte& ctx, QWidget* parent,
                                                 CadreExercice::AfficheurStatut statut)
{
    return std::make_unique<Fenetre>(ctx, parent, std::move(statut));
}

namespace RegistreExercices {
// The factory of kind n's window; nullptr outside 1..19.
FabriqueExercice fabrique(int n);
} // namespace RegistreExercices
