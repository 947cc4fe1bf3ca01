#pragma once

#include "suivi/ReponseJugee.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class CarnetSuivi;
class QSqlDatabase;
class Plateforme;
struct EtatJeu;
struct Question;

// "Revoir mes erreurs": the (verb, tense) pairs a pupil missed in the exercises that
// conjugate, each staying on the list until it has been answered right twice in a row.
struct PaireRevision {
    QString infinitif;
    QString groupe;  // "a", "b", "c"
    QString famille; // the family's code in its group
    QString temps;   // tense label ("au FUTUR")
    bool operator==(const PaireRevision&) const = default;
};
// A list of a few thousand pairs grows by moving its memory, not by copying each pair.
Q_DECLARE_TYPEINFO(PaireRevision, Q_RELOCATABLE_TYPE);

namespace ListeRevision {
// Right answers in a row that take a pair off the list.
constexpr int justesPourSortir = 2;
// The share of questions drawn from the list when it holds a pair the player may meet.
constexpr double partRevision = 0.5;

// Does the answer count for the list: a conjugating exercise (1 to 7) about one verb in one
// tense?
bool compte(const ReponseJugee& r);
// The pairs still to practise, from a pupil's answers oldest first; in the order they were
// first missed.
QList<PaireRevision> calculer(const QList<ReponseJugee>& reponses);
// The same pairs, as the book's summary holds them for one pupil, kept to the tenses given
// (labels): the pairs missed whose last two answers are not both right, in the order of
// their first misses, with the verb's group and family then. One indexed read of the
// pupil's pairs in those tenses, whatever the length of the history. Nothing when the
// book cannot answer the query (unreadable, or without the summary of this version).
std::optional<QList<PaireRevision>> aRevoir(const QSqlDatabase& base, const QString& eleve,
                                            const QStringList& temps);
// The pairs the player's choices allow: tense code among tempsJoueur ("a".."k"), group among
// groupesJoueur, family code among that group's codes (familles[0..2] for "a", "b", "c").
QList<PaireRevision> permises(const QList<PaireRevision>& liste, const QString& tempsJoueur,
                              const QString& groupesJoueur, const QString familles[3]);
// About one time in two, one pair of the list at random; nothing when the list is empty or
// the draw says "as usual".
std::optional<PaireRevision> tirer(const QList<PaireRevision>& liste, Plateforme& p);
// The pairs player joueur (1 or 2) may meet in this game: the pupil's list from the book
// (aRevoir), kept to the player's tenses, groups and families.
QList<PaireRevision> duJoueur(CarnetSuivi& carnet, const EtatJeu& etat, int joueur);
// Asks the pair again: its verb in its tense, for a subject drawn as the game draws one,
// in the exercise etat.exoCourant. False when the verb is no longer in the program or has
// no form in that tense; q is then to be drawn as usual.
bool poser(const PaireRevision& paire, const EtatJeu& etat, Question& q, Plateforme& p);
} // namespace ListeRevision
