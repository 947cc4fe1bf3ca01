#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QLabel;
class QWidget;

// Small drawing helpers shared by the windows of exercises 8 to 13: their labels are all
// plain-text Arial, coloured in the &H00BBGGRR& form and often auto-sized.
namespace DessinExercices8a13 {
// The colours these windows use.
constexpr quint32 fondGris = 0x00C0C0C0;
constexpr quint32 grisFonce = 0x00404040;
constexpr quint32 bleu = 0x00FF0000;
constexpr quint32 jaune = 0x0000FFFF;
constexpr quint32 blanc = 0x00FFFFFF;
constexpr quint32 noir = 0x00000000;

// The pure colours of the corrections: RGB(255, 0, 0), RGB(0, 0, 255)...
inline QColor rouge() {
    return QColor(255, 0, 0);
}
inline QColor bleuPur() {
    return QColor(0, 0, 255);
}
inline QColor blancPur() {
    return QColor(255, 255, 255);
}
inline QColor noirPur() {
    return QColor(0, 0, 0);
}

// A colour of the widget's palette.
void colorer(QWidget* w, QPalette::ColorRole role, const QColor& couleur);
// The text colour of a label, a check box or an option button.
void colorerTexte(QWidget* w, const QColor& couleur);
QColor couleurTexte(const QWidget* w);
// The window's own background colour.
void fond(QWidget* fenetre, quint32 bgr);

// A plain-text label in Arial (bold, italic when asked), of the given colour.
QLabel* etiquette(QWidget* parent, const QString& nom, qreal points, quint32 couleur,
                  bool italique = false);
// Gives an auto-sized label the width and height of its text on one line, keeping its
// top-left corner.
void ajuster(QLabel* l);
// Centres a widget horizontally in its parent, keeping its top.
void centrer(QWidget* w);
} // namespace DessinExercices8a13
