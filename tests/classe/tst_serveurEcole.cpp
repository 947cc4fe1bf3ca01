// "Serveur de l'école" through its real window, against a PostgreSQL server the test starts:
// "Tester la connexion" says in French what is right or wrong, asks for the password when
// the server wants one and libpq has none, and never keeps it; "Enregistrer" keeps the
// fields in the user's settings, the school's file's words shown above them.
#include "BancDEssai.h"
#include "ServeurPostgres.h"
#include "classe/ServeurEcole.h"
#include "suivi/CarnetSuivi.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

class TestServeurEcole : public QObject {
    Q_OBJECT
    ServeurPostgres serveur_;
    QString base_;
    QTemporaryDir dossier_;

    // The fields of a server on this machine's loopback, as a teacher types them.
    static void remplir(ServeurEcole& w, int port, const QString& base, const QString& utilisateur) {
        w.hoteTxt->setText(QStringLiteral("127.0.0.1"));
        w.portSb->setValue(port);
        w.baseTxt->setText(base);
        w.utilisateurTxt->setText(utilisateur);
    }

private Q_SLOTS:
    void initTestCase() {
        // The school's file of the test's own, naming no server.
        const QString conf = dossier_.filePath(QStringLiteral("ecole.conf"));
        QFile f(conf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("# nothing yet\n");
        f.close();
        qputenv("TEMPOLINO_ECOLE_CONF", conf.toLocal8Bit());
        QVERIFY(serveur_.demarrer());
        base_ = serveur_.nouvelleBase();
        // The book's tables, made by the program itself as the school's superuser.
        CarnetSuivi carnet(serveur_.connexion(base_), nullptr);
        QCOMPARE(carnet.version(), CarnetSuivi::versionSchema);
        QVERIFY(serveur_.executer(QStringLiteral("CREATE ROLE maitresse LOGIN PASSWORD 'craie-42'")));
        QVERIFY(serveur_.executer(
            QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO maitresse"), base_));
    }

    void essais_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("utilisateur");
        QTest::addColumn<bool>("bonPort");
        QTest::addColumn<int>("etat");
        QTest::newRow("tout va bien") << QString() << QStringLiteral("postgres") << true
                                      << int(ConnexionEcole::Etat::Ok);
        QTest::newRow("base absente") << QStringLiteral("tempolino_absente")
                                      << QStringLiteral("postgres") << true
                                      << int(ConnexionEcole::Etat::BaseAbsente);
        QTest::newRow("serveur injoignable") << QString() << QStringLiteral("postgres") << false
                                             << int(ConnexionEcole::Etat::Injoignable);
    }
    void essais() {
        QFETCH(QString, base);
        QFETCH(QString, utilisateur);
        QFETCH(bool, bonPort);
        QFETCH(int, etat);
        BancDEssai b;
        ServeurEcole w(*b.ctx);
        w.show();
        QVERIFY(!w.resultatLb->isVisible());
        const QString nomBase = base.isEmpty() ? base_ : base;
        // A port where nothing listens: the one after the server's is free in practice, and
        // checked so.
        remplir(w, bonPort ? serveur_.port() : serveur_.port() + 1, nomBase, utilisateur);
        QTest::mouseClick(w.testerBtn, Qt::LeftButton);
        QVERIFY(w.resultatLb->isVisible());
        const auto e = ConnexionEcole::Etat(etat);
        const QString nom = e == ConnexionEcole::Etat::BaseAbsente ? nomBase : QString();
        QCOMPARE(w.resultatLb->text(), ConnexionEcole::texte(e, nom));
        QVERIFY(b.p.questionsTexte.isEmpty());
    }

    // The server wants a password that libpq does not find: the teacher types it, the test
    // succeeds, and it is written nowhere.
    void motDePasseDemande() {
        BancDEssai b;
        ServeurEcole w(*b.ctx);
        remplir(w, serveur_.port(), base_, QStringLiteral("maitresse"));
        b.p.textesTapes = {QStringLiteral("craie-42")};
        QTest::mouseClick(w.testerBtn, Qt::LeftButton);
        QCOMPARE(b.p.questionsTexte.size(), 1);
        QCOMPARE(w.resultatLb->text(), ConnexionEcole::texte(ConnexionEcole::Etat::Ok));
        // A wrong one is said to be wrong.
        b.p.textesTapes = {QStringLiteral("tableau")};
        QTest::mouseClick(w.testerBtn, Qt::LeftButton);
        QCOMPARE(w.resultatLb->text(),
                 ConnexionEcole::texte(ConnexionEcole::Etat::MotDePasseRefuse,
                                       QStringLiteral("maitresse")));

        QTest::mouseClick(w.enregistrerBtn, Qt::LeftButton);
        QCOMPARE(w.resultatLb->text(), ServeurEcole::texteEnregistre);
        QFile reglages(b.magasin->chemin());
        QVERIFY(reglages.open(QIODevice::ReadOnly));
        const QByteArray fichier = reglages.readAll();
        QVERIFY(fichier.contains("maitresse"));
        QVERIFY(!fichier.contains("craie"));
        QVERIFY(!fichier.contains("tableau"));
    }

    // What was kept comes back in the window, and is what the program starts with; the
    // school's file is named above the fields.
    void enregistreEtRelu() {
        BancDEssai b;
        {
            ServeurEcole w(*b.ctx);
            QVERIFY(w.fichierEcoleLb->text().contains(QStringLiteral("ne nomme aucun serveur")));
            remplir(w, serveur_.port(), base_, QStringLiteral("postgres"));
            w.sslCb->setCurrentIndex(w.sslCb->findData(QStringLiteral("require")));
            QTest::mouseClick(w.enregistrerBtn, Qt::LeftButton);
        }
        ServeurEcole w(*b.ctx);
        QCOMPARE(w.hoteTxt->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(w.portSb->value(), serveur_.port());
        QCOMPARE(w.baseTxt->text(), base_);
        QCOMPARE(w.sslCb->currentData().toString(), QStringLiteral("require"));
        const ConnexionCarnet c = ConnexionEcole::carnetDeCetOrdinateur(
            ConnexionEcole::cheminParDefaut(), ServeurEcole::reglagesDe(*b.magasin));
        QVERIFY(c.estPostgres());
        QCOMPARE(c.hote, QStringLiteral("127.0.0.1"));
        QCOMPARE(c.base, base_);
        QCOMPARE(c.modeSsl, QStringLiteral("require"));
        QVERIFY(c.motDePasse.isEmpty());
    }
};

QTEST_MAIN(TestServeurEcole)
#include "tst_serveurEcole.moc"
