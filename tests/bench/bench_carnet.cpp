// Cost of keeping one answer in the progress book when the file already holds 100 000
// answers: one short transaction each, as the exercise frame writes them. Besides the
// mean, the 95th percentile of the single writes is reported (counter p95_us).

#include "suivi/CarnetSuivi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {
constexpr int dejaDansLeFichier = 100000;

ReponseJugee uneReponse(int i) {
    ReponseJugee r;
    r.eleve = i % 2 ? QStringLiteral("Zoé") : QStringLiteral("Tom");
    r.niveau = QStringLiteral("CE2");
    r.instant = QDateTime(QDate(2026, 9, 1), QTime(8, 0)).addSecs(i * 7);
    r.exercice = 1 + i % 19;
    r.infinitif = QStringLiteral("finir");
    r.groupe = QStringLiteral("b");
    r.famille = QStringLiteral("a");
    r.temps = QStringLiteral("au FUTUR");
    r.personne = 1 + i % 6;
    r.sujet = QStringLiteral("Nous");
    r.juste = i % 3 != 0;
    r.reponse = QStringLiteral("finirons");
    r.attendue = QStringLiteral("finirons");
    r.secondes = 6.5;
    return r;
}

// The earlier answers go in through a connection of the bench's own, in one transaction.
void remplir(const QString& chemin) {
    { CarnetSuivi creer(chemin, nullptr); creer.version(); }
    const QString nom = QStringLiteral("remplissage");
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        b.setDatabaseName(chemin);
        b.open();
        b.transaction();
        QSqlQuery q(b);
        q.prepare(QStringLiteral(
            "INSERT INTO reponses (cle, eleve, niveau, instant, exercice, infinitif, groupe, "
            "famille, temps, personne, sujet, juste, reponse, attendue, secondes) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < dejaDansLeFichier; ++i) {
            const ReponseJugee r = uneReponse(i);
            const QVariantList v{CarnetSuivi::nouvelleCle(), r.eleve, r.niveau,
                                 r.instant.toString(Qt::ISODate), r.exercice, r.infinitif,
                                 r.groupe, r.famille, r.temps, r.personne, r.sujet, r.juste ? 1 : 0,
                                 r.reponse, r.attendue, r.secondes};
            for (int k = 0; k < v.size(); ++k)
                q.bindValue(k, v[k]);
            q.exec();
        }
        b.commit();
        b.close();
    }
    QSqlDatabase::removeDatabase(nom);
    // As the book would be had the game written them: with the review list's summary.
    CarnetSuivi carnet(chemin, nullptr);
    carnet.recalculerRevisions();
}

void BM_noterUneReponse(benchmark::State& state) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
    remplir(chemin);
    CarnetSuivi carnet(chemin, nullptr);
    carnet.version(); // opened before timing, as the game opens it at its first answer
    std::vector<double> durees;
    int i = dejaDansLeFichier;
    QElapsedTimer chrono;
    for (auto _ : state) {
        const ReponseJugee r = uneReponse(i++);
        chrono.start();
        const bool ok = carnet.noter(r);
        durees.push_back(chrono.nsecsElapsed() / 1000.0);
        if (!ok) state.SkipWithError("réponse non écrite");
    }
    std::sort(durees.begin(), durees.end());
    if (!durees.empty())
        state.counters["p95_us"] = durees[std::min(durees.size() - 1, durees.size() * 95 / 100)];
    if (!durees.empty()) state.counters["max_us"] = durees.back();
    state.counters["answers_in_file"] = double(i);
}
BENCHMARK(BM_noterUneReponse)->Unit(benchmark::kMicrosecond)->Iterations(2000);
} // namespace

int main(int argc, char** argv) {
    QCoreApplication appli(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
