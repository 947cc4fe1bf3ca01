#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

class QPainter;
class QRegion;

// The board picture, drawn in code from the squares' table of Plateau: the road, the
// start, the 57 numbered squares with the jump and fall squares marked, and the finish.
// Pawns, die, names and heads are its child widgets and stand above the drawing.
class DessinPlateau : public QWidget {
    Q_OBJECT
public:
    explicit DessinPlateau(QWidget* parent = nullptr);

    // The drawing alone at its full size (12060 x 8010 twips), for checks and tests; given a
    // zone (in pixels), only what shows in it, as a pawn's step repaints it.
    static QPixmap dessin(const QRect& zone = QRect());
    // The hole a pawn falls into, drawn at the given size in pixels.
    static QPixmap imageTrou(int taille);

    // Board size in twips.
    static constexpr int largeur = 12060;
    static constexpr int hauteur = 8010;
    // Side of a square's tile, in twips.
    static constexpr int coteCase = 780;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // Draws what shows in the zone (in pixels): a pawn's step repaints a few squares, and
    // each piece of the drawing is skipped unless it reaches the zone. (The board is not
    // kept as a picture beside the window's own: at the sizes a classroom screen gives, that
    // copy was four megabytes.)
    static void peindre(QPainter& p, const QRegion& zone);
};
