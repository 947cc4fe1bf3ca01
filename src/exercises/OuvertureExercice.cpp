#include "exercises/OuvertureExercice.h"

#include "exercises/RegistreExercices.h"
#include "help/Contexte.h"

#include <memory>

namespace {
using Fabrique = FabriqueExercice;
Fabrique fabrique(int n) {
    return RegistreExercices::fabrique(n);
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
