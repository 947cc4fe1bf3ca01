#include "exercises/e01_conjuguer/DispositionExercice1.h"

DispositionExercice1 DispositionExercice1::calculer(const Largeurs& l) {
    DispositionExercice1 d;
    const int reste = l.fenetre - (l.pronom + l.texte + l.complement);
    const int resteConsigne = l.fenetre - (l.consigne[0] + l.consigne[1] + l.consigne[2]);

    if (reste < 100) {
        d.complementDessous = true;
        d.gauchePronom = 1000;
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
