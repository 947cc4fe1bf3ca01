#include "ZoneCliquable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "StyleLisible.h"

ZoneCliquable::ZoneCliquable(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ZoneCliquable::setText(const QString& texte)
{
    sansDocument([&] { QLabel::setText(texte); });
}

bool ZoneCliquable::event(QEvent* e)
{
    // The label looks again at its text when it is first polished, just before it shows.
    if (e->type() == QEvent::Polish) {
        bool traite = false;
        sansDocument([&] { traite = QLabel::event(e); });
        return traite;
    }
    return QLabel::event(e);
}

template <typename Action>
void ZoneCliquable::sansDocument(Action action)
{
    // A label that takes the focus builds a whole text document for its text, even a plain
    // one: the first costs milliseconds on the way to the welcome window, and an exercise
    // would build one per word. This zone draws a plain text itself (paintEvent), so the
    // label is asked about its text while it does not take the focus; a focus that comes
    // later builds the document then, as a label does.
    const Qt::FocusPolicy politique = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    action();
    setFocusPolicy(politique);
}

void ZoneCliquable::keyPressEvent(QKeyEvent* e)
{
    bool appuyer = e->key() == Qt::Key_Space;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter belongs to the window's default button (the pencil of the exercises).
        appuyer = true;
        for (const QPushButton* b : window()->findChildren<QPushButton*>())
            if (b->isDefault() && b->isVisible() && b->isEnabled())
                appuyer = false;
    }
    if (!appuyer || e->isAutoRepeat()) {
        QLabel::keyPressEvent(e);
        return;
    }
    e->accept();
    Q_EMIT appuye();
    Q_EMIT relache();
    Q_EMIT clique();
}

void ZoneCliquable::paintEvent(QPaintEvent* e)
{
    // A label that takes the focus draws its text through a text document, which would
    // bypass the readable style: a plain text is drawn here the way any label draws it.
    const bool texteSimple = pixmap().isNull() && !text().isEmpty() &&
                             (textFormat() == Qt::PlainText ||
                              (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text())));
    if (!texteSimple) {
        QLabel::paintEvent(e);
    } else {
        QPainter p(this);
        drawFrame(&p);
        const int m = margin();
        const QRect zone = contentsRect().adjusted(m, m, -m, -m);
        style()->drawItemText(&p, zone, int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0),
                              palette(), isEnabled(), text(), foregroundRole());
    }
    if (!hasFocus())
        return;
    QPainter p(this);
    StyleLisible::dessinerFocus(p, rect());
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
