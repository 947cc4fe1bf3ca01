/*
 * A fixed table of sentences, each made of a personal pronoun, the rest of the sentence, three
 * candidate subjects and the index of the one that can replace the pronoun, turned into Phrase
 * values on demand. Item numbers run from 1 to nombre while the table and juste count from 0, so
 * phrase subtracts one and suivante works on the 1-based numbers. Both functions read any number
 * outside the range as item 1. choixEnLigne joins the three choices into the single line the error
 * record prints.
 */
#include "exercises/e18_nom_du_pronom/PhrasesExercice18.h"

#include "exercises/cadre/MilieuDeLigne.h"

namespace {
// A raw row, kept as UTF-8 C strings so the whole table can be constexpr; the QString conversion
// happens only in phrase().
struct Ligne {
    const char* pronom;
    const char* suite;
    const char* choix0;
    const char* choix1;
    const char* choix2;
    // Index 0..2 into choix0..choix2 of the subject that agrees with the pronoun, e.g. 1 for "Il
    // mange les souris." picks "Le chat" over "Les chats" and "La chatte".
    int juste;
};

// One row per sentence. "sœur" keeps its ligature and "marathon" is a common noun. Every
// choice begins with a capital, as it would begin the sentence in the pronoun's place: a
// lone small letter would tell the right one apart.
// clang-format off
constexpr Ligne lignes[PhrasesExercice18::nombre] = {
    {"Il",    " brille le jour et se couche le soir.",        "Le soleil",            "La lune",           "Les étoiles",             0},
    {"Il",    " mange les souris.",                           "Les chats",            "Le chat",           "La chatte",               1},
    {"Elle",  " coule sous les ponts.",                       "Un ruisseau",          "Les rivières",      "La rivière",              2},
    {"Ils",   " vont à l'école pour apprendre.",              "L'élève",              "L'écolière",        "Les enfants",             2},
    {"Il",    " est le plus grand de sa classe.",             "Pierre",               "Martine",           "Pierre et Martine",       0},
    {"Il",    " a très soif après la course.",                "Pauline",              "Marc",              "Marc et Pauline",         1},
    {"Elle",  " va au cinéma ce soir.",                       "Papa",                 "Papa et maman",     "Maman",                   2},
    {"Il",    " finit la frise avec les enfants.",            "La maîtresse",         "Les employés",      "Le maître",               2},
    {"Ils",   " mangent des légumes.",                        "Les cochons",          "Les truies",        "Le porc",                 0},
    {"Elles", " jaunissent en automne.",                      "Les arbres",           "Les feuilles",      "La feuille",              1},
    {"Elle",  " vient de le recevoir à l'instant.",           "Les voisins",          "Le cadeau",         "La voisine",              2},
    {"Il",    " tient à lui demander pardon.",                "Mes cousins",          "Ma grand-mère",     "Mon père",                2},
    {"Elle",  " veut être la plus belle.",                    "Ma sœur",              "Mon ami",           "Ce mannequin",            0},
    {"Il",    " doit essuyer la table.",                      "Ma meilleure amie",    "Mon frère",         "Mes amis",                1},
    {"Elle",  " part faire les courses.",                     "Mon père",             "Cet élève",         "Sa voisine",              2},
    {"Ils",   " boivent du lait, le matin.",                  "Ce chevreau",          "Papa et maman",     "Ma sœur et Grand-mère",   1},
    {"Elles", " rendent les vélos à l'agence de location.",   "Les filles",           "Monique et Pierre", "Karine",                  0},
    {"Ils",   " voient le paysage pour la première fois.",    "Michaël",              "Les touristes",     "Les filles de la classe", 1},
    {"Elles", " colorient le même dessin que Pierre.",        "Mireille et Anne",     "Le petit enfant",   "Marc et Sylvie",          0},
    {"Il",    " rougit parce qu'il est timide.",              "Pauline",              "Paul et Pauline",   "Paul",                    2},
    {"Elle",  " peut courir très rapidement.",                "Ma voisine de classe", "Mes sœurs",         "Mon ami",                 0},
    {"Ils",   " doivent parcourir un long chemin.",           "Les coureuses du marathon", "Les cosmonautes", "Les aviatrices",       1},
    {"Elles", " reviennent en France.",                       "Les réfugiés",         "Les réfugiées",     "Les footballeurs",        1},
    {"Il",    " dort comme un loir.",                         "Ma petite chienne",    "Mes amis",          "Mon petit frère",         2},
};
// clang-format on

bool dansLaTable(int n) {
    // Inclusive on both ends: 1 and 24 are items, while 0, negatives and 25 are not.
    return n >= 1 && n <= PhrasesExercice18::nombre;
}
} // namespace

PhrasesExercice18::Phrase PhrasesExercice18::phrase(int n) {
    // The row index is n - 1; an out-of-range n reads row 0, so phrase(0) and phrase(25) both give
    // "Il brille le jour…" with "Le soleil" as the answer.
    const Ligne& l = lignes[dansLaTable(n) ? n - 1 : 0];
    return Phrase{
        QString::fromUtf8(l.pronom),
        QString::fromUtf8(l.suite),
        {QString::fromUtf8(l.choix0), QString::fromUtf8(l.choix1), QString::fromUtf8(l.choix2)},
        l.juste};
}

int PhrasesExercice18::suivante(int n) {
    // An out-of-range number is first read as 1, matching what phrase showed for it, so the item
    // after it is 2.
    const int vue = dansLaTable(n) ? n : 1;
    // Wraps after the last item, e.g. suivante(5) = 6, suivante(24) = 1, suivante(99) = 2.
    return vue < nombre ? vue + 1 : 1;
}

// The choices stay in table order, so the right one sits at position juste in the line as well as
// on the radio buttons.
QString PhrasesExercice18::choixEnLigne(const Phrase& p) {
    // Names keep their capital in the line: "Pauline,  Paul et Pauline   ou   Paul".
    return MilieuDeLigne::ecrire(p.choix[0]) + QStringLiteral(",  ") +
           MilieuDeLigne::ecrire(p.choix[1]) + QStringLiteral("   ou   ") +
           MilieuDeLigne::ecrire(p.choix[2]);
}
