/*
 * Keeps the help documents in one constant table and answers from it: tous hands out its first
 * row, nombre its row count, and trouver a pointer to one row. The rows are static, so every
 * pointer returned stays valid for the whole run.
 */
#include "DocumentsAide.h"

namespace {
// The order of the rows is the order tous gives its callers; if a name were here twice, trouver
// would only ever return the first row.
constexpr DocumentAide documents[] = {
    {"\\15.doc", 7695, 3510},
    {"\\present.doc", 9705, 6525},
    {"\\futur.doc", 9345, 7395},
    {"\\imparfait.doc", 10125, 7545},
    {"\\passesimple.doc", 8775, 5550},
    {"\\passecompose.doc", 6135, 4185},
    {"\\pqp.doc", 6165, 4110},
    {"\\passeanterieur.doc", 6135, 4185},
    {"\\le futur anterieur.doc", 7500, 4140},
    {"\\Le subjonctif présent.doc", 10755, 7380},
    {"\\conditionnelpresent.doc", 7065, 5010},
    {"\\imperatif.doc", 10350, 7575},
    {"\\11.doc", 7335, 5325},
    {"\\5.doc", 10740, 6135},
    {"\\14.doc", 7890, 6930},
    {"\\7.doc", 8475, 7125},
    {"\\1.doc", 7920, 4740},
    {"\\2.doc", 10050, 5940},
    {"\\9.doc", 8880, 6545},
    {"\\13.doc", 8280, 5985},
    {"\\12.doc", 8385, 6405},
    {"\\about.doc", 8280, 5985},
    {"\\classe.doc", 9000, 7200},
};
} // namespace

const DocumentAide* DocumentsAide::tous() {
    return documents;
}

int DocumentsAide::nombre() {
    return int(std::size(documents));
}

// A linear search that converts each name from UTF-8 and compares it case-sensitively, backslash
// included, so "\present.doc" matches but "present.doc" does not.
const DocumentAide* DocumentsAide::trouver(const QString& nom) {
    for (const DocumentAide& d : documents)
        if (QString::fromUtf8(d.nom) == nom) return &d;
    return nullptr;
}
