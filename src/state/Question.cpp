/*
 * Holds the tables of tenses and subjects that questions are built from. Each tense row has a
 * one-letter code, a label taken from Temps and a marker number. Each subject row has its text, a
 * person from 1 to 6, four flags in the order of the header comment, and one last number. Lookups
 * scan the tables and fall back to an empty text, 0 or the first subject.
 */
#include "Question.h"

namespace {
// One row of tableTemps; libelle points at a Temps label, so the table and Temps share one text.
struct LigneTemps {
    const char* code;
    const QString* libelle;
    int marqueur;
};

// Each lookup stops at its first match, so a code or label listed twice would leave its second row
// unreachable.
const LigneTemps tableTemps[] = {
    {"d", &Temps::present, 0},        {"e", &Temps::futur, 0},
    {"f", &Temps::imparfait, 0},      {"g", &Temps::passeCompose, 1},
    {"h", &Temps::passeSimple, 0},    {"i", &Temps::plusQueParfait, 3},
    {"j", &Temps::futurAnterieur, 2}, {"k", &Temps::passeAnterieur, 4},
    {"c", &Temps::imperatif, 0},      {"b", &Temps::subjonctif, 0},
    {"a", &Temps::conditionnel, 0},
};

// No. | subject | person | m.s. f.s. m.p. f.p. | at the imperative
const Sujet tableSujets[Sujets::nombre] = {
    {"Je", 1, true, true, false, false, 2},
    {"Tu", 2, true, true, false, false, 0},
    {"Il", 3, true, false, false, false, 2},
    {"Elle", 3, false, true, false, false, 2},
    {"Nous", 4, false, false, true, true, 0},
    {"Vous", 5, false, false, true, true, 0},
    {"Ils", 6, false, false, true, false, 2},
    {"Elles", 6, false, false, false, true, 2},
    {"On", 3, true, true, false, false, 2},
    {"Michaël", 3, true, false, false, false, 2},
    {"Alizé", 3, false, true, false, false, 2},
    {"Les enfants", 6, false, false, true, true, 2},
    {"Toi et moi", 4, false, false, true, true, 0},
    {"Sophie et moi", 4, false, false, true, true, 0},
    {"Toi et lui", 5, false, false, true, false, 0},
    {"Marc et toi", 5, false, false, true, false, 0},
    {"Ton père et ta mère", 6, false, false, true, false, 5},
    {"Elle et lui", 6, false, false, true, false, 5},
    {"Eux et toi", 5, false, false, true, false, 0},
    {"Eux et moi", 4, false, false, true, false, 0},
    {"Elles et moi", 4, false, false, true, true, 0},
    {"Quelques-unes", 6, false, false, false, true, 5},
    {"Quelqu'un", 3, true, false, false, false, 5},
    {"Certains", 6, false, false, true, false, 5},
    {"Certaines", 6, false, false, false, true, 5},
    {"Quelques-uns", 6, false, false, true, false, 5},
    {"Cet élève", 3, true, false, false, false, 5},
    {"Cette élève", 3, false, true, false, false, 5},
    {"Maurice et Virginie", 6, false, false, true, false, 6},
    {"Annie, Corinne et Jeanne", 6, false, false, false, true, 6},
    {"Tout le monde", 3, true, false, false, false, 6},
    {"La foule", 3, false, true, false, false, 6},
    {"Les uns et les autres", 6, false, false, true, false, 6},
    {"Chacun", 3, true, false, false, false, 6},
    {"Tous", 6, false, false, true, false, 6},
    {"Toutes", 6, false, false, false, true, 6},
    {"Marie et Joanna", 6, false, false, false, true, 6},
};
} // namespace

QString Temps::libelle(const QString& code)
{
    for (const auto& t : tableTemps)
        if (code == QLatin1String(t.code))
            return *t.libelle;
    return QString();
}

QString Temps::code(const QString& libelle)
{
    for (const auto& t : tableTemps)
        if (libelle == *t.libelle)
            return QString::fromLatin1(t.code);
    return QString();
}

int Temps::marqueurCompose(const QString& libelle)
{
    for (const auto& t : tableTemps)
        if (libelle == *t.libelle)
            return t.marqueur;
    // Both a label not in the table and a tense whose marker is 0 give 0.
    return 0;
}

const Sujet& Sujets::sujet(int n)
{
    // An out-of-range number falls back to subject 1, "Je", instead of reading outside the table:
    // sujet(0) gives it.
    if (n < 1 || n > nombre)
        n = 1;
    return tableSujets[n - 1];
}

QString Sujets::texte(int n)
{
    // The table texts are UTF-8 bytes, hence fromUtf8 for names such as "Michaël".
    return QString::fromUtf8(sujet(n).texte);
}

QString Sujets::personneImperatif(int numPersonne)
{
    // Persons 1 and 2 map to the second person singular, 3 and 4 to the first person plural, and 5
    // or more to the second person plural. For example, person 4 ("Nous") gives the first person
    // plural.
    if (numPersonne <= 2)
        return QStringLiteral("2 ème personne du singulier");
    if (numPersonne <= 4)
        return QStringLiteral("1 ère personne du pluriel");
    return QStringLiteral("2 ème personne du pluriel");
}
