// The error records: the heading the levels window writes, the coloured lines of the
// exercises, the window that shows one player's record at a time, and printing the record
// that is shown.
#include "help/EnregistrementPdf.h"
#include "help/TexteRiche.h"
#include "help/imprimerc.h"
#include "state/EtatJeu.h"
#include "state/PlateformeScriptee.h"
#include "state/ui/Fenetres.h"
#include "state/ui/PlateformeQt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>
#include <functional>

using Fenetres::enPixels;

namespace {
// Used to spell out the expected heading, which pads with plain spaces: 103 after the date, before
// the level, and 72 before the player's name.
QString blancs(int n) {
    return QString(n, QLatin1Char(' '));
}

// A wrong answer as an exercise writes it.
void noterFaute(imprimerc& f, int joueur, const QString& reponse, const QString& correction) {
    // The last two arguments choose the look of the line, as lignesDuRecord checks: the third
    // picks the colour (0 black, 1 red, 2 blue) and the fourth bold (1) or regular (0). So this
    // writes a bold black instruction, a regular black sentence, a bold red wrong answer and a
    // regular blue correction.
    f.noteErreur(joueur, QStringLiteral("Conjugue le verbe au présent."), 0, 1);
    f.noteErreur(joueur, QStringLiteral("Nous ... (chanter) une chanson."), 0, 0);
    f.noteErreur(joueur, QStringLiteral("Ta réponse :        ") + reponse, 1, 1);
    f.noteErreur(joueur, QStringLiteral("La bonne réponse était : ") + correction, 2, 0);
}

// Runs `agir` on the record window once it is open modally; the window must be gone from
// the screen when afficherErreurs returns.
bool pendantAffichage(imprimerc& f, const EtatJeu& etat, int joueur,
                      const std::function<void()>& agir) {
    // The zero-delay timer fires only once an event loop runs, which here is the modal loop that
    // afficherErreurs enters. So `vu` stays false if the window never became the active modal
    // widget. In that case `agir` is never run.
    bool vu = false;
    QTimer::singleShot(0, [&] {
        if (QApplication::activeModalWidget() != &f) return;
        vu = true;
        agir();
        // Clicking "Suite" is how a pupil leaves. The extra hide makes sure the modal loop ends
        // even if `agir` left the window in another state, so afficherErreurs returns and the test
        // does not hang.
        if (f.isVisible()) QTest::mouseClick(f.Command2, Qt::LeftButton);
        if (f.isVisible()) f.hide();
    });
    f.afficherErreurs(etat, joueur);
    return vu;
}
} // namespace

class TstImprimerc : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void enTete_data();
    void enTete();
    void enTeteRemplaceLeRecord();
    void lignesDuRecord();
    void unJoueur();
    void imprimeLeRecordMontre();
    void nomAvecEsperluette();
    void impressionPdf();
    void impressionImpossibleSignalee();
    void imprimanteSansFichier();
    void enregistrementPdf_data();
    void enregistrementPdf();
    void enregistrementPdfImpossible_data();
    void enregistrementPdfImpossible();
    void enregistrementPdfAbandonne();
    void nomPropose_data();
    void nomPropose();
};

// Each row pins the heading layout: date line + 103 blanks + level + CRLF, time + CRLF, 72 blanks
// + name, then three CRLFs. The rows cover a day without leading zero ("1 février"), an hour
// without leading zero with seconds dropped ("9:07" from 9:07:42), a month with an accent,
// midnight as "0:00", and an empty name, which leaves the 72 blanks followed directly by the
// CRLFs.
void TstImprimerc::enTete_data() {
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QString>("niveau");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("attendu");

    const QString crlf = QStringLiteral("\r\n");
    QTest::newRow("samedi matin") << QDateTime(QDate(2026, 12, 12), QTime(10, 5))
                                  << QStringLiteral("CM1") << QStringLiteral("Léa")
                                  << QStringLiteral("samedi 12 décembre 2026") + blancs(103) +
                                         QStringLiteral("CM1") + crlf + QStringLiteral("10:05") +
                                         crlf + blancs(72) + QStringLiteral("Léa") + crlf + crlf +
                                         crlf;
    QTest::newRow("premier du mois, avant 10 h")
        << QDateTime(QDate(2027, 2, 1), QTime(9, 7, 42)) << QStringLiteral("CP")
        << QStringLiteral("Noé")
        << QStringLiteral("lundi 1 février 2027") + blancs(103) + QStringLiteral("CP") + crlf +
               QStringLiteral("9:07") + crlf + blancs(72) + QStringLiteral("Noé") + crlf + crlf +
               crlf;
    QTest::newRow("août, tard le soir")
        << QDateTime(QDate(2025, 8, 31), QTime(23, 59)) << QStringLiteral("ADO")
        << QStringLiteral("Zoé")
        << QStringLiteral("dimanche 31 août 2025") + blancs(103) + QStringLiteral("ADO") + crlf +
               QStringLiteral("23:59") + crlf + blancs(72) + QStringLiteral("Zoé") + crlf + crlf +
               crlf;
    QTest::newRow("minuit, nom vide")
        << QDateTime(QDate(2026, 5, 20), QTime(0, 0)) << QStringLiteral("CE2") << QString()
        << QStringLiteral("mercredi 20 mai 2026") + blancs(103) + QStringLiteral("CE2") + crlf +
               QStringLiteral("0:00") + crlf + blancs(72) + crlf + crlf + crlf;
}

void TstImprimerc::enTete() {
    QFETCH(QDateTime, instant);
    QFETCH(QString, niveau);
    QFETCH(QString, nom);
    QFETCH(QString, attendu);

    // The scripted platform stands in for the clock, so the heading's date and time come from
    // `p.instant`.
    PlateformeScriptee p;
    p.instant = instant;
    imprimerc f(p);
    f.ecrireEnTete(2, niveau, nom);
    QCOMPARE(f.texteRiche(2)->texteBrut(), attendu);
    // The static texteEnTete must give exactly what ecrireEnTete writes into the record, so the
    // two can be compared directly.
    QCOMPARE(imprimerc::texteEnTete(instant, niveau, nom), attendu);
    // Only that player's record.
    QVERIFY(f.texteRiche(1)->document()->isEmpty());
}

void TstImprimerc::enTeteRemplaceLeRecord() {
    PlateformeScriptee p;
    imprimerc f(p);
    f.ecrireEnTete(1, QStringLiteral("CE1"), QStringLiteral("Léa"));
    noterFaute(f, 1, QStringLiteral("chantont"), QStringLiteral("chantons"));
    // The clock is moved only after the first heading, so the date checked below proves that the
    // text is the second heading's and not the first left in place.
    p.instant = QDateTime(QDate(2026, 12, 13), QTime(14, 30));
    f.ecrireEnTete(1, QStringLiteral("CE2"), QStringLiteral("Léa"));

    const QString t = f.texteRiche(1)->texteBrut();
    QVERIFY(t.startsWith(QStringLiteral("dimanche 13 décembre 2026")));
    QVERIFY(!t.contains(QStringLiteral("chantont")));
    QVERIFY(!t.contains(QStringLiteral("CE1")));
    // The heading alone, in black regular letters.
    const QTextDocument* d = f.rtb(1)->document();
    // Every fragment is checked, so the red and bold formats used by the fault lines must not
    // carry over into a fresh heading.
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QCOMPARE(it.fragment().charFormat().foreground().color(), QColor(0, 0, 0));
            QVERIFY(it.fragment().charFormat().fontWeight() < QFont::Bold);
        }
}

void TstImprimerc::lignesDuRecord() {
    PlateformeScriptee p;
    imprimerc f(p);
    f.ecrireEnTete(1, QStringLiteral("CM2"), QStringLiteral("Léa"));
    noterFaute(f, 1, QStringLiteral("chantont"), QStringLiteral("chantons"));

    struct Attendu {
        QString texte;
        QColor couleur;
        bool gras;
    };
    const QList<Attendu> attendus{
        {QStringLiteral("Léa"), QColor(0, 0, 0), false},
        {QStringLiteral("Conjugue le verbe au présent."), QColor(0, 0, 0), true},
        {QStringLiteral("Nous ... (chanter) une chanson."), QColor(0, 0, 0), false},
        {QStringLiteral("Ta réponse :        chantont"), QColor(255, 0, 0), true},
        {QStringLiteral("La bonne réponse était : chantons"), QColor(0, 0, 255), false},
    };
    QList<Attendu> lus;
    const QTextDocument* d = f.rtb(1)->document();
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        if (!b.text().trimmed().isEmpty()) {
            // Only the first fragment's format is read; each recorded line is expected to carry a
            // single colour and weight.
            const QTextCharFormat cf = b.begin().fragment().charFormat();
            lus << Attendu{b.text().trimmed(), cf.foreground().color(),
                           cf.fontWeight() >= QFont::Bold};
        }
    // The heading's three lines (date, time, name), then the four lines of the answer.
    QCOMPARE(lus.size(), 7);
    // The offset of 2 skips the date-and-level line and the time line, so attendus[0] (the name)
    // lines up with the third non-blank block.
    for (int i = 0; i < attendus.size(); ++i) {
        QCOMPARE(lus[i + 2].texte, attendus[i].texte);
        QCOMPARE(lus[i + 2].couleur, attendus[i].couleur);
        QCOMPARE(lus[i + 2].gras, attendus[i].gras);
    }
    // Each line comes after a line break: the heading's three breaks, then one per line.
    QVERIFY(f.texteRiche(1)->texteBrut().contains(
        QStringLiteral("Léa\r\n\r\n\r\n\r\nConjugue le verbe au présent.\r\nNous")));
}

void TstImprimerc::unJoueur() {
    PlateformeScriptee p;
    imprimerc f(p);
    EtatJeu etat;
    // With one player, only player 1's button shows; player 2's name is set to prove that it is
    // ignored.
    etat.nbJoueurs = 1;
    etat.nomJoueur1 = QStringLiteral("Léa");
    etat.nomJoueur2 = QStringLiteral("Noé");
    const bool vu = pendantAffichage(f, etat, 1, [&] {
        QCOMPARE(f.objectName(), QStringLiteral("imprimerc"));
        QVERIFY(f.Command5->isVisible());
        QCOMPARE(f.Command5->text(), QStringLiteral("Léa"));
        QVERIFY(!f.Command6->isVisible());
        QVERIFY(f.Command2->isVisible());
        QCOMPARE(f.Command2->text(), QStringLiteral("Suite"));
        QCOMPARE(f.Command2->toolTip(), QStringLiteral("A bientôt."));
        QCOMPARE(f.Command1->toolTip(), QStringLiteral("Imprimer les erreurs"));
        QCOMPARE(f.Command5->toolTip(), QStringLiteral("Voir les graphiques"));
        QVERIFY(f.Command1->isDefault());
        QVERIFY(f.rtb(1)->isVisible());
        QVERIFY(!f.rtb(2)->isVisible());
        // The two records lie on top of each other at the window's top left.
        const QRect attendu(0, 0, enPixels(8700), enPixels(5910));
        QCOMPARE(f.rtb(1)->geometry(), attendu);
        QCOMPARE(f.rtb(2)->geometry(), attendu);
        QTest::mouseClick(f.Command2, Qt::LeftButton);
        QVERIFY(!f.isVisible());
    });
    QVERIFY(vu);
    // "Suite" only hides the window: records and choice stay for the next showing.
    f.noteErreur(1, QStringLiteral("encore"), 1, 1);
    QVERIFY(f.texteRiche(1)->texteBrut().contains(QStringLiteral("\r\nencore")));
    // coco() holds the number of the record being shown; it is still 1 after the window closes.
    QCOMPARE(f.coco(), 1);
}

void TstImprimerc::imprimeLeRecordMontre() {
    PlateformeScriptee p;
    imprimerc f(p);
    EtatJeu etat;
    etat.nbJoueurs = 2;
    etat.nomJoueur1 = QStringLiteral("Léa");
    etat.nomJoueur2 = QStringLiteral("Noé");
    f.ecrireEnTete(1, QStringLiteral("CE1"), etat.nomJoueur1);
    f.ecrireEnTete(2, QStringLiteral("CM2"), etat.nomJoueur2);
    noterFaute(f, 1, QStringLiteral("chantont"), QStringLiteral("chantons"));
    noterFaute(f, 2, QStringLiteral("finisson"), QStringLiteral("finissons"));
    const QString record1 = f.texteRiche(1)->texteBrut();
    const QString record2 = f.texteRiche(2)->texteBrut();
    QVERIFY(record1 != record2);

    // Order matters: print while player 1 is shown, switch to player 2 with Command6, print again,
    // then go back with Command5. The two printed texts must come out in that order.
    QVERIFY(pendantAffichage(f, etat, 1, [&] {
        QVERIFY(f.Command6->isVisible());
        QCOMPARE(f.Command6->text(), QStringLiteral("Noé"));
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QTest::mouseClick(f.Command6, Qt::LeftButton);
        QCOMPARE(f.coco(), 2);
        QVERIFY(f.rtb(2)->isVisible());
        QVERIFY(!f.rtb(1)->isVisible());
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QTest::mouseClick(f.Command5, Qt::LeftButton);
        QVERIFY(f.rtb(1)->isVisible());
        QVERIFY(!f.rtb(2)->isVisible());
        QCOMPARE(f.coco(), 1);
    }));
    // Each print sends the plain text of the record shown at that moment, so the list holds player
    // 1's record, then player 2's.
    QCOMPARE(p.impressions, (QStringList{record1, record2}));

    // From the menu straight to player 2, after player 1's record was printed.
    p.impressions.clear();
    // Opened for player 2 while player 1 was the last shown: the window starts on the record asked
    // for, not on the previous choice.
    QVERIFY(pendantAffichage(f, etat, 2, [&] {
        QVERIFY(f.rtb(2)->isVisible());
        QVERIFY(!f.rtb(1)->isVisible());
        QTest::mouseClick(f.Command1, Qt::LeftButton);
    }));
    QCOMPARE(p.impressions, QStringList{record2});
    // Printing leaves the window open; only "Suite" closed it.
    QVERIFY(p.messages.isEmpty());
}

void TstImprimerc::nomAvecEsperluette() {
    PlateformeScriptee p;
    imprimerc f(p);
    EtatJeu etat;
    etat.nbJoueurs = 2;
    etat.nomJoueur1 = QStringLiteral("Tom&Léa");
    etat.nomJoueur2 = QStringLiteral("<b>Noé</b>");
    QVERIFY(pendantAffichage(f, etat, 1, [&] {
        // Shown as typed: no keyboard shortcut made of the name.
        QCOMPARE(f.Command5->text(), QStringLiteral("Tom&&Léa"));
        QCOMPARE(f.Command6->text(), QStringLiteral("<b>Noé</b>"));
    }));
}

void TstImprimerc::impressionPdf() {
    // This test uses a real QPrinter writing PDF, read back by the poppler tool. Without the tool
    // the test fails rather than skips.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is needed to read the PDF back");

    PlateformeScriptee p;
    imprimerc f(p);
    f.ecrireEnTete(1, QStringLiteral("CM1"), QStringLiteral("Léa"));
    noterFaute(f, 1, QStringLiteral("chantont"), QStringLiteral("chantons"));
    const QString texte = f.texteRiche(1)->texteBrut();

    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString fichier = dossier.filePath(QStringLiteral("erreurs.pdf"));
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier);
    QVERIFY(PlateformeQt::imprimerTexteSur(imprimante, texte));

    QProcess lecture;
    lecture.start(pdftotext,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), fichier, QStringLiteral("-")});
    // A 30-second wait guards against a stuck pdftotext; the exit status and code must then show a
    // clean run.
    QVERIFY(lecture.waitForFinished(30000));
    QCOMPARE(lecture.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lecture.exitCode(), 0);
    const QString lu = QString::fromUtf8(lecture.readAllStandardOutput());
    // The page layout is the printer's: the words come back, and those of the wrong answer
    // in their order. The long run of blanks of the heading may wrap its level elsewhere,
    // and the page carries its number.
    const QRegularExpression espaces(QStringLiteral("\\s+"));
    QStringList motsLus = lu.split(espaces, Qt::SkipEmptyParts);
    QStringList motsRecord = texte.split(espaces, Qt::SkipEmptyParts);
    QVERIFY(!motsLus.isEmpty());
    // Without -layout, pdftotext puts the page number last. It is checked to be "1" and then
    // dropped so it does not spoil the word comparison.
    QCOMPARE(motsLus.last(), QStringLiteral("1"));
    motsLus.removeLast();
    // The heading's blanks may move the level, so exact order is compared only from the name
    // onward. The sorted comparison after that checks that no word was lost or added anywhere.
    const auto depuisLeNom = [](const QStringList& mots) {
        return mots.mid(mots.indexOf(QStringLiteral("Léa")));
    };
    QCOMPARE(depuisLeNom(motsLus), depuisLeNom(motsRecord));
    motsLus.sort();
    motsRecord.sort();
    QCOMPARE(motsLus, motsRecord);
    // One document, one page for a short record.
    QCOMPARE(lu.count(QChar(0x0C)), 1);
}

namespace {
// The text of a PDF file as poppler reads it, page layout kept.
QString texteDuPdf(const QString& fichier) {
    // An empty result means the tool is missing, timed out or failed; callers treat empty as
    // failure.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return QString();
    QProcess lecture;
    // -layout keeps each printed line on its own text line, which the line-by-line comparison of
    // lignesLues relies on.
    lecture.start(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-enc"),
                              QStringLiteral("UTF-8"), fichier, QStringLiteral("-")});
    if (!lecture.waitForFinished(30000) || lecture.exitCode() != 0) return QString();
    return QString::fromUtf8(lecture.readAllStandardOutput());
}

// The lines that hold words, each with its runs of blanks made one: what a reader sees
// of the record, whatever the widths the page gives to blanks.
QStringList lignesLues(const QString& texte) {
    QStringList lignes;
    // Splitting on runs of CR, LF and form feed drops blank lines and page breaks. simplified()
    // then turns the 103- and 72-blank paddings into single spaces, so the record and the PDF
    // compare line for line.
    for (const QString& l : texte.split(QRegularExpression(QStringLiteral("[\\r\\n\\f]+"))))
        if (!l.simplified().isEmpty()) lignes << l.simplified();
    return lignes;
}

EtatJeu deuxJoueurs() {
    EtatJeu etat;
    etat.nbJoueurs = 2;
    etat.nomJoueur1 = QStringLiteral("Léa");
    etat.nomJoueur2 = QStringLiteral("Noé");
    return etat;
}
} // namespace

void TstImprimerc::impressionImpossibleSignalee() {
    PlateformeScriptee p;
    // The scripted platform reports a failed print, as if no printer answered.
    p.impressionReussie = false;
    imprimerc f(p);
    const EtatJeu etat = deuxJoueurs();
    f.ecrireEnTete(2, QStringLiteral("CE2"), etat.nomJoueur2);
    QVERIFY(pendantAffichage(f, etat, 2, [&] {
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        // The window stays, with its way to keep the record in a file.
        QVERIFY(f.isVisible());
        QVERIFY(f.Command7->isVisible());
    }));
    // The print is still attempted once with player 2's record before the failure is reported.
    QCOMPARE(p.impressions, QStringList{f.texteRiche(2)->texteBrut()});
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages.first().texte,
             QStringLiteral("Les erreurs n'ont pas pu être imprimées : aucune imprimante n'a "
                            "répondu.\r\n\r\n Vérifie l'imprimante, ou clique sur « Enregistrer "
                            "en PDF… » pour les garder dans un fichier."));
    QCOMPARE(p.messages.first().titre, QStringLiteral("Attention"));
    QCOMPARE(p.messages.first().icone, Plateforme::Icone::Exclamation);

    // A printer that answers: not a word.
    p.messages.clear();
    p.impressionReussie = true;
    // The same window is shown again with a printer that answers.
    QVERIFY(pendantAffichage(f, etat, 2, [&] { QTest::mouseClick(f.Command1, Qt::LeftButton); }));
    QVERIFY(p.messages.isEmpty());
}

void TstImprimerc::imprimanteSansFichier() {
    // What Qt gives when no printer is installed: a PDF printer with no file, or a file
    // that cannot be written. Nothing comes out, and the platform says so.
    QTemporaryDir dossier;
    QPrinter sansNom(QPrinter::HighResolution);
    sansNom.setOutputFormat(QPrinter::PdfFormat);
    sansNom.setOutputFileName(QString());
    // Both printers must report failure: one has no output file name, the other points into a
    // folder that does not exist.
    QVERIFY(!PlateformeQt::imprimerTexteSur(sansNom, QStringLiteral("Léa")));
    QPrinter dossierAbsent(QPrinter::HighResolution);
    dossierAbsent.setOutputFormat(QPrinter::PdfFormat);
    dossierAbsent.setOutputFileName(dossier.filePath(QStringLiteral("absent/erreurs.pdf")));
    QVERIFY(!PlateformeQt::imprimerTexteSur(dossierAbsent, QStringLiteral("Léa")));
}

void TstImprimerc::enregistrementPdf_data() {
    QTest::addColumn<int>("fautes");
    QTest::addColumn<int>("joueur");
    QTest::newRow("une faute, joueur 1") << 1 << 1;
    QTest::newRow("une faute, joueur 2") << 1 << 2;
    // Ten faults is the dividing line checked at the end: one fault fits a page, thirty spill onto
    // several.
    QTest::newRow("trente fautes: plusieurs pages") << 30 << 1;
}

void TstImprimerc::enregistrementPdf() {
    QFETCH(int, fautes);
    QFETCH(int, joueur);
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils) is needed to read the PDF back");
    PlateformeScriptee p;
    imprimerc f(p);
    const EtatJeu etat = deuxJoueurs();
    f.ecrireEnTete(1, QStringLiteral("CM1"), etat.nomJoueur1);
    f.ecrireEnTete(2, QStringLiteral("CE2"), etat.nomJoueur2);
    for (int i = 0; i < fautes; ++i) {
        noterFaute(f, joueur, QStringLiteral("chantont %1").arg(i + 1), QStringLiteral("chantons"));
        // An extra answer with an apostrophe, French quotes, & and HTML tags checks that the file
        // holds the text as typed. Those characters must not be read as markup or entities.
        f.noteErreur(joueur, QStringLiteral("Ta réponse :        Qu'il aille, « ça » & <b>œuf</b>"),
                     1, 1);
    }
    // `3 - joueur` is the other player (1 gives 2, 2 gives 1); that record gets a fault so the
    // check below can show it never reaches the file.
    noterFaute(f, 3 - joueur, QStringLiteral("autre"), QStringLiteral("record"));
    const QString record = f.texteRiche(joueur)->texteBrut();

    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("erreurs"));
    // Queues the answer to the platform's save dialog: a path typed without an extension.
    p.fichiersChoisis.push_back(fichier);
    QVERIFY(pendantAffichage(f, etat, joueur, [&] {
        QCOMPARE(f.Command7->text(), QStringLiteral("Enregistrer en PDF…"));
        QTest::mouseClick(f.Command7, Qt::LeftButton);
        QVERIFY(f.isVisible());
    }));

    // Proposed with the player's name and the day's date, as a PDF document.
    const QString nom = joueur == 2 ? QStringLiteral("Noé") : QStringLiteral("Léa");
    QCOMPARE(p.demandesFichier.size(), 1);
    // The test never sets `p.instant`, so the date in the proposed name, 12-12-2026, comes from
    // the scripted platform's own starting instant.
    QCOMPARE(p.demandesFichier.first().nomPropose,
             QStringLiteral("Erreurs de ") + nom + QStringLiteral(" du 12-12-2026.pdf"));
    QCOMPARE(p.demandesFichier.first().filtre, QStringLiteral("Document PDF (*.pdf)"));
    // The name typed without its extension gets it.
    const QString pdf = fichier + QStringLiteral(".pdf");
    // The typed name "erreurs" must have gained ".pdf"; the message below shows that full path.
    QVERIFY(QFile::exists(pdf));
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages.first().texte, QStringLiteral("Les erreurs de ") + nom +
                                           QStringLiteral(" sont enregistrées dans :\r\n") + pdf);
    QCOMPARE(p.messages.first().icone, Plateforme::Icone::Information);

    // Read back: every line of the record, whole and in its order, and nothing else.
    const QString lu = texteDuPdf(pdf);
    QVERIFY(!lu.isEmpty());
    QCOMPARE(lignesLues(lu), lignesLues(record));
    // The number of form feeds gives the page count: more than one page exactly for the
    // thirty-fault row.
    QCOMPARE(lu.count(QChar(0x0C)) > 1, fautes > 10);
}

void TstImprimerc::enregistrementPdfImpossible_data() {
    // Both rows build their path inside a fresh temporary folder.
    QTest::addColumn<QString>("chemin"); // inside a fresh temporary folder
    QTest::addColumn<QString>("raison"); // "%1": the temporary folder
    QTest::newRow("dossier absent") << QStringLiteral("absent/erreurs.pdf")
                                    << QStringLiteral("Le dossier « %1/absent » n'existe pas.");
    QTest::newRow("un dossier porte ce nom") << QStringLiteral("pris.pdf")
                                             << QStringLiteral("Ce nom est celui d'un dossier.");
}

void TstImprimerc::enregistrementPdfImpossible() {
    QFETCH(QString, chemin);
    QFETCH(QString, raison);
    PlateformeScriptee p;
    imprimerc f(p);
    const EtatJeu etat = deuxJoueurs();
    f.ecrireEnTete(1, QStringLiteral("CM1"), etat.nomJoueur1);
    QTemporaryDir dossier;
    // Made for every row, so in the second row the chosen name "pris.pdf" is already a folder.
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("pris.pdf")));
    const QString fichier = dossier.filePath(chemin);
    p.fichiersChoisis.push_back(fichier);
    // A folder that is absent and a name taken by a folder must each lead to one warning. No file
    // may be written in either case.
    QVERIFY(pendantAffichage(f, etat, 1, [&] { QTest::mouseClick(f.Command7, Qt::LeftButton); }));
    QCOMPARE(p.messages.size(), 1);
    // Why, in words a pupil can act on, and never "enregistrées" for a file not written.
    QCOMPARE(p.messages.first().texte, QStringLiteral("Le fichier n'a pas pu être écrit :\r\n") +
                                           fichier + QStringLiteral("\r\n\r\n") +
                                           raison.arg(dossier.path()));
    QCOMPARE(p.messages.first().titre, QStringLiteral("Attention"));
    QCOMPARE(p.messages.first().icone, Plateforme::Icone::Exclamation);
    // isFile rather than exists: in the second row the path does exist, but as a folder.
    QVERIFY(!QFileInfo(fichier).isFile());
}

void TstImprimerc::enregistrementPdfAbandonne() {
    PlateformeScriptee p;
    imprimerc f(p);
    const EtatJeu etat = deuxJoueurs();
    // No file is queued in `fichiersChoisis`, so the save dialog counts as cancelled. The dialog
    // was asked once, nothing is written and no message appears.
    QVERIFY(pendantAffichage(f, etat, 1, [&] {
        QTest::mouseClick(f.Command7, Qt::LeftButton);
        QVERIFY(f.isVisible());
    }));
    QCOMPARE(p.demandesFichier.size(), 1);
    QVERIFY(p.messages.isEmpty());
}

void TstImprimerc::nomPropose_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("attendu");
    // The name is trimmed, '/' and ':' each become '-', and an empty name becomes "joueur". The
    // date is written day-month-year with zeros kept.
    QTest::newRow("prénom accentué") << "Zoé" << "Erreurs de Zoé du 03-01-2027.pdf";
    QTest::newRow("barre et deux-points") << "A/B:C" << "Erreurs de A-B-C du 03-01-2027.pdf";
    QTest::newRow("blancs autour") << "  Tom " << "Erreurs de Tom du 03-01-2027.pdf";
    QTest::newRow("vide") << "" << "Erreurs de joueur du 03-01-2027.pdf";
    // Seven letters each carrying sixty accents (847 bytes): only what fits the 255 bytes of
    // a file name, whole letters, date and extension kept.
    QString lettre(QLatin1Char('e'));
    // Each letter is 'e' followed by sixty combining accents from U+0300 to U+0307 in turn. In
    // UTF-8 that is 1 + 60×2 = 121 bytes, and 847 for seven letters. "Erreurs de " and " du
    // 03-01-2027.pdf" take 11 + 18 = 29 bytes, leaving 226. One letter (121) fits, two (242) do
    // not, so only one whole letter remains.
    for (int i = 0; i < 60; ++i)
        lettre += QChar(0x0300 + i % 8);
    QTest::newRow("accents en nombre") << QString(lettre).repeated(7)
                                       << QStringLiteral("Erreurs de ") + lettre +
                                              QStringLiteral(" du 03-01-2027.pdf");
}

void TstImprimerc::nomPropose() {
    QFETCH(QString, nom);
    QFETCH(QString, attendu);
    // nomPropose takes the date as an argument, so the expected names do not depend on the clock.
    QCOMPARE(EnregistrementPdf::nomPropose(nom, QDate(2027, 1, 3)), attendu);
}

QTEST_MAIN(TstImprimerc)
#include "tst_imprimerc.moc"
