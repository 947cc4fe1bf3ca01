/*
 * Draws a vertical slider that can show no handle at all, and turns a click on it while handleless
 * into the mark under the click. montrerPosition sets the flag aUnePosition_ and, when the mark is
 * in range, sets the value with signals blocked. paintEvent reads the flag to leave the handle
 * out. mousePressEvent emits marqueDesignee while there is no handle, and otherwise hands the
 * press to QSlider.
 */
#include "exercises/e15_complement_de_temps/CurseurTemps.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStylePainter>

CurseurTemps::CurseurTemps(QWidget* parent) : QSlider(Qt::Vertical, parent) {}

void CurseurTemps::montrerPosition(int p) {
    // Any p outside the range, 0 included, clears the flag and leaves the old value in place;
    // position() then reports 0 whatever value() holds.
    aUnePosition_ = p >= minimum() && p <= maximum();
    if (aUnePosition_) {
        // Blocking signals keeps valueChanged from reaching the window, which calls back into this
        // method when it moves the slider.
        const QSignalBlocker bloque(this);
        setValue(p);
    }
    // Repaints even when the value is unchanged, because the handle may have to appear or vanish.
    update();
}

void CurseurTemps::paintEvent(QPaintEvent*) {
    QStylePainter peintre(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    // Starting from the groove alone drops the handle that initStyleOption asks for; it is added
    // back only while a mark is shown.
    opt.subControls = QStyle::SC_SliderGroove;
    if (tickPosition() != NoTicks) opt.subControls |= QStyle::SC_SliderTickmarks;
    if (aUnePosition_) opt.subControls |= QStyle::SC_SliderHandle;
    peintre.drawComplexControl(QStyle::CC_Slider, opt);
}

void CurseurTemps::mousePressEvent(QMouseEvent* e) {
    if (aUnePosition_ || e->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(e);
        return;
    }
    // The mark whose handle would stand under the click.
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect rainure =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect poignee =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    // course is how far the handle's top can travel; y is the click moved back to the handle's top
    // and made relative to the groove, then clamped to 0..course. With course 80 and y 30 on the
    // range 1..3, the result is 1 + (2*30 + 40)/80 = 2, the middle mark.
    const int course = rainure.height() - poignee.height();
    const int y = qRound(e->position().y()) - poignee.height() / 2 - rainure.y();
    // The press is accepted and not passed to QSlider, so the slider never moves itself here; only
    // the window's answer to the signal can show a handle.
    e->accept();
    Q_EMIT marqueDesignee(QStyle::sliderValueFromPosition(minimum(), maximum(), qBound(0, y, course),
                                                          course, opt.upsideDown));
}
