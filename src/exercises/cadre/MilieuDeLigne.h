#pragma once

#include <QString>

// A subject or a noun group written in the middle of a line, after "Que", a comma or
// another choice: its first word loses its capital when it is a common word ("Les
// enfants" -> "les enfants", "J'" -> "j'"), while a proper noun keeps it ("Pauline",
// "Paul et Pauline", "Michaël"). The words after the first are kept as the tables write
// them: a name there has its capital, a common word has none.
namespace MilieuDeLigne {
// True when the text begins with a common word (pronoun, article, determiner...) written
// with a capital only because it opens a sentence.
bool commenceParMotCommun(const QString& texte);

// The text as it is written in the middle of a line.
QString ecrire(const QString& texte);
} // namespace MilieuDeLigne
