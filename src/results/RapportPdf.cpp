/*
 * Builds the report in memory: PdfEnMemoire::fabriquer() receives the title, a 300 resolution and
 * a callback that sets a landscape A4 page with 12 mm margins and paints
 * GraphiquesSuivi::dessiner() over the whole printable area.
 */
#include "results/RapportPdf.h"

#include "results/GraphiquesSuivi.h"
#include "state/ui/PdfEnMemoire.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

QByteArray RapportPdf::pdf(const StatistiquesSuivi& stats, const QString& eleve,
                           const QString& periode) {
    return PdfEnMemoire::fabriquer(
        QStringLiteral("Suivi de ") + eleve, 300, [&](QPdfWriter& pdf) {
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                          QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
            QPainter p;
            // A painter that cannot begin, or that fails on end(), makes the callback return
            // false.
            if (!p.begin(&pdf)) return false;
            GraphiquesSuivi::dessiner(p, QRectF(0, 0, pdf.width(), pdf.height()), stats, eleve,
                                      periode);
            return p.end();
        });
}
