/*
 * Lays a see-through widget over its window and hands each repaint to the drawing function it was
 * given.
 */
#include "exercises/cadre/CalqueDessin.h"

#include <QPainter>

CalqueDessin::CalqueDessin(QWidget* fenetre, Dessin dessin)
    : QWidget(fenetre), dessin_(std::move(dessin)) {
    setObjectName(QStringLiteral("calqueDessin"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(fenetre->rect());
    // Raised so that it paints above the sibling widgets created before it.
    raise();
}

void CalqueDessin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    dessin_(p);
}
