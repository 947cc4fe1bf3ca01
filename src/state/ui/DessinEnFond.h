#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>

// A picture of the program folder drawn on another thread while the window that shows it is
// being built: an SVG picture takes milliseconds to read and draw, which the welcome window
// would otherwise add to the wait before it shows. image() gives the same picture as
// Fenetres::image, waiting for the drawing if it is not done yet. A picture that is not an
// SVG (or is missing) is made by image() itself, on the calling thread.
class DessinEnFond {
public:
    DessinEnFond(const QString& cheminAppli, const QString& nom, QSize taille);
    ~DessinEnFond();
    DessinEnFond(const DessinEnFond&) = delete;
    DessinEnFond& operator=(const DessinEnFond&) = delete;

    QPixmap image();

private:
    struct Travail;
    std::shared_ptr<Travail> travail_;
    QString cheminAppli_;
    QString nom_;
    QSize taille_;
};
