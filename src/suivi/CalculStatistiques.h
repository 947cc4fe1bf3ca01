#pragma once

#include "suivi/ConnexionCarnet.h"
#include "suivi/StatistiquesSuivi.h"
#include "suivi/TableauClasse.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

// The statistics of "Suivi des élèves" summed on a thread of their own, so that the window
// keeps painting and answering while the book works through years of answers. The thread
// reads the book through a connection of its own (a Qt SQL connection belongs to the
// thread that opened it), read-only.
//
// Only the latest request is answered: asking again abandons a request not yet answered,
// whose figures never arrive (the sums stop at the next step).
//
// The same thread makes the CSV file of a pupil's answers (a history of several school
// years is tens of megabytes), one export at a time.
class CalculStatistiques : public QObject {
    Q_OBJECT
public:
    // The book's file, or its server (a path still names a file).
    explicit CalculStatistiques(const ConnexionCarnet& connexion, QObject* parent = nullptr);
    // Abandons the request running and waits for the thread (one step of the sums at most).
    ~CalculStatistiques() override;
    CalculStatistiques(const CalculStatistiques&) = delete;
    CalculStatistiques& operator=(const CalculStatistiques&) = delete;

    // The pupil's figures from that day on (all when invalid); calculees follows, in this
    // object's thread, unless another request comes first.
    void demander(const QString& eleve, const QDate& depuis);
    // A request has not been answered yet.
    bool enCours() const { return enCours_; }

    // The CSV file of the pupil's answers from that instant on (all when invalid);
    // csvPret follows, in this object's thread, with the file's bytes (empty when the book
    // could not be read). Abandoned when this object goes.
    void exporterCsv(const QString& eleve, const QDateTime& depuis);
    bool exportEnCours() const { return exportEnCours_; }

    // The class's page (see TableauClasse); tableauCalcule follows unless another request
    // of a page comes first, as for the pupil's figures. siChange: only when another
    // connection has written to the book since the last page summed (nothing follows
    // otherwise), so that a window that asks often costs nothing while no one plays.
    void demanderTableau(const QStringList& eleves, const QDate& depuis,
                         const QDateTime& maintenant, bool siChange = false);
    bool tableauEnCours() const { return tableauEnCours_; }

Q_SIGNALS:
    void calculees(const StatistiquesSuivi& stats);
    void csvPret(const QByteArray& octets);
    void tableauCalcule(const TableauClasse& tableau);

private:
    void calculer(int numero, const QString& eleve, const QDate& depuis);
    // On the thread: its read-only connection to the book, invalid when there is no book.
    QSqlDatabase base();

    const ConnexionCarnet description_;
    const QString connexion_;
    QThread fil_;
    QObject* ouvrier_ = nullptr; // lives on fil_: the requests run through its events
    // The number of the latest request, read by the thread to know it is abandoned.
    std::atomic<int> derniere_{0};
    int demandes_ = 0;
    bool enCours_ = false;
    bool exportEnCours_ = false;
    std::atomic<int> dernierTableau_{0};
    int demandesTableau_ = 0;
    bool tableauEnCours_ = false;
    // On the thread: the book's data version at the last page summed (-1: none yet).
    qint64 versionTableau_ = -1;
};
