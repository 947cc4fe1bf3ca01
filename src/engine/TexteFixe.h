#pragma once

#include <QChar>
#include <QString>

// The engine's tables are UTF-8 literals. Each one becomes a QString once, on first use,
// and is shared afterwards: a question then costs neither a conversion nor an allocation
// for its stems, endings and complements.
const QString& texteFixe(const char* utf8);

// A text of one character, shared: the letters the draws pick (group, family, sub-list,
// agreement).
QString lettre(QChar c);
