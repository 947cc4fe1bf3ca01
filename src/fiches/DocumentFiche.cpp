#include "fiches/DocumentFiche.h"

#include "fiches/RedactionFiche.h"
#include "help/PagesEntieres.h"
#include "state/NomFichierPropose.h"
#include "state/ui/PdfEnMemoire.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {
const QString police = QStringLiteral("Arial");
const QColor grisFonce(0x40, 0x40, 0x40);

QTextCharFormat caracteres(double points, bool gras = false, bool italique = false,
                           const QColor& couleur = Qt::black) {
    QTextCharFormat f;
    f.setFontFamilies({police});
    f.setFontPointSize(points);
    f.setFontWeight(gras ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italique);
    f.setForeground(couleur);
    return f;
}

// Points to the lengths of a text document's formats: the layout takes margins and
// indents in pixels of a 96 dpi screen and scales them to the device itself.
double enPixels(double points, const QPaintDevice&) {
    return points * 96.0 / 72.0;
}

// A numbered line: the number hangs in the margin of the lines that follow it.
QTextBlockFormat ligneNumerotee(double retrait, double apres, const QPaintDevice& support) {
    QTextBlockFormat b;
    // The indent is in the device's pixels; the tab's position, like the vertical margins,
    // in pixels of a 96 dpi screen.
    b.setLeftMargin(retrait);
    b.setTextIndent(-retrait);
    // The tab after the number reaches the column where the sentence's lines begin.
    b.setTabPositions(
        {QTextOption::Tab(retrait * 96.0 / support.logicalDpiX(), QTextOption::LeftTab)});
    b.setBottomMargin(enPixels(apres, support));
    // Room between two lines of a long sentence for a child's pencil.
    b.setLineHeight(135, QTextBlockFormat::ProportionalHeight);
    return b;
}

QTextBlockFormat centre(double avant, double apres, const QPaintDevice& support) {
    QTextBlockFormat b;
    b.setAlignment(Qt::AlignHCenter);
    b.setTopMargin(enPixels(avant, support));
    b.setBottomMargin(enPixels(apres, support));
    return b;
}

// A text the lines never break: a bracket read as a whole ("plus-que-parfait" kept on one
// line).
QString insecable(QString texte) {
    texte.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
    texte.replace(QStringLiteral("-"), QStringLiteral("-") + QChar(0x2060));
    return texte;
}

QString blanc(int longueur) {
    return QString(longueur, QLatin1Char('_'));
}
} // namespace

DocumentFiche::DocumentFiche(int genre, const QList<Question>& phrases)
    : genre_(genre), phrases_(phrases) {}

QString DocumentFiche::numeroDePage(int page, int pages) {
    return QStringLiteral("Page %1 sur %2").arg(page).arg(pages);
}

QString DocumentFiche::nomPropose(int genre, const QDate& date) {
    QString titre = RedactionFiche::titre(genre);
    titre.replace(QLatin1Char('\''), QLatin1Char(' '));
    return NomFichierPropose::composer(QStringLiteral("Fiche - "), titre,
                                       QStringLiteral(" - ") +
                                           date.toString(QStringLiteral("dd-MM-yyyy")) +
                                           QStringLiteral(".pdf"));
}

std::unique_ptr<QTextDocument> DocumentFiche::composer(QPagedPaintDevice& support) const {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&support);
    document->setDocumentMargin(0);
    QFont base(police);
    base.setPointSizeF(pointsPhrase);
    document->setDefaultFont(base);
    QTextCursor c(document.get());

    // The number's column: wide enough for "40." in the sentences' font.
    QFont gras(police);
    gras.setPointSizeF(pointsPhrase);
    gras.setBold(true);
    const double retrait = QFontMetricsF(gras, &support).horizontalAdvance(QStringLiteral("40. "));

    // Page 1: title, name and date, instruction.
    c.setBlockFormat(centre(0, 14, support));
    c.insertText(RedactionFiche::titre(genre_), caracteres(pointsTitre, true));
    c.insertBlock(QTextBlockFormat());
    c.setCharFormat(caracteres(pointsCorrige));
    QTextBlockFormat nom;
    nom.setBottomMargin(enPixels(16, support));
    c.setBlockFormat(nom);
    c.insertText(QStringLiteral("Prénom : ") + blanc(24) + QStringLiteral("      Date : ") +
                     blanc(16),
                 caracteres(pointsCorrige));
    c.insertBlock(QTextBlockFormat());
    QTextBlockFormat consigne;
    consigne.setBottomMargin(enPixels(14, support));
    c.setBlockFormat(consigne);
    c.insertText(RedactionFiche::consigne(genre_), caracteres(pointsCorrige, true));

    QList<LigneFiche> lignes;
    for (const Question& q : phrases_)
        lignes << RedactionFiche::ligne(q, genre_);

    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const LigneFiche& l = lignes.at(i);
        c.insertBlock(ligneNumerotee(retrait, 8, support));
        c.insertText(QStringLiteral("%1.").arg(i + 1), caracteres(pointsPhrase, true));
        c.insertText(QStringLiteral("\t"), caracteres(pointsPhrase));
        c.insertText(l.avant + blanc(l.blanc) + l.apres, caracteres(pointsPhrase));
        c.insertText(QStringLiteral("  ") + insecable(l.indication),
                     caracteres(pointsIndication, false, true, grisFonce));
    }

    // The answer key, on a page of its own.
    QTextBlockFormat saut = centre(0, 14, support);
    saut.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(saut);
    c.insertText(QStringLiteral("Corrigé"), caracteres(pointsTitre, true));
    c.insertText(QStringLiteral(" — ") + RedactionFiche::titre(genre_),
                 caracteres(pointsTitre - 6, true));
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        c.insertBlock(ligneNumerotee(retrait, 4, support));
        c.insertText(QStringLiteral("%1.").arg(i + 1), caracteres(pointsCorrige, true));
        c.insertText(QStringLiteral("\t"), caracteres(pointsCorrige));
        c.insertText(RedactionFiche::corrige(lignes.at(i)), caracteres(pointsCorrige));
    }
    return document;
}

bool DocumentFiche::peindre(QPagedPaintDevice& support) const {
    if (!support.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(margeGauche, margeHaut, margeDroite, margeBas), QPageLayout::Millimeter)))
        return false;
    const QRectF zone = support.pageLayout().paintRectPixels(support.logicalDpiX());
    const double pied = hauteurPied / 25.4 * support.logicalDpiY();
    const QSizeF page(zone.width(), zone.height() - pied);

    std::unique_ptr<QTextDocument> document = composer(support);
    document->setPageSize(page);
    // A sentence is read with its bracket: never its last line alone on the next page.
    PagesEntieres::garderEnsemble(*document);

    QPainter peintre;
    if (!peintre.begin(&support)) return false;
    const int pages = document->pageCount();
    QFont policePied(police);
    policePied.setPointSizeF(pointsPied);
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !support.newPage()) return false;
        const QRectF visible(0, i * page.height(), page.width(), page.height());
        peintre.save();
        peintre.translate(0, -visible.top());
        document->drawContents(&peintre, visible);
        peintre.restore();
        peintre.setFont(QFont(policePied, &support));
        peintre.setPen(grisFonce);
        peintre.drawText(QRectF(0, page.height(), page.width(), pied),
                         Qt::AlignHCenter | Qt::AlignBottom, numeroDePage(i + 1, pages));
    }
    return peintre.end();
}

QByteArray DocumentFiche::pdf() const {
    return PdfEnMemoire::fabriquer(
        QStringLiteral("Fiche d'exercices - ") + RedactionFiche::titre(genre_), 300,
        [this](QPdfWriter& pdf) { return peindre(pdf); });
}
