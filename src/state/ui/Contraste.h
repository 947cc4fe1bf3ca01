#pragma once

#include <QColor>

// Readability of a text colour on its background, by the relative luminance of sRGB colours:
// a ratio of 4.5 is what a child at the back of a classroom still reads comfortably.
namespace Contraste {
constexpr double rapportMinimal = 4.5;

// Relative luminance, 0 (black) to 1 (white).
double luminance(const QColor& c);
// Contrast ratio of two colours, 1 to 21, whichever order they come in.
double rapport(const QColor& a, const QColor& b);
// The shade of the text's own hue closest to it in lightness that stands out from the
// background by at least the minimal ratio; the text itself when it already does.
QColor lisible(const QColor& texte, const QColor& fond);
} // namespace Contraste
