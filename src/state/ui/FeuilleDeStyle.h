#pragma once

#include <QString>

namespace FeuilleDeStyle {
// A style sheet with its point sizes ("bold 10pt") at the display factor, so windows styled
// with sheets grow with the others.
QString auZoom(const QString& feuille);
} // namespace FeuilleDeStyle
