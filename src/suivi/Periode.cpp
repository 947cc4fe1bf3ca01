/*
 * Gives each span its caption and its first instant, counted from the day passed in rather than
 * from the clock.
 */
#include "suivi/Periode.h"

QStringList Periode::libelles() {
    return {QStringLiteral("cette semaine"), QStringLiteral("ce mois-ci"), QStringLiteral("tout")};
}

QString Periode::libelle(Choix choix) {
    const QStringList l = libelles();
    // A choice outside 0..2 gets the last caption, "tout".
    return choix >= 0 && choix < l.size() ? l[choix] : l.last();
}

QDateTime Periode::debut(Choix choix, const QDate& aujourdhui) {
    switch (choix) {
    case Semaine:
        // French weeks start on Monday.
        return QDateTime(aujourdhui.addDays(1 - aujourdhui.dayOfWeek()), QTime(0, 0));
    case Mois:
        return QDateTime(QDate(aujourdhui.year(), aujourdhui.month(), 1), QTime(0, 0));
    case Tout:
        break;
    }
    return {};
}
