#include "engine/ExportConjugaison.h"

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

private:
    QStringList lignes_;
};

void TestExportation::initTestCase() {
    lignes_ = exporterConjugaison(QStringLiteral("ab"));
    QVERIFY(!lignes_.isEmpty());
}

void TestExportation::lignesCompletes() {
    const QStringList temps{Temps::present,        Temps::futur,          Temps::imparfait,
                            Temps::passeCompose,   Temps::passeSimple,    Temps::plusQueParfait,
                            Temps::futurAnterieur, Temps::passeAnterieur, Temps::imperatif,
                            Temps::subjonctif,     Temps::conditionnel};
    for (const QString& ligne : lignes_) {
        const QStringList champs = ligne.split(QLatin1Char('\t'));
        QVERIFY2(champs.size() == 7 || champs.size() == 8, qPrintable(ligne));
        QVERIFY2(champs.at(0) == QLatin1String("a") || champs.at(0) == QLatin1String("b"),
                 qPrintable(ligne));
        QVERIFY2(!champs.at(2).isEmpty(), qPrintable(ligne));
        QVERIFY2(temps.contains(champs.at(3)), qPrintable(ligne));
        const int personne = champs.at(4).toInt();
        QVERIFY2(personne >= 1 && personne <= 6, qPrintable(ligne));
        const bool imperatif = champs.at(3) == Temps::imperatif;
        if (imperatif) QVERIFY2(personne == 2 || personne == 4 || personne == 5, qPrintable(ligne));
        QCOMPARE(champs.at(5).isEmpty(), imperatif);
        QVERIFY2(!champs.at(6).trimmed().isEmpty(), qPrintable(ligne));
        QVERIFY2(champs.at(6) == champs.at(6).trimmed(), qPrintable(ligne));
        if (champs.size() == 8) {
            QVERIFY2(!champs.at(7).isEmpty(), qPrintable(ligne));
            QVERIFY2(champs.at(7) != champs.at(6), qPrintable(ligne));
        }
    }
}

void TestExportation::aucuneLigneEnDouble() {
    QSet<QString> vues;
    for (const QString& ligne : lignes_) {
        QVERIFY2(!vues.contains(ligne), qPrintable(ligne));
        vues.insert(ligne);
    }
    // Nor two answers for one verb, tense and person, except rentrer with avoir and
    // with être at the compound tenses.
    QHash<QString, QString> formes;
    for (const QString& ligne : lignes_) {
        const QStringList c = ligne.split(QLatin1Char('\t'));
        const QString cle = c.mid(0, 5).join(QLatin1Char('\t'));
        if (formes.contains(cle) && formes.value(cle) != c.at(6)) {
            QVERIFY2(c.at(2) == QLatin1String("rentrer") && Temps::estCompose(c.at(3)),
                     qPrintable(ligne));
        }
        formes.insert(cle, c.at(6));
    }
}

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
        if (c.at(0) == groupe && c.at(1) == famille) ++formesParVerbe[c.at(2)];
    }
    QCOMPARE(formesParVerbe.size(), verbes);
    // Ten tenses of six persons and the imperative's three; rentrer has its compound
    // tenses twice.
    for (auto it = formesParVerbe.cbegin(); it != formesParVerbe.cend(); ++it) {
        const int attendu = it.key() == QLatin1String("rentrer") ? 63 + 24 : 63;
        QVERIFY2(it.value() == attendu, qPrintable(it.key()));
    }
}

void TestExportation::lignesAttendues_data() {
    QTest::addColumn<QString>("ligne");
    const auto ligne = [](const char* texte) {
        const QString l = QString::fromUtf8(texte);
        QTest::newRow(texte) << l;
    };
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
}

void TestExportation::lignesAttendues() {
    QFETCH(QString, ligne);
    QVERIFY2(lignes_.contains(ligne), qPrintable(ligne));
}

QTEST_GUILESS_MAIN(TestExportation)
#include "tst_exportation.moc"
