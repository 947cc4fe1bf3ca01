// Speed of the conjugation engine: one question as a turn of the game asks it, over every
// family of the three groups and every tense; one whole correction table; one form through
// the catalogue; and the whole conjugation export.

#include "engine/ExportConjugaison.h"
#if __has_include("engine/Catalogue.h")
#include "engine/Catalogue.h"
#define AVEC_CATALOGUE 1
#endif
#include "engine/Moteur.h"
#include "help/TableCorrection.h"
#include "state/EtatJeu.h"
#include "state/PlateformeScriptee.h"

#include <benchmark/benchmark.h>

namespace {

// A player who chose everything: every group, every family, every tense, pronominal verbs.
EtatJeu etatComplet() {
    EtatJeu etat;
    etat.groupesJoueur[1] = QStringLiteral("abc");
    etat.tempsJoueur[1] = QStringLiteral("defghijkcba");
    etat.verbesGroupe1[1] = codesDesFamilles(QLatin1Char('a'));
    etat.verbesGroupe2[1] = codesDesFamilles(QLatin1Char('b'));
    etat.verbesGroupe3[1] = codesDesFamilles(QLatin1Char('c'));
    etat.notionsChoisies[1][17] = 1;
    return etat;
}

void BM_genererQuestion(benchmark::State& state) {
    EtatJeu etat = etatComplet();
    PlateformeScriptee p;
    Question q;
    for (auto _ : state) {
        genererQuestion(etat, q, p);
        benchmark::DoNotOptimize(q.reponseAttendue);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_genererQuestion);

// The first two groups only, as the benchmark was written before the third group.
void BM_genererQuestionGroupes12(benchmark::State& state) {
    EtatJeu etat = etatComplet();
    etat.groupesJoueur[1] = QStringLiteral("ab");
    PlateformeScriptee p;
    Question q;
    for (auto _ : state) {
        genererQuestion(etat, q, p);
        benchmark::DoNotOptimize(q.reponseAttendue);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_genererQuestionGroupes12);

// The table the pupil sees after a wrong answer: eight rows, sixteen for a verb with a
// second form, each a conjugation in correction mode; the question is saved and restored
// around it as the window does.
void BM_tableDeCorrection(benchmark::State& state) {
    EtatJeu etat = etatComplet();
    PlateformeScriptee p;
    Question q;
    std::vector<Question> questions;
    for (int i = 0; i < 256; ++i) {
        genererQuestion(etat, q, p);
        q.modeCorrection = 1;
        q.garderTemps = 1;
        questions.push_back(q);
    }
    size_t i = 0;
    Moteur m{etat, q, p};
    for (auto _ : state) {
        q = questions[i++ % questions.size()];
        const Question sauvee = q;
        TableCorrection t = TableCorrection::construire(m);
        benchmark::DoNotOptimize(t.lignes.data());
        q = sauvee;
    }
}
BENCHMARK(BM_tableDeCorrection);

#ifdef AVEC_CATALOGUE
void BM_conjuguerParLeCatalogue(benchmark::State& state) {
    const EtatJeu etat = etatComplet();
    const QList<VerbeCatalogue>& verbes = Catalogue::tousLesVerbes();
    Question q;
    qsizetype i = 0;
    int t = 0;
    const char* const temps = "defghijkcba";
    for (auto _ : state) {
        const QString libelle = Temps::libelle(QString(QLatin1Char(temps[t % 11])));
        Catalogue::conjuguer(etat, q, verbes.at(i++ % verbes.size()), libelle, 1 + t % 37);
        ++t;
        benchmark::DoNotOptimize(q.reponseAttendue);
    }
}
BENCHMARK(BM_conjuguerParLeCatalogue);

void BM_exportComplet(benchmark::State& state) {
    const QList<VerbeCatalogue> verbes = verbesAExporter();
    for (auto _ : state) {
        const QByteArray texte = texteDeConjugaison(verbes);
        benchmark::DoNotOptimize(texte.constData());
    }
}
BENCHMARK(BM_exportComplet)->Unit(benchmark::kMillisecond);
#endif

} // namespace

BENCHMARK_MAIN();
