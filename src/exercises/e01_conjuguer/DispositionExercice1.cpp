/*
 * Computes the horizontal positions of exercise 1's widgets in twips from their measured widths,
 * with plain arithmetic and no widgets. calculer centres the sentence line, or moves the
 * complement below it when the leftover room is under 100 twips. The instruction row is always
 * centred.
 */
#include "exercises/e01_conjuguer/DispositionExercice1.h"

#include <algorithm>

namespace {
constexpr int marge = 120; // twips kept clear at the window's edges
} // namespace

int DispositionExercice1::largeurSaisieMaximale(int fenetre, int pronom) {
    return fenetre - 2 * marge - pronom - 80;
}

DispositionExercice1 DispositionExercice1::calculer(const Largeurs& l) {
    DispositionExercice1 d;
    const int reste = l.fenetre - (l.pronom + l.texte + l.complement);
    const int resteConsigne = l.fenetre - (l.consigne[0] + l.consigne[1] + l.consigne[2]);

    // For example, with a window of 11535, a subject of 2000, a box of 3300 and a complement of
    // 6200, reste is 35, so the complement goes below. Then 11535-120-5380 = 6035 is clamped to
    // 1000.
    if (reste < 100) {
        d.complementDessous = true;
        // A box grown for a long answer may need the room before the subject.
        d.gauchePronom = std::clamp(l.fenetre - marge - (l.pronom + 80 + l.texte), marge, 1000);
        d.gaucheTexte = d.gauchePronom + l.pronom + 80;
    } else {
        d.gauchePronom = reste / 2 - 80;
        d.gaucheTexte = d.gauchePronom + l.pronom + 80;
        d.gaucheComplement = d.gaucheTexte + l.texte + 80;
    }

    d.gaucheConsigne[0] = resteConsigne / 2 - 80;
    d.gaucheConsigne[1] = d.gaucheConsigne[0] + l.consigne[0] + 80;
    d.gaucheConsigne[2] = d.gaucheConsigne[1] + l.consigne[1] + 100;
    d.gaucheLabel2 = d.gaucheConsigne[0];
    d.gauchePersonne = d.gaucheLabel2 + l.label2 + 80;
    return d;
}
