#include "StyleLisible.h"

#include "Contraste.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

QPalette::ColorRole StyleLisible::roleFond(QPalette::ColorRole roleTexte)
{
    switch (roleTexte) {
    case QPalette::ButtonText: return QPalette::Button;
    case QPalette::Text: return QPalette::Base;
    case QPalette::HighlightedText: return QPalette::Highlight;
    case QPalette::ToolTipText: return QPalette::ToolTipBase;
    default: return QPalette::Window;
    }
}

QColor StyleLisible::couleurAffichee(const QPalette& palette, QPalette::ColorRole roleTexte)
{
    return Contraste::lisible(palette.color(roleTexte), palette.color(roleFond(roleTexte)));
}

void StyleLisible::drawItemText(QPainter* peintre, const QRect& rect, int alignement,
                                const QPalette& palette, bool actif, const QString& texte,
                                QPalette::ColorRole roleTexte) const
{
    // A greyed-out control keeps its dim look: it tells the pupil it cannot be used.
    if (roleTexte == QPalette::NoRole || !actif) {
        QProxyStyle::drawItemText(peintre, rect, alignement, palette, actif, texte, roleTexte);
        return;
    }
    QPalette lisible = palette;
    lisible.setColor(roleTexte, couleurAffichee(palette, roleTexte));
    QProxyStyle::drawItemText(peintre, rect, alignement, lisible, actif, texte, roleTexte);
}

void StyleLisible::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* peintre, const QWidget* widget) const
{
    if (element == PE_FrameFocusRect && option && peintre) {
        dessinerFocus(*peintre, option->rect);
        return;
    }
    if (element == PE_FrameGroupBox && option && peintre) {
        dessinerCadreGroupe(*peintre, *option, qobject_cast<const QGroupBox*>(widget));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, peintre, widget);
}

void StyleLisible::dessinerFocus(QPainter& peintre, const QRect& rect)
{
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setBrush(Qt::NoBrush);
    peintre.setPen(QPen(QColor(0, 0, 0), 2));
    peintre.drawRect(rect.adjusted(1, 1, -1, -1));
    peintre.setPen(QPen(QColor(255, 255, 255), 1));
    peintre.drawRect(rect.adjusted(2, 2, -3, -3));
    peintre.restore();
}

void StyleLisible::dessinerCadreGroupe(QPainter& peintre, const QStyleOption& option,
                                       const QGroupBox* groupe) const
{
    // The frame starts below the caption (or the tick box), as the base style places it.
    constexpr int marge = 3;
    const bool sansTitre = groupe && !groupe->isCheckable() && groupe->title().isEmpty();
    const int haut = sansTitre ? marge
                               : qMax(pixelMetric(PM_ExclusiveIndicatorHeight, &option, groupe),
                                      option.fontMetrics.height()) + marge;
    const QRectF cadre = QRectF(option.rect.adjusted(1, 1 + haut, 0, 0));
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, true);
    peintre.setPen(QPen(QColor(117, 117, 117, 50), 1));
    peintre.setBrush(QColor(0, 0, 0, 3));
    peintre.drawRoundedRect(cadre.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    peintre.setPen(QPen(QColor(0, 0, 0, 5), 1));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawRoundedRect(cadre.adjusted(1.5, 1.5, -1.5, -1.5), 1, 1);
    peintre.restore();
}

void StyleLisible::installer()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (dynamic_cast<StyleLisible*>(QApplication::style()))
        return;
    QApplication::setStyle(new StyleLisible());
}
