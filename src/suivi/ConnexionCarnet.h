#pragma once

#include <QString>

class QSqlDatabase;

// Where the progress book is kept: the SQLite file of one computer (the default), or a
// PostgreSQL database that every computer of a school shares. Built from a file's path
// without a word more, so that a path still names a book wherever one was expected.
//
// On a server, the fields are libpq's (a service of pg_service.conf, or host, port,
// database, user and sslmode); the password is never part of Tempolino's files: libpq
// finds it (~/.pgpass, the service file), or the teacher types it and it stays in memory.
struct ConnexionCarnet {
    enum class Moteur { Sqlite, Postgres };

    Moteur moteur = Moteur::Sqlite;
    QString chemin; // SQLite: the file

    QString service;
    QString hote; // a name, an address, or a folder holding the server's Unix socket
    int port = 0; // 0: libpq's default
    QString base;
    QString utilisateur;
    QString modeSsl; // libpq's sslmode: disable, prefer, require, verify-full...
    QString motDePasse;
    // A server that does not answer is given up after this long: the game goes on locally.
    int delaiSecondes = 3;
    // On a server: the local SQLite file where answers wait before they are sent, and
    // where the classes of the last connection are kept (empty: no outbox).
    QString boiteDEnvoi;

    ConnexionCarnet() = default;
    ConnexionCarnet(const QString& cheminSqlite) : chemin(cheminSqlite) {} // NOLINT: a path is a book
    ConnexionCarnet(const char* cheminSqlite) : chemin(QString::fromUtf8(cheminSqlite)) {}

    bool estPostgres() const { return moteur == Moteur::Postgres; }
    // A server is named (a service, a host or a database).
    bool serveurNomme() const { return !service.isEmpty() || !hote.isEmpty() || !base.isEmpty(); }

    // A Qt SQL connection of that name, set up for this book and not opened yet.
    // lectureSeule: the connection never writes (SQLite opens the file read-only; on
    // PostgreSQL every transaction is read-only).
    QSqlDatabase ajouter(const QString& nomConnexion, bool lectureSeule = false) const;
    // For the user and the journal: the file, or "base sur hôte" (never the password).
    QString description() const;
    // libpq's connection options (service, sslmode, timeout), as Qt's driver takes them.
    QString optionsPostgres(bool lectureSeule = false) const;

    bool operator==(const ConnexionCarnet&) const = default;
};
