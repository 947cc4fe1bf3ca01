#pragma once

#include "suivi/ConnexionCarnet.h"
#include "suivi/StatistiquesSuivi.h"

#include <QDate>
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

Q_SIGNALS:
    void calculees(const StatistiquesSuivi& stats);

private:
    void calculer(int numero, const QString& eleve, const QDate& depuis);

    const ConnexionCarnet description_;
    const QString connexion_;
    QThread fil_;
    QObject* ouvrier_ = nullptr; // lives on fil_: the requests run through its events
    // The number of the latest request, read by the thread to know it is abandoned.
    std::atomic<int> derniere_{0};
    int demandes_ = 0;
    bool enCours_ = false;
};
