#pragma once

#include <QDateTime>
#include <QString>
#include "state/NomJoueur.h"
#include <array>

class Magasin;

// One place of a level's leaderboard. A place without points is free, and then its
// name, date and time are empty too.
struct PlaceClassement {
    int points = -1; // -1: free place
    QString nom;
    QString date;
    QString heure;

    bool libre() const { return points < 0; }
};

// The ten places of one school level, kept in section "classement" of the store, and
// every rule about them: turning a winner's time into points, the six-digit stored form
// and the "### ###" display, who enters the table and in which order. No widget here,
// so the rules are tested on their own.
//
// Stored values we cannot trust (written by hand or by an older copy of the program)
// never crash the table nor spread: points that are not one to six digits make the
// place free, names are cut to the length of a name box, markup stays plain text and
// control characters become blanks.
class ClassementTable {
public:
    static constexpr int nbPlaces = 10;
    static constexpr int nbNiveaux = 6;
    // The six-digit form holds nothing higher; better results are counted as this.
    static constexpr int pointsMax = 999999;
    // The name boxes of the program take at most seven characters.
    static constexpr int longueurNomMax = NomJoueur::longueurMax;
    // Dates and times longer than this can only come from a damaged store.
    static constexpr int longueurDateMax = 16;

    // What the opening of the leaderboard did with the pending result.
    struct Ouverture {
        bool resultatPropose = false; // a winner's time was waiting
        bool entre = false;           // it entered the table
        bool refus = false;           // it was offered and did not enter ("Dommage !")
        int points = 0;               // the points it was worth
        int rang = -1;                // its row once ranked, when it entered
    };

    std::array<PlaceClassement, nbPlaces> places;

    // Points for an accumulated exercise time: the integer part of 100 000 000 / score,
    // at most pointsMax; 0 when there is no time (score 0 or less).
    static int pointsPourScore(int score);
    // "001666" for 1666; empty for a free place.
    static QString sixChiffres(int points);
    // "1 666" for 1666, "56 789", "999"; empty for a free place.
    static QString affichagePoints(int points);
    // Points of a stored text ("001666", " 1666"); -1 when empty or damaged.
    static int lirePoints(const QString& texte);
    // A name, date or time from outside made safe to keep: control characters become
    // blanks, and the text is cut to the given number of characters (as a reader counts
    // them: an emoji is one).
    static QString texteNettoye(const QString& texte, int longueurMax);
    // French short date ("12/12/2026") and "h:mm" time ("9:05").
    static QString dateCourte(const QDateTime& instant);
    static QString heureCourte(const QDateTime& instant);
    // "CP", "CE1", "CE2", "CM1", "CM2", "ADO" for levels 1 to 6.
    static QString nomNiveau(int niveau);
    // Window title for a level: 42 blanks, "Classement des " and the level's name.
    static QString titre(int niveau);
    // A level number the store can be addressed with (1..6).
    static int niveauValide(int niveau);

    // The stored table of a level, place by place as stored (cleaned, not re-ranked).
    static ClassementTable lire(const Magasin& magasin, int niveau);
    // Writes the ten places of the level in their current order.
    void enregistrer(Magasin& magasin, int niveau) const;

    // Best points first; equal points keep their order; free places last. No place is
    // lost or doubled.
    void ranger();
    // Offers a result: it takes the tenth place when its points are strictly higher
    // than that place's (a free place is lower than any points). Returns its row once
    // the table is ranked, or -1 when it did not enter. The table must be ranked.
    int proposer(const PlaceClassement& candidat);

    // The whole opening of the leaderboard for a level: read the stored table, turn the
    // pending time into points and offer it when there is one (under its name re-cased
    // by the one rule of NomJoueur), rank, and save. scoreVainqueur <= 0 means no pending
    // result. The entry is made on the table as it is on disk when it is saved (another
    // copy of the program may have saved a victory since this one started), and the
    // table returned is that one.
    static Ouverture ouvrir(Magasin& magasin, int niveau, int scoreVainqueur,
                            const QString& nomVainqueur, const QDateTime& maintenant,
                            ClassementTable& table);
};
