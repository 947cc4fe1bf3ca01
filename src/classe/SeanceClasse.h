#pragma once

#include "suivi/Classes.h"

#include <array>
#include <optional>

struct Contexte;

// The class pupils playing on this computer now: which pupil sits in player 1's and
// player 2's place, their own choices standing in for the places' stored ones while they
// play (ChoixPersonnels), the work of the week over them, and their choices kept back in
// the book when they are done. Without a progress book there is no class.
class SeanceClasse {
public:
    // The store's key naming the class whose pupils choose their names on this computer.
    static inline const QString cleClasseDuPoste = QStringLiteral("classe");

    explicit SeanceClasse(Contexte& ctx);
    ~SeanceClasse();
    SeanceClasse(const SeanceClasse&) = delete;
    SeanceClasse& operator=(const SeanceClasse&) = delete;

    // The class chosen on this computer, when it is still in use.
    std::optional<Classe> classeDuPoste();
    // 0: none; the names are typed, as at home.
    static void choisirClasseDuPoste(Contexte& ctx, qint64 classe);
    static qint64 idClasseDuPoste(const Contexte& ctx);

    // The pupils (one or two, in the players' order) sit down: their choices and the work
    // of the week take the players' places, their names the players' names, the level the
    // class's. Those before are put away first.
    void installer(const QList<Eleve>& eleves);
    // The pupils' choices as the windows and the board left them go back to their records;
    // they keep playing.
    void ranger();
    // ranger(), then the players' places read the store again (a visitor, the no-class mode).
    void liberer();

    // The pupil in player j's place (0 when none).
    qint64 eleve(int joueur) const;
    // Player j's work of the week may not be changed without the teacher's code.
    bool travailVerrouille(int joueur) const;
    bool unTravailVerrouille() const;
    // Puts player j's stored tenses, groups, families and exercises (the locked work) into
    // the game state, as the tense window does when the pupil confirms it.
    void imposerTravail(int joueur);

    Classes* classes() { return classes_ ? &*classes_ : nullptr; }

private:
    Contexte& ctx_;
    std::optional<Classes> classes_;
    std::array<qint64, 3> eleves_{};
    std::array<bool, 3> verrous_{};
};
