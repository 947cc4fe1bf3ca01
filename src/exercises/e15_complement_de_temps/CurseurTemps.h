#pragma once

#include <QSlider>

// The slider of exercise 15: three marks, top to bottom, and, until a time is chosen, no
// handle at all, so that the window never shows a time the pupil did not choose. While it
// has no handle, a click on it names the mark nearest to the click; the window decides
// whether that moves it.
class CurseurTemps : public QSlider {
    Q_OBJECT
public:
    explicit CurseurTemps(QWidget* parent = nullptr);

    // The mark shown (1..3), 0 while none is.
    int position() const { return aUnePosition_ ? value() : 0; }
    bool aUnePosition() const { return aUnePosition_; }
    // Shows the handle at mark p (1..3) without telling anyone; 0 hides it again.
    void montrerPosition(int p);

Q_SIGNALS:
    // A click on the slider while it has no handle, at mark p.
    void marqueDesignee(int p);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool aUnePosition_ = false;
};
