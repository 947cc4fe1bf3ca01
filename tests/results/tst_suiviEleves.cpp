// "Suivi des élèves" on a progress book of the test's own: the pupils offered, the spans,
// the page drawn from the right answers, the CSV and PDF exports through the save-file
// question, and a pupil's history deleted only after Yes. Opened from the welcome window.
#include "BancDEssai.h"
#include "app/accueil.h"
#include "results/GraphiquesSuivi.h"
#include "results/SuiviEleves.h"
#include "results/VueSuivi.h"
#include "state/Question.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/ExportCsv.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

namespace {
ReponseJugee r(const char* eleve, int jour, int minute, int exercice, const char* infinitif,
               const QString& temps, bool juste, const char* donnee) {
    ReponseJugee x;
    x.eleve = QString::fromUtf8(eleve);
    x.niveau = QStringLiteral("CE2");
    x.instant = QDateTime(QDate(2026, 12, jour), QTime(9, minute));
    x.exercice = exercice;
    x.infinitif = QString::fromUtf8(infinitif);
    x.temps = temps;
    x.juste = juste;
    x.reponse = QString::fromUtf8(donnee);
    x.attendue = QStringLiteral("?");
    x.secondes = 5;
    return x;
}

struct Banc : BancDEssai {
    CarnetSuivi carnet{dossier.filePath(QStringLiteral("suivi.sqlite")), &p};
    Banc() {
        ctx->carnet = &carnet;
        // Sunday 13 December 2026: this week began on Monday the 7th.
        p.instant = QDateTime(QDate(2026, 12, 13), QTime(17, 0));
        etat.nomJoueur1 = QStringLiteral("Zoé");
        for (const ReponseJugee& x : {
                 r("Zoé", 1, 0, 1, "finir", Temps::futur, false, "finiront"),
                 r("Zoé", 7, 0, 1, "finir", Temps::futur, true, "finirons"),
                 r("Zoé", 7, 1, 1, "aller", Temps::present, false, "alons"),
                 r("Zoé", 8, 0, 4, "aller", Temps::present, false, "FUTUR"),
                 r("Zoé", 9, 0, 1, "prendre", Temps::passeCompose, true, "avons pris"),
                 r("Adèle", 9, 5, 1, "voir", Temps::present, true, "voit"),
                 r("Tom", 9, 6, 1, "voir", Temps::present, false, "voie"),
             })
            carnet.noter(x);
    }
};

QString pdfEnTexte(const QString& chemin) {
    QProcess outil;
    outil.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), chemin, QStringLiteral("-")});
    if (!outil.waitForFinished(30000)) return QString();
    return QString::fromUtf8(outil.readAllStandardOutput());
}
} // namespace

class TestSuiviEleves : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void elevesEtPeriodes() {
        Banc b;
        SuiviEleves w(*b.ctx);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Suivi des élèves"));
        QStringList noms;
        for (int i = 0; i < w.eleveCb->count(); ++i)
            noms << w.eleveCb->itemText(i);
        QCOMPARE(noms, (QStringList{QStringLiteral("Adèle"), QStringLiteral("Tom"),
                                    QStringLiteral("Zoé")}));
        // The pupil of the game is shown first, over this week.
        QCOMPARE(w.eleveCb->currentText(), QStringLiteral("Zoé"));
        QCOMPARE(w.periodeCb->currentText(), QStringLiteral("cette semaine"));
        QCOMPARE(w.reponses().size(), 4);
        QCOMPARE(w.vue->statistiques().pourcent(), 50);
        QCOMPARE(w.vue->statistiques().verbesManques()[0].infinitif, QStringLiteral("aller"));

        w.periodeCb->setCurrentIndex(2);
        QCOMPARE(w.periodeCb->currentText(), QStringLiteral("tout"));
        QCOMPARE(w.reponses().size(), 5);
        QCOMPARE(w.vue->statistiques().pourcent(), 40);

        // TEMPOLINO_CAPTURES names a folder where a picture of the window is left to look at.
        if (qEnvironmentVariableIsSet("TEMPOLINO_CAPTURES"))
            w.grab().save(qEnvironmentVariable("TEMPOLINO_CAPTURES") + QStringLiteral("/suivi.png"));

        w.eleveCb->setCurrentIndex(1);
        QCOMPARE(w.reponses().size(), 1);
        QCOMPARE(w.reponses()[0].eleve, QStringLiteral("Tom"));

        // The page is drawn at any size without trouble.
        for (QSize taille : {QSize(500, 350), QSize(1600, 1100)}) {
            w.vue->resize(taille);
            const QImage image = w.vue->grab().toImage();
            QCOMPARE(image.size(), taille * image.devicePixelRatio());
        }
    }

    void exporteLeTableur() {
        Banc b;
        SuiviEleves w(*b.ctx);
        w.periodeCb->setCurrentIndex(2);
        // Cancelled: nothing written, nothing said.
        QTest::mouseClick(w.exporterCsv, Qt::LeftButton);
        QCOMPARE(b.p.demandesFichier.size(), 1);
        QCOMPARE(b.p.demandesFichier[0].nomPropose, QStringLiteral("suivi-Zoé.csv"));
        QCOMPARE(b.p.demandesFichier[0].filtre, QStringLiteral("Fichier CSV (*.csv)"));
        QVERIFY(b.p.messages.isEmpty());

        const QString chemin = b.dossier.filePath(QStringLiteral("zoe.csv"));
        b.p.fichiersChoisis = {chemin};
        QTest::mouseClick(w.exporterCsv, Qt::LeftButton);
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texte = QString::fromUtf8(f.readAll().mid(3));
        QCOMPARE(texte, ExportCsv::texte(w.reponses()));
        QCOMPARE(texte.count(QLatin1Char('\n')), 6);
        QVERIFY(texte.contains(QStringLiteral("Zoé;CE2;07/12/2026;09:01:00;1;aller;;;au PRÉSENT;;;faux;alons;?;5,0\n")));

        // A place that cannot be written is reported, with why.
        const QString dedans = b.dossier.filePath(QStringLiteral("zoe.csv/dedans.csv"));
        b.p.fichiersChoisis = {dedans};
        QTest::mouseClick(w.exporterCsv, Qt::LeftButton);
        QCOMPARE(b.p.messages.size(), 1);
        QCOMPARE(b.p.messages[0].titre, QStringLiteral("Attention"));
        QCOMPARE(b.p.messages[0].texte,
                 QStringLiteral("Le fichier n'a pas pu être écrit :\r\n") + dedans +
                     QStringLiteral("\r\n\r\n« ") + chemin +
                     QStringLiteral(" » est un fichier, pas un dossier."));
    }

    void rapportPdfLisible() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed to read the report back");
        Banc b;
        SuiviEleves w(*b.ctx);
        const QString chemin = b.dossier.filePath(QStringLiteral("zoe.pdf"));
        b.p.fichiersChoisis = {chemin};
        QTest::mouseClick(w.rapportPdf, Qt::LeftButton);
        QCOMPARE(b.p.demandesFichier[0].nomPropose, QStringLiteral("suivi-Zoé.pdf"));
        QVERIFY(b.p.messages.isEmpty());
        const QString texte = pdfEnTexte(chemin);
        for (const QString& attendu :
             {QStringLiteral("Suivi de Zoé"), QStringLiteral("Période : cette semaine"),
              QStringLiteral("50 % de réponses justes (2 sur 4)"),
              QStringLiteral("Réussite par temps"), QStringLiteral("Présent"),
              QStringLiteral("0 % (0/2)"), QStringLiteral("100 % (1/1)"),
              QStringLiteral("1. aller : 2 erreurs"), QStringLiteral("alons, FUTUR")})
            QVERIFY2(texte.contains(attendu), qPrintable(attendu + QStringLiteral(" in:\n") + texte));
        // Not last week's answer.
        QVERIFY(!texte.contains(QStringLiteral("finiront")));
    }

    void effacerDemandeConfirmation() {
        Banc b;
        SuiviEleves w(*b.ctx);
        b.p.reponses = {false};
        QTest::mouseClick(w.effacer, Qt::LeftButton);
        QCOMPARE(b.p.messages.size(), 1);
        QVERIFY(b.p.messages[0].question);
        QCOMPARE(b.p.messages[0].texte, SuiviEleves::texteConfirmation(QStringLiteral("Zoé")));
        QCOMPARE(b.carnet.reponses(QStringLiteral("Zoé")).size(), 5);

        b.p.reponses = {true};
        QTest::mouseClick(w.effacer, Qt::LeftButton);
        QCOMPARE(b.carnet.reponses(QStringLiteral("Zoé")).size(), 0);
        QCOMPARE(b.carnet.eleves(), (QStringList{QStringLiteral("Adèle"), QStringLiteral("Tom")}));
        QCOMPARE(w.eleveCb->count(), 2);
        QCOMPARE(w.eleveCb->currentText(), QStringLiteral("Adèle"));
    }

    void livreVide() {
        BancDEssai b;
        CarnetSuivi carnet(b.dossier.filePath(QStringLiteral("vide.sqlite")), &b.p);
        b.ctx->carnet = &carnet;
        SuiviEleves w(*b.ctx);
        QCOMPARE(w.eleveCb->count(), 0);
        QVERIFY(!w.exporterCsv->isEnabled());
        QVERIFY(!w.rapportPdf->isEnabled());
        QVERIFY(!w.effacer->isEnabled());
        QCOMPARE(w.vue->statistiques().total(), 0);
    }

    void ouvertDepuisLAccueil() {
        Banc b;
        accueil a(*b.ctx);
        a.show();
        QCOMPARE(a.Command2->text(), QStringLiteral("Suivi des élèves"));
        QStringList vus;
        QTimer guet;
        connect(&guet, &QTimer::timeout, [&] {
            if (auto* w = qobject_cast<SuiviEleves*>(QApplication::activeModalWidget())) {
                guet.stop();
                vus << w->eleveCb->currentText();
                QTimer::singleShot(0, w, [w] { w->fermer->click(); });
            }
        });
        guet.start(2);
        QTest::mouseClick(a.Command2, Qt::LeftButton);
        QCOMPARE(vus, QStringList{QStringLiteral("Zoé")});
    }
};

QTEST_MAIN(TestSuiviEleves)
#include "tst_suiviEleves.moc"
