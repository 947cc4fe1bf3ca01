#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class QThread;

// What reading aloud needs of a speech engine. The game's engine is Qt's, set to a French
// voice; tests give one of their own.
class MoteurParole : public QObject {
    Q_OBJECT
public:
    // Starts saying the text; a text being said is stopped first.
    virtual void dire(const QString& texte) = 0;
    virtual void arreter() = 0;

Q_SIGNALS:
    // The text given to dire has been said to its end (not sent after arreter).
    void fini();
};

// Makes the engine, on the reading thread; null when no French voice can speak. With
// speech-dispatcher this takes seconds: it lists every voice of every language it has.
using FabriqueMoteurParole = std::function<std::unique_ptr<MoteurParole>()>;

// Reading aloud on a thread of its own. The engine is made there, so no window waits for
// it; and it is made only when needed, because it keeps its list of voices (some 13 000
// with espeak-ng, 2.5 MB) for as long as it lives.
//
// Everything asked of the reader is done on its thread in the order it was asked: a reading
// asked while the engine is still being made starts once it is ready.
class LectureAVoixHaute : public QObject {
    Q_OBJECT
public:
    enum class Voix { Inconnue, Francaise, Aucune };

    explicit LectureAVoixHaute(FabriqueMoteurParole fabrique, QObject* parent = nullptr);
    // Never waits for the speech service: a thread busy in the engine (being made, or
    // stuck in a call that never returns) is left to end by itself; its work and its
    // engine go with it then, on that thread.
    ~LectureAVoixHaute() override;

    // Reading threads left running by readers already gone: the program, as it ends,
    // does not wait for them either (app/main).
    static int filsEncoreEnCours();

    // Finds out whether a French voice can speak, without keeping the engine (once; later
    // calls do nothing). voixConnue tells the answer.
    void verifier();
    // Makes the engine now and keeps it, so that the first reading starts at once.
    void preparer();
    // Says the pieces in order, with a short pause between two pieces; a new reading
    // replaces the one under way.
    void lire(const QStringList& morceaux);
    // Stops the reading under way, and any reading not yet started.
    void arreter();

    Voix voix() const { return voix_; }

    // The pause between two pieces, in milliseconds.
    static constexpr int pauseEntreMorceaux = 450;

Q_SIGNALS:
    // Sent once, on the thread that made the reader, when the answer of verifier is known.
    void voixConnue(bool francaise);

private:
    class Travail;
    // Runs f on the reading thread.
    void surLeFil(std::function<void(Travail&)> f);
    void annoncer(bool francaise);

    // Known on the thread that made the reader, once the reading thread has answered.
    Voix voix_ = Voix::Inconnue;
    bool verificationDemandee_ = false;
    // Raised by each new reading and each stop: a reading whose number is no longer the
    // current one is not started (it was replaced while the engine was being made).
    std::shared_ptr<std::atomic<int>> numeroLecture_;
    // Raised by the first reading or preparation: the engine made to answer verifier is
    // then kept rather than made a second time.
    std::shared_ptr<std::atomic<bool>> garderMoteur_;
    QThread* fil_ = nullptr;
    QPointer<Travail> travail_;
};
