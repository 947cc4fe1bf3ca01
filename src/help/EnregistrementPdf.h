#pragma once

#include <QDate>
#include <QString>

class QTextDocument;

// Writes an error record as a PDF file: the record as it is shown, colours and weights
// kept, on A4 pages, each line whole on one page.
class EnregistrementPdf {
public:
    // False when the file cannot be written (a folder that does not exist or is
    // read-only, a full disk); the record itself is never changed.
    static bool ecrire(const QTextDocument& record, const QString& chemin, const QString& titre);

    // The name proposed for player nom's record on that date: "Erreurs de Léa du
    // 12-12-2026.pdf". Characters a file name cannot hold become "-".
    static QString nomPropose(const QString& nom, const QDate& date);
};
