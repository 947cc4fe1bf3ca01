/*
 * Implements the colour and sizing helpers of the windows of exercises 8 to 13. Each colour change
 * copies the widget's palette, sets the roles and puts it back. etiquette builds a plain-text bold
 * Arial label through CadreExercice::arialGras and colours it through colorerTexte. ajuster gives
 * a label the size of its text on one line, and centrer then moves it using that width, so ajuster
 * has to run before centrer.
 */
#include "DessinExercices8a13.h"

#include "CadreExercice.h"
#include "state/ui/Fenetres.h"

#include <QFontMetrics>
#include <QLabel>

void DessinExercices8a13::colorer(QWidget* w, QPalette::ColorRole role, const QColor& couleur) {
    QPalette pal = w->palette();
    pal.setColor(role, couleur);
    w->setPalette(pal);
}

void DessinExercices8a13::colorerTexte(QWidget* w, const QColor& couleur) {
    // Check boxes and option buttons draw their text in the button-text colour with some
    // styles and in the window-text colour with others: both are set.
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, couleur);
    pal.setColor(QPalette::ButtonText, couleur);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, couleur);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, couleur);
    w->setPalette(pal);
}

// Reads the Active group's window-text colour, which is the colour colorerTexte sets for
// WindowText.
QColor DessinExercices8a13::couleurTexte(const QWidget* w) {
    return w->palette().color(QPalette::Active, QPalette::WindowText);
}

void DessinExercices8a13::fond(QWidget* fenetre, quint32 bgr) {
    // Without auto-fill, a child widget does not paint its Window role, so the colour set next
    // would stay invisible.
    fenetre->setAutoFillBackground(true);
    colorer(fenetre, QPalette::Window, Fenetres::couleurBGR(bgr));
}

QLabel* DessinExercices8a13::etiquette(QWidget* parent, const QString& nom, qreal points,
                                       quint32 couleur, bool italique) {
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    QFont f = CadreExercice::arialGras(points);
    f.setItalic(italique);
    l->setFont(f);
    l->setMargin(0);
    l->setContentsMargins(0, 0, 0, 0);
    colorerTexte(l, Fenetres::couleurBGR(couleur));
    return l;
}

void DessinExercices8a13::ajuster(QLabel* l) {
    const QFontMetrics m(l->font());
    // Both sides of the frame count, hence twice the frame width.
    const int cadre = 2 * l->frameWidth();
    // A framed label gets 4 more pixels. For example, a 50-pixel text with a 1-pixel frame gives
    // 50 + 2 + 4 = 56 wide and the text height + 2 high. Without a frame it is exactly 50 by the
    // text height.
    l->resize(m.horizontalAdvance(l->text()) + cadre + (l->frameWidth() ? 4 : 0),
              m.height() + cadre);
}

void DessinExercices8a13::centrer(QWidget* w) {
    // A widget without a parent is left where it is.
    if (!w->parentWidget()) return;
    w->move((w->parentWidget()->width() - w->width()) / 2, w->y());
}
