#pragma once

#include "engine/Moteur.h"
#include "engine/TexteFixe.h"

#include <array>
#include <atomic>
#include <cstdint>

// Helpers shared by the verb families of the three groups.
//
// A family procedure has this shape:
//   1. fixed fields (participeBase, participePresentFin...), pronouns emptied;
//   2. when q.modeCorrection is 0: tirerSousListe() and tirerIndice() pick the verb,
//      whose stem pieces and complement go into the record; when it is 1 the verb
//      already in the record (radical, finRadical, complement, codeAuxiliaire) is kept;
//   3. infinitif, participePasse;
//   4. the tense: appliquerTemps() (simple tenses from six-entry lists, compound tenses,
//      imperative);
//   5. finirPronominal() for a verb of the "s" sub-list.
// The elision of "Je" and the assembly are done by the generator afterwards.

// Six values for persons 1 to 6. nullptr marks a tense that the verb does not have.
using Six = std::array<const char*, 6>;

struct TableTerminaisons {
    const Six* present;
    const Six* futur;
    const Six* imparfait;
    const Six* passeSimple;
    const Six* subjonctif;
    const Six* conditionnel;
    const Six* imperatif;            // nullptr: no imperative
    const Six* imperatifPronominal;  // nullptr: same as imperatif
};

// The standard first-group lists.
extern const TableTerminaisons terminaisonsPremierGroupe;

// The sub-list ("s" pronominal, "a" avoir, "e" être) drawn among the letters the family
// has: "s" only when notion 17 (pronominal verbs) is chosen for the player. Sets
// codeAuxiliaire, typeAuxiliaire (1 avoir, 2 être) and accordEtre.
QString tirerSousListe(Moteur& m, const QString& listesDeLaFamille);
// Sets codeAuxiliaire, typeAuxiliaire and accordEtre for a sub-list letter.
void fixerAuxiliaire(Question& q, QChar sousListe);

// A random character of s, drawn exactly as Plateforme::caractereAuHasard draws it, as a
// shared one-letter text.
QString lettreAuHasard(Plateforme& p, const QString& s);

// An index 0..n-1, drawn uniformly (reseeded first).
int tirerIndice(Moteur& m, int n);

// True when notion 17 (pronominal verbs) is chosen for the current player.
bool pronominauxChoisis(const Moteur& m);

// True for a verb of the pronominal sub-list ("s").
inline bool estPronominal(const Question& q)
{
    return q.codeAuxiliaire.size() == 1 && q.codeAuxiliaire.front() == u's';
}

// The value of persons 1..6 in a six-entry list ("" when the list is missing), a text
// that lives as long as the program.
const QString& six(const Six& liste, int numPersonne);

// Which block the tense label falls into.
enum class Bloc { Present, Futur, Imparfait, PasseSimple, Subjonctif, Conditionnel, Imperatif,
                  Compose, Inconnu };
// A form asks for its block several times (endings, stem vowel, participle, pronoun), and
// the label is nearly always a constant's copy: the last label of the program's lasting
// texts is remembered with its block, address, length and block in one word, so that
// threads never read half of an entry.
namespace BlocDetail {
extern std::atomic<std::uint64_t> dernier;
Bloc calculer(const QString& tempsDemande);
inline std::uint64_t cle(const QString& t)
{
    const auto adresse = std::uint64_t(std::uintptr_t(t.constData()));
    const auto longueur = std::uint64_t(t.size());
    // Only a text whose characters are never freed nor changed may be known by its address.
    if (!texteDuProgramme(t) || adresse >= (std::uint64_t(1) << 48) || longueur >= 4096)
        return 0;
    return (adresse << 16) | (longueur << 4);
}
} // namespace BlocDetail
inline Bloc blocDuTemps(const QString& tempsDemande)
{
    const std::uint64_t cle = BlocDetail::cle(tempsDemande);
    const std::uint64_t dernier = BlocDetail::dernier.load(std::memory_order_relaxed);
    if (cle != 0 && (dernier & ~std::uint64_t(15)) == cle)
        return Bloc(dernier & 15);
    const Bloc bloc = BlocDetail::calculer(tempsDemande);
    if (cle != 0)
        BlocDetail::dernier.store(cle | std::uint64_t(bloc), std::memory_order_relaxed);
    return bloc;
}

// The list of the table for a simple tense or the imperative (imperatifPronominal for a
// pronominal verb when the table has one); nullptr for a compound tense, an unknown
// label or a tense the table has no list for.
const Six* listePourTemps(const TableTerminaisons& t, const QString& tempsDemande,
                          bool pronominal);

// The compound tense of the current label: auxiliaire from the table, terminaison
// emptied, participe = participeBase.
void tempsCompose(Question& q, int typeAuxiliaire);

// At the imperative: sujet emptied and personneImperatif set.
void marquerImperatif(Question& q);

// Sets terminaison (simple tenses, imperative) or the compound-tense pieces from the
// table. Returns false when the table has no list for the tense drawn (ask for a new
// question). pronominal selects imperatifPronominal at the imperative.
bool appliquerTemps(Question& q, const TableTerminaisons& t, bool pronominal);

// Pronominal verb, after the tense block: infinitif = pronoun + bare infinitive,
// infinitifSimple, and the conjugated reflexive pronoun before the form (except at the
// imperative).
void finirPronominal(Question& q, int exoCourant, const QString& infinitifNu);

// The k-th row (0-based) of sub-list lettre among n rows whose sub-lists sousListeDe(i)
// gives; -1 when there is none.
template <class SousListe> int ligneDansSousListe(int n, SousListe sousListeDe, char lettre, int k)
{
    for (int i = 0; i < n; ++i)
        if (sousListeDe(i) == lettre && k-- == 0)
            return i;
    return -1;
}
template <class SousListe> int tailleSousListe(int n, SousListe sousListeDe, char lettre)
{
    int total = 0;
    for (int i = 0; i < n; ++i)
        if (sousListeDe(i) == lettre)
            ++total;
    return total;
}
