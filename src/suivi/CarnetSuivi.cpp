#include "suivi/CarnetSuivi.h"

#include "state/Plateforme.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>

const QString CarnetSuivi::texteProbleme = QStringLiteral(
    "Le carnet de suivi des élèves ne peut pas être enregistré pour le moment "
    "(fichier abîmé, verrouillé ou protégé en écriture).\n"
    "La partie continue ; les réponses seront gardées dès que le fichier pourra être écrit.");
const QString CarnetSuivi::titreProbleme = QStringLiteral("Attention");

namespace {
// Names and verbs in French alphabetical order ("être" among the e), whatever the
// system's language.
const QCollator& ordreFrancais() {
    static const QCollator ordre(QLocale(QLocale::French));
    return ordre;
}

constexpr const char* colonnes =
    "cle, eleve, niveau, instant, exercice, infinitif, groupe, famille, temps, personne, sujet, "
    "juste, reponse, attendue, secondes";

// Instants are kept as local ISO texts, so that a span is a plain text comparison.
QString texteInstant(const QDateTime& instant) {
    return instant.isValid() ? instant.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) : QString();
}

// Version 3: what the statistics and the review list read, so that a history of years is
// summed by walking an index in its own order (no sorting, no visit to the table) rather
// than brought into memory:
// - a pupil's answers by exercise and tense, for the rates by exercise and by tense;
// - by day, for the day-after-day line (the day is the instant's first ten characters);
// - the wrong answers by verb and tense, for the most missed verbs, their wrong answers
//   and the first miss of a (verb, tense) pair;
// - the answers of the exercises that conjugate by verb, tense and instant, for the last
//   answers of each pair the review list looks at.
// The two last ones hold every column their queries name, in the order (instant, id) the
// answers are read in, so that a query never leaves them for the table.
bool etapeIndex(QSqlQuery& requete) {
    const char* const index[] = {
        "CREATE INDEX IF NOT EXISTS reponses_exercice_temps "
        "ON reponses (eleve, exercice, temps, juste)",
        "CREATE INDEX IF NOT EXISTS reponses_jour ON reponses (eleve, substr(instant, 1, 10), juste)",
        "CREATE INDEX IF NOT EXISTS reponses_fautes "
        "ON reponses (eleve, infinitif, temps, instant, id, exercice, juste) "
        "WHERE juste = 0 AND infinitif <> ''",
        "CREATE INDEX IF NOT EXISTS reponses_revision "
        "ON reponses (eleve, infinitif, temps, instant, id, juste, exercice) "
        "WHERE exercice BETWEEN 1 AND 7 AND infinitif <> '' AND temps <> ''",
    };
    for (const char* sql : index)
        if (!requete.exec(QLatin1String(sql))) return false;
    return true;
}

// Each layout step, from the version before it.
bool etape(QSqlQuery& requete, int versionAtteinte) {
    switch (versionAtteinte) {
    case 1:
        return requete.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS reponses ("
                                           "id INTEGER PRIMARY KEY, "
                                           "cle TEXT NOT NULL UNIQUE, "
                                           "eleve TEXT NOT NULL, "
                                           "niveau TEXT NOT NULL DEFAULT '', "
                                           "instant TEXT NOT NULL, "
                                           "exercice INTEGER NOT NULL, "
                                           "infinitif TEXT NOT NULL DEFAULT '', "
                                           "groupe TEXT NOT NULL DEFAULT '', "
                                           "famille TEXT NOT NULL DEFAULT '', "
                                           "temps TEXT NOT NULL DEFAULT '', "
                                           "personne INTEGER NOT NULL DEFAULT 0, "
                                           "sujet TEXT NOT NULL DEFAULT '', "
                                           "juste INTEGER NOT NULL, "
                                           "reponse TEXT NOT NULL DEFAULT '', "
                                           "attendue TEXT NOT NULL DEFAULT '', "
                                           "secondes REAL NOT NULL DEFAULT 0)"));
    case 2:
        return requete.exec(QStringLiteral(
            "CREATE INDEX IF NOT EXISTS reponses_eleve_instant ON reponses (eleve, instant)"));
    case 3:
        return etapeIndex(requete);
    }
    return false;
}
} // namespace

CarnetSuivi::CarnetSuivi(const QString& chemin, Plateforme* plateforme, Acces acces)
    : chemin_(chemin), plateforme_(plateforme), acces_(acces),
      connexion_(QStringLiteral("carnet-") + nouvelleCle()) {}

CarnetSuivi::~CarnetSuivi() {
    if (QSqlDatabase::contains(connexion_)) {
        {
            QSqlDatabase base = QSqlDatabase::database(connexion_, false);
            base.close();
        }
        QSqlDatabase::removeDatabase(connexion_);
    }
}

QString CarnetSuivi::cheminParDefaut() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/suivi.sqlite");
}

QString CarnetSuivi::nouvelleCle() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool CarnetSuivi::ouvrir() {
    if (ouvert_) return true;
    if (!QSqlDatabase::contains(connexion_)) {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion_);
        base.setDatabaseName(chemin_);
        // A writer that holds the file for long makes us wait a tenth of a second at most:
        // the answer then waits in memory and the game goes on.
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=100");
        if (acces_ == Acces::LectureSeule) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        base.setConnectOptions(options);
    }
    QSqlDatabase base = QSqlDatabase::database(connexion_, false);
    if (acces_ == Acces::Ecriture) QDir().mkpath(QFileInfo(chemin_).absolutePath());
    if (!base.isOpen() && !base.open()) return false;
    QSqlQuery requete(base);
    // WAL: readers never wait for the writer; NORMAL: a commit is one write, no fsync
    // of the journal at each answer, and still no damage on a crash.
    requete.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    requete.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (!migrer(base)) {
        base.close();
        return false;
    }
    ouvert_ = true;
    return true;
}

int CarnetSuivi::version() {
    if (!ouvrir()) return 0;
    QSqlQuery requete(QSqlDatabase::database(connexion_, false));
    if (!requete.exec(QStringLiteral("PRAGMA user_version")) || !requete.next()) return 0;
    return requete.value(0).toInt();
}

bool CarnetSuivi::migrer(QSqlDatabase& base) {
    QSqlQuery requete(base);
    // Reading the version is also the first read of the file: a damaged file fails here.
    if (!requete.exec(QStringLiteral("PRAGMA user_version")) || !requete.next()) return false;
    int v = requete.value(0).toInt();
    requete.finish();
    if (v == versionSchema) return true;
    // A file from a newer program: it is left alone rather than spoiled.
    if (v > versionSchema || acces_ == Acces::LectureSeule) return false;
    if (!base.transaction()) return false;
    while (v < versionSchema) {
        ++v;
        if (!etape(requete, v)) {
            base.rollback();
            return false;
        }
    }
    if (!requete.exec(QStringLiteral("PRAGMA user_version = %1").arg(versionSchema)) ||
        !base.commit()) {
        base.rollback();
        return false;
    }
    return true;
}

bool CarnetSuivi::noter(ReponseJugee reponse) {
    if (reponse.cle.isEmpty()) reponse.cle = nouvelleCle();
    attente_.append(std::move(reponse));
    while (attente_.size() > attenteMax)
        attente_.removeFirst();
    if (ecrireAttente()) return true;
    signalerProbleme();
    return false;
}

bool CarnetSuivi::ecrireAttente() {
    if (!ouvrir()) return false;
    QSqlDatabase base = QSqlDatabase::database(connexion_, false);
    if (!base.transaction()) {
        // The connection may have gone bad (file replaced, disk gone): open again next time.
        base.close();
        ouvert_ = false;
        return false;
    }
    QSqlQuery requete(base);
    // An answer whose key is already in the file is not written again. An empty text
    // comes from Qt as NULL: it is kept as an empty text.
    const QString t = QStringLiteral("coalesce(?, '')");
    const QString n = QStringLiteral("?");
    const QStringList valeursSql{t, t, t, t, n, t, t, t, t, n, t, n, t, t, n};
    requete.prepare(QStringLiteral("INSERT INTO reponses (%1) VALUES (%2) "
                                   "ON CONFLICT (cle) DO NOTHING")
                        .arg(QLatin1String(colonnes), valeursSql.join(QStringLiteral(", "))));
    for (const ReponseJugee& r : std::as_const(attente_)) {
        const QVariantList valeurs{r.cle,      r.eleve,          r.niveau,  texteInstant(r.instant),
                                   r.exercice, r.infinitif,      r.groupe,  r.famille,
                                   r.temps,    r.personne,       r.sujet,   r.juste ? 1 : 0,
                                   r.reponse,  r.attendue,       r.secondes};
        for (int i = 0; i < valeurs.size(); ++i)
            requete.bindValue(i, valeurs[i]);
        if (!requete.exec()) {
            requete.finish();
            base.rollback();
            return false;
        }
    }
    requete.finish();
    if (!base.commit()) {
        base.rollback();
        return false;
    }
    attente_.clear();
    return true;
}

void CarnetSuivi::signalerProbleme() {
    if (prevenu_) return;
    prevenu_ = true;
    if (plateforme_)
        plateforme_->afficherMessage(texteProbleme, titreProbleme, Plateforme::Icone::Exclamation);
}

QList<ReponseJugee> CarnetSuivi::lire(const QString& filtre, const QStringList& valeurs) {
    QList<ReponseJugee> liste;
    lireUneAUne(filtre, valeurs, [&liste](const ReponseJugee& r) { liste.append(r); });
    return liste;
}

bool CarnetSuivi::lireUneAUne(const QString& filtre, const QStringList& valeurs,
                              const std::function<void(const ReponseJugee&)>& chaqueReponse) {
    if (!ouvrir()) return false;
    QSqlQuery requete(QSqlDatabase::database(connexion_, false));
    requete.setForwardOnly(true);
    requete.prepare(QStringLiteral("SELECT %1 FROM reponses %2 ORDER BY instant, id")
                        .arg(QLatin1String(colonnes), filtre));
    for (int i = 0; i < valeurs.size(); ++i)
        requete.bindValue(i, valeurs[i]);
    if (!requete.exec()) return false;
    while (requete.next()) {
        ReponseJugee r;
        r.cle = requete.value(0).toString();
        r.eleve = requete.value(1).toString();
        r.niveau = requete.value(2).toString();
        r.instant = QDateTime::fromString(requete.value(3).toString(), Qt::ISODate);
        r.exercice = requete.value(4).toInt();
        r.infinitif = requete.value(5).toString();
        r.groupe = requete.value(6).toString();
        r.famille = requete.value(7).toString();
        r.temps = requete.value(8).toString();
        r.personne = requete.value(9).toInt();
        r.sujet = requete.value(10).toString();
        r.juste = requete.value(11).toInt() != 0;
        r.reponse = requete.value(12).toString();
        r.attendue = requete.value(13).toString();
        r.secondes = requete.value(14).toDouble();
        chaqueReponse(r);
    }
    return true;
}

bool CarnetSuivi::parcourir(const QString& eleve, const QDateTime& depuis,
                            const std::function<void(const ReponseJugee&)>& chaqueReponse) {
    if (depuis.isValid())
        return lireUneAUne(QStringLiteral("WHERE eleve = ? AND instant >= ?"),
                           {eleve, texteInstant(depuis)}, chaqueReponse);
    return lireUneAUne(QStringLiteral("WHERE eleve = ?"), {eleve}, chaqueReponse);
}

QSqlDatabase CarnetSuivi::base() {
    if (!ouvrir()) return QSqlDatabase();
    return QSqlDatabase::database(connexion_, false);
}

QList<ReponseJugee> CarnetSuivi::reponses(const QString& eleve, const QDateTime& depuis) {
    if (depuis.isValid())
        return lire(QStringLiteral("WHERE eleve = ? AND instant >= ?"),
                    {eleve, texteInstant(depuis)});
    return lire(QStringLiteral("WHERE eleve = ?"), {eleve});
}

QList<ReponseJugee> CarnetSuivi::toutes() {
    return lire(QString(), {});
}

QStringList CarnetSuivi::eleves() {
    QStringList noms;
    if (ouvrir()) {
        QSqlQuery requete(QSqlDatabase::database(connexion_, false));
        // One jump in the index per name rather than a walk through every answer.
        if (requete.exec(QStringLiteral(
                "WITH RECURSIVE noms(eleve) AS ("
                "SELECT (SELECT eleve FROM reponses ORDER BY eleve LIMIT 1) "
                "UNION ALL SELECT (SELECT r.eleve FROM reponses r WHERE r.eleve > n.eleve "
                "ORDER BY r.eleve LIMIT 1) FROM noms n WHERE n.eleve IS NOT NULL) "
                "SELECT eleve FROM noms WHERE eleve IS NOT NULL")))
            while (requete.next())
                noms << requete.value(0).toString();
    }
    // Pupils whose answers are still waiting are shown as well.
    for (const ReponseJugee& r : std::as_const(attente_))
        if (!noms.contains(r.eleve)) noms << r.eleve;
    std::sort(noms.begin(), noms.end(), [](const QString& a, const QString& b) {
        return ordreFrancais().compare(a, b) < 0;
    });
    return noms;
}

bool CarnetSuivi::effacer(const QString& eleve) {
    attente_.removeIf([&eleve](const ReponseJugee& r) { return r.eleve == eleve; });
    if (!ouvrir()) return false;
    QSqlQuery requete(QSqlDatabase::database(connexion_, false));
    requete.prepare(QStringLiteral("DELETE FROM reponses WHERE eleve = ?"));
    requete.bindValue(0, eleve);
    return requete.exec();
}
