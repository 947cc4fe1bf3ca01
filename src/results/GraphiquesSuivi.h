#pragma once

#include <QRectF>
#include <QString>

class QPainter;
class StatistiquesSuivi;

// The progress page a teacher reads at a glance: the pupil and the span, the share of right
// answers by tense and by exercise (bars), day after day (a line), and the verbs most
// often missed with the wrong answers given. Drawn on a page of 1000 x 700 units scaled
// into any rectangle with its proportions kept, so the window at any size and the PDF
// report draw the very same vector picture.
namespace GraphiquesSuivi {
constexpr qreal largeur = 1000;
constexpr qreal hauteur = 700;
// "Aucune réponse ..." when the span holds no answer.
extern const QString texteVide;
// "Calcul en cours…" while the figures are being summed.
extern const QString texteCalcul;
void dessiner(QPainter& p, const QRectF& zone, const StatistiquesSuivi& stats,
              const QString& eleve, const QString& periode);
// The page's heading with texteCalcul in place of the charts.
void dessinerCalcul(QPainter& p, const QRectF& zone, const QString& eleve,
                    const QString& periode);
} // namespace GraphiquesSuivi
