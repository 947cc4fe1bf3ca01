// The progress book's file: answers written and read back whole, the layout brought up
// from older files, and a damaged, read-only, unreachable or locked file that leaves the
// game going, tells the user once and never writes an answer twice.
#include "state/PlateformeScriptee.h"
#include "suivi/CarnetSuivi.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
ReponseJugee reponse(const QString& eleve, int minute, bool juste) {
    ReponseJugee r;
    r.eleve = eleve;
    r.niveau = QStringLiteral("CE2");
    r.instant = QDateTime(QDate(2026, 12, 7), QTime(9, minute));
    r.exercice = 1;
    r.infinitif = QStringLiteral("finir");
    r.groupe = QStringLiteral("b");
    r.famille = QStringLiteral("a");
    r.temps = QStringLiteral("au FUTUR");
    r.personne = 4;
    r.sujet = QStringLiteral("Nous");
    r.juste = juste;
    r.reponse = juste ? QStringLiteral("finirons") : QStringLiteral("finiront");
    r.attendue = QStringLiteral("finirons");
    r.secondes = 6.5;
    return r;
}

// A second connection of the test's own on the same file.
struct AutreConnexion {
    QString nom;
    explicit AutreConnexion(const QString& chemin)
        : nom(QStringLiteral("autre-") + CarnetSuivi::nouvelleCle()) {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        b.setDatabaseName(chemin);
        b.open();
    }
    ~AutreConnexion() {
        QSqlDatabase::database(nom, false).close();
        QSqlDatabase::removeDatabase(nom);
    }
    QSqlDatabase base() const { return QSqlDatabase::database(nom, false); }
    bool executer(const QString& sql) {
        QSqlQuery q(base());
        const bool ok = q.exec(sql);
        if (!ok) qWarning() << sql << q.lastError().text();
        return ok;
    }
    QVariant valeur(const QString& sql) {
        QSqlQuery q(base());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
};
} // namespace

class TestCarnetSuivi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ecritEtRelitChaqueChamp() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("sous/dossier/suivi.sqlite"));
        PlateformeScriptee p;
        CarnetSuivi carnet(chemin, &p);
        const ReponseJugee a = reponse(QStringLiteral("Zoé"), 1, false);
        const ReponseJugee b = reponse(QStringLiteral("Tom"), 2, true);
        QVERIFY(carnet.noter(a));
        QVERIFY(carnet.noter(b));
        QCOMPARE(carnet.version(), CarnetSuivi::versionSchema);

        const QList<ReponseJugee> zoe = carnet.reponses(QStringLiteral("Zoé"));
        QCOMPARE(zoe.size(), 1);
        ReponseJugee attendu = a;
        attendu.cle = zoe[0].cle;
        QVERIFY(!attendu.cle.isEmpty());
        QCOMPARE(zoe[0], attendu);
        QCOMPARE(carnet.eleves(), (QStringList{QStringLiteral("Tom"), QStringLiteral("Zoé")}));
        QVERIFY(p.messages.isEmpty());

        AutreConnexion autre(chemin);
        QCOMPARE(autre.valeur(QStringLiteral("PRAGMA journal_mode")).toString(),
                 QStringLiteral("wal"));
        QCOMPARE(autre.valeur(QStringLiteral("PRAGMA user_version")).toInt(), 3);
    }

    // An exercise about no verb and no tense leaves those fields empty: the answer is
    // kept all the same.
    void uneReponseSansVerbeNiTempsEstGardee() {
        QTemporaryDir dossier;
        PlateformeScriptee p;
        CarnetSuivi carnet(dossier.filePath(QStringLiteral("suivi.sqlite")), &p);
        ReponseJugee r;
        r.eleve = QStringLiteral("Zoé");
        r.instant = QDateTime(QDate(2026, 12, 7), QTime(9, 0));
        r.exercice = 15;
        QVERIFY(carnet.noter(r));
        const QList<ReponseJugee> lues = carnet.toutes();
        QCOMPARE(lues.size(), 1);
        QCOMPARE(lues[0].exercice, 15);
        QVERIFY(lues[0].temps.isEmpty());
        QVERIFY(p.messages.isEmpty());
    }

    void laPeriodeCommenceAUnInstant() {
        QTemporaryDir dossier;
        CarnetSuivi carnet(dossier.filePath(QStringLiteral("suivi.sqlite")), nullptr);
        for (int m = 0; m < 4; ++m)
            carnet.noter(reponse(QStringLiteral("Zoé"), 10 * m, true));
        const QDateTime depuis(QDate(2026, 12, 7), QTime(9, 20));
        QCOMPARE(carnet.reponses(QStringLiteral("Zoé"), depuis).size(), 2);
        QCOMPARE(carnet.reponses(QStringLiteral("Zoé")).size(), 4);
        QCOMPARE(carnet.reponses(QStringLiteral("Tom")).size(), 0);
    }

    void uneReponseNEstJamaisEcriteDeuxFois() {
        QTemporaryDir dossier;
        CarnetSuivi carnet(dossier.filePath(QStringLiteral("suivi.sqlite")), nullptr);
        ReponseJugee r = reponse(QStringLiteral("Zoé"), 1, true);
        r.cle = CarnetSuivi::nouvelleCle();
        QVERIFY(carnet.noter(r));
        QVERIFY(carnet.noter(r));
        QCOMPARE(carnet.toutes().size(), 1);
    }

    void effacerUnEleveGardeLesAutres() {
        QTemporaryDir dossier;
        CarnetSuivi carnet(dossier.filePath(QStringLiteral("suivi.sqlite")), nullptr);
        carnet.noter(reponse(QStringLiteral("Zoé"), 1, true));
        carnet.noter(reponse(QStringLiteral("Tom"), 2, true));
        carnet.noter(reponse(QStringLiteral("Zoé"), 3, false));
        QVERIFY(carnet.effacer(QStringLiteral("Zoé")));
        QCOMPARE(carnet.eleves(), QStringList{QStringLiteral("Tom")});
        QCOMPARE(carnet.toutes().size(), 1);
    }

    // A file of version 0 (no layout of ours yet, but holding a table of someone else's),
    // a file of version 1 (the answers, without the index) and one of version 2 (without
    // the indexes of the sums) come up to the current layout, keeping what they held.
    void monteLesAnciensFichiers_data() {
        QTest::addColumn<int>("versionDepart");
        QTest::newRow("version 0") << 0;
        QTest::newRow("version 1") << 1;
        QTest::newRow("version 2") << 2;
    }
    void monteLesAnciensFichiers() {
        QFETCH(int, versionDepart);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
        {
            AutreConnexion ancien(chemin);
            QVERIFY(ancien.executer(QStringLiteral("CREATE TABLE notes (texte TEXT)")));
            QVERIFY(ancien.executer(QStringLiteral("INSERT INTO notes VALUES ('à garder')")));
            if (versionDepart >= 1) {
                QVERIFY(ancien.executer(QStringLiteral(
                    "CREATE TABLE reponses (id INTEGER PRIMARY KEY, cle TEXT NOT NULL UNIQUE, "
                    "eleve TEXT NOT NULL, niveau TEXT NOT NULL DEFAULT '', instant TEXT NOT NULL, "
                    "exercice INTEGER NOT NULL, infinitif TEXT NOT NULL DEFAULT '', "
                    "groupe TEXT NOT NULL DEFAULT '', famille TEXT NOT NULL DEFAULT '', "
                    "temps TEXT NOT NULL DEFAULT '', personne INTEGER NOT NULL DEFAULT 0, "
                    "sujet TEXT NOT NULL DEFAULT '', juste INTEGER NOT NULL, "
                    "reponse TEXT NOT NULL DEFAULT '', attendue TEXT NOT NULL DEFAULT '', "
                    "secondes REAL NOT NULL DEFAULT 0)")));
                QVERIFY(ancien.executer(QStringLiteral(
                    "INSERT INTO reponses (cle, eleve, instant, exercice, juste) "
                    "VALUES ('k1', 'Lina', '2026-11-30T08:00:00', 4, 0)")));
                if (versionDepart == 2)
                    QVERIFY(ancien.executer(QStringLiteral(
                        "CREATE INDEX reponses_eleve_instant ON reponses (eleve, instant)")));
                QVERIFY(ancien.executer(
                    QStringLiteral("PRAGMA user_version = %1").arg(versionDepart)));
            }
            QCOMPARE(ancien.valeur(QStringLiteral("PRAGMA user_version")).toInt(), versionDepart);
        }
        PlateformeScriptee p;
        {
            CarnetSuivi carnet(chemin, &p);
            QVERIFY(carnet.noter(reponse(QStringLiteral("Zoé"), 1, true)));
            QCOMPARE(carnet.version(), CarnetSuivi::versionSchema);
            QCOMPARE(carnet.toutes().size(), versionDepart >= 1 ? 2 : 1);
            if (versionDepart >= 1) {
                const QList<ReponseJugee> lina = carnet.reponses(QStringLiteral("Lina"));
                QCOMPARE(lina.size(), 1);
                QCOMPARE(lina[0].exercice, 4);
                QCOMPARE(lina[0].instant, QDateTime(QDate(2026, 11, 30), QTime(8, 0)));
            }
        }
        AutreConnexion apres(chemin);
        QCOMPARE(apres.valeur(QStringLiteral("SELECT texte FROM notes")).toString(),
                 QStringLiteral("à garder"));
        // The indexes the statistics and the review list are read through.
        QCOMPARE(apres.valeur(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE "
                                             "type = 'index' AND name IN ("
                                             "'reponses_eleve_instant', "
                                             "'reponses_exercice_temps', 'reponses_jour', "
                                             "'reponses_fautes', 'reponses_revision')"))
                     .toInt(),
                 5);
        QVERIFY(p.messages.isEmpty());
    }

    // A file the program cannot write: the answers wait, the user is told once.
    void unFichierInutilisablePrevientUneFois_data() {
        QTest::addColumn<QString>("cas");
        QTest::newRow("abîmé") << QStringLiteral("abime");
        QTest::newRow("lecture seule") << QStringLiteral("lectureSeule");
        // Running as root, no file mode stops a write; a folder that cannot be made (its
        // place is taken by a plain file) stands for a place the user may not write.
        QTest::newRow("dossier impossible") << QStringLiteral("dossierImpossible");
        QTest::newRow("version plus récente") << QStringLiteral("plusRecent");
    }
    void unFichierInutilisablePrevientUneFois() {
        QFETCH(QString, cas);
        QTemporaryDir dossier;
        QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
        CarnetSuivi::Acces acces = CarnetSuivi::Acces::Ecriture;
        QByteArray avant;
        if (cas == QLatin1String("abime")) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            avant = QByteArray(8192, 'x');
            f.write(avant);
        } else if (cas == QLatin1String("lectureSeule")) {
            {
                CarnetSuivi premier(chemin, nullptr);
                QVERIFY(premier.noter(reponse(QStringLiteral("Lina"), 0, true)));
            }
            QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            acces = CarnetSuivi::Acces::LectureSeule;
        } else if (cas == QLatin1String("dossierImpossible")) {
            QFile f(dossier.filePath(QStringLiteral("fichier")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            chemin = dossier.filePath(QStringLiteral("fichier/suivi.sqlite"));
        } else {
            AutreConnexion futur(chemin);
            QVERIFY(futur.executer(QStringLiteral("PRAGMA user_version = 99")));
        }

        PlateformeScriptee p;
        CarnetSuivi carnet(chemin, &p, acces);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!carnet.noter(reponse(QStringLiteral("Zoé"), i, true)));
        QCOMPARE(carnet.enAttente(), 3);
        QCOMPARE(p.messages.size(), 1);
        QCOMPARE(p.messages[0].texte, CarnetSuivi::texteProbleme);
        QCOMPARE(p.messages[0].titre, QStringLiteral("Attention"));
        QVERIFY(!p.messages[0].question);
        // The names of the waiting answers are still offered.
        QVERIFY(carnet.eleves().contains(QStringLiteral("Zoé")));
        if (!avant.isEmpty()) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), avant); // a damaged file is left as it was
        }
    }

    // Another program holds the write lock: the answers wait and are written, once each,
    // with the first answer after the lock is gone.
    void unFichierVerrouilleAttendSonTour() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
        PlateformeScriptee p;
        CarnetSuivi carnet(chemin, &p);
        QVERIFY(carnet.noter(reponse(QStringLiteral("Zoé"), 0, true)));

        auto verrou = std::make_unique<AutreConnexion>(chemin);
        QVERIFY(verrou->executer(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(!carnet.noter(reponse(QStringLiteral("Zoé"), 1, false)));
        QVERIFY(!carnet.noter(reponse(QStringLiteral("Tom"), 2, true)));
        QCOMPARE(carnet.enAttente(), 2);
        QCOMPARE(p.messages.size(), 1);
        // Reading still works while the other writer holds the file.
        QCOMPARE(carnet.toutes().size(), 1);
        QVERIFY(verrou->executer(QStringLiteral("ROLLBACK")));
        verrou.reset();

        QVERIFY(carnet.noter(reponse(QStringLiteral("Zoé"), 3, true)));
        QCOMPARE(carnet.enAttente(), 0);
        QCOMPARE(p.messages.size(), 1);
        const QList<ReponseJugee> toutes = carnet.toutes();
        QCOMPARE(toutes.size(), 4);
        QStringList cles;
        for (const ReponseJugee& r : toutes)
            cles << r.cle;
        cles.removeDuplicates();
        QCOMPARE(cles.size(), 4);
        QCOMPARE(toutes[2].eleve, QStringLiteral("Tom"));
    }
};

QTEST_GUILESS_MAIN(TestCarnetSuivi)
#include "tst_carnetSuivi.moc"
