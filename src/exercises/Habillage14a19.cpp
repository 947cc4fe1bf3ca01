/*
 * Implements the lettering helpers of the windows of exercises 14 to 19. Colours go through a copy
 * of the widget's palette that is set back. Labels and drop-down lists take bold Arial from
 * CadreExercice::arialGras. ajuster places a label from twips and sizes it to its text, and
 * centrer then moves it horizontally using that width, so ajuster comes first.
 */
#include "Habillage14a19.h"

#include "CadreExercice.h"
#include "state/ui/Fenetres.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>

using Fenetres::enPixels;

void Habillage14a19::colorer(QWidget* w, QPalette::ColorRole role, const QColor& couleur) {
    QPalette pal = w->palette();
    pal.setColor(role, couleur);
    w->setPalette(pal);
}

void Habillage14a19::couleurTexte(QWidget* w, const QColor& couleur) {
    QPalette pal = w->palette();
    // A label draws its text with WindowText, a line edit with Text and a button-like control with
    // ButtonText. Setting all three gives the same colour whatever kind of widget is passed.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, couleur);
    w->setPalette(pal);
}

void Habillage14a19::fond(QWidget* fenetre, quint32 bgr) {
    colorer(fenetre, QPalette::Window, Fenetres::couleurBGR(bgr));
}

QLabel* Habillage14a19::etiquette(QWidget* parent, const QString& nom, qreal points,
                                  quint32 couleur, bool italique) {
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    QFont police = CadreExercice::arialGras(points);
    police.setItalic(italique);
    l->setFont(police);
    l->setContentsMargins(0, 0, 0, 0);
    l->setMargin(0);
    colorer(l, QPalette::WindowText, Fenetres::couleurBGR(couleur));
    return l;
}

void Habillage14a19::ajuster(QLabel* l, int gaucheTwips, int hautTwips) {
    const QFontMetrics m(l->font());
    // Italic letters lean past their advance: a few pixels keep the last one whole.
    const int marge = l->font().italic() ? 4 : 0;
    l->setGeometry(enPixels(gaucheTwips), enPixels(hautTwips),
                   m.horizontalAdvance(l->text()) + marge, m.height());
}

void Habillage14a19::centrer(QWidget* w) {
    if (!w->parentWidget()) return;
    w->move((w->parentWidget()->width() - w->width()) / 2, w->y());
}

QComboBox* Habillage14a19::listeDeroulante(QWidget* parent, const QString& nom, qreal points) {
    auto* liste = new QComboBox(parent);
    liste->setObjectName(nom);
    liste->setEditable(false);
    liste->setFont(CadreExercice::arialGras(points));
    // -1 shows an empty list: nothing is chosen until the window picks an item.
    liste->setCurrentIndex(-1);
    return liste;
}

void Habillage14a19::seulChoix(QComboBox* liste, const QString& item) {
    // The list is cleared first so that a repeated call leaves one item, not several.
    liste->clear();
    liste->addItem(item);
    // Index 0 is the one item just added, so it shows as chosen.
    liste->setCurrentIndex(0);
}
