// The incidents journal a teacher can send: the program's warnings reach it (and still
// the error output), it turns over into one earlier copy instead of growing, and a crash
// leaves there the signal and the stack, from a real crashing process.
#include "state/JournalIncidents.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

namespace {
QStringList lignes(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The start of every message line: the time in UTC and the process.
const QRegularExpression debutDeLigne(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ \\[\\d+\\] "));
} // namespace

class TestJournalIncidents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void avertissementsNotes()
    {
        QTemporaryDir dossier;
        // The folder is made when missing (a first run).
        const QString chemin = dossier.filePath(QStringLiteral("Tempolino/journal.txt"));
        QVERIFY(JournalIncidents::ouvrir(chemin));
        QCOMPARE(JournalIncidents::chemin(), chemin);
        qWarning("Le son « %s » n'a pas pu être joué.", "Clapping.wav");
        qCritical("Le carnet n'a pas pu être ouvert.");
        qDebug("Rien de grave.");
        const QLoggingCategory categorie("tempolino.essai");
        qCWarning(categorie, "Une ligne\nen deux.");
        std::thread([] { qWarning("Depuis un autre fil."); }).join();
        JournalIncidents::fermer();
        qWarning("Après la fermeture.");
        QCOMPARE(JournalIncidents::chemin(), JournalIncidents::cheminParDefaut());

        const QStringList lu = lignes(chemin);
        QCOMPARE(lu.size(), 5);
        QVERIFY2(lu.at(0).contains(debutDeLigne), qPrintable(lu.at(0)));
        QVERIFY(lu.at(0).endsWith(QStringLiteral("avertissement : Le son « Clapping.wav » n'a pas pu être joué.")));
        QVERIFY(lu.at(1).endsWith(QStringLiteral("] erreur : Le carnet n'a pas pu être ouvert.")));
        QVERIFY(lu.at(2).endsWith(QStringLiteral("avertissement : tempolino.essai : Une ligne")));
        QCOMPARE(lu.at(3), QStringLiteral("    en deux."));
        QVERIFY(lu.at(4).endsWith(QStringLiteral("avertissement : Depuis un autre fil.")));
        QVERIFY(JournalIncidents::cheminParDefaut().endsWith(QStringLiteral("/journal.txt")));
    }

    // Written past its size, the journal becomes the one earlier copy and a new one begins:
    // the two together hold the latest messages, whole and in order, and never more than
    // twice the size. A journal already full when the program starts is set aside at once.
    void tourneAuLieuDeGrossir()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("journal.txt"));
        constexpr qint64 taille = 2000;
        QVERIFY(JournalIncidents::ouvrir(chemin, taille));
        for (int i = 0; i < 100; ++i) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^message ")));
            qWarning("message %03d, d'une soixantaine de caractères pour remplir", i);
        }
        JournalIncidents::fermer();

        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("journal.txt"), QStringLiteral("journal.txt.1")}));
        QVERIFY(QFileInfo(chemin).size() <= taille);
        QVERIFY(QFileInfo(chemin + QStringLiteral(".1")).size() <= taille);
        QStringList tout = lignes(chemin + QStringLiteral(".1")) + lignes(chemin);
        QList<int> numeros;
        const QRegularExpression message(QStringLiteral("avertissement : message (\\d{3}), d'une soixantaine de caractères pour remplir$"));
        for (const QString& l : tout) {
            QVERIFY2(l.contains(debutDeLigne), qPrintable(l));
            const QRegularExpressionMatch m = message.match(l);
            QVERIFY2(m.hasMatch(), qPrintable(l));
            numeros << m.captured(1).toInt();
        }
        QCOMPARE(numeros.last(), 99);
        QVERIFY(numeros.first() > 0);
        for (int i = 1; i < numeros.size(); ++i)
            QCOMPARE(numeros.at(i), numeros.at(i - 1) + 1);

        QFile plein(chemin);
        QVERIFY(plein.open(QIODevice::WriteOnly));
        plein.write(QByteArray(taille + 10, 'x'));
        plein.close();
        QVERIFY(JournalIncidents::ouvrir(chemin, taille));
        JournalIncidents::fermer();
        QCOMPARE(QFileInfo(chemin).size(), 0);
        QCOMPARE(QFileInfo(chemin + QStringLiteral(".1")).size(), taille + 10);
    }

    // A process that crashes, every way a program can: the journal holds its last warning,
    // the signal, and the stack where it stopped; the error output says where the journal
    // is. After the journal turned over, the trace is in the new file.
    void plantageLaisseUneTrace_data()
    {
        QTest::addColumn<QString>("maniere");
        QTest::addColumn<int>("avertissementsEnPlus");
        QTest::addColumn<QString>("signal");
        QTest::newRow("adresse interdite") << "segv" << 0 << "SIGSEGV";
        QTest::newRow("abandon") << "abort" << 0 << "SIGABRT";
        QTest::newRow("erreur fatale de Qt") << "fatal" << 0 << "SIGABRT";
        QTest::newRow("calcul") << "fpe" << 0 << "SIGFPE";
        QTest::newRow("bus") << "bus" << 0 << "SIGBUS";
        QTest::newRow("instruction") << "ill" << 0 << "SIGILL";
        QTest::newRow("après que le journal a tourné") << "segv" << 60 << "SIGSEGV";
    }

    void plantageLaisseUneTrace()
    {
        QFETCH(QString, maniere);
        QFETCH(int, avertissementsEnPlus);
        QFETCH(QString, signal);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("journal.txt"));
        QProcess essai;
        QStringList arguments{chemin, maniere};
        if (avertissementsEnPlus)
            arguments << QString::number(avertissementsEnPlus);
        essai.start(QCoreApplication::applicationDirPath() + QStringLiteral("/essai_plantage"), arguments);
        QVERIFY(essai.waitForFinished(60000));
        QCOMPARE(essai.exitStatus(), QProcess::CrashExit);

        const QString erreurs = QString::fromUtf8(essai.readAllStandardError());
        // The warnings still reach the error output.
        QVERIFY2(erreurs.contains(QStringLiteral("Avertissement avant l'arrêt : ") + maniere), qPrintable(erreurs));
        QVERIFY2(erreurs.contains(QStringLiteral("Tempolino s'est arrêté brutalement (") + signal +
                                  QStringLiteral("). Ce qui s'est passé est noté dans : ") + chemin),
                 qPrintable(erreurs));

        const QStringList lu = lignes(chemin);
        const qsizetype avant = lu.indexOf(QRegularExpression(QStringLiteral(".*avertissement : Avertissement avant l'arrêt : ") + maniere + QLatin1Char('$')));
        QVERIFY2(avant >= 0, qPrintable(lu.join(QLatin1Char('\n'))));
        const qsizetype entete = lu.indexOf(QRegularExpression(QStringLiteral(".*\\] arrêt brutal : signal \\d+ \\(") + signal + QStringLiteral("\\), le programme était ici :$")));
        QVERIFY2(entete > avant, qPrintable(lu.join(QLatin1Char('\n'))));
        QVERIFY(lu.at(entete).contains(debutDeLigne));
        const qsizetype fin = lu.indexOf(QStringLiteral("fin de la trace"), entete);
        QVERIFY2(fin > entete + 2, qPrintable(lu.join(QLatin1Char('\n'))));
        const QStringList trace = lu.mid(entete + 1, fin - entete - 1);
        // Frames of the program itself, as file offsets a developer turns into lines with
        // addr2line, between those of the C library.
        QVERIFY2(trace.filter(QRegularExpression(QStringLiteral("/essai_plantage\\(.*\\+0x[0-9a-f]+\\) ?\\[0x[0-9a-f]+\\]$"))).size() >= 2,
                 qPrintable(trace.join(QLatin1Char('\n'))));
        if (maniere == QLatin1String("fatal"))
            QVERIFY(lu.contains(QRegularExpression(QStringLiteral(".*\\] erreur fatale : Erreur fatale demandée$"))));
        if (avertissementsEnPlus) {
            QVERIFY(QFileInfo::exists(chemin + QStringLiteral(".1")));
            QVERIFY(QFileInfo(chemin).size() <= 2000 + 4096);
        }
    }
};

QTEST_GUILESS_MAIN(TestJournalIncidents)
#include "tst_journalIncidents.moc"
