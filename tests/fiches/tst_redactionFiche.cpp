// The words of a worksheet's line: the sentence around its blank, the bracket, the key.
#include "engine/Catalogue.h"
#include "fiches/RedactionFiche.h"
#include "fiches/SelectionFiche.h"

#include <QtTest>

namespace {
// The no-break space that the expected texts put after a subject pronoun, as in "Je" followed by
// it; the elided "J'" row shows that no such space follows an apostrophe.
const QChar insecable(QChar::Nbsp);

// Verb v in a tense for subject n, as the sheet of exercise genre conjugates it.
Question conjugue(int genre, const QString& verbe, const QString& temps, int n,
                  QChar accord = QChar()) {
    // Takes the first catalogue match for the verb and conjugates it under the settings
    // SelectionFiche().etat(genre) gives for that exercise; a missing verb or a refused tense
    // stops the whole run through qFatal, not just one row.
    Question q;
    const QList<VerbeCatalogue> trouves = Catalogue::chercher(verbe);
    if (trouves.isEmpty() ||
        !Catalogue::conjuguer(SelectionFiche().etat(genre), q, trouves.first(), temps, n, accord))
        qFatal("no such verb or tense");
    return q;
}
} // namespace

// Checks RedactionFiche's text per exercise: the tense names it writes, the pieces of a line
// around the blank, the bracket, the accepted answers and the key.
class TestRedactionFiche : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Simple tenses keep their plain name; the imperative, subjunctive and conditional gain
    // "présent".
    void nomDuTemps_data() {
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QString>("nom");
        QTest::newRow("présent") << Temps::present << "présent";
        QTest::newRow("futur") << Temps::futur << "futur";
        QTest::newRow("imparfait") << Temps::imparfait << "imparfait";
        QTest::newRow("passé composé") << Temps::passeCompose << "passé composé";
        QTest::newRow("passé simple") << Temps::passeSimple << "passé simple";
        QTest::newRow("plus-que-parfait") << Temps::plusQueParfait << "plus-que-parfait";
        QTest::newRow("futur antérieur") << Temps::futurAnterieur << "futur antérieur";
        QTest::newRow("passé antérieur") << Temps::passeAnterieur << "passé antérieur";
        QTest::newRow("impératif") << Temps::imperatif << "impératif présent";
        QTest::newRow("subjonctif") << Temps::subjonctif << "subjonctif présent";
        QTest::newRow("conditionnel") << Temps::conditionnel << "conditionnel présent";
    }
    void nomDuTemps() {
        QFETCH(QString, libelle);
        QFETCH(QString, nom);
        QCOMPARE(RedactionFiche::nomDuTemps(libelle), nom);
    }

    // avant is the text before the blank and apresSansComplement the text after it, before the
    // complement is appended; indication is the bracket and reponses the forms the key accepts.
    void ligne_data() {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("verbe");
        QTest::addColumn<QString>("temps");
        QTest::addColumn<int>("sujet");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("apresSansComplement");
        QTest::addColumn<QString>("indication");
        QTest::addColumn<QStringList>("reponses");
        const QString nbsp(insecable);
        QTest::newRow("1: je chante") << 1 << "chanter" << Temps::present << 1 << "Je" + nbsp << " "
                                      << "(chanter, présent)" << QStringList{"chante"};
        QTest::newRow("1: être, les deux accords")
            << 1 << "aller" << Temps::passeCompose << 1 << "Je" + nbsp << " "
            << "(aller, passé composé)" << QStringList{"suis allé", "suis allée"};
        QTest::newRow("1: deux formes") << 1 << "payer" << Temps::present << 3 << "Il" + nbsp
                                        << " " << "(payer, présent)" << QStringList{"paie", "paye"};
        QTest::newRow("1: subjonctif élidé")
            << 1 << "chanter" << Temps::subjonctif << 3 << "Qu'il" + nbsp << " "
            << "(chanter, subjonctif présent)" << QStringList{"chante"};
        // "J'" has no space after it: the elided pronoun runs straight into the blank.
        QTest::newRow("1: j' devant une voyelle")
            << 1 << "dormir" << Temps::passeCompose << 1 << "J'" << " " << "(dormir, passé composé)"
            << QStringList{"ai dormi"};
        QTest::newRow("1: impératif") << 1 << "chanter" << Temps::imperatif << 2 << "" << " "
                                      << "(chanter, impératif présent, 2e personne du singulier)"
                                      << QStringList{"chante"};
        // In exercise 3 the whole conjugated sentence, complement included, sits before the blank,
        // which asks for the infinitive, so nothing follows it and the bracket gives the tense
        // alone.
        QTest::newRow("3: j'ai dormi")
            << 3 << "dormir" << Temps::passeCompose << 1 << "J'ai dormi %c  Infinitif" + nbsp +
                                                                ":" + nbsp
            << "" << "(passé composé)" << QStringList{"dormir"};
        QTest::newRow("3: pronominal") << 3 << "se baigner" << Temps::present << 1
                                       << "Je me baigne %c  Infinitif" + nbsp + ":" + nbsp << ""
                                       << "(présent)" << QStringList{"se baigner"};
        // In exercise 5 the blank is the bracketed gap before the participle, and the answer is
        // the auxiliary's name.
        QTest::newRow("5: avoir") << 5 << "dormir" << Temps::passeCompose << 1 << "Je ("
                                  << ") dormi " << "(dormir, passé composé)"
                                  << QStringList{"avoir"};
        // A pronominal verb keeps its reflexive pronoun before the gap, and the expected answer is
        // "être".
        QTest::newRow("5: pronominal, être")
            << 5 << "se baigner" << Temps::plusQueParfait << 1 << "Je me (" << ") baigné "
            << "(se baigner, plus-que-parfait)" << QStringList{"être"};
    }
    // %c in the expected text stands for the verb's complement.
    void ligne() {
        QFETCH(int, genre);
        QFETCH(QString, verbe);
        QFETCH(QString, temps);
        QFETCH(int, sujet);
        QFETCH(QString, avant);
        QFETCH(QString, apresSansComplement);
        QFETCH(QString, indication);
        QFETCH(QStringList, reponses);
        // Every row is conjugated with the same accord character '1'.
        const Question q = conjugue(genre, verbe, temps, sujet, QLatin1Char('1'));
        const LigneFiche l = RedactionFiche::ligne(q, genre);
        // %c becomes the complement this question drew; an empty apresSansComplement means the
        // line ends at the blank, so no complement is appended.
        QCOMPARE(l.avant, QString(avant).replace(QStringLiteral("%c"), q.complement));
        const QString apres = apresSansComplement.isEmpty() ? QString()
                                                            : apresSansComplement + q.complement;
        QCOMPARE(l.apres, apres);
        QCOMPARE(l.indication, indication);
        QCOMPARE(l.reponses, reponses);
        // The blank is at least 10 underscores and never shorter than the first answer; "suis
        // allé" has 9 characters and still gets 10.
        QVERIFY(l.blanc >= 10);
        QVERIFY(l.blanc >= reponses.first().size());
    }

    // Exercise 5's key gives the sentence with its auxiliary; its blank never tells which.
    void corrigeAuxiliaire() {
        // dormir takes avoir and aller takes être, so the two keys name different auxiliaries.
        const Question avoir = conjugue(5, QStringLiteral("dormir"), Temps::passeCompose, 1);
        const Question etre = conjugue(5, QStringLiteral("aller"), Temps::passeCompose, 1);
        const LigneFiche la = RedactionFiche::ligne(avoir, 5);
        const LigneFiche le = RedactionFiche::ligne(etre, 5);
        QCOMPARE(RedactionFiche::corrige(la),
                 QStringLiteral("avoir — J'ai dormi ") + avoir.complement);
        QVERIFY(RedactionFiche::corrige(le).startsWith(QStringLiteral("être — Je suis allé")));
        // Equal blank widths keep the length of the gap from hinting at which auxiliary fits.
        QCOMPARE(la.blanc, le.blanc);
    }

    // Subject 4 in the future gives payer its two accepted forms, which the key joins with " ou ".
    void corrigeDeuxReponses() {
        const LigneFiche l =
            RedactionFiche::ligne(conjugue(1, QStringLiteral("payer"), Temps::futur, 4), 1); // Elle
        QCOMPARE(RedactionFiche::corrige(l), QStringLiteral("paiera ou payera"));
    }
};

// No widget is built in these tests, so a GUI-less application object is enough.
QTEST_GUILESS_MAIN(TestRedactionFiche)
#include "tst_redactionFiche.moc"
