/*
 * Reads the school's connection settings and tests a connection to its PostgreSQL server, turning
 * each outcome into French advice for the teacher. lire parses a key=value file and then lays the
 * user's settings over it, each key going through appliquer, which fills a ConnexionCarnet and
 * collects remarks on the keys it drops. carnetDeCetOrdinateur uses that result to choose between
 * the local book and the server with an outbox. essayer opens a short-lived read-only connection
 * under a unique name, sorts a failure by libpq's message or checks the schema version, then
 * removes the connection and asks texte for the message.
 */
#include "suivi/ConnexionEcole.h"

#include "suivi/CarnetSuivi.h"
#include "suivi/DialecteSql.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace {
// Appended by texte to every failure message, since a failed server connection leaves the game
// running on this computer.
const QString suite = QStringLiteral("\nEn attendant, le jeu continue sur cet ordinateur.");

// libpq's messages, in English or in French (the client's and the server's languages).
bool contientUn(const QString& texte, std::initializer_list<const char*> morceaux) {
    for (const char* m : morceaux)
        if (texte.contains(QString::fromUtf8(m), Qt::CaseInsensitive)) return true;
    return false;
}
} // namespace

const QString ConnexionEcole::texteHorsLigne = QStringLiteral(
    "Le serveur de l'école ne répond pas : le jeu continue avec les classes enregistrées "
    "sur cet ordinateur, et les réponses lui seront envoyées dès son retour.");

QString ConnexionEcole::cheminParDefaut() {
    // An unset variable and an empty one both fall back to the fixed path.
    const QString autre = qEnvironmentVariable("TEMPOLINO_ECOLE_CONF");
    return autre.isEmpty() ? QStringLiteral("/etc/tempolino/ecole.conf") : autre;
}

QString ConnexionEcole::cheminBoiteParDefaut() {
    // The outbox lives in the application's per-user writable data folder.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/boite-envoi.sqlite");
}

ConnexionCarnet ConnexionEcole::carnetDeCetOrdinateur(const QString& cheminEcole,
                                                      const QMap<QString, QString>& reglagesUtilisateur) {
    const ConnexionEcole ecole = lire(cheminEcole, reglagesUtilisateur);
    // When neither the file nor the user's settings name a service, host or database, the book
    // stays the local SQLite file.
    if (!ecole.serveurNomme()) return CarnetSuivi::cheminParDefaut();
    ConnexionCarnet c = ecole.connexion();
    // Only a server book gets an outbox; the local book returned above has none.
    c.boiteDEnvoi = cheminBoiteParDefaut();
    return c;
}

void ConnexionEcole::appliquer(const QString& cle, const QString& valeur, const QString& origine) {
    // Keys are compared trimmed and lower-cased (" Port " matches port), and values are trimmed;
    // hostaddr fills the same field as host.
    const QString c = cle.trimmed().toLower();
    const QString v = valeur.trimmed();
    if (c == QLatin1String("service")) connexion_.service = v;
    else if (c == QLatin1String("host") || c == QLatin1String("hostaddr")) connexion_.hote = v;
    else if (c == QLatin1String("port")) connexion_.port = v.toInt();
    else if (c == QLatin1String("dbname")) connexion_.base = v;
    else if (c == QLatin1String("user")) connexion_.utilisateur = v;
    else if (c == QLatin1String("sslmode")) connexion_.modeSsl = v;
    else if (c == QLatin1String("connect_timeout")) connexion_.delaiSecondes = qMax(1, v.toInt());
    else if (c == QLatin1String("password"))
        remarques_ << QStringLiteral("La clé « password » de %1 est ignorée : Tempolino ne garde "
                                     "jamais de mot de passe dans ses fichiers. Mettez-le dans le "
                                     "fichier ~/.pgpass de l'utilisateur ou dans le fichier des "
                                     "services (pg_service.conf).")
                          .arg(origine);
    else
        remarques_ << QStringLiteral("La clé « %1 » de %2 est inconnue : elle est ignorée.")
                          .arg(cle.trimmed(), origine);
}

ConnexionEcole ConnexionEcole::depuisTexte(const QString& texte) {
    ConnexionEcole e;
    // Blank lines, comments starting with # or ;, and section headers are skipped, so an INI-style
    // file with a section still reads.
    for (const QString& brute : texte.split(QLatin1Char('\n'))) {
        const QString ligne = brute.trimmed();
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('#')) ||
            ligne.startsWith(QLatin1Char(';')) || ligne.startsWith(QLatin1Char('[')))
            continue;
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        // A line with no '=' or starting with one gives nothing ("port", "=5432"); the value keeps
        // any later '=' ("a=b=c" sets a to "b=c").
        if (egal <= 0) continue;
        // "ecole.conf" here is a placeholder origin that lire swaps for the real path.
        e.appliquer(ligne.left(egal), ligne.mid(egal + 1), QStringLiteral("ecole.conf"));
    }
    return e;
}

ConnexionEcole ConnexionEcole::lire(const QString& chemin,
                                    const QMap<QString, QString>& reglagesUtilisateur) {
    ConnexionEcole e;
    QFile fichier(chemin);
    // A missing or unreadable file leaves an empty connection and adds no remark.
    if (fichier.open(QIODevice::ReadOnly)) {
        e = depuisTexte(QString::fromUtf8(fichier.readAll()));
        // Swaps the placeholder origin in the file's remarks for the path actually read.
        e.remarques_.replaceInStrings(QStringLiteral("ecole.conf"), chemin);
    }
    // The user's settings are applied after the file, so they override it; a QMap visits them in
    // key order.
    for (auto it = reglagesUtilisateur.cbegin(); it != reglagesUtilisateur.cend(); ++it)
        e.appliquer(it.key(), it.value(), QStringLiteral("vos réglages"));
    return e;
}

// nom and versionServeur are only used by the states whose message names a user, a database or a
// version.
QString ConnexionEcole::texte(Etat etat, const QString& nom, int versionServeur) {
    switch (etat) {
    case Etat::Ok:
        return QStringLiteral("La connexion au serveur de l'école fonctionne : le carnet de suivi "
                              "et les classes y sont enregistrés.");
    case Etat::PiloteAbsent:
        return QStringLiteral("Le pilote PostgreSQL n'est pas installé sur cet ordinateur. "
                              "Installez le paquet « libqt6sql6-psql », puis réessayez.") +
               suite;
    case Etat::Injoignable:
        return QStringLiteral("Le serveur de l'école ne répond pas. Vérifiez que cet ordinateur "
                              "est relié au réseau, que le nom (ou l'adresse) du serveur et le "
                              "port sont justes, et que PostgreSQL est démarré sur le serveur.") +
               suite;
    case Etat::MotDePasseRefuse:
        return QStringLiteral("Le serveur refuse le mot de passe de l'utilisateur « %1 ». "
                              "Vérifiez le mot de passe dans le fichier ~/.pgpass ou dans le "
                              "fichier des services (pg_service.conf), ou tapez-le de nouveau.")
                   .arg(nom) +
               suite;
    case Etat::UtilisateurInconnu:
        return QStringLiteral("Le serveur ne connaît pas l'utilisateur « %1 ». Vérifiez le nom "
                              "d'utilisateur (user) dans ecole.conf ou dans le fichier des "
                              "services ; les rôles sont créés par le script tempolino-ecole.sql.")
                   .arg(nom) +
               suite;
    case Etat::ConnexionRefusee:
        return QStringLiteral("Le serveur refuse les connexions de cet ordinateur. Vérifiez, sur "
                              "le serveur, le fichier pg_hba.conf (le réseau de l'école doit y "
                              "être autorisé) et, sur cet ordinateur, le chiffrement demandé "
                              "(sslmode).") +
               suite;
    case Etat::BaseAbsente:
        return QStringLiteral("La base « %1 » n'existe pas sur le serveur. Vérifiez son nom "
                              "(dbname) ou créez-la comme l'explique le guide « Installer "
                              "Tempolino dans une école ».")
                   .arg(nom) +
               suite;
    case Etat::SchemaAbsent:
        return QStringLiteral("La base « %1 » ne contient pas encore les tables de Tempolino. "
                              "Faites passer le script tempolino-ecole.sql sur le serveur, comme "
                              "l'explique le guide « Installer Tempolino dans une école ».")
                   .arg(nom) +
               suite;
    case Etat::SchemaPlusRecent:
        return QStringLiteral("Les tables du serveur ont été mises à jour par une version plus "
                              "récente de Tempolino (version %1 des tables ; ce programme connaît "
                              "la version %2). Installez la même version de Tempolino sur cet "
                              "ordinateur. D'ici là, le carnet du serveur est seulement lu.")
                   .arg(versionServeur)
                   .arg(CarnetSuivi::versionSchema) +
               suite;
    // Autre, like any state the switch does not return for, falls through to the generic message
    // below.
    case Etat::Autre:
        break;
    }
    return QStringLiteral("La connexion au serveur de l'école a échoué. Vérifiez les réglages "
                          "de connexion (ecole.conf, pg_service.conf) et le chiffrement demandé "
                          "(sslmode).") +
           suite;
}

ConnexionEcole::Essai ConnexionEcole::essayer(const ConnexionCarnet& connexion) {
    Essai essai;
    // Checked first, before any connection is added, so a missing driver leaves no named
    // connection behind.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        essai.etat = Etat::PiloteAbsent;
        essai.texte = texte(essai.etat);
        return essai;
    }
    // A fresh unique name keeps repeated tests from clashing with each other or with the book's
    // own connection.
    const QString nom = QStringLiteral("essai-ecole-") + CarnetSuivi::nouvelleCle();
    int versionServeur = 0;
    {
        // Read-only, so the test cannot change the server's data.
        QSqlDatabase base = connexion.ajouter(nom, true);
        if (!base.open()) {
            const QString message = base.lastError().text();
            essai.detail = message;
            // The tests run in order and the first match wins: a message mentioning both a
            // password and pg_hba.conf counts as a refused password. The user and database cases
            // need both a name fragment and "does not exist".
            if (contientUn(message, {"password authentication failed", "no password supplied",
                                     "mot de passe", "authentification"}))
                essai.etat = Etat::MotDePasseRefuse;
            else if (contientUn(message, {"no pg_hba.conf entry", "pg_hba.conf"}))
                essai.etat = Etat::ConnexionRefusee;
            else if (contientUn(message, {"role \"", "rôle « "}) &&
                     contientUn(message, {"does not exist", "n'existe pas"}))
                essai.etat = Etat::UtilisateurInconnu;
            else if (contientUn(message, {"database \"", "base de données « "}) &&
                     contientUn(message, {"does not exist", "n'existe pas"}))
                essai.etat = Etat::BaseAbsente;
            else if (contientUn(message, {"could not connect", "connection refused",
                                          "could not translate host name", "timeout expired",
                                          "no route to host", "network is unreachable",
                                          "no such file or directory", "connexion refusée",
                                          "n'a pas pu", "impossible de", "délai",
                                          "Name or service not known"}))
                essai.etat = Etat::Injoignable;
            else
                essai.etat = Etat::Autre;
        } else {
            int version = 0;
            // A failed read keeps the driver's error as the detail; version 0 means the tables are
            // missing; a version above the one this program knows is kept for the message, while
            // equal or lower counts as Ok.
            if (!DialecteSql::lireVersion(base, version)) {
                essai.etat = Etat::Autre;
                essai.detail = base.lastError().text();
            } else if (version == 0) {
                essai.etat = Etat::SchemaAbsent;
            } else if (version > CarnetSuivi::versionSchema) {
                essai.etat = Etat::SchemaPlusRecent;
                versionServeur = version;
            } else {
                essai.etat = Etat::Ok;
            }
            base.close();
        }
    }
    QSqlDatabase::removeDatabase(nom);
    QString concerne;
    switch (essai.etat) {
    case Etat::MotDePasseRefuse:
    case Etat::UtilisateurInconnu:
        // With no user configured, the message names the login in USER, the account libpq falls
        // back to.
        concerne = connexion.utilisateur.isEmpty() ? qEnvironmentVariable("USER")
                                                   : connexion.utilisateur;
        break;
    case Etat::BaseAbsente:
    case Etat::SchemaAbsent:
        // Names the database, or the service when no database is set; both empty gives an empty
        // name.
        concerne = connexion.base.isEmpty() ? connexion.service : connexion.base;
        break;
    default:
        break;
    }
    essai.texte = texte(essai.etat, concerne, versionServeur);
    return essai;
}
