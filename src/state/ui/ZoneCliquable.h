#pragma once

#include <QLabel>

// A label or picture the pupil can press: the start button, the head that leads to the
// credits, the mail and web addresses. Shows a hand cursor.
class ZoneCliquable : public QLabel {
    Q_OBJECT
public:
    explicit ZoneCliquable(QWidget* parent = nullptr);

Q_SIGNALS:
    void appuye();
    void relache();
    void clique();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // Without a mouse: Space presses it, as Enter does where the window has no default
    // button; the focus shows as a frame around it.
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
