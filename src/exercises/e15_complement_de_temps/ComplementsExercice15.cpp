#include "exercises/e15_complement_de_temps/ComplementsExercice15.h"

#include "state/Plateforme.h"

#include <algorithm>
#include <array>

namespace {
// One row per complement. Only complements whose time a child cannot mistake are kept:
// "tout à l'heure" says a moment ago as often as in a moment, "aussitôt", "tout de suite"
// and "immédiatement" tell of what follows at once, "cette année" suits any tense, and
// "après la révolution" depends on which one. Every complement is written in lower case,
// without a full stop, as it stands in the middle of the exercise's sentence. "au Moyen
// Âge" is written as the period's name is in French.
// clang-format off
constexpr const char* passe[] = {
    "hier",
    "avant-hier",
    "il y a deux jours",
    "autrefois",
    "la semaine dernière",
    "dans le passé",
    "il y a un mois",
    "il y a deux minutes",
    "il y a deux secondes",
    "il y a cinq ans",
    "le siècle dernier",
    "au Moyen Âge",
    "pendant la préhistoire",
    "en 1998",
    "à ma naissance",
    "quand ma mère était petite",
    "dimanche dernier",
    "quand j'étais petit",
    "lorsque j'étais à la maternelle",
    "lorsque j'avais deux ans",
    "il y a longtemps",
    "jadis",
    "il y a quarante jours",
    "dès qu'il avait entendu son sifflement",
};

constexpr const char* present[] = {
    "aujourd'hui",
    "maintenant",
    "en ce moment",
    "à l'heure actuelle",
    "en cette seconde",
    "ce jour-ci",
    "à présent",
    "dès qu'il entend la voix",
    "actuellement",
    "de nos jours",
};

constexpr const char* futur[] = {
    "quand il entendra le cri",
    "bientôt",
    "demain",
    "après-demain",
    "dans le futur",
    "dans deux jours",
    "la semaine prochaine",
    "dans trois mois",
    "dans dix ans",
    "dans 30 secondes",
    "dans mille ans",
    "lorsque j'aurai 100 ans",
    "plus tard",
    "pour mon prochain anniversaire",
    "pendant les prochaines vacances",
    "l'an prochain",
    "mardi prochain",
};
// clang-format on

template <size_t N> QStringList liste(const char* const (&textes)[N]) {
    QStringList l;
    for (const char* t : textes)
        l << QString::fromUtf8(t);
    return l;
}

struct Moment {
    const char* correction;
    const char* reponse;
    const char* libelle;
};
constexpr Moment moments[ComplementsExercice15::nombreTemps] = {
    {"Au passé.", "au passé.", "le passé "},
    {"Au présent.", "au présent.", "le présent "},
    {"Au futur.", "au futur.", "le futur "},
};

int borne(int t) {
    return std::clamp(t, 0, ComplementsExercice15::nombreTemps - 1);
}
} // namespace

const QStringList& ComplementsExercice15::complements(int t) {
    static const std::array<QStringList, nombreTemps> listes{liste(passe), liste(present),
                                                             liste(futur)};
    return listes[size_t(borne(t))];
}

ComplementsExercice15::Tirage ComplementsExercice15::tirer(Plateforme& p) {
    Tirage tirage;
    p.reinitialiserHasard();
    tirage.temps = p.tirage(nombreTemps) - 1;
    const QStringList& l = complements(tirage.temps);
    tirage.complement = l.at(p.tirage(int(l.size())) - 1);
    return tirage;
}

QString ComplementsExercice15::correction(int t) {
    return QString::fromUtf8(moments[borne(t)].correction);
}

QString ComplementsExercice15::reponse(int position) {
    return QString::fromUtf8(moments[borne(position - 1)].reponse);
}

QString ComplementsExercice15::libelle(int position) {
    return QString::fromUtf8(moments[borne(position - 1)].libelle);
}

QString ComplementsExercice15::image(int position) {
    return QStringLiteral("temps%1.wmf").arg(borne(position - 1));
}

bool ComplementsExercice15::estJuste(int position, int t) {
    return position == t + 1;
}

int ComplementsExercice15::monter(int position) {
    return std::max(1, position - 1);
}

int ComplementsExercice15::descendre(int position) {
    return std::min(nombreTemps, position + 1);
}
