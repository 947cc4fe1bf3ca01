// "Suivi de la classe" on a book of the test's own: one row a pupil and one column a tense,
// each cell written as well as coloured; the stuck pupil first, marked and named above the
// grid; an answer written by another copy of the program showing up while the window is
// open; a click on a pupil opening "Suivi des élèves" on them; what a book without a class
// says. And the rule of a stuck pupil itself, on a table of answer sequences.
#include "BancDEssai.h"
#include "ServeurPostgres.h"
#include "results/SuiviDeLaClasse.h"
#include "results/SuiviEleves.h"
#include "state/Question.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/Classes.h"
#include "suivi/TableauClasse.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

namespace {
// Wednesday 16 December 2026, 10:30: the week began on Monday the 14th.
const QDateTime maintenant(QDate(2026, 12, 16), QTime(10, 30));

ReponseJugee reponse(const QString& eleve, const QDateTime& instant, const QString& temps,
                     bool juste) {
    ReponseJugee r;
    r.eleve = eleve;
    r.niveau = QStringLiteral("CE2");
    r.instant = instant;
    r.exercice = 1;
    r.infinitif = QStringLiteral("chanter");
    r.temps = temps;
    r.juste = juste;
    r.reponse = QStringLiteral("chante");
    r.attendue = QStringLiteral("chante");
    r.secondes = 4;
    return r;
}

struct Banc : BancDEssai {
    CarnetSuivi carnet{dossier.filePath(QStringLiteral("suivi.sqlite")), &p};
    qint64 classe = 0;
    Banc() {
        ctx->carnet = &carnet;
        p.instant = maintenant;
        Classes classes(carnet);
        classe = *classes.creerClasse(QStringLiteral("CE2 B"), QStringLiteral("CE2"));
        for (const char* prenom : {"Adèle", "Léa", "Tom", "Zoé"})
            classes.ajouterEleve(classe, QString::fromUtf8(prenom));
        // Adèle: 3 right of 4 at the present this week; 1 of 2 at the future.
        for (int i = 0; i < 4; ++i)
            carnet.noter(reponse(QStringLiteral("Adèle"), maintenant.addSecs(-3600 * (i + 1)),
                                 Temps::present, i != 0));
        carnet.noter(reponse(QStringLiteral("Adèle"), maintenant.addDays(-1), Temps::futur, true));
        carnet.noter(reponse(QStringLiteral("Adèle"), maintenant.addDays(-1).addSecs(60),
                             Temps::futur, false));
        // Tom: four wrong answers in a row in the last minutes, after a right one.
        carnet.noter(reponse(QStringLiteral("Tom"), maintenant.addSecs(-900), Temps::present, true));
        for (int i = 4; i >= 1; --i)
            carnet.noter(reponse(QStringLiteral("Tom"), maintenant.addSecs(-60 * i),
                                 Temps::imparfait, false));
        // Zoé answered last month only.
        carnet.noter(reponse(QStringLiteral("Zoé"), QDateTime(QDate(2026, 11, 20), QTime(9, 0)),
                             Temps::present, true));
    }
};

bool pageMontree(SuiviDeLaClasse& w) {
    return QTest::qWaitFor([&w] { return !w.calculEnCours(); }, 30000);
}

// The texts of a row, as the teacher reads them.
QStringList ligne(QTableWidget* g, int r) {
    QStringList textes;
    for (int c = 0; c < g->columnCount(); ++c)
        textes << (g->item(r, c) ? g->item(r, c)->text() : QString());
    return textes;
}

QStringList entetes(QTableWidget* g) {
    QStringList textes;
    for (int c = 0; c < g->columnCount(); ++c)
        textes << g->horizontalHeaderItem(c)->text();
    return textes;
}
} // namespace

class TestSuiviDeLaClasse : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laClasseSurUnEcran() {
        Banc b;
        SuiviDeLaClasse w(*b.ctx);
        w.show();
        QVERIFY(pageMontree(w));
        QCOMPARE(w.classesCb->currentText(), QStringLiteral("CE2 B"));
        QCOMPARE(w.periodeCb->currentText(), QStringLiteral("cette semaine"));
        QCOMPARE(entetes(w.grille),
                 (QStringList{QStringLiteral("Élève"), QStringLiteral("Présent"),
                              QStringLiteral("Futur"), QStringLiteral("Imparfait"),
                              QStringLiteral("Ensemble"), QStringLiteral("Dernière activité")}));
        QCOMPARE(w.grille->rowCount(), 4);
        // The stuck pupil first, marked; the others in the class's order.
        QCOMPARE(ligne(w.grille, 0),
                 (QStringList{SuiviDeLaClasse::marqueBloque + QStringLiteral("Tom"),
                              QStringLiteral("100 %"), QStringLiteral("—"), QStringLiteral("0 %"),
                              QStringLiteral("20 %"), QStringLiteral("aujourd'hui à 10:29")}));
        QCOMPARE(ligne(w.grille, 1),
                 (QStringList{QStringLiteral("Adèle"), QStringLiteral("75 %"),
                              QStringLiteral("50 %"), QStringLiteral("—"), QStringLiteral("67 %"),
                              QStringLiteral("aujourd'hui à 09:30")}));
        QCOMPARE(ligne(w.grille, 2),
                 (QStringList{QStringLiteral("Léa"), QStringLiteral("—"), QStringLiteral("—"),
                              QStringLiteral("—"), QStringLiteral("—"), QStringLiteral("jamais")}));
        // Zoé's answer is older than this week: nothing in the span, yet her last activity.
        QCOMPARE(ligne(w.grille, 3).last(), QStringLiteral("le 20/11/2026"));
        QVERIFY(w.avisBloques->isVisible());
        QCOMPARE(w.avisBloques->text(),
                 QStringLiteral("À aider maintenant : Tom (4 erreurs de suite en moins de 10 minutes)."));
        // Each rate says its figures when pointed at; a cell's colour follows its rate.
        QCOMPARE(w.grille->item(1, 1)->toolTip(), QStringLiteral("3 réponses justes sur 4"));
        QVERIFY(w.grille->item(0, 1)->background() != w.grille->item(0, 3)->background());

        // Over everything, Zoé's answer counts.
        w.periodeCb->setCurrentIndex(2);
        QVERIFY(pageMontree(w));
        QCOMPARE(ligne(w.grille, 3).mid(0, 2), (QStringList{QStringLiteral("Zoé"), QStringLiteral("100 %")}));
    }

    // Another copy of the program (another computer, on a school's server) writes an answer:
    // the open window shows it without being asked.
    void uneReponseArriveEnDirect() {
        Banc b;
        SuiviDeLaClasse w(*b.ctx);
        w.show();
        QVERIFY(pageMontree(w));
        QCOMPARE(ligne(w.grille, 2).at(1), QStringLiteral("—"));
        // While no one writes, the timer's requests sum nothing again.
        QSignalSpy calme(&w, &SuiviDeLaClasse::pageMontree);
        QTest::qWait(2 * SuiviDeLaClasse::delaiRafraichissementMs + 500);
        QCOMPARE(calme.size(), 0);
        {
            CarnetSuivi autre(b.carnet.chemin(), nullptr);
            QVERIFY(autre.noter(reponse(QStringLiteral("Léa"), maintenant.addSecs(-5),
                                        Temps::present, true)));
        }
        QSignalSpy pages(&w, &SuiviDeLaClasse::pageMontree);
        QVERIFY(QTest::qWaitFor([&w] { return ligne(w.grille, 2).at(1) == QStringLiteral("100 %"); },
                                3 * SuiviDeLaClasse::delaiRafraichissementMs));
        QCOMPARE(ligne(w.grille, 2).last(), QStringLiteral("aujourd'hui à 10:29"));
        QVERIFY(pages.size() >= 1);
    }

    // A click on a pupil opens "Suivi des élèves" on that pupil, over the same span.
    void unClicOuvreLEleve() {
        Banc b;
        SuiviDeLaClasse w(*b.ctx);
        w.show();
        w.periodeCb->setCurrentIndex(1);
        QVERIFY(pageMontree(w));
        QString eleveVu, periodeVue;
        int ouvertures = 0;
        // Watches for the pupil's window and closes it, as the teacher would.
        QTimer veille;
        QObject::connect(&veille, &QTimer::timeout, [&] {
            if (auto* s = qobject_cast<SuiviEleves*>(QApplication::activeModalWidget())) {
                if (!s->isVisible()) return;
                ++ouvertures;
                eleveVu = s->eleveCb->currentText();
                periodeVue = s->periodeCb->currentText();
                s->close();
            }
        });
        veille.start(20);
        const QRect cellule = w.grille->visualItemRect(w.grille->item(1, 2));
        QTest::mouseClick(w.grille->viewport(), Qt::LeftButton, {}, cellule.center());
        QTRY_COMPARE(eleveVu, QStringLiteral("Adèle"));
        QCOMPARE(periodeVue, QStringLiteral("ce mois-ci"));
        QTest::qWait(200);
        QCOMPARE(ouvertures, 1);
    }

    // On a school's server the window is told of each answer by the server itself: an
    // answer written from another computer is in the grid within two seconds, and a pupil
    // who gets stuck there is marked at the top.
    void enDirectSurLeServeurDeLEcole() {
        ServeurPostgres serveur;
        QVERIFY(serveur.demarrer());
        const ConnexionCarnet lieu = serveur.connexion(serveur.nouvelleBase());
        BancDEssai b;
        b.p.instant = maintenant;
        CarnetSuivi carnet(lieu, &b.p);
        b.ctx->carnet = &carnet;
        {
            Classes classes(carnet);
            const std::optional<qint64> classe =
                classes.creerClasse(QStringLiteral("CM1"), QStringLiteral("CM1"));
            QVERIFY(classe);
            QVERIFY(classes.ajouterEleve(*classe, QStringLiteral("Léa")));
            QVERIFY(classes.ajouterEleve(*classe, QStringLiteral("Tom")));
        }
        SuiviDeLaClasse w(*b.ctx);
        w.show();
        QVERIFY(pageMontree(w));
        QVERIFY(w.ecouteLeServeur());
        QCOMPARE(w.grille->rowCount(), 2);
        QCOMPARE(ligne(w.grille, 0).last(), QStringLiteral("jamais"));

        // Another computer of the school.
        CarnetSuivi autre(lieu, nullptr);
        QVERIFY(autre.noter(reponse(QStringLiteral("Léa"), maintenant.addSecs(-30),
                                    Temps::present, true)));
        QVERIFY(QTest::qWaitFor(
            [&w] { return ligne(w.grille, 0).value(1) == QStringLiteral("100 %"); }, 2000));
        for (int i = 4; i >= 1; --i)
            QVERIFY(autre.noter(reponse(QStringLiteral("Tom"), maintenant.addSecs(-60 * i),
                                        Temps::present, false)));
        QVERIFY(QTest::qWaitFor(
            [&w] {
                return ligne(w.grille, 0).value(0) ==
                       SuiviDeLaClasse::marqueBloque + QStringLiteral("Tom");
            },
            2000));
        QCOMPARE(w.avisBloques->text(),
                 QStringLiteral("À aider maintenant : Tom (4 erreurs de suite en moins de 10 minutes)."));
    }

    void sansClasse() {
        BancDEssai b;
        CarnetSuivi carnet(b.dossier.filePath(QStringLiteral("vide.sqlite")), &b.p);
        b.ctx->carnet = &carnet;
        SuiviDeLaClasse w(*b.ctx);
        w.show();
        QVERIFY(w.avisVide->isVisible());
        QCOMPARE(w.avisVide->text(), SuiviDeLaClasse::texteAucuneClasse);
        QVERIFY(!w.grille->isVisible());
        QVERIFY(!w.avisBloques->isVisible());
    }

    // Stuck: the last answers all wrong and all recent; one right answer among them, one
    // of them too old, or too few answers, and the pupil is not.
    void eleveBloque_data() {
        QTest::addColumn<QList<int>>("minutes"); // how long ago each answer was, oldest first
        QTest::addColumn<QList<bool>>("justes");
        QTest::addColumn<bool>("bloque");
        QTest::newRow("quatre fautes récentes") << QList<int>{9, 5, 3, 1} << QList<bool>{false, false, false, false} << true;
        QTest::newRow("une juste au milieu") << QList<int>{9, 5, 3, 1} << QList<bool>{false, true, false, false} << false;
        QTest::newRow("la plus ancienne trop vieille") << QList<int>{11, 5, 3, 1} << QList<bool>{false, false, false, false} << false;
        QTest::newRow("trois fautes seulement") << QList<int>{5, 3, 1} << QList<bool>{false, false, false} << false;
        QTest::newRow("juste puis quatre fautes") << QList<int>{9, 8, 5, 3, 1} << QList<bool>{true, false, false, false, false} << true;
        QTest::newRow("quatre fautes puis une juste") << QList<int>{9, 8, 5, 3, 1} << QList<bool>{false, false, false, false, true} << false;
    }
    void eleveBloque() {
        QFETCH(QList<int>, minutes);
        QFETCH(QList<bool>, justes);
        QFETCH(bool, bloque);
        QTemporaryDir dossier;
        CarnetSuivi carnet(dossier.filePath(QStringLiteral("suivi.sqlite")), nullptr);
        for (int i = 0; i < minutes.size(); ++i)
            QVERIFY(carnet.noter(reponse(QStringLiteral("Tom"), maintenant.addSecs(-60 * minutes[i]),
                                         Temps::present, justes[i])));
        const TableauClasse t =
            TableauClasse::lire(carnet.base(), {QStringLiteral("Léa"), QStringLiteral("Tom")},
                                QDate(), maintenant);
        QCOMPARE(t.lignes().size(), 2);
        QCOMPARE(t.lignes()[0].eleve, bloque ? QStringLiteral("Tom") : QStringLiteral("Léa"));
        QCOMPARE(t.lignes()[bloque ? 0 : 1].bloque, bloque);
        QCOMPARE(t.lignes()[bloque ? 0 : 1].total, int(minutes.size()));
    }
};

QTEST_MAIN(TestSuiviDeLaClasse)
#include "tst_suiviDeLaClasse.moc"
