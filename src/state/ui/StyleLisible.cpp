/*
 * A proxy style over the application's style that recolours item text for readability, adds its
 * own two-tone keyboard focus frame, and draws group box frames and six standard pictures with
 * QPainter. drawItemText swaps one colour in a copy of the palette. drawPrimitive replaces the
 * focus-rectangle and group-box primitives outright. drawControl and drawComplexControl let the
 * base style paint first and then add the focus frame on top. installer sets the style once per
 * QApplication and adds an event filter that empties QPixmapCache whenever a top-level window or
 * dialog is hidden by the program.
 */
#include "StyleLisible.h"

#include "Contraste.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStyleOption>

// Text roles map to the background they are drawn on, e.g. ButtonText to Button; any role not
// listed, such as WindowText, falls back to Window.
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
    // Both colours come from the same palette, so the readable colour depends on the current
    // colour group as well as the role.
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
    // The palette is copied so that the caller's palette keeps its own colours; only the one text
    // role is replaced.
    QPalette lisible = palette;
    lisible.setColor(roleTexte, couleurAffichee(palette, roleTexte));
    QProxyStyle::drawItemText(peintre, rect, alignement, lisible, actif, texte, roleTexte);
}

void StyleLisible::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* peintre, const QWidget* widget) const
{
    // The option and painter are checked before being dereferenced; a null one falls through to
    // the base style.
    if (element == PE_FrameFocusRect && option && peintre) {
        dessinerFocus(*peintre, option->rect);
        return;
    }
    if (element == PE_FrameGroupBox && option && peintre) {
        // qobject_cast gives null when the widget is not a QGroupBox, and dessinerCadreGroupe then
        // leaves room for a caption.
        dessinerCadreGroupe(*peintre, *option, qobject_cast<const QGroupBox*>(widget));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, peintre, widget);
}

namespace {
bool aLeClavier(const QStyleOption* option, const QWidget* widget)
{
    // Once the keyboard has moved the focus in the window, as the base style does.
    return option && (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_Enabled) &&
           (option->state & QStyle::State_KeyboardFocusChange) && (!widget || widget->hasFocus());
}
} // namespace

void StyleLisible::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* peintre, const QWidget* widget) const
{
    // The base style paints first so that the frame drawn next stays on top of the control.
    QProxyStyle::drawControl(element, option, peintre, widget);
    if ((element == CE_PushButton || element == CE_ShapedFrame) && peintre && aLeClavier(option, widget))
        dessinerFocus(*peintre, option->rect);
}

void StyleLisible::drawComplexControl(ComplexControl controle, const QStyleOptionComplex* option,
                                      QPainter* peintre, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(controle, option, peintre, widget);
    if ((controle == CC_ComboBox || controle == CC_Slider || controle == CC_ToolButton) && peintre &&
        aLeClavier(option, widget))
        dessinerFocus(*peintre, option->rect);
}

void StyleLisible::dessinerFocus(QPainter& peintre, const QRect& rect)
{
    // save and restore keep the pen, brush and antialiasing changes from reaching later drawing
    // with the same painter.
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setBrush(Qt::NoBrush);
    peintre.setPen(QPen(QColor(0, 0, 0), 2));
    // A 2-pixel black outline inset by 1, then a 1-pixel white one inside it, so at least one of
    // them contrasts with any background; antialiasing is off to keep both lines crisp.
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
    // Only a known group box that has neither a tick box nor a title counts as untitled; a null
    // group box is treated as titled.
    const bool sansTitre = groupe && !groupe->isCheckable() && groupe->title().isEmpty();
    // Example: indicator height 13 and font height 16 give haut = 16 + 3 = 19; an untitled box
    // gets 3.
    const int haut = sansTitre ? marge
                               : qMax(pixelMetric(PM_ExclusiveIndicatorHeight, &option, groupe),
                                      option.fontMetrics.height()) + marge;
    const QRectF cadre = QRectF(option.rect.adjusted(1, 1 + haut, 0, 0));
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, true);
    peintre.setPen(QPen(QColor(117, 117, 117, 50), 1));
    peintre.setBrush(QColor(0, 0, 0, 3));
    // The half-pixel inset puts the 1-pixel antialiased line on pixel centres; the second, fainter
    // outline sits one pixel further in.
    peintre.drawRoundedRect(cadre.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    peintre.setPen(QPen(QColor(0, 0, 0, 5), 1));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawRoundedRect(cadre.adjusted(1.5, 1.5, -1.5, -1.5), 1, 1);
    peintre.restore();
}

namespace {
// A standard picture drawn at whatever size it is asked for, so it stays sharp at every
// display size.
class IconeDessinee : public QIconEngine {
public:
    explicit IconeDessinee(QStyle::StandardPixmap image) : image_(image) {}
    QIconEngine* clone() const override { return new IconeDessinee(image_); }
    QString key() const override { return QStringLiteral("IconeDessinee"); }

    QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override
    {
        QPixmap image(taille);
        // Filling with transparency keeps whatever paint leaves untouched see-through.
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        paint(&peintre, QRect(QPoint(0, 0), taille), mode, etat);
        return image;
    }

    void paint(QPainter* peintre, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // c is the shorter side; the drawing is centred in a c-by-c square, and the scale maps the
        // 32-unit design grid onto it, e.g. a 64×48 rect gives c = 48, an offset of (8, 0) and a
        // scale of 1.5.
        const qreal c = qMin(rect.width(), rect.height());
        if (c <= 0)
            return;
        peintre->save();
        peintre->setRenderHint(QPainter::Antialiasing, true);
        peintre->translate(rect.x() + (rect.width() - c) / 2.0, rect.y() + (rect.height() - c) / 2.0);
        peintre->scale(c / 32.0, c / 32.0);
        // Only the mode changes the look: disabled pictures are drawn at 40% opacity, and the
        // state argument is ignored.
        if (mode == QIcon::Disabled)
            peintre->setOpacity(0.4);
        switch (image_) {
        case QStyle::SP_ToolBarHorizontalExtensionButton: chevrons(*peintre, false); break;
        case QStyle::SP_ToolBarVerticalExtensionButton: chevrons(*peintre, true); break;
        case QStyle::SP_MessageBoxInformation: disque(*peintre, QColor(0x1f, 0x6f, 0xc5), QStringLiteral("i")); break;
        case QStyle::SP_MessageBoxQuestion: disque(*peintre, QColor(0x1f, 0x6f, 0xc5), QStringLiteral("?")); break;
        case QStyle::SP_MessageBoxCritical: disque(*peintre, QColor(0xc6, 0x28, 0x28), QStringLiteral("\u00D7")); break;
        case QStyle::SP_MessageBoxWarning: triangle(*peintre); break;
        // Images not handled here draw nothing, leaving the pixmap transparent.
        default: break;
        }
        peintre->restore();
    }

private:
    // The menu bar's "more" button: two arrows pointing where the hidden menus are.
    static void chevrons(QPainter& p, bool versLeBas)
    {
        if (versLeBas) {
            // Translating by 32 and then rotating 90° maps a point (x, y) to (32 − y, x), so the
            // right-pointing arrows become downward ones in the same grid: (8, 9), (15, 16), (8,
            // 23) become (23, 8), (16, 15), (9, 8).
            p.translate(32, 0);
            p.rotate(90);
        }
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // Two chevrons 7 units wide, at x = 8 and x = 17, overlap slightly and read as a double
        // arrow.
        for (const qreal x : {8.0, 17.0}) {
            const QPointF fleche[] = {{x, 9}, {x + 7, 16}, {x, 23}};
            p.drawPolyline(fleche, 3);
        }
    }
    // A round sign with one white character in it.
    static void disque(QPainter& p, const QColor& couleur, const QString& signe)
    {
        p.setPen(QPen(couleur.darker(130), 1));
        p.setBrush(couleur);
        p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
        signeBlanc(p, signe, Qt::white);
    }
    // The warning sign: an amber triangle with a dark exclamation mark.
    static void triangle(QPainter& p)
    {
        QPainterPath t;
        t.moveTo(16, 2);
        t.lineTo(30.5, 29);
        t.lineTo(1.5, 29);
        t.closeSubpath();
        p.setPen(QPen(QColor(0xb0, 0x74, 0x00), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xff, 0xc1, 0x07));
        p.drawPath(t);
        // The mark moves 3 units down, towards the wider lower part of the triangle.
        p.translate(0, 3);
        signeBlanc(p, QStringLiteral("!"), QColor(0x20, 0x20, 0x20));
    }
    static void signeBlanc(QPainter& p, const QString& signe, const QColor& couleur)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        // The 21-unit size is in the 32-unit grid, so it scales with the painter like the shapes
        // around it.
        f.setPixelSize(21);
        p.setFont(f);
        p.setPen(couleur);
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, signe);
    }

    QStyle::StandardPixmap image_;
};
// The base style keeps a picture of every button face it draws, one per size and state,
// for as long as its cache has room (10 MB): the faces of a window that went away stay
// behind, half a megabyte by the time the board shows. They are forgotten as each window
// goes; the windows still shown draw theirs again at their next painting.
class OubliDesFaces : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // Only hides made by the program count; a spontaneous one, coming from the window system
        // such as a minimise, leaves the cache alone.
        if (e->type() == QEvent::Hide && !e->spontaneous() && objet->isWidgetType()) {
            const auto* w = static_cast<QWidget*>(objet);
            // Menus and tooltips come and go all the time and are not windows of their own.
            if (w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
                QPixmapCache::clear();
        }
        // Returning false lets every event go on to its target unchanged.
        return false;
    }
};
} // namespace

// The list must match the switch in IconeDessinee::paint; an image listed here but not there would
// give a blank icon.
bool StyleLisible::dessineeIci(StandardPixmap image)
{
    switch (image) {
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
    case SP_MessageBoxInformation:
    case SP_MessageBoxQuestion:
    case SP_MessageBoxWarning:
    case SP_MessageBoxCritical: return true;
    default: return false;
    }
}

QIcon StyleLisible::standardIcon(StandardPixmap image, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (dessineeIci(image))
        return QIcon(new IconeDessinee(image));
    return QProxyStyle::standardIcon(image, option, widget);
}

void StyleLisible::installer()
{
    // Without a QApplication, for example under a bare QCoreApplication, nothing is set up, since
    // widget styles need one.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // A second call finds this style already in place and returns, so the event filter is never
    // installed twice.
    if (dynamic_cast<StyleLisible*>(QApplication::style()))
        return;
    QApplication::setStyle(new StyleLisible());
    // The filter is a child of qApp, so it is deleted along with the application.
    qApp->installEventFilter(new OubliDesFaces(qApp));
}
