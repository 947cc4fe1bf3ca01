/*
 * Checks the conjugation export two ways: in process, through exporterConjugaison,
 * ecrireConjugaison, texteDeConjugaison and conjugaisonDuVerbe, and as the tempolino-conjugaison
 * command, started with QProcess from the test binary's own directory. initTestCase builds the
 * whole export once into lignes_, and every later slot reads it; QtTest runs initTestCase before
 * them. Each export line holds seven or eight tab-separated fields: group letter, family,
 * infinitive, tense label, person, subject, answer, and an optional second answer. These
 * in-process lines are the reference for the tool's output, for its per-verb and per-group
 * selections, and for the catalogue's own conjugation.
 */
#include "engine/Catalogue.h"
#include "engine/ExportConjugaison.h"

#include <QProcess>
#include <QtTest>

class TestExportation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void lignesCompletes();
    void aucuneLigneEnDouble();
    void toutesLesFormes_data();
    void toutesLesFormes();
    void lignesAttendues_data();
    void lignesAttendues();
    void chaqueVerbeUneFoisParTempsEtPersonne();
    void unSeulVerbe_data();
    void unSeulVerbe();
    void unGroupe();
    void verbeInconnu();
    void optionsDeLaCommande_data();
    void optionsDeLaCommande();
    void ecritParLignesEntieres();
    void reponsesEcritesDeLeursMorceaux();

private:
    // The full export, split into lines, filled once by initTestCase. The other slots only read
    // it, so their order does not matter.
    QStringList lignes_;
};

void TestExportation::initTestCase() {
    lignes_ = exporterConjugaison();
    QVERIFY(!lignes_.isEmpty());
}

void TestExportation::lignesCompletes() {
    // The eleven tense labels the fourth field may hold. A label outside this list fails the test.
    const QStringList temps{Temps::present,        Temps::futur,          Temps::imparfait,
                            Temps::passeCompose,   Temps::passeSimple,    Temps::plusQueParfait,
                            Temps::futurAnterieur, Temps::passeAnterieur, Temps::imperatif,
                            Temps::subjonctif,     Temps::conditionnel};
    for (const QString& ligne : lignes_) {
        const QStringList champs = ligne.split(QLatin1Char('\t'));
        // Seven fields on every line; the eighth appears only when the verb has a second accepted
        // spelling.
        QVERIFY2(champs.size() == 7 || champs.size() == 8, qPrintable(ligne));
        // contains alone would also accept an empty field or "ab", since both are substrings of
        // "abc". The size check leaves only the single letters a, b and c.
        QVERIFY2(QStringLiteral("abc").contains(champs.at(0)) && champs.at(0).size() == 1,
                 qPrintable(ligne));
        QVERIFY2(!champs.at(2).isEmpty(), qPrintable(ligne));
        QVERIFY2(temps.contains(champs.at(3)), qPrintable(ligne));
        // toInt gives 0 for text that is not a number, so the range check below also catches a
        // malformed person field.
        const int personne = champs.at(4).toInt();
        QVERIFY2(personne >= 1 && personne <= 6, qPrintable(ligne));
        const bool imperatif = champs.at(3) == Temps::imperatif;
        // At the imperative only persons 2, 4 and 5 exist. The subject field is empty exactly at
        // the imperative and filled everywhere else.
        if (imperatif) QVERIFY2(personne == 2 || personne == 4 || personne == 5, qPrintable(ligne));
        QCOMPARE(champs.at(5).isEmpty(), imperatif);
        QVERIFY2(!champs.at(6).trimmed().isEmpty(), qPrintable(ligne));
        // The answer must carry no surrounding spaces, so a line compares equal to an answer typed
        // without them.
        QVERIFY2(champs.at(6) == champs.at(6).trimmed(), qPrintable(ligne));
        if (champs.size() == 8) {
            QVERIFY2(!champs.at(7).isEmpty(), qPrintable(ligne));
            // A second answer equal to the first would be a duplicate, so it must differ.
            QVERIFY2(champs.at(7) != champs.at(6), qPrintable(ligne));
        }
    }
}

void TestExportation::aucuneLigneEnDouble() {
    QSet<QString> vues;
    for (const QString& ligne : lignes_) {
        // Rejects any line that appears twice, byte for byte.
        QVERIFY2(!vues.contains(ligne), qPrintable(ligne));
        vues.insert(ligne);
    }
    // Nor two answers for one verb, tense and person, except a verb conjugated with
    // avoir and with être (rentrer, sortir) at the compound tenses.
    QHash<QString, QString> formes;
    for (const QString& ligne : lignes_) {
        const QStringList c = ligne.split(QLatin1Char('\t'));
        // The key is the first five fields: group, family, infinitive, tense and person. Two lines
        // with the same key and different answers are only allowed under the condition below.
        const QString cle = c.mid(0, 5).join(QLatin1Char('\t'));
        if (formes.contains(cle) && formes.value(cle) != c.at(6)) {
            // The infinitive must be found twice in the catalogue, and the tense must be compound.
            // For example, rentrer at the passé composé gives both "ai rentré" and "suis rentré".
            QVERIFY2(Catalogue::chercher(c.at(2)).size() == 2 && Temps::estCompose(c.at(3)),
                     qPrintable(ligne));
        }
        // insert overwrites, so each later line is compared with the last answer kept for its key.
        formes.insert(cle, c.at(6));
    }
}

// Each row gives a group, a family and the number of distinct infinitives the export must print
// for that pair.
void TestExportation::toutesLesFormes_data() {
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<QString>("famille");
    QTest::addColumn<int>("verbes");

    // Distinct infinitives of each family; every one is printed in every tense and person.
    QTest::newRow("a m") << "a"
                         << "m" << 126;
    QTest::newRow("a a") << "a"
                         << "a" << 32;
    QTest::newRow("a d") << "a"
                         << "d" << 24;
    QTest::newRow("a i") << "a"
                         << "i" << 36;
    QTest::newRow("a l") << "a"
                         << "l" << 2;
    QTest::newRow("b b") << "b"
                         << "b" << 45;
    QTest::newRow("b a") << "b"
                         << "a" << 1;
}

void TestExportation::toutesLesFormes() {
    QFETCH(QString, groupe);
    QFETCH(QString, famille);
    QFETCH(int, verbes);
    QHash<QString, int> formesParVerbe;
    for (const QString& ligne : lignes_) {
        const QStringList c = ligne.split(QLatin1Char('\t'));
        // Counts lines per infinitive, only for the row's group and family.
        if (c.at(0) == groupe && c.at(1) == famille) ++formesParVerbe[c.at(2)];
    }
    // The number of distinct infinitives must match the row exactly. A missing or extra verb fails
    // here before the per-verb counts are checked.
    QCOMPARE(formesParVerbe.size(), verbes);
    // Ten tenses of six persons and the imperative's three; rentrer has its compound
    // tenses twice.
    for (auto it = formesParVerbe.cbegin(); it != formesParVerbe.cend(); ++it) {
        // 63 lines are ten tenses of six persons (60) plus three imperative persons. rentrer has
        // 24 lines more, its compound tenses printed a second time.
        const int attendu = it.key() == QLatin1String("rentrer") ? 63 + 24 : 63;
        QVERIFY2(it.value() == attendu, qPrintable(it.key()));
    }
}

void TestExportation::lignesAttendues_data() {
    QTest::addColumn<QString>("ligne");
    // The raw text doubles as the row name. The data is decoded as UTF-8 so that accented labels
    // such as "au PRÉSENT" match the export.
    const auto ligne = [](const char* texte) {
        const QString l = QString::fromUtf8(texte);
        QTest::newRow(texte) << l;
    };
    // Each expected line must appear in the export exactly, tabs and any second answer included. A
    // line whose second answer is missing or extra does not match.
    ligne("a\tl\tenvoyer\tau FUTUR\t1\tJ'\tenverrai");
    ligne("a\tj\tpayer\tau PRÉSENT\t1\tJe\tpaie\tpaye");
    ligne("a\tj\tpayer\tau PRÉSENT\t4\tNous\tpayons");
    ligne("a\tm\ts'abriter\tà l'IMPÉRATIF PRÉSENT\t2\t\tabrite-toi");
    ligne("a\tm\ts'abriter\tau PASSÉ COMPOSÉ\t1\tJe\tme suis abrité");
    ligne("a\tm\trentrer\tau PASSÉ COMPOSÉ\t1\tJ'\tai rentré");
    ligne("a\tm\trentrer\tau PASSÉ COMPOSÉ\t1\tJe\tsuis rentré");
    ligne("a\tm\ttomber\tau PASSÉ COMPOSÉ\t4\tNous\tsommes tombés");
    ligne("a\tg\tcréer\tau PASSÉ COMPOSÉ\t6\tIls\tont créé");
    ligne("a\ti\tcrier\tà l'IMPARFAIT\t4\tNous\tcriions");
    ligne("b\ta\thaïr\tau PASSÉ SIMPLE\t4\tNous\thaïmes");
    ligne("b\tb\tfinir\tau SUBJONCTIF PRÉSENT\t1\tJe\tfinisse");
    ligne("c\tz\tavoir\tau PASSÉ SIMPLE\t5\tVous\teûtes");
    ligne("c\tx\têtre\tau PASSÉ COMPOSÉ\t1\tJ'\tai été");
    ligne("c\tW\taller\tau FUTUR\t1\tJ'\tirai");
    ligne("c\tN\tdire\tau PRÉSENT\t5\tVous\tdites");
    ligne("c\tV\ts'asseoir\tau PRÉSENT\t4\tNous\tnous asseyons\tnous assoyons");
    ligne("c\tZ\tpartir\tau PLUS QUE PARFAIT\t6\tIls\tétaient partis");
    // The spellings taught beside the traditional ones, as second answers.
    ligne("a\td\tcéder\tau FUTUR\t1\tJe\tcéderai\tcèderai");
    ligne("a\th\tprotéger\tau CONDITIONNEL PRÉSENT\t4\tNous\tprotégerions\tprotègerions");
    ligne("a\te\tficeler\tau PRÉSENT\t3\tIl\tficelle\tficèle");
    ligne("a\te\tjeter\tau PRÉSENT\t3\tIl\tjette");
    ligne("c\tq\tvouloir\tà l'IMPÉRATIF PRÉSENT\t4\t\tvoulons\tveuillons");
}

void TestExportation::lignesAttendues() {
    QFETCH(QString, ligne);
    // An exact comparison with whole lines, so a field that differs anywhere fails the row.
    QVERIFY2(lignes_.contains(ligne), qPrintable(ligne));
}

// Every verb of the catalogue, in every tense and person it has, stands in the export,
// once per distinct answer (rentrer: ai rentré and suis rentré).
void TestExportation::chaqueVerbeUneFoisParTempsEtPersonne() {
    QHash<QString, int> lignesParCle;
    // Counts export lines per five-field key, that is, per verb, tense and person.
    for (const QString& ligne : lignes_)
        ++lignesParCle[ligne.section(QLatin1Char('\t'), 0, 4)];
    EtatJeu etat;
    // The exercise number changes spellings: exercise 3 writes "m' abrite" where exercise 1 writes
    // "m'abrite". Exercise 1 matches the export's lines.
    etat.exoCourant = 1;
    QHash<QString, QSet<QString>> reponsesParCle;
    for (const VerbeCatalogue& v : verbesAExporter()) {
        // The eleven tense codes, each turned into its label by Temps::libelle.
        for (const char* c = "defghijkcba"; *c; ++c) {
            const QString temps = Temps::libelle(QString(QLatin1Char(*c)));
            // One subject per person, from Je (1) to Ils (7). The key uses q.numPersonne, so the
            // person recorded is the one conjuguer settles on.
            for (int sujet : {1, 2, 3, 5, 6, 7}) {
                Question q;
                // A false return means the verb lacks that tense or person. The combination is
                // skipped, so the keys cover only what the verb has.
                if (!Catalogue::conjuguer(etat, q, v, temps, sujet)) continue;
                const QString cle = QStringList{QString(v.groupe), QString(v.famille), v.infinitif,
                                                temps, QString::number(q.numPersonne)}
                                        .join(QLatin1Char('\t'));
                // A set, so a key gets one entry per distinct answer. rentrer's two auxiliaries
                // give its compound keys two entries.
                reponsesParCle[cle].insert(q.reponseAttendue);
            }
        }
    }
    // Both sides must have the same keys. Per key, the line count must equal the number of
    // distinct answers.
    QCOMPARE(lignesParCle.size(), reponsesParCle.size());
    // A key missing from the export reads as 0 through value() and fails against a non-empty set.
    for (auto it = reponsesParCle.cbegin(); it != reponsesParCle.cend(); ++it)
        QVERIFY2(lignesParCle.value(it.key()) == it.value().size(), qPrintable(it.key()));
}

void TestExportation::unSeulVerbe_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("infinitifs");
    QTest::newRow("payer") << QStringList{"payer"} << QStringList{"payer"};
    QTest::newRow("avec son pronom") << QStringList{"s'abriter"} << QStringList{"s'abriter"};
    QTest::newRow("sans son pronom") << QStringList{"abriter"} << QStringList{"s'abriter"};
    QTest::newRow("deux auxiliaires") << QStringList{"rentrer"} << QStringList{"rentrer"};
    QTest::newRow("deux verbes") << QStringList{"finir", "dire"} << QStringList{"finir", "dire"};
}

// The tool with infinitives prints exactly the lines of those verbs.
void TestExportation::unSeulVerbe() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, infinitifs);
    QProcess outil;
    // The tool is expected next to the test executable. An argument may be an infinitive, with or
    // without its reflexive pronoun.
    outil.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tempolino-conjugaison"),
                arguments);
    // waitForFinished returns false after 60 seconds, or when the process never started. Either
    // way the test fails.
    QVERIFY(outil.waitForFinished(60000));
    QCOMPARE(outil.exitStatus(), QProcess::NormalExit);
    QCOMPARE(outil.exitCode(), 0);
    QVERIFY(outil.readAllStandardError().isEmpty());
    const QStringList obtenues =
        QString::fromUtf8(outil.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList attendues;
    // The expected lines are built infinitive by infinitive, in argument order. The tool must
    // print verbs in the order given, and resolve "abriter" to s'abriter.
    for (const QString& infinitif : infinitifs)
        for (const QString& ligne : lignes_)
            if (ligne.section(QLatin1Char('\t'), 2, 2) == infinitif) attendues << ligne;
    // Guards against an infinitive absent from the export, which would make both sides empty and
    // equal.
    QVERIFY(!attendues.isEmpty());
    QCOMPARE(obtenues, attendues);
}

// Group letters still choose whole groups, as before the tool took infinitives.
void TestExportation::unGroupe() {
    QProcess outil;
    outil.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tempolino-conjugaison"),
                {QStringLiteral("b")});
    QVERIFY(outil.waitForFinished(60000));
    QCOMPARE(outil.exitCode(), 0);
    QStringList attendues;
    for (const QString& ligne : lignes_)
        if (ligne.startsWith(QLatin1String("b\t"))) attendues << ligne;
    // A lower bound on the group's line count. The families of group b in toutesLesFormes_data
    // hold 45 + 1 = 46 verbs, so the equality below cannot pass on an almost empty output.
    QVERIFY(attendues.size() > 46 * 60);
    QCOMPARE(QString::fromUtf8(outil.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             attendues);
}

void TestExportation::verbeInconnu() {
    QProcess outil;
    outil.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tempolino-conjugaison"),
                {QStringLiteral("finir"), QStringLiteral("chantonnerer")});
    QVERIFY(outil.waitForFinished(60000));
    QCOMPARE(outil.exitStatus(), QProcess::NormalExit);
    QVERIFY(outil.exitCode() != 0);
    // finir is a valid verb, yet nothing is printed: one unknown verb makes the tool print no
    // conjugation at all.
    QVERIFY(outil.readAllStandardOutput().isEmpty());
    QCOMPARE(QString::fromLocal8Bit(outil.readAllStandardError()),
             QStringLiteral("Verbe inconnu : « chantonnerer ». Aucun verbe de Tempolino ne porte "
                            "cet infinitif.\n"));
}

// The command line as every command reads one: help and version on the standard output
// with nothing else, an unknown option refused in French with nothing written.
void TestExportation::optionsDeLaCommande_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("sortie");  // the beginning of what is printed, "" for nothing
    QTest::addColumn<QString>("erreur");  // the whole error output
    const QString aide = QStringLiteral("Utilisation : tempolino-conjugaison [OPTION]...");
    // TEMPOLINO_VERSION is pasted next to the string literals, so it must expand to a string
    // literal.
    const QString version =
        QStringLiteral("tempolino-conjugaison (Tempolino) " TEMPOLINO_VERSION "\n");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << aide << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << aide << "";
    // The help wins even after a valid verb, and no conjugation is printed.
    QTest::newRow("l'aide avant un verbe") << QStringList{"payer", "--help"} << 0 << aide << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "";
    QTest::newRow("option inconnue")
        << QStringList{"--bavard", "payer"} << 2 << ""
        << "Option inconnue : « --bavard ». « tempolino-conjugaison --help » donne les options.\n";
    QTest::newRow("lettre inconnue")
        << QStringList{"-x"} << 2 << ""
        << "Option inconnue : « -x ». « tempolino-conjugaison --help » donne les options.\n";
    // After "--" every argument is read as an infinitive, so "--help" becomes an unknown verb with
    // code 2.
    QTest::newRow("verbe inconnu après --")
        << QStringList{"--", "--help"} << 2 << ""
        << "Verbe inconnu : « --help ». Aucun verbe de Tempolino ne porte cet infinitif.\n";
    // Only the beginning of payer's first line is checked; the rest of the output just has to end
    // with a newline.
    QTest::newRow("verbe après --") << QStringList{"--", "payer"} << 0 << "a\tj\tpayer\t" << "";
}

void TestExportation::optionsDeLaCommande() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, sortie);
    QFETCH(QString, erreur);
    QProcess outil;
    outil.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tempolino-conjugaison"),
                arguments);
    QVERIFY(outil.waitForFinished(60000));
    QCOMPARE(outil.exitStatus(), QProcess::NormalExit);
    QCOMPARE(outil.exitCode(), code);
    const QString lu = QString::fromLocal8Bit(outil.readAllStandardOutput());
    QCOMPARE(QString::fromLocal8Bit(outil.readAllStandardError()), erreur);
    // An empty expected output means the tool must print nothing at all.
    if (sortie.isEmpty()) {
        QCOMPARE(lu, QString());
        return;
    }
    // On failure only the first 200 characters are shown, to keep the message short.
    QVERIFY2(lu.startsWith(sortie), qPrintable(lu.left(200)));
    QVERIFY(lu.endsWith(QLatin1Char('\n')));
    if (sortie.startsWith(QLatin1String("Utilisation"))) {
        // The help names every option and both kinds of argument, and is not a conjugation.
        for (const char* mot : {"--help", "--version", "INFINITIF", "GROUPES", "Code de retour"})
            QVERIFY2(lu.contains(QLatin1String(mot)), mot);
        // A tab in the help would mean conjugation lines were printed with it.
        QVERIFY(!lu.contains(QLatin1Char('\t')));
    }
}

// The tool writes the text as it is made, piece by piece: every piece ends a line, the
// pieces stay small, and together they are the whole text, which the tool prints as is.
void TestExportation::ecritParLignesEntieres() {
    const QList<VerbeCatalogue> verbes = verbesAExporter();
    QList<QByteArray> morceaux;
    // The callback gets a pointer and a length per piece. Each piece is copied into its own
    // QByteArray, so the check does not depend on the buffer living on after the call.
    ecrireConjugaison(verbes, [&morceaux](const char* texte, size_t n) {
        morceaux << QByteArray(texte, qsizetype(n));
    });
    // More than ten pieces shows the text is written as it is made, not in a single block.
    QVERIFY(morceaux.size() > 10);
    QByteArray ensemble;
    for (const QByteArray& m : std::as_const(morceaux)) {
        QVERIFY(m.endsWith('\n'));
        // Each piece stays under 70 KiB, and each ends on a whole line, so no line is split
        // between two writes.
        QVERIFY(m.size() < 70 * 1024);
        ensemble += m;
    }
    // Joined together, the pieces must be byte for byte the text texteDeConjugaison returns for
    // the same verbs.
    QCOMPARE(ensemble, texteDeConjugaison(verbes));
    // That text, split into lines, must equal the reference export, tying the three ways of
    // producing it together.
    QCOMPARE(QString::fromUtf8(ensemble).split(QLatin1Char('\n'), Qt::SkipEmptyParts), lignes_);

    QProcess outil;
    outil.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tempolino-conjugaison"));
    QVERIFY(outil.waitForFinished(60000));
    QCOMPARE(outil.exitCode(), 0);
    // With no arguments the tool prints the whole export, byte for byte the same as the joined
    // pieces.
    QCOMPARE(outil.readAllStandardOutput(), ensemble);
}

// The export writes each answer straight from its pieces; a record conjugated the game's
// way joins them into its answer. Both give the same lines, for every verb.
void TestExportation::reponsesEcritesDeLeursMorceaux() {
    qsizetype lignes = 0;
    for (const VerbeCatalogue& v : verbesAExporter()) {
        // The lines built from the conjugated records, the way the game conjugates.
        const QStringList parLesRecords = conjugaisonDuVerbe(v);
        const QStringList ecrites =
            QString::fromUtf8(texteDeConjugaison({v})).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(ecrites, parLesRecords);
        lignes += ecrites.size();
    }
    // A lower bound on the total, so the loop cannot pass while covering almost no verbs.
    QVERIFY(lignes > 40000);
}

QTEST_GUILESS_MAIN(TestExportation)
#include "tst_exportation.moc"
