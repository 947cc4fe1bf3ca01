// A school's server, for real (a PostgreSQL the test starts): the script shipped with the
// package makes the very tables the program's layout steps make, and its two roles; the
// server refuses the pupils' computers a change or a deletion of an answer and lets the
// teacher's delete a pupil's history; ecole.conf names the server (a libpq service, a
// password found by libpq, never in Tempolino's files); "Tester la connexion" says in
// French what is wrong, and the game goes on locally.
#include "ServeurPostgres.h"
#include "state/PlateformeScriptee.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/Classes.h"
#include "suivi/ConnexionEcole.h"

#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The pupils' role password: initTestCase sets it on the server, eleve() uses it by default, and
// the service test writes it to the password file.
const QString motEleve = QStringLiteral("craie-verte-42");
// The teacher's role password, set on the server in initTestCase and used by enseignant().
const QString motEnseignant = QStringLiteral("tableau-noir-7");

// Builds a judged answer where only the pupil, the minute and the result vary. For example,
// reponse("Zoé", 2, true) is stamped at 9:02, so two answers for the same pupil differ only by
// time and result.
ReponseJugee reponse(const QString& eleve, int minute, bool juste) {
    ReponseJugee r;
    r.eleve = eleve;
    r.niveau = QStringLiteral("CE2");
    r.instant = QDateTime(QDate(2026, 12, 7), QTime(9, minute));
    r.exercice = 1;
    r.infinitif = QStringLiteral("finir");
    r.temps = QStringLiteral("au FUTUR");
    r.juste = juste;
    return r;
}

// Replaces whatever the file held. Returns true only if the file opened and every byte of the
// content was written.
bool ecrire(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(contenu) == contenu.size();
}

// The tables, columns and indexes of a database, as one text to compare.
QString schemaDe(const ConnexionCarnet& lieu) {
    // A fresh connection name on each call keeps two calls from sharing an entry in QSqlDatabase's
    // registry.
    const QString nom = QStringLiteral("schema-") + CarnetSuivi::nouvelleCle();
    QStringList lignes;
    {
        // The handle and the query live in this block so they are gone before removeDatabase
        // below; otherwise Qt reports the connection as still in use.
        QSqlDatabase b = lieu.ajouter(nom);
        QSqlQuery q(b);
        // Rows are ordered by table and column position so two bases compare line for line. If the
        // base does not open, every exec fails and the text is empty.
        if (b.open() &&
            q.exec(QStringLiteral(
                "SELECT table_name, column_name, data_type, is_nullable, "
                "coalesce(column_default, ''), is_identity FROM information_schema.columns "
                "WHERE table_schema = 'public' ORDER BY table_name, ordinal_position")))
            while (q.next())
                lignes << QStringLiteral("%1.%2 %3 %4 %5 %6")
                              .arg(q.value(0).toString(), q.value(1).toString(),
                                   q.value(2).toString(), q.value(3).toString(),
                                   q.value(4).toString(), q.value(5).toString());
        // Each index definition names its table and columns, so a missing or different index
        // changes the text.
        if (q.exec(QStringLiteral("SELECT indexdef FROM pg_indexes WHERE schemaname = 'public' "
                                  "ORDER BY indexname")))
            while (q.next())
                lignes << q.value(0).toString();
        // Keys, checks and foreign keys for each table. Ordering by both the table and the
        // definition keeps the list stable when a table has several.
        if (q.exec(QStringLiteral("SELECT conrelid::regclass::text, pg_get_constraintdef(oid) "
                                  "FROM pg_constraint WHERE connamespace = 'public'::regnamespace "
                                  "ORDER BY 1, 2")))
            while (q.next())
                lignes << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
    }
    // Unregisters the connection now that its handles are out of scope.
    QSqlDatabase::removeDatabase(nom);
    // One line per column, index and constraint.
    return lignes.join(QLatin1Char('\n'));
}
} // namespace

// One PostgreSQL server serves every slot: initTestCase starts it and cleanupTestCase stops it.
// Every slot shares the base "ecole" built by the packaging script, and some slots also make fresh
// bases of their own.
class TestServeurEcole : public QObject {
    Q_OBJECT

    ServeurPostgres serveur_;
    // Holds ecole.conf, the service file and the password file written by the last two tests.
    QTemporaryDir dossier_;

    // A TCP connection as the pupils' role. The arguments let a case try a wrong password or a
    // base the server lacks.
    ConnexionCarnet eleve(const QString& motDePasse = motEleve,
                          const QString& base = QStringLiteral("ecole")) const {
        return serveur_.connexionTcp(base, QStringLiteral("tempolino_eleve"), motDePasse);
    }
    // A TCP connection as the teacher's role to the shared base.
    ConnexionCarnet enseignant() const {
        return serveur_.connexionTcp(QStringLiteral("ecole"), QStringLiteral("tempolino_enseignant"),
                                     motEnseignant);
    }

    // The script as the guide runs it: psql, as the server's superuser.
    bool passerLeScript(const QString& base) {
        // Merged channels let one readAll show psql's errors and notices together when the run
        // fails.
        QProcess psql;
        psql.setProcessChannelMode(QProcess::MergedChannels);
        // -X skips the user's psqlrc and -q quiets the output. ON_ERROR_STOP=1 makes the first
        // failing statement end psql with a non-zero code, so any error in the script makes ok
        // false.
        psql.start(ServeurPostgres::binaires() + QStringLiteral("/psql"),
                   {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"),
                    serveur_.dossierSocket(), QStringLiteral("-p"), QString::number(serveur_.port()),
                    QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-v"),
                    QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"), base,
                    QStringLiteral("-f"), QStringLiteral(TEMPOLINO_SOURCES "/packaging/tempolino-ecole.sql")});
        // Waits up to a minute. A timeout, a crash or a non-zero exit all count as failure.
        const bool ok = psql.waitForFinished(60000) && psql.exitStatus() == QProcess::NormalExit &&
                        psql.exitCode() == 0;
        // psql's output is shown only on failure.
        if (!ok) qWarning().noquote() << QString::fromUtf8(psql.readAll());
        return ok;
    }

private Q_SLOTS:
    // The order matters: the base must exist before the script runs in it, and the roles exist
    // only after the script, so their passwords come last.
    void initTestCase() {
        QVERIFY(serveur_.demarrer());
        QVERIFY(serveur_.executer(QStringLiteral("CREATE DATABASE ecole")));
        QVERIFY(passerLeScript(QStringLiteral("ecole")));
        // The script makes the roles without the passwords these connections use, so the test sets
        // them here.
        QVERIFY(serveur_.executer(
            QStringLiteral("ALTER ROLE tempolino_eleve PASSWORD '%1'").arg(motEleve)));
        QVERIFY(serveur_.executer(
            QStringLiteral("ALTER ROLE tempolino_enseignant PASSWORD '%1'").arg(motEnseignant)));
    }
    // Stops the server after every slot has run.
    void cleanupTestCase() { QVERIFY(serveur_.arreter()); }

    // One schema: what the script makes is what the program's layout steps make, to the
    // column, index and constraint; the script passed again keeps what the base holds.
    void leScriptFaitLesTablesDuProgramme() {
        // The reference: an empty base that the book lays out with its own steps when it opens it.
        const QString base = serveur_.nouvelleBase();
        {
            // Opening the book on an empty base runs the layout steps, and the version it then
            // reports must be the current one.
            CarnetSuivi carnet(serveur_.connexion(base), nullptr);
            QCOMPARE(carnet.version(), CarnetSuivi::versionSchema);
        }
        // Read once the book's scope has ended and its connection is closed.
        const QString attendu = schemaDe(serveur_.connexion(base));
        // Guards the comparison below: an unreadable base gives an empty text, and two empty texts
        // would match.
        QVERIFY(attendu.contains(QStringLiteral("reponses.secondes double precision")));
        // The base built by the script must give the same text as the reference, down to each
        // column, index and constraint.
        QCOMPARE(schemaDe(serveur_.connexion(QStringLiteral("ecole"))), attendu);

        // A second base, for running the script on an empty base and then on one that holds data.
        const QString encore = serveur_.nouvelleBase();
        QVERIFY(passerLeScript(encore));
        {
            CarnetSuivi carnet(serveur_.connexion(encore), nullptr);
            // One answer is written between the two runs.
            QVERIFY(carnet.noter(reponse(QStringLiteral("Zoé"), 1, true)));
        }
        // The second run must succeed and, as checked next, keep the one answer and the current
        // version.
        QVERIFY(passerLeScript(encore));
        QCOMPARE(ServeurPostgres::valeurSur(serveur_.connexion(encore),
                                            QStringLiteral("SELECT count(*) FROM reponses"))
                     .toInt(),
                 1);
        QCOMPARE(ServeurPostgres::valeurSur(serveur_.connexion(encore),
                                            QStringLiteral("SELECT version FROM tempolino_version"))
                     .toInt(),
                 CarnetSuivi::versionSchema);
    }

    // What the server lets each role do, whatever the program asks.
    void lesDroitsDesRoles_data() {
        // Each row gives the role that runs the statement and whether the server must accept it.
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("permis");
        // For the pupils' role, only reading the class list is allowed. Changes to answers,
        // summaries, classes, settings or tables must be refused.
        QTest::newRow("élève : effacer une réponse")
            << "eleve" << "DELETE FROM reponses WHERE eleve = 'Zoé'" << false;
        QTest::newRow("élève : changer une réponse")
            << "eleve" << "UPDATE reponses SET juste = 1 WHERE eleve = 'Zoé'" << false;
        QTest::newRow("élève : vider les réponses") << "eleve" << "TRUNCATE reponses" << false;
        QTest::newRow("élève : effacer le résumé de révision")
            << "eleve" << "DELETE FROM revisions" << false;
        QTest::newRow("élève : créer une classe")
            << "eleve" << "INSERT INTO classes (nom) VALUES ('Pirates')" << false;
        QTest::newRow("élève : changer le code de l'enseignant")
            << "eleve" << "UPDATE reglages SET valeur = ''" << false;
        QTest::newRow("élève : créer une table") << "eleve" << "CREATE TABLE t (x INTEGER)" << false;
        QTest::newRow("élève : lire la liste de la classe")
            << "eleve" << "SELECT prenom FROM eleves" << true;
        // The teacher's role may create classes and read answers, but may not change the table
        // version.
        QTest::newRow("enseignant : créer une classe")
            << "enseignant" << "INSERT INTO classes (nom) VALUES ('CM1 B')" << true;
        QTest::newRow("enseignant : tout lire") << "enseignant" << "SELECT * FROM reponses" << true;
        QTest::newRow("enseignant : changer la version des tables")
            << "enseignant" << "UPDATE tempolino_version SET version = 1" << false;
    }
    void lesDroitsDesRoles() {
        QFETCH(QString, role);
        QFETCH(QString, sql);
        QFETCH(bool, permis);
        {
            // Each row first writes an answer for Zoé as the pupil, so the statements that change
            // answers have a row to act on.
            CarnetSuivi carnet(eleve(), nullptr);
            QVERIFY(carnet.noter(reponse(QStringLiteral("Zoé"), 1, false)));
        }
        QString erreur;
        // The statement goes straight to the server with the row's role, bypassing the program's
        // own checks.
        const bool fait = ServeurPostgres::executerSur(
            role == QLatin1String("eleve") ? eleve() : enseignant(), sql, &erreur);
        QCOMPARE(fait, permis);
        // A refusal must come from the server's privileges, not from another error such as bad
        // syntax or a missing table.
        if (!permis) QVERIFY2(erreur.contains(QStringLiteral("permission denied")), qPrintable(erreur));
    }

    // Through the program: the pupils' computer writes answers and reads its class but
    // cannot delete a history; the teacher's manages the class and deletes one.
    void lesRolesParLeProgramme() {
        qint64 classe = 0;
        {
            // The teacher's role creates the class and adds Lina; the id is kept for the pupil's
            // side.
            CarnetSuivi carnet(enseignant(), nullptr);
            Classes classes(carnet);
            const std::optional<qint64> id =
                classes.creerClasse(QStringLiteral("CE2 Les hiboux"), QStringLiteral("CE2"));
            QVERIFY2(id, qPrintable(classes.derniereErreur()));
            classe = *id;
            QVERIFY(classes.ajouterEleve(classe, QStringLiteral("Lina")));
        }
        PlateformeScriptee p;
        {
            // This book gets a platform to report to, unlike the teacher's.
            CarnetSuivi carnet(eleve(), &p);
            QVERIFY(carnet.noter(reponse(QStringLiteral("Lina"), 2, false)));
            QVERIFY(carnet.noter(reponse(QStringLiteral("Lina"), 3, true)));
            Classes classes(carnet);
            // The pupils' role can read the class list, which holds one pupil.
            QCOMPARE(classes.eleves(classe).size(), 1);
            // The server refuses the insert, so no id comes back.
            QVERIFY(!classes.creerClasse(QStringLiteral("Pirates"), QStringLiteral("CM2")));
            // Deleting a history fails for the pupil, and both answers remain.
            QVERIFY(!carnet.effacer(QStringLiteral("Lina")));
            QCOMPARE(carnet.reponses(QStringLiteral("Lina")).size(), 2);
        }
        {
            CarnetSuivi carnet(enseignant(), nullptr);
            // The teacher's role can delete it, and afterwards the book reads no answers.
            QVERIFY(carnet.effacer(QStringLiteral("Lina")));
            QCOMPARE(carnet.reponses(QStringLiteral("Lina")).size(), 0);
        }
        // Checked again as the superuser, outside the program, to show the rows are really gone.
        QCOMPARE(ServeurPostgres::valeurSur(serveur_.connexion(QStringLiteral("ecole")),
                                            QStringLiteral("SELECT count(*) FROM reponses WHERE "
                                                           "eleve = 'Lina'"))
                     .toInt(),
                 0);
    }

    // "Tester la connexion": each fault its French sentence, which says what to check; the
    // book on such a server leaves the game going and tells the user once.
    void essayerDitCeQuiNeVaPas_data() {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<int>("etat");
        QTest::addColumn<QString>("indice"); // a words the sentence must hold
        // Each row gives a fault set up by the test, the state essayer must report, and a piece of
        // its French sentence.
        QTest::newRow("tout va bien") << "ok" << int(ConnexionEcole::Etat::Ok) << "fonctionne";
        QTest::newRow("mauvaise adresse")
            << "adresse" << int(ConnexionEcole::Etat::Injoignable) << "le port sont justes";
        QTest::newRow("mauvais mot de passe")
            << "motDePasse" << int(ConnexionEcole::Etat::MotDePasseRefuse) << "~/.pgpass";
        QTest::newRow("base absente")
            << "base" << int(ConnexionEcole::Etat::BaseAbsente) << "« nulle_part »";
        QTest::newRow("base sans les tables")
            << "vide" << int(ConnexionEcole::Etat::SchemaAbsent) << "tempolino-ecole.sql";
        QTest::newRow("tables plus récentes")
            << "plusRecent" << int(ConnexionEcole::Etat::SchemaPlusRecent)
            << "version 9 des tables";
    }
    void essayerDitCeQuiNeVaPas() {
        QFETCH(QString, cas);
        QFETCH(int, etat);
        QFETCH(QString, indice);
        // Starts from the working pupil connection and breaks one thing per case.
        ConnexionCarnet lieu = eleve();
        if (cas == QLatin1String("adresse")) {
            // A free port, where no server answers.
            lieu.port = ServeurPostgres::portLibre();
        } else if (cas == QLatin1String("motDePasse")) {
            // A wrong password for the pupils' role.
            lieu = eleve(QStringLiteral("craie-rouge"));
        } else if (cas == QLatin1String("base")) {
            // The right password, but a base the server does not have.
            lieu = eleve(motEleve, QStringLiteral("nulle_part"));
        } else if (cas == QLatin1String("vide")) {
            // A new empty base: the login works, but there are no tables.
            lieu = serveur_.connexion(serveur_.nouvelleBase());
        } else if (cas == QLatin1String("plusRecent")) {
            // The book lays out the tables, then the recorded version is set to 9, which must be
            // reported as newer than the program's.
            lieu = serveur_.connexion(serveur_.nouvelleBase());
            { CarnetSuivi carnet(lieu, nullptr); QVERIFY(carnet.version() > 0); }
            QVERIFY(ServeurPostgres::executerSur(
                lieu, QStringLiteral("UPDATE tempolino_version SET version = 9")));
        }
        const ConnexionEcole::Essai essai = ConnexionEcole::essayer(lieu);
        // On failure, the message shows essai.detail.
        QVERIFY2(int(essai.etat) == etat, qPrintable(essai.detail));
        QVERIFY2(essai.texte.contains(indice), qPrintable(essai.texte));
        // The working case stops here. Every failing case's text must end with the sentence saying
        // the game goes on locally.
        if (essai.ok()) return;
        QVERIFY(essai.texte.endsWith(QStringLiteral("le jeu continue sur cet ordinateur.")));
        // Only cases where the connection itself fails go on to the offline check.
        if (cas == QLatin1String("vide") || cas == QLatin1String("plusRecent")) return;

        // The game goes on: the answer waits, the user is told once.
        PlateformeScriptee p;
        {
            // A book with a platform, on the broken connection.
            CarnetSuivi carnet(lieu, &p);
            // Both writes fail, but the answers are kept waiting: two of them.
            QVERIFY(!carnet.noter(reponse(QStringLiteral("Zoé"), 1, true)));
            QVERIFY(!carnet.noter(reponse(QStringLiteral("Zoé"), 2, true)));
            QCOMPARE(carnet.enAttente(), 2);
            QVERIFY(carnet.derniereErreur().isValid());
        }
        // The platform received a message, and the first one is the book's fixed problem text.
        QVERIFY(!p.messages.isEmpty());
        QCOMPARE(p.messages[0].texte, CarnetSuivi::texteProbleme);
    }

    // ecole.conf: a service named, a password key set aside with its reason; the user's
    // settings read after it; a file that is not there names no server.
    void leFichierDeLEcole() {
        const QString chemin = dossier_.filePath(QStringLiteral("ecole.conf"));
        // The file holds a comment line, a section header, a service, a password key and an
        // sslmode written without spaces.
        QVERIFY(ecrire(chemin, "# Salle informatique\n[serveur]\nservice = tempolino\n"
                               "password = secret\nsslmode=require\n"));
        // lire() with no arguments takes its path from TEMPOLINO_ECOLE_CONF. The variable is unset
        // right away so later tests read no file by accident.
        qputenv("TEMPOLINO_ECOLE_CONF", QFile::encodeName(chemin));
        const ConnexionEcole e = ConnexionEcole::lire();
        qunsetenv("TEMPOLINO_ECOLE_CONF");
        QVERIFY(e.serveurNomme());
        QCOMPARE(e.connexion().service, QStringLiteral("tempolino"));
        QCOMPARE(e.connexion().modeSsl, QStringLiteral("require"));
        // The password from the file is not used. A single remark names the key, points to
        // ~/.pgpass and gives the file's path.
        QVERIFY(e.connexion().motDePasse.isEmpty());
        QCOMPARE(e.remarques().size(), 1);
        QVERIFY(e.remarques()[0].contains(QStringLiteral("« password »")));
        QVERIFY(e.remarques()[0].contains(QStringLiteral("~/.pgpass")));
        QVERIFY(e.remarques()[0].contains(chemin));

        // Settings passed as the second argument set the base, while the service still comes from
        // the file.
        const ConnexionEcole reglee =
            ConnexionEcole::lire(chemin, {{QStringLiteral("dbname"), QStringLiteral("ecole_b")}});
        QCOMPARE(reglee.connexion().base, QStringLiteral("ecole_b"));
        QCOMPARE(reglee.connexion().service, QStringLiteral("tempolino"));

        // A missing file names no server.
        QVERIFY(!ConnexionEcole::lire(dossier_.filePath(QStringLiteral("absent.conf"))).serveurNomme());
    }

    // The way a school's computers connect: ecole.conf names the service, pg_service.conf
    // says where, ~/.pgpass holds the password; or the teacher types it.
    void parLeServiceEtLeFichierDesMotsDePasse() {
        // A libpq service file that points at the test server over TCP, with the pupils' role and
        // no password.
        const QString services = dossier_.filePath(QStringLiteral("pg_service.conf"));
        QVERIFY(ecrire(services, QStringLiteral("[tempolino]\nhost=127.0.0.1\nport=%1\n"
                                                "dbname=ecole\nuser=tempolino_eleve\n"
                                                "sslmode=disable\n")
                                     .arg(serveur_.port())
                                     .toUtf8()));
        const QString motsDePasse = dossier_.filePath(QStringLiteral("pgpass"));
        const QString conf = dossier_.filePath(QStringLiteral("ecole-service.conf"));
        QVERIFY(ecrire(conf, "service = tempolino\n"));
        // libpq reads these variables, so the service and the password come from the test's files,
        // not the user's.
        qputenv("PGSERVICEFILE", QFile::encodeName(services));
        qputenv("PGPASSFILE", QFile::encodeName(motsDePasse));
        // Rewrites the password file with one line for this host, port, base and role.
        const auto avecMotDePasse = [&](const QString& mot) {
            QVERIFY(ecrire(motsDePasse, QStringLiteral("127.0.0.1:%1:ecole:tempolino_eleve:%2\n")
                                            .arg(serveur_.port())
                                            .arg(mot)
                                            .toUtf8()));
            // libpq ignores a password file that group or others can read, so access is limited to
            // the owner.
            QVERIFY(QFile::setPermissions(motsDePasse, QFile::ReadOwner | QFile::WriteOwner));
        };
        avecMotDePasse(motEleve);
        // e holds only the service name; libpq finds the host, port and password in its files.
        ConnexionEcole e = ConnexionEcole::lire(conf);
        QCOMPARE(e.essayer().etat, ConnexionEcole::Etat::Ok);
        {
            CarnetSuivi carnet(e.connexion(), nullptr);
            QVERIFY(carnet.noter(reponse(QStringLiteral("Noé"), 4, true)));
        }
        // With a wrong password in the file, the server refuses the login.
        avecMotDePasse(QStringLiteral("craie-rouge"));
        QCOMPARE(e.essayer().etat, ConnexionEcole::Etat::MotDePasseRefuse);
        // Typed by the teacher, kept in memory only.
        e.definirMotDePasse(motEleve);
        // The typed password takes over from the wrong one in the file.
        QCOMPARE(e.essayer().etat, ConnexionEcole::Etat::Ok);
        // The file is unchanged: the typed password was not written into it.
        QFile relu(conf);
        QVERIFY(relu.open(QIODevice::ReadOnly));
        QCOMPARE(relu.readAll(), QByteArray("service = tempolino\n"));
        // Restores the environment for the tests that follow.
        qunsetenv("PGSERVICEFILE");
        qunsetenv("PGPASSFILE");
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestServeurEcole)
#include "tst_serveurEcole.moc"
