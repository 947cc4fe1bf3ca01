/*
 * Draws each pictogram with QPainter onto a transparent pixmap of the size asked. Every coordinate
 * and pen width is a fraction of that width or height, so the picture scales with it. The three
 * functions share toile for the blank canvas and are otherwise independent of one another.
 */
#include "Pictogrammes.h"

#include <QPainter>
#include <QPainterPath>

namespace {
QPixmap toile(QSize taille) {
    QPixmap pix(taille);
    // Filled transparent so that only the drawn shapes show on a button of any colour.
    pix.fill(Qt::transparent);
    return pix;
}
} // namespace

QPixmap Pictogrammes::hautParleur(QSize taille) {
    QPixmap pix = toile(taille);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal l = taille.width();
    const qreal h = taille.height();
    // The speaker: a box and its cone.
    QPainterPath corps;
    corps.moveTo(l * 0.08, h * 0.36);
    corps.lineTo(l * 0.26, h * 0.36);
    corps.lineTo(l * 0.50, h * 0.14);
    corps.lineTo(l * 0.50, h * 0.86);
    corps.lineTo(l * 0.26, h * 0.64);
    corps.lineTo(l * 0.08, h * 0.64);
    corps.closeSubpath();
    // Pen widths have a floor so that a small icon keeps visible outlines: at 16 pixels wide,
    // 16/24 is under 1, so the pen stays at 1.
    p.setPen(QPen(QColor(20, 20, 20), qMax(1.0, l / 24)));
    p.setBrush(QColor(40, 70, 160));
    p.drawPath(corps);
    // Two waves going out.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 20, 20), qMax(1.5, l / 14), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 2; ++i) {
        // The radii are 0.16 and 0.32 of the width, both centred on the mouth of the cone at half
        // the width.
        const qreal r = l * (0.16 + 0.16 * i);
        // Qt angles are in sixteenths of a degree: each arc starts at −50° and spans 100°,
        // symmetric about the rightward axis, so the waves open to the right.
        p.drawArc(QRectF(l * 0.50 - r, h * 0.5 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    }
    return pix;
}

QPixmap Pictogrammes::imprimante(QSize taille) {
    QPixmap pix = toile(taille);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal l = taille.width();
    const qreal h = taille.height();
    p.setPen(QPen(QColor(40, 40, 40), qMax(1.0, l / 20)));
    // The sheet waiting at the back.
    p.setBrush(Qt::white);
    // Drawn before the body, which then covers this sheet's lower part from 0.34 of the height
    // down to its bottom at 0.40.
    p.drawRect(QRectF(l * 0.28, h * 0.06, l * 0.44, h * 0.34));
    // The body.
    p.setBrush(QColor(120, 130, 150));
    p.drawRoundedRect(QRectF(l * 0.08, h * 0.34, l * 0.84, h * 0.38), l * 0.06, l * 0.06);
    // The printed sheet, with its lines.
    p.setBrush(Qt::white);
    // Drawn after the body, so this sheet lies over its lower edge and runs from 0.58 down to 0.94
    // of the height.
    p.drawRect(QRectF(l * 0.24, h * 0.58, l * 0.52, h * 0.36));
    p.setPen(QPen(QColor(0, 0, 255), qMax(1.0, l / 28)));
    for (int i = 0; i < 3; ++i) {
        const qreal y = h * (0.68 + 0.08 * i);
        p.drawLine(QPointF(l * 0.32, y), QPointF(l * 0.68, y));
    }
    // The green light.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 192, 0));
    // Both radii come from the width, so the light stays a circle even when the icon is not
    // square.
    p.drawEllipse(QPointF(l * 0.8, h * 0.44), l * 0.04, l * 0.04);
    return pix;
}

QPixmap Pictogrammes::sortie(QSize taille) {
    QPixmap pix = toile(taille);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal l = taille.width();
    const qreal h = taille.height();
    // The open door.
    p.setPen(QPen(QColor(60, 40, 20), qMax(1.0, l / 20)));
    p.setBrush(QColor(170, 110, 50));
    p.drawRect(QRectF(l * 0.1, h * 0.08, l * 0.45, h * 0.84));
    p.setBrush(QColor(230, 190, 60));
    // The knob sits just inside the door's right edge, which is at 0.55 of the width.
    p.drawEllipse(QPointF(l * 0.46, h * 0.52), l * 0.04, l * 0.04);
    // The red arrow out.
    QPainterPath fleche;
    // The tail starts inside the door, which ends at 0.55 of the width, so the arrow seems to come
    // out of it; the tip reaches 0.95.
    fleche.moveTo(l * 0.45, h * 0.44);
    fleche.lineTo(l * 0.7, h * 0.44);
    fleche.lineTo(l * 0.7, h * 0.32);
    fleche.lineTo(l * 0.95, h * 0.52);
    fleche.lineTo(l * 0.7, h * 0.72);
    fleche.lineTo(l * 0.7, h * 0.6);
    fleche.lineTo(l * 0.45, h * 0.6);
    fleche.closeSubpath();
    p.setPen(QPen(QColor(120, 0, 0), qMax(1.0, l / 32)));
    p.setBrush(QColor(255, 0, 0));
    p.drawPath(fleche);
    return pix;
}
