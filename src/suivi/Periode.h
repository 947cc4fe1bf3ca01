#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The spans the teacher looks at: this week (from Monday), this month, or everything.
namespace Periode {
enum Choix { Semaine = 0, Mois = 1, Tout = 2 };
// "cette semaine", "ce mois-ci", "tout", in that order.
QStringList libelles();
QString libelle(Choix choix);
// First instant of the span holding that day; an invalid instant for everything.
QDateTime debut(Choix choix, const QDate& aujourdhui);
} // namespace Periode
