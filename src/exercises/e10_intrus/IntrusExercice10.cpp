/*
 * Holds the 21 fixed sets of four words, each with the index of its odd one and the sentence that
 * explains it, and turns a verb group and a random number into one of them. A caller asks plage
 * for the range of sets that belong to a group code, hands that range and a value in [0, 1) to
 * serieTiree to get a set number, then reads the set with serie. The sets are numbered from 1
 * across this file, while the table underneath is indexed from 0.
 */
#include "exercises/e10_intrus/IntrusExercice10.h"

#include <cmath>

namespace {
// clang-format off
constexpr SerieIntrus series[IntrusExercice10::nombreSeries] = {
    // First group
    {{"manger", "parler", "aller", "bouger"}, 2, "le verbe aller est du 3ème groupe"},
    {{"remercier", "calmer", "ramer", "épicier"}, 3, "le mot épicier n'est pas un verbe mais un nom"},
    {{"mâcher", "calculer", "boucler", "boulier"}, 3, "le mot boulier n'est pas un verbe mais un nom"},
    // Not "boulanger", which is a verb as well (boulanger la pâte).
    {{"déborder", "tablier", "danser", "décorer"}, 1, "le mot tablier n'est pas un verbe mais un nom"},
    {{"marcher", "partager", "bougé", "casser"}, 2, "le verbe bougé n'est pas à l'infinitif"},
    {{"débarqué", "marqué", "embarqué", "empaqueter"}, 3, "empaqueter est le seul à être à l'infinitif"},
    {{"attaquer", "rouspéter", "pédaler", "bouquet"}, 3, "le mot bouquet n'est pas un verbe mais un nom"},
    {{"léger", "couler", "marquer", "arrêter"}, 0, "le mot léger n'est pas un verbe mais un adjectif"},
    // Second group
    {{"venir", "tenir", "dire", "choisir"}, 3, "choisir est le seul verbe du 2ème groupe"},
    {{"finir", "rougir", "partir", "noircir"}, 2, "partir est le seul verbe du 3ème groupe"},
    {{"déguerpir", "alunir", "atterrir", "parcourir"}, 3, "parcourir est le seul verbe du 3ème groupe"},
    {{"secourir", "jaillir", "partir", "dormir"}, 1, "jaillir est le seul verbe du 2ème groupe"},
    {{"barrir", "languir", "vieillir", "accueillir"}, 3, "accueillir est le seul verbe du 3ème groupe"},
    {{"blondir", "intervenir", "garnir", "établir"}, 1, "intervenir est le seul verbe du 3ème groupe"},
    {{"grandir", "parcourir", "reverdir", "gravir"}, 1, "parcourir est le seul verbe du 3ème groupe"},
    {{"prévenir", "bâtir", "rougir", "fraîchir"}, 0, "prévenir est le seul verbe du 3ème groupe"},
    // Third group
    {{"savoir", "arrosoir", "pouvoir", "recevoir"}, 1, "le mot arrosoir n'est pas un verbe mais un nom"},
    {{"obtenir", "fléchir", "revenir", "se souvenir"}, 1, "fléchir est le seul verbe du 2ème groupe"},
    {{"ressortir", "revêtir", "fleurir", "ouvrir"}, 2, "fleurir est le seul verbe du 2ème groupe"},
    {{"sentir", "mentir", "dormir", "réunir"}, 3, "réunir est le seul verbe du 2ème groupe"},
    {{"réussir", "servir", "fuir", "partir"}, 0, "réussir est le seul verbe du 2ème groupe"},
};
// clang-format on
} // namespace

// Sets are numbered from 1, so set n sits at index n - 1 of the table.
const SerieIntrus& IntrusExercice10::serie(int n) {
    // An out-of-range number falls back to set 1 rather than reading outside the table: 0, -3 and
    // 22 all give the first set.
    if (n < 1 || n > nombreSeries) n = 1;
    return series[n - 1];
}

// The ranges follow the table's order: the first group's sets, then the second's, then the
// third's.
IntrusExercice10::Plage IntrusExercice10::plage(const QString& codeGroupe) {
    if (codeGroupe == QLatin1String("a")) return {1, 8};
    if (codeGroupe == QLatin1String("b")) return {9, 16};
    if (codeGroupe == QLatin1String("c")) return {17, 21};
    // An empty or unknown code, as when no group was drawn, spans every set, 1 to 21.
    return {1, nombreSeries};
}

// Maps x evenly over the range's fin - debut + 1 numbers.
int IntrusExercice10::serieTiree(Plage p, double x) {
    // For "b" (9 to 16) and x = 0.5: floor(9 + 0.5 * 8) = 13. For x = 0.999: floor(9 + 7.992) =
    // 16. An x of exactly 1 would give 17, which the bound below brings back to 16.
    const int n = int(std::floor(p.debut + x * (p.fin - p.debut + 1)));
    // x is below 1, yet a rounding must never leave the range.
    return qBound(p.debut, n, p.fin);
}

// The padded text is what the label holds, so the answer record and the proposed choices read the
// words with these spaces, e.g. " aller ".
QString IntrusExercice10::texteMot(const QString& mot) {
    return QLatin1Char(' ') + mot + QLatin1Char(' ');
}
