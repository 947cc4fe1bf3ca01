#pragma once

#include <QWidget>
#include <functional>

class QPainter;

// A transparent sheet over a window's whole surface that draws what lies between its
// widgets (a link, an arrow). Being a widget among the others, it goes with them when the
// window's content is scrolled on a screen too small for it; clicks go through it.
class CalqueDessin : public QWidget {
public:
    using Dessin = std::function<void(QPainter&)>;
    CalqueDessin(QWidget* fenetre, Dessin dessin);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Dessin dessin_;
};
