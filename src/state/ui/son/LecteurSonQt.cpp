// The sound module: the only part of the program that links Qt Multimedia.
#include "state/ui/LecteurSon.h"

#include <QSoundEffect>
#include <QUrl>
#include <memory>

namespace {
class LecteurSonQt final : public LecteurSon {
public:
    // Making the first effect brings the media back-end up, so that the first sound the
    // pupil hears does not wait for it.
    LecteurSonQt() : son_(std::make_unique<QSoundEffect>()) {}

    void jouer(const QString& chemin) override
    {
        son_ = std::make_unique<QSoundEffect>();
        son_->setSource(QUrl::fromLocalFile(chemin));
        son_->play();
    }

private:
    std::unique_ptr<QSoundEffect> son_;
};
} // namespace

extern "C" Q_DECL_EXPORT LecteurSon* tempolino_creerLecteurSon()
{
    return new LecteurSonQt;
}
