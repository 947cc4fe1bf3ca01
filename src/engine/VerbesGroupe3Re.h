#pragma once

#include "engine/Famille.h"

#include <array>
#include <cstddef>
#include <span>

// The tables of the third-group verbs in -re: for each family its endings and its verbs,
// one row per verb with its complement. The procedures that conjugate them are in
// FamillesGroupe3Re.cpp; tools and tests read these tables to go through every verb.

// What sets one verb apart from the other verbs of its family.
enum ParticulariteVerbeRe : unsigned {
    aucuneParticularite = 0,
    // Pronominal verb whose reflexive pronoun is not the direct object (se mordre les
    // lèvres, se faire couper les cheveux, se plaire): its participle never agrees with
    // the subject (elle s'est mordu les lèvres, ils se sont plu).
    participeInvariable = 1u << 0,
    // Verb conjugated with être although its family's list is the one of avoir
    // (il est apparu).
    conjugueAvecEtre = 1u << 1,
    // Verb that takes the family's second table of endings (il tait, vous contredisez).
    secondeTable = 1u << 2,
};

struct VerbeRe {
    char liste;             // 's' pronominal verb, 'a' verb with avoir
    const char* radical;    // the stem the family's endings follow (UTF-8)
    const char* complement; // the end of the sentence, with its full stop (UTF-8)
    unsigned particularites = aucuneParticularite;
};

struct FamilleRe {
    char code;                  // family code in the third group
    const char* nom;            // short French name
    const char* finInfinitif;   // what the stem lacks to make the infinitive
    const char* participeBase;  // follows the stem in the past participle
    const char* participePresentFin; // follows the stem in the present participle
    int participeEnS;           // 1 when the past participle already ends in "s"
    TableTerminaisons terminaisons; // a missing passeSimple: the family has none
    const TableTerminaisons* tableSeconde; // for the verbs marked secondeTable
    std::span<const VerbeRe> verbes;
    // The endings also admitted where they differ from the first ones (the circumflex the
    // 1990 rectifications leave out: il connait, il plait); nullptr: one form only.
    const TableTerminaisons* secondesFormes = nullptr;
};

inline constexpr std::size_t nombreFamillesRe = 25;
extern const std::array<FamilleRe, nombreFamillesRe> famillesRe;

// The family of a code, or nullptr.
const FamilleRe* familleRe(char code);
