#pragma once

#include "state/Question.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// A worksheet on paper: A4, a wide left margin for the binder's holes, print a
// seven-year-old reads easily. Page 1 opens with the title, the "Prénom" and "Date" line
// and the instruction, then the numbered sentences; the answer key starts on a page of its
// own; every page ends with "Page 1 sur 2". The same drawing goes to the printer, the
// preview and the PDF file.
class DocumentFiche {
public:
    // Millimetres.
    static constexpr double margeGauche = 25;
    static constexpr double margeDroite = 15;
    static constexpr double margeHaut = 15;
    static constexpr double margeBas = 12;
    static constexpr double hauteurPied = 12; // the page number's band, inside the margins

    // Points.
    static constexpr double pointsTitre = 22;
    static constexpr double pointsPhrase = 16;
    static constexpr double pointsIndication = 13;
    static constexpr double pointsCorrige = 14;
    static constexpr double pointsPied = 11;

    DocumentFiche(int genre, const QList<Question>& phrases);

    int genre() const { return genre_; }
    const QList<Question>& phrases() const { return phrases_; }

    // Sets A4 and the margins on the device and paints every page; false when the device
    // refuses (a printer gone off line, a file that cannot be written).
    bool peindre(QPagedPaintDevice& support) const;
    // The sheet as a PDF, for state/EnregistrementDocument; empty when it cannot be drawn.
    QByteArray pdf() const;

    // "Page 2 sur 3".
    static QString numeroDePage(int page, int pages);
    // The file name offered: "Fiche - Conjugue les verbes - 12-12-2026.pdf".
    static QString nomPropose(int genre, const QDate& date);

private:
    std::unique_ptr<QTextDocument> composer(QPagedPaintDevice& support) const;

    int genre_;
    QList<Question> phrases_;
};
