#pragma once

// A real PostgreSQL server of the tests' own: a new cluster made by initdb in a temporary
// folder, listening on this machine's loopback on a free port and on a Unix socket in that
// folder, stopped (and its folder removed) at the end. As root, the server runs as the
// unprivileged postgres user, which owns the folder. The superuser is "postgres", let in
// without a password through the socket; the other roles log in over TCP with a password
// (scram-sha-256), so that a wrong one is refused as on a school's server.
#include "suivi/CarnetSuivi.h"
#include "suivi/ConnexionCarnet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <QtDebug>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class ServeurPostgres {
public:
    static QString binaires() { return QStringLiteral("/usr/lib/postgresql/15/bin"); }

    ServeurPostgres() = default;
    ~ServeurPostgres() { arreter(); }
    ServeurPostgres(const ServeurPostgres&) = delete;
    ServeurPostgres& operator=(const ServeurPostgres&) = delete;

    // Makes the cluster and starts it. fsyncs: off for the tests (nothing to keep after a
    // crash of the machine), on for a measured run.
    bool demarrer(bool fsyncs = false) {
        if (!dossier_.isValid()) return false;
        fsyncs_ = fsyncs;
        if (::geteuid() == 0 &&
            !lancer(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("postgres:postgres"),
                                              dossier_.path()}, false))
            return false;
        port_ = portLibre();
        if (port_ == 0) return false;
        if (!lancer(binaires() + QStringLiteral("/initdb"),
                    {QStringLiteral("-D"), donnees(), QStringLiteral("-U"), QStringLiteral("postgres"),
                     QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"),
                     QStringLiteral("UTF8"), QStringLiteral("--no-locale"), QStringLiteral("-N")}))
            return false;
        QFile acces(donnees() + QStringLiteral("/pg_hba.conf"));
        if (!acces.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        acces.write("local all all trust\n"
                    "host all postgres 127.0.0.1/32 trust\n"
                    "host all all 127.0.0.1/32 scram-sha-256\n");
        acces.close();
        if (::geteuid() == 0)
            lancer(QStringLiteral("chown"),
                   {QStringLiteral("postgres:postgres"), acces.fileName()}, false);
        return relancer();
    }

    // Starts the cluster again after arreter().
    bool relancer() {
        QStringList options{QStringLiteral("-p %1").arg(port_),
                            QStringLiteral("-k ") + dossier_.path(),
                            QStringLiteral("-c listen_addresses=127.0.0.1"),
                            QStringLiteral("-c max_connections=200")};
        if (!fsyncs_)
            options << QStringLiteral("-c fsync=off -c synchronous_commit=off -c full_page_writes=off");
        enMarche_ = lancer(binaires() + QStringLiteral("/pg_ctl"),
                           {QStringLiteral("-D"), donnees(), QStringLiteral("-l"),
                            dossier_.filePath(QStringLiteral("journal.log")), QStringLiteral("-w"),
                            QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-o"),
                            options.join(QLatin1Char(' ')), QStringLiteral("start")});
        if (!enMarche_) qWarning().noquote() << journal();
        return enMarche_;
    }

    // Stops the server at once (the connections are cut), as a server switched off.
    bool arreter() {
        if (!enMarche_) return true;
        enMarche_ = !lancer(binaires() + QStringLiteral("/pg_ctl"),
                            {QStringLiteral("-D"), donnees(), QStringLiteral("-m"),
                             QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")});
        return !enMarche_;
    }

    bool enMarche() const { return enMarche_; }
    int port() const { return port_; }
    QString dossierSocket() const { return dossier_.path(); }
    QString journal() const {
        QFile f(dossier_.filePath(QStringLiteral("journal.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The superuser, through the socket, on that database.
    ConnexionCarnet connexion(const QString& base, const QString& utilisateur = QStringLiteral("postgres")) const {
        ConnexionCarnet c;
        c.moteur = ConnexionCarnet::Moteur::Postgres;
        c.hote = dossier_.path();
        c.port = port_;
        c.base = base;
        c.utilisateur = utilisateur;
        return c;
    }
    // A role that logs in with a password, over the loopback.
    ConnexionCarnet connexionTcp(const QString& base, const QString& utilisateur,
                                 const QString& motDePasse) const {
        ConnexionCarnet c = connexion(base, utilisateur);
        c.hote = QStringLiteral("127.0.0.1");
        c.motDePasse = motDePasse;
        c.modeSsl = QStringLiteral("disable");
        return c;
    }

    // Runs statements as the superuser on a database ("postgres" by default).
    bool executer(const QString& sql, const QString& base = QStringLiteral("postgres")) const {
        return executerSur(connexion(base), sql);
    }
    static bool executerSur(const ConnexionCarnet& c, const QString& sql, QString* erreur = nullptr) {
        const QString nom = QStringLiteral("essai-pg-") + CarnetSuivi::nouvelleCle();
        bool ok = false;
        {
            QSqlDatabase b = c.ajouter(nom);
            QSqlQuery q(b);
            ok = b.open() && q.exec(sql);
            const QString texte = b.isOpenError() ? b.lastError().text() : q.lastError().text();
            if (erreur) *erreur = texte;
            else if (!ok) qWarning().noquote() << sql << texte;
        }
        QSqlDatabase::removeDatabase(nom);
        return ok;
    }
    static QVariant valeurSur(const ConnexionCarnet& c, const QString& sql) {
        const QString nom = QStringLiteral("essai-pg-") + CarnetSuivi::nouvelleCle();
        QVariant v;
        {
            QSqlDatabase b = c.ajouter(nom);
            QSqlQuery q(b);
            if (b.open() && q.exec(sql) && q.next()) v = q.value(0);
            else qWarning().noquote() << sql << q.lastError().text() << b.lastError().text();
        }
        QSqlDatabase::removeDatabase(nom);
        return v;
    }

    // A new empty database, its name.
    QString nouvelleBase() {
        const QString nom = QStringLiteral("essai_%1").arg(++bases_);
        return executer(QStringLiteral("CREATE DATABASE %1").arg(nom)) ? nom : QString();
    }

private:
    QString donnees() const { return dossier_.filePath(QStringLiteral("donnees")); }

    // As the postgres user when the tests run as root (the server refuses to run as root).
    bool lancer(const QString& programme, QStringList arguments, bool commeServeur = true) {
        QString p = programme;
        if (commeServeur && ::geteuid() == 0) {
            arguments.prepend(programme);
            arguments.prepend(QStringLiteral("--"));
            arguments.prepend(QStringLiteral("postgres"));
            arguments.prepend(QStringLiteral("-u"));
            p = QStringLiteral("runuser");
        }
        QProcess processus;
        processus.setProcessChannelMode(QProcess::MergedChannels);
        processus.setWorkingDirectory(QDir::tempPath());
        processus.start(p, arguments);
        const bool fini = processus.waitForFinished(120000);
        const bool ok = fini && processus.exitStatus() == QProcess::NormalExit &&
                        processus.exitCode() == 0;
        if (!ok)
            qWarning().noquote() << p << arguments.join(QLatin1Char(' '))
                                 << QString::fromUtf8(processus.readAll());
        return ok;
    }

public:
    // A loopback port nothing listens on right now.
    static int portLibre() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        if (s < 0) return 0;
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        adresse.sin_port = 0;
        socklen_t taille = sizeof adresse;
        int port = 0;
        if (::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &taille) == 0)
            port = ntohs(adresse.sin_port);
        ::close(s);
        return port;
    }

private:
    QTemporaryDir dossier_{QDir::tempPath() + QStringLiteral("/tempolino-pg-XXXXXX")};
    int port_ = 0;
    int bases_ = 0;
    bool enMarche_ = false;
    bool fsyncs_ = false;
};
