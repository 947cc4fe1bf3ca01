/*
 * Thin wrappers over Qt fonts and palettes for the setup windows: fonts and text colour go through
 * Fenetres, while the background colour and the indexed object names are built here.
 */
#include "Apparence.h"

#include "state/ui/Fenetres.h"

#include <QWidget>

QFont Apparence::arial(double points, bool gras) {
    return Fenetres::arial(points, gras);
}

void Apparence::couleurTexte(QWidget* w, const QColor& couleur) {
    Fenetres::colorerTexte(w, couleur);
}

QColor Apparence::couleurTexte(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// Base is set along with Window so that input widgets take the colour as well. Without
// autoFillBackground, a plain widget such as a label would not paint the Window colour.
void Apparence::couleurFond(QWidget* w, const QColor& couleur) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, couleur);
    pal.setColor(QPalette::Base, couleur);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QString Apparence::nomIndexe(const char* base, int i) {
    return QString::fromLatin1(base) + QLatin1Char('_') + QString::number(i);
}
