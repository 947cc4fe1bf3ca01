/*
 * Runs the pupil's statistics, the CSV export and the class page on a thread of their own. Each
 * request is queued as a lambda onto ouvrier_, which lives on fil_, and each result is queued back
 * to this object's thread as a signal. Pupil and page requests carry a number. The thread drops a
 * request once derniere_ or dernierTableau_ names a newer one, and this side drops a result whose
 * number is no longer the latest. The book's connection is made and used only on the thread.
 */
#include "suivi/CalculStatistiques.h"

#include "suivi/CarnetSuivi.h"
#include "suivi/ExportCsv.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <optional>

CalculStatistiques::CalculStatistiques(const ConnexionCarnet& connexion, QObject* parent)
    : QObject(parent), description_(connexion),
      connexion_(QStringLiteral("statistiques-") + CarnetSuivi::nouvelleCle()) {
    fil_.setObjectName(QStringLiteral("statistiques"));
    // Made without a parent, since Qt cannot move an object that has one to another thread; it is
    // deleted by hand once the thread has stopped.
    ouvrier_ = new QObject;
    ouvrier_->moveToThread(&fil_);
    fil_.start();
}

CalculStatistiques::~CalculStatistiques() {
    // Request numbers start at 1, so -1 abandons every pupil and page request, and the export
    // tests for a negative value.
    derniere_ = -1;
    // The connection is closed on the thread that opened it.
    QMetaObject::invokeMethod(
        ouvrier_,
        [this] {
            if (QSqlDatabase::contains(connexion_)) {
                QSqlDatabase::database(connexion_, false).close();
                QSqlDatabase::removeDatabase(connexion_);
            }
        },
        Qt::BlockingQueuedConnection);
    fil_.quit();
    fil_.wait();
    // Deleted only after wait(), when no event of the thread can reach it any more.
    delete ouvrier_;
}

void CalculStatistiques::demander(const QString& eleve, const QDate& depuis) {
    // Example: two quick calls give numbers 1 and 2; derniere_ is then 2, so the thread's run of
    // request 1 sees 2 != 1 and stops.
    const int numero = ++demandes_;
    derniere_ = numero;
    enCours_ = true;
    QMetaObject::invokeMethod(
        ouvrier_, [this, numero, eleve, depuis] { calculer(numero, eleve, depuis); },
        Qt::QueuedConnection);
}

// On the thread.
QSqlDatabase CalculStatistiques::base() {
    QSqlDatabase base;
    if (description_.estPostgres()) {
        // A connection whose transactions are all read-only; opened again after a cut.
        if (!QSqlDatabase::contains(connexion_)) description_.ajouter(connexion_, true);
        base = QSqlDatabase::database(connexion_, false);
        if (!base.isOpen()) base.open();
    } else if (QFileInfo::exists(description_.chemin)) {
        // A book that is not there is not made by reading it.
        if (!QSqlDatabase::contains(connexion_)) {
            base = description_.ajouter(connexion_);
            base.setConnectOptions(
                QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000;QSQLITE_OPEN_READONLY"));
        }
        base = QSqlDatabase::database(connexion_, false);
        if (!base.isOpen() && base.open())
            QSqlQuery(base).exec(QStringLiteral("PRAGMA query_only = 1"));
    }
    // A default, closed connection when the file is absent.
    return base;
}

// On the thread.
void CalculStatistiques::calculer(int numero, const QString& eleve, const QDate& depuis) {
    // Tested before and after the sums, and passed into them so that they stop between steps.
    auto abandonnee = [this, numero] { return derniere_.load() != numero; };
    if (abandonnee()) return;
    const StatistiquesSuivi stats = StatistiquesSuivi::lire(base(), eleve, depuis, abandonnee);
    if (abandonnee()) return;
    QMetaObject::invokeMethod(
        this,
        [this, numero, stats] {
            // demandes_ may have grown while this answer waited in the queue.
            if (numero != demandes_) return;
            enCours_ = false;
            Q_EMIT calculees(stats);
        },
        Qt::QueuedConnection);
}

void CalculStatistiques::exporterCsv(const QString& eleve, const QDateTime& depuis) {
    exportEnCours_ = true;
    QMetaObject::invokeMethod(
        ouvrier_,
        [this, eleve, depuis] {
            // The export has no number: only the destructor abandons it.
            auto abandonne = [this] { return derniere_.load() < 0; };
            const QSqlDatabase b = base();
            const QByteArray octets =
                b.isOpen() ? ExportCsv::octets(b, eleve, depuis, abandonne) : QByteArray();
            if (abandonne()) return;
            QMetaObject::invokeMethod(
                this,
                [this, octets] {
                    exportEnCours_ = false;
                    Q_EMIT csvPret(octets);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void CalculStatistiques::demanderTableau(const QStringList& eleves, const QDate& depuis,
                                         const QDateTime& maintenant, bool siChange) {
    const int numero = ++demandesTableau_;
    dernierTableau_ = numero;
    tableauEnCours_ = true;
    QMetaObject::invokeMethod(
        ouvrier_,
        [this, numero, eleves, depuis, maintenant, siChange] {
            auto abandonne = [this, numero] {
                return derniere_.load() < 0 || dernierTableau_.load() != numero;
            };
            if (abandonne()) return;
            const QSqlDatabase b = base();
            // SQLite's data version moves when another connection commits to the book.
            qint64 version = -1;
            if (b.isOpen()) {
                QSqlQuery q(b);
                if (q.exec(QStringLiteral("PRAGMA data_version")) && q.next())
                    version = q.value(0).toLongLong();
            }
            const bool inchange = siChange && version >= 0 && version == versionTableau_;
            std::optional<TableauClasse> tableau;
            if (!inchange) {
                tableau = TableauClasse::lire(b, eleves, depuis, maintenant, abandonne);
                if (abandonne()) return;
                // Stored only once a full read was not abandoned.
                versionTableau_ = version;
            }
            QMetaObject::invokeMethod(
                this,
                [this, numero, tableau] {
                    if (numero != demandesTableau_) return;
                    tableauEnCours_ = false;
                    if (tableau) Q_EMIT tableauCalcule(*tableau);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
