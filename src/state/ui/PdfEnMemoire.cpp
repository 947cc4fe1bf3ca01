#include "state/ui/PdfEnMemoire.h"

#include <QBuffer>
#include <QPdfWriter>

QByteArray PdfEnMemoire::fabriquer(const QString& titre, int resolution,
                                   const std::function<bool(QPdfWriter&)>& dessiner) {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        pdf.setTitle(titre);
        pdf.setCreator(QStringLiteral("Tempolino"));
        pdf.setResolution(resolution);
        if (!dessiner(pdf)) return QByteArray();
    }
    // The writer ends the document when its painter ends: a PDF without its trailer is no
    // document at all.
    const QByteArray octets = tampon.data();
    if (!octets.startsWith("%PDF") || !octets.trimmed().endsWith("%%EOF")) return QByteArray();
    return octets;
}
