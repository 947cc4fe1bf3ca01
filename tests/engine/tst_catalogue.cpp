/*
 * Checks the verb catalogue against the game's own question generator, then its lists, search and
 * agreement choice. For each group, family, verb, tense and subject, Catalogue::conjuguer fills
 * one Question. genererQuestion fills another, fed by a PlateformeScriptee whose forced draws pick
 * the same family, verb, tense and subject. The two must compare equal, and difference names the
 * first field where they part. A third record reused from case to case, and a copy of it emptied
 * with viderPieces, must give equal results, so that nothing from an earlier verb leaks. Further
 * slots check family counts and row numbering, French collation of the full list, lookup by typed
 * text, a few known forms, and the choice of an agreement code.
 */
#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "state/EtatJeu.h"
#include "state/PlateformeScriptee.h"

#include <QCollator>
#include <QtTest>

namespace {

// Eleven one-letter tense codes, walked to the terminating NUL and each turned into its label with
// Temps::libelle.
const char* const codesDesTemps = "defghijkcba";

// A player who may be given any verb: Niveau II, pronominal verbs chosen.
EtatJeu etatComplet(int exoCourant) {
    // Only player 1 is set up; every test uses joueurCourant 1.
    EtatJeu etat;
    etat.joueurCourant = 1;
    etat.difficulteJoueur[1] = Difficulte::NiveauII;
    etat.notionsChoisies[1][17] = 1;
    etat.exoCourant = exoCourant;
    return etat;
}

// The first field where two records part, to say what went wrong.
QString difference(const Question& a, const Question& b) {
    // Checks ten fields in this order. If the records differ only elsewhere, the message falls
    // back to "another field".
    const QList<std::pair<const char*, std::pair<QString, QString>>> champs{
        {"tempsDemande", {a.tempsDemande, b.tempsDemande}},
        {"sujet", {a.sujet, b.sujet}},
        {"infinitif", {a.infinitif, b.infinitif}},
        {"complement", {a.complement, b.complement}},
        {"codeAuxiliaire", {a.codeAuxiliaire, b.codeAuxiliaire}},
        {"reponseAttendue", {a.reponseAttendue, b.reponseAttendue}},
        {"autreReponse", {a.autreReponse, b.autreReponse}},
        {"participe", {a.participe, b.participe}},
        {"codeAccord", {a.codeAccord, b.codeAccord}},
        {"pronomReflechi", {a.pronomReflechi, b.pronomReflechi}},
    };
    for (const auto& [nom, valeurs] : champs)
        if (valeurs.first != valeurs.second)
            return QStringLiteral("%1: « %2 » / « %3 »")
                .arg(QLatin1String(nom), valeurs.first, valeurs.second);
    return QStringLiteral("another field");
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void catalogueEtTirageDonnentLaMemeQuestion_data();
    void catalogueEtTirageDonnentLaMemeQuestion();
    void toutesLesFamillesOntLeursVerbes();
    void listeEnOrdreFrancais();
    void chercher_data();
    void chercher();
    void formesConnues_data();
    void formesConnues();
    void accordChoisi();
};

void TestCatalogue::catalogueEtTirageDonnentLaMemeQuestion_data() {
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<int>("exoCourant");
    // Three groups × two values of exoCourant give six data rows.
    for (const char* g : {"a", "b", "c"})
        for (int exo : {0, 1})
            QTest::newRow(qPrintable(QStringLiteral("groupe %1, exercice %2")
                                         .arg(QLatin1String(g))
                                         .arg(exo)))
                << QString::fromLatin1(g) << exo;
}

// For every verb of every family, every tense and every subject: the catalogue's
// conjugation and the game's draw steered onto that verb, tense and subject give equal
// records; where the catalogue says the verb has no form, the draw refuses that tense
// too (and falls back on the present).
void TestCatalogue::catalogueEtTirageDonnentLaMemeQuestion() {
    QFETCH(QString, groupe);
    QFETCH(int, exoCourant);
    const QChar g = groupe.at(0);
    EtatJeu etat = etatComplet(exoCourant);
    etat.groupesJoueur[1] = groupe;
    int comparees = 0;
    int refusees = 0;
    // One record conjugated case after case, as the export and the tables use it: what
    // an earlier verb left in it must not show in the next one.
    Question reutilisee;
    for (QChar code : Catalogue::codesFamilles(g)) {
        // All three per-group family selections get the single current code, so the draw has only
        // this family to pick from.
        etat.verbesGroupe1[1] = etat.verbesGroupe2[1] = etat.verbesGroupe3[1] = QString(code);
        const QList<VerbeCatalogue>& verbes = Catalogue::verbesDeLaFamille(g, code);
        QVERIFY2(!verbes.isEmpty(), qPrintable(QString(code)));
        for (const VerbeCatalogue& v : verbes) {
            for (const char* c = codesDesTemps; *c; ++c) {
                const QString temps = Temps::libelle(QString(QLatin1Char(*c)));
                // The player's tense choice is narrowed to the one code being checked, so the draw
                // must ask for it or refuse it.
                etat.tempsJoueur[1] = QString(QLatin1Char(*c));
                for (int sujet = 1; sujet <= Sujets::nombre; ++sujet) {
                    Question parCatalogue;
                    const bool existe =
                        Catalogue::conjuguer(etat, parCatalogue, v, temps, sujet);

                    // A fresh platform per case, so the forced draws are consumed from the start
                    // each time.
                    PlateformeScriptee p;
                    p.forcer({{1, 1}, {1, 1}, {sujet, 37}, {1, 1}});
                    // Steers the draw onto the verb's sub-list and rank: forcer takes a 1-based
                    // value and its range, e.g. the sub-list's index + 1 among the drawn letters.
                    if (!v.lettresTirees.isEmpty())
                        p.forcer(int(v.lettresTirees.indexOf(v.sousListe)) + 1,
                                 int(v.lettresTirees.size()));
                    if (v.tailleSousListe > 0) p.forcer(v.rang + 1, v.tailleSousListe);
                    p.forcer(1, 4); // the first agreement the subject admits
                    Question parTirage;
                    genererQuestion(etat, parTirage, p);

                    const QString cas = QStringLiteral("%1 %2 %3, %4, sujet %5")
                                            .arg(g)
                                            .arg(code)
                                            .arg(v.infinitif, temps)
                                            .arg(sujet);
                    // The reused record is copied and emptied before conjugating, while
                    // `reutilisee` itself is conjugated as it stands. Equal results show that
                    // viderPieces is not needed for a correct answer.
                    Question videeAvant = reutilisee;
                    viderPieces(videeAvant);
                    const bool existeVidee =
                        Catalogue::conjuguer(etat, videeAvant, v, temps, sujet);
                    const bool existeReutilisee =
                        Catalogue::conjuguer(etat, reutilisee, v, temps, sujet);
                    QCOMPARE(existeReutilisee, existe);
                    QCOMPARE(existeVidee, existe);

                    if (existe) {
                        QVERIFY2(parCatalogue == parTirage,
                                 qPrintable(cas + QStringLiteral(" — ") +
                                            difference(parCatalogue, parTirage)));
                        QVERIFY2(reutilisee == videeAvant,
                                 qPrintable(cas + QStringLiteral(" (record reused) — ") +
                                            difference(reutilisee, videeAvant)));
                        ++comparees;
                    } else {
                        // A refused tense is never the present, and the draw must have fallen back
                        // on it.
                        QVERIFY2(temps != Temps::present, qPrintable(cas));
                        QVERIFY2(parTirage.tempsDemande == Temps::present, qPrintable(cas));
                        ++refusees;
                    }
                }
            }
        }
    }
    // Guards against loops that silently ran over empty lists and compared almost nothing.
    QVERIFY(comparees > 1000);
    // devoir and pouvoir at the imperative, traire at the passé simple.
    if (g == QLatin1Char('c'))
        QVERIFY(refusees > 0);
    else
        QCOMPARE(refusees, 0);
}

void TestCatalogue::toutesLesFamillesOntLeursVerbes() {
    // Groups 'a', 'b' and 'c' hold 13, 2 and 48 families; in group 'b', family code 'a' is named
    // "haïr".
    QCOMPARE(Catalogue::codesFamilles(QLatin1Char('a')).size(), 13);
    QCOMPARE(Catalogue::codesFamilles(QLatin1Char('b')).size(), 2);
    QCOMPARE(Catalogue::codesFamilles(QLatin1Char('c')).size(), 48);
    QCOMPARE(Catalogue::nomFamille(QLatin1Char('b'), QLatin1Char('a')), QStringLiteral("haïr"));
    int lignes = 0;
    for (QChar g : QStringLiteral("abc"))
        for (QChar code : Catalogue::codesFamilles(g)) {
            const QList<VerbeCatalogue>& verbes = Catalogue::verbesDeLaFamille(g, code);
            for (int i = 0; i < verbes.size(); ++i) {
                const VerbeCatalogue& v = verbes.at(i);
                // Each verb's row number must equal its position in its family's list.
                QCOMPARE(v.ligne, i);
                QCOMPARE(v.groupe, g);
                QCOMPARE(v.famille, code);
                QVERIFY2(!v.infinitif.isEmpty() && !v.complement.isEmpty() &&
                             !v.participePasse.isEmpty(),
                         qPrintable(v.infinitif));
                QVERIFY(v.complement.endsWith(QLatin1Char('.')));
            }
            lignes += int(verbes.size());
        }
    // Each row once in the families; the list gives every verb once per auxiliary.
    QVERIFY(Catalogue::tousLesVerbes().size() <= lignes);
    QVERIFY(Catalogue::tousLesVerbes().size() > 500);
    QSet<QString> vus;
    for (const VerbeCatalogue& v : Catalogue::tousLesVerbes()) {
        // Group, family, infinitive and auxiliary code together must be unique in the full list.
        const QString cle = QString(v.groupe) + v.famille + v.infinitif + v.codeAuxiliaire;
        QVERIFY2(!vus.contains(cle), qPrintable(cle));
        vus.insert(cle);
    }
}

void TestCatalogue::listeEnOrdreFrancais() {
    const QList<VerbeCatalogue>& tous = Catalogue::tousLesVerbes();
    // Sorts on infinitifSimple with a French collator, while failures print the full infinitive.
    QCollator francais{QLocale(QLocale::French)};
    for (int i = 1; i < tous.size(); ++i)
        QVERIFY2(francais.compare(tous.at(i - 1).infinitifSimple, tous.at(i).infinitifSimple) <= 0,
                 qPrintable(tous.at(i - 1).infinitif + QStringLiteral(" / ") +
                            tous.at(i).infinitif));
    // Accented letters sort with their plain letter, not after z.
    const auto position = [&tous](const char* infinitif) {
        for (int i = 0; i < tous.size(); ++i)
            if (tous.at(i).infinitif == QString::fromUtf8(infinitif)) return i;
        return -1;
    };
    // Checked first, because a missing verb's -1 would pass the two "<" comparisons on its own.
    QVERIFY(position("écrire") >= 0);
    QVERIFY(position("écrire") < position("finir"));
    QVERIFY(position("abandonner") < position("écrire"));
    QCOMPARE(tous.first().infinitifSimple.at(0), QLatin1Char('a'));
}

void TestCatalogue::chercher_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("trouves"); // infinitive and auxiliary code

    // Each row pairs a typed text with the "infinitive auxiliary" entries expected, in order.
    // Case, outer spaces, the typographic apostrophe and a written-out "se" before a vowel are all
    // normalised, the pronoun may be left out, and rentrer gives its avoir entry before its être
    // entry. An unknown verb or blank text finds nothing.
    QTest::newRow("avec son pronom") << QStringLiteral("s'abriter") << QStringList{"s'abriter s"};
    QTest::newRow("sans son pronom") << QStringLiteral("abriter") << QStringList{"s'abriter s"};
    QTest::newRow("capitales et apostrophe typographique")
        << QStringLiteral("  S’Abriter ") << QStringList{"s'abriter s"};
    QTest::newRow("deux auxiliaires") << QStringLiteral("rentrer")
                                      << QStringList{"rentrer a", "rentrer e"};
    QTest::newRow("se devant une voyelle") << QStringLiteral("se abriter")
                                           << QStringList{"s'abriter s"};
    QTest::newRow("troisième groupe") << QStringLiteral("se rendre") << QStringList{"se rendre s"};
    QTest::newRow("avoir") << QStringLiteral("avoir") << QStringList{"avoir a"};
    QTest::newRow("inconnu") << QStringLiteral("chantonnerer") << QStringList{};
    QTest::newRow("vide") << QStringLiteral("  ") << QStringList{};
}

void TestCatalogue::chercher() {
    QFETCH(QString, texte);
    QFETCH(QStringList, trouves);
    QStringList obtenus;
    for (const VerbeCatalogue& v : Catalogue::chercher(texte))
        obtenus << v.infinitif + QLatin1Char(' ') + v.codeAuxiliaire;
    QCOMPARE(obtenus, trouves);
}

void TestCatalogue::formesConnues_data() {
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("codeTemps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("sujetAffiche");
    QTest::addColumn<QString>("reponse");

    // Each row gives a verb, a tense code and a subject number, with the subject shown and the
    // answer expected. At the imperative the subject is replaced by an empty string.
    QTest::newRow("aimer, futur antérieur") << "aimer"
                                            << "j" << 1 << "J'" << "aurai aimé";
    QTest::newRow("céder, présent") << QStringLiteral("céder") << "d" << 7 << "Ils"
                                    << QStringLiteral("cèdent");
    QTest::newRow("s'abriter, passé composé") << "s'abriter"
                                              << "g" << 4 << "Elle"
                                              << QStringLiteral("s'est abritée");
    QTest::newRow("jeter, présent") << "jeter"
                                    << "d" << 1 << "Je" << "jette";
    QTest::newRow("finir, subjonctif") << "finir"
                                       << "b" << 5 << "Nous" << "finissions";
    QTest::newRow("aller, futur") << "aller"
                                  << "e" << 1 << "J'" << "irai";
    QTest::newRow("être, imparfait") << QStringLiteral("être") << "f" << 1 << "J'"
                                     << QStringLiteral("étais");
    QTest::newRow("prendre, impératif, sujet remplacé") << "prendre"
                                                        << "c" << 1 << "" << "prends";
}

void TestCatalogue::formesConnues() {
    QFETCH(QString, infinitif);
    QFETCH(QString, codeTemps);
    QFETCH(int, sujet);
    QFETCH(QString, sujetAffiche);
    QFETCH(QString, reponse);
    // Uses the first match, which for a verb with two auxiliaries is the first one listed.
    const QList<VerbeCatalogue> verbes = Catalogue::chercher(infinitif);
    QVERIFY(!verbes.isEmpty());
    const EtatJeu etat = etatComplet(1);
    Question q;
    QVERIFY(Catalogue::conjuguer(etat, q, verbes.first(), Temps::libelle(codeTemps), sujet));
    QCOMPARE(q.sujet, sujetAffiche);
    QCOMPARE(q.reponseAttendue, reponse);
    QCOMPARE(q.infinitif, verbes.first().infinitif);
}

// The agreement asked for is the one given when the subject admits it.
void TestCatalogue::accordChoisi() {
    const VerbeCatalogue tomber = Catalogue::chercher(QStringLiteral("tomber")).first();
    const EtatJeu etat = etatComplet(0);
    Question q;
    // Subject 5 admits agreement code '4', giving "sommes tombées". Subject 3 admits only '1', so
    // the same request gives "est tombé".
    QVERIFY(Catalogue::conjuguer(etat, q, tomber, Temps::passeCompose, 5, QLatin1Char('4')));
    QCOMPARE(q.reponseAttendue, QStringLiteral("sommes tombées"));
    QVERIFY(Catalogue::conjuguer(etat, q, tomber, Temps::passeCompose, 3, QLatin1Char('4')));
    QCOMPARE(q.reponseAttendue, QStringLiteral("est tombé"));
    // devoir has no imperative.
    const VerbeCatalogue devoir = Catalogue::chercher(QStringLiteral("devoir")).first();
    // conjuguer returns false when the verb has no form at the tense asked for.
    QVERIFY(!Catalogue::conjuguer(etat, q, devoir, Temps::imperatif, 2));
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
