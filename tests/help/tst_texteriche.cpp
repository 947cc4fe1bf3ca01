// The rich-text view under the help viewer and the error records: lines keep their own
// colours, a new text wipes every colour, the plain text comes back with CR LF, and a
// help document that cannot be read leaves an empty view.
#include "help/TexteRiche.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {
// One text fragment as the tests compare it: its characters, its foreground colour, and whether
// its weight is at least bold.
struct Morceau {
    QString texte;
    QColor couleur;
    bool gras;
};

// The text fragments of the document, each with its colour and weight.
QList<Morceau> morceaux(const QTextDocument* d) {
    QList<Morceau> liste;
    // Fragments never contain the separator between blocks, and an empty block has no fragment at
    // all. So a view with one empty line and one text line yields a single Morceau.
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            liste << Morceau{f.text(), f.charFormat().foreground().color(),
                             f.charFormat().fontWeight() >= QFont::Bold};
        }
    return liste;
}

// The format of the line break that opens block n (n >= 1).
QTextCharFormat formatSaut(const QTextDocument* d, int n) {
    return d->findBlockByNumber(n).charFormat();
}
} // namespace

class TstTexteRiche : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ajoutDansUneVueVideCommenceParUnSaut();
    void formatsDesLignes_data();
    void formatsDesLignes();
    void nouveauTexteEfface();
    void allerRetourTexteBrut_data();
    void allerRetourTexteBrut();
    void chargerUnDocument();
    void documentAbsentDonneUneVueVide_data();
    void documentAbsentDonneUneVueVide();
};

void TstTexteRiche::ajoutDansUneVueVideCommenceParUnSaut() {
    TexteRiche vue;
    // The view starts empty, so the added line is placed after a break of its own: block 0 stays
    // empty and the text lands in block 1.
    vue.ajouterLigne(QStringLiteral("Ta réponse :        chantez"), QColor(255, 0, 0), true);
    QCOMPARE(vue.texteBrut(), QStringLiteral("\r\nTa réponse :        chantez"));
    QCOMPARE(vue.document()->blockCount(), 2);
    QVERIFY(vue.document()->firstBlock().text().isEmpty());
    // The line break belongs to the line: red and bold like its text.
    const QTextCharFormat saut = formatSaut(vue.document(), 1);
    QCOMPARE(saut.foreground().color(), QColor(255, 0, 0));
    QCOMPARE(saut.fontWeight(), int(QFont::Bold));
    const auto m = morceaux(vue.document());
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0].couleur, QColor(255, 0, 0));
    QVERIFY(m[0].gras);
    QVERIFY(vue.textCursor().atEnd());
}

void TstTexteRiche::formatsDesLignes_data() {
    QTest::addColumn<int>("couleur");
    QTest::addColumn<int>("poids");
    QTest::addColumn<QColor>("attendue");
    QTest::addColumn<bool>("gras");

    // couleurDuCode maps 1 to red, 2 to blue and every other code in these rows (0, 3, −1) to
    // black. Boldness comes from the test passing poids == 1, so the weights 2 and −1 are normal.
    QTest::newRow("1 rouge, 1 gras") << 1 << 1 << QColor(255, 0, 0) << true;
    QTest::newRow("1 rouge, 0 normal") << 1 << 0 << QColor(255, 0, 0) << false;
    QTest::newRow("2 bleu, 0 normal") << 2 << 0 << QColor(0, 0, 255) << false;
    QTest::newRow("2 bleu, 1 gras") << 2 << 1 << QColor(0, 0, 255) << true;
    QTest::newRow("0 noir, 1 gras") << 0 << 1 << QColor(0, 0, 0) << true;
    QTest::newRow("3 noir, 2 normal") << 3 << 2 << QColor(0, 0, 0) << false;
    QTest::newRow("-1 noir, -1 normal") << -1 << -1 << QColor(0, 0, 0) << false;
}

void TstTexteRiche::formatsDesLignes() {
    QFETCH(int, couleur);
    QFETCH(int, poids);
    QFETCH(QColor, attendue);
    QFETCH(bool, gras);

    TexteRiche vue;
    // The heading ends with CR LF, so it gives block 0 with the heading and an empty block 1. Each
    // ajouterLigne then adds a break and its text, which is why the plain text has two breaks
    // before avant and the document holds only four fragments.
    vue.definirTexte(QStringLiteral("en-tête\r\n"));
    vue.ajouterLigne(QStringLiteral("avant"), QColor(0, 0, 255), false);
    vue.ajouterLigne(QStringLiteral("après"), TexteRiche::couleurDuCode(couleur), poids == 1);
    vue.ajouterLigne(QStringLiteral("fin"), QColor(255, 0, 0), true);

    QCOMPARE(vue.texteBrut(), QStringLiteral("en-tête\r\n\r\navant\r\naprès\r\nfin"));
    const auto m = morceaux(vue.document());
    QCOMPARE(m.size(), 4);
    QCOMPARE(m[0].texte, QStringLiteral("en-tête"));
    QCOMPARE(m[0].couleur, QColor(0, 0, 0));
    QVERIFY(!m[0].gras);
    // The earlier line keeps its format after later appends.
    QCOMPARE(m[1].texte, QStringLiteral("avant"));
    QCOMPARE(m[1].couleur, QColor(0, 0, 255));
    QVERIFY(!m[1].gras);
    QCOMPARE(m[2].texte, QStringLiteral("après"));
    QCOMPARE(m[2].couleur, attendue);
    QCOMPARE(m[2].gras, gras);
    QCOMPARE(m[3].couleur, QColor(255, 0, 0));
    QVERIFY(m[3].gras);
    // The break before "après" is block 3 (0 header, 1 empty, 2 "avant").
    const QTextCharFormat saut = formatSaut(vue.document(), 3);
    QCOMPARE(saut.foreground().color(), attendue);
    QCOMPARE(saut.fontWeight() >= QFont::Bold, gras);
    QVERIFY(vue.textCursor().atEnd());
}

void TstTexteRiche::nouveauTexteEfface() {
    TexteRiche vue;
    vue.ajouterLigne(QStringLiteral("rouge"), QColor(255, 0, 0), true);
    vue.ajouterLigne(QStringLiteral("bleu"), QColor(0, 0, 255), false);
    // definirTexte after coloured lines replaces everything. The indented name and the empty
    // trailing lines come back unchanged in the plain text.
    vue.definirTexte(QStringLiteral("samedi\r\n10:05\r\n   Léa\r\n\r\n\r\n"));

    QCOMPARE(vue.texteBrut(), QStringLiteral("samedi\r\n10:05\r\n   Léa\r\n\r\n\r\n"));
    for (const Morceau& m : morceaux(vue.document())) {
        QCOMPARE(m.couleur, QColor(0, 0, 0));
        QVERIFY(!m.gras);
    }
    // The text makes six blocks (samedi, 10:05, the indented name and three empty ones), so breaks
    // 1 to 5 are each checked to be black and not bold.
    for (int n = 1; n < vue.document()->blockCount(); ++n) {
        QCOMPARE(formatSaut(vue.document(), n).foreground().color(), QColor(0, 0, 0));
        QVERIFY(formatSaut(vue.document(), n).fontWeight() < QFont::Bold);
    }
    // A line added afterwards still takes its own colour, the heading stays black.
    vue.ajouterLigne(QStringLiteral("Ta réponse :"), QColor(255, 0, 0), true);
    const auto m = morceaux(vue.document());
    QCOMPARE(m.last().couleur, QColor(255, 0, 0));
    QCOMPARE(m.first().couleur, QColor(0, 0, 0));
}

void TstTexteRiche::allerRetourTexteBrut_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");

    const QString crlf = QStringLiteral("\r\n");
    QTest::newRow("vide") << QString() << QString();
    QTest::newRow("une ligne") << QStringLiteral("Je chante.") << QStringLiteral("Je chante.");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n") << QStringLiteral("a\r\nb\r\n");
    // In these rows a lone LF or a lone CR each comes back as one CR LF, so the plain form uses CR
    // LF between lines whatever the input used.
    QTest::newRow("LF seul") << QStringLiteral("a\nb") << QStringLiteral("a\r\nb");
    QTest::newRow("CR seul") << QStringLiteral("a\rb") << QStringLiteral("a\r\nb");
    QTest::newRow("blancs gardés") << QString(103, QLatin1Char(' ')) + QStringLiteral("CM1") + crlf
                                   << QString(103, QLatin1Char(' ')) + QStringLiteral("CM1") + crlf;
    // Outside text is never read as markup.
    QTest::newRow("balises") << QStringLiteral("<b>Zoé</b> & <i>Noé</i>")
                             << QStringLiteral("<b>Zoé</b> & <i>Noé</i>");
    QTest::newRow("accents") << QStringLiteral("Ça s'est déroulé à l'île. Œuvre, ÉTÉ")
                             << QStringLiteral("Ça s'est déroulé à l'île. Œuvre, ÉTÉ");
}

void TstTexteRiche::allerRetourTexteBrut() {
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    TexteRiche vue;
    // Every row starts from a bold blue line, so the check below shows that definirTexte leaves no
    // bold behind, whatever the new text is.
    vue.ajouterLigne(QStringLiteral("ancien"), QColor(0, 0, 255), true);
    vue.definirTexte(texte);
    QCOMPARE(vue.texteBrut(), attendu);
    for (const Morceau& m : morceaux(vue.document()))
        QVERIFY(!m.gras);
}

void TstTexteRiche::chargerUnDocument() {
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("présent.html"));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The document is written as UTF-8 HTML under an accented file name. chargerFichier renders
    // it, so the tags vanish from the plain text and the two paragraphs come back joined by one CR
    // LF.
    f.write(QStringLiteral("<html><body><p>Au présent, <b>je chante</b>.</p>"
                           "<p style=\"color:#ff0000\">Attention !</p></body></html>")
                .toUtf8());
    f.close();

    TexteRiche vue;
    // The red line added first is replaced by the loaded document, not kept ahead of it, as the
    // plain text compared below shows.
    vue.ajouterLigne(QStringLiteral("reste"), QColor(255, 0, 0), true);
    QVERIFY(vue.chargerFichier(chemin));
    QCOMPARE(vue.texteBrut(), QStringLiteral("Au présent, je chante.\r\nAttention !"));
    QVERIFY(vue.isReadOnly());
    bool gras = false;
    // Only the fragment that was inside the b tag is expected to be bold. gras keeps the weight of
    // the last fragment with exactly that text.
    for (const Morceau& m : morceaux(vue.document()))
        if (m.texte == QStringLiteral("je chante")) gras = m.gras;
    QVERIFY(gras);
}

void TstTexteRiche::documentAbsentDonneUneVueVide_data() {
    QTest::addColumn<QString>("nom");
    // The three rows cover a path with no file, a zero-byte file, and a folder bearing the file's
    // name.
    QTest::newRow("absent") << QStringLiteral("absent.html");
    QTest::newRow("vide") << QStringLiteral("vide.html");
    QTest::newRow("dossier") << QStringLiteral("dossier.html");
}

void TstTexteRiche::documentAbsentDonneUneVueVide() {
    QFETCH(QString, nom);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString chemin = dossier.filePath(nom);
    if (nom == QStringLiteral("vide.html")) {
        QFile f(chemin);
        // Opening for writing creates the empty file, and it is closed when f leaves this block.
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (nom == QStringLiteral("dossier.html")) {
        QVERIFY(QDir(dossier.path()).mkdir(nom));
    }

    TexteRiche vue;
    // Old content is set first, so the checks below show that a failed load also clears the view
    // and does not just leave it untouched.
    vue.definirTexte(QStringLiteral("ancien contenu"));
    QVERIFY(!vue.chargerFichier(chemin));
    QVERIFY(vue.document()->isEmpty());
    QCOMPARE(vue.texteBrut(), QString());
}

QTEST_MAIN(TstTexteRiche)
#include "tst_texteriche.moc"
