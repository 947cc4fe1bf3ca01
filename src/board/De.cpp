/*
 * Makes a picture act as a focusable button: a left click released inside it, or Enter, emits
 * lance.
 */
#include "De.h"

#include "state/ui/StyleLisible.h"

#include <QKeyEvent>
#include <QPainter>
#include <QMouseEvent>

De::De(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setScaledContents(true);
}

void De::mouseReleaseEvent(QMouseEvent* e) {
    // The release must fall inside the die, so dragging off it cancels the throw.
    if (e->button() == Qt::LeftButton && isEnabled() && rect().contains(e->position().toPoint())) {
        e->accept();
        Q_EMIT lance();
        return;
    }
    QLabel::mouseReleaseEvent(e);
}

void De::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter is taken even while the die is disabled, so it never reaches the parent.
        e->accept();
        if (isEnabled()) Q_EMIT lance();
        return;
    }
    QLabel::keyPressEvent(e);
}

void De::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus()) return;
    QPainter p(this);
    StyleLisible::dessinerFocus(p, rect());
}
