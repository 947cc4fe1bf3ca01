#pragma once

#include "CadreExercice.h"
#include "state/ui/Fenetres.h"

#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

// Small helpers shared by the windows of exercises 2 to 7: their labels are plain text in
// bold Arial, coloured with the &H00BBGGRR& values of the windows, and many of them are
// as wide as their text.
namespace Controles2a7 {

// The sentence as French writes it: an elided word against the next one ("Qu'il s'endorme",
// "J'ai dormi"), where the pieces of the engine leave a blank after the apostrophe.
inline QString accoleApresApostrophe(QString texte) {
    static const QRegularExpression apresApostrophe(QStringLiteral("' +"));
    return texte.replace(apresApostrophe, QStringLiteral("'"));
}

inline void colorer(QWidget* w, QPalette::ColorRole role, const QColor& couleur) {
    QPalette pal = w->palette();
    pal.setColor(role, couleur);
    w->setPalette(pal);
}

inline void fond(QWidget* fenetre, quint32 bgr) {
    colorer(fenetre, QPalette::Window, Fenetres::couleurBGR(bgr));
}

// A label showing outside text (a verb, a sentence) as plain text only.
template <typename Etiquette = QLabel>
Etiquette* etiquette(QWidget* parent, const QString& nom, qreal points, quint32 couleur,
                     bool italique = false) {
    auto* l = new Etiquette(parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    QFont f = CadreExercice::arialGras(points);
    f.setItalic(italique);
    l->setFont(f);
    l->setMargin(0);
    l->setContentsMargins(0, 0, 0, 0);
    colorer(l, QPalette::WindowText, Fenetres::couleurBGR(couleur));
    return l;
}

// Width of a text in a widget's font, in twips.
inline int largeurTexteTwips(const QWidget* w, const QString& texte) {
    return Fenetres::enTwips(QFontMetrics(w->font()).horizontalAdvance(texte));
}

// An auto-sized label: as wide as its text, its left kept, its top in twips.
inline void ajuster(QLabel* l, int hautTwips) {
    const QFontMetrics m(l->font());
    l->setGeometry(l->x(), Fenetres::enPixels(hautTwips), m.horizontalAdvance(l->text()),
                   m.height());
}

// An auto-sized label centred in the width of its parent.
inline void centrer(QLabel* l, int hautTwips) {
    ajuster(l, hautTwips);
    l->move((l->parentWidget()->width() - l->width()) / 2, l->y());
}

inline int largeurTwips(const QWidget* w) {
    return Fenetres::enTwips(w->width());
}

} // namespace Controles2a7
