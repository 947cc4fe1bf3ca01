// "Suivi des élèves" on a progress book of the test's own: the pupils offered, the spans,
// the page drawn from the right answers, the CSV and PDF exports through the save-file
// question, a pupil's history deleted only after Yes, and what the teacher is told of a
// book set aside or written by a newer version. Opened from the welcome window.
#include "BancDEssai.h"
#include "CarnetAbime.h"
#include "app/accueil.h"
#include "results/GraphiquesSuivi.h"
#include "results/SuiviEleves.h"
#include "results/VueSuivi.h"
#include "state/Question.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/ExportCsv.h"
#include "suivi/StatistiquesSuivi.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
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

QList<ReponseJugee> historique() {
    return {
        r("Zoé", 1, 0, 1, "finir", Temps::futur, false, "finiront"),
        r("Zoé", 7, 0, 1, "finir", Temps::futur, true, "finirons"),
        r("Zoé", 7, 1, 1, "aller", Temps::present, false, "alons"),
        r("Zoé", 8, 0, 4, "aller", Temps::present, false, "FUTUR"),
        r("Zoé", 9, 0, 1, "prendre", Temps::passeCompose, true, "avons pris"),
        r("Adèle", 9, 5, 1, "voir", Temps::present, true, "voit"),
        r("Tom", 9, 6, 1, "voir", Temps::present, false, "voie"),
    };
}

struct Banc : BancDEssai {
    CarnetSuivi carnet{dossier.filePath(QStringLiteral("suivi.sqlite")), &p};
    Banc() {
        ctx->carnet = &carnet;
        // Sunday 13 December 2026: this week began on Monday the 7th.
        p.instant = QDateTime(QDate(2026, 12, 13), QTime(17, 0));
        etat.nomJoueur1 = QStringLiteral("Zoé");
        for (const ReponseJugee& x : historique())
            carnet.noter(x);
    }
};

// The figures asked last are on the page (they are summed on another thread).
bool pageMontree(SuiviEleves& w) {
    return QTest::qWaitFor([&w] { return !w.calculEnCours(); }, 30000);
}

// Clicks "Exporter en CSV" with the path queued and waits for the file to be written.
bool exporter(SuiviEleves& w, PlateformeScriptee& p, const QString& chemin) {
    QSignalSpy termine(&w, &SuiviEleves::exportTermine);
    p.fichiersChoisis = {chemin};
    QTest::mouseClick(w.exporterCsv, Qt::LeftButton);
    return termine.wait(30000);
}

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
        QVERIFY(pageMontree(w));
        QCOMPARE(w.vue->statistiques().total(), 4);
        QCOMPARE(w.vue->statistiques().pourcent(), 50);
        QCOMPARE(w.vue->statistiques().verbesManques()[0].infinitif, QStringLiteral("aller"));

        w.periodeCb->setCurrentIndex(2);
        QCOMPARE(w.periodeCb->currentText(), QStringLiteral("tout"));
        QVERIFY(pageMontree(w));
        QCOMPARE(w.vue->statistiques().total(), 5);
        QCOMPARE(w.vue->statistiques().pourcent(), 40);

        // TEMPOLINO_CAPTURES names a folder where a picture of the window is left to look at.
        if (qEnvironmentVariableIsSet("TEMPOLINO_CAPTURES"))
            w.grab().save(qEnvironmentVariable("TEMPOLINO_CAPTURES") + QStringLiteral("/suivi.png"));

        w.eleveCb->setCurrentIndex(1);
        QVERIFY(pageMontree(w));
        QCOMPARE(w.vue->statistiques().total(), 1);
        QCOMPARE(w.vue->statistiques().verbesManques(),
                 (QList<StatistiquesSuivi::VerbeManque>{
                     {QStringLiteral("voir"), 1, {QStringLiteral("voie")}}}));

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
        // Not while the figures are being summed.
        QVERIFY(!w.exporterCsv->isEnabled());
        QVERIFY(pageMontree(w));
        QVERIFY(w.exporterCsv->isEnabled());
        // Cancelled: nothing written, nothing said.
        QTest::mouseClick(w.exporterCsv, Qt::LeftButton);
        QCOMPARE(b.p.demandesFichier.size(), 1);
        QCOMPARE(b.p.demandesFichier[0].nomPropose, QStringLiteral("suivi-Zoé.csv"));
        QCOMPARE(b.p.demandesFichier[0].filtre, QStringLiteral("Fichier CSV (*.csv)"));
        QVERIFY(!w.exportEnCours());
        QCOMPARE(w.exporterCsv->text(), SuiviEleves::texteExporterCsv);
        QVERIFY(b.p.messages.isEmpty());

        const QString chemin = b.dossier.filePath(QStringLiteral("zoe.csv"));
        QVERIFY(exporter(w, b.p, chemin));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texte = QString::fromUtf8(f.readAll().mid(3));
        QCOMPARE(texte, ExportCsv::texte(b.carnet.reponses(QStringLiteral("Zoé"))));
        QCOMPARE(texte.count(QLatin1Char('\n')), 6);
        QVERIFY(texte.contains(QStringLiteral("Zoé;CE2;07/12/2026;09:01:00;1. Conjuguer;aller;;;Présent;;;faux;alons;?;5,0;1;;\n")));
        // Everything is offered again once the file is written.
        QCOMPARE(w.exporterCsv->text(), SuiviEleves::texteExporterCsv);
        for (QWidget* c : {static_cast<QWidget*>(w.exporterCsv), static_cast<QWidget*>(w.rapportPdf),
                           static_cast<QWidget*>(w.effacer), static_cast<QWidget*>(w.eleveCb),
                           static_cast<QWidget*>(w.periodeCb)})
            QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));

        // A place that cannot be written is reported, with why.
        const QString dedans = b.dossier.filePath(QStringLiteral("zoe.csv/dedans.csv"));
        QVERIFY(exporter(w, b.p, dedans));
        QCOMPARE(b.p.messages.size(), 1);
        QCOMPARE(b.p.messages[0].titre, QStringLiteral("Attention"));
        QCOMPARE(b.p.messages[0].texte,
                 QStringLiteral("Le fichier n'a pas pu être écrit :\r\n") + dedans +
                     QStringLiteral("\r\n\r\n« ") + chemin +
                     QStringLiteral(" » est un fichier, pas un dossier."));
    }

    // A long history's file is made away from the window: right after the click the
    // button says so and the choices wait, and nothing else can start meanwhile; a window
    // closed before the end writes nothing and says nothing.
    void exportEnFond() {
        Banc b;
        // Enough answers for the file to take a moment.
        QList<ReponseJugee> beaucoup;
        for (int i = 0; i < 3000; ++i)
            beaucoup << r("Zoé", 1 + i % 12, i % 60, 1, "finir", Temps::futur, i % 3 == 0, "finis");
        for (const ReponseJugee& x : std::as_const(beaucoup))
            QVERIFY(b.carnet.noter(x));
        const QString chemin = b.dossier.filePath(QStringLiteral("long.csv"));
        {
            SuiviEleves w(*b.ctx);
            w.show();
            w.periodeCb->setCurrentIndex(2);
            QVERIFY(pageMontree(w));
            b.p.fichiersChoisis = {chemin};
            QTest::mouseClick(w.exporterCsv, Qt::LeftButton);
            QVERIFY(w.exportEnCours());
            QCOMPARE(w.exporterCsv->text(), SuiviEleves::texteExportEnCours);
            for (QWidget* c : {static_cast<QWidget*>(w.exporterCsv), static_cast<QWidget*>(w.rapportPdf),
                               static_cast<QWidget*>(w.effacer), static_cast<QWidget*>(w.eleveCb),
                               static_cast<QWidget*>(w.periodeCb)})
                QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
            QVERIFY(w.fermer->isEnabled());
            // Closed at once: the export is abandoned.
        }
        QTest::qWait(100);
        QVERIFY(!QFile::exists(chemin));
        QVERIFY(b.p.messages.isEmpty());

        // Left to finish, the file holds every answer.
        SuiviEleves w(*b.ctx);
        w.periodeCb->setCurrentIndex(2);
        QVERIFY(pageMontree(w));
        QVERIFY(exporter(w, b.p, chemin));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll().mid(3)),
                 ExportCsv::texte(b.carnet.reponses(QStringLiteral("Zoé"))));
        QVERIFY(b.p.messages.isEmpty());
    }

    void rapportPdfLisible() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed to read the report back");
        Banc b;
        SuiviEleves w(*b.ctx);
        QVERIFY(pageMontree(w));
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
              QStringLiteral("Réussite par exercice"), QStringLiteral("1. Conjuguer"),
              QStringLiteral("4. Trouver le temps"), QStringLiteral("1. aller : 1 erreur"),
              QStringLiteral("alons")})
            QVERIFY2(texte.contains(attendu), qPrintable(attendu + QStringLiteral(" in:\n") + texte));
        // The tense a pupil named in exercise 4 is not a wrong form of the verb.
        QVERIFY(!texte.contains(QStringLiteral("FUTUR")));
        // Not last week's answer.
        QVERIFY(!texte.contains(QStringLiteral("finiront")));
    }

    // The window never waits for the book: right after a choice it shows "Calcul en
    // cours…" under the pupil and the span, with the exports waiting; the figures come
    // afterwards. Of two requests in a row only the latest reaches the page.
    void calculEnFond() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed to read the page back");
        Banc b;
        SuiviEleves w(*b.ctx);
        w.show();
        QVERIFY(pageMontree(w));
        QSignalSpy pages(&w, &SuiviEleves::pageMontree);
        w.eleveCb->setCurrentIndex(1); // Tom, this week
        w.periodeCb->setCurrentIndex(2); // Tom, everything
        QVERIFY(w.calculEnCours());
        QVERIFY(w.vue->enCalcul());
        QVERIFY(!w.exporterCsv->isEnabled());
        QVERIFY(!w.rapportPdf->isEnabled());
        QVERIFY(w.effacer->isEnabled());
        // What the page shows meanwhile, drawn into a PDF and read back.
        const QString chemin = b.dossier.filePath(QStringLiteral("vue.pdf"));
        {
            QPdfWriter pdf(chemin);
            QPainter peintre(&pdf);
            w.vue->render(&peintre);
        }
        const QString texte = pdfEnTexte(chemin);
        for (const QString& attendu :
             {GraphiquesSuivi::texteCalcul, QStringLiteral("Suivi de Tom"),
              QStringLiteral("Période : tout")})
            QVERIFY2(texte.contains(attendu), qPrintable(attendu + QStringLiteral(" in:\n") + texte));
        QVERIFY(!texte.contains(GraphiquesSuivi::texteVide));

        QVERIFY(pageMontree(w));
        QVERIFY(!w.vue->enCalcul());
        QCOMPARE(pages.size(), 1);
        QCOMPARE(w.vue->statistiques().total(), 1);
        QCOMPARE(w.vue->statistiques().justes(), 0);
        QVERIFY(w.exporterCsv->isEnabled());
        QVERIFY(w.rapportPdf->isEnabled());
        // Nothing late arrives afterwards.
        QTest::qWait(200);
        QCOMPARE(pages.size(), 1);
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
        QVERIFY(!w.calculEnCours());
        QCOMPARE(w.eleveCb->count(), 0);
        QVERIFY(!w.exporterCsv->isEnabled());
        QVERIFY(!w.rapportPdf->isEnabled());
        QVERIFY(!w.effacer->isEnabled());
        QCOMPARE(w.vue->statistiques().total(), 0);
    }

    // The teacher is told, in the window itself, where a damaged book went and that a
    // newer one is only read; a sound book brings no such words.
    void avisDuCarnet_data() {
        QTest::addColumn<QString>("etat");
        QTest::addColumn<int>("eleves");
        QTest::newRow("carnet sain") << QStringLiteral("sain") << 3;
        QTest::newRow("carnet abîmé mis de côté") << QStringLiteral("abime") << 0;
        QTest::newRow("carnet plus récent") << QStringLiteral("plusRecent") << 3;
    }
    void avisDuCarnet() {
        QFETCH(QString, etat);
        QFETCH(int, eleves);
        BancDEssai b;
        b.p.instant = QDateTime(QDate(2026, 12, 13), QTime(17, 0));
        b.etat.nomJoueur1 = QStringLiteral("Zoé");
        const QString chemin = b.dossier.filePath(QStringLiteral("suivi.sqlite"));
        {
            CarnetSuivi ancien(chemin, nullptr);
            for (const ReponseJugee& x : historique())
                QVERIFY(ancien.noter(x));
            // Enough answers for the pages beyond the first.
            for (int i = 0; i < 200; ++i)
                QVERIFY(ancien.noter(r("Tom", 2, i % 60, 1, "voir", Temps::present, true, "voit")));
        }
        if (etat == QLatin1String("abime")) QVERIFY(CarnetAbime::abimerLesPages(chemin));
        if (etat == QLatin1String("plusRecent")) QVERIFY(CarnetAbime::rendrePlusRecent(chemin));
        const QByteArray avant = CarnetAbime::contenu(chemin);
        const QString aCote = chemin + QStringLiteral(".endommage-2026-12-13");
        {
            CarnetSuivi carnet(chemin, &b.p);
            b.ctx->carnet = &carnet;
            SuiviEleves w(*b.ctx);
            w.show();
            QCOMPARE(w.eleveCb->count(), eleves);
            const QString avis = w.avisCarnet->text();
            if (etat == QLatin1String("sain")) {
                QVERIFY(!w.avisCarnet->isVisible());
                QVERIFY(b.p.messages.isEmpty());
            } else if (etat == QLatin1String("abime")) {
                QVERIFY(w.avisCarnet->isVisible());
                QVERIFY(avis.contains(QStringLiteral("abîmé a été mis de côté")));
                QVERIFY(avis.contains(QStringLiteral("« suivi.sqlite.endommage-2026-12-13 »")));
                QVERIFY(avis.contains(QStringLiteral("dans le dossier « ") +
                                      QDir::toNativeSeparators(b.dossier.path()) +
                                      QStringLiteral(" »")));
                QCOMPARE(avis, SuiviEleves::texteCarnetsMisDeCote({aCote}));
                QCOMPARE(b.p.messages.size(), 1);
                QCOMPARE(b.p.messages[0].texte, CarnetSuivi::texteMisDeCote(aCote));
                QCOMPARE(CarnetAbime::contenu(aCote), avant);
            } else {
                QVERIFY(w.avisCarnet->isVisible());
                QCOMPARE(avis, SuiviEleves::texteCarnetPlusRecent);
                QVERIFY(avis.contains(QStringLiteral("version plus récente de Tempolino")));
                // The history is shown all the same: Zoé's week.
                QCOMPARE(w.eleveCb->currentText(), QStringLiteral("Zoé"));
                QVERIFY(pageMontree(w));
                QCOMPARE(w.vue->statistiques().total(), 4);
                QCOMPARE(b.p.messages.size(), 1);
                QCOMPARE(b.p.messages[0].texte, CarnetSuivi::textePlusRecent);
            }
            b.ctx->carnet = nullptr;
        }
        if (etat == QLatin1String("plusRecent")) {
            QCOMPARE(CarnetAbime::contenu(chemin), avant);
            QVERIFY(!QFile::exists(aCote));
        }
        // A later opening still tells where the damaged book is.
        if (etat == QLatin1String("abime")) {
            CarnetSuivi carnet(chemin, &b.p);
            b.ctx->carnet = &carnet;
            SuiviEleves w(*b.ctx);
            QCOMPARE(w.avisCarnet->text(), SuiviEleves::texteCarnetsMisDeCote({aCote}));
            QCOMPARE(b.p.messages.size(), 1);
            b.ctx->carnet = nullptr;
        }
    }

    void ouvertDepuisLAccueil() {
        Banc b;
        accueil a(*b.ctx);
        a.show();
        QCOMPARE(a.Command2->text(), QStringLiteral("Suivi des élèves"));
        QStringList vus;
        QTimer guet;
        connect(&guet, &QTimer::timeout, [&] {
            auto* w = qobject_cast<SuiviEleves*>(QApplication::activeModalWidget());
            if (w && !w->calculEnCours()) {
                guet.stop();
                vus << w->eleveCb->currentText() << QString::number(w->vue->statistiques().total());
                QTimer::singleShot(0, w, [w] { w->fermer->click(); });
            }
        });
        guet.start(2);
        QTest::mouseClick(a.Command2, Qt::LeftButton);
        QCOMPARE(vus, (QStringList{QStringLiteral("Zoé"), QStringLiteral("4")}));
    }
};

QTEST_MAIN(TestSuiviEleves)
#include "tst_suiviEleves.moc"
