#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QComboBox;
class QLabel;
class QWidget;

// The lettering shared by the windows of exercises 14 to 19: labels in Arial of a given
// size and colour, auto-sized labels as wide as their text, drop-down lists the pupil
// cannot type in, and the colours a correction turns them to.
namespace Habillage14a19 {
// One colour role of a widget.
void colorer(QWidget* w, QPalette::ColorRole role, const QColor& couleur);
// The text colour of a label, a list or a text box, whatever role draws it.
void couleurTexte(QWidget* w, const QColor& couleur);
// A window's background, from an &H00BBGGRR& value.
void fond(QWidget* fenetre, quint32 bgr);

// A plain-text label in Arial of that point size, bold (and italic when asked), in an
// &H00BBGGRR& colour.
QLabel* etiquette(QWidget* parent, const QString& nom, qreal points, quint32 couleur,
                  bool italique = false);
// An auto-sized label: as wide and as high as its text in its own font, its top-left
// corner at (gauche, haut) twips.
void ajuster(QLabel* l, int gaucheTwips, int hautTwips);
// Centres a widget horizontally in its parent, keeping its top.
void centrer(QWidget* w);

// A drop-down list without typing, nothing chosen, in bold Arial of that point size.
QComboBox* listeDeroulante(QWidget* parent, const QString& nom, qreal points);
// Empties a list and gives it one item, chosen.
void seulChoix(QComboBox* liste, const QString& item);
} // namespace Habillage14a19
