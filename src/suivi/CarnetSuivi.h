#pragma once

#include "suivi/ReponseJugee.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

class Plateforme;

// The pupils' progress book: one SQLite file where every judged answer is appended, one
// short transaction each. The file carries its layout version (PRAGMA user_version) and is
// brought up to the current layout when opened; it runs in WAL mode so that reading the
// statistics never waits for a writer.
//
// A damaged, locked or unwritable file never stops a game: the answer waits in memory and
// goes with the next one that can be written (each answer has its own key, so none is
// ever written twice), and the user is told once, in French, through the platform.
class CarnetSuivi {
public:
    // Layout versions: 1 the answers table, 2 the index the statistics read by, 3 the
    // indexes the statistics' sums and the review list are computed from (etapeIndex).
    static constexpr int versionSchema = 3;
    // Answers kept in memory while the file cannot be written; older ones go first.
    static constexpr int attenteMax = 2000;

    enum class Acces {
        Ecriture,
        LectureSeule, // the file opened read-only, as a file the user may not write
    };

    static const QString texteProbleme;
    static const QString titreProbleme;

    // plateforme may be null (no one to tell).
    CarnetSuivi(const QString& chemin, Plateforme* plateforme, Acces acces = Acces::Ecriture);
    ~CarnetSuivi();
    CarnetSuivi(const CarnetSuivi&) = delete;
    CarnetSuivi& operator=(const CarnetSuivi&) = delete;

    // The user's book, in the application's data folder.
    static QString cheminParDefaut();
    // A fresh unique key for an answer.
    static QString nouvelleCle();

    // Appends the answer (a key is given when it has none). False when it had to wait.
    bool noter(ReponseJugee reponse);

    // Names of the pupils who have answers, in alphabetical order.
    QStringList eleves();
    // A pupil's answers from that instant on (all when invalid), oldest first.
    QList<ReponseJugee> reponses(const QString& eleve, const QDateTime& depuis = {});
    // Every answer of the book, oldest first.
    QList<ReponseJugee> toutes();
    // A pupil's answers from that instant on (all when invalid), oldest first, handed one
    // at a time: a long history is never held in memory whole. False when the file could
    // not be read.
    bool parcourir(const QString& eleve, const QDateTime& depuis,
                   const std::function<void(const ReponseJugee&)>& chaqueReponse);
    // This thread's connection to the file, opened and brought up to date, for the queries
    // of the statistics and the review list; invalid when the file cannot be opened.
    QSqlDatabase base();
    // Removes every answer of the pupil. False when the file could not be written.
    bool effacer(const QString& eleve);

    QString chemin() const { return chemin_; }
    Acces acces() const { return acces_; }
    // Answers waiting for the file to be writable again.
    int enAttente() const { return int(attente_.size()); }
    // The layout version of the open file (0 when it could not be read).
    int version();
    // The user has been told that the book cannot be written.
    bool prevenu() const { return prevenu_; }

private:
    bool ouvrir();
    bool migrer(QSqlDatabase& base);
    bool ecrireAttente();
    void signalerProbleme();
    QList<ReponseJugee> lire(const QString& filtre, const QStringList& valeurs);
    bool lireUneAUne(const QString& filtre, const QStringList& valeurs,
                     const std::function<void(const ReponseJugee&)>& chaqueReponse);

    QString chemin_;
    Plateforme* plateforme_;
    Acces acces_;
    QString connexion_;
    bool ouvert_ = false;
    bool prevenu_ = false;
    QList<ReponseJugee> attente_;
};
