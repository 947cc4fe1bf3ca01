#pragma once

#include <QString>

class QSqlDatabase;
class QSqlDriver;
class QSqlQuery;

// The few things the book's SQL says differently on the two database engines it is
// written for (SQLite on one computer, PostgreSQL on a school's server). Everything else
// in its queries is written once, in the SQL both accept.
class DialecteSql {
public:
    static bool estPostgres(const QSqlDriver* pilote);

    // The column type of a table's own number, given by the database when a row is added
    // (read back with INSERT ... RETURNING id).
    static QString identifiant(const QSqlDriver* pilote);
    // The column type of a number with a fractional part (seconds).
    static QString reel(const QSqlDriver* pilote);
    // How many of the rows summed have juste set.
    static QString sommeJustes(const QSqlDriver* pilote);
    // A text that sorts answers in their order (instant, then id), for min() over a group.
    static QString ordreDesReponses(const QSqlDriver* pilote);

    // The channel a school's server tells of new answers on ("Suivi de la classe" listens).
    static inline const QString canalReponses = QStringLiteral("tempolino_reponses");
    // Within a transaction that added answers: on PostgreSQL the listeners are told when it
    // commits (NOTIFY); nothing on SQLite, whose readers look at the file's data version.
    static bool signalerReponses(QSqlQuery& requete);

    // Starts a transaction that writes: on SQLite the write lock is taken at once, so that
    // another writer is waited for (the busy timeout) rather than met halfway.
    static bool commencerEcriture(QSqlDatabase& base);
    static bool valider(QSqlDatabase& base);
    static void annuler(QSqlDatabase& base);

    // The layout version the database carries: SQLite's user_version in the file's header;
    // on PostgreSQL a one-row table, tempolino_version (0 while there is none). False when
    // it could not be read.
    static bool lireVersion(QSqlDatabase& base, int& version);
    // Within the migration's transaction.
    static bool ecrireVersion(QSqlQuery& requete, int version);
    // Starts the transaction that brings the layout up to date, alone: on SQLite the write
    // lock, on PostgreSQL a lock of the transaction's own that every computer of the school
    // takes before migrating (the version is read again once it is held).
    static bool commencerMigration(QSqlDatabase& base);
};
