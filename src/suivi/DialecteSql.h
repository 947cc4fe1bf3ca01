#pragma once

#include <QString>

class QSqlDatabase;
class QSqlDriver;

// The few things the book's SQL says differently on the two database engines it is
// written for (SQLite on one computer, PostgreSQL on a school's server). Everything else
// in its queries is written once, in the SQL both accept.
class DialecteSql {
public:
    // The column type of a table's own number, given by the database when a row is added
    // (read back with INSERT ... RETURNING id).
    static QString identifiant(const QSqlDriver* pilote);
    // Starts a transaction that writes: on SQLite the write lock is taken at once, so that
    // another writer is waited for (the busy timeout) rather than met halfway.
    static bool commencerEcriture(QSqlDatabase& base);
    static bool valider(QSqlDatabase& base);
    static void annuler(QSqlDatabase& base);
};
