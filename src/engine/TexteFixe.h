#pragma once

#include <QChar>
#include <QString>

// The engine's tables are UTF-8 literals. Each one becomes UTF-16 once, on first use, in
// storage that lives as long as the program, and is handed out as a QString over that
// storage (QString::fromRawData): copying it, assigning it or letting it go then touches
// no reference count and allocates nothing, which is most of what a question does with
// its stems, endings and complements.
const QString& texteFixe(const char* utf8);

// The same for a text worked out once and kept for the program's life (a row's
// infinitive, its participles): a copy in the lasting storage, shared the same way.
QString texteDurable(const QString& texte);

// A text of one character, shared: the letters the draws pick (group, family, sub-list,
// agreement).
QString lettre(QChar c);
