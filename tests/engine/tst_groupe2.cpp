/*
 * Checks the second-group conjugation engine. It pulls verbs out of the group's family lists, asks
 * the generator for one chosen tense and subject, and compares the shown subject, expected answer
 * and auxiliary data against fixed French forms. The helpers verbe and conjuguer build each
 * question in correction mode, with the tense and subject set on the question. agrandirDeuxFois
 * instead scripts every draw through PlateformeScriptee so that it reaches given list entries.
 * haïr is looked up under family code a of the same group, while the regular -ir verbs sit under
 * family b.
 */
#include "engine/ExportConjugaison.h"
#include "engine/Moteur.h"
#include "state/EtatJeu.h"
#include "state/PlateformeScriptee.h"

#include <QtTest>

namespace {

// Linear search of group b's family list. An infinitive that is not found yields a default
// Question whose infinitive is empty, so the QCOMPARE in formes reports the missing verb before
// any conjugation is attempted.
Question verbe(QChar code, const QString& infinitif) {
    for (const Question& q : verbesDeLaFamille(QLatin1Char('b'), code))
        if (q.infinitif == infinitif) return q;
    return Question();
}

// Takes the verb by value and returns the filled copy. Every formes row relies on genererQuestion
// honouring the tempsDemande and numSujet written here once modeCorrection and garderTemps are
// both set.
Question conjuguer(Question q, const QString& codeTemps, int numSujet) {
    EtatJeu etat;
    etat.exoCourant = 1;
    PlateformeScriptee p;
    q.modeCorrection = 1;
    q.garderTemps = 1;
    // Temps::libelle turns the one-letter tense code (d présent, h passé simple, c impératif and
    // so on) into the label stored in tempsDemande.
    q.tempsDemande = Temps::libelle(codeTemps);
    q.numSujet = numSujet;
    genererQuestion(etat, q, p);
    return q;
}

} // namespace

class TestGroupe2 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each *_data slot builds the table that QtTest feeds row by row to the slot of the same name.
    void formes_data();
    void formes();
    void listeDesVerbes();
    void agrandirDeuxFois();
    void complementsCorriges_data();
    void complementsCorriges();
};

void TestGroupe2::formes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("numSujet");
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<QString>("reponse");

    const auto ligne = [](const char* nom, const char* code, const char* inf, const char* temps,
                          int sujet, const char* texteSujet, const char* reponse) {
        QTest::newRow(nom) << QString::fromLatin1(code) << QString::fromUtf8(inf)
                           << QString::fromLatin1(temps) << sujet << QString::fromUtf8(texteSujet)
                           << QString::fromUtf8(reponse);
    };
    // numSujet runs 1 Je, 2 Tu, 3 Il, 5 Nous, 6 Vous, 7 Ils. Imperative rows expect an empty
    // subject, and J' shows the elision before a vowel, as in J' + ai fini.
    ligne("finir présent nous", "b", "finir", "d", 5, "Nous", "finissons");
    ligne("finir passé simple nous", "b", "finir", "h", 5, "Nous", "finîmes");
    ligne("finir passé simple ils", "b", "finir", "h", 7, "Ils", "finirent");
    ligne("finir subjonctif je", "b", "finir", "b", 1, "Je", "finisse");
    ligne("finir imparfait vous", "b", "finir", "f", 6, "Vous", "finissiez");
    ligne("finir impératif nous", "b", "finir", "c", 5, "", "finissons");
    ligne("finir passé composé", "b", "finir", "g", 1, "J'", "ai fini");
    ligne("obéir futur je", "b", "obéir", "e", 1, "J'", "obéirai");
    ligne("réussir conditionnel il", "b", "réussir", "a", 3, "Il", "réussirait");
    ligne("rafraîchir présent il", "b", "rafraîchir", "d", 3, "Il", "rafraîchit");
    ligne("atterrir plus-que-parfait", "b", "atterrir", "i", 7, "Ils", "avaient atterri");
    // haïr is in family a. Its trema drops in the singular present (hais, hait) and in the
    // imperative hais but stays elsewhere. Its passé simple takes no circumflex (haïmes, haïtes).
    ligne("haïr présent je", "a", "haïr", "d", 1, "Je", "hais");
    ligne("haïr présent tu", "a", "haïr", "d", 2, "Tu", "hais");
    ligne("haïr présent il", "a", "haïr", "d", 3, "Il", "hait");
    ligne("haïr présent nous", "a", "haïr", "d", 5, "Nous", "haïssons");
    ligne("haïr passé simple nous", "a", "haïr", "h", 5, "Nous", "haïmes");
    ligne("haïr passé simple vous", "a", "haïr", "h", 6, "Vous", "haïtes");
    ligne("haïr impératif tu", "a", "haïr", "c", 2, "", "hais");
    ligne("haïr impératif vous", "a", "haïr", "c", 6, "", "haïssez");
    ligne("haïr futur je", "a", "haïr", "e", 1, "Je", "haïrai");
    ligne("haïr passé antérieur", "a", "haïr", "k", 1, "J'", "eus haï");
}

void TestGroupe2::formes() {
    QFETCH(QString, code);
    QFETCH(QString, infinitif);
    QFETCH(QString, temps);
    QFETCH(int, numSujet);
    QFETCH(QString, sujet);
    QFETCH(QString, reponse);

    // Checked first, so a verb absent from the list fails here rather than in the conjugation
    // checks.
    const Question v = verbe(code.at(0), infinitif);
    QCOMPARE(v.infinitif, infinitif);
    const Question q = conjuguer(v, temps, numSujet);
    QCOMPARE(q.sujet, sujet);
    QCOMPARE(q.reponseAttendue, reponse);
    // Every row, haïr included, conjugates with avoir (code a, type 1), and no second-group form
    // needs a vowel or radical-end substitution, so both of those fields stay empty.
    QCOMPARE(q.codeAuxiliaire, QStringLiteral("a"));
    QCOMPARE(q.typeAuxiliaire, 1);
    QVERIFY(q.voyelleRadical.isEmpty());
    QVERIFY(q.finRadical.isEmpty());
}

void TestGroupe2::listeDesVerbes() {
    // Family b of group b, the regular -ir verbs, with haïr kept apart in family a.
    const QList<Question> verbes = verbesDeLaFamille(QLatin1Char('b'), QLatin1Char('b'));
    QCOMPARE(verbes.size(), 45); // 46 entries, agrandir twice
    for (const Question& q : verbes) {
        QVERIFY2(q.infinitif.endsWith(QLatin1String("ir")), qPrintable(q.infinitif));
        // The participle is radical + i for every listed verb, so finir, whose participle is fini,
        // must carry the radical fin.
        QCOMPARE(q.participePasse, q.radical + QStringLiteral("i"));
        QCOMPARE(q.participePresentFin, QStringLiteral("issant"));
        QVERIFY(q.complement.endsWith(QLatin1Char('.')));
        // French puts no space before a full stop.
        QVERIFY2(!q.complement.contains(QLatin1String(" .")), qPrintable(q.complement));
    }
    // haïr differs from the regular pattern by its trema: participle haï and present-participle
    // ending ïssant.
    const Question hair = verbe(QLatin1Char('a'), QStringLiteral("haïr"));
    QCOMPARE(hair.participePasse, QStringLiteral("haï"));
    QCOMPARE(hair.participePresentFin, QStringLiteral("ïssant"));
    QCOMPARE(hair.complement, QStringLiteral("les endives cuites avec du jambon."));
}

void TestGroupe2::agrandirDeuxFois() {
    // Entries 22 and 42 of the list are both agrandir, each with its own complement.
    EtatJeu etat;
    // Player 1 plays group b, present tense, family b.
    etat.groupesJoueur[1] = QStringLiteral("b");
    etat.tempsJoueur[1] = QStringLiteral("d");
    etat.verbesGroupe2[1] = QStringLiteral("b");
    PlateformeScriptee p;
    Question q;
    // Draws in order: group, tense, subject 2 of 37 (tu, hence agrandis), family, then verb 22 of
    // the 46 raw entries. The listing checked in listeDesVerbes holds 45, so only a scripted index
    // reaches each copy of agrandir.
    p.forcer({{1, 1}, {1, 1}, {2, 37}, {1, 1}, {22, 46}});
    genererQuestion(etat, q, p);
    QCOMPARE(q.infinitif, QStringLiteral("agrandir"));
    QCOMPARE(q.complement, QStringLiteral("la robe de Monique en défaisant l'ourlet."));
    QCOMPARE(q.reponseAttendue, QStringLiteral("agrandis"));
    p.forcer({{1, 1}, {1, 1}, {2, 37}, {1, 1}, {42, 46}});
    genererQuestion(etat, q, p);
    QCOMPARE(q.infinitif, QStringLiteral("agrandir"));
    QCOMPARE(q.complement, QStringLiteral("la salle de bain."));
    // Entry 34 is another verb, which shows that the index really selects the entry and that the
    // complement does not stay on agrandir's.
    p.forcer({{1, 1}, {1, 1}, {2, 37}, {1, 1}, {34, 46}});
    genererQuestion(etat, q, p);
    QCOMPARE(q.complement, QStringLiteral("le match parfait."));
}

void TestGroupe2::complementsCorriges_data() {
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("complement");

    // Each row looks the verb up in family b and compares its complement exactly, punctuation and
    // apostrophes included.
    QTest::newRow("avertir") << QStringLiteral("avertir")
                             << QStringLiteral("les pompiers afin d'arrêter les flammes.");
    QTest::newRow("grandir") << QStringLiteral("grandir")
                             << QStringLiteral("en buvant de la soupe.");
    QTest::newRow("polir") << QStringLiteral("polir")
                           << QStringLiteral(
                                  "le meuble en faisant attention de ne pas faire de marques.");
    QTest::newRow("trahir") << QStringLiteral("trahir") << QStringLiteral("le secret.");
    // Names of currencies take no capital letter.
    QTest::newRow("convertir") << QStringLiteral("convertir")
                               << QStringLiteral("les francs en euros.");
}

void TestGroupe2::complementsCorriges() {
    QFETCH(QString, infinitif);
    QFETCH(QString, complement);
    QCOMPARE(verbe(QLatin1Char('b'), infinitif).complement, complement);
}

// Runs the tests without creating a GUI application. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestGroupe2)
#include "tst_groupe2.moc"
