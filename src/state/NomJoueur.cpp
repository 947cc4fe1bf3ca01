/*
 * Cleans and measures player names. recaser chains sansFormatage, sansControles and blancsSimples,
 * then lowers the whole text and capitalises each word's first letter. longueur and couper count
 * and cut in grapheme clusters through QTextBoundaryFinder.
 */
#include "NomJoueur.h"

#include <QTextBoundaryFinder>

namespace {
bool estControle(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// Blanks of any kind (space, no-break space, the blanks that controls became) as one
// plain blank, runs shortened to one.
QString blancsSimples(const QString& texte) {
    QString resultat;
    resultat.reserve(texte.size());
    bool dansBlancs = false;
    for (const QChar c : texte) {
        if (c.isSpace()) {
            // Only the first blank of a run is written, so "a \t b" becomes "a b". A leading or
            // trailing run stays as one blank.
            if (!dansBlancs) resultat += QLatin1Char(' ');
            dansBlancs = true;
        } else {
            resultat += c;
            dansBlancs = false;
        }
    }
    return resultat;
}
} // namespace

QString NomJoueur::sansControles(const QString& texte) {
    QString resultat = texte;
    for (QChar& c : resultat)
        if (estControle(c)) c = QLatin1Char(' ');
    return resultat;
}

QString NomJoueur::sansFormatage(const QString& texte) {
    const auto aOter = [](char32_t c) {
        // Zero-width non-joiner and joiner, and the tags that spell a region's flag, stay.
        return QChar::category(c) == QChar::Other_Format && c != 0x200C && c != 0x200D &&
               !(c >= 0xE0020 && c <= 0xE007F);
    };
    QString resultat;
    bool change = false;
    // Walks code units, joining a high and a low surrogate into one code point so that characters
    // outside the first plane, such as the flag tags, are tested whole. A lone surrogate is tested
    // as itself.
    for (qsizetype i = 0; i < texte.size(); ++i) {
        char32_t c = texte.at(i).unicode();
        qsizetype n = 1;
        if (texte.at(i).isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(texte.at(i), texte.at(i + 1));
            n = 2;
        }
        if (aOter(c))
            change = true;
        else
            resultat += QStringView(texte).mid(i, n);
        // Skips the low surrogate already handled with its pair.
        i += n - 1;
    }
    // When nothing was removed, the input is returned as it came instead of the rebuilt copy.
    return change ? resultat : texte;
}

QString NomJoueur::recaser(const QString& nom) {
    QString resultat = blancsSimples(sansControles(sansFormatage(nom))).toLower();
    bool debutMot = true;
    for (QChar& c : resultat) {
        // Letters outside the first plane keep their case: upper-casing them one half
        // at a time would break them.
        if (debutMot && c.isLetter() && !c.isSurrogate()) c = c.toUpper();
        // A blank or a hyphen makes the next character start a word, so "jean-lu" gives "Jean-Lu".
        // After an apostrophe the next letter stays lower case: "d'arc" gives "D'arc".
        debutMot = c.isSpace() || c == QLatin1Char('-');
    }
    return resultat;
}

bool NomJoueur::estRempli(const QString& nom) {
    return !nom.trimmed().isEmpty();
}

int NomJoueur::longueur(const QString& texte) {
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, texte);
    int n = 0;
    while (limites.toNextBoundary() > 0) ++n;
    return n;
}

QString NomJoueur::couper(const QString& texte, int n) {
    if (n <= 0) return QString();
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, texte);
    qsizetype fin = 0;
    for (int k = 0; k < n; ++k) {
        const qsizetype suivante = limites.toNextBoundary();
        // A text with fewer than n clusters comes back whole.
        if (suivante < 0) return texte;
        fin = suivante;
    }
    return texte.left(fin);
}
