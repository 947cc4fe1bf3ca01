#pragma once

#include <QObject>

struct Contexte;

// The one owner of the order of the windows: welcome, names, levels, tense window per
// player, exercises and pawns, board, victory, leaderboard. Windows emit signals; this
// object opens the next one.
class FluxEcrans : public QObject {
    Q_OBJECT
public:
    explicit FluxEcrans(Contexte& ctx, QObject* parent = nullptr);

    // Screen check, then the welcome window. False when the screen is refused.
    bool demarrer();

private:
    Contexte& ctx_;
};
