#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

class QTextDocument;

// An error record (or any text document of the help) as a PDF: the record as it is shown,
// colours and weights kept, on A4 pages, each line whole on one page. The bytes go to the
// disk through state/EnregistrementDocument.
class EnregistrementPdf {
public:
    // The PDF, or an empty array when it could not be drawn; the record itself is never
    // changed.
    static QByteArray pdf(const QTextDocument& record, const QString& titre);

    // The name proposed for player nom's record on that date: "Erreurs de Léa du
    // 12-12-2026.pdf" (see state/NomFichierPropose).
    static QString nomPropose(const QString& nom, const QDate& date);
};
