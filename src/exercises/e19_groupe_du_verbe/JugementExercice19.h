#pragma once

#include <QString>
#include <QStringList>
#include <array>

// Exercise 19 without its window: the names of the three verb groups, the names offered
// to a player, and the judging of the chosen name against the verb's group.
namespace JugementExercice19 {
// "1 er groupe" for "a", "2 ème groupe" for "b", "3 ème groupe" for "c"; empty otherwise.
QString nomGroupe(const QString& codeGroupe);

// The names offered, in the groups' order, for the groups the player has enabled
// (notions 0, 1, 2). The verb's own group is always among them: a question whose right
// answer is missing from the list could never be answered.
QStringList groupesOfferts(const std::array<int, 21>& notions, const QString& codeGroupe);

// Right when the chosen name is the name of the verb's group.
bool estJuste(const QString& choix, const QString& codeGroupe);
} // namespace JugementExercice19
