#pragma once

#include "suivi/ConnexionCarnet.h"
#include "suivi/ReponseJugee.h"

#include <QElapsedTimer>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class Plateforme;

// The pupils' progress book: one SQLite file where every judged answer is appended, one
// short transaction each; or, in a school, the same tables in a PostgreSQL database that
// every computer shares (see ConnexionCarnet, DialecteSql), where the same code runs. The file carries its layout version (PRAGMA user_version) and is
// brought up to the current layout when opened; it runs in WAL mode so that reading the
// statistics never waits for a writer.
//
// A locked or unwritable file never stops a game: the answer waits in memory and goes with
// the next one that can be written, or a few seconds later, or at the end of the program
// (each answer has its own key, so none is ever written twice); the user is told once, in
// French, through the platform. An answer counts as written only once it is in the file
// that is at the book's path: a book deleted or replaced while the program runs is
// opened again. A damaged book is set aside beside the new one it is replaced with; a book
// written by a newer version of the program is only read.
//
// On a server, with an outbox named (ConnexionCarnet::boiteDEnvoi): every answer is first
// written to that small local SQLite file, then sent from it in order, a batch per
// transaction, and deleted from it once the server has committed it; an answer sent twice
// (after a cut between the two) is stored once, by its key. The outbox file is also a
// whole book of its own, where the class tables of the last connection are copied: with
// the server away, the classes are read from there (and not changed), the user is told
// once and discreetly (horsLigne(), for the window to show), and the outbox is sent every
// few seconds until the server is back. It is bounded: once full, new answers are refused
// and boitePleine() says so, for the teacher.
class CarnetSuivi {
public:
    // Layout versions: 1 the answers table, 2 the index the statistics read by, 3 the
    // indexes the statistics' sums are computed from (etapeIndex), 4 the classes, their
    // pupils and the teacher's settings (etapeClasses, read and written by Classes), 5 the
    // review list's summary, kept with each answer (etapeRevisions).
    static constexpr int versionSchema = 5;
    // Answers kept in memory while the file cannot be written; older ones go first.
    static constexpr int attenteMax = 2000;
    // Waiting answers are tried again this often, so that they reach the file even when
    // no other answer comes.
    static constexpr int delaiNouvelEssaiMs = 3000;
    // At the end of the program, a writer holding the file is waited for this long.
    static constexpr int attenteALaFinMs = 2000;
    // Answers the outbox holds at most, and how many go in one transaction.
    static constexpr int boiteMax = 200000;
    static constexpr int envoiParLot = 500;
    // An unreachable server is tried again this often.
    static constexpr int delaiServeurMs = 5000;

    enum class Acces {
        Ecriture,
        LectureSeule, // the file opened read-only, as a file the user may not write
    };

    static const QString texteProbleme;
    static const QString titreProbleme;
    static const QString textePlusRecent;
    // aCote: the full path of the file set aside.
    static QString texteMisDeCote(const QString& aCote);
    static QString texteAbimeImmobile(const QString& chemin);
    static QString texteReponsesPerdues(int nombre);
    // For the teacher, when the outbox filled up and answers were refused.
    static QString texteBoitePleine(int refusees);

    // plateforme may be null (no one to tell). A path names a SQLite file.
    CarnetSuivi(const ConnexionCarnet& connexion, Plateforme* plateforme,
                Acces acces = Acces::Ecriture);
    ~CarnetSuivi();
    CarnetSuivi(const CarnetSuivi&) = delete;
    CarnetSuivi& operator=(const CarnetSuivi&) = delete;

    // The user's book, in the application's data folder.
    static QString cheminParDefaut();
    // A fresh unique key for an answer.
    static QString nouvelleCle();

    // Appends the answer (a key is given when it has none). False when it had to wait.
    bool noter(ReponseJugee reponse);
    // Writes the answers waiting, if the file can be written now. True when none waits.
    bool ecrireEnAttente();
    // The last try at the end of the program, waiting a little for a writer that holds
    // the file; the user is told of the answers that could still not be written. Done by
    // itself when the application is about to quit and when the book is destroyed.
    void ecrireAvantLaFin();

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
    // The same through any connection to a book (a reading thread's own), stopping before
    // the next answer once arreter says so. The error met, if any: a damaged page met
    // halfway leaves the answers before it handed.
    static QSqlError parcourirDans(const QSqlDatabase& base, const QString& eleve,
                                   const QDateTime& depuis,
                                   const std::function<void(const ReponseJugee&)>& chaqueReponse,
                                   const std::function<bool()>& arreter = {});
    // This thread's connection to the file, opened and brought up to date, for the queries
    // of the statistics and the review list; invalid when the file cannot be opened.
    QSqlDatabase base();
    // Removes every answer of the pupil. False when the file could not be written.
    bool effacer(const QString& eleve);
    // Builds the review list's summary again from the answers in the file: for answers
    // put there by other means than noter (a book made in bulk). False when the file
    // could not be written.
    bool recalculerRevisions();

    // The SQLite file (empty on a server).
    QString chemin() const { return chemin_; }
    const ConnexionCarnet& connexion() const { return description_; }
    bool surServeur() const { return description_.estPostgres(); }
    // Why the last opening failed (a server not reached, a password refused...); no error
    // after a success.
    QSqlError derniereErreur() const { return derniereErreur_; }
    Acces acces() const { return acces_; }
    // Answers waiting for the file to be writable again (with an outbox: in the outbox).
    int enAttente() const;
    // On a server with an outbox: the server could not be reached at the last try; the
    // classes are those of the last connection and the answers wait in the outbox.
    bool horsLigne() const { return horsLigne_; }
    // The outbox was full and refused answers (how many, for texteBoitePleine).
    bool boitePleine() const { return refusees_ > 0; }
    int refusees() const { return refusees_; }
    // The outbox's bound (tests make it small).
    void limiterBoite(int maximum) { boiteMax_ = maximum; }
    // The layout version of the open file (0 when it could not be read).
    int version();
    // The user has been told that the book cannot be written.
    bool prevenu() const { return prevenu_; }
    // The book was written by a newer version of the program: it is read, never changed.
    bool plusRecent() const { return plusRecent_; }
    // Damaged books set aside beside this one, by this run or an earlier one, oldest first.
    QStringList carnetsMisDeCote() const;

private:
    // Where the file stands, to notice that it was deleted or replaced under the program.
    struct Identite {
        bool existe = false;
        quint64 appareil = 0;
        quint64 inoeud = 0;
        bool operator==(const Identite&) const = default;
    };
    enum class Ouverture { Ouvert, Abime, Echec };
    enum class EnTete { Absent, Ordinaire, PlusRecent, Abime, NonOrdinaire };

    bool ouvrir();
    Ouverture ouvrirLeFichier();
    EnTete examinerEnTete() const;
    void noterPlusRecent();
    void fermer();
    Identite identite() const { return identiteDe(chemin_); }
    static Identite identiteDe(const QString& chemin);
    void oublierLeJournalDeLAncien();
    bool migrer(QSqlDatabase& base);
    bool ecrireAttente();
    bool ecrireUneFois(QSqlError& erreur);
    void programmerNouvelEssai();
    bool lectureSeule() const { return acces_ == Acces::LectureSeule || plusRecent_; }
    bool estAbime(const QSqlError& erreur) const;
    Ouverture ouvrirLeServeur();
    bool avecBoite() const { return local_ != nullptr; }
    bool preparerBoite();
    bool envoyerLaBoite();
    void copierLesClasses();
    // True when the error shows a damaged book, which has then been set aside and replaced
    // by a new one: the caller may do its work again.
    bool remplaceSiAbime(const QSqlError& erreur);
    // Sets a damaged book aside, tells the user, and starts a new one.
    bool remplacerLeCarnetAbime();
    bool mettreDeCote();
    void avertir(const QString& texte);
    void signalerProbleme();
    QList<ReponseJugee> lire(const QString& filtre, const QStringList& valeurs);
    bool lireUneAUne(const QString& filtre, const QStringList& valeurs,
                     const std::function<void(const ReponseJugee&)>& chaqueReponse);

    ConnexionCarnet description_;
    QString chemin_;
    QSqlError derniereErreur_;
    Plateforme* plateforme_;
    Acces acces_;
    QString connexion_;
    bool ouvert_ = false;
    bool prevenu_ = false;
    bool plusRecent_ = false;
    bool perteSignalee_ = false;
    int attenteVerrouMs_ = 100;
    Identite identite_;
    Identite journal_; // the -wal and -shm files of the file opened
    Identite index_;
    QString misDeCote_;
    QList<ReponseJugee> attente_;
    QTimer nouvelEssai_;
    // The statements that write an answer and its summary, on the connection open now.
    std::optional<QSqlQuery> insertion_;
    std::optional<QSqlQuery> revision_;
    // The outbox and copy of the classes, on a server.
    std::unique_ptr<CarnetSuivi> local_;
    bool horsLigne_ = false;
    QElapsedTimer dernierEchec_;
    int refusees_ = 0;
    int boiteMax_ = boiteMax;
    int dansLaBoite_ = 0;
};
