/*
 * Builds a proposed file name. The outside part is trimmed and each forbidden or control character
 * becomes a hyphen. It is then cut at a grapheme boundary so that debut, the part and fin together
 * fit in octetsMax UTF-8 bytes.
 */
#include "NomFichierPropose.h"

#include <QTextBoundaryFinder>

namespace {
QString sansInterdits(const QString& nom) {
    QString propre;
    propre.reserve(nom.size());
    for (QChar c : nom) {
        const bool interdit = c.category() == QChar::Other_Control ||
                              QStringLiteral("/\\:*?\"<>|").contains(c);
        propre += interdit ? QLatin1Char('-') : c;
    }
    return propre;
}
} // namespace

QString NomFichierPropose::composer(const QString& debut, const QString& nom, const QString& fin,
                                    const QString& siVide) {
    const QString propre = sansInterdits(nom.trimmed());
    // place counts bytes, not characters: an accented letter takes two in UTF-8. When debut and
    // fin alone pass the limit, place is negative, no grapheme fits and siVide is used.
    const qsizetype place = octetsMax - debut.toUtf8().size() - fin.toUtf8().size();

    // The longest run of whole characters, from the start, that fits the room left.
    qsizetype garde = 0;
    qsizetype octets = 0;
    QTextBoundaryFinder caracteres(QTextBoundaryFinder::Grapheme, propre);
    for (qsizetype bord = caracteres.toNextBoundary(); bord != -1;
         bord = caracteres.toNextBoundary()) {
        // Each grapheme's bytes are added to the running total. The first grapheme that would pass
        // place stops the loop, so garde ends on the last boundary that fits.
        octets += QStringView(propre).mid(garde, bord - garde).toUtf8().size();
        if (octets > place) break;
        garde = bord;
    }
    QString milieu = propre.left(garde);
    // A cut can end just after a blank inside the name; such trailing blanks are dropped.
    while (!milieu.isEmpty() && milieu.back().isSpace())
        milieu.chop(1);
    if (milieu.isEmpty()) milieu = siVide;
    return debut + milieu + fin;
}
