// What the teacher reads from a fixed set of answers: rates by tense, by exercise and by
// day, the verbs most often missed, the spans, and the spreadsheet text; the same figures
// summed by the book itself, counted by hand on a small book and compared with the
// answers read in order on a large random one.
#include "MoteurEssai.h"
#include "state/Question.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/ExportCsv.h"
#include "suivi/Periode.h"
#include "suivi/StatistiquesSuivi.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {
ReponseJugee r(int jour, int minute, int exercice, const char* infinitif, const QString& temps,
               bool juste, const char* donnee) {
    ReponseJugee x;
    x.cle = QStringLiteral("k%1-%2").arg(jour).arg(minute);
    x.eleve = QStringLiteral("Zoé");
    x.niveau = QStringLiteral("CE2");
    x.instant = QDateTime(QDate(2026, 12, jour), QTime(9, minute, 30));
    x.exercice = exercice;
    x.infinitif = QString::fromUtf8(infinitif);
    x.temps = temps;
    x.juste = juste;
    x.reponse = QString::fromUtf8(donnee);
    x.secondes = 4.3 + minute;
    return x;
}

// Eight answers from 7 to 9 December, three of them right: minute 0 of day 7, exercise 12 on day
// 8, and day 9. Exercises 6 and 12 carry no tense, and exercise 12 no infinitive, so they count in
// the totals but not in the per-tense rates.
QList<ReponseJugee> fixture() {
    return {
        r(7, 0, 1, "finir", Temps::futur, true, "finirons"),
        r(7, 1, 1, "finir", Temps::futur, false, "finiront"),
        r(7, 2, 4, "aller", Temps::present, false, "FUTUR"),
        r(8, 0, 1, "aller", Temps::present, false, "alons"),
        r(8, 1, 1, "aller", Temps::present, false, "alons"),
        r(8, 2, 6, "prendre", QString(), false, "prendu"),
        r(8, 3, 12, "", QString(), true, "masculin singulier"),
        r(9, 0, 1, "finir", Temps::passeCompose, true, "avons fini"),
    };
}

using Taux = StatistiquesSuivi::Taux;
using Jour = StatistiquesSuivi::Jour;
using Manque = StatistiquesSuivi::VerbeManque;

} // namespace
// Q_DECLARE_METATYPE must stand in the global namespace, so the anonymous namespace is closed and
// reopened around it. It lets QTest::addColumn and QFETCH carry these three types.
Q_DECLARE_METATYPE(StatistiquesSuivi::Taux)
Q_DECLARE_METATYPE(StatistiquesSuivi::Jour)
Q_DECLARE_METATYPE(StatistiquesSuivi::VerbeManque)
namespace {

// Every figure of the page, for comparing two ways of getting them.
void verifierMemesChiffres(const StatistiquesSuivi& obtenu, const StatistiquesSuivi& attendu) {
    // QCOMPARE returns from this helper only, so after a failure the caller's loop goes on to the
    // next pupil and span. pourcent() is not compared here.
    QCOMPARE(obtenu.total(), attendu.total());
    QCOMPARE(obtenu.justes(), attendu.justes());
    QCOMPARE(obtenu.parTemps(), attendu.parTemps());
    QCOMPARE(obtenu.parExercice(), attendu.parExercice());
    QCOMPARE(obtenu.parJour(), attendu.parJour());
    QCOMPARE(obtenu.verbesManques(), attendu.verbesManques());
}
} // namespace

// Each slot makes its own data: in-memory lists for the rates and the verb ranking, a temporary
// book on disk for the summed figures, fixed dates for the periods and two answers for the export.
class TestStatistiquesSuivi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tauxParTempsParExerciceEtParJour() {
        const StatistiquesSuivi s(fixture());
        QCOMPARE(s.total(), 8);
        QCOMPARE(s.justes(), 3);
        // 3 right out of 8 is 37.5 %, and the expected 38 shows the rate is rounded to the nearest
        // rather than cut.
        QCOMPARE(s.pourcent(), 38);
        // Only the six answers with a tense appear here; Présent holds three wrong answers, on
        // days 7 and 8.
        QCOMPARE(s.parTemps(), (QList<Taux>{{QStringLiteral("Présent"), 0, 3},
                                            {QStringLiteral("Futur"), 1, 2},
                                            {QStringLiteral("Passé composé"), 1, 1}}));
        // Exercises come in numeric order, 12 after 6, and each takes its label from its number.
        // Exercise 1 has five answers, two right, which gives the 40 checked below.
        QCOMPARE(s.parExercice(), (QList<Taux>{{QStringLiteral("1. Conjuguer"), 2, 5},
                                               {QStringLiteral("4. Trouver le temps"), 0, 1},
                                               {QStringLiteral("6. Participe passé"), 0, 1},
                                               {QStringLiteral("12. Genre et nombre"), 1, 1}}));
        QCOMPARE(s.parExercice()[0].pourcent(), 40);
        // Day 7 has 1 right of 3 (33) and day 8 has 1 right of 4 (25), the right one being the
        // exercise 12 answer.
        QCOMPARE(s.parJour(), (QList<Jour>{{QDate(2026, 12, 7), 1, 3},
                                           {QDate(2026, 12, 8), 1, 4},
                                           {QDate(2026, 12, 9), 1, 1}}));
        QCOMPARE(s.parJour()[0].pourcent(), 33);
        QCOMPARE(s.parJour()[1].pourcent(), 25);
    }

    void verbesLesPlusManques() {
        const StatistiquesSuivi s(fixture());
        // aller has three wrong answers but counts 2 once exercise 4 is left out. Its two
        // identical "alons" give a single entry, so wrong answers are listed without repeats.
        // finir and prendre tie at 1 and come in alphabetical order.
        QCOMPARE(s.verbesManques(),
                 // Not the tense named in exercise 4 ("FUTUR"): it is not a form of aller.
                 (QList<Manque>{
                     {QStringLiteral("aller"), 2, {QStringLiteral("alons")}},
                     {QStringLiteral("finir"), 1, {QStringLiteral("finiront")}},
                     {QStringLiteral("prendre"), 1, {QStringLiteral("prendu")}}}));
    }

    // Twelve verbs are missed once each, then voir is missed again at minute 20, so voir leads
    // with 2 and the eleven others tie at 1. Of those only the first nine in alphabetical order
    // remain, so mettre and venir drop out.
    void dixVerbesAuPlus() {
        QList<ReponseJugee> l;
        const char* verbes[] = {"lire",  "aimer", "boire", "dire",  "être",  "faire",
                                "jouer", "mettre", "avoir", "courir", "voir", "venir"};
        for (int i = 0; i < 12; ++i)
            l << r(7, i, 1, verbes[i], Temps::present, false, "x");
        l << r(7, 20, 1, "voir", Temps::present, false, "voit");
        const StatistiquesSuivi s(l);
        QStringList noms;
        for (const Manque& m : s.verbesManques())
            noms << m.infinitif;
        // Most missed first, then in alphabetical order (accented letters in their place).
        QCOMPARE(noms, (QStringList{"voir", "aimer", "avoir", "boire", "courir", "dire", "être",
                                    "faire", "jouer", "lire"}));
        // voir's wrong answers keep the order they were given in: minute 10 before minute 20.
        QCOMPARE(s.verbesManques()[0].reponsesFausses,
                 (QStringList{QStringLiteral("x"), QStringLiteral("voit")}));
    }

    // With no answers the total is zero, and the rate must come out as 0 rather than a division by
    // that zero total.
    void rienAMontrer() {
        const StatistiquesSuivi s({});
        QCOMPARE(s.total(), 0);
        QCOMPARE(s.pourcent(), 0);
        QVERIFY(s.parTemps().isEmpty());
        QVERIFY(s.verbesManques().isEmpty());
    }

    // The small book above, with another pupil's answers beside Zoé's, summed by the book
    // over everything and from Tuesday 8 December on; the figures counted by hand.
    void sommesDuCarnet_data() {
        // An invalid depuis means no lower bound. "depuis le 8" drops the three answers of day 7,
        // so Futur, exercise 4 and finir vanish and exercise 1 falls to 1 right of 3. "rien depuis
        // le 10" starts after the last answer, on day 9, so every list is empty.
        QTest::addColumn<QDate>("depuis");
        QTest::addColumn<int>("justes");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<Taux>>("parTemps");
        QTest::addColumn<QList<Taux>>("parExercice");
        QTest::addColumn<QList<Jour>>("parJour");
        QTest::addColumn<QList<Manque>>("verbes");
        QTest::newRow("tout")
            << QDate() << 3 << 8
            << QList<Taux>{{QStringLiteral("Présent"), 0, 3},
                           {QStringLiteral("Futur"), 1, 2},
                           {QStringLiteral("Passé composé"), 1, 1}}
            << QList<Taux>{{QStringLiteral("1. Conjuguer"), 2, 5},
                           {QStringLiteral("4. Trouver le temps"), 0, 1},
                           {QStringLiteral("6. Participe passé"), 0, 1},
                           {QStringLiteral("12. Genre et nombre"), 1, 1}}
            << QList<Jour>{{QDate(2026, 12, 7), 1, 3},
                           {QDate(2026, 12, 8), 1, 4},
                           {QDate(2026, 12, 9), 1, 1}}
            << QList<Manque>{
                   {QStringLiteral("aller"), 2, {QStringLiteral("alons")}},
                   {QStringLiteral("finir"), 1, {QStringLiteral("finiront")}},
                   {QStringLiteral("prendre"), 1, {QStringLiteral("prendu")}}};
        QTest::newRow("depuis le 8")
            << QDate(2026, 12, 8) << 2 << 5
            << QList<Taux>{{QStringLiteral("Présent"), 0, 2},
                           {QStringLiteral("Passé composé"), 1, 1}}
            << QList<Taux>{{QStringLiteral("1. Conjuguer"), 1, 3},
                           {QStringLiteral("6. Participe passé"), 0, 1},
                           {QStringLiteral("12. Genre et nombre"), 1, 1}}
            << QList<Jour>{{QDate(2026, 12, 8), 1, 4}, {QDate(2026, 12, 9), 1, 1}}
            << QList<Manque>{{QStringLiteral("aller"), 2, {QStringLiteral("alons")}},
                             {QStringLiteral("prendre"), 1, {QStringLiteral("prendu")}}};
        QTest::newRow("rien depuis le 10")
            << QDate(2026, 12, 10) << 0 << 0 << QList<Taux>{} << QList<Taux>{} << QList<Jour>{}
            << QList<Manque>{};
    }
    void sommesDuCarnet() {
        QFETCH(QDate, depuis);
        QFETCH(int, justes);
        QFETCH(int, total);
        QFETCH(QList<Taux>, parTemps);
        QFETCH(QList<Taux>, parExercice);
        QFETCH(QList<Jour>, parJour);
        QFETCH(QList<Manque>, verbes);
        // The book lives in a temporary directory that is removed when dossier goes out of scope,
        // so each data row starts from a new book.
        QTemporaryDir dossier;
        CarnetSuivi carnet(carnetEssai(dossier.filePath(QStringLiteral("suivi.sqlite"))), nullptr);
        // x is a copy, so changing it for Tom leaves the fixture as it is. Tom's copy reverses
        // each verdict and answers "tom", so any of his rows leaking into Zoé's sums would change
        // justes, the rates and the listed wrong answers.
        for (ReponseJugee x : fixture()) {
            QVERIFY(carnet.noter(x));
            // Tom's answers, on the same days, count for Tom only.
            x.cle.clear();
            x.eleve = QStringLiteral("Tom");
            x.juste = !x.juste;
            x.reponse = QStringLiteral("tom");
            QVERIFY(carnet.noter(x));
        }
        // lire sums, straight from the book's base, one pupil's answers from the date depuis on.
        // The invalid date of the first row takes every answer.
        const StatistiquesSuivi s =
            StatistiquesSuivi::lire(carnet.base(), QStringLiteral("Zoé"), depuis);
        QCOMPARE(s.justes(), justes);
        QCOMPARE(s.total(), total);
        QCOMPARE(s.parTemps(), parTemps);
        QCOMPARE(s.parExercice(), parExercice);
        QCOMPARE(s.parJour(), parJour);
        QCOMPARE(s.verbesManques(), verbes);
    }

    // A large random book: the book's sums give exactly what the answers read in order give,
    // for every pupil and span, ties between verbs, answers typed with blanks around them,
    // answers of the same second and answers written out of their order included.
    void sommesCommeEnMemoire() {
        QTemporaryDir dossier;
        CarnetSuivi carnet(carnetEssai(dossier.filePath(QStringLiteral("suivi.sqlite"))), nullptr);
        // The fixed seed draws the same 1500 answers on every run, so a failure can be replayed.
        QRandomGenerator hasard(20261213);
        const QStringList eleves{QStringLiteral("Zoé"), QStringLiteral("Tom")};
        const QStringList verbes{"aller", "être", "finir", "voir", "dire", "lire", "avoir",
                                 "boire", "courir", "faire", "jouer", "mettre", "venir", ""};
        const QStringList temps{Temps::present, Temps::futur, Temps::imparfait,
                                Temps::passeCompose, Temps::subjonctif, QString()};
        const QStringList donnees{"x", " x", "x ", "y", "", "  ", "Z", "z"};
        const QDateTime debut(QDate(2026, 11, 20), QTime(8, 0));
        for (int i = 0; i < 1500; ++i) {
            ReponseJugee x;
            x.eleve = eleves[hasard.bounded(int(eleves.size()))];
            // A few seconds apart, often the same one; now and then an older answer late.
            const int secondes = hasard.bounded(10) == 0 ? int(hasard.bounded(i * 1500 + 1))
                                                          : i * 1500 + int(hasard.bounded(3));
            // Step i lies i×1500 seconds after 20 November at 8:00, plus 0 to 2 seconds, so
            // neighbours often share a second. One time in ten the answer takes a random earlier
            // moment instead. The last step, 1499×1500 s, falls about 26 days on, near 16
            // December.
            x.instant = debut.addSecs(secondes);
            x.exercice = 1 + int(hasard.bounded(19));
            x.infinitif = verbes[hasard.bounded(int(verbes.size()))];
            x.temps = temps[hasard.bounded(int(temps.size()))];
            // About one answer in three is right.
            x.juste = hasard.bounded(3) == 0;
            // The drawn answers include x padded with blanks, an empty answer, an all-blank one,
            // and both Z and z, so both ways of counting must group wrong answers alike.
            x.reponse = donnees[hasard.bounded(int(donnees.size()))];
            QVERIFY(carnet.noter(x));
        }
        for (const QString& eleve : eleves)
            for (const QDate& depuis : {QDate(), QDate(2026, 11, 25), QDate(2026, 12, 10)}) {
                // reponses takes a moment, so the date becomes its midnight. An invalid date stays
                // an invalid moment, which covers the whole book.
                const QDateTime instant = depuis.isValid() ? QDateTime(depuis, QTime(0, 0))
                                                           : QDateTime();
                const StatistiquesSuivi attendu(carnet.reponses(eleve, instant));
                // Enough answers for the ten verbs to be chosen among more.
                QVERIFY(attendu.total() > 100);
                if (!depuis.isValid())
                    QCOMPARE(attendu.verbesManques().size(), StatistiquesSuivi::nbVerbesManques);
                verifierMemesChiffres(StatistiquesSuivi::lire(carnet.base(), eleve, depuis),
                                      attendu);
            }
    }

    void periodes_data() {
        // The choice is stored as an int, so the enum needs no metatype; periodes casts it back.
        QTest::addColumn<int>("choix");
        QTest::addColumn<QDate>("aujourdhui");
        QTest::addColumn<QDateTime>("debut");
        // Sunday 13 December 2026: the week started on Monday the 7th.
        QTest::newRow("semaine") << int(Periode::Semaine) << QDate(2026, 12, 13)
                                 << QDateTime(QDate(2026, 12, 7), QTime(0, 0));
        QTest::newRow("semaine, un lundi") << int(Periode::Semaine) << QDate(2026, 12, 7)
                                           << QDateTime(QDate(2026, 12, 7), QTime(0, 0));
        // A month starts at midnight on its first day.
        QTest::newRow("mois") << int(Periode::Mois) << QDate(2026, 12, 13)
                              << QDateTime(QDate(2026, 12, 1), QTime(0, 0));
        // Tout gives an invalid moment, the same one that stands for the whole book in
        // sommesCommeEnMemoire.
        QTest::newRow("tout") << int(Periode::Tout) << QDate(2026, 12, 13) << QDateTime();
    }
    void periodes() {
        QFETCH(int, choix);
        QFETCH(QDate, aujourdhui);
        QFETCH(QDateTime, debut);
        QCOMPARE(Periode::debut(Periode::Choix(choix), aujourdhui), debut);
    }

    void texteDuTableur() {
        // Only the first row gets a group, family, person, subject and expected answer. The second
        // keeps them empty, which gives empty cells, and its answer holds a semicolon and quotes.
        QList<ReponseJugee> l = fixture().mid(0, 2);
        l[0].groupe = QStringLiteral("b");
        l[0].famille = QStringLiteral("a");
        l[0].personne = 4;
        l[0].sujet = QStringLiteral("Nous");
        l[0].attendue = QStringLiteral("finirons");
        l[1].reponse = QStringLiteral("il; \"finira\"");
        // Fields are separated by ;, dates are written dd/MM/yyyy and seconds use a decimal comma.
        // The codes b and a come out as names in the group and family columns and again raw in the
        // last two. The answer holding ; and " is quoted, with its quotes doubled.
        const QString attendu = QStringLiteral(
            "élève;niveau;date;heure;exercice;infinitif;groupe;famille;temps;personne;sujet;"
            "résultat;réponse donnée;réponse attendue;secondes;n° d'exercice;code du groupe;"
            "code de la famille\n"
            "Zoé;CE2;07/12/2026;09:00:30;1. Conjuguer;finir;2e groupe;haïr;Futur;4;Nous;juste;"
            "finirons;finirons;4,3;1;b;a\n"
            "Zoé;CE2;07/12/2026;09:01:30;1. Conjuguer;finir;;;Futur;;;faux;"
            "\"il; \"\"finira\"\"\";;5,3;1;;\n");
        QCOMPARE(ExportCsv::texte(l), attendu);

        // octets gives the same text encoded in UTF-8, behind a fixed three-byte prefix.
        QCOMPARE(ExportCsv::octets(l), QByteArray("\xEF\xBB\xBF") + attendu.toUtf8());
    }
};

TEMPOLINO_DEUX_MOTEURS(TestStatistiquesSuivi)
#include "tst_statistiquesSuivi.moc"
