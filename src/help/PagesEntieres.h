#pragma once

class QTextDocument;

// Keeps what is read as one piece on one page: a document laid out on pages (its page size
// set) moves every paragraph or table of its top level that would straddle two pages to the
// top of the next one. A piece taller than a page is left to run across pages, since no
// page could hold it.
class PagesEntieres {
public:
    static void garderEnsemble(QTextDocument& document);
};
