#include "Contraste.h"

#include <algorithm>
#include <cmath>

namespace {
double lineaire(double canal)
{
    return canal <= 0.04045 ? canal / 12.92 : std::pow((canal + 0.055) / 1.055, 2.4);
}

// The shade of a colour's hue and saturation at the given lightness, rounded to the 8-bit
// channels it will be drawn with (greys keep no hue).
QColor teinte(const QColor& base, double clarte)
{
    const QColor hsl = base.toHsl();
    const float h = hsl.hslHueF() < 0 ? 0.0f : hsl.hslHueF();
    const float s = hsl.hslHueF() < 0 ? 0.0f : hsl.hslSaturationF();
    QColor c = QColor::fromHslF(h, s, float(std::clamp(clarte, 0.0, 1.0))).toRgb();
    c = QColor(c.red(), c.green(), c.blue(), base.alpha());
    return c;
}
} // namespace

double Contraste::luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * lineaire(rgb.redF()) + 0.7152 * lineaire(rgb.greenF()) +
           0.0722 * lineaire(rgb.blueF());
}

double Contraste::rapport(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Contraste::lisible(const QColor& texte, const QColor& fond)
{
    if (rapport(texte, fond) >= rapportMinimal)
        return texte;
    // Walk the lightness of the same hue and saturation away from the original, one
    // thousandth at a time, darker and lighter; the first shade that reads wins. Black and
    // white end the two walks, and one of them always reaches the ratio.
    const double depart = std::max(0.0, double(texte.toHsl().lightnessF()));
    for (int pas = 1; pas <= 1000; ++pas) {
        const double d = pas / 1000.0;
        for (const double clarte : {depart - d, depart + d}) {
            if (clarte < 0.0 || clarte > 1.0)
                continue;
            const QColor c = teinte(texte, clarte);
            if (rapport(c, fond) >= rapportMinimal)
                return c;
        }
    }
    return rapport(Qt::black, fond) >= rapport(Qt::white, fond) ? QColor(Qt::black) : QColor(Qt::white);
}
