/*
 * Formats player names: each letter that starts the name or follows a blank or hyphen is
 * capitalised, and estRempli rejects blank names.
 */
#include "NomJoueur.h"

QString NomJoueur::recaser(const QString& nom) {
    QString resultat = nom.toLower();
    bool debutMot = true;
    for (QChar& c : resultat) {
        if (debutMot && c.isLetter()) c = c.toUpper();
        debutMot = c.isSpace() || c == QLatin1Char('-');
    }
    return resultat;
}

bool NomJoueur::estRempli(const QString& nom) {
    return !nom.trimmed().isEmpty();
}
