// The sound module: the only part of the program that links Qt Multimedia.
#include "state/ui/LecteurSon.h"

#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <map>
#include <memory>

namespace {
class LecteurSonQt final : public LecteurSon {
public:
    // Making the first effect brings the media back-end up, so that the first sound the
    // pupil hears does not wait for it.
    LecteurSonQt() : amorce_(std::make_unique<QSoundEffect>()) {}

    ~LecteurSonQt() override { attendreChargements(); }

    // Each file is read once and kept: the die, the pawn's steps and the applause come back
    // all game long, and a sound played again starts at once. A new sound stops the others.
    void jouer(const QString& chemin) override
    {
        for (auto& [fichier, effet] : effets_)
            effet->stop();
        std::unique_ptr<QSoundEffect>& effet = effets_[chemin];
        if (!effet) {
            effet = std::make_unique<QSoundEffect>();
            effet->setSource(QUrl::fromLocalFile(chemin));
        }
        effet->play();
    }

private:
    bool chargementEnCours() const
    {
        for (const auto& [fichier, effet] : effets_) {
            if (effet->status() == QSoundEffect::Loading)
                return true;
        }
        return false;
    }

    // An effect dropped while Qt Multimedia is still reading its file leaves the reader's
    // request and buffers behind in Qt's loading thread. When the program closes that soon
    // after a sound (a pupil who quits as the die rolls), give the reading a moment to end;
    // a file that never finishes does not hold the program back more than a second.
    void attendreChargements()
    {
        if (!chargementEnCours())
            return;
        QEventLoop boucle;
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, &boucle, &QEventLoop::quit);
        for (auto& [fichier, effet] : effets_) {
            QObject::connect(effet.get(), &QSoundEffect::statusChanged, &boucle, [this, &boucle] {
                if (!chargementEnCours())
                    boucle.quit();
            });
        }
        limite.start(1000);
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    }

    std::unique_ptr<QSoundEffect> amorce_;
    std::map<QString, std::unique_ptr<QSoundEffect>> effets_;
};
} // namespace

extern "C" Q_DECL_EXPORT LecteurSon* tempolino_creerLecteurSon()
{
    return new LecteurSonQt;
}
