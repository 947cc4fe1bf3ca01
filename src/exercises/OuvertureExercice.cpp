#include "OuvertureExercice.h"

#include "Exercice1.h"
#include "help/Contexte.h"

#include <memory>

namespace {
using Fabrique = std::unique_ptr<CadreExercice> (*)(Contexte&, QWidget*,
                                                    CadreExercice::AfficheurStatut);

template <typename Fenetre>
std::unique_ptr<CadreExercice> fabriquer(Contexte& ctx, QWidget* parent,
                                         CadreExercice::AfficheurStatut statut) {
    return std::make_unique<Fenetre>(ctx, parent, std::move(statut));
}

// The window of each exercise, by number; a new exercise window is one more line here.
Fabrique fabrique(int n) {
    switch (n) {
    case 1:
        return &fabriquer<Exercice1>;
    default:
        return nullptr;
    }
}
} // namespace

bool OuvertureExercice::existe(int n) {
    return fabrique(n) != nullptr;
}

void OuvertureExercice::ouvrir(Contexte& ctx, int n, QWidget* parent,
                               const std::function<void(const QString&)>& afficherStatut) {
    const Fabrique f = fabrique(n);
    if (!f) return;
    // A fresh window at each opening; it unloads itself and is destroyed on return.
    std::unique_ptr<CadreExercice> fenetre = f(ctx, parent, afficherStatut);
    fenetre->exec();
}
