#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// Fonts and colours of the setup windows.
namespace Apparence {
// Arial in the given point size (Liberation Sans has the same metrics).
QFont arial(double points, bool gras);
// Text colour of a label, check box or button, the same whether enabled or not.
void couleurTexte(QWidget* w, const QColor& couleur);
QColor couleurTexte(const QWidget* w);
// Opaque background colour.
void couleurFond(QWidget* w, const QColor& couleur);
// objectName of element i of a control array: "Text1_0" for Text1(0).
QString nomIndexe(const char* base, int i);
} // namespace Apparence
