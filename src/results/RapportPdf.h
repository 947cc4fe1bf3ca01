#pragma once

#include <QString>

class StatistiquesSuivi;

// The progress page as a PDF for the pupil's notebook: one A4 page, landscape, the same
// picture as the window, with the name and the span.
namespace RapportPdf {
// False when the file could not be written.
bool ecrire(const QString& chemin, const StatistiquesSuivi& stats, const QString& eleve,
            const QString& periode);
} // namespace RapportPdf
