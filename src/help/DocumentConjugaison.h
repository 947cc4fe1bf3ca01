#pragma once

#include "help/TablesConjugaison.h"

#include <QColor>
#include <memory>

class QTextDocument;

// A verb's tables as a page to print or keep as PDF: the infinitive, its group and
// auxiliary, then the tenses as the Conjugueur lays them out (each simple tense of the
// indicative beside its compound tense, then conditional, subjunctive and imperative),
// endings in red and the other possibilities in their own column. Built with a text
// cursor and character formats, never from markup.
class DocumentConjugaison {
public:
    static std::unique_ptr<QTextDocument> construire(const TablesConjugaison& tables);

    // The colours on white paper: the correction table's, darkened where they would
    // not stand out enough from white.
    static QColor couleurTerminaison();
    static QColor couleurTemps();
    static QColor couleurInfinitif();

    // The file name offered: "Conjugaison de s'asseoir.pdf".
    static QString nomPropose(const VerbeCatalogue& verbe);
};
