#pragma once

#include <QByteArray>
#include <QString>

class StatistiquesSuivi;

// The progress page as a PDF for the pupil's notebook: one A4 page, landscape, the same
// picture as the window, with the name and the span.
namespace RapportPdf {
// The PDF, or an empty array when it could not be drawn.
QByteArray pdf(const StatistiquesSuivi& stats, const QString& eleve, const QString& periode);
} // namespace RapportPdf
