#pragma once

#include <QProxyStyle>

class QGroupBox;

// The style the whole program draws with: every text a label, button, box or list draws
// passes through Contraste::lisible against the background it stands on, so a colour chosen
// for a window never leaves a text unreadable.
class StyleLisible : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter* peintre, const QRect& rect, int alignement, const QPalette& palette,
                      bool actif, const QString& texte,
                      QPalette::ColorRole roleTexte = QPalette::NoRole) const override;

    // The keyboard's focus, drawn so that it shows on any background: a dark frame with a
    // light one inside it.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* peintre,
                       const QWidget* widget = nullptr) const override;
    static void dessinerFocus(QPainter& peintre, const QRect& rect);
    // The same frame over every control that has the keyboard once Tab has moved it, whatever
    // the base style shows (some show nothing on a coloured window): buttons, lists, sliders,
    // frames.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* peintre,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl controle, const QStyleOptionComplex* option,
                            QPainter* peintre, const QWidget* widget = nullptr) const override;

    // A group box's frame: a soft rounded outline drawn here, where the base style would
    // read a picture from its resources, a first read that makes Qt load every picture
    // decoder it has (a dozen libraries) before the welcome window can show.
    void dessinerCadreGroupe(QPainter& peintre, const QStyleOption& option,
                             const QGroupBox* groupe) const;

    // The few standard pictures our windows show (the menu bar's "more" arrow, the message
    // boxes' signs), drawn here: the base style reads them from pictures in its resources,
    // and with this Qt the first picture read loads every decoder it has, a dozen libraries
    // and a megabyte, in the middle of a game.
    QIcon standardIcon(StandardPixmap image, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // The colour a text of that role is drawn in with that palette.
    static QColor couleurAffichee(const QPalette& palette, QPalette::ColorRole roleTexte);
    // The background role a text role stands on.
    static QPalette::ColorRole roleFond(QPalette::ColorRole roleTexte);

    // Makes the program draw with this style (once; the style in use stays underneath).
    static void installer();

private:
    // Whether standardIcon draws that picture itself.
    static bool dessineeIci(StandardPixmap image);
};
