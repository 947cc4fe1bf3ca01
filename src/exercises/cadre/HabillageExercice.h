#pragma once

#include "exercises/cadre/CadreExercice.h"
#include "state/ui/Fenetres.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QString>

class QComboBox;
class QWidget;

// The look every exercise window shares: plain-text labels in bold Arial coloured with the
// &H00BBGGRR& values of the windows, labels as wide as their text, drop-down lists the
// pupil cannot type in, and the pure colours a correction turns them to.
namespace HabillageExercice {
// The colours the windows use.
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

// The sentence as French writes it: an elided word against the next one ("Qu'il s'endorme",
// "J'ai dormi"), where the pieces of the engine leave a blank after the apostrophe.
QString accoleApresApostrophe(QString texte);

// One colour role of a widget, in every state.
void colorer(QWidget* w, QPalette::ColorRole role, const QColor& couleur);
// The text colour of a label, a box, a list or a button, whatever role draws it with the
// style in use, enabled or not.
void colorerTexte(QWidget* w, const QColor& couleur);
QColor couleurTexte(const QWidget* w);
// A window's background, from an &H00BBGGRR& value.
void fond(QWidget* fenetre, quint32 bgr);

// A label showing outside text (a verb, a sentence) as plain text only, in bold Arial of
// that point size (italic when asked), in an &H00BBGGRR& colour.
void habillerEtiquette(QLabel* l, const QString& nom, qreal points, quint32 couleur,
                       bool italique);
template <typename Etiquette = QLabel>
Etiquette* etiquette(QWidget* parent, const QString& nom, qreal points, quint32 couleur,
                     bool italique = false) {
    auto* l = new Etiquette(parent);
    habillerEtiquette(l, nom, points, couleur, italique);
    return l;
}

// Width of a text in a widget's font, in twips; a widget's width in twips.
int largeurTexteTwips(const QWidget* w, const QString& texte);
int largeurTwips(const QWidget* w);

// An auto-sized label, as wide and as high as its text on one line in its own font:
// keeping its top-left corner; keeping its left with its top in twips; or at (gauche, haut)
// twips.
void ajuster(QLabel* l);
void ajuster(QLabel* l, int hautTwips);
void ajuster(QLabel* l, int gaucheTwips, int hautTwips);
// Centres a widget horizontally in its parent, keeping its top; an auto-sized label
// centred with its top in twips.
void centrer(QWidget* w);
void centrer(QLabel* l, int hautTwips);

// A drop-down list without typing, nothing chosen, in bold Arial of that point size.
QComboBox* listeDeroulante(QWidget* parent, const QString& nom, qreal points);
// Empties a list and gives it one item, chosen.
void seulChoix(QComboBox* liste, const QString& item);
} // namespace HabillageExercice
