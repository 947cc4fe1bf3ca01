// The five documents a user saves, each from its own window as a teacher or a pupil
// clicks: "Exporter en CSV" and "Rapport PDF" in Suivi des élèves, "Enregistrer en PDF…"
// of the error records, of the worksheet and of the Conjugueur. On a full disk or over a
// protected file, the older file is left byte for byte and nothing else appears beside it,
// the message box says why in French and never that anything was saved; with room again,
// the same click writes a whole file that a reader opens.
#include "BancDEssai.h"
#include "DisqueEssai.h"
#include "fiches/FicheExercices.h"
#include "fiches/SelectionFiche.h"
#include "help/Conjugueur.h"
#include "results/SuiviEleves.h"
#include "suivi/CarnetSuivi.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

namespace {
enum Document { Csv, Rapport, Erreurs, Fiche, Conjugaison };

ReponseJugee reponse(int minute, bool juste, const char* donnee) {
    ReponseJugee r;
    r.eleve = QStringLiteral("Zoé");
    r.niveau = QStringLiteral("CE2");
    r.instant = QDateTime(QDate(2026, 12, 9), QTime(9, minute));
    r.exercice = 1;
    r.infinitif = QStringLiteral("aller");
    r.temps = QStringLiteral("au PRÉSENT");
    r.juste = juste;
    r.reponse = QString::fromUtf8(donnee);
    r.attendue = QStringLiteral("allons");
    r.secondes = 5;
    return r;
}

struct Banc : BancDEssai {
    CarnetSuivi carnet{dossier.filePath(QStringLiteral("suivi.sqlite")), &p};
    std::shared_ptr<DisqueEssai> disque = std::make_shared<DisqueEssai>();
    Banc() {
        ctx->carnet = &carnet;
        p.disque = disque;
        p.instant = QDateTime(QDate(2026, 12, 13), QTime(17, 0));
        etat.nbJoueurs = 1;
        etat.nomJoueur1 = QStringLiteral("Zoé");
        carnet.noter(reponse(0, false, "alons"));
        carnet.noter(reponse(1, true, "allons"));
        erreurs->ecrireEnTete(1, QStringLiteral("CE2"), etat.nomJoueur1);
        erreurs->noteErreur(1, QStringLiteral("Ta réponse :        nous alons"), 1, 1);
        erreurs->noteErreur(1, QStringLiteral("La bonne réponse était : nous allons"), 2, 0);
    }
};

SelectionFiche ce2() {
    SelectionFiche s;
    s.codesTemps = QStringLiteral("def");
    s.familles[1] = {0, 9};
    s.familles[3] = {56, 57};
    return s;
}

// Clicks the document's save button in its own window, the path already queued.
void enregistrer(Banc& b, Document d) {
    switch (d) {
    case Csv:
    case Rapport: {
        SuiviEleves w(*b.ctx);
        w.show();
        QPushButton* bouton = d == Csv ? w.exporterCsv : w.rapportPdf;
        // The figures are summed on their own thread; the exports wait for them.
        QVERIFY(QTest::qWaitFor([bouton] { return bouton->isEnabled(); }, 30000));
        QSignalSpy exporte(&w, &SuiviEleves::exportTermine);
        QTest::mouseClick(bouton, Qt::LeftButton);
        // The CSV file is made on that thread too, and written when it is whole.
        if (d == Csv) QVERIFY(exporte.wait(30000));
        break;
    }
    case Erreurs: {
        imprimerc& f = *b.erreurs;
        bool vu = false;
        QTimer::singleShot(0, [&] {
            if (QApplication::activeModalWidget() != &f) return;
            vu = true;
            QTest::mouseClick(f.Command7, Qt::LeftButton);
            f.hide();
        });
        f.afficherErreurs(b.etat, 1);
        QVERIFY(vu);
        break;
    }
    case Fiche: {
        FicheExercices f(*b.ctx);
        f.montrer(ce2());
        QTest::mouseClick(f.pdfBt, Qt::LeftButton);
        break;
    }
    case Conjugaison: {
        Conjugueur w(*b.ctx);
        w.show();
        QTest::keyClicks(w.verbeTxt, QStringLiteral("payer"));
        if (w.completion->popup()->isVisible())
            QTest::keyClick(w.completion->popup(), Qt::Key_Escape);
        QTest::keyClick(w.verbeTxt, Qt::Key_Return);
        QVERIFY(w.pdfBtn->isEnabled());
        QTest::mouseClick(w.pdfBtn, Qt::LeftButton);
        break;
    }
    }
}

QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString pdfEnTexte(const QString& chemin) {
    QProcess outil;
    outil.start(QStringLiteral("pdftotext"), {chemin, QStringLiteral("-")});
    if (!outil.waitForFinished(30000)) return QString();
    return QString::fromUtf8(outil.readAllStandardOutput());
}
} // namespace

class TestDocumentsEnregistres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed to read the PDF files back");
    }

    void pannes_data() {
        QTest::addColumn<int>("document");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("lu"); // in the whole file, read back
        QTest::addColumn<bool>("disquePlein"); // otherwise a protected file
        QTest::addColumn<QString>("raison");
        const struct {
            Document document;
            const char* nom;
            const char* fichier;
            const char* lu;
        } documents[] = {
            {Csv, "CSV", "suivi-Zoé.csv", "Zoé;CE2;09/12/2026;09:00:00;1. Conjuguer;aller;;;Présent;;;faux;alons;allons;5,0"},
            {Rapport, "rapport", "suivi-Zoé.pdf", "Suivi de Zoé"},
            {Erreurs, "erreurs", "Erreurs de Zoé.pdf", "nous alons"},
            {Fiche, "fiche", "Fiche.pdf", "Page 1 sur"},
            {Conjugaison, "Conjugueur", "Conjugaison de payer.pdf", "PAYER"},
        };
        for (const auto& d : documents) {
            QTest::addRow("%s, disque plein", d.nom)
                << int(d.document) << QString::fromUtf8(d.fichier) << QString::fromUtf8(d.lu)
                << true << QStringLiteral("Le disque est plein");
            QTest::addRow("%s, fichier protégé", d.nom)
                << int(d.document) << QString::fromUtf8(d.fichier) << QString::fromUtf8(d.lu)
                << false << QStringLiteral("protégé en écriture");
        }
    }
    void pannes() {
        QFETCH(int, document);
        QFETCH(QString, fichier);
        QFETCH(QString, lu);
        QFETCH(bool, disquePlein);
        QFETCH(QString, raison);
        Banc b;
        QVERIFY(b.dossier.isValid());
        QDir documents(b.dossier.filePath(QStringLiteral("documents")));
        QVERIFY(documents.mkpath(QStringLiteral(".")));
        const QString chemin = documents.filePath(fichier);
        const QByteArray ancien = QByteArrayLiteral("l'ancien fichier, entier\n");
        {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ancien);
        }

        if (disquePlein)
            b.disque->octetsPossibles = 100;
        else
            b.disque->refuserOuverture = true;
        b.p.fichiersChoisis.push_back(chemin);
        enregistrer(b, Document(document));
        QVERIFY(b.p.fichiersChoisis.empty());
        QCOMPARE(contenu(chemin), ancien);
        QCOMPARE(documents.entryList(QDir::Files | QDir::Hidden), QStringList{fichier});
        QCOMPARE(b.p.messages.size(), 1);
        const PlateformeScriptee::Message m = b.p.messages.takeFirst();
        QCOMPARE(m.titre, QStringLiteral("Attention"));
        QCOMPARE(m.icone, Plateforme::Icone::Exclamation);
        QVERIFY2(m.texte.contains(chemin) && m.texte.contains(raison) &&
                     m.texte.contains(QStringLiteral("n'a pas été modifié")),
                 qPrintable(m.texte));
        // (The path is left out: the test's own folder is named after it.)
        QVERIFY2(!QString(m.texte).remove(chemin).contains(QStringLiteral("enregistr"),
                                                           Qt::CaseInsensitive),
                 qPrintable(m.texte));

        // Room again: the same click writes the whole document.
        b.disque->octetsPossibles = -1;
        b.disque->refuserOuverture = false;
        b.p.fichiersChoisis.push_back(chemin);
        enregistrer(b, Document(document));
        QCOMPARE(b.disque->remplacements, 1);
        QCOMPARE(documents.entryList(QDir::Files | QDir::Hidden), QStringList{fichier});
        const QString texte = document == Csv ? QString::fromUtf8(contenu(chemin))
                                              : pdfEnTexte(chemin);
        QVERIFY2(texte.contains(lu), qPrintable(texte));
        // Told where it is, where the window has always said so.
        if (document == Erreurs || document == Fiche || document == Conjugaison) {
            QCOMPARE(b.p.messages.size(), 1);
            QCOMPARE(b.p.messages[0].titre, QStringLiteral("Enregistrer en PDF"));
            QVERIFY(b.p.messages[0].texte.contains(QStringLiteral(" enregistrée")));
            QVERIFY(b.p.messages[0].texte.endsWith(chemin));
        } else {
            QVERIFY(b.p.messages.isEmpty());
        }
    }
};

QTEST_MAIN(TestDocumentsEnregistres)
#include "tst_documentsEnregistres.moc"
