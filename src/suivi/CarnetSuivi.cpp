#include "suivi/CarnetSuivi.h"

#include "state/Plateforme.h"
#include "suivi/DialecteSql.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>

#include <cstdio>
#include <sys/stat.h>

const QString CarnetSuivi::texteProbleme = QStringLiteral(
    "Le carnet de suivi des élèves ne peut pas être enregistré pour le moment "
    "(fichier verrouillé, protégé en écriture ou inaccessible).\n"
    "La partie continue ; les réponses seront gardées dès que le fichier pourra être écrit.");
const QString CarnetSuivi::titreProbleme = QStringLiteral("Attention");
const QString CarnetSuivi::textePlusRecent = QStringLiteral(
    "Le carnet de suivi des élèves a été écrit par une version plus récente de Tempolino.\n"
    "Il est laissé tel quel : les réponses de cette partie n'y seront pas enregistrées.");

QString CarnetSuivi::texteMisDeCote(const QString& aCote) {
    const QFileInfo fichier(aCote);
    return QStringLiteral("Le carnet de suivi des élèves était abîmé.\n"
                          "Il a été mis de côté sous le nom « ") +
           fichier.fileName() + QStringLiteral(" », dans le dossier « ") +
           QDir::toNativeSeparators(fichier.absolutePath()) +
           QStringLiteral(" », et un nouveau carnet a été commencé.");
}

QString CarnetSuivi::texteAbimeImmobile(const QString& chemin) {
    return QStringLiteral("Le carnet de suivi des élèves « ") + QDir::toNativeSeparators(chemin) +
           QStringLiteral(" » est abîmé et ne peut pas être mis de côté.\n"
                          "La partie continue, mais les réponses ne pourront pas être "
                          "enregistrées.");
}

QString CarnetSuivi::texteReponsesPerdues(int nombre) {
    return (nombre == 1 ? QStringLiteral("Une réponse n'a pas pu être enregistrée")
                        : QString::number(nombre) +
                              QStringLiteral(" réponses n'ont pas pu être enregistrées")) +
           QStringLiteral(" dans le carnet de suivi des élèves : le fichier est resté "
                          "verrouillé, protégé en écriture ou inaccessible.");
}

QString CarnetSuivi::texteBoitePleine(int refusees) {
    return QStringLiteral("La boîte d'envoi de cet ordinateur est pleine : ") +
           (refusees == 1 ? QStringLiteral("une réponse n'a pas pu être gardée")
                          : QString::number(refusees) +
                                QStringLiteral(" réponses n'ont pas pu être gardées")) +
           QStringLiteral(". Le serveur de l'école ne les reçoit plus depuis longtemps : "
                          "vérifiez qu'il est démarré et joignable (« Tester la connexion »).");
}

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

// An answer read from a row holding the columns above, from that column on.
ReponseJugee reponseDe(const QSqlQuery& requete, int premiere) {
    ReponseJugee r;
    const auto v = [&](int i) { return requete.value(premiere + i); };
    r.cle = v(0).toString();
    r.eleve = v(1).toString();
    r.niveau = v(2).toString();
    r.instant = QDateTime::fromString(v(3).toString(), Qt::ISODate);
    r.exercice = v(4).toInt();
    r.infinitif = v(5).toString();
    r.groupe = v(6).toString();
    r.famille = v(7).toString();
    r.temps = v(8).toString();
    r.personne = v(9).toInt();
    r.sujet = v(10).toString();
    r.juste = v(11).toInt() != 0;
    r.reponse = v(12).toString();
    r.attendue = v(13).toString();
    r.secondes = v(14).toDouble();
    return r;
}

// The values of an answer, in the order of the columns above.
QVariantList valeursDe(const ReponseJugee& r) {
    return {r.cle,      r.eleve,     r.niveau, texteInstant(r.instant),
            r.exercice, r.infinitif, r.groupe, r.famille,
            r.temps,    r.personne,  r.sujet,  r.juste ? 1 : 0,
            r.reponse,  r.attendue,  r.secondes};
}

// The tables of the classes, parents first, copied from a server to this computer.
const char* const tablesDesClasses[] = {"classes", "eleves", "choix_eleves", "travaux",
                                        "choix_travaux", "travaux_eleves", "reglages"};

// Version 3: what the statistics and the review list read, so that a history of years is
// summed by walking an index in its own order (no sorting, no visit to the table) rather
// than brought into memory:
// - a pupil's answers by exercise and tense, for the rates by exercise and by tense;
// - by day, for the day-after-day line (the day is the instant's first ten characters);
// - the wrong answers by verb and tense, for the most missed verbs, their wrong answers
//   and the first miss of a (verb, tense) pair;
// - the answers of the exercises that conjugate by verb, tense and instant, for the last
//   answers of each pair the review list looks at (version 4 keeps a summary instead and
//   drops it).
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

// Version 4: the classes of a teacher, their pupils, each pupil's own choices, the work of
// the week (for the class, or for some of its pupils) and a few settings of the teacher's
// (the code's hash). A pupil's answers stay in reponses, under the pupil's name in the book
// (nom_carnet), so that the statistics read a class's pupils as they read any player.
// Written in the SQL PostgreSQL accepts as well; the type of a row's own number is the one
// word that differs.
bool etapeClasses(QSqlQuery& requete) {
    const QString id = DialecteSql::identifiant(requete.driver());
    const QString tables[] = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS classes (id %1, "
                       "nom TEXT NOT NULL, "
                       "niveau TEXT NOT NULL DEFAULT '', "
                       "archivee INTEGER NOT NULL DEFAULT 0, "
                       "creee TEXT NOT NULL DEFAULT '')")
            .arg(id),
        QStringLiteral("CREATE TABLE IF NOT EXISTS eleves (id %1, "
                       "classe BIGINT NOT NULL REFERENCES classes (id), "
                       "prenom TEXT NOT NULL, "
                       "initiale TEXT NOT NULL DEFAULT '', "
                       "couleur INTEGER NOT NULL DEFAULT 0, "
                       "nom_carnet TEXT NOT NULL)")
            .arg(id),
        QStringLiteral("CREATE INDEX IF NOT EXISTS eleves_classe ON eleves (classe)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS choix_eleves ("
                       "eleve BIGINT NOT NULL REFERENCES eleves (id), "
                       "cle TEXT NOT NULL, "
                       "valeur TEXT NOT NULL DEFAULT '', "
                       "PRIMARY KEY (eleve, cle))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS travaux (id %1, "
                       "classe BIGINT NOT NULL REFERENCES classes (id), "
                       "depuis TEXT NOT NULL, "
                       "verrouille INTEGER NOT NULL DEFAULT 0)")
            .arg(id),
        QStringLiteral("CREATE INDEX IF NOT EXISTS travaux_classe ON travaux (classe, depuis)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS choix_travaux ("
                       "travail BIGINT NOT NULL REFERENCES travaux (id), "
                       "cle TEXT NOT NULL, "
                       "valeur TEXT NOT NULL DEFAULT '', "
                       "PRIMARY KEY (travail, cle))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS travaux_eleves ("
                       "travail BIGINT NOT NULL REFERENCES travaux (id), "
                       "eleve BIGINT NOT NULL REFERENCES eleves (id), "
                       "PRIMARY KEY (travail, eleve))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS reglages ("
                       "cle TEXT NOT NULL PRIMARY KEY, "
                       "valeur TEXT NOT NULL DEFAULT '')"),
    };
    for (const QString& sql : tables)
        if (!requete.exec(sql)) return false;
    return true;
}

// The answers the review list counts: an exercise that conjugates (1 to 7), about one verb
// in one tense.
constexpr const char* comptePourLaRevision =
    "exercice BETWEEN 1 AND 7 AND infinitif <> '' AND temps <> ''";

// The review list's summary: one row per pupil, tense and verb met in the answers it counts,
// with that pair's last two answers (the order of answers is (instant, id), whatever order
// they were written in), and its first miss with the verb's group and family then (none
// while the pair was never missed). A pair is to practise when it was missed and its last
// two answers are not both right, so the list is read from here without going through the
// pupil's history. Kept by the same transaction as each answer. The pairs on the list have
// an index of their own, in the order of their first misses and holding what the list
// shows, so that the list is read in order without a sort or a visit to the table.
bool creerRevisions(QSqlQuery& requete) {
    return requete.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS revisions ("
                                       "eleve TEXT NOT NULL, "
                                       "temps TEXT NOT NULL, "
                                       "infinitif TEXT NOT NULL, "
                                       "dernier_instant TEXT NOT NULL, "
                                       "dernier_id INTEGER NOT NULL, "
                                       "dernier_juste INTEGER NOT NULL, "
                                       "avant_instant TEXT, "
                                       "avant_id INTEGER, "
                                       "avant_juste INTEGER, "
                                       "faute_instant TEXT, "
                                       "faute_id INTEGER, "
                                       "groupe TEXT, "
                                       "famille TEXT, "
                                       "PRIMARY KEY (eleve, temps, infinitif))")) &&
           requete.exec(QStringLiteral(
               "CREATE INDEX IF NOT EXISTS revisions_a_revoir "
               "ON revisions (eleve, faute_instant, faute_id, temps, infinitif, groupe, famille) "
               "WHERE faute_id IS NOT NULL AND (dernier_juste = 0 OR coalesce(avant_juste, 0) = 0)"));
}

// Fills the summary from every answer already in the book, each pair written once: its
// answers numbered from the last one, and its misses from the first one.
bool remplirRevisions(QSqlQuery& requete) {
    const QString compte = QLatin1String(comptePourLaRevision);
    return requete.exec(QStringLiteral("DELETE FROM revisions")) &&
           requete.exec(QStringLiteral(
               "INSERT INTO revisions (eleve, temps, infinitif, dernier_instant, dernier_id, "
               "dernier_juste, avant_instant, avant_id, avant_juste, faute_instant, faute_id, "
               "groupe, famille) "
               "SELECT d.eleve, d.temps, d.infinitif, d.dernier_instant, d.dernier_id, "
               "d.dernier_juste, d.avant_instant, d.avant_id, d.avant_juste, "
               "f.instant, f.id, f.groupe, f.famille "
               "FROM (SELECT eleve, temps, infinitif, "
               "max(CASE WHEN rang = 1 THEN instant END) AS dernier_instant, "
               "max(CASE WHEN rang = 1 THEN id END) AS dernier_id, "
               "max(CASE WHEN rang = 1 THEN juste END) AS dernier_juste, "
               "max(CASE WHEN rang = 2 THEN instant END) AS avant_instant, "
               "max(CASE WHEN rang = 2 THEN id END) AS avant_id, "
               "max(CASE WHEN rang = 2 THEN juste END) AS avant_juste "
               "FROM (SELECT eleve, temps, infinitif, instant, id, juste, row_number() OVER "
               "(PARTITION BY eleve, temps, infinitif ORDER BY instant DESC, id DESC) AS rang "
               "FROM reponses WHERE %1) n "
               "WHERE rang <= 2 GROUP BY eleve, temps, infinitif) d "
               "LEFT JOIN (SELECT eleve, temps, infinitif, instant, id, groupe, famille, "
               "row_number() OVER (PARTITION BY eleve, temps, infinitif ORDER BY instant, id) "
               "AS rang FROM reponses WHERE %1 AND juste = 0) f "
               "ON f.eleve = d.eleve AND f.temps = d.temps AND f.infinitif = d.infinitif "
               "AND f.rang = 1")
                            .arg(compte));
}

// Version 4: the review list's summary, filled from the answers already there; the index
// the list was read through before is no longer needed.
bool etapeRevisions(QSqlQuery& requete) {
    return creerRevisions(requete) && remplirRevisions(requete) &&
           requete.exec(QStringLiteral("DROP INDEX IF EXISTS reponses_revision"));
}

// One answer, just written, into the summary (nothing when it does not count). An answer
// may come later than younger ones (it waited in another copy of the program, or its
// clock was behind): it takes the place of the last or the one before only when it
// comes after them, and of the first miss only when it comes before it. An answer given
// twice changes nothing.
QString sqlRevision() {
    const auto apres = [](const char* a, const char* b) {
        return QStringLiteral("(%1_instant, %1_id) > (%2_instant, %2_id)")
            .arg(QLatin1String(a), QLatin1String(b));
    };
    const auto avant = [](const char* a, const char* b) {
        return QStringLiteral("(%1_instant, %1_id) < (%2_instant, %2_id)")
            .arg(QLatin1String(a), QLatin1String(b));
    };
    const QString dernier = apres("excluded.dernier", "revisions.dernier");
    const QString entreLesDeux =
        avant("excluded.dernier", "revisions.dernier") +
        QStringLiteral(" AND (revisions.avant_id IS NULL OR ") +
        apres("excluded.dernier", "revisions.avant") + QLatin1Char(')');
    const QString premiereFaute = QStringLiteral("excluded.faute_id IS NOT NULL AND "
                                                 "(revisions.faute_id IS NULL OR ") +
                                  avant("excluded.faute", "revisions.faute") + QLatin1Char(')');
    QStringList affectations;
    for (const char* c : {"instant", "id", "juste"}) {
        const QString nom = QLatin1String(c);
        affectations << QStringLiteral("dernier_%1 = CASE WHEN %2 THEN excluded.dernier_%1 "
                                       "ELSE revisions.dernier_%1 END")
                            .arg(nom, dernier)
                     << QStringLiteral("avant_%1 = CASE WHEN %2 THEN revisions.dernier_%1 "
                                       "WHEN %3 THEN excluded.dernier_%1 "
                                       "ELSE revisions.avant_%1 END")
                            .arg(nom, dernier, entreLesDeux);
    }
    for (const char* c : {"faute_instant", "faute_id", "groupe", "famille"})
        affectations << QStringLiteral("%1 = CASE WHEN %2 THEN excluded.%1 ELSE revisions.%1 END")
                            .arg(QLatin1String(c), premiereFaute);
    return QStringLiteral(
               "INSERT INTO revisions (eleve, temps, infinitif, dernier_instant, dernier_id, "
               "dernier_juste, faute_instant, faute_id, groupe, famille) "
               "SELECT eleve, temps, infinitif, instant, id, juste, "
               "CASE WHEN juste = 0 THEN instant END, CASE WHEN juste = 0 THEN id END, "
               "CASE WHEN juste = 0 THEN groupe END, CASE WHEN juste = 0 THEN famille END "
               "FROM reponses WHERE cle = ? AND %1 "
               "ON CONFLICT (eleve, temps, infinitif) DO UPDATE SET ")
               .arg(QLatin1String(comptePourLaRevision)) +
           affectations.join(QStringLiteral(", "));
}

// Each layout step, from the version before it.
bool etape(QSqlQuery& requete, int versionAtteinte) {
    switch (versionAtteinte) {
    case 1:
        return requete.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS reponses ("
                                           "id %1, "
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
                                           "secondes %2 NOT NULL DEFAULT 0)")
                                .arg(DialecteSql::identifiant(requete.driver()),
                                     DialecteSql::reel(requete.driver())));
    case 2:
        return requete.exec(QStringLiteral(
            "CREATE INDEX IF NOT EXISTS reponses_eleve_instant ON reponses (eleve, instant)"));
    case 3:
        return etapeIndex(requete);
    case 4:
        return etapeClasses(requete);
    case 5:
        return etapeRevisions(requete);
    }
    return false;
}
} // namespace

CarnetSuivi::CarnetSuivi(const ConnexionCarnet& connexion, Plateforme* plateforme, Acces acces)
    : description_(connexion), chemin_(connexion.estPostgres() ? QString() : connexion.chemin),
      plateforme_(plateforme), acces_(acces),
      connexion_(QStringLiteral("carnet-") + nouvelleCle()) {
    nouvelEssai_.setSingleShot(true);
    nouvelEssai_.setInterval(delaiNouvelEssaiMs);
    if (connexion.estPostgres() && !connexion.boiteDEnvoi.isEmpty()) {
        local_ = std::make_unique<CarnetSuivi>(ConnexionCarnet(connexion.boiteDEnvoi), nullptr);
        nouvelEssai_.setInterval(delaiServeurMs);
        preparerBoite();
    }
    QObject::connect(&nouvelEssai_, &QTimer::timeout, &nouvelEssai_, [this] { ecrireEnAttente(); });
    // The program may end right after an answer had to wait: it still goes to the file.
    if (QCoreApplication* appli = QCoreApplication::instance())
        QObject::connect(appli, &QCoreApplication::aboutToQuit, &nouvelEssai_,
                         [this] { ecrireAvantLaFin(); });
    // Answers an earlier run left in the outbox are sent once the program runs.
    if (dansLaBoite_ > 0) programmerNouvelEssai();
}

bool CarnetSuivi::preparerBoite() {
    QSqlDatabase locale = local_->base();
    if (!locale.isOpen()) return false;
    QSqlQuery requete(locale);
    if (!requete.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS a_envoyer ("
                                     "rang INTEGER PRIMARY KEY, cle TEXT NOT NULL UNIQUE, "
                                     "eleve TEXT, niveau TEXT, instant TEXT, exercice INTEGER, "
                                     "infinitif TEXT, groupe TEXT, famille TEXT, temps TEXT, "
                                     "personne INTEGER, sujet TEXT, juste INTEGER, reponse TEXT, "
                                     "attendue TEXT, secondes REAL)")) ||
        !requete.exec(QStringLiteral("SELECT count(*) FROM a_envoyer")) || !requete.next())
        return false;
    dansLaBoite_ = requete.value(0).toInt();
    return true;
}

// The outbox sent, a batch at a time, in the order the answers were given; each batch
// leaves the outbox once the server has committed it.
bool CarnetSuivi::envoyerLaBoite() {
    if (lectureSeule()) return dansLaBoite_ == 0;
    QSqlDatabase locale = local_->base();
    while (dansLaBoite_ > 0) {
        QList<ReponseJugee> lot;
        qint64 dernier = 0;
        {
            QSqlQuery requete(locale);
            requete.setForwardOnly(true);
            if (!requete.exec(QStringLiteral("SELECT rang, %1 FROM a_envoyer ORDER BY rang LIMIT %2")
                                  .arg(QLatin1String(colonnes))
                                  .arg(envoiParLot)))
                return false;
            while (requete.next()) {
                dernier = requete.value(0).toLongLong();
                lot << reponseDe(requete, 1);
            }
        }
        if (lot.isEmpty()) {
            dansLaBoite_ = 0;
            break;
        }
        attente_ = lot;
        const bool envoye = ecrireAttente();
        attente_.clear();
        if (!envoye) {
            horsLigne_ = true;
            dernierEchec_.start();
            programmerNouvelEssai();
            return false;
        }
        horsLigne_ = false;
        QSqlQuery retrait(locale);
        retrait.prepare(QStringLiteral("DELETE FROM a_envoyer WHERE rang <= ?"));
        retrait.bindValue(0, dernier);
        if (!retrait.exec()) return false; // sent again later: stored once all the same
        dansLaBoite_ = qMax(0, dansLaBoite_ - int(lot.size()));
    }
    nouvelEssai_.stop();
    return true;
}

// The class tables of the server, copied whole into the outbox's book: what this computer
// plays with when the server is away at the next start.
void CarnetSuivi::copierLesClasses() {
    QSqlDatabase serveur = QSqlDatabase::database(connexion_, false);
    QSqlDatabase locale = local_->base();
    if (!locale.isOpen() || !DialecteSql::commencerEcriture(locale)) return;
    bool ok = true;
    {
        QSqlQuery lecture(serveur);
        lecture.setForwardOnly(true);
        QSqlQuery ecriture(locale);
        for (int i = int(std::size(tablesDesClasses)) - 1; ok && i >= 0; --i)
            ok = ecriture.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tablesDesClasses[i])));
        for (const char* table : tablesDesClasses) {
            if (!ok) break;
            ok = lecture.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)));
            if (!ok) break;
            const QSqlRecord champs = lecture.record();
            QStringList noms, marques;
            for (int c = 0; c < champs.count(); ++c) {
                noms << champs.fieldName(c);
                marques << QStringLiteral("?");
            }
            ok = ecriture.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(QLatin1String(table), noms.join(QStringLiteral(", ")),
                                           marques.join(QStringLiteral(", "))));
            while (ok && lecture.next()) {
                for (int c = 0; c < champs.count(); ++c)
                    ecriture.bindValue(c, lecture.value(c));
                ok = ecriture.exec();
            }
            lecture.finish();
            ecriture.finish();
        }
    }
    if (!ok || !DialecteSql::valider(locale)) DialecteSql::annuler(locale);
}

int CarnetSuivi::enAttente() const {
    return avecBoite() ? dansLaBoite_ : int(attente_.size());
}

CarnetSuivi::~CarnetSuivi() {
    ecrireAvantLaFin();
    insertion_.reset();
    revision_.reset();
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
    // A file deleted or replaced under the program: the connection still points to the
    // old one, where nothing would ever be seen again.
    if (identite_.existe && identite() != identite_) {
        fermer();
        oublierLeJournalDeLAncien();
        identite_ = Identite();
    }
    if (ouvert_) return true;
    switch (ouvrirLeFichier()) {
    case Ouverture::Ouvert:
        return true;
    case Ouverture::Abime:
        return remplacerLeCarnetAbime();
    case Ouverture::Echec:
        break;
    }
    return false;
}

CarnetSuivi::Ouverture CarnetSuivi::ouvrirLeServeur() {
    if (!QSqlDatabase::contains(connexion_))
        description_.ajouter(connexion_, lectureSeule());
    QSqlDatabase base = QSqlDatabase::database(connexion_, false);
    if (!base.open()) {
        derniereErreur_ = base.lastError();
        return Ouverture::Echec;
    }
    int version = 0;
    if (!DialecteSql::lireVersion(base, version)) {
        derniereErreur_ = base.lastError();
        base.close();
        return Ouverture::Echec;
    }
    // A server brought up to a newer layout by a newer program on another computer: read,
    // never written.
    if (version > versionSchema) noterPlusRecent();
    // Nothing written by this connection, whatever asks.
    if (lectureSeule())
        QSqlQuery(base).exec(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
    if (!plusRecent_ && !migrer(base)) {
        derniereErreur_ = base.lastError();
        base.close();
        return Ouverture::Echec;
    }
    derniereErreur_ = QSqlError();
    ouvert_ = true;
    if (avecBoite()) {
        horsLigne_ = false;
        copierLesClasses();
    }
    return Ouverture::Ouvert;
}

CarnetSuivi::Ouverture CarnetSuivi::ouvrirLeFichier() {
    fermer();
    if (surServeur()) return ouvrirLeServeur();
    // The header is judged before SQLite opens the file: SQLite would otherwise delete a
    // journal lying beside a file that is no book at all, and could checkpoint into a
    // newer program's book.
    switch (examinerEnTete()) {
    case EnTete::Abime:
        return Ouverture::Abime;
    case EnTete::NonOrdinaire:
        return Ouverture::Echec;
    case EnTete::PlusRecent:
        noterPlusRecent();
        break;
    case EnTete::Absent:
    case EnTete::Ordinaire:
        break;
    }
    if (!QSqlDatabase::contains(connexion_)) {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion_);
        base.setDatabaseName(chemin_);
    }
    QSqlDatabase base = QSqlDatabase::database(connexion_, false);
    // A writer that holds the file for long makes us wait a tenth of a second at most:
    // the answer then waits in memory and the game goes on.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(attenteVerrouMs_);
    if (lectureSeule()) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    base.setConnectOptions(options);
    if (!lectureSeule()) QDir().mkpath(QFileInfo(chemin_).absolutePath());
    if (!base.open()) return estAbime(base.lastError()) ? Ouverture::Abime : Ouverture::Echec;
    identite_ = identite();
    int version = 0;
    {
        QSqlQuery requete(base);
        // Reading the version is also the first read of the file: a damaged file fails here.
        if (!requete.exec(QStringLiteral("PRAGMA user_version")) || !requete.next()) {
            const QSqlError erreur = requete.lastError();
            requete.finish();
            base.close();
            return estAbime(erreur) ? Ouverture::Abime : Ouverture::Echec;
        }
        version = requete.value(0).toInt();
    }
    if (version > versionSchema && !plusRecent_) {
        // Newer only by what its journal holds: opened again read-only.
        base.close();
        noterPlusRecent();
        return ouvrirLeFichier();
    }
    if (!lectureSeule()) {
        QSqlQuery requete(base);
        // WAL: readers never wait for the writer; NORMAL: a commit is one write, no fsync
        // of the journal at each answer, and still no damage on a crash.
        requete.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        requete.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    }
    if (!plusRecent_ && !migrer(base)) {
        // A layout step that fails on a damaged page is told from one that waits for a
        // lock by SQLite's own check (which reads through a writer's lock).
        QSqlQuery controle(base);
        const bool abime =
            !controle.exec(QStringLiteral("PRAGMA quick_check(1)"))
                ? estAbime(controle.lastError())
                : controle.next() && controle.value(0).toString() != QLatin1String("ok");
        controle.finish();
        base.close();
        return abime ? Ouverture::Abime : Ouverture::Echec;
    }
    journal_ = identiteDe(chemin_ + QStringLiteral("-wal"));
    index_ = identiteDe(chemin_ + QStringLiteral("-shm"));
    ouvert_ = true;
    return Ouverture::Ouvert;
}

// SQLite does not checkpoint nor delete the journal of a file that was moved or deleted
// under it, and finds a journal by its name: the new book at the path would take the old
// book's pages from it. So the very journal files the old connection used go.
void CarnetSuivi::oublierLeJournalDeLAncien() {
    if (journal_.existe && identiteDe(chemin_ + QStringLiteral("-wal")) == journal_)
        QFile::remove(chemin_ + QStringLiteral("-wal"));
    if (index_.existe && identiteDe(chemin_ + QStringLiteral("-shm")) == index_)
        QFile::remove(chemin_ + QStringLiteral("-shm"));
    journal_ = index_ = Identite();
}

CarnetSuivi::EnTete CarnetSuivi::examinerEnTete() const {
    struct stat st {};
    if (::stat(QFile::encodeName(chemin_).constData(), &st) != 0) return EnTete::Absent;
    if (!S_ISREG(st.st_mode)) return EnTete::NonOrdinaire;
    if (st.st_size == 0) return EnTete::Absent;
    QFile fichier(chemin_);
    if (!fichier.open(QIODevice::ReadOnly)) return EnTete::Ordinaire; // SQLite will say why
    const QByteArray tete = fichier.read(100);
    // Every SQLite file begins with this text; the user version is a big-endian number at
    // byte 60.
    static const QByteArray signature("SQLite format 3\0", 16);
    if (tete.size() < 100 || !tete.startsWith(signature)) return EnTete::Abime;
    const qint32 version =
        qint32((quint32(quint8(tete[60])) << 24) | (quint32(quint8(tete[61])) << 16) |
               (quint32(quint8(tete[62])) << 8) | quint32(quint8(tete[63])));
    return version > versionSchema ? EnTete::PlusRecent : EnTete::Ordinaire;
}

// A book from a newer program is read as it is and never written, not even its journal
// mode; the user is told once that answers will not go into it.
void CarnetSuivi::noterPlusRecent() {
    if (plusRecent_) return;
    plusRecent_ = true;
    prevenu_ = true;
    avertir(textePlusRecent);
}

void CarnetSuivi::fermer() {
    ouvert_ = false;
    insertion_.reset();
    revision_.reset();
    if (QSqlDatabase::contains(connexion_)) QSqlDatabase::database(connexion_, false).close();
}

CarnetSuivi::Identite CarnetSuivi::identiteDe(const QString& chemin) {
    Identite i;
    struct stat st {};
    if (::stat(QFile::encodeName(chemin).constData(), &st) != 0) return i;
    i.existe = true;
    i.appareil = quint64(st.st_dev);
    i.inoeud = quint64(st.st_ino);
    return i;
}

bool CarnetSuivi::estAbime(const QSqlError& erreur) const {
    // Only a file can be damaged this way; a server's errors are its own.
    if (surServeur()) return false;
    // SQLITE_CORRUPT and SQLITE_NOTADB, whether or not the extended code is given.
    const int code = erreur.nativeErrorCode().toInt() & 0xff;
    return code == 11 || code == 26;
}

bool CarnetSuivi::remplaceSiAbime(const QSqlError& erreur) {
    return estAbime(erreur) && remplacerLeCarnetAbime();
}

bool CarnetSuivi::remplacerLeCarnetAbime() {
    fermer();
    // A book opened read-only is never moved.
    if (lectureSeule()) return false;
    if (!mettreDeCote()) {
        if (!prevenu_) {
            prevenu_ = true;
            avertir(texteAbimeImmobile(chemin_));
        }
        return false;
    }
    avertir(texteMisDeCote(misDeCote_));
    return ouvrirLeFichier() == Ouverture::Ouvert;
}

bool CarnetSuivi::mettreDeCote() {
    QDateTime maintenant = plateforme_ ? plateforme_->maintenant() : QDateTime();
    if (!maintenant.isValid()) maintenant = QDateTime::currentDateTime();
    const QString base =
        chemin_ + QStringLiteral(".endommage-") + maintenant.toString(QStringLiteral("yyyy-MM-dd"));
    const QStringList compagnons{QStringLiteral("-wal"), QStringLiteral("-shm"),
                                 QStringLiteral("-journal")};
    const auto existe = [](const QString& c) {
        struct stat st {};
        return ::lstat(QFile::encodeName(c).constData(), &st) == 0;
    };
    // A second damaged book on the same day does not replace the first one.
    for (int n = 1; n <= 100; ++n) {
        const QString aCote = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        bool pris = existe(aCote);
        for (const QString& c : compagnons)
            pris = pris || existe(aCote + c);
        if (pris) continue;
        if (std::rename(QFile::encodeName(chemin_).constData(),
                        QFile::encodeName(aCote).constData()) != 0)
            return false;
        // Its journal goes with it: SQLite finds a journal by the name of its file, and a
        // journal left behind would be played into the new book.
        for (const QString& c : compagnons)
            if (existe(chemin_ + c))
                std::rename(QFile::encodeName(chemin_ + c).constData(),
                            QFile::encodeName(aCote + c).constData());
        misDeCote_ = aCote;
        return true;
    }
    return false;
}

QStringList CarnetSuivi::carnetsMisDeCote() const {
    if (surServeur()) return {};
    const QFileInfo carnet(chemin_);
    QStringList liste;
    const QStringList noms = QDir(carnet.absolutePath())
                                 .entryList({carnet.fileName() + QStringLiteral(".endommage-*")},
                                            QDir::Files, QDir::Name);
    for (const QString& nom : noms)
        if (!nom.endsWith(QLatin1String("-wal")) && !nom.endsWith(QLatin1String("-shm")) &&
            !nom.endsWith(QLatin1String("-journal")))
            liste << carnet.absoluteDir().filePath(nom);
    return liste;
}

int CarnetSuivi::version() {
    if (!ouvrir()) return 0;
    QSqlDatabase base = QSqlDatabase::database(connexion_, false);
    int v = 0;
    return DialecteSql::lireVersion(base, v) ? v : 0;
}

bool CarnetSuivi::migrer(QSqlDatabase& base) {
    // Reading the version is also the first read of the file: a damaged file fails here.
    int v = 0;
    if (!DialecteSql::lireVersion(base, v)) return false;
    if (v == versionSchema) return true;
    // A file from a newer program: it is left alone rather than spoiled.
    if (v > versionSchema) return false;
    // A book opened only to be read is read as it is: an older layout holds the same
    // answers, only without the later tables and indexes.
    if (acces_ == Acces::LectureSeule) return true;
    // One program at a time brings the layout up; the others find it done.
    if (!DialecteSql::commencerMigration(base)) return false;
    if (!DialecteSql::lireVersion(base, v) || v > versionSchema) {
        DialecteSql::annuler(base);
        return false;
    }
    QSqlQuery requete(base);
    while (v < versionSchema) {
        ++v;
        if (!etape(requete, v)) {
            requete.finish();
            DialecteSql::annuler(base);
            return false;
        }
    }
    if (!DialecteSql::ecrireVersion(requete, versionSchema)) {
        requete.finish();
        DialecteSql::annuler(base);
        return false;
    }
    requete.finish();
    if (!DialecteSql::valider(base)) {
        DialecteSql::annuler(base);
        return false;
    }
    return true;
}

bool CarnetSuivi::noter(ReponseJugee reponse) {
    if (reponse.cle.isEmpty()) reponse.cle = nouvelleCle();
    if (avecBoite()) {
        if (dansLaBoite_ >= boiteMax_) {
            ++refusees_;
            return false;
        }
        QSqlQuery ajout(local_->base());
        ajout.prepare(QStringLiteral("INSERT INTO a_envoyer (%1) VALUES (%2) ON CONFLICT (cle) "
                                     "DO NOTHING")
                          .arg(QLatin1String(colonnes),
                               QStringList(15, QStringLiteral("?")).join(QStringLiteral(", "))));
        const QVariantList valeurs = valeursDe(reponse);
        for (int i = 0; i < valeurs.size(); ++i)
            ajout.bindValue(i, valeurs[i]);
        if (ajout.exec()) {
            dansLaBoite_ += ajout.numRowsAffected() > 0 ? 1 : 0;
            // A server away is not waited for at each answer: the timer tries again.
            if (horsLigne_ && dernierEchec_.isValid() && dernierEchec_.elapsed() < delaiServeurMs)
                return false;
            return envoyerLaBoite();
        }
        // The outbox's file cannot be written: the answer goes straight to the server, or
        // waits in memory as it would without an outbox.
    }
    attente_.append(std::move(reponse));
    while (attente_.size() > attenteMax)
        attente_.removeFirst();
    if (ecrireEnAttente()) return true;
    signalerProbleme();
    return false;
}

bool CarnetSuivi::ecrireEnAttente() {
    if (avecBoite() && dansLaBoite_ > 0 && attente_.isEmpty()) return envoyerLaBoite();
    if (attente_.isEmpty() || ecrireAttente()) {
        nouvelEssai_.stop();
        return true;
    }
    programmerNouvelEssai();
    return false;
}

void CarnetSuivi::programmerNouvelEssai() {
    // A book that is only read will not become writable by waiting.
    if (lectureSeule() || !QCoreApplication::instance() || nouvelEssai_.isActive()) return;
    nouvelEssai_.start();
}

void CarnetSuivi::ecrireAvantLaFin() {
    nouvelEssai_.stop();
    // The outbox keeps what the server has not received for the next run.
    if (avecBoite() && dansLaBoite_ > 0 && !horsLigne_) envoyerLaBoite();
    if (attente_.isEmpty() || lectureSeule()) return;
    // Another program's write lasts a moment: worth waiting for once, at the very end.
    attenteVerrouMs_ = attenteALaFinMs;
    fermer();
    const bool ecrites = ecrireAttente();
    attenteVerrouMs_ = 100;
    fermer();
    if (ecrites) return;
    if (!perteSignalee_) {
        perteSignalee_ = true;
        avertir(texteReponsesPerdues(int(attente_.size())));
    }
    attente_.clear();
}

bool CarnetSuivi::ecrireAttente() {
    if (lectureSeule()) return false;
    // A damaged book met on the way is set aside and the answers go into the new one; a
    // book replaced while they were written gets them again. Twice at most in a row.
    for (int essai = 0; essai < 3; ++essai) {
        if (!ouvrir()) return false;
        QSqlError erreur;
        if (ecrireUneFois(erreur)) {
            if (identite() == identite_) {
                attente_.clear();
                return true;
            }
            continue; // replaced meanwhile: ouvrir() opens the new file
        }
        // Whatever went wrong, the next try opens the file afresh: a connection SQLite
        // opened read-only stays so even once the file can be written.
        fermer();
        if (!remplaceSiAbime(erreur)) return false;
    }
    return false;
}

bool CarnetSuivi::ecrireUneFois(QSqlError& erreur) {
    QSqlDatabase base = QSqlDatabase::database(connexion_, false);
    // On SQLite the write lock is taken first, so that the wait for another writer is the
    // busy timeout's, not a failure at the first insert.
    if (!DialecteSql::commencerEcriture(base)) {
        erreur = base.lastError();
        if (!erreur.isValid()) erreur = QSqlQuery(base).lastError();
        return false;
    }
    const auto abandonner = [&](const QSqlQuery& fautive) {
        erreur = fautive.lastError();
        if (insertion_) insertion_->finish();
        if (revision_) revision_->finish();
        DialecteSql::annuler(base);
        // Prepared again at the next try, on a connection that may be another one (a
        // server frees a statement only outside a failed transaction).
        insertion_.reset();
        revision_.reset();
        return false;
    };
    // Both statements are prepared once per connection: the summary's is long to compile,
    // and a game writes its answers one at a time.
    if (!insertion_) {
        // An answer whose key is already in the file is not written again. An empty text
        // comes from Qt as NULL: it is kept as an empty text.
        const QString t = QStringLiteral("coalesce(?, '')");
        const QString n = QStringLiteral("?");
        const QStringList valeursSql{t, t, t, t, n, t, t, t, t, n, t, n, t, t, n};
        insertion_.emplace(base);
        if (!insertion_->prepare(QStringLiteral("INSERT INTO reponses (%1) VALUES (%2) "
                                                "ON CONFLICT (cle) DO NOTHING")
                                     .arg(QLatin1String(colonnes),
                                          valeursSql.join(QStringLiteral(", ")))))
            return abandonner(*insertion_);
    }
    if (!revision_) {
        revision_.emplace(base);
        if (!revision_->prepare(sqlRevision())) return abandonner(*revision_);
    }
    for (const ReponseJugee& r : std::as_const(attente_)) {
        const QVariantList valeurs = valeursDe(r);
        for (int i = 0; i < valeurs.size(); ++i)
            insertion_->bindValue(i, valeurs[i]);
        if (!insertion_->exec()) return abandonner(*insertion_);
        // The review list's summary goes with its answer, in the same transaction.
        if (insertion_->numRowsAffected() > 0) {
            revision_->bindValue(0, r.cle);
            if (!revision_->exec()) return abandonner(*revision_);
        }
    }
    insertion_->finish();
    revision_->finish();
    // The live views of the class see the answers as soon as they are in.
    QSqlQuery signal(base);
    if (!DialecteSql::signalerReponses(signal)) return abandonner(signal);
    if (!DialecteSql::valider(base)) {
        erreur = base.lastError();
        DialecteSql::annuler(base);
        insertion_.reset();
        revision_.reset();
        return false;
    }
    return true;
}

void CarnetSuivi::avertir(const QString& texte) {
    if (plateforme_)
        plateforme_->afficherMessage(texte, titreProbleme, Plateforme::Icone::Exclamation);
}

void CarnetSuivi::signalerProbleme() {
    if (prevenu_) return;
    prevenu_ = true;
    avertir(texteProbleme);
}

QList<ReponseJugee> CarnetSuivi::lire(const QString& filtre, const QStringList& valeurs) {
    QList<ReponseJugee> liste;
    if (!lireUneAUne(filtre, valeurs, [&liste](const ReponseJugee& r) { liste.append(r); }))
        liste.clear();
    return liste;
}

namespace {
QSqlError lireDans(const QSqlDatabase& base, const QString& filtre, const QStringList& valeurs,
                   const std::function<void(const ReponseJugee&)>& chaqueReponse,
                   const std::function<bool()>& arreter) {
    QSqlQuery requete(base);
    requete.setForwardOnly(true);
    requete.prepare(QStringLiteral("SELECT %1 FROM reponses %2 ORDER BY instant, id")
                        .arg(QLatin1String(colonnes), filtre));
    for (int i = 0; i < valeurs.size(); ++i)
        requete.bindValue(i, valeurs[i]);
    if (!requete.exec()) {
        const QSqlError erreur = requete.lastError();
        requete.finish();
        return erreur;
    }
    while (!(arreter && arreter()) && requete.next())
        chaqueReponse(reponseDe(requete, 0));
    const QSqlError erreur = requete.lastError();
    requete.finish();
    return erreur;
}

// The filter and its values for a pupil's answers from that instant on.
std::pair<QString, QStringList> filtreEleve(const QString& eleve, const QDateTime& depuis) {
    if (depuis.isValid())
        return {QStringLiteral("WHERE eleve = ? AND instant >= ?"), {eleve, texteInstant(depuis)}};
    return {QStringLiteral("WHERE eleve = ?"), {eleve}};
}
} // namespace

bool CarnetSuivi::lireUneAUne(const QString& filtre, const QStringList& valeurs,
                              const std::function<void(const ReponseJugee&)>& chaqueReponse) {
    if (!ouvrir()) return false;
    // A damaged page met halfway: what came before it belongs to the book set aside.
    return !remplaceSiAbime(lireDans(QSqlDatabase::database(connexion_, false), filtre, valeurs,
                                     chaqueReponse, {}));
}

bool CarnetSuivi::parcourir(const QString& eleve, const QDateTime& depuis,
                            const std::function<void(const ReponseJugee&)>& chaqueReponse) {
    const auto [filtre, valeurs] = filtreEleve(eleve, depuis);
    return lireUneAUne(filtre, valeurs, chaqueReponse);
}

QSqlError CarnetSuivi::parcourirDans(const QSqlDatabase& base, const QString& eleve,
                                     const QDateTime& depuis,
                                     const std::function<void(const ReponseJugee&)>& chaqueReponse,
                                     const std::function<bool()>& arreter) {
    const auto [filtre, valeurs] = filtreEleve(eleve, depuis);
    return lireDans(base, filtre, valeurs, chaqueReponse, arreter);
}

QSqlDatabase CarnetSuivi::base() {
    // A server away: the copy of the last connection, without trying the server each time.
    if (avecBoite() && horsLigne_ && dernierEchec_.isValid() &&
        dernierEchec_.elapsed() < delaiServeurMs)
        return local_->base();
    if (ouvrir()) return QSqlDatabase::database(connexion_, false);
    if (!avecBoite()) return QSqlDatabase();
    horsLigne_ = true;
    dernierEchec_.start();
    return local_->base();
}

QList<ReponseJugee> CarnetSuivi::reponses(const QString& eleve, const QDateTime& depuis) {
    const auto [filtre, valeurs] = filtreEleve(eleve, depuis);
    return lire(filtre, valeurs);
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
        const QSqlError erreur = requete.lastError();
        requete.finish();
        if (remplaceSiAbime(erreur)) noms.clear();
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
    if (lectureSeule() || !ouvrir()) return false;
    QSqlDatabase base = QSqlDatabase::database(connexion_, false);
    QSqlQuery requete(base);
    // The pupil's answers and their summary go together, or neither does.
    bool fait = DialecteSql::commencerEcriture(base);
    for (const char* table : {"reponses", "revisions"}) {
        if (!fait) break;
        requete.prepare(QStringLiteral("DELETE FROM %1 WHERE eleve = ?").arg(QLatin1String(table)));
        requete.bindValue(0, eleve);
        fait = requete.exec();
    }
    if (fait) {
        requete.finish();
        fait = DialecteSql::valider(base);
    }
    if (fait) return true;
    const QSqlError erreur = requete.lastError();
    requete.finish();
    DialecteSql::annuler(base);
    fermer();
    // A damaged book was set aside: the new one holds nothing of the pupil.
    return remplaceSiAbime(erreur);
}

bool CarnetSuivi::recalculerRevisions() {
    if (lectureSeule() || !ouvrir()) return false;
    QSqlDatabase base = QSqlDatabase::database(connexion_, false);
    if (!DialecteSql::commencerEcriture(base)) return false;
    QSqlQuery requete(base);
    if (remplirRevisions(requete)) {
        requete.finish();
        if (DialecteSql::valider(base)) return true;
    }
    requete.finish();
    DialecteSql::annuler(base);
    return false;
}
