#include "OuvertureExercice.h"

#include "Exercice1.h"
#include "FabriquesExercices.h"
#include "help/Contexte.h"

#include <memory>

namespace {
using Fabrique = FabriqueExercice;

// The window of each exercise, by number.
Fabrique fabrique(int n) {
    if (n == 1)
        return &fabriquerExercice<Exercice1>;
    if (n >= 2 && n <= 7)
        return fabriqueExercices2a7(n);
    if (n >= 8 && n <= 13)
        return fabriqueExercices8a13(n);
    if (n >= 14 && n <= 19)
        return fabriqueExercices14a19(n);
    return nullptr;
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
