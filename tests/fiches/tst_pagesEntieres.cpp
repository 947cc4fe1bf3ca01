// Printed pages read as a pupil reads them: a worksheet's sentence never leaves its
// bracket alone at the top of the next page, and the Conjugueur's PDF keeps each tense's
// table on one page. Both are read back page by page with pdftotext.
#include "engine/Catalogue.h"
#include "fiches/DocumentFiche.h"
#include "fiches/RedactionFiche.h"
#include "fiches/SelectionFiche.h"
#include "fiches/TirageFiche.h"
#include "help/DocumentConjugaison.h"
#include "help/EnregistrementPdf.h"
#include "help/TablesConjugaison.h"
#include "state/PlateformeScriptee.h"

#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {
// Each page's lines, blanks made single, empty lines and page numbers left out. Only what
// lies between the top and bottom margins (in millimetres) is read: a text document drawn
// page after page also leaves, clipped out of sight, the lines of the pages around it.
QList<QStringList> pagesDuPdf(const QString& fichier, double margeHaut, double margeBas) {
    const auto points = [](double mm) { return QString::number(qRound(mm / 25.4 * 72)); };
    QProcess lecture;
    lecture.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-x"),
                   QStringLiteral("0"), QStringLiteral("-y"), points(margeHaut),
                   QStringLiteral("-W"), points(210), QStringLiteral("-H"),
                   points(297 - margeHaut - margeBas), fichier, QStringLiteral("-")});
    if (!lecture.waitForFinished(60000) || lecture.exitCode() != 0) return {};
    static const QRegularExpression pied(QStringLiteral("^Page \\d+ sur \\d+$"));
    QList<QStringList> pages;
    const QStringList textes = QString::fromUtf8(lecture.readAllStandardOutput()).split(QChar(0x0C));
    for (const QString& texte : textes) {
        QStringList lignes;
        for (const QString& ligne : texte.split(QLatin1Char('\n'))) {
            const QString s = ligne.simplified();
            if (!s.isEmpty() && !pied.match(s).hasMatch()) lignes << s;
        }
        if (!lignes.isEmpty()) pages << lignes;
    }
    return pages;
}

// Without the no-break spaces of the bracket, as pdftotext gives them back.
QString simple(QString texte) {
    return texte.replace(QChar(QChar::Nbsp), QLatin1Char(' ')).remove(QChar(0x2060)).simplified();
}

SelectionFiche longuesPhrases() {
    SelectionFiche s;
    s.codesTemps = QStringLiteral("defghij");
    s.familles[1] = {0, 9, 12};
    s.familles[2] = {1};
    s.familles[3] = {56, 57, 58, 70, 80};
    s.pronominaux = true;
    return s;
}
} // namespace

class TestPagesEntieres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed to read the PDF back");
    }

    void phraseEtIndication_data() {
        QTest::addColumn<int>("genre");
        QTest::addColumn<int>("graine");
        for (int genre : {1, 3, 5})
            for (int graine = 1; graine <= 4; ++graine)
                QTest::addRow("exercice %d, tirage %d", genre, graine) << genre << graine;
    }
    // On every page of the sentences, each sentence's bracket is on the page of its
    // number: no page starts with the end of the previous page's sentence.
    void phraseEtIndication() {
        QFETCH(int, genre);
        QFETCH(int, graine);
        PlateformeScriptee p;
        for (int i = 0; i < graine * 7; ++i) p.aleatoire();
        const TirageFiche::Resultat tirage = TirageFiche::tirer(longuesPhrases(), genre, 40, p);
        QVERIFY(tirage.phrases.size() >= 30);
        const DocumentFiche fiche(genre, tirage.phrases);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("fiche.pdf"));
        {
            QPdfWriter pdf(chemin);
            pdf.setResolution(300);
            QVERIFY(fiche.peindre(pdf));
        }
        const QList<QStringList> pages =
            pagesDuPdf(chemin, DocumentFiche::margeHaut, DocumentFiche::margeBas);
        QVERIFY(pages.size() >= 3);

        static const QRegularExpression numero(QStringLiteral("^(\\d+)\\."));
        int vues = 0;
        bool corrige = false;
        for (qsizetype page = 0; page < pages.size() && !corrige; ++page) {
            QStringList lignes = pages.at(page);
            const qsizetype debutCorrige =
                lignes.indexOf(QRegularExpression(QStringLiteral("^Corrigé.*")));
            if (debutCorrige >= 0) {
                lignes = lignes.mid(0, debutCorrige);
                corrige = true;
            }
            if (lignes.isEmpty()) break;
            // Each page's text, joined, holds whole sentences only: for every number on
            // the page, its bracket follows before the next number or the page's end.
            const QString texte = simple(lignes.join(QLatin1Char(' ')));
            if (page > 0)
                QVERIFY2(numero.match(lignes.first()).hasMatch(),
                         qPrintable(QStringLiteral("page %1 starts with: ").arg(page + 1) +
                                    lignes.first()));
            for (int n = vues + 1; n <= int(tirage.phrases.size()); ++n) {
                const qsizetype debut = texte.indexOf(QRegularExpression(
                    QStringLiteral("(^| )%1\\. ").arg(n)));
                if (debut < 0) break;
                const QString indication =
                    simple(RedactionFiche::ligne(tirage.phrases.at(n - 1), genre).indication);
                const qsizetype suivant = texte.indexOf(
                    QRegularExpression(QStringLiteral(" %1\\. ").arg(n + 1)), debut);
                const QString phrase = texte.mid(debut, suivant < 0 ? -1 : suivant - debut);
                QVERIFY2(phrase.contains(indication),
                         qPrintable(QStringLiteral("page %1: ").arg(page + 1) + phrase +
                                    QStringLiteral(" / ") + indication));
                vues = n;
            }
        }
        QCOMPARE(vues, int(tirage.phrases.size()));
    }

    void tempsSurUnePage_data() {
        QTest::addColumn<QString>("verbe");
        QTest::addColumn<int>("pages");
        QTest::newRow("s'asseoir, deux formes") << "s'asseoir" << 2;
        QTest::newRow("rentrer, deux auxiliaires") << "rentrer" << 1;
        QTest::newRow("appeler") << "appeler" << 1;
        QTest::newRow("se souvenir") << "se souvenir" << 1;
    }
    // Every tense's title and its forms are on one page of the Conjugueur's PDF.
    void tempsSurUnePage() {
        QFETCH(QString, verbe);
        QFETCH(int, pages);
        const QList<VerbeCatalogue> trouves = Catalogue::chercher(verbe);
        QVERIFY(!trouves.isEmpty());
        const TablesConjugaison tables = TablesConjugaison::construire(trouves.first());
        const std::unique_ptr<QTextDocument> document = DocumentConjugaison::construire(tables);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("conjugaison.pdf"));
        {
            QFile fichier(chemin);
            QVERIFY(fichier.open(QIODevice::WriteOnly));
            const QByteArray pdf = EnregistrementPdf::pdf(*document, verbe);
            QVERIFY(!pdf.isEmpty());
            QCOMPARE(fichier.write(pdf), pdf.size());
        }
        const QList<QStringList> lues = pagesDuPdf(chemin, 15, 15);
        QCOMPARE(lues.size(), pages);

        for (const TablesConjugaison::Tableau& t : tables.tableaux) {
            qsizetype page = -1;
            for (qsizetype i = 0; i < lues.size() && page < 0; ++i)
                if (lues.at(i).join(QLatin1Char(' ')).contains(t.titre)) page = i;
            QVERIFY2(page >= 0, qPrintable(t.titre));
            const QString texte = lues.at(page).join(QLatin1Char(' '));
            for (const TablesConjugaison::Ligne& l : t.lignes) {
                const QString forme = simple(TablesConjugaison::texte(l));
                QVERIFY2(texte.contains(forme),
                         qPrintable(t.titre + QStringLiteral(": ") + forme +
                                    QStringLiteral(" not on page ") + QString::number(page + 1)));
            }
        }
    }
};

QTEST_MAIN(TestPagesEntieres)
#include "tst_pagesEntieres.moc"
