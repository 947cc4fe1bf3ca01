// Reading aloud on its own thread: the windows never wait for the speech engine, which
// takes seconds to list its voices; readings come out whole, in order, the last one asked
// for winning; the engine made to learn whether a French voice exists is not kept unless
// a reading needs it.
#include "state/ui/LectureAVoixHaute.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
// What the engines made by one factory did, seen from the test's thread.
struct Journal {
    QMutex verrou;
    QStringList dits;
    int faits = 0;
    int detruits = 0;
    // The factory waits here until the test lets it go: an engine "still listing its voices".
    QSemaphore liberation;
    bool bloquer = false;
    // Saying a text waits there too: an engine that never answers.
    bool bloquerDire = false;
    std::atomic<bool> dansDire{false};
    // Raised as the factory starts: the reading thread is busy making the engine.
    std::atomic<bool> enFabrication{false};
    bool francais = true;
    // How long the engine takes to say a text.
    int dureeDire = 5;
    QThread* filDuMoteur = nullptr;

    QStringList lesDits()
    {
        QMutexLocker l(&verrou);
        return dits;
    }
    int combienFaits()
    {
        QMutexLocker l(&verrou);
        return faits;
    }
    int combienDetruits()
    {
        QMutexLocker l(&verrou);
        return detruits;
    }
};

// An engine that "says" a text in a few milliseconds of its own thread's time.
class FauxMoteur final : public MoteurParole {
public:
    explicit FauxMoteur(Journal& j) : journal_(j)
    {
        fin_.setSingleShot(true);
        fin_.setInterval(j.dureeDire);
        connect(&fin_, &QTimer::timeout, this, &MoteurParole::fini);
    }
    ~FauxMoteur() override
    {
        QMutexLocker l(&journal_.verrou);
        ++journal_.detruits;
    }
    void dire(const QString& texte) override
    {
        {
            QMutexLocker l(&journal_.verrou);
            journal_.dits << texte;
        }
        if (journal_.bloquerDire) {
            journal_.dansDire = true;
            journal_.liberation.acquire();
        }
        fin_.start();
    }
    void arreter() override { fin_.stop(); }

private:
    Journal& journal_;
    QTimer fin_{this};
};

FabriqueMoteurParole fabrique(Journal& j)
{
    return [&j]() -> std::unique_ptr<MoteurParole> {
        j.enFabrication = true;
        if (j.bloquer)
            j.liberation.acquire();
        QMutexLocker l(&j.verrou);
        j.filDuMoteur = QThread::currentThread();
        ++j.faits;
        if (!j.francais)
            return nullptr;
        return std::make_unique<FauxMoteur>(j);
    };
}
} // namespace

class TestLectureAVoixHaute : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The check returns at once; the answer comes later, on the caller's thread, and the
    // engine made for it (on the reading thread) is not kept.
    void verificationSansAttente()
    {
        Journal j;
        j.bloquer = true;
        LectureAVoixHaute lecture(fabrique(j));
        QSignalSpy connue(&lecture, &LectureAVoixHaute::voixConnue);
        lecture.verifier();
        lecture.verifier(); // asked twice, done once
        QCoreApplication::processEvents();
        QCOMPARE(lecture.voix(), LectureAVoixHaute::Voix::Inconnue);
        QCOMPARE(connue.size(), 0);
        QCOMPARE(j.combienFaits(), 0);

        j.liberation.release();
        QVERIFY(connue.wait(5000));
        QCOMPARE(connue.size(), 1);
        QCOMPARE(connue.first().first().toBool(), true);
        QCOMPARE(lecture.voix(), LectureAVoixHaute::Voix::Francaise);
        QCOMPARE(j.combienFaits(), 1);
        QVERIFY(j.filDuMoteur != QThread::currentThread());
        QTRY_COMPARE(j.combienDetruits(), 1);
    }

    // No French voice: said once, and no reading ever makes another engine.
    void sansVoixFrancaise()
    {
        Journal j;
        j.francais = false;
        LectureAVoixHaute lecture(fabrique(j));
        QSignalSpy connue(&lecture, &LectureAVoixHaute::voixConnue);
        lecture.verifier();
        QVERIFY(connue.wait(5000));
        QCOMPARE(connue.first().first().toBool(), false);
        QCOMPARE(lecture.voix(), LectureAVoixHaute::Voix::Aucune);
        lecture.preparer();
        lecture.lire({QStringLiteral("Bonjour")});
        QTest::qWait(50);
        QCOMPARE(j.combienFaits(), 1);
        QVERIFY(j.lesDits().isEmpty());
    }

    // The pieces come out in order, trimmed, the blank ones left out.
    void morceauxDansLOrdre_data()
    {
        QTest::addColumn<QStringList>("morceaux");
        QTest::addColumn<QStringList>("dits");
        QTest::newRow("un seul") << QStringList{QStringLiteral("Conjugue le verbe.")}
                                 << QStringList{QStringLiteral("Conjugue le verbe.")};
        QTest::newRow("avec un blanc")
            << QStringList{QStringLiteral(" Écris le verbe "), QString(), QStringLiteral("   "),
                           QStringLiteral("Nous "), QStringLiteral(" demain.")}
            << QStringList{QStringLiteral("Écris le verbe"), QStringLiteral("Nous"),
                           QStringLiteral("demain.")};
        QTest::newRow("rien à dire") << QStringList{QStringLiteral(" ")} << QStringList{};
    }
    void morceauxDansLOrdre()
    {
        QFETCH(QStringList, morceaux);
        QFETCH(QStringList, dits);
        Journal j;
        LectureAVoixHaute lecture(fabrique(j));
        lecture.lire(morceaux);
        QTRY_COMPARE_WITH_TIMEOUT(j.lesDits(), dits, 5000);
        // Nothing more comes afterwards.
        QTest::qWait(LectureAVoixHaute::pauseEntreMorceaux + 50);
        QCOMPARE(j.lesDits(), dits);
        QCOMPARE(j.combienFaits(), 1);
    }

    // Readings asked while the engine is still being made: only the last one is heard, and
    // a stop asked meanwhile leaves nothing to hear.
    void laDerniereLectureGagne()
    {
        Journal j;
        j.bloquer = true;
        LectureAVoixHaute lecture(fabrique(j));
        lecture.lire({QStringLiteral("premier")});
        QTRY_VERIFY(j.enFabrication.load());
        lecture.lire({QStringLiteral("second"), QStringLiteral("suite")});
        j.liberation.release();
        QTRY_COMPARE_WITH_TIMEOUT(j.lesDits(), (QStringList{QStringLiteral("second"), QStringLiteral("suite")}), 5000);

        Journal k;
        k.bloquer = true;
        LectureAVoixHaute autre(fabrique(k));
        autre.lire({QStringLiteral("jamais")});
        QTRY_VERIFY(k.enFabrication.load());
        autre.arreter();
        k.liberation.release();
        QTRY_COMPARE_WITH_TIMEOUT(k.combienFaits(), 1, 5000);
        QTest::qWait(50);
        QVERIFY(k.lesDits().isEmpty());
    }

    // A stop while a piece is being said, or in the pause after it: the rest is not said.
    void arretEnCoursDeLecture_data()
    {
        QTest::addColumn<int>("dureeDire");
        QTest::newRow("pendant un morceau") << 300;
        QTest::newRow("pendant la pause") << 5;
    }
    void arretEnCoursDeLecture()
    {
        QFETCH(int, dureeDire);
        Journal j;
        j.dureeDire = dureeDire;
        LectureAVoixHaute lecture(fabrique(j));
        lecture.lire({QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")});
        QTRY_COMPARE_WITH_TIMEOUT(j.lesDits(), QStringList{QStringLiteral("un")}, 5000);
        lecture.arreter();
        QTest::qWait(j.dureeDire + LectureAVoixHaute::pauseEntreMorceaux * 2);
        QCOMPARE(j.lesDits(), QStringList{QStringLiteral("un")});
    }

    // Asked to get ready (or to read) before the check is done: one engine, kept.
    void unSeulMoteur()
    {
        Journal j;
        j.bloquer = true;
        LectureAVoixHaute lecture(fabrique(j));
        QSignalSpy connue(&lecture, &LectureAVoixHaute::voixConnue);
        lecture.verifier();
        lecture.preparer();
        j.liberation.release();
        QVERIFY(connue.wait(5000));
        lecture.lire({QStringLiteral("tout de suite")});
        QTRY_COMPARE_WITH_TIMEOUT(j.lesDits(), QStringList{QStringLiteral("tout de suite")}, 5000);
        QCOMPARE(j.combienFaits(), 1);
        QCOMPARE(j.combienDetruits(), 0);
    }

    // The program ends whatever the speech service does: with an engine still being made,
    // or stuck in saying a text (speech-dispatcher with no sound device never answers),
    // the reader goes at once. Its thread ends by itself once the engine answers, taking
    // the engine with it, and says nothing more.
    void finSansAttendreLeMoteur_data()
    {
        QTest::addColumn<bool>("pendantLaFabrication");
        QTest::newRow("pendant la fabrication") << true;
        QTest::newRow("pendant une lecture") << false;
    }
    void finSansAttendreLeMoteur()
    {
        QFETCH(bool, pendantLaFabrication);
        Journal j;
        j.bloquer = pendantLaFabrication;
        j.bloquerDire = !pendantLaFabrication;
        auto lecture = std::make_unique<LectureAVoixHaute>(fabrique(j));
        lecture->lire({QStringLiteral("un"), QStringLiteral("deux")});
        if (pendantLaFabrication)
            QTRY_VERIFY(j.enFabrication.load());
        else
            QTRY_VERIFY(j.dansDire.load());

        QElapsedTimer chrono;
        chrono.start();
        lecture.reset();
        // A bound for a hang, not a goal of speed: the reader used to wait ten seconds.
        QVERIFY2(chrono.elapsed() < 1000, qPrintable(QString::number(chrono.elapsed())));
        QCOMPARE(LectureAVoixHaute::filsEncoreEnCours(), 1);

        j.liberation.release();
        QTRY_COMPARE_WITH_TIMEOUT(LectureAVoixHaute::filsEncoreEnCours(), 0, 10000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(j.combienFaits(), 1);
        QTRY_COMPARE(j.combienDetruits(), 1);
        QCOMPARE(j.lesDits(), pendantLaFabrication ? QStringList{} : QStringList{QStringLiteral("un")});
    }

    // An idle reader's thread ends with it, and its engine with the thread.
    void finAuRepos()
    {
        Journal j;
        {
            LectureAVoixHaute lecture(fabrique(j));
            lecture.lire({QStringLiteral("bonjour")});
            QTRY_COMPARE_WITH_TIMEOUT(j.lesDits(), QStringList{QStringLiteral("bonjour")}, 5000);
        }
        QTRY_COMPARE(LectureAVoixHaute::filsEncoreEnCours(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(j.combienDetruits(), 1);
    }
};

QTEST_MAIN(TestLectureAVoixHaute)
#include "tst_lectureAVoixHaute.moc"
