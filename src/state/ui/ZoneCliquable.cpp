#include "ZoneCliquable.h"

#include <QMouseEvent>

ZoneCliquable::ZoneCliquable(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ZoneCliquable::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        Q_EMIT appuye();
    QLabel::mousePressEvent(e);
}

void ZoneCliquable::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        Q_EMIT relache();
        if (rect().contains(e->position().toPoint()))
            Q_EMIT clique();
    }
    QLabel::mouseReleaseEvent(e);
}
