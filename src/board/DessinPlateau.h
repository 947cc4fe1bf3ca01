#pragma once

#include <QPixmap>
#include <QWidget>

class QPainter;

// The board picture, drawn in code from the squares' table of Plateau: the road, the
// start, the 57 numbered squares with the jump and fall squares marked, and the finish.
// Pawns, die, names and heads are its child widgets and stand above the drawing.
class DessinPlateau : public QWidget {
    Q_OBJECT
public:
    explicit DessinPlateau(QWidget* parent = nullptr);

    // The drawing alone at its full size (12060 x 8010 twips), for checks and tests.
    static QPixmap dessin();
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
    static void peindre(QPainter& p);

    // The drawing at the widget's size, made once per size and display factor: a pawn's
    // step repaints only the squares it crosses, copied from here, instead of drawing the
    // whole road again.
    QPixmap cache_;
    double zoomDuCache_ = 0;
};
