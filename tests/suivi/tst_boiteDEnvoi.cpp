// The outbox of a computer playing on a school's server (a real PostgreSQL the test starts
// and stops): thirty pupils playing while the server is stopped and started again lose no
// answer and store none twice, each pupil's in the order given; a server away at the start
// leaves the game the classes of the last connection, says so without a window, and
// receives the answers once back; an answer the server already has is not stored again;
// a full outbox refuses answers and says so, for the teacher.
#include "ServeurPostgres.h"
#include "state/PlateformeScriptee.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/Classes.h"
#include "suivi/ConnexionEcole.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {
ReponseJugee reponse(const QString& eleve, int numero) {
    ReponseJugee r;
    r.cle = CarnetSuivi::nouvelleCle();
    r.eleve = eleve;
    r.niveau = QStringLiteral("CM1");
    r.instant = QDateTime(QDate(2026, 12, 14), QTime(9, 0)).addSecs(numero);
    r.exercice = 1 + numero % 7;
    r.infinitif = numero % 2 ? QStringLiteral("finir") : QStringLiteral("aller");
    r.temps = QStringLiteral("au FUTUR");
    r.juste = numero % 3 != 0;
    r.reponse = QStringLiteral("finirons");
    return r;
}

// Rows still in an outbox's file.
int dansLeFichier(const QString& chemin) {
    const QString nom = QStringLiteral("boite-") + CarnetSuivi::nouvelleCle();
    int n = -1;
    {
        QSqlDatabase b = ConnexionCarnet(chemin).ajouter(nom);
        QSqlQuery q(b);
        if (b.open() && q.exec(QStringLiteral("SELECT count(*) FROM a_envoyer")) && q.next())
            n = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(nom);
    return n;
}
} // namespace

class TestBoiteDEnvoi : public QObject {
    Q_OBJECT

    ServeurPostgres serveur_;
    QTemporaryDir dossier_;

    // A new book on the server, its layout made.
    ConnexionCarnet nouveauCarnet() {
        const ConnexionCarnet lieu = serveur_.connexion(serveur_.nouvelleBase());
        CarnetSuivi carnet(lieu, nullptr);
        return carnet.version() == CarnetSuivi::versionSchema ? lieu : ConnexionCarnet();
    }
    ConnexionCarnet avecBoite(ConnexionCarnet lieu, const QString& nom) const {
        lieu.boiteDEnvoi = dossier_.filePath(nom);
        return lieu;
    }
    QStringList clesDuServeur(const ConnexionCarnet& lieu, const QString& eleve = {}) {
        const QString nom = QStringLiteral("cles-") + CarnetSuivi::nouvelleCle();
        QStringList cles;
        {
            QSqlDatabase b = lieu.ajouter(nom);
            QSqlQuery q(b);
            b.open();
            q.prepare(eleve.isEmpty() ? QStringLiteral("SELECT cle FROM reponses ORDER BY id")
                                      : QStringLiteral("SELECT cle FROM reponses WHERE eleve = ? "
                                                       "ORDER BY id"));
            if (!eleve.isEmpty()) q.bindValue(0, eleve);
            if (q.exec())
                while (q.next())
                    cles << q.value(0).toString();
        }
        QSqlDatabase::removeDatabase(nom);
        return cles;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(serveur_.demarrer()); }
    void cleanupTestCase() { QVERIFY(serveur_.arreter()); }
    void init() {
        if (!serveur_.enMarche()) QVERIFY(serveur_.relancer());
    }

    // Thirty pupils, each with a connection and an outbox of its own, an answer every few
    // hundredths of a second for four seconds; the server stopped after one second and
    // started again a second later. Every answer reaches the server exactly once, each
    // pupil's in the order given, and the outboxes end empty.
    void trenteElevesEtUnServeurQuiSArrete() {
        const ConnexionCarnet lieu = nouveauCarnet();
        QVERIFY(lieu.estPostgres());
        constexpr int nombre = 30;
        struct Eleve {
            QString nom;
            QString boite;
            QStringList cles;
            int restees = -1;
            int plusEnAttente = 0; // the most answers its outbox held while playing
        };
        QList<Eleve> eleves(nombre);
        QList<QThread*> fils;
        for (int i = 0; i < nombre; ++i) {
            Eleve& e = eleves[i];
            e.nom = QStringLiteral("Élève %1").arg(i + 1, 2, 10, QLatin1Char('0'));
            e.boite = dossier_.filePath(QStringLiteral("trente/boite-%1.sqlite").arg(i));
            fils << QThread::create([&e, lieu] {
                ConnexionCarnet c = lieu;
                c.boiteDEnvoi = e.boite;
                c.delaiSecondes = 2;
                CarnetSuivi carnet(c, nullptr);
                QElapsedTimer temps;
                temps.start();
                for (int n = 0; temps.elapsed() < 4000; ++n) {
                    const ReponseJugee r = reponse(e.nom, n);
                    e.cles << r.cle;
                    carnet.noter(r);
                    e.plusEnAttente = std::max(e.plusEnAttente, carnet.enAttente());
                    QThread::msleep(40);
                }
                // What is still in the outbox goes as soon as the server takes it.
                QElapsedTimer attente;
                attente.start();
                while (carnet.enAttente() > 0 && attente.elapsed() < 60000) {
                    carnet.ecrireEnAttente();
                    if (carnet.enAttente() > 0) QThread::msleep(200);
                }
                e.restees = carnet.enAttente();
            });
        }
        for (QThread* f : fils)
            f->start();
        QThread::msleep(1000);
        QVERIFY(serveur_.arreter());
        QThread::msleep(1000);
        QVERIFY(serveur_.relancer());
        for (QThread* f : fils) {
            QVERIFY(f->wait(120000));
            delete f;
        }

        QStringList toutes;
        int attendaient = 0;
        for (const Eleve& e : eleves) {
            attendaient += e.plusEnAttente > 0 ? 1 : 0;
            QCOMPARE(e.restees, 0);
            QCOMPARE(dansLeFichier(e.boite), 0);
            QVERIFY(e.cles.size() >= 20);
            // Each pupil's answers, once each, in the order given.
            QCOMPARE(clesDuServeur(lieu, e.nom), e.cles);
            toutes << e.cles;
        }
        // The server was away while they played: every pupil's outbox held answers.
        QCOMPARE(attendaient, nombre);
        const QStringList surLeServeur = clesDuServeur(lieu);
        QCOMPARE(surLeServeur.size(), toutes.size());
        QCOMPARE(QSet<QString>(surLeServeur.begin(), surLeServeur.end()).size(), toutes.size());
        qInfo("%d answers from %d pupils", int(toutes.size()), nombre);
    }

    // The server away at the start: the classes of the last connection are played with,
    // not changed; the user is told by a flag and a text, not a window; the answers wait
    // in the outbox and reach the server when it is back, the classes read from it again.
    void leServeurAbsentAuDemarrage() {
        const ConnexionCarnet lieu = nouveauCarnet();
        const ConnexionCarnet poste = avecBoite(lieu, QStringLiteral("absent/boite.sqlite"));
        qint64 classe = 0;
        {
            CarnetSuivi carnet(lieu, nullptr);
            Classes classes(carnet);
            classe = classes.creerClasse(QStringLiteral("CM1 Les loutres"), QStringLiteral("CM1")).value_or(0);
            QVERIFY(classe > 0);
            QVERIFY(classes.ajouterEleve(classe, QStringLiteral("Inès")));
            QVERIFY(classes.ajouterEleve(classe, QStringLiteral("Noé")));
            QVERIFY(classes.ecrireChoix(*classes.ajouterEleve(classe, QStringLiteral("Zoé")),
                                        {{QStringLiteral("temps"), QStringLiteral("3")}}));
        }
        {
            // The last connection: the classes come to this computer.
            CarnetSuivi carnet(poste, nullptr);
            QCOMPARE(Classes(carnet).eleves(classe).size(), 3);
        }
        QVERIFY(serveur_.arreter());
        PlateformeScriptee p;
        CarnetSuivi carnet(poste, &p);
        Classes classes(carnet);
        const QList<Eleve> eleves = classes.eleves(classe);
        QCOMPARE(eleves.size(), 3);
        QVERIFY(carnet.horsLigne());
        QCOMPARE(classes.choix(eleves[2].id).value(QStringLiteral("temps")), QStringLiteral("3"));
        QVERIFY(!classes.ajouterEleve(classe, QStringLiteral("Léo")));
        QVERIFY(classes.derniereErreur().contains(QStringLiteral("ne répond pas")));
        const ReponseJugee r = reponse(QStringLiteral("Inès"), 1);
        QVERIFY(!carnet.noter(r));
        QVERIFY(!carnet.noter(reponse(QStringLiteral("Noé"), 2)));
        QCOMPARE(carnet.enAttente(), 2);
        QVERIFY(p.messages.isEmpty());
        QVERIFY(!ConnexionEcole::texteHorsLigne.isEmpty());

        QVERIFY(serveur_.relancer());
        QVERIFY(carnet.ecrireEnAttente());
        QCOMPARE(carnet.enAttente(), 0);
        QVERIFY(!carnet.horsLigne());
        QCOMPARE(clesDuServeur(lieu, QStringLiteral("Inès")), QStringList{r.cle});
        QVERIFY(classes.ajouterEleve(classe, QStringLiteral("Léo")));
        QVERIFY(p.messages.isEmpty());
    }

    // Sent again after a cut between the server's commit and the outbox's clearing: the
    // server keeps the answer once.
    void unRenvoiNeDoublePas() {
        const ConnexionCarnet lieu = nouveauCarnet();
        const ConnexionCarnet poste = avecBoite(lieu, QStringLiteral("renvoi/boite.sqlite"));
        QVERIFY(serveur_.arreter());
        CarnetSuivi carnet(poste, nullptr);
        const ReponseJugee deja = reponse(QStringLiteral("Tom"), 1);
        const ReponseJugee nouvelle = reponse(QStringLiteral("Tom"), 2);
        QVERIFY(!carnet.noter(deja));
        QVERIFY(!carnet.noter(nouvelle));
        QVERIFY(serveur_.relancer());
        {
            CarnetSuivi autre(lieu, nullptr);
            QVERIFY(autre.noter(deja));
        }
        QVERIFY(carnet.ecrireEnAttente());
        QCOMPARE(clesDuServeur(lieu), (QStringList{deja.cle, nouvelle.cle}));
        QCOMPARE(dansLeFichier(poste.boiteDEnvoi), 0);
    }

    // A full outbox keeps what it holds, refuses the rest and says how many, for the
    // teacher; what it held reaches the server.
    void uneBoitePleinePrevientLEnseignant() {
        const ConnexionCarnet lieu = nouveauCarnet();
        const ConnexionCarnet poste = avecBoite(lieu, QStringLiteral("pleine/boite.sqlite"));
        QVERIFY(serveur_.arreter());
        CarnetSuivi carnet(poste, nullptr);
        carnet.limiterBoite(3);
        QStringList gardees;
        for (int i = 0; i < 5; ++i) {
            const ReponseJugee r = reponse(QStringLiteral("Léa"), i);
            if (i < 3) gardees << r.cle;
            QVERIFY(!carnet.noter(r));
        }
        QCOMPARE(carnet.enAttente(), 3);
        QVERIFY(carnet.boitePleine());
        QCOMPARE(carnet.refusees(), 2);
        QVERIFY(CarnetSuivi::texteBoitePleine(2).contains(QStringLiteral("2 réponses n'ont pas pu être gardées")));
        QVERIFY(serveur_.relancer());
        QVERIFY(carnet.ecrireEnAttente());
        QCOMPARE(clesDuServeur(lieu), gardees);
    }
};

QTEST_GUILESS_MAIN(TestBoiteDEnvoi)
#include "tst_boiteDEnvoi.moc"
