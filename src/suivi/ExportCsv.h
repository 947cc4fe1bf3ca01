#pragma once

#include "suivi/ReponseJugee.h"

#include <QList>
#include <QString>

// The answers as a spreadsheet reads them: a heading line, then one answer a line, fields
// separated by semicolons and decimals written with a comma (what a French spreadsheet
// expects), quoted only where a field holds a semicolon, a quote or a line break.
namespace ExportCsv {
QString texte(const QList<ReponseJugee>& reponses);
// Writes the text in UTF-8, with the byte-order mark that spreadsheets look for to read
// accents right. False when the file could not be written.
bool ecrire(const QString& chemin, const QList<ReponseJugee>& reponses);
} // namespace ExportCsv
