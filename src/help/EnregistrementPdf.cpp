/*
 * Turns a text document into PDF bytes and composes the file name offered for them. pdf works on a
 * clone laid out for A4 pages at the writer's resolution, moves any straddling paragraph or table
 * to the next page, then paints each page in turn; the drawing runs as a callback that returns
 * whether it succeeded.
 */
#include "EnregistrementPdf.h"

#include "help/PagesEntieres.h"
#include "state/NomFichierPropose.h"
#include "state/ui/PdfEnMemoire.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <memory>

QByteArray EnregistrementPdf::pdf(const QTextDocument& record, const QString& titre) {
    return PdfEnMemoire::fabriquer(titre, 1200, [&record](QPdfWriter& pdf) {
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        // Cloned so that the font, paint device, page size and page breaks set below never touch
        // the record shown on screen.
        std::unique_ptr<QTextDocument> document(record.clone());
        document->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
        // Laying out against the PDF device measures text at its resolution, so the page rectangle
        // below and the layout share one unit.
        document->documentLayout()->setPaintDevice(&pdf);
        const QRectF page = pdf.pageLayout().paintRectPixels(pdf.resolution());
        // With a page height the layout moves a line that would straddle two pages onto the
        // next one, so every line is read whole.
        document->setPageSize(page.size());
        PagesEntieres::garderEnsemble(*document);

        QPainter peintre;
        if (!peintre.begin(&pdf)) return false;
        const int pages = document->pageCount();
        for (int i = 0; i < pages; ++i) {
            // newPage is called only between pages, never before the first, which the writer
            // already holds.
            if (i > 0 && !pdf.newPage()) return false;
            // Page i is the band of the one tall layout that starts at i × page height;
            // translating up by its top draws that band at the top of the sheet. With a 1000-pixel
            // page, index 2 draws the band from 2000 to 3000.
            const QRectF zone(0, i * page.height(), page.width(), page.height());
            peintre.save();
            peintre.translate(0, -zone.top());
            document->drawContents(&peintre, zone);
            peintre.restore();
        }
        return peintre.end();
    });
}

QString EnregistrementPdf::nomPropose(const QString& nom, const QDate& date) {
    // Dashes between day, month and year keep the date free of slashes, which cannot appear in a
    // file name.
    return NomFichierPropose::composer(QStringLiteral("Erreurs de "), nom,
                                       QStringLiteral(" du ") +
                                           date.toString(QStringLiteral("dd-MM-yyyy")) +
                                           QStringLiteral(".pdf"),
                                       QStringLiteral("joueur"));
}
