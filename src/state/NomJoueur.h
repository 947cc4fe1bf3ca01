#pragma once

#include <QString>

// A player's name: the one rule that turns what was typed into the name the game shows
// and keeps. The name box, every window that shows a name and the leaderboard go through
// here, so a name reads the same everywhere.
//
// Lengths are counted in characters as a reader sees them (grapheme clusters): an emoji,
// a letter with a combining accent or a family emoji joined by zero-width joiners is one
// character, and a cut never leaves half of one.
class NomJoueur {
public:
    // The name boxes take at most seven characters.
    static constexpr int longueurMax = 7;

    // The name as the game shows and keeps it once confirmed: invisible characters go
    // (sansFormatage), control characters
    // (tabs, line breaks pasted with the name) become blanks, runs of blanks become one
    // blank, each word's first letter is capitalised and the rest put in lower case
    // ("MARIE" -> "Marie", "jean-lu" -> "Jean-Lu"; words are separated by blanks and
    // hyphens). The name boxes already hold no more than longueurMax characters.
    static QString recaser(const QString& nom);
    // True when the name holds something besides blanks.
    static bool estRempli(const QString& nom);

    // Number of characters as a reader sees them.
    static int longueur(const QString& texte);
    // The first n characters as a reader sees them.
    static QString couper(const QString& texte, int n = longueurMax);
    // Control characters and line or paragraph separators turned into blanks (nothing
    // else changes): a name never breaks a line.
    static QString sansControles(const QString& texte);
    // The invisible characters that change how a text is written taken out: the marks
    // that turn the direction of writing (a name beginning with U+202E would read
    // backwards, and so would what follows it on the line), zero-width spaces, soft
    // hyphens, the byte-order mark. The joiners that make one picture of several emojis
    // (a family, a flag) stay. Every window shows outside text through this, so a name
    // kept before the rule existed is shown safely too.
    static QString sansFormatage(const QString& texte);
};
