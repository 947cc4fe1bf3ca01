/*
 * Holds the constant table of the nineteen exercise kinds in number order and answers lookups by
 * number or by choice letter. The two GenreExercice helpers derive the input tooltip and picture
 * name from the clavier flag. Because the rows are ordered by number, genre(n) indexes the table
 * directly. The letters 'a'..'s' follow the same order, which is what numeroDeLettre's arithmetic
 * relies on.
 */
#include "exercises/cadre/TableExercices.h"

namespace {
// Short aliases so that each table row fits on one line: A shows the answer in the window, B opens
// the correction table.
constexpr auto A = StyleCorrection::DansLaFenetre;
constexpr auto B = StyleCorrection::TableDeCorrection;
// Most rows reset this flag alone; row 8 combines it with RemetGarderTemps using |.
constexpr unsigned accord = RemetAccordEtre;

// One row per kind, in the order of the exercise choice.
// clang-format off
constexpr GenreExercice genres[TableExercices::nombre] = {
    { 1, 'a', "Exercice1",  " 1  - Ecrire le VERBE d'une phrase au TEMPS demandé", "plateau", "\\1.doc", 7920, 4740, "pouce1.gif", true, B, true, accord, true},
    { 2, 'b', "exercice2",  " 2  - Trouver le VERBE d'une phrase", "plateau", "\\2.doc", 10050, 5940, "pouce.gif", false, A, true, accord, false},
    { 3, 'c', "exercice3",  " 3  - Ecrire le VERBE d'une phrase à l'INFINITIF", "plateau", "\\11.doc", 7335, 5325, "pouce.gif", true, A, true, accord, false},
    { 4, 'd', "exercice4",  " 4  - Trouver, dans une phrase, le TEMPS du VERBE", "plateau", "\\1.doc", 7920, 4740, "pouce.gif", false, B, true, accord, false},
    { 5, 'e', "exercice5",  " 5  - Avec quel AUXILIAIRE (Avoir ou être) se conjugue un verbe ", "plateau, temps composé", "\\5.doc", 10740, 6135, "pouce.gif", false, A, true, accord, false},
    { 6, 'f', "exercice6",  " 6  - Ecrire le PARTICIPE PASSÉ d'un verbe", "plateau", "\\14.doc", 7890, 6930, "pouce.gif", true, A, true, AucuneRemise, false},
    { 7, 'g', "exercice7",  " 7  - Ecrire le PARTICIPE PRÉSENT d'un verbe", "générateur, présent imposé", "\\7.doc", 8475, 7125, "pouce.gif", true, A, true, RemetPresentSeul, false},
    { 8, 'h', "exercice8",  " 8  - Relier un PRONOM PERSONNEL à un verbe conjugué", "générateur quatre fois, un seul temps", "\\13.doc", 8280, 5985, "pouce.gif", false, A, true, accord | RemetGarderTemps, false},
    { 9, 'i', "exercice9",  " 9  - Trouver le GROUPE SUJET d'une phrase", "générateur, sans impératif", "\\9.doc", 8880, 6545, "pouce.gif", false, A, true, accord, false},
    {10, 'j', "exercice10", "10 - Trouver l'INTRUS parmi des verbes à l'INFINITIF", "tirage du groupe, séries propres", "\\11.doc", 7335, 5325, "pouce1.gif", false, A, true, AucuneRemise, false},
    {11, 'k', "exercice11", "11 - Trouver les VERBES d'un GROUPE donné", "tirage du groupe et générateur", "\\11.doc", 7335, 5325, "pouce.gif", false, A, true, AucuneRemise, false},
    {12, 'l', "exercice12", "12 - Trouver le GENRE et le NOMBRE d'un GROUPE SUJET", "tirage du sujet", "\\12.doc", 8385, 6405, "pouce1.gif", false, A, true, AucuneRemise, false},
    {13, 'm', "exercice13", "13 - Trouver  la PERSONNE d'un GROUPE SUJET", "tirage du sujet", "\\13.doc", 8280, 5985, "pouce.gif", false, A, true, AucuneRemise, false},
    {14, 'n', "exercice14", "14 - Ecrire l'INFINITIF d'un verbe à partir du PARTICIPE PASSÉ", "plateau", "\\14.doc", 7890, 6930, "pouce.gif", true, A, true, AucuneRemise, false},
    {15, 'o', "exercice15", "15 - Trouver le TEMPS d'un COMPLÉMENT de temps", "données propres", "\\15.doc", 7695, 3510, "pouce.gif", false, A, true, AucuneRemise, false},
    {16, 'p', "exercice16", "16 - Trouver le TEMPS d'une phrase ( Hier, Demain, Aujourd'hui)", "générateur, quatre temps", "\\15.doc", 7695, 3510, "pouce1.gif", false, A, false, RemetQuatreTemps, false},
    {17, 'q', "exercice17", "17 - Trouver le PRONOM PERSONNEL associé à un Groupe Sujet", "tirage du sujet", "\\13.doc", 8280, 5985, "pouce.gif", false, A, true, AucuneRemise, false},
    {18, 'r', "exercice18", "18 - Quel NOM pour remplacer un PRONOM PERSONNEL ", "données propres", "\\13.doc", 8280, 5985, "pouce1.gif", false, A, true, AucuneRemise, false},
    {19, 's', "exercice19", "19 - Trouver le GROUPE d'un VERBE", "générateur", "\\11.doc", 7335, 5325, "pouce.gif", false, A, true, AucuneRemise, false},
};
// clang-format on
} // namespace

// Chosen from the clavier flag alone.
QString GenreExercice::infobulleSaisie() const {
    // The keyboard's tooltip ends with a blank, as it always has.
    return clavier ? QStringLiteral("Utilise le clavier ") : QStringLiteral("Utilise la souris");
}

QString GenreExercice::nomIconeSaisie() const {
    return clavier ? QStringLiteral("Picture3") : QStringLiteral("Picture7");
}

// The range check comes before indexing, so 0 or 20 gives nullptr rather than reading outside the
// table; genre(1) is genres[0].
const GenreExercice* TableExercices::genre(int n) {
    if (n < 1 || n > nombre) return nullptr;
    return &genres[n - 1];
}

// Only lower-case letters map: 'a' (code 97) gives 1 and 's' (115) gives 19, while 't' (116) gives
// 20 and 'A' (65) gives -31, both of which return 0.
int TableExercices::numeroDeLettre(QChar lettre) {
    const int n = lettre.unicode() - 96;
    return n >= 1 && n <= nombre ? n : 0;
}
