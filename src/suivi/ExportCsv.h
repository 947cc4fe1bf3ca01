#pragma once

#include "suivi/ReponseJugee.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QSqlDatabase;

class CarnetSuivi;

// The answers as a spreadsheet reads them: a heading line, then one answer a line, the
// exercise, group, family and tense in words (the program's codes of the first three in
// the last columns), fields
// separated by semicolons and decimals written with a comma (what a French spreadsheet
// expects), quoted only where a field holds a semicolon, a quote or a line break.
// A field that a spreadsheet would take for a formula (it starts with "=", "+", "-", "@",
// a tab or a carriage return: a name or an answer typed by a pupil) gets an apostrophe in
// front, so it is shown as the text it is and never computed.
namespace ExportCsv {
QString texte(const QList<ReponseJugee>& reponses);
// The heading line and the line of one answer, each with its line break.
QString entete();
QString ligne(const ReponseJugee& r);
// One field as written in the file.
QString champ(const QString& texte);
// The file's bytes: the text in UTF-8, after the byte-order mark that spreadsheets look
// for to read accents right.
QByteArray octets(const QList<ReponseJugee>& reponses);
// The same for a pupil's answers from that instant on (all when invalid), read from the
// book one at a time: only the file's text is held, never the answers. Empty when the
// book could not be read.
QByteArray octets(CarnetSuivi& carnet, const QString& eleve, const QDateTime& depuis);
// The same through any connection to a book (a reading thread's own); empty as well when
// arreter said to stop before the end.
QByteArray octets(const QSqlDatabase& base, const QString& eleve, const QDateTime& depuis,
                  const std::function<bool()>& arreter = {});
} // namespace ExportCsv
