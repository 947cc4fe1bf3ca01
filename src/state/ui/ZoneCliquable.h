#pragma once

#include <QLabel>

// A label or picture the pupil can press: the start button, the head that leads to the
// credits, the mail and web addresses. Shows a hand cursor.
class ZoneCliquable : public QLabel {
    Q_OBJECT
public:
    explicit ZoneCliquable(QWidget* parent = nullptr);

    // Shows a text. Stands in front of QLabel::setText (not virtual: call it on a
    // ZoneCliquable, or through Fenetres::texteBrut) so that no text document is built for it.
    void setText(const QString& texte);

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
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    template <typename Action>
    void sansDocument(Action action);
};
