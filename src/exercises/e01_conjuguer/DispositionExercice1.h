#pragma once

// Where exercise 1 puts its sentence and its instruction, in twips, from the widths of
// its labels: the sentence (subject, text box, complement) is centred on one line, or,
// when it does not fit the window, starts at 1000 twips (further left when a long typed
// answer needs the room) and leaves its complement to the line below; the instruction line is centred, and the imperative's second line starts
// under it.
struct DispositionExercice1 {
    struct Largeurs {
        int fenetre = 0;
        int pronom = 0;     // pronomLb
        int texte = 0;      // ecrisVerbeTxt
        int complement = 0; // complementlb
        int consigne[3] = {0, 0, 0};
        int label2 = 0; // "à la " at the imperative
    };

    bool complementDessous = false; // the complement moves to Label1
    int gauchePronom = 0;
    int gaucheTexte = 0;
    int gaucheComplement = 0; // when it stays on the sentence line
    int gaucheConsigne[3] = {0, 0, 0};
    int gaucheLabel2 = 0;
    int gauchePersonne = 0;

    static DispositionExercice1 calculer(const Largeurs& l);
    // The widest the text box may grow after a subject this wide: the sentence then
    // starts at the window's margin at the latest.
    static int largeurSaisieMaximale(int fenetre, int pronom);
};
