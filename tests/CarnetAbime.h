#pragma once

// Progress books spoiled the ways a real disk, a hand or a later version of the game spoils
// them, for the tests of what the program then tells and keeps. Each works on a closed book.
#include "suivi/CarnetSuivi.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <unistd.h>

namespace CarnetAbime {

// A closed book of the program's own layout holding n answers of the pupil.
inline bool remplir(const QString& chemin, int n, const QString& eleve = QStringLiteral("Lina")) {
    CarnetSuivi carnet(chemin, nullptr);
    bool ok = true;
    for (int i = 0; i < n; ++i) {
        ReponseJugee r;
        r.eleve = eleve;
        r.niveau = QStringLiteral("CE2");
        r.instant = QDateTime(QDate(2026, 12, 1), QTime(8, 0)).addSecs(60 * i);
        r.exercice = 1 + i % 19;
        r.infinitif = QStringLiteral("chanter");
        r.temps = QStringLiteral("au PRÉSENT");
        r.juste = i % 3 != 0;
        r.reponse = QStringLiteral("chantons");
        r.attendue = QStringLiteral("chantons");
        ok = carnet.noter(r) && ok;
    }
    return ok && carnet.enAttente() == 0;
}

inline QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

// Random bytes over every page but the first (which holds the header and the list of
// tables): the answers and their index are unreadable.
inline bool abimerLesPages(const QString& chemin) {
    QByteArray octets = contenu(chemin);
    constexpr int page = 4096;
    if (octets.size() < 3 * page) return false;
    QRandomGenerator hasard(28);
    for (qsizetype i = page; i < octets.size(); ++i)
        octets[i] = char(hasard.bounded(256));
    return ecrire(chemin, octets);
}

// The first half only, as a copy stopped on the way.
inline bool couperCourt(const QString& chemin) {
    const QByteArray octets = contenu(chemin);
    return octets.size() > 8192 && ecrire(chemin, octets.left(octets.size() / 2));
}

// The layout version of a later program, written by SQLite itself.
inline bool rendrePlusRecent(const QString& chemin) {
    const QString nom = QStringLiteral("plus-recent-") + CarnetSuivi::nouvelleCle();
    bool ok = false;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        b.setDatabaseName(chemin);
        ok = b.open() && QSqlQuery(b).exec(QStringLiteral("PRAGMA user_version = 99"));
        b.close();
    }
    QSqlDatabase::removeDatabase(nom);
    return ok;
}

// Makes the file impossible to write, or possible again. File modes stop no one running
// as root (as the tests do on the build machines): there the file is made immutable.
inline bool proteger(const QString& chemin, bool protege) {
    if (::geteuid() != 0)
        return QFile::setPermissions(chemin, protege ? QFile::ReadOwner
                                                     : QFile::ReadOwner | QFile::WriteOwner);
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"),
                 {protege ? QStringLiteral("+i") : QStringLiteral("-i"), chemin});
    return chattr.waitForFinished(30000) && chattr.exitStatus() == QProcess::NormalExit &&
           chattr.exitCode() == 0;
}

// Rows counted by a connection of the test's own, opened after the program's.
inline int compter(const QString& chemin, const QString& condition = QString()) {
    const QString nom = QStringLiteral("compte-") + CarnetSuivi::nouvelleCle();
    int n = -1;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        b.setDatabaseName(chemin);
        b.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (b.open()) {
            QSqlQuery q(b);
            if (q.exec(QStringLiteral("SELECT count(*) FROM reponses ") + condition) && q.next())
                n = q.value(0).toInt();
        }
        b.close();
    }
    QSqlDatabase::removeDatabase(nom);
    return n;
}

} // namespace CarnetAbime
