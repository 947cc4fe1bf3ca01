#include "help/PagesEntieres.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace {
// A piece whose lines reach below the page it starts on.
bool acheval(const QRectF& zone, qreal hauteurPage) {
    if (zone.height() <= 0 || zone.height() >= hauteurPage) return false;
    const int premiere = int(zone.top() / hauteurPage);
    const int derniere = int((zone.bottom() - 0.5) / hauteurPage);
    return premiere != derniere;
}

// Puts a page break before the first straddling piece; false when none straddles.
bool deplacerLePremier(QTextDocument& document, qreal hauteurPage) {
    QAbstractTextDocumentLayout* mise = document.documentLayout();
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* cadre = it.currentFrame()) {
            if (!acheval(mise->frameBoundingRect(cadre), hauteurPage)) continue;
            QTextFrameFormat f = cadre->frameFormat();
            if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
            f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            cadre->setFrameFormat(f);
            return true;
        }
        const QTextBlock bloc = it.currentBlock();
        if (!acheval(mise->blockBoundingRect(bloc), hauteurPage)) continue;
        QTextBlockFormat f = bloc.blockFormat();
        if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
        f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(bloc).setBlockFormat(f);
        return true;
    }
    return false;
}
} // namespace

void PagesEntieres::garderEnsemble(QTextDocument& document) {
    const qreal hauteurPage = document.pageSize().height();
    if (hauteurPage <= 0) return;
    // Each move is laid out again before the next is looked for, since it pushes down all
    // that follows; a document has at most a few hundred pieces.
    const int pieces = document.rootFrame()->childFrames().size() + document.blockCount();
    for (int i = 0; i <= pieces; ++i) {
        if (!deplacerLePremier(document, hauteurPage)) return;
        // A changed format is laid out again only around the change, and what follows
        // keeps stale places (or none): lay out the whole document before looking on.
        document.markContentsDirty(0, document.characterCount());
    }
}
