#include "suivi/CalculStatistiques.h"

#include "suivi/CarnetSuivi.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

CalculStatistiques::CalculStatistiques(const ConnexionCarnet& connexion, QObject* parent)
    : QObject(parent), description_(connexion),
      connexion_(QStringLiteral("statistiques-") + CarnetSuivi::nouvelleCle()) {
    fil_.setObjectName(QStringLiteral("statistiques"));
    ouvrier_ = new QObject;
    ouvrier_->moveToThread(&fil_);
    fil_.start();
}

CalculStatistiques::~CalculStatistiques() {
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
    delete ouvrier_;
}

void CalculStatistiques::demander(const QString& eleve, const QDate& depuis) {
    const int numero = ++demandes_;
    derniere_ = numero;
    enCours_ = true;
    QMetaObject::invokeMethod(
        ouvrier_, [this, numero, eleve, depuis] { calculer(numero, eleve, depuis); },
        Qt::QueuedConnection);
}

// On the thread.
void CalculStatistiques::calculer(int numero, const QString& eleve, const QDate& depuis) {
    auto abandonnee = [this, numero] { return derniere_.load() != numero; };
    if (abandonnee()) return;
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
    const StatistiquesSuivi stats = StatistiquesSuivi::lire(base, eleve, depuis, abandonnee);
    if (abandonnee()) return;
    QMetaObject::invokeMethod(
        this,
        [this, numero, stats] {
            if (numero != demandes_) return;
            enCours_ = false;
            Q_EMIT calculees(stats);
        },
        Qt::QueuedConnection);
}
