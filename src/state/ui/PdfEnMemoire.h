#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QPdfWriter;

// A PDF drawn into memory, never onto the file it is meant for: the bytes then go to the
// disk whole through EnregistrementDocument, so a failure midway never leaves half a
// document in place of an older one.
namespace PdfEnMemoire {
// dessiner sets the page layout it wants and paints every page on the writer, answering
// false when it could not; the document's bytes, or an empty array on failure.
QByteArray fabriquer(const QString& titre, int resolution,
                     const std::function<bool(QPdfWriter&)>& dessiner);
} // namespace PdfEnMemoire
