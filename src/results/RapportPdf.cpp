#include "results/RapportPdf.h"

#include "results/GraphiquesSuivi.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

bool RapportPdf::ecrire(const QString& chemin, const StatistiquesSuivi& stats,
                        const QString& eleve, const QString& periode) {
    {
        QPdfWriter pdf(chemin);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Suivi de ") + eleve);
        pdf.setCreator(QStringLiteral("Tempolino"));
        QPainter p;
        if (!p.begin(&pdf)) return false;
        GraphiquesSuivi::dessiner(p, QRectF(0, 0, pdf.width(), pdf.height()), stats, eleve,
                                  periode);
        if (!p.end()) return false;
    }
    return QFileInfo(chemin).size() > 0;
}
