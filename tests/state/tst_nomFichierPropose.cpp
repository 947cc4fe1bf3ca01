// The names the save-file question offers: a pupil's name or a verb between our fixed
// beginning and end, without the characters a file name cannot hold, shortened between two
// characters as read so that the whole name fits the 255 bytes of a file name, the date
// and the extension always kept.
#include "state/NomFichierPropose.h"

#include <QTextBoundaryFinder>
#include <QtTest>

namespace {
// A letter carrying n combining accents: one character as read, 1 + 2n bytes in UTF-8.
QString lettreChargee(QChar lettre, int n) {
    QString c(lettre);
    for (int i = 0; i < n; ++i)
        c += QChar(0x0301 + i % 8); // acute, circumflex, tilde, macron… in turn
    return c;
}

QString repete(const QString& s, int n) {
    QString r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

const QString debut = QStringLiteral("Erreurs de ");
const QString fin = QStringLiteral(" du 03-01-2027.pdf");
} // namespace

class TestNomFichierPropose : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void composer_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("milieu"); // what is kept of the name

        QTest::newRow("prénom accentué") << "Zoé" << "Zoé";
        QTest::newRow("barre et deux-points") << "A/B:C" << "A-B-C";
        QTest::newRow("caractères interdits") << "a\\b*c?d\"e<f>g|h" << "a-b-c-d-e-f-g-h";
        QTest::newRow("caractères de commande") << QStringLiteral("L\u0007é\u009Fa") << "L-é-a";
        QTest::newRow("blancs autour") << "  Tom " << "Tom";
        QTest::newRow("vide") << "" << "joueur";
        QTest::newRow("blancs seulement") << "   " << "joueur";

        // 11 + 18 bytes of ours leave 226 for the name.
        QTest::newRow("226 lettres: tout tient") << repete(QStringLiteral("a"), 226)
                                                 << repete(QStringLiteral("a"), 226);
        QTest::newRow("300 lettres: coupé à 226") << repete(QStringLiteral("a"), 300)
                                                  << repete(QStringLiteral("a"), 226);
        QTest::newRow("lettres de deux octets") << repete(QStringLiteral("é"), 200)
                                                << repete(QStringLiteral("é"), 113);
        // Seven characters of 121 bytes each (847 bytes): one more would not fit, and no
        // character is cut between its letter and its accents.
        QTest::newRow("sept lettres chargées d'accents")
            << repete(lettreChargee(QLatin1Char('e'), 60), 7)
            << repete(lettreChargee(QLatin1Char('e'), 60), 1);
        QTest::newRow("lettres chargées, plus légères")
            << repete(lettreChargee(QLatin1Char('a'), 20), 7)
            << repete(lettreChargee(QLatin1Char('a'), 20), 5);
        // A family emoji is one character of 25 bytes (four faces joined, surrogate pairs).
        QTest::newRow("émojis joints")
            << repete(QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"), 20)
            << repete(QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"), 9);
        QTest::newRow("un seul caractère trop lourd")
            << lettreChargee(QLatin1Char('o'), 150) << "joueur";
        QTest::newRow("coupé juste après un blanc")
            << repete(QStringLiteral("a"), 225) + QStringLiteral(" bcd")
            << repete(QStringLiteral("a"), 225);
    }
    void composer() {
        QFETCH(QString, nom);
        QFETCH(QString, milieu);
        const QString propose =
            NomFichierPropose::composer(debut, nom, fin, QStringLiteral("joueur"));
        QCOMPARE(propose, debut + milieu + fin);
        QVERIFY(propose.toUtf8().size() <= NomFichierPropose::octetsMax);
        // Nothing is cut inside a character: what was kept ends on a boundary of the name.
        QTextBoundaryFinder bords(QTextBoundaryFinder::Grapheme, nom.trimmed());
        if (milieu != QLatin1String("joueur") && !milieu.isEmpty()) {
            bords.setPosition(milieu.size());
            QVERIFY(bords.isAtBoundary());
        }
    }

    // Every proposed name goes through the same rule, whatever its beginning and end.
    void autresNoms() {
        const QString nom = repete(lettreChargee(QLatin1Char('e'), 60), 7);
        for (const auto& [d, f] : {std::pair{QStringLiteral("suivi-"), QStringLiteral(".csv")},
                                   std::pair{QStringLiteral("suivi-"), QStringLiteral(".pdf")},
                                   std::pair{QStringLiteral("Conjugaison de "), QStringLiteral(".pdf")}}) {
            const QString propose = NomFichierPropose::composer(d, nom, f);
            QVERIFY(propose.toUtf8().size() <= NomFichierPropose::octetsMax);
            QVERIFY(propose.startsWith(d + lettreChargee(QLatin1Char('e'), 60)));
            QVERIFY(propose.endsWith(lettreChargee(QLatin1Char('e'), 60) + f));
        }
    }
};

QTEST_GUILESS_MAIN(TestNomFichierPropose)
#include "tst_nomFichierPropose.moc"
