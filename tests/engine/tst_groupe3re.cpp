/*
 * Tests the third-group "-re" verb families of the question generator by scripting its random
 * draws and checking the question it builds. Each case builds a one-player state with `etatPour`,
 * finds the target verb's sub-list and rank with `placeDuVerbe`, and queues the matching draws
 * with `forcerQuestion`. It then calls `genererQuestion` and compares fields of the filled
 * `Question`. Several cases call `genererQuestion` a second time on the same question in
 * correction mode, overriding tense and subject, to check that the verb and complement stay while
 * the answer follows the new person. One case draws from `PlateformeQt` instead, so no draw is
 * scripted.
 */
#include "engine/FamillesGroupe3.h"
#include "engine/Moteur.h"
#include "engine/VerbesGroupe3Re.h"
#include "state/PlateformeScriptee.h"
#include "state/ui/PlateformeQt.h"

#include <QTest>

namespace {
// One letter per tense code, eleven in all. It serves as a player's full tense set in the random
// test and as the list of tenses looped over in the exhaustive test.
const QString tousLesTemps = QStringLiteral("abcdefghijk");

// A player who plays only the third group, one family, one tense, with the pronominal
// verbs chosen and subjects drawn among the 37. Exercise 1 writes "m'" without a space.
EtatJeu etatPour(QChar famille, const QString& temps) {
    // Every field is set for player 1 only, and `joueurCourant` points at that same index, so the
    // generator reads this player's settings.
    EtatJeu e;
    e.joueurCourant = 1;
    // The group code "c" is the same one `procedureFamille` is given in the tests below to look up
    // a family's procedure.
    e.groupesJoueur[1] = QStringLiteral("c");
    e.tempsJoueur[1] = temps;
    // A single family code, so the family-code draw always has one choice; `forcerQuestion` queues
    // it as {1, 1}.
    e.verbesGroupe3[1] = QString(famille);
    e.notionsChoisies[1][17] = 1;
    e.difficulteJoueur[1] = Difficulte::NiveauII;
    e.exoCourant = 1;
    return e;
}

// Position of a verb among its family's verbs. `rang` stays 0 when no verb matches, which the
// tests check before generating.
struct Place {
    char liste = 'a';
    int rang = 0;   // 1-based within the sub-list
    int taille = 0; // verbs in the sub-list
};

// Where a verb ("se prendre", "s'enduire", "taire") stands in its family's lists.
Place placeDuVerbe(const FamilleRe& f, const QString& infinitif) {
    // Works on a copy so the caller's infinitive keeps its pronoun.
    QString nu = infinitif;
    char liste = 'a';
    // "se " is checked before "s'" so the right prefix length is cut. For example, "se prendre"
    // drops 3 characters to give "prendre", and "s'enduire" drops 2 to give "enduire". Either
    // prefix moves the search to the 's' sub-list.
    if (nu.startsWith(QLatin1String("se ")) || nu.startsWith(QLatin1String("s'"))) {
        nu = nu.mid(nu.startsWith(QLatin1String("se ")) ? 3 : 2);
        liste = 's';
    }
    Place p;
    p.liste = liste;
    // A single pass counts every verb of the chosen sub-list into `taille` and records the running
    // count at the match as `rang`. If two verbs of that sub-list gave the same infinitive, the
    // later one would win.
    for (const VerbeRe& v : f.verbes) {
        if (v.liste != liste) continue;
        ++p.taille;
        // A verb's infinitive is rebuilt as its stem plus the family's infinitive ending, so the
        // comparison is against the bare form without the pronoun.
        if (QString::fromUtf8(v.radical) + QString::fromUtf8(f.finInfinitif) == nu)
            p.rang = p.taille;
    }
    return p;
}

// True as soon as one verb of the family sits in the 's' sub-list. `forcerQuestion` uses it to
// choose between a two-way and a one-way sub-list draw.
bool aDesPronominaux(const FamilleRe& f) {
    for (const VerbeRe& v : f.verbes)
        if (v.liste == 's') return true;
    return false;
}

// Queues the draws of one question in the generator's order: group, tense, subject,
// family code, sub-list, verb. An agreement draw, when there is one, comes from the
// scripted platform's own generator; the tests use subjects with a single agreement
// where it matters.
void forcerQuestion(PlateformeScriptee& p, const FamilleRe& f, const Place& place, int sujet) {
    // Each pair is a drawn value followed by its number of choices. The counts match the state
    // from `etatPour`: one group, one family and 37 subjects. With `sujet` = 4, the subject draw
    // is {4, 37}.
    p.forcer({{1, 1}, {1, 1}, {sujet, 37}, {1, 1}});
    // A family with pronominal verbs gets a two-way sub-list draw, where 1 picks the 's' list and
    // 2 the other. A family without any gets a single forced choice.
    if (aDesPronominaux(f))
        p.forcer(place.liste == 's' ? 1 : 2, 2);
    else
        p.forcer(1, 1);
    // The verb draw uses the 1-based rank and the size of the sub-list found by `placeDuVerbe`, so
    // a rank of 0 would queue an out-of-range draw. The tests rule that out first.
    p.forcer(place.rang, place.taille);
}
} // namespace

// QtTest runs each private slot as a test. A slot ending in `_data` supplies the rows that the
// slot of the same name without the suffix reads through QFETCH.
class TestGroupe3Re : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void famillesEnregistrees();
    void formes_data();
    void formes();
    void participes_data();
    void participes();
    void verbeGardePourLaCorrection_data();
    void verbeGardePourLaCorrection();
    void traireSansPasseSimple();
    void chaqueVerbeDansChaqueTemps();
    void tiragesAuHasard();
    void complementsCorriges_data();
    void complementsCorriges();
};

// Checks both the order of the family registry and that every registered code resolves through
// `procedureFamille` under group "c".
void TestGroupe3Re::famillesEnregistrees() {
    // Expected family codes in registry order. The comparison fails on any missing, extra or
    // reordered entry.
    const QString attendus = QStringLiteral("`abcdOfrstuvwUTSyRQPNMLKe");
    QString codes;
    for (const EntreeFamille& e : famillesGroupe3Re()) {
        codes += QLatin1Char(e.code);
        // An entry with no procedure or an empty name fails here, before the order check runs.
        QVERIFY(e.procedure != nullptr);
        QVERIFY(e.nom != nullptr && *e.nom != '\0');
    }
    QCOMPARE(codes, attendus);
    for (QChar c : attendus)
        QVERIFY2(procedureFamille(QLatin1Char('c'), c) != nullptr, qPrintable(QString(c)));
}

void TestGroupe3Re::formes_data() {
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("temps"); // tense code "a".."k"
    QTest::addColumn<int>("numSujet");
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<QString>("reponse");

    // Builds one row from UTF-8 literals, so accented infinitives and answers reach QString
    // intact. The first argument names the row.
    auto ligne = [](const char* nom, const char* famille, const char* temps, int sujet,
                    const char* infinitif, const char* sujetAttendu, const char* reponse) {
        QTest::newRow(nom) << QString::fromUtf8(famille) << QString::fromUtf8(temps) << sujet
                           << QString::fromUtf8(infinitif) << QString::fromUtf8(sujetAttendu)
                           << QString::fromUtf8(reponse);
    };
    // -dre
    ligne("attendre présent Je", "`", "d", 1, "attendre", "J'", "attends");
    // An empty expected subject marks imperative rows. The pronoun appears in the answer instead,
    // as in "rends-toi".
    ligne("se rendre impératif", "`", "c", 2, "se rendre", "", "rends-toi");
    ligne("se perdre passé composé Elle", "`", "g", 4, "se perdre", "Elle", "s'est perdue");
    // Paired with the "se perdre" row of the same family, tense and subject: one past participle
    // agrees with the subject and the other stays bare.
    ligne("se mordre les lèvres sans accord", "`", "g", 4, "se mordre", "Elle", "s'est mordu");
    ligne("se fendre d'un sourire Elle", "`", "g", 4, "se fendre", "Elle", "s'est fendue");
    ligne("se tondre les cheveux sans accord", "`", "i", 8, "se tondre", "Elles",
          "s'étaient tondu");
    ligne("répandre subjonctif", "`", "b", 6, "répandre", "Vous", "répandiez");
    ligne("répondre passé simple", "`", "h", 7, "répondre", "Ils", "répondirent");
    // prendre
    ligne("se prendre Ils", "a", "g", 7, "se prendre", "Ils", "se sont pris");
    ligne("prendre Elles avec avoir", "a", "i", 8, "prendre", "Elles", "avaient pris");
    ligne("apprendre subjonctif", "a", "b", 3, "apprendre", "Il", "apprenne");
    ligne("se méprendre impératif", "a", "c", 6, "se méprendre", "", "méprenez-vous");
    ligne("se reprendre futur antérieur", "a", "j", 8, "se reprendre", "Elles",
          "se seront reprises");
    // battre
    ligne("battre présent Il", "b", "d", 3, "battre", "Il", "bat");
    ligne("se battre impératif", "b", "c", 5, "se battre", "", "battons-nous");
    ligne("se débattre passé antérieur", "b", "k", 4, "se débattre", "Elle", "se fut débattue");
    // mettre
    ligne("mettre passé simple", "c", "h", 5, "mettre", "Nous", "mîmes");
    ligne("se compromettre Ils", "c", "g", 7, "se compromettre", "Ils", "se sont compromis");
    ligne("se démettre l'épaule sans accord", "c", "g", 8, "se démettre", "Elles", "se sont démis");
    ligne("omettre présent Je", "c", "d", 1, "omettre", "J'", "omets");
    // -eindre
    ligne("peindre présent Nous", "d", "d", 5, "peindre", "Nous", "peignons");
    ligne("éteindre passé composé Je", "d", "g", 1, "éteindre", "J'", "ai éteint");
    ligne("teindre impératif", "d", "c", 2, "teindre", "", "teins");
    // lire
    ligne("lire passé simple Vous", "O", "h", 6, "lire", "Vous", "lûtes");
    ligne("relire imparfait", "O", "f", 4, "relire", "Elle", "relisait");
    // boire
    ligne("boire subjonctif Vous", "f", "b", 6, "boire", "Vous", "buviez");
    ligne("boire présent Ils", "f", "d", 7, "boire", "Ils", "boivent");
    ligne("boire futur antérieur", "f", "j", 2, "boire", "Tu", "auras bu");
    // -aindre
    ligne("craindre impératif", "r", "c", 2, "craindre", "", "crains");
    ligne("se plaindre impératif", "r", "c", 2, "se plaindre", "", "plains-toi");
    ligne("se plaindre Elles", "r", "g", 8, "se plaindre", "Elles", "se sont plaintes");
    ligne("contraindre futur", "r", "e", 5, "contraindre", "Nous", "contraindrons");
    // faire
    ligne("faire présent Vous", "s", "d", 6, "faire", "Vous", "faites");
    ligne("défaire présent Ils", "s", "d", 7, "défaire", "Ils", "défont");
    ligne("refaire subjonctif", "s", "b", 5, "refaire", "Nous", "refassions");
    ligne("se faire couper sans accord", "s", "g", 4, "se faire", "Elle", "s'est fait");
    ligne("se défaire Elles", "s", "g", 8, "se défaire", "Elles", "se sont défaites");
    // -aître
    ligne("connaître subjonctif Vous", "t", "b", 6, "connaître", "Vous", "connaissiez");
    ligne("paraître présent Il", "t", "d", 3, "paraître", "Il", "paraît");
    ligne("apparaître avec être", "t", "g", 4, "apparaître", "Elle", "est apparue");
    ligne("disparaître avec avoir", "t", "g", 7, "disparaître", "Ils", "ont disparu");
    // résoudre
    ligne("résoudre présent Il", "u", "d", 3, "résoudre", "Il", "résout");
    ligne("résoudre passé simple", "u", "h", 7, "résoudre", "Ils", "résolurent");
    ligne("résoudre impératif", "u", "c", 2, "résoudre", "", "résous");
    // coudre
    ligne("coudre présent Nous", "v", "d", 5, "coudre", "Nous", "cousons");
    ligne("recoudre passé composé", "v", "g", 1, "recoudre", "J'", "ai recousu");
    // moudre
    ligne("moudre passé composé", "w", "g", 1, "moudre", "J'", "ai moulu");
    ligne("remoudre présent Ils", "w", "d", 7, "remoudre", "Ils", "remoulent");
    // vaincre
    ligne("vaincre présent Il", "U", "d", 3, "vaincre", "Il", "vainc");
    ligne("convaincre imparfait", "U", "f", 5, "convaincre", "Nous", "convainquions");
    // -traire
    ligne("traire présent Nous", "T", "d", 5, "traire", "Nous", "trayons");
    ligne("extraire subjonctif", "T", "b", 5, "extraire", "Nous", "extrayions");
    ligne("distraire passé composé", "T", "g", 3, "distraire", "Il", "a distrait");
    // plaire, taire
    ligne("plaire présent Il", "S", "d", 3, "plaire", "Il", "plaît");
    ligne("taire présent Il", "S", "d", 3, "taire", "Il", "tait");
    ligne("se taire présent Elle", "S", "d", 4, "se taire", "Elle", "se tait");
    ligne("se taire Elles", "S", "g", 8, "se taire", "Elles", "se sont tues");
    ligne("se plaire sans accord", "S", "g", 4, "se plaire", "Elle", "s'est plu");
    ligne("se taire impératif", "S", "c", 2, "se taire", "", "tais-toi");
    // accroître
    ligne("accroître subjonctif Vous", "y", "b", 6, "accroître", "Vous", "accroissiez");
    ligne("accroître présent Je", "y", "d", 1, "accroître", "J'", "accrois");
    ligne("accroître présent Il", "y", "d", 3, "accroître", "Il", "accroît");
    ligne("accroître passé simple", "y", "h", 7, "accroître", "Ils", "accrurent");
    ligne("accroître passé composé", "y", "g", 3, "accroître", "Il", "a accru");
    // conclure
    ligne("conclure présent Il", "R", "d", 3, "conclure", "Il", "conclut");
    ligne("exclure subjonctif", "R", "b", 6, "exclure", "Vous", "excluiez");
    ligne("exclure passé composé", "R", "g", 7, "exclure", "Ils", "ont exclu");
    // suivre
    ligne("se suivre impératif", "Q", "c", 2, "se suivre", "", "suis-toi");
    // Unlike "J'" in the elided rows, the subject stays "Je" here. The row for "s'introduire"
    // shows the same with the elided pronoun placed in the answer, as in "m'introduis".
    ligne("suivre présent Je", "Q", "d", 1, "suivre", "Je", "suis");
    ligne("se poursuivre Ils", "Q", "g", 7, "se poursuivre", "Ils", "se sont poursuivis");
    // vivre
    ligne("vivre passé simple", "P", "h", 3, "vivre", "Il", "vécut");
    ligne("survivre passé composé", "P", "g", 7, "survivre", "Ils", "ont survécu");
    // dire
    ligne("dire présent Vous", "N", "d", 6, "dire", "Vous", "dites");
    ligne("redire présent Vous", "N", "d", 6, "redire", "Vous", "redites");
    // Rows for "dire" and "redire" expect "-tes" while "interdire" and "prédire" expect "-sez", so
    // a single ending rule for the whole family would fail one of these rows.
    ligne("interdire présent Vous", "N", "d", 6, "interdire", "Vous", "interdisez");
    ligne("prédire présent Vous", "N", "d", 6, "prédire", "Vous", "prédisez");
    ligne("contredire impératif Vous", "N", "c", 6, "contredire", "", "contredisez");
    ligne("dire impératif Vous", "N", "c", 6, "dire", "", "dites");
    // rire
    ligne("rire imparfait Nous", "M", "f", 5, "rire", "Nous", "riions");
    ligne("sourire subjonctif Vous", "M", "b", 6, "sourire", "Vous", "souriiez");
    ligne("sourire passé composé", "M", "g", 1, "sourire", "J'", "ai souri");
    // écrire
    ligne("écrire présent Nous", "L", "d", 5, "écrire", "Nous", "écrivons");
    ligne("inscrire futur Je", "L", "e", 1, "inscrire", "J'", "inscrirai");
    ligne("décrire passé antérieur", "L", "k", 8, "décrire", "Elles", "eurent décrit");
    // -uire
    ligne("construire présent Nous", "K", "d", 5, "construire", "Nous", "construisons");
    ligne("traduire passé simple", "K", "h", 3, "traduire", "Il", "traduisit");
    ligne("se conduire Elles", "K", "g", 8, "se conduire", "Elles", "se sont conduites");
    ligne("se construire une demeure sans accord", "K", "g", 4, "se construire", "Elle",
          "s'est construit");
    ligne("s'introduire impératif", "K", "c", 5, "s'introduire", "", "introduisons-nous");
    ligne("s'introduire présent Je", "K", "d", 1, "s'introduire", "Je", "m'introduis");
    // croire
    ligne("croire subjonctif Nous", "e", "b", 5, "croire", "Nous", "croyions");
    ligne("croire présent Ils", "e", "d", 7, "croire", "Ils", "croient");
    ligne("croire passé simple Vous", "e", "h", 6, "croire", "Vous", "crûtes");
    ligne("croire conditionnel", "e", "a", 2, "croire", "Tu", "croirais");
}

void TestGroupe3Re::formes() {
    QFETCH(QString, famille);
    QFETCH(QString, temps);
    QFETCH(int, numSujet);
    QFETCH(QString, infinitif);
    QFETCH(QString, sujet);
    QFETCH(QString, reponse);

    // Only the first character of the family column is used as the code. A code that names no
    // family fails the QVERIFY below.
    const FamilleRe* f = familleRe(famille.at(0).toLatin1());
    QVERIFY(f);
    const Place place = placeDuVerbe(*f, infinitif);
    // A rank of 0 means the infinitive in the row is not in that family's list.
    QVERIFY2(place.rang > 0, qPrintable(infinitif));

    // The player's tense set holds just the row's tense, so the tense draw forced as {1, 1} lands
    // on it.
    EtatJeu e = etatPour(famille.at(0), temps);
    Question q;
    PlateformeScriptee p;
    forcerQuestion(p, *f, place, numSujet);
    genererQuestion(e, q, p);

    // The question carries the tense's label rather than its code, so the code from the row is
    // converted before comparing.
    QCOMPARE(q.tempsDemande, Temps::libelle(temps));
    QCOMPARE(q.infinitif, infinitif);
    QCOMPARE(q.sujet, sujet);
    QCOMPARE(q.reponseAttendue, reponse);
    // Every generated question must come with a complement, whatever its verb and tense.
    QVERIFY(!q.complement.isEmpty());
}

void TestGroupe3Re::participes_data() {
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("participePasse");
    QTest::addColumn<QString>("participePresent");
    QTest::addColumn<int>("participeEnS");

    // Rows are named by infinitive, so each infinitive appears in only one row.
    auto ligne = [](const char* famille, const char* infinitif, const char* passe,
                    const char* present, int enS) {
        QTest::newRow(infinitif) << QString::fromUtf8(famille) << QString::fromUtf8(infinitif)
                                 << QString::fromUtf8(passe) << QString::fromUtf8(present) << enS;
    };
    ligne("`", "répandre", "répandu", "répandant", 0);
    // The last column is 1 only for the "prendre" and "mettre" families in these rows, whose past
    // participles end in -s ("compris", "promis").
    ligne("a", "comprendre", "compris", "comprenant", 1);
    ligne("b", "abattre", "abattu", "abattant", 0);
    ligne("c", "promettre", "promis", "promettant", 1);
    ligne("d", "atteindre", "atteint", "atteignant", 0);
    ligne("O", "lire", "lu", "lisant", 0);
    ligne("f", "boire", "bu", "buvant", 0);
    ligne("r", "craindre", "craint", "craignant", 0);
    ligne("s", "faire", "fait", "faisant", 0);
    ligne("t", "connaître", "connu", "connaissant", 0);
    ligne("u", "résoudre", "résolu", "résolvant", 0);
    ligne("v", "coudre", "cousu", "cousant", 0);
    ligne("w", "remoudre", "remoulu", "remoulant", 0);
    ligne("U", "convaincre", "convaincu", "convainquant", 0);
    ligne("T", "soustraire", "soustrait", "soustrayant", 0);
    ligne("S", "taire", "tu", "taisant", 0);
    ligne("y", "accroître", "accru", "accroissant", 0);
    ligne("R", "conclure", "conclu", "concluant", 0);
    ligne("Q", "poursuivre", "poursuivi", "poursuivant", 0);
    ligne("P", "vivre", "vécu", "vivant", 0);
    ligne("P", "survivre", "survécu", "survivant", 0);
    ligne("N", "interdire", "interdit", "interdisant", 0);
    ligne("M", "sourire", "souri", "souriant", 0);
    ligne("L", "décrire", "décrit", "décrivant", 0);
    ligne("K", "reconstruire", "reconstruit", "reconstruisant", 0);
    ligne("e", "croire", "cru", "croyant", 0);
}

void TestGroupe3Re::participes() {
    QFETCH(QString, famille);
    QFETCH(QString, infinitif);
    QFETCH(QString, participePasse);
    QFETCH(QString, participePresent);
    QFETCH(int, participeEnS);

    const FamilleRe* f = familleRe(famille.at(0).toLatin1());
    QVERIFY(f);
    const Place place = placeDuVerbe(*f, infinitif);
    QVERIFY(place.rang > 0);
    // Tense and subject are fixed at the "d" code and subject 1, because only the participle
    // fields are compared.
    EtatJeu e = etatPour(famille.at(0), QStringLiteral("d"));
    Question q;
    // A stale value is planted so that the check at the end shows generation clears this field
    // instead of keeping it.
    q.autreParticipePresentFin = QStringLiteral("oyant"); // left by an earlier question
    PlateformeScriptee p;
    forcerQuestion(p, *f, place, 1);
    genererQuestion(e, q, p);

    QCOMPARE(q.infinitif, infinitif);
    QCOMPARE(q.participePasse, participePasse);
    // Both participles must split on the same stem: stem plus `participeBase` rebuilds the past
    // participle, and stem plus `participePresentFin` rebuilds the present one.
    QCOMPARE(q.radical + q.participeBase, participePasse);
    QCOMPARE(q.radical + q.participePresentFin, participePresent);
    QCOMPARE(q.participeEnS, participeEnS);
    // Fails if the planted "oyant" survives generation.
    QVERIFY(q.autreParticipePresentFin.isEmpty());
}

// The correction table keeps the verb and asks for other persons: the verb's own
// endings and its agreement rule must follow it.
void TestGroupe3Re::verbeGardePourLaCorrection_data() {
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("numSujet");
    QTest::addColumn<QString>("reponse");

    // Each row gives the correction pass its tense code and subject number. The first pass always
    // uses tense "e" and subject 1.
    QTest::newRow("taire") << "S"
                           << "taire"
                           << "d" << 3 << "tait";
    QTest::newRow("se taire") << "S"
                              << "se taire"
                              << "d" << 3 << "se tait";
    QTest::newRow("plaire") << "S"
                            << "plaire"
                            << "d" << 3 << "plaît";
    QTest::newRow("interdire") << "N"
                               << "interdire"
                               << "d" << 6 << "interdisez";
    QTest::newRow("redire") << "N"
                            << "redire"
                            << "d" << 6 << "redites";
    // The same verb family with the same auxiliary gives "mordu" unchanged but "perdues" agreed,
    // so the agreement rule has to follow the kept verb and not only its family.
    QTest::newRow("se mordre Elles") << "`"
                                     << "se mordre"
                                     << "g" << 8 << "se sont mordu";
    QTest::newRow("se perdre Elles") << "`"
                                     << "se perdre"
                                     << "g" << 8 << "se sont perdues";
    QTest::newRow("apparaître Elles") << "t"
                                      << "apparaître"
                                      << "i" << 8 << "étaient apparues";
    QTest::newRow("se prendre Ils") << "a"
                                    << "se prendre"
                                    << "k" << 7 << "se furent pris";
}

void TestGroupe3Re::verbeGardePourLaCorrection() {
    QFETCH(QString, famille);
    QFETCH(QString, infinitif);
    QFETCH(QString, temps);
    QFETCH(int, numSujet);
    QFETCH(QString, reponse);

    const FamilleRe* f = familleRe(famille.at(0).toLatin1());
    QVERIFY(f);
    const Place place = placeDuVerbe(*f, infinitif);
    QVERIFY(place.rang > 0);
    // The first question is drawn at tense "e", which differs from most rows' correction tense, so
    // the second pass has to change the tense.
    EtatJeu e = etatPour(famille.at(0), QStringLiteral("e"));
    Question q;
    PlateformeScriptee p;
    forcerQuestion(p, *f, place, 1);
    genererQuestion(e, q, p);
    // Saved before the correction pass, which must leave the complement exactly as first drawn.
    const QString complement = q.complement;

    // The second call reuses the same platform with no new draws queued. The same `Question` now
    // carries the correction flags, the overriding tense label and the subject.
    q.modeCorrection = 1;
    q.garderTemps = 1;
    q.tempsDemande = Temps::libelle(temps);
    q.numSujet = numSujet;
    genererQuestion(e, q, p);

    QCOMPARE(q.infinitif, infinitif);
    QCOMPARE(q.complement, complement);
    QCOMPARE(q.reponseAttendue, reponse);
    // The suffix check applies only when `accordEtre` is 0 and `typeAuxiliaire` is 2. Other
    // questions skip it.
    if (q.accordEtre == 0 && q.typeAuxiliaire == 2) {
        // A participle that never agrees: every admitted agreement is the bare one.
        for (const QString& suffixe : q.suffixesAccord)
            QVERIFY(suffixe.isEmpty());
    }
}

// Checks the passé simple refusal of the `T` family in two ways: by calling the family procedure
// directly, then through a full generation that has to redraw.
void TestGroupe3Re::traireSansPasseSimple() {
    const FamilleRe* f = familleRe('T');
    QVERIFY(f);

    // The family itself refuses the passé simple.
    ProcedureFamille traire = procedureFamille(QLatin1Char('c'), QLatin1Char('T'));
    QVERIFY(traire);
    {
        // The state allows only tense code "h", although the procedure below reads its tense from
        // the question rather than drawing it.
        EtatJeu e = etatPour(QLatin1Char('T'), QStringLiteral("h"));
        Question q;
        q.tempsDemande = Temps::passeSimple;
        q.numSujet = 3;
        q.numPersonne = 3;
        q.modeCorrection = 1;
        q.radical = QStringLiteral("tra");
        q.codeAuxiliaire = QStringLiteral("a");
        q.typeAuxiliaire = 1;
        PlateformeScriptee p;
        // The engine is built over the hand-filled question, and the family procedure is called
        // without `genererQuestion`. Its false result is the refusal.
        Moteur m{e, q, p};
        QVERIFY(!traire(m));
    }

    // Drawn at the passé simple, the question is replaced by a new one, drawn whole.
    EtatJeu e = etatPour(QLatin1Char('T'), QStringLiteral("hd"));
    Question q;
    PlateformeScriptee p;
    const Place extraire = placeDuVerbe(*f, QStringLiteral("extraire"));
    // The refused attempt is given only its four leading draws. Its sub-list and verb draws do not
    // appear in the queue.
    p.forcer({{1, 1}, {1, 2}, {5, 37}, {1, 1}}); // passé simple, "Nous": refused
    p.forcer({{1, 1}, {2, 2}, {7, 37}, {1, 1}}); // présent, "Ils"
    // {1, 1} is the one-way sub-list draw that `forcerQuestion` queues for a family without
    // pronominal verbs, followed by the rank of "extraire" in its sub-list.
    p.forcer({{1, 1}, {extraire.rang, extraire.taille}});
    genererQuestion(e, q, p);
    QCOMPARE(q.tempsDemande, Temps::present);
    QCOMPARE(q.sujet, QStringLiteral("Ils"));
    QCOMPARE(q.infinitif, QStringLiteral("extraire"));
    QCOMPARE(q.reponseAttendue, QStringLiteral("extraient"));
}

// Every verb of every family, in the eleven tenses and modes, for the subjects the
// correction table shows: an answer always, built on the verb's own stem.
void TestGroupe3Re::chaqueVerbeDansChaqueTemps() {
    for (const FamilleRe& f : famillesRe) {
        // Index 0 counts ranks in the 's' sub-list and index 1 counts every other list, so each
        // verb gets its 1-based rank without calling `placeDuVerbe`.
        int rangs[2] = {0, 0};
        for (const VerbeRe& v : f.verbes) {
            const int l = v.liste == 's' ? 0 : 1;
            Place place;
            place.liste = v.liste;
            place.rang = ++rangs[l];
            // The sub-list size is recounted for each verb, which costs one pass over the family
            // per verb.
            for (const VerbeRe& w : f.verbes)
                place.taille += w.liste == v.liste ? 1 : 0;

            EtatJeu e = etatPour(QLatin1Char(f.code), QStringLiteral("d"));
            Question q;
            PlateformeScriptee p;
            forcerQuestion(p, f, place, 1);
            genererQuestion(e, q, p);
            // The first draw's infinitive, with any pronoun, is kept to check that the correction
            // passes below do not change the verb.
            const QString infinitif = q.infinitif;
            const QString nu = QString::fromUtf8(v.radical) + QString::fromUtf8(f.finInfinitif);
            // `infinitifSimple` must be the bare stem plus family ending, even for a pronominal
            // verb whose `infinitif` carries "se " or "s'".
            QCOMPARE(q.infinitifSimple, nu);
            QVERIFY(nu.endsWith(QLatin1String("re")));
            QCOMPARE(q.complement, QString::fromUtf8(v.complement));
            QVERIFY(q.complement.endsWith(QLatin1Char('.')));
            // No space before the full stop; œ written with its ligature (œuf, œil).
            QVERIFY2(!q.complement.contains(QLatin1String(" .")), qPrintable(q.complement));
            // The failure message prints the offending complement.
            QVERIFY2(!q.complement.contains(QLatin1String("oeu")) &&
                         !q.complement.contains(QLatin1String("oei")),
                     qPrintable(q.complement));

            // Every tense code times subjects 1 to 8 on the same question and platform, with no
            // draws queued inside the loop. The `T` family skips the passé simple, which it
            // refuses.
            for (QChar code : tousLesTemps) {
                const QString temps = Temps::libelle(QString(code));
                if (f.code == 'T' && temps == Temps::passeSimple) continue;
                for (int sujet = 1; sujet <= 8; ++sujet) {
                    q.modeCorrection = 1;
                    q.garderTemps = 1;
                    q.tempsDemande = temps;
                    q.numSujet = sujet;
                    genererQuestion(e, q, p);
                    // Label of the failing case, for example "boire Présent 3" style text made of
                    // infinitive, tense label and subject number.
                    const QString cas = infinitif + QLatin1Char(' ') + temps + QLatin1Char(' ') +
                                        QString::number(sujet);
                    QVERIFY2(q.tempsDemande == temps, qPrintable(cas));
                    QVERIFY2(q.infinitif == infinitif, qPrintable(cas));
                    QVERIFY2(!q.reponseAttendue.isEmpty(), qPrintable(cas));
                    // Each answer must contain the stem held in the question, and each compound
                    // tense must also contain the past participle.
                    QVERIFY2(q.reponseAttendue.contains(q.radical), qPrintable(cas));
                    if (Temps::estCompose(temps))
                        QVERIFY2(q.reponseAttendue.contains(q.participePasse), qPrintable(cas));
                    // Imperative questions must have an empty subject, and every other tense a
                    // non-empty one.
                    if (temps == Temps::imperatif)
                        QVERIFY2(q.sujet.isEmpty(), qPrintable(cas));
                    else
                        QVERIFY2(!q.sujet.isEmpty(), qPrintable(cas));
                }
            }
        }
    }
}

// Many questions per family from the game's own random source, over all eleven tenses.
void TestGroupe3Re::tiragesAuHasard() {
    // Real random draws: unlike the scripted platform, nothing is queued, so any family, verb,
    // tense and subject the player's settings allow can come up.
    PlateformeQt p{QString()};
    for (const FamilleRe& f : famillesRe) {
        EtatJeu e = etatPour(QLatin1Char(f.code), tousLesTemps);
        Question q;
        // The same `Question` is reused across the 400 draws, so fields left by one question are
        // present when the next one is generated.
        for (int i = 0; i < 400; ++i) {
            genererQuestion(e, q, p);
            const QString cas = QString(QLatin1Char(f.code)) + QLatin1Char(' ') + q.infinitif +
                                QLatin1Char(' ') + q.tempsDemande;
            // The player allows only one family, so every question must report that family's code.
            QVERIFY2(q.codeVerbe == QString(QLatin1Char(f.code)), qPrintable(cas));
            QVERIFY2(!q.reponseAttendue.isEmpty(), qPrintable(cas));
            QVERIFY2(!q.infinitif.isEmpty(), qPrintable(cas));
            QVERIFY2(!q.complement.isEmpty(), qPrintable(cas));
            QVERIFY2(!q.participePasse.isEmpty(), qPrintable(cas));
            QVERIFY2(!q.tempsDemande.isEmpty(), qPrintable(cas));
            // The redraw seen in `traireSansPasseSimple` has to keep the passé simple out of
            // random draws for the `T` family too.
            if (f.code == 'T') QVERIFY2(q.tempsDemande != Temps::passeSimple, qPrintable(cas));
        }
    }
}

void TestGroupe3Re::complementsCorriges_data() {
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("complement");

    // Rows are named by infinitive, and the expected complement is compared exactly, including its
    // final full stop.
    auto ligne = [](const char* famille, const char* infinitif, const char* complement) {
        QTest::newRow(infinitif) << QString::fromUtf8(famille) << QString::fromUtf8(infinitif)
                                 << QString::fromUtf8(complement);
    };
    // One does not "se fendre de douleur"; one "se fend d'un sourire".
    ligne("`", "se fendre", "d'un grand sourire.");
    ligne("`", "se prétendre", "malade pour ne pas aller travailler.");
    ligne("b", "battre", "les œufs en neige pour faire un gâteau.");
    ligne("c", "se mettre", "le doigt dans l'œil.");
    // No comma between the verb and its object.
    ligne("O", "lire", "à la classe l'article du journal.");
    ligne("L", "écrire", "une gentille lettre à mon arrière-grand-mère.");
    ligne("K", "se cuire", "un œuf dans le sable très chaud du désert.");
    ligne("K", "se produire", "au théâtre des Champs-Élysées.");
}

void TestGroupe3Re::complementsCorriges() {
    QFETCH(QString, famille);
    QFETCH(QString, infinitif);
    QFETCH(QString, complement);

    const FamilleRe* f = familleRe(famille.at(0).toLatin1());
    QVERIFY(f);
    // Pronominal infinitives such as "se cuire" are found in the 's' sub-list through
    // `placeDuVerbe`.
    const Place place = placeDuVerbe(*f, infinitif);
    QVERIFY2(place.rang > 0, qPrintable(infinitif));
    EtatJeu e = etatPour(famille.at(0), QStringLiteral("d"));
    Question q;
    PlateformeScriptee p;
    forcerQuestion(p, *f, place, 1);
    genererQuestion(e, q, p);
    QCOMPARE(q.infinitif, infinitif);
    QCOMPARE(q.complement, complement);
}

// Supplies the test program's `main`. The `.moc` include that follows is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestGroupe3Re)
#include "tst_groupe3re.moc"
