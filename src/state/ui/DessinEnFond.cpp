/*
 * Starts drawing an SVG picture on the global thread pool when the object is built, and image()
 * waits for it. Any other case, and a drawing that fails, falls back to Fenetres::image on the
 * calling thread.
 */
#include "DessinEnFond.h"

#include "state/Ressources.h"
#include "state/ui/Fenetres.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QSemaphore>
#include <QThreadPool>

// Shared with the drawing thread, which may outlive the window that asked for the picture.
struct DessinEnFond::Travail {
    // Released once by the worker after it stores dessin, so acquiring it means dessin is ready.
    QSemaphore fini;
    QImage dessin;
};

DessinEnFond::DessinEnFond(const QString& cheminAppli, const QString& nom, QSize taille)
    : cheminAppli_(cheminAppli)
    , nom_(nom)
    , taille_(taille)
{
    const QString chemin = Ressources::cheminRessource(cheminAppli, nom);
    // Only an existing SVG with a non-empty size is drawn ahead; otherwise travail_ stays empty.
    if (!chemin.endsWith(QLatin1String(".svg")) || taille.isEmpty() || !QFileInfo::exists(chemin))
        return;
    // The screen density is read here, on the constructing thread, and passed into the task.
    const qreal densite = qApp ? qApp->devicePixelRatio() : 1.0;
    travail_ = std::make_shared<Travail>();
    // The task holds its own copy of the shared pointer, so Travail lives until both sides are
    // done.
    QThreadPool::globalInstance()->start([travail = travail_, chemin, taille, densite] {
        travail->dessin = Fenetres::dessinSvg(chemin, taille, densite);
        travail->fini.release();
    });
}

DessinEnFond::~DessinEnFond() = default;

QPixmap DessinEnFond::image()
{
    if (travail_) {
        travail_->fini.acquire();
        QImage dessin = std::move(travail_->dessin);
        // Reset after one use, so a second call to image() draws again on the calling thread.
        travail_.reset();
        // An SVG the renderer cannot read gives a null image here.
        if (!dessin.isNull())
            return QPixmap::fromImage(std::move(dessin));
    }
    return Fenetres::image(cheminAppli_, nom_, taille_);
}
