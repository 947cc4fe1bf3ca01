#pragma once

#include <QString>
#include <functional>

struct EtatJeu;
struct Moteur;

// The draws of an exercise that builds its own question, made again while they repeat
// what the current player was asked lately in this game (see MemoireQuestions): the same
// subject, set of words or complement, or the same verb in the same tense for the same
// subject. After MemoireQuestions::essaisSansRepetition draws a repeat is taken.
namespace SansRepetition {
// Calls `tirer`, and again while `cle()` is one of the last elements of the player's list
// `liste`; then remembers the element, the list keeping its last `taille`.
void tirer(EtatJeu& etat, const QString& liste, int taille, const std::function<void()>& tirer,
           const std::function<QString()>& cle);

// A new question from the generator that repeats none of the player's last questions.
void question(Moteur& m);
} // namespace SansRepetition
