#pragma once

#include <QString>
#include <functional>

class QWidget;
struct Contexte;

// How the board (and the tests) open an exercise for the question already in ctx.q.
namespace OuvertureExercice {
// True when the window of exercise n (1..19) exists in this program.
bool existe(int n);

// Shows exercise n modally and returns when it has unloaded; the result is in
// ctx.etat.reponseFausse. Texts the exercise puts on the board's status line go to
// afficherStatut.
void ouvrir(Contexte& ctx, int n, QWidget* parent,
            const std::function<void(const QString&)>& afficherStatut = {});
} // namespace OuvertureExercice
