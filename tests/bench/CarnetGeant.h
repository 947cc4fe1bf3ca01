#pragma once

// A progress book of several school years, for measuring: 1 000 000 answers, 600 000 of
// them Zoé's, the others spread over 39 classmates, written with the program's own layout
// (the book is made by CarnetSuivi, so every index of the current version is there) in one
// transaction through one prepared statement; the review list's summary is then made from
// them, as for an older book brought up to date.
//
// The answers look like a class's: every verb of the game's catalogue, a few tenses and
// exercises chosen for each week (as a teacher sets them), one answer in four wrong, the
// wrong ones typed in a few ways, 75 seconds apart over about two and a half years.
#include "engine/Catalogue.h"
#include "state/Question.h"
#include "suivi/CarnetSuivi.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace CarnetGeant {
constexpr int nombreReponses = 1000000;
constexpr int nombreDeZoe = 600000;
inline const QString zoe = QStringLiteral("Zoé");
inline const QDate premierJour(2024, 9, 2);
constexpr int secondesEntreDeux = 75;

inline const QStringList& tousLesTemps() {
    static const QStringList t{Temps::present,        Temps::futur,          Temps::imparfait,
                               Temps::passeCompose,   Temps::passeSimple,    Temps::plusQueParfait,
                               Temps::futurAnterieur, Temps::passeAnterieur, Temps::imperatif,
                               Temps::subjonctif,     Temps::conditionnel};
    return t;
}

// Writes the book at chemin; false when it could not be made.
inline bool construire(const QString& chemin) {
    {
        CarnetSuivi carnet(chemin, nullptr);
        if (carnet.version() != CarnetSuivi::versionSchema) return false;
    }
    const QList<VerbeCatalogue>& verbes = Catalogue::tousLesVerbes();
    if (verbes.isEmpty()) return false;
    const QString nom = QStringLiteral("carnet-geant");
    bool ok = true;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        b.setDatabaseName(chemin);
        ok = b.open();
        QSqlQuery q(b);
        // Room for the indexes while they grow: the book is made once, quickly.
        q.exec(QStringLiteral("PRAGMA cache_size = -262144"));
        ok = ok && b.transaction();
        q.prepare(QStringLiteral(
            "INSERT INTO reponses (cle, eleve, niveau, instant, exercice, infinitif, groupe, "
            "famille, temps, personne, sujet, juste, reponse, attendue, secondes) "
            "VALUES (?, ?, 'CE2', ?, ?, ?, ?, ?, coalesce(?, ''), ?, 'nous', ?, ?, ?, ?)"));
        QRandomGenerator hasard(2026);
        const QDateTime debut(premierJour, QTime(8, 30));
        const QStringList& temps = tousLesTemps();
        for (int i = 0; ok && i < nombreReponses; ++i) {
            // Three answers in five are Zoé's.
            const QString eleve = i % 5 < 3 ? zoe : QStringLiteral("Élève %1").arg(i % 39 + 1);
            const qint64 secondes = qint64(i) * secondesEntreDeux;
            const int semaine = int(secondes / (7 * 24 * 3600));
            // The week's choice: three tenses and six exercises.
            const QString& t = temps[(semaine * 7 + int(hasard.bounded(3)) * 4) % temps.size()];
            const int exercice = 1 + (semaine * 5 + int(hasard.bounded(6)) * 3) % 19;
            const VerbeCatalogue& v = verbes[hasard.bounded(int(verbes.size()))];
            const bool juste = hasard.bounded(4) != 0;
            const QString attendue = v.infinitifSimple;
            const QString donnee = juste ? attendue
                                         : attendue + QStringList{"s", "t", "nt", "e"}[hasard.bounded(4)];
            const QVariantList valeurs{CarnetSuivi::nouvelleCle(),
                                       eleve,
                                       debut.addSecs(secondes).toString(Qt::ISODate),
                                       exercice,
                                       v.infinitif,
                                       QString(v.groupe),
                                       QString(v.famille),
                                       exercice == 12 || exercice >= 15 ? QString() : t,
                                       1 + i % 6,
                                       juste ? 1 : 0,
                                       donnee,
                                       attendue,
                                       4.5};
            for (int k = 0; k < valeurs.size(); ++k)
                q.bindValue(k, valeurs[k]);
            ok = q.exec();
            if (!ok) qWarning("%s", qPrintable(q.lastError().text()));
        }
        q.finish();
        ok = ok && b.commit();
        b.close();
    }
    QSqlDatabase::removeDatabase(nom);
    // The answers went in without the book: its review summary is made from them.
    if (ok) {
        CarnetSuivi carnet(chemin, nullptr);
        ok = carnet.recalculerRevisions();
    }
    return ok;
}
} // namespace CarnetGeant
