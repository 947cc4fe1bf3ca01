#include "suivi/StatistiquesSuivi.h"

#include "state/Question.h"

#include <QCollator>
#include <QMap>
#include <algorithm>

namespace {
// Names and verbs in French alphabetical order ("être" among the e), whatever the
// system's language.
const QCollator& ordreFrancais() {
    static const QCollator ordre(QLocale(QLocale::French));
    return ordre;
}

struct NomTemps {
    const QString& libelle;
    const char* nom;
};

// The tense window's order and captions.
const NomTemps nomsTemps[] = {
    {Temps::present, "Présent"},
    {Temps::futur, "Futur"},
    {Temps::imparfait, "Imparfait"},
    {Temps::passeCompose, "Passé composé"},
    {Temps::passeSimple, "Passé simple"},
    {Temps::plusQueParfait, "Plus-que-parfait"},
    {Temps::futurAnterieur, "Futur antérieur"},
    {Temps::passeAnterieur, "Passé antérieur"},
    {Temps::imperatif, "Impératif présent"},
    {Temps::subjonctif, "Subjonctif présent"},
    {Temps::conditionnel, "Conditionnel présent"},
};

int rangTemps(const QString& libelle) {
    for (int i = 0; i < int(std::size(nomsTemps)); ++i)
        if (nomsTemps[i].libelle == libelle) return i;
    return int(std::size(nomsTemps));
}
} // namespace

QString StatistiquesSuivi::nomTemps(const QString& libelle) {
    for (const NomTemps& n : nomsTemps)
        if (n.libelle == libelle) return QString::fromUtf8(n.nom);
    return libelle;
}

QString StatistiquesSuivi::nomExercice(int numero) {
    return QStringLiteral("Ex. ") + QString::number(numero);
}

StatistiquesSuivi::StatistiquesSuivi(const QList<ReponseJugee>& reponses) {
    QMap<QString, Taux> temps;
    QMap<int, Taux> exercices;
    QMap<QDate, Jour> jours;
    QMap<QString, VerbeManque> manques;
    for (const ReponseJugee& r : reponses) {
        ++total_;
        justes_ += r.juste ? 1 : 0;
        if (!r.temps.isEmpty()) {
            Taux& t = temps[r.temps];
            t.libelle = nomTemps(r.temps);
            ++t.total;
            t.justes += r.juste ? 1 : 0;
        }
        Taux& e = exercices[r.exercice];
        e.libelle = nomExercice(r.exercice);
        ++e.total;
        e.justes += r.juste ? 1 : 0;
        if (r.instant.isValid()) {
            Jour& j = jours[r.instant.date()];
            j.jour = r.instant.date();
            ++j.total;
            j.justes += r.juste ? 1 : 0;
        }
        if (!r.juste && !r.infinitif.isEmpty()) {
            VerbeManque& v = manques[r.infinitif];
            v.infinitif = r.infinitif;
            ++v.erreurs;
            const QString donnee = r.reponse.trimmed();
            if (!donnee.isEmpty() && !v.reponsesFausses.contains(donnee) &&
                v.reponsesFausses.size() < nbReponsesParVerbe)
                v.reponsesFausses << donnee;
        }
    }

    QList<QString> libelles = temps.keys();
    std::stable_sort(libelles.begin(), libelles.end(), [](const QString& a, const QString& b) {
        return rangTemps(a) < rangTemps(b);
    });
    for (const QString& l : libelles)
        parTemps_ << temps[l];
    parExercice_ = exercices.values();
    parJour_ = jours.values();

    verbesManques_ = manques.values();
    std::stable_sort(verbesManques_.begin(), verbesManques_.end(),
                     [](const VerbeManque& a, const VerbeManque& b) {
                         if (a.erreurs != b.erreurs) return a.erreurs > b.erreurs;
                         return ordreFrancais().compare(a.infinitif, b.infinitif) < 0;
                     });
    if (verbesManques_.size() > nbVerbesManques) verbesManques_.resize(nbVerbesManques);
}
