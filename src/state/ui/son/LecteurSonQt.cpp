// The sound module: the only part of the program that links Qt Multimedia.
#include "state/FichierWav.h"
#include "state/ui/LecteurSon.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <map>
#include <memory>

namespace {
QAudioFormat formatDe(const FichierWav& son)
{
    QAudioFormat format;
    format.setSampleRate(son.frequence);
    format.setChannelCount(son.canaux);
    switch (son.bitsParEchantillon) {
    case 8: format.setSampleFormat(QAudioFormat::UInt8); break;
    case 16: format.setSampleFormat(QAudioFormat::Int16); break;
    default:
        format.setSampleFormat(son.flottant ? QAudioFormat::Float : QAudioFormat::Int32);
        break;
    }
    return format;
}

// The game's sounds are short WAV files, read here once each and handed to the sound
// output straight from memory. (Qt's sound-effect class reads its files through the network
// access layer, which brings Qt Network, Kerberos and the proxy library into the game for
// a few local files.)
class LecteurSonQt final : public LecteurSon {
public:
    // Asking for the output brings the media back-end up, so that the first sound the
    // pupil hears does not wait for it.
    LecteurSonQt() : sortieDuLecteur_(QMediaDevices::defaultAudioOutput()) {}

    ~LecteurSonQt() override
    {
        if (lecteur_)
            lecteur_->stop();
    }

    // Each file is read once and kept: the die, the pawn's steps and the applause come back
    // all game long. A new sound stops the one playing.
    void jouer(const QString& chemin) override
    {
        if (lecteur_)
            lecteur_->stop();
        auto son = sons_.find(chemin);
        if (son == sons_.end())
            son = sons_.emplace(chemin, FichierWav::lire(chemin)).first;
        if (!son->second.valide())
            return;
        // The output chosen on the desktop now (headphones plugged in since the last sound).
        const QAudioDevice sortie = QMediaDevices::defaultAudioOutput();
        if (sortie.isNull())
            return;
        const QAudioFormat format = formatDe(son->second);
        if (!lecteur_ || lecteur_->format() != format || sortie != sortieDuLecteur_) {
            lecteur_.reset();
            sortieDuLecteur_ = sortie;
            lecteur_ = std::make_unique<QAudioSink>(sortie, format);
        }
        morceau_.close();
        morceau_.setData(son->second.echantillons);
        morceau_.open(QIODevice::ReadOnly);
        lecteur_->start(&morceau_);
    }

private:
    std::map<QString, FichierWav> sons_;
    QAudioDevice sortieDuLecteur_;
    // The samples being played; declared before the output, which reads them until it is
    // gone.
    QBuffer morceau_;
    std::unique_ptr<QAudioSink> lecteur_;
};
} // namespace

extern "C" Q_DECL_EXPORT LecteurSon* tempolino_creerLecteurSon()
{
    return new LecteurSonQt;
}
