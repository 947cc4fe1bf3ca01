/*
 * Draws a question again while its key is among the current player's recent ones, with a bounded
 * number of draws, then remembers the key it kept. question applies this to the generator and the
 * question list.
 */
#include "exercises/cadre/SansRepetition.h"

#include "engine/Moteur.h"
#include "state/EtatJeu.h"
#include "state/MemoireQuestions.h"

namespace {
MemoireQuestions& memoire(EtatJeu& etat) {
    return etat.memoireQuestions[etat.joueurCourant == 2 ? 2 : 1];
}
} // namespace

void SansRepetition::tirer(EtatJeu& etat, const QString& liste, int taille,
                           const std::function<void()>& tirer,
                           const std::function<QString()>& cle) {
    MemoireQuestions& m = memoire(etat);
    tirer();
    // Counting from 1 makes the first draw count, so there are at most essaisSansRepetition draws
    // in all.
    for (int essai = 1; essai < MemoireQuestions::essaisSansRepetition && m.contient(liste, cle());
         ++essai)
        tirer();
    m.retenir(liste, cle(), taille);
}

void SansRepetition::question(Moteur& m) {
    tirer(
        m.etat, MemoireQuestions::listeQuestions, MemoireQuestions::questionsRetenues,
        [&m] { genererQuestion(m); }, [&m] { return MemoireQuestions::cle(m.q); });
}
