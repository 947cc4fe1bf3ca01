#pragma once

// The book's tests run on both engines: once on a SQLite file, once on a PostgreSQL
// server the test program starts itself (ServeurPostgres). A test asks carnetEssai() for
// the book it works on; tests of what only a file can meet (a locked, damaged, replaced
// or protected file) are skipped on the server.
#include "ServeurPostgres.h"

#include <QtTest>

enum class MoteurEssai { Sqlite, Postgres };

inline MoteurEssai& moteurEssai() {
    static MoteurEssai moteur = MoteurEssai::Sqlite;
    return moteur;
}
inline ServeurPostgres*& serveurEssai() {
    static ServeurPostgres* serveur = nullptr;
    return serveur;
}
inline bool essaiSurServeur() { return moteurEssai() == MoteurEssai::Postgres; }

// The book a test works on: the file at that path, or a new database of the server.
inline ConnexionCarnet carnetEssai(const QString& chemin) {
    if (!essaiSurServeur()) return chemin;
    return serveurEssai()->connexion(serveurEssai()->nouvelleBase());
}

// A statement run, and a value read, through a connection of the test's own.
inline bool executerEssai(const ConnexionCarnet& lieu, const QString& sql) {
    return ServeurPostgres::executerSur(lieu, sql);
}
inline QVariant valeurEssai(const ConnexionCarnet& lieu, const QString& sql) {
    return ServeurPostgres::valeurSur(lieu, sql);
}

#define SEULEMENT_SUR_UN_FICHIER()                                                         \
    do {                                                                                   \
        if (essaiSurServeur()) QSKIP("what a file alone can meet");                        \
    } while (false)

// The test object run on SQLite, then on a server of its own.
#define TEMPOLINO_DEUX_MOTEURS(ClasseDEssai)                                               \
    int main(int argc, char* argv[]) {                                                     \
        QCoreApplication appli(argc, argv);                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                         \
        ClasseDEssai essai;                                                                \
        qInfo("Moteur : SQLite");                                                          \
        int echecs = QTest::qExec(&essai, argc, argv);                                     \
        ServeurPostgres serveur;                                                           \
        if (!serveur.demarrer()) {                                                         \
            qWarning("The PostgreSQL server of the tests could not be started");           \
            return echecs + 1;                                                             \
        }                                                                                  \
        serveurEssai() = &serveur;                                                         \
        moteurEssai() = MoteurEssai::Postgres;                                             \
        qInfo("Moteur : PostgreSQL");                                                      \
        echecs += QTest::qExec(&essai, argc, argv);                                        \
        serveurEssai() = nullptr;                                                          \
        return echecs;                                                                     \
    }
