// Speed of the question generator: one question as a turn of the game asks it, on every
// family of the first two groups and every tense, and one correction table (the same
// verb again for eight subjects).

#include "engine/Moteur.h"
#include "state/EtatJeu.h"
#include "state/PlateformeScriptee.h"

#include <benchmark/benchmark.h>

namespace {

EtatJeu etatGroupes12() {
    EtatJeu etat;
    etat.groupesJoueur[1] = QStringLiteral("ab");
    etat.tempsJoueur[1] = QStringLiteral("defghijkcba");
    etat.verbesGroupe1[1] = QStringLiteral("abcdefghijklm");
    etat.verbesGroupe2[1] = QStringLiteral("ab");
    etat.notionsChoisies[1][17] = 1;
    return etat;
}

void BM_genererQuestion(benchmark::State& state) {
    EtatJeu etat = etatGroupes12();
    PlateformeScriptee p;
    Question q;
    for (auto _ : state) {
        genererQuestion(etat, q, p);
        benchmark::DoNotOptimize(q.reponseAttendue);
    }
}
BENCHMARK(BM_genererQuestion);

void BM_tableDeCorrection(benchmark::State& state) {
    EtatJeu etat = etatGroupes12();
    PlateformeScriptee p;
    Question q;
    genererQuestion(etat, q, p);
    for (auto _ : state) {
        Question copie = q;
        copie.modeCorrection = 1;
        copie.garderTemps = 1;
        for (int sujet = 1; sujet <= 8; ++sujet) {
            copie.numSujet = sujet;
            genererQuestion(etat, copie, p);
            benchmark::DoNotOptimize(copie.reponseAttendue);
        }
        // A new verb and tense for the next table.
        genererQuestion(etat, q, p);
    }
}
BENCHMARK(BM_tableDeCorrection);

} // namespace

BENCHMARK_MAIN();
