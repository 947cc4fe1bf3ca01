#include "exercises/e12_genre_nombre/JugementExercice12.h"

#include "state/Question.h"

namespace {
struct Valeur {
    char lettre;
    const char* mot; // UTF-8
};
constexpr Valeur valeurs[4] = {
    {'m', "masculin"},
    {'f', "féminin"},
    {'s', "singulier"},
    {'p', "pluriel"},
};

// The subjects of the table whose gender only a first name tells.
constexpr const char* sujetsAPrenom[] = {
    "Michaël", "Alizé", "Marc et toi", "Maurice et Virginie", "Annie, Corinne et Jeanne",
    "Marie et Joanna",
};
} // namespace

bool JugementExercice12::sujetDemande(int numSujet) {
    if (numSujet < 1 || numSujet > Sujets::nombre) return false;
    const QString texte = Sujets::texte(numSujet);
    for (const char* s : sujetsAPrenom)
        if (texte == QString::fromUtf8(s)) return false;
    return true;
}

JugementExercice12::Accords JugementExercice12::accordsEnseignes(int numSujet,
                                                                const Accords& accordSujet) {
    if (numSujet >= 1 && numSujet <= Sujets::nombre &&
        Sujets::texte(numSujet) == QLatin1String("On"))
        return {{{1, 0}, {0, 0}}};
    return accordSujet;
}

JugementExercice12::Cases JugementExercice12::admises(const Accords& a) {
    // a[genre][nombre]: genre 0 masculine, 1 feminine; nombre 0 singular, 1 plural.
    return {a[0][0] == 1 || a[0][1] == 1, a[1][0] == 1 || a[1][1] == 1,
            a[0][0] == 1 || a[1][0] == 1, a[0][1] == 1 || a[1][1] == 1};
}

JugementExercice12::GenreNombre JugementExercice12::ecrire(const Cases& cases) {
    GenreNombre g;
    for (int i = 0; i < 4; ++i) {
        if (!cases[size_t(i)]) continue;
        g.lettres += QLatin1Char(valeurs[i].lettre);
        g.mots += QString::fromUtf8(valeurs[i].mot) + QLatin1Char(' ');
    }
    return g;
}

bool JugementExercice12::genreIndique(const Cases& cases) {
    return cases[Masculin] || cases[Feminin];
}

bool JugementExercice12::nombreIndique(const Cases& cases) {
    return cases[Singulier] || cases[Pluriel];
}

bool JugementExercice12::estJuste(const Cases& cochees, const Accords& accordSujet) {
    const Cases a = admises(accordSujet);
    // A "Je" is a boy or a girl: a pupil who names one of the genders the subject admits
    // is right, as is one who names them all; a gender it does not admit is wrong.
    const bool genreJuste = genreIndique(cochees) && (!cochees[Masculin] || a[Masculin]) &&
                            (!cochees[Feminin] || a[Feminin]);
    const bool nombreJuste = cochees[Singulier] == a[Singulier] && cochees[Pluriel] == a[Pluriel];
    return genreJuste && nombreJuste;
}
