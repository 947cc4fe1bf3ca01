#include "LectureAVoixHaute.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The part of the reader that lives on its thread: the engine, the pieces still to say and
// the pause between two of them.
class LectureAVoixHaute::Travail : public QObject {
    Q_OBJECT
public:
    Travail(FabriqueMoteurParole fabrique, std::shared_ptr<std::atomic<int>> numero,
            std::shared_ptr<std::atomic<bool>> garder)
        : fabrique_(std::move(fabrique))
        , numeroLecture_(std::move(numero))
        , garderMoteur_(std::move(garder))
        , pause_(this)
    {
        pause_.setSingleShot(true);
        pause_.setInterval(pauseEntreMorceaux);
        connect(&pause_, &QTimer::timeout, this, &Travail::direSuivant);
    }

    void verifier()
    {
        const bool dejaFait = moteur_ != nullptr;
        moteurPret();
        if (!dejaFait && !garderMoteur_->load())
            oublierMoteur();
    }

    void preparer() { moteurPret(); }

    void lire(int numero, const QStringList& morceaux)
    {
        if (numero != numeroLecture_->load() || !moteurPret())
            return;
        // Replaced or stopped while the engine was being made: that reading is over.
        if (numero != numeroLecture_->load())
            return;
        pause_.stop();
        moteur_->arreter();
        morceaux_.clear();
        for (const QString& m : morceaux)
            if (!m.trimmed().isEmpty())
                morceaux_ << m.trimmed();
        direSuivant();
    }

    void arreter()
    {
        morceaux_.clear();
        pause_.stop();
        if (moteur_)
            moteur_->arreter();
    }

Q_SIGNALS:
    // Sent once, when the engine has been made or found impossible to make.
    void verifiee(bool francaise);

private:
    // The engine, made if it is not there yet; false when no French voice can speak (asked
    // once: the answer does not change while the program runs).
    bool moteurPret()
    {
        if (!moteur_ && !sansVoix_) {
            moteur_ = fabrique_();
            sansVoix_ = moteur_ == nullptr;
            if (moteur_)
                connect(moteur_.get(), &MoteurParole::fini, this, [this] {
                    if (!morceaux_.isEmpty())
                        pause_.start();
                });
            if (!reponseDonnee_) {
                reponseDonnee_ = true;
                Q_EMIT verifiee(moteur_ != nullptr);
            }
        }
        return moteur_ != nullptr;
    }

    void oublierMoteur()
    {
        moteur_.reset();
#ifdef __GLIBC__
        // Thousands of small blocks just freed: their pages go back to the system now.
        malloc_trim(0);
#endif
    }

    void direSuivant()
    {
        if (moteur_ && !morceaux_.isEmpty())
            moteur_->dire(morceaux_.takeFirst());
    }

    FabriqueMoteurParole fabrique_;
    std::shared_ptr<std::atomic<int>> numeroLecture_;
    std::shared_ptr<std::atomic<bool>> garderMoteur_;
    std::unique_ptr<MoteurParole> moteur_;
    bool sansVoix_ = false;
    bool reponseDonnee_ = false;
    QStringList morceaux_;
    QTimer pause_;
};

namespace {
// How long the reader, as it goes, gives its thread to end. An idle thread ends in far
// less; one that does not is inside the speech service, which may never answer (with no
// sound device speech-dispatcher does not), and is not waited for.
constexpr int attenteFinMs = 250;

// Reading threads still running after their reader went.
std::atomic<int> filsLaisses{0};
} // namespace

int LectureAVoixHaute::filsEncoreEnCours()
{
    return filsLaisses.load();
}

LectureAVoixHaute::LectureAVoixHaute(FabriqueMoteurParole fabrique, QObject* parent)
    : QObject(parent)
    , numeroLecture_(std::make_shared<std::atomic<int>>(0))
    , garderMoteur_(std::make_shared<std::atomic<bool>>(false))
    , fil_(new QThread)
{
    fil_->setObjectName(QStringLiteral("Lecture à voix haute"));
    auto* travail = new Travail(std::move(fabrique), numeroLecture_, garderMoteur_);
    travail->moveToThread(fil_);
    travail_ = travail;
    // The engine goes with the work on the reading thread, whenever that thread ends.
    connect(fil_, &QThread::finished, travail, &QObject::deleteLater);
    connect(travail, &Travail::verifiee, this, &LectureAVoixHaute::annoncer);
    fil_->start();
}

LectureAVoixHaute::~LectureAVoixHaute()
{
    numeroLecture_->fetch_add(1);
    fil_->quit();
    if (fil_->wait(QDeadlineTimer(attenteFinMs))) {
        delete fil_;
        return;
    }
    // Stuck in the speech service: the thread is left to end by itself (its work and the
    // engine then go with it) or with the process. Nothing it holds belongs to the reader.
    // The thread object goes once the thread has ended, if the program is still running.
    filsLaisses.fetch_add(1);
    QThread* fil = fil_;
    auto fini = std::make_shared<std::atomic<bool>>(false);
    connect(fil, &QThread::finished, fil, [fil, fini] {
        if (!fini->exchange(true)) {
            filsLaisses.fetch_sub(1);
            fil->deleteLater();
        }
    }, Qt::DirectConnection);
    // It may have ended between the wait and the connection, and then nothing tells it.
    if (fil->wait(0)) {
        if (!fini->exchange(true)) {
            filsLaisses.fetch_sub(1);
            delete fil;
        }
        return;
    }
    qWarning("La lecture à voix haute ne répond pas : le programme ne l'attend pas.");
}

void LectureAVoixHaute::surLeFil(std::function<void(Travail&)> f)
{
    if (Travail* t = travail_.data())
        QMetaObject::invokeMethod(t, [t, f = std::move(f)] { f(*t); }, Qt::QueuedConnection);
}

void LectureAVoixHaute::verifier()
{
    if (verificationDemandee_)
        return;
    verificationDemandee_ = true;
    surLeFil([](Travail& t) { t.verifier(); });
}

void LectureAVoixHaute::preparer()
{
    if (voix_ == Voix::Aucune)
        return;
    garderMoteur_->store(true);
    surLeFil([](Travail& t) { t.preparer(); });
}

void LectureAVoixHaute::lire(const QStringList& morceaux)
{
    if (voix_ == Voix::Aucune)
        return;
    garderMoteur_->store(true);
    const int numero = numeroLecture_->fetch_add(1) + 1;
    surLeFil([numero, morceaux](Travail& t) { t.lire(numero, morceaux); });
}

void LectureAVoixHaute::arreter()
{
    numeroLecture_->fetch_add(1);
    surLeFil([](Travail& t) { t.arreter(); });
}

void LectureAVoixHaute::annoncer(bool francaise)
{
    voix_ = francaise ? Voix::Francaise : Voix::Aucune;
    Q_EMIT voixConnue(francaise);
}

#include "LectureAVoixHaute.moc"
