// The one rule for players' names: re-casing, blanks, and the seven-character cut counted
// as a reader counts characters.
#include "state/NomJoueur.h"

#include <QTest>

class TestNomJoueur : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void coupeEnCaracteresVus_data();
    void coupeEnCaracteresVus();
    void recasage_data();
    void recasage();
};

void TestNomJoueur::coupeEnCaracteresVus_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QString>("coupe");
    const QString e = QStringLiteral("e\u0301"); // e and a combining acute accent
    const QString famille = QString::fromUtf8("👨‍👩‍👧");
    QTest::newRow("six lettres et un emoji") << QString::fromUtf8("abcdef😀") << 7 << QString::fromUtf8("abcdef😀");
    QTest::newRow("sept lettres et un emoji") << QString::fromUtf8("abcdefg😀") << 8 << QStringLiteral("abcdefg");
    QTest::newRow("huit emojis") << QString::fromUtf8("😀😀😀😀😀😀😀😀") << 8 << QString::fromUtf8("😀😀😀😀😀😀😀");
    QTest::newRow("accent combinant") << e.repeated(8) << 8 << e.repeated(7);
    QTest::newRow("famille d'un seul caractère") << famille << 1 << famille;
    QTest::newRow("famille puis lettres") << famille + QStringLiteral("abcdefgh") << 9
                                          << famille + QStringLiteral("abcdef");
    QTest::newRow("court") << QStringLiteral("Léa") << 3 << QStringLiteral("Léa");
    QTest::newRow("vide") << QString() << 0 << QString();
}

void TestNomJoueur::coupeEnCaracteresVus() {
    QFETCH(QString, texte);
    QFETCH(int, longueur);
    QFETCH(QString, coupe);
    QCOMPARE(NomJoueur::longueur(texte), longueur);
    QCOMPARE(NomJoueur::couper(texte), coupe);
    QVERIFY(NomJoueur::longueur(coupe) <= NomJoueur::longueurMax);
    // A cut never leaves half of a surrogate pair.
    QVERIFY(coupe.isEmpty() || !coupe.back().isHighSurrogate());
}

void TestNomJoueur::recasage_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("montre");
    QTest::newRow("trait d'union") << "jean-lu" << "Jean-Lu";
    QTest::newRow("capitales et blanc") << "JEAN LUC" << "Jean Luc";
    QTest::newRow("accent et trait d'union") << "é-m" << "É-M";
    QTest::newRow("blancs répétés") << "  léa   zoé " << " Léa Zoé ";
    QTest::newRow("tabulation collée") << "lou\tmax" << "Lou Max";
    QTest::newRow("retour à la ligne collé") << "lou\r\nmax" << "Lou Max";
    QTest::newRow("séparateur de ligne") << QStringLiteral("a\u2028b") << "A B";
    QTest::newRow("balises") << "<b>Li</b>" << "<b>li</b>";
    QTest::newRow("esperluette") << "A & B" << "A & B";
    QTest::newRow("emoji") << QString::fromUtf8("abcdef😀") << QString::fromUtf8("Abcdef😀");
    QTest::newRow("rien que des blancs") << "   " << " ";
    QTest::newRow("vide") << "" << "";
}

void TestNomJoueur::recasage() {
    QFETCH(QString, tape);
    QFETCH(QString, montre);
    QCOMPARE(NomJoueur::recaser(tape), montre);
    // Once re-cased, a name stays as it is.
    QCOMPARE(NomJoueur::recaser(montre), montre);
}

QTEST_GUILESS_MAIN(TestNomJoueur)
#include "tst_nomJoueur.moc"
