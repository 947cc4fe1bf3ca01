#include "EnregistrementPdf.h"

#include "help/PagesEntieres.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <memory>

bool EnregistrementPdf::ecrire(const QTextDocument& record, const QString& chemin,
                               const QString& titre) {
    // The PDF writer says nothing when it cannot open its file: try it first, so that a
    // failure is known before a word is drawn.
    {
        QFile essai(chemin);
        if (!essai.open(QIODevice::WriteOnly)) return false;
    }
    QPdfWriter pdf(chemin);
    pdf.setTitle(titre);
    pdf.setCreator(QStringLiteral("Tempolino"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));

    std::unique_ptr<QTextDocument> document(record.clone());
    document->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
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
        if (i > 0 && !pdf.newPage()) return false;
        const QRectF zone(0, i * page.height(), page.width(), page.height());
        peintre.save();
        peintre.translate(0, -zone.top());
        document->drawContents(&peintre, zone);
        peintre.restore();
    }
    if (!peintre.end()) return false;
    return QFile(chemin).size() > 0;
}

QString EnregistrementPdf::nomPropose(const QString& nom, const QDate& date) {
    QString propre;
    for (QChar c : nom.trimmed()) {
        const bool interdit = c.category() == QChar::Other_Control ||
                              QStringLiteral("/\\:*?\"<>|").contains(c);
        propre += interdit ? QLatin1Char('-') : c;
    }
    if (propre.isEmpty()) propre = QStringLiteral("joueur");
    return QStringLiteral("Erreurs de ") + propre + QStringLiteral(" du ") +
           date.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".pdf");
}
