#pragma once

#include <QString>
#include <array>

struct Moteur;

// Exercise 17 without its window: a subject that is not a personal pronoun, and the
// personal pronouns that can replace it, found from its person and the agreements it
// admits ("Les enfants": ils or elles).
namespace PronomsExercice17 {
struct PronomsAdmis {
    QString premier;
    QString second;  // only for a plural of mixed gender
    QString liaison; // "ou" when there are two
};

// accordSujet[genre][nombre], as in the question record.
PronomsAdmis pronomsAdmis(int numPersonne, const std::array<std::array<int, 2>, 2>& accordSujet);

bool estJuste(const QString& choix, const PronomsAdmis& admis);

// The correction as the record writes it: "il  " for one pronoun, "ils ou elles" for two.
QString correction(const PronomsAdmis& admis);

// Draws subjects until one is neither a personal pronoun nor "On" (subject numbers above
// 9), with the tense emptied first. The draw is bounded; after too many refusals the first
// such subject, "Michaël", is taken.
void tirerSujetNonPronom(Moteur& m);
} // namespace PronomsExercice17
