#pragma once

#include <QString>

// The help documents of the program, by the name callers give them ("\15.doc"), with the
// size of the document area each one is read in (twips).
struct DocumentAide {
    const char* nom; // UTF-8, with its leading backslash
    int largeur;
    int hauteur;
};

namespace DocumentsAide {
// Every document, once each, in the order of the help menu (the program's "about" last).
const DocumentAide* tous();
int nombre();
// The row of a document name; nullptr when the program has no such document.
const DocumentAide* trouver(const QString& nom);
} // namespace DocumentsAide
