/*
 * One table maps the codes "a", "b" and "c" to the group names, so the names offered and the name
 * judged right are always the same strings.
 */
#include "exercises/e19_groupe_du_verbe/JugementExercice19.h"

namespace {
struct Groupe {
    const char* code;
    const char* nom;
};
// One row per group, in the order the list offers them.
constexpr Groupe groupes[] = {
    {"a", "1 er groupe"},
    {"b", "2 ème groupe"},
    {"c", "3 ème groupe"},
};
} // namespace

QString JugementExercice19::nomGroupe(const QString& codeGroupe) {
    for (const Groupe& g : groupes)
        if (codeGroupe == QLatin1String(g.code)) return QString::fromUtf8(g.nom);
    return {};
}

QStringList JugementExercice19::groupesOfferts(const std::array<int, 21>& notions,
                                               const QString& codeGroupe) {
    QStringList noms;
    // Row i also reads notions[i], so notions 0..2 enable groups a..c; e.g. notions {0,1,0} with
    // code "c" offer "2 ème groupe" and "3 ème groupe".
    for (size_t i = 0; i < std::size(groupes); ++i)
        if (notions[i] == 1 || codeGroupe == QLatin1String(groupes[i].code))
            noms << QString::fromUtf8(groupes[i].nom);
    return noms;
}

bool JugementExercice19::estJuste(const QString& choix, const QString& codeGroupe) {
    const QString juste = nomGroupe(codeGroupe);
    // An unknown code is never judged right, even against an empty choice.
    return !juste.isEmpty() && choix == juste;
}
