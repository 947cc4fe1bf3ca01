#pragma once

#include "CadreExercice.h"

#include <memory>

// The window factory of each exercise, by number. The exercises are written in three
// families of windows, each with its own table; OuvertureExercice asks them in turn.
using FabriqueExercice = std::unique_ptr<CadreExercice> (*)(Contexte&, QWidget*,
                                                            CadreExercice::AfficheurStatut);

template <typename Fenetre>
std::unique_ptr<CadreExercice> fabriquerExercice(Contexte& ctx, QWidget* parent,
                                                 CadreExercice::AfficheurStatut statut)
{
    return std::make_unique<Fenetre>(ctx, parent, std::move(statut));
}

// Exercises 2 to 7: the sentence, the verb, the infinitive, the tense, the auxiliary and
// the participles. nullptr when the number is not one of them or its window is missing.
FabriqueExercice fabriqueExercices2a7(int n);
// Exercises 8 to 13: subjects and their agreement, odd one out, verb groups.
FabriqueExercice fabriqueExercices8a13(int n);
// Exercises 14 to 19: participle to infinitive, time words, pronouns and nouns, groups.
FabriqueExercice fabriqueExercices14a19(int n);
