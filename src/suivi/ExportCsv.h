#pragma once

#include "suivi/ReponseJugee.h"

#include <QList>
#include <QString>

class CarnetSuivi;

// The answers as a spreadsheet reads them: a heading line, then one answer a line, fields
// separated by semicolons and decimals written with a comma (what a French spreadsheet
// expects), quoted only where a field holds a semicolon, a quote or a line break.
namespace ExportCsv {
QString texte(const QList<ReponseJugee>& reponses);
// The heading line and the line of one answer, each with its line break.
QString entete();
QString ligne(const ReponseJugee& r);
// Writes the text in UTF-8, with the byte-order mark that spreadsheets look for to read
// accents right. False when the file could not be written.
bool ecrire(const QString& chemin, const QList<ReponseJugee>& reponses);
// The same for a pupil's answers from that instant on (all when invalid), read from the
// book one at a time: only the file's text is held, never the answers.
bool ecrire(const QString& chemin, CarnetSuivi& carnet, const QString& eleve,
            const QDateTime& depuis);
} // namespace ExportCsv
