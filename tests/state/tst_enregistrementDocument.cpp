// The one way a document is saved: whole or not at all. A full disk or a protected file
// (played by the test's way to the disk, and by a real full file system where the machine
// lets the test mount one), a missing folder or a folder's name leave the older file of
// that name byte for byte and no stray file beside it, with a French reason; the platform's
// message box says "enregistré" only for a whole file.
#include "DisqueEssai.h"
#include "state/EnregistrementDocument.h"
#include "state/PlateformeScriptee.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>

namespace {
QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void poser(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}

// A document of a few pages' size, different in every byte from the old one.
QByteArray document(qsizetype taille = 20000) {
    QByteArray d;
    d.reserve(taille);
    while (d.size() < taille)
        d += QByteArrayLiteral("ligne du nouveau document, ");
    return d.left(taille);
}

const QByteArray ancien = QByteArrayLiteral("%PDF-1.4 l'ancien document, entier et lisible\n%%EOF\n");

enum Panne { DisquePlein, FichierProtege, DossierAbsent, FichierPourDossier, DossierPourFichier };
} // namespace

class TestEnregistrementDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void echecs_data() {
        QTest::addColumn<int>("panne");
        QTest::addColumn<qint64>("octetsPossibles"); // for a full disk
        QTest::addColumn<QString>("raison");
        QTest::newRow("disque plein dès le premier octet")
            << int(DisquePlein) << qint64(0) << "Le disque est plein";
        QTest::newRow("disque plein après une page")
            << int(DisquePlein) << qint64(4096) << "Le disque est plein";
        QTest::newRow("disque plein au dernier octet")
            << int(DisquePlein) << qint64(19999) << "Le disque est plein";
        QTest::newRow("fichier protégé") << int(FichierProtege) << qint64(-1)
                                         << "protégé en écriture";
        QTest::newRow("dossier absent") << int(DossierAbsent) << qint64(-1) << "n'existe pas";
        QTest::newRow("un fichier porte le nom du dossier")
            << int(FichierPourDossier) << qint64(-1) << "est un fichier, pas un dossier";
        QTest::newRow("un dossier porte le nom du fichier")
            << int(DossierPourFichier) << qint64(-1) << "Ce nom est celui d'un dossier";
    }
    void echecs() {
        QFETCH(int, panne);
        QFETCH(qint64, octetsPossibles);
        QFETCH(QString, raison);
        QTemporaryDir dossier;
        QString chemin = dossier.filePath(QStringLiteral("rapport.pdf"));
        poser(chemin, ancien);
        DisqueEssai disque;
        disque.octetsPossibles = octetsPossibles;
        disque.refuserOuverture = panne == FichierProtege;
        if (panne == DossierAbsent) chemin = dossier.filePath(QStringLiteral("absent/rapport.pdf"));
        if (panne == FichierPourDossier) chemin = dossier.filePath(QStringLiteral("rapport.pdf/x.pdf"));
        if (panne == DossierPourFichier) {
            QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("pris.pdf")));
            chemin = dossier.filePath(QStringLiteral("pris.pdf"));
        }
        const QStringList avant = QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        const EnregistrementDocument::Resultat r =
            EnregistrementDocument::ecrire(chemin, document(), disque);
        QVERIFY(!r.entier);
        QVERIFY2(r.raison.contains(raison), qPrintable(r.raison));
        QCOMPARE(disque.remplacements, 0);
        QCOMPARE(contenu(dossier.filePath(QStringLiteral("rapport.pdf"))), ancien);
        // No temporary file left behind.
        QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 avant);
    }

    void remplaceEnEntier() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("suivi-Zoé.csv"));
        poser(chemin, ancien);
        DisqueEssai disque;
        const EnregistrementDocument::Resultat r =
            EnregistrementDocument::ecrire(chemin, document(), disque);
        QVERIFY(r.entier);
        QVERIFY(r.raison.isEmpty());
        QCOMPARE(disque.remplacements, 1);
        QCOMPARE(contenu(chemin), document());
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("suivi-Zoé.csv")});
    }

    void vraiDisquePlein() {
        // A small memory file system that the test fills, when this machine lets the test
        // mount one (root with the right to mount); the way to the disk above covers the rest.
        QTemporaryDir dossier;
        const QByteArray point = QFile::encodeName(dossier.path());
        if (::mount("tmpfs", point.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("no tmpfs can be mounted here");
        struct Demontage {
            QByteArray point;
            ~Demontage() { ::umount2(point.constData(), MNT_DETACH); }
        } demontage{point};

        const QString chemin = dossier.filePath(QStringLiteral("fiche.pdf"));
        poser(chemin, ancien);
        AccesDisque disque;
        // Room for the small document, not for one of a hundred kB.
        QVERIFY(!EnregistrementDocument::ecrire(chemin, document(100000), disque).entier);
        QCOMPARE(contenu(chemin), ancien);
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("fiche.pdf")});

        // Filled to the last byte: nothing of the new one reaches the disk.
        {
            QFile bourrage(dossier.filePath(QStringLiteral("bourrage")));
            QVERIFY(bourrage.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray bloc(1024, 'x');
            for (int i = 0; i < 1000 && bourrage.write(bloc) == bloc.size(); ++i) {}
            bourrage.write(QByteArray(1, 'x'));
        }
        const EnregistrementDocument::Resultat r =
            EnregistrementDocument::ecrire(chemin, document(200), disque);
        QVERIFY(!r.entier);
        QVERIFY2(r.raison.startsWith(QStringLiteral("Le disque est plein")), qPrintable(r.raison));
        QCOMPARE(contenu(chemin), ancien);

        QFile::remove(dossier.filePath(QStringLiteral("bourrage")));
        QVERIFY(EnregistrementDocument::ecrire(chemin, document(200), disque).entier);
        QCOMPARE(contenu(chemin), document(200));
    }

    // The whole exchange with the user: the question, the extension, the document made
    // only once a place is chosen, and what the message box says.
    void enregistrerSous_data() {
        QTest::addColumn<QString>("choisi"); // empty: given up
        QTest::addColumn<QString>("ecrit");
        QTest::addColumn<bool>("plein");
        QTest::addColumn<bool>("documentFait");
        QTest::newRow("sans extension") << "fiche" << "fiche.pdf" << false << true;
        QTest::newRow("avec extension") << "fiche.pdf" << "fiche.pdf" << false << true;
        QTest::newRow("extension en capitales") << "fiche.PDF" << "fiche.PDF" << false << true;
        QTest::newRow("abandon") << "" << "" << false << true;
        QTest::newRow("disque plein") << "fiche.pdf" << "fiche.pdf" << true << true;
        QTest::newRow("document impossible") << "fiche.pdf" << "fiche.pdf" << false << false;
    }
    void enregistrerSous() {
        QFETCH(QString, choisi);
        QFETCH(QString, ecrit);
        QFETCH(bool, plein);
        QFETCH(bool, documentFait);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(ecrit);
        if (!ecrit.isEmpty()) poser(chemin, ancien);
        PlateformeScriptee p;
        auto disque = std::make_shared<DisqueEssai>();
        if (plein) disque->octetsPossibles = 100;
        p.disque = disque;
        if (!choisi.isEmpty()) p.fichiersChoisis.push_back(dossier.filePath(choisi));
        int fabrications = 0;

        const bool entier = EnregistrementDocument::enregistrerSous(
            p,
            EnregistrementDocument::pdf(QStringLiteral("Enregistrer la fiche en PDF"),
                                        QStringLiteral("Fiche.pdf"),
                                        QStringLiteral("La fiche est enregistrée dans :\r\n")),
            [&] {
                ++fabrications;
                return documentFait ? document() : QByteArray();
            });

        QCOMPARE(p.demandesFichier.size(), 1);
        QCOMPARE(p.demandesFichier[0].titre, QStringLiteral("Enregistrer la fiche en PDF"));
        QCOMPARE(p.demandesFichier[0].nomPropose, QStringLiteral("Fiche.pdf"));
        QCOMPARE(p.demandesFichier[0].filtre, QStringLiteral("Document PDF (*.pdf)"));
        if (choisi.isEmpty()) {
            QVERIFY(!entier);
            QCOMPARE(fabrications, 0);
            QVERIFY(p.messages.isEmpty());
            return;
        }
        QCOMPARE(fabrications, 1);
        QCOMPARE(p.messages.size(), 1);
        const PlateformeScriptee::Message& m = p.messages[0];
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ecrit});
        if (!plein && documentFait) {
            QVERIFY(entier);
            QCOMPARE(contenu(chemin), document());
            QCOMPARE(m.texte, QStringLiteral("La fiche est enregistrée dans :\r\n") + chemin);
            QCOMPARE(m.titre, QStringLiteral("Enregistrer en PDF"));
            QCOMPARE(m.icone, Plateforme::Icone::Information);
            return;
        }
        QVERIFY(!entier);
        QCOMPARE(contenu(chemin), ancien);
        QCOMPARE(m.titre, QStringLiteral("Attention"));
        QCOMPARE(m.icone, Plateforme::Icone::Exclamation);
        // (The path is left out: the test's own folder is named after it.)
        QVERIFY2(!QString(m.texte).remove(chemin).contains(QStringLiteral("enregistr"),
                                                           Qt::CaseInsensitive),
                 qPrintable(m.texte));
        QVERIFY(m.texte.startsWith(QStringLiteral("Le fichier n'a pas pu être écrit :\r\n") + chemin));
        QVERIFY(m.texte.contains(plein ? QStringLiteral("Le disque est plein")
                                       : QStringLiteral("Le document n'a pas pu être préparé.")));
        QVERIFY(m.texte.endsWith(QStringLiteral("Le fichier qui portait déjà ce nom n'a pas été modifié.")));
    }

    // Nothing to say on success (the CSV export): the box stays closed, a failure is told.
    void sansMessageDeReussite() {
        QTemporaryDir dossier;
        PlateformeScriptee p;
        p.fichiersChoisis = {dossier.filePath(QStringLiteral("zoe")),
                             dossier.filePath(QStringLiteral("absent/zoe.csv"))};
        const EnregistrementDocument::Demande csv{
            .titre = QStringLiteral("Exporter les réponses"),
            .nomPropose = QStringLiteral("suivi-Zoé.csv"),
            .filtre = QStringLiteral("Fichier CSV (*.csv)"),
            .extension = QStringLiteral(".csv")};
        QVERIFY(EnregistrementDocument::enregistrerSous(p, csv, [] { return QByteArray("a;b\n"); }));
        QCOMPARE(contenu(dossier.filePath(QStringLiteral("zoe.csv"))), QByteArray("a;b\n"));
        QVERIFY(p.messages.isEmpty());
        QVERIFY(!EnregistrementDocument::enregistrerSous(p, csv, [] { return QByteArray("a;b\n"); }));
        QCOMPARE(p.messages.size(), 1);
        QVERIFY(p.messages[0].texte.contains(QStringLiteral("n'existe pas")));
        QVERIFY(!p.messages[0].texte.contains(QStringLiteral("n'a pas été modifié")));
    }
};

QTEST_GUILESS_MAIN(TestEnregistrementDocument)
#include "tst_enregistrementDocument.moc"
