// Games played through the real windows with the progress book on a file of the test's
// own: each judged answer is written once, for the player who gave it, with what was typed
// and what was expected; a locked or damaged file leaves the game going and is reported
// once.
#include "ElevesAuxExercices.h"
#include "PartieDeTest.h"
#include "app/FluxEcrans.h"
#include "board/De.h"
#include "board/tempolino.h"
#include "exercises/e01_conjuguer/Exercice1.h"
#include "help/Contexte.h"
#include "help/aide.h"
#include "help/imprimerc.h"
#include "results/SuiviEleves.h"
#include "results/VueSuivi.h"
#include "setup/Parametrage.h"
#include "setup/choixExo.h"
#include "setup/choixtemps.h"
#include "setup/param3.h"
#include "setup/parametres.h"
#include "state/PlateformeScriptee.h"
#include "state/ui/ZoneCliquable.h"
#include "state/Preferences.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/ListeRevision.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QToolButton>
#include <QtTest>

namespace {

// One run of the program with its store and progress book in a folder of its own.
struct Run : PartieDeTest {
    Run() : PartieDeTest(Carnet::Avec) { p.instant = QDateTime(QDate(2026, 12, 10), QTime(14, 30)); }
};


} // namespace

class TestEnregistrement : public QObject {
    Q_OBJECT

    static tempolino* preparer(Run& r, const QStringList& noms, const QList<int>& niveaux) {
        return jusquAuPlateau(r, noms, niveaux);
    }

    // One turn of a throw of 1 (no special square on the way), answered right or wrong.
    static bool jouerTour(Run& r, tempolino* t, Eleves& eleves, bool juste) {
        QSignalSpy fini(t, &tempolino::deplacementTermine);
        r.p.tirages.clear();
        for (int i = 0; i < 13; ++i)
            r.p.forcer(1 + (i * 5) % 12, 12);
        r.p.forcer(imagePourLancer[1], 12);
        r.p.forcer(1, 1);
        eleves.prochaineJuste = juste;
        QTest::mouseClick(t->Picture1, Qt::LeftButton);
        return !fini.isEmpty() || fini.wait(10000);
    }

    static void verifierLignes(const QList<ReponseJugee>& lignes, const QList<Vu>& vus,
                               const QList<bool>& justes, const QStringList& noms,
                               const QStringList& niveaux) {
        QCOMPARE(lignes.size(), vus.size());
        for (int i = 0; i < lignes.size(); ++i) {
            const ReponseJugee& l = lignes[i];
            const int j = vus[i].joueur;
            QCOMPARE(l.eleve, noms[j - 1]);
            QCOMPARE(l.niveau, niveaux[j - 1]);
            QCOMPARE(l.exercice, 1);
            QCOMPARE(l.juste, justes[i]);
            QCOMPARE(l.infinitif, vus[i].infinitif);
            QCOMPARE(l.reponse, vus[i].tapee);
            QCOMPARE(l.attendue, vus[i].attendue);
            QVERIFY(!l.temps.isEmpty());
            QVERIFY(l.personne >= 1 && l.personne <= 6);
            QCOMPARE(l.secondes, 7.0);
            QCOMPARE(l.instant, QDateTime(QDate(2026, 12, 10), QTime(14, 30)));
        }
    }

private Q_SLOTS:
    // "Revoir mes erreurs": a verb missed comes back in the next turns once the box is
    // ticked, and leaves the list after two right answers in a row.
    void revoirSesErreurs() {
        Run r;
        tempolino* t = preparer(r, {QStringLiteral("zoe")}, {3});
        QVERIFY(t);
        Eleves eleves(r);
        QVERIFY(jouerTour(r, t, eleves, false));
        QCOMPARE(eleves.vus.size(), 1);
        const Vu manque = eleves.vus.first();
        Preferences::ecrireRevoir(r.magasin, 1, true);
        // Right answers: the pawn walks one square a turn, short of the first jump.
        int revus = 0;
        for (int tour = 0; tour < 4; ++tour) {
            QVERIFY(jouerTour(r, t, eleves, true));
            const Vu& vu = eleves.vus.last();
            if (vu.infinitif == manque.infinitif && vu.temps == manque.temps) ++revus;
        }
        QVERIFY2(revus >= 1, qPrintable(manque.infinitif + QLatin1Char(' ') + manque.temps));
        // Answered right twice: off the list, and the list is empty again.
        if (revus >= 2)
            QVERIFY(ListeRevision::duJoueur(*r.carnet, r.etat, 1).isEmpty());
        else
            QCOMPARE(ListeRevision::duJoueur(*r.carnet, r.etat, 1).size(), 1);
    }

    void unJoueur() {
        Run r;
        tempolino* t = preparer(r, {QStringLiteral("zoe")}, {3});
        QVERIFY(t);
        Eleves eleves(r);
        const QList<bool> justes{true, false, true};
        for (bool j : justes)
            QVERIFY(jouerTour(r, t, eleves, j));
        verifierLignes(r.carnet->toutes(), eleves.vus, justes, {QStringLiteral("Zoe")},
                       {QStringLiteral("CE2")});
        QVERIFY(r.p.messages.isEmpty());
    }

    // Turns alternate: each answer goes to the player who gave it.
    void deuxJoueurs() {
        Run r;
        tempolino* t = preparer(r, {QStringLiteral("zoe"), QStringLiteral("tom")}, {3, 5});
        QVERIFY(t);
        Eleves eleves(r);
        const QList<bool> justes{true, false, false, true, true, true};
        for (bool j : justes)
            QVERIFY(jouerTour(r, t, eleves, j));
        QCOMPARE(eleves.vus[0].joueur, 1);
        QCOMPARE(eleves.vus[1].joueur, 2);
        QCOMPARE(eleves.vus[2].joueur, 1);
        verifierLignes(r.carnet->toutes(), eleves.vus, justes,
                       {QStringLiteral("Zoe"), QStringLiteral("Tom")},
                       {QStringLiteral("CE2"), QStringLiteral("CM2")});
        QCOMPARE(r.carnet->reponses(QStringLiteral("Tom")).size(), 3);
        QCOMPARE(r.carnet->eleves(), (QStringList{QStringLiteral("Tom"), QStringLiteral("Zoe")}));

        // The board's "Erreurs" menu opens "Suivi des élèves" on the player whose turn it is.
        QCOMPARE(t->mnsuivi->text(), QStringLiteral("Suivi des élèves"));
        QStringList vus;
        QTimer guet;
        connect(&guet, &QTimer::timeout, [&] {
            auto* w = qobject_cast<SuiviEleves*>(QApplication::activeModalWidget());
            if (w && !w->calculEnCours()) {
                guet.stop();
                vus << w->eleveCb->currentText()
                    << QString::number(w->vue->statistiques().total());
                QTimer::singleShot(0, w, [w] { w->fermer->click(); });
            }
        });
        guet.start(2);
        t->mnsuivi->trigger();
        QCOMPARE(vus, (QStringList{QStringLiteral("Zoe"), QStringLiteral("3")}));
    }

    // Another program holds the file while Zoe plays: the game goes on, the user is told
    // once, and the waiting answers are written once each when the file is free again.
    void unCarnetVerrouilleNArretePasLaPartie() {
        Run r;
        tempolino* t = preparer(r, {QStringLiteral("zoe")}, {3});
        QVERIFY(t);
        Eleves eleves(r);
        QVERIFY(jouerTour(r, t, eleves, true));
        const QString nom = QStringLiteral("verrou");
        {
            QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
            b.setDatabaseName(r.cheminCarnet());
            QVERIFY(b.open());
            QVERIFY(QSqlQuery(b).exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(jouerTour(r, t, eleves, true));
            QVERIFY(jouerTour(r, t, eleves, false));
            QCOMPARE(r.etat.caseJoueur[1], 2);
            QCOMPARE(r.p.messages.size(), 1);
            QCOMPARE(r.p.messages[0].texte, CarnetSuivi::texteProbleme);
            QCOMPARE(r.carnet->enAttente(), 2);
            QVERIFY(QSqlQuery(b).exec(QStringLiteral("ROLLBACK")));
            b.close();
        }
        QSqlDatabase::removeDatabase(nom);
        QVERIFY(jouerTour(r, t, eleves, true));
        QCOMPARE(r.etat.caseJoueur[1], 3);
        QCOMPARE(r.p.messages.size(), 1);
        verifierLignes(r.carnet->toutes(), eleves.vus, {true, true, false, true},
                       {QStringLiteral("Zoe")}, {QStringLiteral("CE2")});
    }

    // A damaged book found at the first answer: set aside, the user told once where it
    // went, and every answer of the game kept in the new book.
    void unCarnetAbimeEstMisDeCote() {
        Run r;
        const QByteArray abime(4096, '\x5a');
        {
            QFile f(r.cheminCarnet());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(abime);
        }
        tempolino* t = preparer(r, {QStringLiteral("zoe"), QStringLiteral("tom")}, {3, 5});
        QVERIFY(t);
        Eleves eleves(r);
        for (bool j : {true, false, true, true})
            QVERIFY(jouerTour(r, t, eleves, j));
        QCOMPARE(r.etat.caseJoueur[1], 2);
        QCOMPARE(r.etat.caseJoueur[2], 1);
        const QString aCote = r.cheminCarnet() + QStringLiteral(".endommage-2026-12-10");
        // The only other message is the draw of who starts.
        int avis = 0;
        for (const PlateformeScriptee::Message& m : r.p.messages)
            avis += m.texte == CarnetSuivi::texteMisDeCote(aCote) ? 1 : 0;
        QCOMPARE(avis, 1);
        QCOMPARE(r.p.messages.size(), 2);
        QCOMPARE(r.carnet->enAttente(), 0);
        verifierLignes(r.carnet->toutes(), eleves.vus, {true, false, true, true},
                       {QStringLiteral("Zoe"), QStringLiteral("Tom")},
                       {QStringLiteral("CE2"), QStringLiteral("CM2")});
        QFile mis(aCote);
        QVERIFY(mis.open(QIODevice::ReadOnly));
        QCOMPARE(mis.readAll(), abime);
    }
};

QTEST_MAIN(TestEnregistrement)
#include "tst_enregistrement.moc"
