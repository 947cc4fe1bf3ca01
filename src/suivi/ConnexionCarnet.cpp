/*
 * Turns a ConnexionCarnet into a Qt SQL connection and into a line of text for the user. ajouter
 * picks the driver by engine: for SQLite only the file path is set, while for PostgreSQL each
 * non-empty field is passed on and optionsPostgres supplies the rest, read-only when asked.
 * description builds the user's text from the same fields and leaves the password out.
 */
#include "suivi/ConnexionCarnet.h"

#include <QDir>
#include <QSqlDatabase>

QString ConnexionCarnet::optionsPostgres(bool lectureSeule) const {
    QStringList options;
    if (!service.isEmpty()) options << QStringLiteral("service=") + service;
    if (!modeSsl.isEmpty()) options << QStringLiteral("sslmode=") + modeSsl;
    // The timeout is at least one second: a delaiSecondes of 0 or -2 gives connect_timeout=1.
    options << QStringLiteral("connect_timeout=%1").arg(qMax(1, delaiSecondes));
    options << QStringLiteral("application_name=tempolino");
    // The server's notices (a table already there, skipped) are not the user's business.
    options << (lectureSeule ? QStringLiteral("options='-c client_min_messages=warning "
                                              "-c default_transaction_read_only=on'")
                             : QStringLiteral("options='-c client_min_messages=warning'"));
    // Qt's PostgreSQL driver takes its options separated by semicolons, e.g.
    // "service=ecole;connect_timeout=3;application_name=tempolino;options='-c
    // client_min_messages=warning'".
    return options.join(QLatin1Char(';'));
}

QSqlDatabase ConnexionCarnet::ajouter(const QString& nomConnexion, bool lectureSeule) const {
    if (!estPostgres()) {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomConnexion);
        b.setDatabaseName(chemin);
        return b;
    }
    QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nomConnexion);
    // Empty fields are left to libpq (the service, the environment, its defaults).
    if (!hote.isEmpty()) b.setHostName(hote);
    if (port > 0) b.setPort(port);
    if (!base.isEmpty()) b.setDatabaseName(base);
    if (!utilisateur.isEmpty()) b.setUserName(utilisateur);
    if (!motDePasse.isEmpty()) b.setPassword(motDePasse);
    b.setConnectOptions(optionsPostgres(lectureSeule));
    return b;
}

QString ConnexionCarnet::description() const {
    if (!estPostgres()) return QDir::toNativeSeparators(chemin);
    // A service given alone is named as such ("service « ecole »"); once a host or a database is
    // set, those are named instead.
    if (!service.isEmpty() && hote.isEmpty() && base.isEmpty())
        return QStringLiteral("service « %1 »").arg(service);
    // e.g. "base « carnet » sur « serveur », port 5432"; the port is only shown together with a
    // host.
    QString texte = base.isEmpty() ? QStringLiteral("base par défaut") : QStringLiteral("base « %1 »").arg(base);
    if (!hote.isEmpty()) {
        texte += QStringLiteral(" sur « %1 »").arg(hote);
        if (port > 0) texte += QStringLiteral(", port %1").arg(port);
    }
    return texte;
}
