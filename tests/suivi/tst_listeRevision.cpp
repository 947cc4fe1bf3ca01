// "Revoir mes erreurs": which (verb, tense) pairs a pupil still has to practise, which of
// them the player's choices allow, and how often a question comes from the list.
#include "state/PlateformeScriptee.h"
#include "state/Question.h"
#include "suivi/ListeRevision.h"

#include <QtTest>

namespace {
ReponseJugee r(int exercice, const char* infinitif, const QString& temps, bool juste,
               const char* groupe = "a", const char* famille = "a") {
    ReponseJugee x;
    x.eleve = QStringLiteral("Zoé");
    x.exercice = exercice;
    x.infinitif = QString::fromUtf8(infinitif);
    x.temps = temps;
    x.juste = juste;
    x.groupe = QString::fromLatin1(groupe);
    x.famille = QString::fromLatin1(famille);
    return x;
}

PaireRevision paire(const char* infinitif, const QString& temps, const char* groupe = "a",
                    const char* famille = "a") {
    return {QString::fromUtf8(infinitif), QString::fromLatin1(groupe), QString::fromLatin1(famille),
            temps};
}
} // namespace

class TestListeRevision : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void uneErreurEntreEtDeuxJustesDeSuiteLaSortent() {
        QList<ReponseJugee> h{r(1, "chanter", Temps::futur, false)};
        QCOMPARE(ListeRevision::calculer(h), QList<PaireRevision>{paire("chanter", Temps::futur)});
        h << r(1, "chanter", Temps::futur, true);
        QCOMPARE(ListeRevision::calculer(h).size(), 1);
        // A miss in between starts the count again.
        h << r(2, "chanter", Temps::futur, false) << r(1, "chanter", Temps::futur, true);
        QCOMPARE(ListeRevision::calculer(h).size(), 1);
        h << r(4, "chanter", Temps::futur, true);
        QVERIFY(ListeRevision::calculer(h).isEmpty());
        // Missed again later: back on the list.
        h << r(1, "chanter", Temps::futur, false);
        QCOMPARE(ListeRevision::calculer(h).size(), 1);
    }

    void seulementLesExercicesQuiConjuguent() {
        const QList<ReponseJugee> h{
            r(1, "chanter", Temps::futur, false),
            r(8, "finir", Temps::present, false),   // four verbs at once: not a pair
            r(19, "prendre", QString(), false),     // the group of a verb: no tense
            r(5, "venir", Temps::passeCompose, false),
            r(3, "aller", Temps::present, true),    // right from the start: nothing to do
            r(1, "chanter", Temps::present, true),  // another tense: another pair
        };
        QCOMPARE(ListeRevision::calculer(h),
                 (QList<PaireRevision>{paire("chanter", Temps::futur),
                                       paire("venir", Temps::passeCompose)}));
    }

    void seulementLesChoixDuJoueur() {
        const QList<PaireRevision> liste{
            paire("chanter", Temps::futur, "a", "a"),
            paire("manger", Temps::present, "a", "c"),
            paire("finir", Temps::futur, "b", "a"),
            paire("prendre", Temps::imparfait, "c", "x"),
            paire("voir", Temps::futur, "c", "y"),
        };
        const QString familles[3] = {QStringLiteral("ab"), QStringLiteral("a"),
                                     QStringLiteral("xyz")};
        // Futur ("e") and imparfait ("f"), groups 1 and 3.
        QCOMPARE(ListeRevision::permises(liste, QStringLiteral("ef"), QStringLiteral("ac"),
                                         familles),
                 (QList<PaireRevision>{liste[0], liste[3], liste[4]}));
        // Family "c" of the first group is not chosen: manger stays out even at the present.
        QCOMPARE(ListeRevision::permises(liste, QStringLiteral("d"), QStringLiteral("abc"),
                                         familles),
                 QList<PaireRevision>{});
    }

    void environUneQuestionSurDeux() {
        PlateformeScriptee p;
        const QList<PaireRevision> liste{paire("chanter", Temps::futur),
                                         paire("finir", Temps::present, "b")};
        constexpr int tirages = 4000;
        int revisions = 0;
        QList<int> parPaire{0, 0};
        for (int i = 0; i < tirages; ++i)
            if (const auto t = ListeRevision::tirer(liste, p)) {
                ++revisions;
                ++parPaire[liste.indexOf(*t)];
            }
        const double part = double(revisions) / tirages;
        QVERIFY2(part > 0.45 && part < 0.55, qPrintable(QString::number(part)));
        QVERIFY(parPaire[0] > revisions / 3 && parPaire[1] > revisions / 3);
        // An empty list draws as usual, and takes no number from the source.
        p.tirages = {0.0};
        QVERIFY(!ListeRevision::tirer({}, p));
        QCOMPARE(p.tirages.size(), size_t(1));
    }
};

QTEST_GUILESS_MAIN(TestListeRevision)
#include "tst_listeRevision.moc"
