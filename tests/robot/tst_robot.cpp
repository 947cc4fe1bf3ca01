// The robot plays whole runs of the program through its real windows, each from its own
// seed: a short series in every test run, any number of them for a long run.
//   TEMPOLINO_ROBOT_GAMES  number of runs (25 by default)
//   TEMPOLINO_ROBOT_SEED   seed of the first run (1 by default); run k uses seed + k
// A failing run prints its seed and what broke; it plays again alone with
//   TEMPOLINO_ROBOT_SEED=<seed> TEMPOLINO_ROBOT_GAMES=1
#include "Robot.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QtTest>

namespace {
quint64 nombreEnv(const char* nom, quint64 defaut) {
    bool ok = false;
    const quint64 v = qEnvironmentVariable(nom).toULongLong(&ok);
    return ok ? v : defaut;
}

quint64 nombreDeRuns() { return nombreEnv("TEMPOLINO_ROBOT_GAMES", 25); }
} // namespace

class TestRobot : public QObject {
    Q_OBJECT

public:
    // Qt Test stops a test function after five minutes; a long run lasts hours. Each run is
    // bounded in steps by the robot itself, so the whole series is given half a minute a run
    // (a run takes about two seconds in the sanitizer build).
    static void initMain() {
        if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) return;
        const quint64 parties = nombreDeRuns();
        const quint64 limite = std::clamp<quint64>(parties * 30000, 300000, 2000000000);
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limite));
    }

private Q_SLOTS:
    void partiesAuHasard() {
        const quint64 parties = nombreDeRuns();
        const quint64 premiere = nombreEnv("TEMPOLINO_ROBOT_SEED", 1);
        QElapsedTimer chrono;
        chrono.start();
        Robot::Bilan total;
        QStringList echecs;
        for (quint64 k = 0; k < parties; ++k) {
            Robot robot(premiere + k);
            const Robot::Bilan b = robot.jouer();
            total.pas += b.pas;
            total.exercices += b.exercices;
            total.justes += b.justes;
            total.fausses += b.fausses;
            total.refus += b.refus;
            total.victoires += b.victoires;
            total.parties += b.parties;
            for (size_t g = 0; g < b.parGenre.size(); ++g)
                total.parGenre[g] += b.parGenre[g];
            if (!b.echec.isEmpty()) {
                const QString ligne = QStringLiteral("graine %1 (pas %2) : %3")
                                          .arg(b.graine)
                                          .arg(b.pas)
                                          .arg(b.echec);
                qWarning().noquote() << ligne;
                echecs << ligne;
            }
        }
        QStringList genres;
        for (int g = 1; g <= 19; ++g)
            genres << QStringLiteral("%1:%2").arg(g).arg(total.parGenre[size_t(g)]);
        qInfo().noquote() << QStringLiteral(
                                 "robot : %1 runs (graines %2 à %3), %4 plateaux, %5 victoires, "
                                 "%6 pas, %7 exercices (%8 justes, %9 faux), %10 refus, %11 s")
                                 .arg(parties)
                                 .arg(premiere)
                                 .arg(premiere + parties - 1)
                                 .arg(total.parties)
                                 .arg(total.victoires)
                                 .arg(total.pas)
                                 .arg(total.exercices)
                                 .arg(total.justes)
                                 .arg(total.fausses)
                                 .arg(total.refus)
                                 .arg(chrono.elapsed() / 1000.0, 0, 'f', 1);
        qInfo().noquote() << QStringLiteral("exercices par genre : ") + genres.join(QLatin1Char(' '));
        QVERIFY2(echecs.isEmpty(), qPrintable(echecs.join(QLatin1Char('\n'))));
        // Every run ends: each one reaches a board, and the series sees victories.
        QVERIFY(total.parties >= int(parties));
        QVERIFY(parties < 20 || total.victoires > 0);
    }
};

QTEST_MAIN(TestRobot)
#include "tst_robot.moc"
