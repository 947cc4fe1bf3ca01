// The progress book at the size of several school years (CarnetGeant.h: 1 000 000 answers,
// 600 000 of them Zoé's), made once per run in a temporary folder:
// - the review list at a turn (ListeRevision::duJoueur, what the board asks before each
//   draw), for a player with three tenses and one with all eleven; counters p95_ms and
//   max_ms over the turns measured;
// - the statistics of "Suivi des élèves" over everything, this month and this week
//   (StatistiquesSuivi::lire), and over everything through the window's thread from the
//   request to the figures (CalculStatistiques);
// - for comparison, once each, the way they were computed before: every answer of the pupil
//   read into memory (filter "Enmemoire"; about half a minute).
// TEMPOLINO_CARNET_GEANT names a book to use (made there when missing) instead.

#include "CarnetGeant.h"

#include "state/EtatJeu.h"
#include "suivi/CalculStatistiques.h"
#include "suivi/ListeRevision.h"
#include "suivi/StatistiquesSuivi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {
QString cheminCarnet;

// Percentiles of the single runs, in milliseconds.
void compter(benchmark::State& state, std::vector<double> durees) {
    if (durees.empty()) return;
    std::sort(durees.begin(), durees.end());
    state.counters["p95_ms"] = durees[std::min(durees.size() - 1, durees.size() * 95 / 100)];
    state.counters["max_ms"] = durees.back();
}

EtatJeu joueurZoe(int nombreDeTemps) {
    EtatJeu etat;
    etat.nbJoueurs = 1;
    etat.nomJoueur1 = CarnetGeant::zoe;
    etat.joueurCourant = 1;
    for (int i = 0; i < nombreDeTemps; ++i)
        etat.tempsJoueur[1] += Temps::code(CarnetGeant::tousLesTemps()[i]);
    etat.groupesJoueur[1] = QStringLiteral("abc");
    for (const VerbeCatalogue& v : Catalogue::tousLesVerbes()) {
        QString* familles[3] = {&etat.verbesGroupe1[1], &etat.verbesGroupe2[1],
                                &etat.verbesGroupe3[1]};
        QString& f = *familles[v.groupe.unicode() - 'a'];
        if (!f.contains(v.famille)) f += v.famille;
    }
    return etat;
}

void BM_listeRevisionAuTour(benchmark::State& state) {
    CarnetSuivi carnet(cheminCarnet, nullptr);
    const EtatJeu etat = joueurZoe(int(state.range(0)));
    // The game has written answers before the board asks.
    carnet.version();
    std::vector<double> durees;
    qsizetype paires = 0;
    QElapsedTimer chrono;
    for (auto _ : state) {
        chrono.start();
        const QList<PaireRevision> liste = ListeRevision::duJoueur(carnet, etat, 1);
        durees.push_back(chrono.nsecsElapsed() / 1e6);
        paires = liste.size();
        benchmark::DoNotOptimize(liste.data());
    }
    compter(state, durees);
    state.counters["paires"] = double(paires);
}
BENCHMARK(BM_listeRevisionAuTour)->ArgName("temps")->Arg(3)->Arg(11)
    ->Unit(benchmark::kMillisecond)->Iterations(100);

// 0 everything, 1 from the first of the month, 2 from Monday (the last days of the book).
QDate debutPeriode(int periode) {
    const QDate dernierJour =
        CarnetGeant::premierJour.addDays(qint64(CarnetGeant::nombreReponses) *
                                         CarnetGeant::secondesEntreDeux / 86400);
    switch (periode) {
    case 1: return QDate(dernierJour.year(), dernierJour.month(), 1);
    case 2: return dernierJour.addDays(1 - dernierJour.dayOfWeek());
    }
    return QDate();
}

void BM_statistiques(benchmark::State& state) {
    CarnetSuivi carnet(cheminCarnet, nullptr);
    carnet.version();
    const QDate depuis = debutPeriode(int(state.range(0)));
    std::vector<double> durees;
    int total = 0;
    QElapsedTimer chrono;
    for (auto _ : state) {
        chrono.start();
        const StatistiquesSuivi s = StatistiquesSuivi::lire(carnet.base(), CarnetGeant::zoe, depuis);
        durees.push_back(chrono.nsecsElapsed() / 1e6);
        total = s.total();
    }
    compter(state, durees);
    state.counters["reponses"] = total;
}
BENCHMARK(BM_statistiques)->ArgName("periode")->Arg(0)->Arg(1)->Arg(2)
    ->Unit(benchmark::kMillisecond)->Iterations(20);

// From the window's request to the figures in the window's thread, everything.
void BM_statistiquesParLeFil(benchmark::State& state) {
    CalculStatistiques calcul(cheminCarnet);
    std::vector<double> durees;
    int total = 0;
    QElapsedTimer chrono;
    QObject::connect(&calcul, &CalculStatistiques::calculees,
                     [&total](const StatistiquesSuivi& s) { total = s.total(); });
    for (auto _ : state) {
        QEventLoop boucle;
        QObject::connect(&calcul, &CalculStatistiques::calculees, &boucle, &QEventLoop::quit);
        chrono.start();
        calcul.demander(CarnetGeant::zoe, QDate());
        boucle.exec();
        durees.push_back(chrono.nsecsElapsed() / 1e6);
    }
    compter(state, durees);
    state.counters["reponses"] = total;
}
BENCHMARK(BM_statistiquesParLeFil)->Unit(benchmark::kMillisecond)->Iterations(20);

// The way before: the pupil's whole history read into memory at each turn and each page.
void BM_listeRevisionEnmemoire(benchmark::State& state) {
    CarnetSuivi carnet(cheminCarnet, nullptr);
    for (auto _ : state) {
        const QList<PaireRevision> liste =
            ListeRevision::calculer(carnet.reponses(CarnetGeant::zoe));
        benchmark::DoNotOptimize(liste.data());
    }
}
BENCHMARK(BM_listeRevisionEnmemoire)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_statistiquesEnmemoire(benchmark::State& state) {
    CarnetSuivi carnet(cheminCarnet, nullptr);
    for (auto _ : state) {
        const StatistiquesSuivi s(carnet.reponses(CarnetGeant::zoe));
        benchmark::DoNotOptimize(s.total());
    }
}
BENCHMARK(BM_statistiquesEnmemoire)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace

int main(int argc, char** argv) {
    QCoreApplication appli(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dossier;
    cheminCarnet = qEnvironmentVariable("TEMPOLINO_CARNET_GEANT");
    if (cheminCarnet.isEmpty()) cheminCarnet = dossier.filePath(QStringLiteral("suivi.sqlite"));
    if (!QFileInfo::exists(cheminCarnet)) {
        QElapsedTimer chrono;
        chrono.start();
        if (!CarnetGeant::construire(cheminCarnet)) {
            fprintf(stderr, "Le carnet de mesure n'a pas pu être écrit.\n");
            return 1;
        }
        fprintf(stderr, "Carnet de %d réponses (%d de Zoé) écrit en %.1f s.\n",
                CarnetGeant::nombreReponses, CarnetGeant::nombreDeZoe, chrono.elapsed() / 1000.0);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
