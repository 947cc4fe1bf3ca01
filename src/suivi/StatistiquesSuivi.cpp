/*
 * Builds a pupil's figures in one of two ways. The constructor tallies a list of answers held in
 * memory, while lire has the book sum them in SQL: three grouped sums, then one query for each
 * missed verb kept. Both fill the same members: the overall count, rates by tense put into the
 * tense window's order through rangTemps, rates by exercise, rates by day, and the missed verbs
 * sorted and cut by lesPlusManques. Only the exercises in exercicesFormeDuVerbe feed the missed
 * verbs. lire checks the abandonner callback between queries and then returns what it has summed
 * so far.
 */
#include "suivi/StatistiquesSuivi.h"

#include "state/Question.h"
#include "suivi/DialecteSql.h"

#include <QCollator>
#include <QMap>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {
// Names and verbs in French alphabetical order ("être" among the e), whatever the
// system's language.
const QCollator& ordreFrancais() {
    // A function-local static: the collator is built once, on first use, and shared by every
    // comparison.
    static const QCollator ordre(QLocale(QLocale::French));
    return ordre;
}

struct NomTemps {
    // A reference, so each entry compares against the Temps label itself rather than against a
    // copy.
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

} // namespace

int StatistiquesSuivi::rangTemps(const QString& libelle) {
    // A linear scan of the eleven entries; an unknown label gets 11, one past the last, so it
    // sorts after every known tense.
    for (int i = 0; i < int(std::size(nomsTemps)); ++i)
        if (nomsTemps[i].libelle == libelle) return i;
    return int(std::size(nomsTemps));
}

QString StatistiquesSuivi::nomTemps(const QString& libelle) {
    for (const NomTemps& n : nomsTemps)
        if (n.libelle == libelle) return QString::fromUtf8(n.nom);
    // An unknown label is shown as stored.
    return libelle;
}

QString StatistiquesSuivi::nomExercice(int numero) {
    // What each kind asks, in a few words a teacher reads at a glance.
    static const char* const noms[] = {
        "Conjuguer",          "Trouver le verbe",      "Écrire l'infinitif",
        "Trouver le temps",   "Choisir l'auxiliaire",  "Participe passé",
        "Participe présent",  "Pronom et verbe",       "Groupe sujet",
        "Trouver l'intrus",   "Verbes d'un groupe",    "Genre et nombre",
        "Personne du sujet",  "Retrouver l'infinitif", "Temps d'un complément",
        "Temps d'une phrase", "Pronom du sujet",       "Nom d'un pronom",
        "Groupe d'un verbe",
    };
    // For example, 6 gives "6. Participe passé", while 0 or 20 gives "Exercice 20" with no
    // caption.
    const QString n = QString::number(numero) + QStringLiteral(". ");
    if (numero >= 1 && numero <= int(std::size(noms))) return n + QString::fromUtf8(noms[numero - 1]);
    return QStringLiteral("Exercice ") + QString::number(numero);
}

bool StatistiquesSuivi::demandeUneFormeDuVerbe(int exercice) {
    for (const int e : exercicesFormeDuVerbe)
        if (e == exercice) return true;
    return false;
}

StatistiquesSuivi::StatistiquesSuivi(const QList<ReponseJugee>& reponses) {
    // QMap keeps its keys sorted, so exercises come out by number and days oldest first with no
    // extra sort; the tenses still need reordering below.
    QMap<QString, Taux> temps;
    QMap<int, Taux> exercices;
    QMap<QDate, Jour> jours;
    QMap<QString, VerbeManque> manques;
    for (const ReponseJugee& r : reponses) {
        ++total_;
        justes_ += r.juste ? 1 : 0;
        // An answer with no tense counts in the total and in its exercise, but in no tense row.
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
        // An answer without a valid instant is left out of the day rows only.
        if (r.instant.isValid()) {
            Jour& j = jours[r.instant.date()];
            j.jour = r.instant.date();
            ++j.total;
            j.justes += r.juste ? 1 : 0;
        }
        // Only wrong answers that name a verb, in an exercise that asks for a form of it, count as
        // misses.
        if (!r.juste && !r.infinitif.isEmpty() && demandeUneFormeDuVerbe(r.exercice)) {
            VerbeManque& v = manques[r.infinitif];
            v.infinitif = r.infinitif;
            ++v.erreurs;
            const QString donnee = r.reponse.trimmed();
            // Blank and repeated wrong answers are not kept, and at most five per verb, the first
            // met in the list's order; the error count still grows for each miss.
            if (!donnee.isEmpty() && !v.reponsesFausses.contains(donnee) &&
                v.reponsesFausses.size() < nbReponsesParVerbe)
                v.reponsesFausses << donnee;
        }
    }

    QList<QString> libelles = temps.keys();
    // stable_sort keeps unknown labels, which all share rank 11, in the map's key order among
    // themselves.
    std::stable_sort(libelles.begin(), libelles.end(), [](const QString& a, const QString& b) {
        return rangTemps(a) < rangTemps(b);
    });
    for (const QString& l : libelles)
        parTemps_ << temps[l];
    parExercice_ = exercices.values();
    parJour_ = jours.values();

    verbesManques_ = lesPlusManques(manques.values());
}

QList<StatistiquesSuivi::VerbeManque> StatistiquesSuivi::lesPlusManques(QList<VerbeManque> verbes) {
    // Most errors first, ties broken by French collation: être with 5 errors, aller with 3 and
    // finir with 3 come out as être, aller, finir.
    std::stable_sort(verbes.begin(), verbes.end(), [](const VerbeManque& a, const VerbeManque& b) {
        if (a.erreurs != b.erreurs) return a.erreurs > b.erreurs;
        return ordreFrancais().compare(a.infinitif, b.infinitif) < 0;
    });
    // The cut comes after the sort, so the ten kept are the ten most missed.
    if (verbes.size() > nbVerbesManques) verbes.resize(nbVerbesManques);
    return verbes;
}

namespace {
// One sum of the book: the query with the pupil's name first, then the other values.
bool executer(QSqlQuery& requete, const QString& sql, const QVariantList& valeurs) {
    // Forward-only lets the driver hand rows over without caching them, since each result is read
    // once.
    requete.setForwardOnly(true);
    // A failed prepare or exec returns false; lire then stops, or skips that verb in the last
    // loop.
    if (!requete.prepare(sql)) return false;
    // Placeholders are positional, so the order of valeurs must match the order of the ? in the
    // text, with the pupil first.
    for (int i = 0; i < valeurs.size(); ++i)
        requete.bindValue(i, valeurs[i]);
    return requete.exec();
}
} // namespace

StatistiquesSuivi StatistiquesSuivi::lire(const QSqlDatabase& base, const QString& eleve,
                                          const QDate& depuis,
                                          const std::function<bool()>& abandonner) {
    // Starts from an empty tally, so an unopened base or a failed first sum gives zero figures.
    StatistiquesSuivi s({});
    if (!base.isOpen()) return s;
    // An empty callback means the read is never abandoned.
    auto abandon = [&abandonner] { return abandonner && abandonner(); };
    // The span as the book writes instants: a text from "yyyy-MM-dd" on. Each sum names
    // the columns of the index it is meant to walk, in that index's order.
    const bool periode = depuis.isValid();
    const QString jour = depuis.toString(Qt::ISODate);
    QVariantList valeurs{eleve};
    // The first three sums share this list, and their second placeholder exists only when periode
    // is true.
    if (periode) valeurs << jour;
    QSqlQuery requete(base);
    // The driver's expression for summing the right-answer flags, pasted as %2 into the first two
    // sums.
    const QString justes = DialecteSql::sommeJustes(base.driver());

    // Rates by exercise and by tense, and the whole, from one pass.
    if (!executer(requete,
                  QStringLiteral("SELECT exercice, temps, %2, count(*) FROM reponses "
                                 "WHERE eleve = ? %1 GROUP BY exercice, temps")
                      .arg(periode ? QStringLiteral("AND instant >= ?") : QString(), justes),
                  valeurs))
        return s;
    QMap<QString, Taux> temps;
    QMap<int, Taux> exercices;
    // Each row is one (exercise, tense) group, and rows add into both maps: rows (1, au PRÉSENT,
    // 4, 5) and (1, au FUTUR, 2, 3) give exercise 1 six right out of eight.
    while (requete.next()) {
        const int exercice = requete.value(0).toInt();
        const QString libelle = requete.value(1).toString();
        const int justes = requete.value(2).toInt();
        const int total = requete.value(3).toInt();
        s.justes_ += justes;
        s.total_ += total;
        Taux& e = exercices[exercice];
        e.libelle = nomExercice(exercice);
        e.justes += justes;
        e.total += total;
        // Groups with an empty tense still count toward the whole and toward their exercise.
        if (!libelle.isEmpty()) {
            Taux& t = temps[libelle];
            t.libelle = nomTemps(libelle);
            t.justes += justes;
            t.total += total;
        }
    }
    QList<QString> libelles = temps.keys();
    std::stable_sort(libelles.begin(), libelles.end(), [](const QString& a, const QString& b) {
        return rangTemps(a) < rangTemps(b);
    });
    for (const QString& l : libelles)
        s.parTemps_ << temps[l];
    s.parExercice_ = exercices.values();
    // Checked after each sum, so a cancelled read stops before the next query.
    if (abandon()) return s;

    // Day after day, in the order of the days.
    if (!executer(requete,
                  QStringLiteral("SELECT substr(instant, 1, 10), %2, count(*) "
                                 "FROM reponses WHERE eleve = ? %1 "
                                 "GROUP BY substr(instant, 1, 10)")
                      .arg(periode ? QStringLiteral("AND substr(instant, 1, 10) >= ?") : QString(),
                           justes),
                  valeurs))
        return s;
    while (requete.next()) {
        const QDate d = QDate::fromString(requete.value(0).toString(), Qt::ISODate);
        // A row whose prefix is not a valid date is dropped.
        if (d.isValid()) s.parJour_ << Jour{d, requete.value(1).toInt(), requete.value(2).toInt()};
    }
    if (abandon()) return s;

    // The missed verbs, among the exercises that ask for a form of the verb: every count,
    // then the ten kept in the page's order.
    QStringList formes;
    // The numbers come from a constant array, so they are written into the text rather than bound.
    for (const int e : exercicesFormeDuVerbe)
        formes << QString::number(e);
    const QString seulementFormes =
        QStringLiteral("AND exercice IN (") + formes.join(QLatin1Char(',')) + QStringLiteral(") ");
    // The exercise list sits in the text between the two bound values; both fragments end in a
    // space because GROUP BY follows straight after %2.
    if (!executer(requete,
                  QStringLiteral("SELECT infinitif, count(*) FROM reponses "
                                 "WHERE eleve = ? AND juste = 0 AND infinitif <> '' %1 %2"
                                 "GROUP BY infinitif")
                      .arg(seulementFormes, periode ? QStringLiteral("AND instant >= ? ") : QString()),
                  valeurs))
        return s;
    QList<VerbeManque> manques;
    // The wrong answers stay empty here and are filled below, only for the verbs kept.
    while (requete.next())
        manques << VerbeManque{requete.value(0).toString(), requete.value(1).toInt(), {}};
    s.verbesManques_ = lesPlusManques(manques);

    // Their wrong answers, each distinct one once, in the order they were first given.
    for (VerbeManque& v : s.verbesManques_) {
        if (abandon()) return s;
        // Bound in the order of the text: the pupil, the infinitive, then the day.
        QVariantList valeursVerbe{eleve, v.infinitif};
        if (periode) valeursVerbe << jour;
        // A failed query leaves that verb without examples, and the loop moves on to the next.
        if (!executer(requete,
                      // "infinitif <> ''" names the index of the wrong answers.
                      QStringLiteral("SELECT reponse FROM reponses "
                                     "WHERE eleve = ? AND juste = 0 AND infinitif <> '' "
                                     "AND infinitif = ? ") + seulementFormes +
                          (periode ? QStringLiteral("AND instant >= ? ") : QString()) +
                          // The first time each was given: the instant, then the order
                          // of writing for answers of the same second.
                          QStringLiteral("GROUP BY reponse ORDER BY min(%1)")
                              .arg(DialecteSql::ordreDesReponses(base.driver())),
                      valeursVerbe))
            continue;
        // Reading stops at five; trimming can merge answers that SQL grouped apart because of
        // spaces, hence the contains check.
        while (requete.next() && v.reponsesFausses.size() < nbReponsesParVerbe) {
            const QString donnee = requete.value(0).toString().trimmed();
            if (!donnee.isEmpty() && !v.reponsesFausses.contains(donnee))
                v.reponsesFausses << donnee;
        }
    }
    return s;
}
