// "tempolino --oublier-code", run as an adult would at the account's terminal: the code is
// forgotten and the classes kept, the program says so in French and opens no window; a
// book it may not change is left as it was, with a French reason and a failing exit code.
#include "CarnetAbime.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/Classes.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestOubliDuCode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row names the book to prepare ("aucun" writes none), the exit code expected, a text
    // that standard output must contain, a text that standard error must contain, and whether a
    // teacher's code must still be set afterwards.
    void oublierLeCode_data() {
        QTest::addColumn<QString>("carnet"); // aucun, sansCode, avecCode, plusRecent
        QTest::addColumn<int>("codeDeSortie");
        QTest::addColumn<QString>("sortie");
        QTest::addColumn<QString>("erreurs");
        QTest::addColumn<bool>("codeGarde");
        QTest::newRow("un code") << "avecCode" << 0 << "Le code de l'enseignant a été oublié"
                                 << "" << false;
        QTest::newRow("aucun code") << "sansCode" << 0 << "il n'y a rien à oublier"
                                    << "" << false;
        QTest::newRow("aucun carnet") << "aucun" << 0 << "il n'y a rien à oublier"
                                      << "" << false;
        // The only row expecting a failing exit: its empty output text means standard output must
        // be wholly empty, and the code must survive.
        QTest::newRow("carnet d'une version plus récente") << "plusRecent" << 1 << ""
                                                           << "n'a pas pu être oublié" << true;
    }
    void oublierLeCode() {
        QFETCH(QString, carnet);
        QFETCH(int, codeDeSortie);
        QFETCH(QString, sortie);
        QFETCH(QString, erreurs);
        QFETCH(bool, codeGarde);
        // The temporary folder serves as home and every XDG directory, so the program run below
        // sees the book at chemin, under XDG_DATA_HOME, and nothing else.
        QTemporaryDir maison;
        const QString donnees = maison.filePath(QStringLiteral("donnees"));
        const QString chemin = donnees + QStringLiteral("/Tempolino/suivi.sqlite");
        if (carnet != QLatin1String("aucun")) {
            // livre and classes are destroyed at the end of this block, so the book is closed
            // before it is altered or the program opens it.
            CarnetSuivi livre(chemin, nullptr);
            Classes classes(livre);
            const std::optional<qint64> ce2 =
                classes.creerClasse(QStringLiteral("CE2"), QStringLiteral("CE2"));
            QVERIFY(ce2);
            QVERIFY(classes.ajouterEleve(*ce2, QStringLiteral("Léa")));
            if (carnet != QLatin1String("sansCode"))
                QVERIFY(classes.definirCode(QStringLiteral("2468")));
        }
        if (carnet == QLatin1String("plusRecent")) QVERIFY(CarnetAbime::rendrePlusRecent(chemin));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), maison.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), donnees);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), maison.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), maison.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), maison.filePath(QStringLiteral("etat")));
        // The offscreen platform lets the program start where there is no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess programme;
        programme.setProcessEnvironment(env);
        programme.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tempolino"),
                        {QStringLiteral("--oublier-code")});
        // Allows up to 120 000 ms, two minutes; a program still running then fails the row.
        QVERIFY(programme.waitForFinished(120000));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        const QString dit = QString::fromUtf8(programme.readAllStandardOutput());
        const QString plainte = QString::fromUtf8(programme.readAllStandardError());
        QCOMPARE(programme.exitCode(), codeDeSortie);
        // An empty expected text means nothing may be printed; otherwise it must appear somewhere
        // in the output, which is shown on failure.
        if (sortie.isEmpty())
            QVERIFY2(dit.isEmpty(), qPrintable(dit));
        else
            QVERIFY2(dit.contains(sortie), qPrintable(dit));
        // Standard error is checked only when a text is expected, so rows with an empty text
        // accept anything there.
        if (!erreurs.isEmpty()) QVERIFY2(plainte.contains(erreurs), qPrintable(plainte));

        if (carnet == QLatin1String("aucun")) {
            // With no book beforehand, the program must not create one.
            QVERIFY(!QFileInfo::exists(chemin));
            return;
        }
        // Reopening the book shows that only the code was touched: in each prepared case the one
        // class and its one pupil remain.
        CarnetSuivi livre(chemin, nullptr);
        Classes classes(livre);
        QCOMPARE(classes.codeDefini(), codeGarde);
        const QList<Classe> liste = classes.classes();
        QCOMPARE(liste.size(), 1);
        QCOMPARE(classes.eleves(liste[0].id).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestOubliDuCode)
#include "tst_oubliDuCode.moc"
