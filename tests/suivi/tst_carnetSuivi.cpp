// The progress book's file: answers written and read back whole, the layout brought up
// from older files, and a read-only, unreachable or locked file that leaves the game going,
// tells the user once and never writes an answer twice; answers waiting reach the file at
// the end of the program or a few seconds later; a book deleted or replaced under the
// program is opened again, a damaged one set aside, a newer one only read.
#include "CarnetAbime.h"
#include "MoteurEssai.h"
#include "state/PlateformeScriptee.h"
#include "suivi/CarnetSuivi.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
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

// A second connection of the test's own on the same book.
struct AutreConnexion {
    QString nom;
    explicit AutreConnexion(const ConnexionCarnet& lieu)
        : nom(QStringLiteral("autre-") + CarnetSuivi::nouvelleCle()) {
        QSqlDatabase b = lieu.ajouter(nom);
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
        const ConnexionCarnet chemin =
            carnetEssai(dossier.filePath(QStringLiteral("sous/dossier/suivi.sqlite")));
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
        if (essaiSurServeur()) {
            QCOMPARE(autre.valeur(QStringLiteral("SELECT version FROM tempolino_version")).toInt(),
                     CarnetSuivi::versionSchema);
            QCOMPARE(autre.valeur(QStringLiteral("SELECT secondes FROM reponses WHERE eleve = "
                                                 "'Tom'")).toDouble(),
                     6.5);
            return;
        }
        QCOMPARE(autre.valeur(QStringLiteral("PRAGMA journal_mode")).toString(),
                 QStringLiteral("wal"));
        QCOMPARE(autre.valeur(QStringLiteral("PRAGMA user_version")).toInt(),
                 CarnetSuivi::versionSchema);
    }

    // An exercise about no verb and no tense leaves those fields empty: the answer is
    // kept all the same.
    void uneReponseSansVerbeNiTempsEstGardee() {
        QTemporaryDir dossier;
        PlateformeScriptee p;
        CarnetSuivi carnet(carnetEssai(dossier.filePath(QStringLiteral("suivi.sqlite"))), &p);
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
        CarnetSuivi carnet(carnetEssai(dossier.filePath(QStringLiteral("suivi.sqlite"))), nullptr);
        for (int m = 0; m < 4; ++m)
            carnet.noter(reponse(QStringLiteral("Zoé"), 10 * m, true));
        const QDateTime depuis(QDate(2026, 12, 7), QTime(9, 20));
        QCOMPARE(carnet.reponses(QStringLiteral("Zoé"), depuis).size(), 2);
        QCOMPARE(carnet.reponses(QStringLiteral("Zoé")).size(), 4);
        QCOMPARE(carnet.reponses(QStringLiteral("Tom")).size(), 0);
    }

    void uneReponseNEstJamaisEcriteDeuxFois() {
        QTemporaryDir dossier;
        CarnetSuivi carnet(carnetEssai(dossier.filePath(QStringLiteral("suivi.sqlite"))), nullptr);
        ReponseJugee r = reponse(QStringLiteral("Zoé"), 1, true);
        r.cle = CarnetSuivi::nouvelleCle();
        QVERIFY(carnet.noter(r));
        QVERIFY(carnet.noter(r));
        QCOMPARE(carnet.toutes().size(), 1);
    }

    void effacerUnEleveGardeLesAutres() {
        QTemporaryDir dossier;
        CarnetSuivi carnet(carnetEssai(dossier.filePath(QStringLiteral("suivi.sqlite"))), nullptr);
        carnet.noter(reponse(QStringLiteral("Zoé"), 1, true));
        carnet.noter(reponse(QStringLiteral("Tom"), 2, true));
        carnet.noter(reponse(QStringLiteral("Zoé"), 3, false));
        QVERIFY(carnet.effacer(QStringLiteral("Zoé")));
        QCOMPARE(carnet.eleves(), QStringList{QStringLiteral("Tom")});
        QCOMPARE(carnet.toutes().size(), 1);
    }

    // A book brought to a newer layout by a newer program (on a server, by another
    // computer of the school): read as it is, never written, the user told once.
    void uneBasePlusRecenteEstSeulementLue() {
        QTemporaryDir dossier;
        const ConnexionCarnet lieu = carnetEssai(dossier.filePath(QStringLiteral("suivi.sqlite")));
        {
            CarnetSuivi carnet(lieu, nullptr);
            QVERIFY(carnet.noter(reponse(QStringLiteral("Lina"), 1, true)));
        }
        QVERIFY(executerEssai(lieu, essaiSurServeur()
                                        ? QStringLiteral("UPDATE tempolino_version SET version = 99")
                                        : QStringLiteral("PRAGMA user_version = 99")));
        PlateformeScriptee p;
        {
            CarnetSuivi carnet(lieu, &p);
            QCOMPARE(carnet.reponses(QStringLiteral("Lina")).size(), 1);
            QVERIFY(carnet.plusRecent());
            QVERIFY(!carnet.noter(reponse(QStringLiteral("Zoé"), 2, true)));
            QVERIFY(!carnet.effacer(QStringLiteral("Lina")));
        }
        QCOMPARE(p.messages.size(), 1);
        QCOMPARE(p.messages[0].texte, CarnetSuivi::textePlusRecent);
        QCOMPARE(valeurEssai(lieu, QStringLiteral("SELECT count(*) FROM reponses")).toInt(), 1);
    }

    // Several programs opening a new book at the same moment (the computers of a room
    // started together): one brings the layout up, the others wait for it and find it
    // done; every answer is written.
    void plusieursProgrammesMontentLaMemeBaseEnsemble() {
        QTemporaryDir dossier;
        const ConnexionCarnet lieu = carnetEssai(dossier.filePath(QStringLiteral("suivi.sqlite")));
        constexpr int nombre = 6;
        std::atomic<int> ecrites{0};
        QList<QThread*> fils;
        for (int i = 0; i < nombre; ++i)
            fils << QThread::create([&lieu, &ecrites, i] {
                CarnetSuivi carnet(lieu, nullptr);
                // A file's writer may hold the lock a moment: the answer is tried again.
                for (int essai = 0; essai < 50; ++essai) {
                    if (essai == 0 ? carnet.noter(reponse(QStringLiteral("Élève %1").arg(i), i, true))
                                   : carnet.ecrireEnAttente()) {
                        ++ecrites;
                        return;
                    }
                    QThread::msleep(20);
                }
            });
        for (QThread* f : fils)
            f->start();
        for (QThread* f : fils) {
            QVERIFY(f->wait(60000));
            delete f;
        }
        QCOMPARE(ecrites.load(), nombre);
        QCOMPARE(valeurEssai(lieu, QStringLiteral("SELECT count(*) FROM reponses")).toInt(), nombre);
        CarnetSuivi carnet(lieu, nullptr);
        QCOMPARE(carnet.version(), CarnetSuivi::versionSchema);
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
        const ConnexionCarnet chemin = carnetEssai(dossier.filePath(QStringLiteral("suivi.sqlite")));
        const bool pg = essaiSurServeur();
        {
            AutreConnexion ancien(chemin);
            QVERIFY(ancien.executer(QStringLiteral("CREATE TABLE notes (texte TEXT)")));
            QVERIFY(ancien.executer(QStringLiteral("INSERT INTO notes VALUES ('à garder')")));
            if (versionDepart >= 1) {
                // The same layout in the server's types.
                QVERIFY(ancien.executer(QStringLiteral(
                    "CREATE TABLE reponses (id %1, cle TEXT NOT NULL UNIQUE, "
                    "eleve TEXT NOT NULL, niveau TEXT NOT NULL DEFAULT '', instant TEXT NOT NULL, "
                    "exercice INTEGER NOT NULL, infinitif TEXT NOT NULL DEFAULT '', "
                    "groupe TEXT NOT NULL DEFAULT '', famille TEXT NOT NULL DEFAULT '', "
                    "temps TEXT NOT NULL DEFAULT '', personne INTEGER NOT NULL DEFAULT 0, "
                    "sujet TEXT NOT NULL DEFAULT '', juste INTEGER NOT NULL, "
                    "reponse TEXT NOT NULL DEFAULT '', attendue TEXT NOT NULL DEFAULT '', "
                    "secondes %2 NOT NULL DEFAULT 0)")
                        .arg(pg ? QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                                : QStringLiteral("INTEGER PRIMARY KEY"),
                             pg ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL"))));
                QVERIFY(ancien.executer(QStringLiteral(
                    "INSERT INTO reponses (cle, eleve, instant, exercice, juste) "
                    "VALUES ('k1', 'Lina', '2026-11-30T08:00:00', 4, 0)")));
                if (versionDepart == 2)
                    QVERIFY(ancien.executer(QStringLiteral(
                        "CREATE INDEX reponses_eleve_instant ON reponses (eleve, instant)")));
                if (pg) {
                    QVERIFY(ancien.executer(
                        QStringLiteral("CREATE TABLE tempolino_version (version INTEGER NOT NULL)")));
                    QVERIFY(ancien.executer(
                        QStringLiteral("INSERT INTO tempolino_version VALUES (%1)").arg(versionDepart)));
                } else {
                    QVERIFY(ancien.executer(
                        QStringLiteral("PRAGMA user_version = %1").arg(versionDepart)));
                }
            }
            if (!pg)
                QCOMPARE(ancien.valeur(QStringLiteral("PRAGMA user_version")).toInt(),
                         versionDepart);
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
        // The indexes the statistics are read through and the review list's summary; the
        // index the list was once read through is gone.
        const QString index = pg ? QStringLiteral("(SELECT indexname AS name, 'index' AS type "
                                                  "FROM pg_indexes) i")
                                 : QStringLiteral("sqlite_master");
        QCOMPARE(apres.valeur(QStringLiteral("SELECT count(*) FROM %1 WHERE "
                                             "type = 'index' AND name IN ("
                                             "'reponses_eleve_instant', "
                                             "'reponses_exercice_temps', 'reponses_jour', "
                                             "'reponses_fautes', 'revisions_a_revoir')")
                                  .arg(index))
                     .toInt(),
                 5);
        QCOMPARE(apres.valeur(QStringLiteral("SELECT count(*) FROM %1 WHERE "
                                             "name = 'reponses_revision'")
                                  .arg(index))
                     .toInt(),
                 0);
        QCOMPARE(apres.valeur(QStringLiteral("SELECT count(*) FROM revisions")).toInt(), 1);
        QVERIFY(p.messages.isEmpty());
    }

    // A file the program cannot write: the answers wait, the user is told once.
    // (A damaged book and a newer one have tests of their own below.)
    void unFichierInutilisablePrevientUneFois_data() {
        QTest::addColumn<QString>("cas");
        QTest::newRow("lecture seule") << QStringLiteral("lectureSeule");
        // A folder that cannot be made (its place is taken by a plain file) stands for a
        // place the user may not write.
        QTest::newRow("dossier impossible") << QStringLiteral("dossierImpossible");
    }
    void unFichierInutilisablePrevientUneFois() {
        SEULEMENT_SUR_UN_FICHIER();
        QFETCH(QString, cas);
        QTemporaryDir dossier;
        QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
        CarnetSuivi::Acces acces = CarnetSuivi::Acces::Ecriture;
        if (cas == QLatin1String("lectureSeule")) {
            {
                CarnetSuivi premier(chemin, nullptr);
                QVERIFY(premier.noter(reponse(QStringLiteral("Lina"), 0, true)));
            }
            QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            acces = CarnetSuivi::Acces::LectureSeule;
        } else {
            QFile f(dossier.filePath(QStringLiteral("fichier")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            chemin = dossier.filePath(QStringLiteral("fichier/suivi.sqlite"));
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
    }

    // Another program holds the write lock: the answers wait and are written, once each,
    // with the first answer after the lock is gone.
    void unFichierVerrouilleAttendSonTour() {
        SEULEMENT_SUR_UN_FICHIER();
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

    // Another program held the file for a moment and the program ends before any other
    // answer: the waiting ones are written at the end, when the book is destroyed or when
    // the application quits. A lock still held then is waited for a little, and the user
    // is told how many answers are lost rather than nothing.
    void lesReponsesEnAttenteArriventALaFin_data() {
        QTest::addColumn<QString>("fin");
        QTest::addColumn<bool>("verrouLibere");
        QTest::newRow("carnet détruit") << QStringLiteral("destruction") << true;
        QTest::newRow("application quittée") << QStringLiteral("quitter") << true;
        QTest::newRow("toujours verrouillé") << QStringLiteral("destruction") << false;
    }
    void lesReponsesEnAttenteArriventALaFin() {
        SEULEMENT_SUR_UN_FICHIER();
        QFETCH(QString, fin);
        QFETCH(bool, verrouLibere);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
        PlateformeScriptee p;
        auto carnet = std::make_unique<CarnetSuivi>(chemin, &p);
        QVERIFY(carnet->noter(reponse(QStringLiteral("Zoé"), 0, true)));
        auto verrou = std::make_unique<AutreConnexion>(chemin);
        QVERIFY(verrou->executer(QStringLiteral("BEGIN IMMEDIATE")));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!carnet->noter(reponse(QStringLiteral("Zoé"), i, i != 2)));
        QCOMPARE(p.messages.size(), 1);
        QCOMPARE(p.messages[0].texte, CarnetSuivi::texteProbleme);
        if (verrouLibere) {
            QVERIFY(verrou->executer(QStringLiteral("ROLLBACK")));
            verrou.reset();
        }

        if (fin == QLatin1String("quitter")) {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
            QCOMPARE(carnet->enAttente(), 0);
        }
        carnet.reset();
        if (verrou) {
            QVERIFY(verrou->executer(QStringLiteral("ROLLBACK")));
            verrou.reset();
        }

        QCOMPARE(CarnetAbime::compter(chemin), verrouLibere ? 4 : 1);
        if (verrouLibere) {
            QCOMPARE(p.messages.size(), 1);
        } else {
            QCOMPARE(p.messages.size(), 2);
            QCOMPARE(p.messages[1].texte, CarnetSuivi::texteReponsesPerdues(3));
            QVERIFY(p.messages[1].texte.startsWith(QStringLiteral("3 réponses n'ont pas pu")));
        }
    }

    // The book changes under the running program. Read-only, then writable again: the
    // waiting answers go by themselves a few seconds later, with no other answer needed.
    // Deleted: a new book is started at its place. Replaced by another book: the answers
    // go into the book now at the path. Never a success for an answer that is not there.
    void unCarnetQuiChangeSousLeProgramme_data() {
        QTest::addColumn<QString>("changement");
        QTest::addColumn<bool>("ecritesAussitot");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<int>("lignes");
        QTest::newRow("lecture seule puis inscriptible")
            << QStringLiteral("lectureSeule") << false << QString() << 4;
        QTest::newRow("effacé") << QStringLiteral("efface") << true << QString() << 3;
        QTest::newRow("remplacé") << QStringLiteral("remplace") << true
                                  << QStringLiteral("WHERE eleve = 'Tom'") << 2;
    }
    void unCarnetQuiChangeSousLeProgramme() {
        SEULEMENT_SUR_UN_FICHIER();
        QFETCH(QString, changement);
        QFETCH(bool, ecritesAussitot);
        QFETCH(QString, condition);
        QFETCH(int, lignes);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
        PlateformeScriptee p;
        std::unique_ptr<CarnetSuivi> carnet;
        if (changement == QLatin1String("lectureSeule")) {
            QVERIFY(CarnetAbime::remplir(chemin, 1));
            if (!CarnetAbime::proteger(chemin, true))
                QSKIP("this machine cannot make a file read-only for this user");
            carnet = std::make_unique<CarnetSuivi>(chemin, &p);
        } else {
            carnet = std::make_unique<CarnetSuivi>(chemin, &p);
            QVERIFY(carnet->noter(reponse(QStringLiteral("Lina"), 0, true)));
            // The book alone goes, as a file manager or a shell deletes it; its journal,
            // still held by the program, stays.
            if (changement == QLatin1String("efface")) {
                QVERIFY(QFile::remove(chemin));
            } else {
                const QString autre = dossier.filePath(QStringLiteral("autre.sqlite"));
                QVERIFY(CarnetAbime::remplir(autre, 2, QStringLiteral("Tom")));
                QVERIFY(std::rename(QFile::encodeName(autre).constData(),
                                    QFile::encodeName(chemin).constData()) == 0);
            }
        }

        for (int i = 1; i <= 3; ++i)
            QCOMPARE(carnet->noter(reponse(QStringLiteral("Zoé"), i, true)), ecritesAussitot);
        if (!ecritesAussitot) {
            QCOMPARE(carnet->enAttente(), 3);
            QCOMPARE(p.messages.size(), 1);
            QCOMPARE(p.messages[0].texte, CarnetSuivi::texteProbleme);
            QVERIFY(CarnetAbime::proteger(chemin, false));
            QTRY_COMPARE_WITH_TIMEOUT(carnet->enAttente(), 0, 60000);
        } else {
            QVERIFY(p.messages.isEmpty());
        }
        QCOMPARE(CarnetAbime::compter(chemin, QStringLiteral("WHERE eleve = 'Zoé'")), 3);
        QCOMPARE(CarnetAbime::compter(chemin, condition), lignes);
        QCOMPARE(carnet->reponses(QStringLiteral("Zoé")).size(), 3);
        carnet.reset();
        QCOMPARE(CarnetAbime::compter(chemin, QStringLiteral("WHERE eleve = 'Zoé'")), 3);
        QCOMPARE(p.messages.size(), ecritesAussitot ? 0 : 1);
    }

    // A damaged book is set aside, with its journal, under a dated name, and the answers go
    // into a new one; the user is told once, where it went. The next run finds a sound
    // book and says nothing. A book of a newer version is read, never changed nor moved,
    // and the user is told once that the answers will not go into it.
    void unCarnetAbimeOuPlusRecent_data() {
        QTest::addColumn<QString>("abimage");
        QTest::addColumn<bool>("misDeCote");
        QTest::newRow("pages abîmées") << QStringLiteral("pages") << true;
        QTest::newRow("coupé court") << QStringLiteral("court") << true;
        QTest::newRow("texte ordinaire") << QStringLiteral("texte") << true;
        QTest::newRow("texte ordinaire et son journal") << QStringLiteral("journal") << true;
        QTest::newRow("version plus récente") << QStringLiteral("plusRecent") << false;
    }
    void unCarnetAbimeOuPlusRecent() {
        SEULEMENT_SUR_UN_FICHIER();
        QFETCH(QString, abimage);
        QFETCH(bool, misDeCote);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
        QVERIFY(CarnetAbime::remplir(chemin, 300));
        QByteArray journal;
        if (abimage == QLatin1String("pages")) {
            QVERIFY(CarnetAbime::abimerLesPages(chemin));
        } else if (abimage == QLatin1String("court")) {
            QVERIFY(CarnetAbime::couperCourt(chemin));
        } else if (abimage == QLatin1String("plusRecent")) {
            QVERIFY(CarnetAbime::rendrePlusRecent(chemin));
        } else {
            QVERIFY(CarnetAbime::ecrire(chemin, "Liste des élèves de la classe\nLina\nTom\n"));
            if (abimage == QLatin1String("journal")) {
                journal = QByteArray(3000, 'j');
                QVERIFY(CarnetAbime::ecrire(chemin + QStringLiteral("-wal"), journal));
                QVERIFY(
                    CarnetAbime::ecrire(chemin + QStringLiteral("-shm"), QByteArray(32768, 's')));
            }
        }
        const QByteArray avant = CarnetAbime::contenu(chemin);
        const QString aCote = chemin + QStringLiteral(".endommage-2026-12-13");

        PlateformeScriptee p;
        p.instant = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
        {
            CarnetSuivi carnet(chemin, &p);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(carnet.noter(reponse(QStringLiteral("Zoé"), i, true)), misDeCote);
            QCOMPARE(p.messages.size(), 1);
            QCOMPARE(p.messages[0].titre, QStringLiteral("Attention"));
            QCOMPARE(carnet.plusRecent(), !misDeCote);
            if (misDeCote) {
                QCOMPARE(p.messages[0].texte, CarnetSuivi::texteMisDeCote(aCote));
                QVERIFY(p.messages[0].texte.contains(
                    QStringLiteral("« suivi.sqlite.endommage-2026-12-13 »")));
                QVERIFY(p.messages[0].texte.contains(QDir::toNativeSeparators(dossier.path())));
                QCOMPARE(carnet.carnetsMisDeCote(), QStringList{aCote});
                QCOMPARE(carnet.eleves(), QStringList{QStringLiteral("Zoé")});
            } else {
                QCOMPARE(p.messages[0].texte, CarnetSuivi::textePlusRecent);
                QCOMPARE(carnet.enAttente(), 3);
                // What the newer book holds is still shown.
                QCOMPARE(carnet.reponses(QStringLiteral("Lina")).size(), 300);
                QVERIFY(carnet.carnetsMisDeCote().isEmpty());
            }
        }
        // One message: none more at the end for the answers a newer book could not take.
        QCOMPARE(p.messages.size(), 1);

        if (misDeCote) {
            QCOMPARE(CarnetAbime::contenu(aCote), avant);
            QCOMPARE(CarnetAbime::compter(chemin), 3);
            QCOMPARE(CarnetAbime::compter(chemin, QStringLiteral("WHERE eleve = 'Zoé'")), 3);
            if (!journal.isEmpty()) {
                QCOMPARE(CarnetAbime::contenu(aCote + QStringLiteral("-wal")), journal);
                QVERIFY(QFile::exists(aCote + QStringLiteral("-shm")));
            }
            // The next run: a sound book, no message, the answer kept.
            PlateformeScriptee p2;
            CarnetSuivi suivant(chemin, &p2);
            QVERIFY(suivant.noter(reponse(QStringLiteral("Tom"), 5, true)));
            QVERIFY(p2.messages.isEmpty());
            QCOMPARE(CarnetAbime::compter(chemin), 4);
        } else {
            QCOMPARE(CarnetAbime::contenu(chemin), avant);
            QVERIFY(!QFile::exists(aCote));
            QCOMPARE(CarnetAbime::compter(chemin), 300);
            QCOMPARE(CarnetAbime::compter(chemin, QStringLiteral("WHERE eleve = 'Zoé'")), 0);
        }
    }
};

TEMPOLINO_DEUX_MOTEURS(TestCarnetSuivi)
#include "tst_carnetSuivi.moc"
