/*
 * Reads the class page. For each named pupil, one grouped query gives right answers and totals by
 * tense, and with them the pupil's whole figures; a second query fetches the last four answers to
 * date the last activity and judge whether the pupil is stuck. Pupils keep the order given, except
 * that stuck ones are moved ahead. The tenses seen across the class are gathered and sorted into
 * the tense window's order. One statement serves every pupil and is released after each.
 */
#include "suivi/TableauClasse.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {
bool executer(QSqlQuery& requete, const QString& sql, const QVariantList& valeurs) {
    requete.setForwardOnly(true);
    if (!requete.prepare(sql)) return false;
    for (int i = 0; i < valeurs.size(); ++i)
        requete.bindValue(i, valeurs[i]);
    return requete.exec();
}

// Instants as the book writes them, so that a span is a text comparison.
QString texte(const QDateTime& instant) {
    // Same text shape as the stored instants, so >= compares moments: 2026-12-01T09:55:00 >=
    // 2026-12-01T09:50:00.
    return instant.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}
} // namespace

TableauClasse TableauClasse::lire(const QSqlDatabase& base, const QStringList& eleves,
                                  const QDate& depuis, const QDateTime& maintenant,
                                  const std::function<bool()>& abandonner) {
    TableauClasse t;
    QList<Ligne> lignes;
    QStringList temps;
    const bool ouvert = base.isOpen();
    QSqlQuery requete(base);
    for (const QString& eleve : eleves) {
        Ligne l;
        l.eleve = eleve;
        // A closed base or an abandoned read still gives a line with the name and zero figures, so
        // every pupil is listed.
        if (ouvert && !(abandonner && abandonner())) {
            // Rates by tense over the span (flags are summed as numbers on both engines).
            QVariantList valeurs{eleve};
            if (depuis.isValid()) valeurs << depuis.toString(Qt::ISODate);
            if (executer(requete,
                         QStringLiteral("SELECT temps, sum(CASE WHEN juste <> 0 THEN 1 ELSE 0 END), "
                                        "count(*) FROM reponses WHERE eleve = ? %1 GROUP BY temps")
                             .arg(depuis.isValid() ? QStringLiteral("AND instant >= ?") : QString()),
                         valeurs))
                while (requete.next()) {
                    const QString libelle = requete.value(0).toString();
                    const int justes = requete.value(1).toInt();
                    const int total = requete.value(2).toInt();
                    l.justes += justes;
                    l.total += total;
                    // A row with no tense adds to the pupil's totals but gets no column.
                    if (libelle.isEmpty()) continue;
                    l.parTemps[libelle] = {StatistiquesSuivi::nomTemps(libelle), justes, total};
                    // Gathered in the order first met; the sort below sets the final order.
                    if (!temps.contains(libelle)) temps << libelle;
                }
            // The last answers, newest first: the last activity and whether they are stuck.
            if (executer(requete,
                         QStringLiteral("SELECT instant, juste FROM reponses WHERE eleve = ? "
                                        "ORDER BY instant DESC, id DESC LIMIT %1")
                             .arg(fautesDeSuite),
                         {eleve})) {
                // With now at 10:00 and ten minutes, this gives 09:50:00, and only wrong answers
                // from that instant on count.
                const QString depuisBlocage = texte(maintenant.addSecs(-60 * minutesBlocage));
                int fautesRecentes = 0;
                bool premiere = true;
                while (requete.next()) {
                    const QString instant = requete.value(0).toString();
                    if (premiere)
                        l.derniere = QDateTime::fromString(instant, Qt::ISODate);
                    premiere = false;
                    if (requete.value(1).toInt() == 0 && instant >= depuisBlocage)
                        ++fautesRecentes;
                }
                // Stuck only when all four rows are recent wrong answers; a pupil with fewer than
                // four answers is never stuck.
                l.bloque = fautesRecentes == fautesDeSuite;
            }
            // Releases the result before the statement is prepared again for the next pupil.
            requete.finish();
        }
        lignes << l;
    }
    // stable_partition keeps the given order among the stuck pupils and among the others.
    std::stable_partition(lignes.begin(), lignes.end(), [](const Ligne& l) { return l.bloque; });
    // Unknown labels share the last rank, so their order among themselves is not fixed.
    std::sort(temps.begin(), temps.end(), [](const QString& a, const QString& b) {
        return StatistiquesSuivi::rangTemps(a) < StatistiquesSuivi::rangTemps(b);
    });
    t.lignes_ = lignes;
    t.temps_ = temps;
    return t;
}
