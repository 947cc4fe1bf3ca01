#pragma once

#include "suivi/ConnexionCarnet.h"

#include <QMap>
#include <QString>
#include <QStringList>

// How a school tells every computer of a room where its progress book is: a system-wide
// file, /etc/tempolino/ecole.conf (TEMPOLINO_ECOLE_CONF names another one, for tests),
// copied to each computer and read before the user's own settings. It names a libpq
// service (service=tempolino, from pg_service.conf) or the connection fields, by libpq's
// own names:
//
//     # Tempolino: the school's server
//     service = tempolino
//
//     host = serveur.ecole.lan
//     port = 5432
//     dbname = tempolino
//     user = tempolino_eleve
//     sslmode = require
//
// A password is never read from Tempolino's files (a password key is set aside, and the
// reason said): libpq finds it in ~/.pgpass or the service file, or the teacher types it
// in the teacher's windows and it is kept in memory only (definirMotDePasse).
//
// essayer() connects once and says in French what is wrong and what to check; the game
// goes on locally whatever it says.
class ConnexionEcole {
public:
    enum class Etat {
        Ok,
        PiloteAbsent,       // Qt's PostgreSQL driver is not installed
        Injoignable,        // no server at that address, or it does not answer
        MotDePasseRefuse,   // a wrong password, or none found
        UtilisateurInconnu, // no such role on the server
        ConnexionRefusee,   // the server's pg_hba.conf lets this computer in by no rule
        BaseAbsente,        // no such database on the server
        SchemaAbsent,       // the database is there, without Tempolino's tables
        SchemaPlusRecent,   // the tables were brought up by a newer program
        Autre,
    };
    struct Essai {
        Etat etat = Etat::Autre;
        QString texte;  // French, for the teacher: what is wrong and what to check
        QString detail; // the driver's own words, for the incidents journal (never shown)
        bool ok() const { return etat == Etat::Ok; }
    };

    static QString cheminParDefaut();
    // This user's outbox, in the application's data folder.
    static QString cheminBoiteParDefaut();
    // Where this computer keeps the progress book and the classes: the school's server
    // when ecole.conf names one (through this user's outbox), the SQLite file otherwise.
    // reglagesUtilisateur: the fields the teacher kept for this user ("Serveur de l'école").
    static ConnexionCarnet carnetDeCetOrdinateur(const QString& cheminEcole = cheminParDefaut(),
                                                 const QMap<QString, QString>& reglagesUtilisateur = {});

    // The system-wide file, then the user's own settings (same keys; they win), when there
    // are any. A file that is not there names no server.
    static ConnexionEcole lire(const QString& chemin = cheminParDefaut(),
                               const QMap<QString, QString>& reglagesUtilisateur = {});
    // The settings of a text in the file's format (for a window that edits them).
    static ConnexionEcole depuisTexte(const QString& texte);

    // A server is named: the book and the classes go there.
    bool serveurNomme() const { return connexion_.serveurNomme(); }
    // The book's place on the server (moteur Postgres), whatever serveurNomme says.
    ConnexionCarnet connexion() const { return connexion_; }
    // What was set aside while reading, in French (a password key...).
    QStringList remarques() const { return remarques_; }
    // A password typed by the teacher: kept in memory for this run, never written.
    void definirMotDePasse(const QString& motDePasse) { connexion_.motDePasse = motDePasse; }

    Essai essayer() const { return essayer(connexion_); }
    static Essai essayer(const ConnexionCarnet& connexion);
    // The text of each result; nom: the user, database or service concerned.
    static QString texte(Etat etat, const QString& nom = {}, int versionServeur = 0);
    // Said once to the user when the server cannot be reached at the start and the game
    // plays with what the last connection left on this computer.
    static const QString texteHorsLigne;

private:
    void appliquer(const QString& cle, const QString& valeur, const QString& origine);

    ConnexionCarnet connexion_ = [] {
        ConnexionCarnet c;
        c.moteur = ConnexionCarnet::Moteur::Postgres;
        return c;
    }();
    QStringList remarques_;
};
