// Every help document that a menu, the welcome screen or an exercise opens must be shipped
// beside the program, load as rich text, speak of its own subject and fit the width of the
// viewer that shows it (a pupil should never have to scroll sideways).
#include "state/Ressources.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

class TstDocuments : public QObject {
    Q_OBJECT

private:
    // Room taken by the viewer's frame and its vertical scroll bar inside the document area.
    static constexpr int margeVue = 22;

    static QString lireDocument(const QString& chemin) {
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(fichier.readAll());
    }

private Q_SLOTS:
    void documentLisible_data();
    void documentLisible();
    void documentAbsentDonneUnCheminVide();
};

void TstDocuments::documentLisible_data() {
    QTest::addColumn<QString>("docAide");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("largeurAide");
    QTest::addColumn<QStringList>("motsCles");

    struct Ligne {
        const char* docAide;
        const char* fichier;
        int largeurAide;
        QStringList motsCles;
    };
    const Ligne lignes[] = {
        {"\\15.doc", "15", 7695, {"temps", "hier", "demain", "Attention"}},
        {"\\present.doc", "present", 9705, {"présent", "chantons", "finissons", "Attention"}},
        {"\\futur.doc", "futur", 9345, {"futur", "chanterai", "finirai", "Attention"}},
        {"\\imparfait.doc",
         "imparfait",
         10125,
         {"imparfait", "chantais", "finissais", "Attention"}},
        {"\\passesimple.doc",
         "passesimple",
         8775,
         {"passé simple", "chanta", "finit", "Attention"}},
        {"\\passecompose.doc", "passecompose", 6135, {"passé composé", "ai chanté", "Attention"}},
        {"\\pqp.doc", "pqp", 6165, {"plus-que-parfait", "avais chanté", "Attention"}},
        {"\\passeanterieur.doc",
         "passeanterieur",
         6135,
         {"passé antérieur", "eus chanté", "Attention"}},
        {"\\le futur anterieur.doc",
         "le futur anterieur",
         7500,
         {"futur antérieur", "aurai chanté", "Attention"}},
        {"\\Le subjonctif présent.doc",
         "Le subjonctif présent",
         10755,
         {"subjonctif", "que nous chantions", "Attention"}},
        {"\\conditionnelpresent.doc",
         "conditionnelpresent",
         7065,
         {"conditionnel", "chanterais", "Attention"}},
        {"\\imperatif.doc", "imperatif", 10350, {"impératif", "chante", "finissons", "Attention"}},
        {"\\11.doc", "11", 7335, {"infinitif", "1er groupe", "Attention"}},
        {"\\5.doc", "5", 10740, {"auxiliaire", "avoir", "être", "Attention"}},
        {"\\14.doc", "14", 7890, {"participe passé", "chanté", "fini", "Attention"}},
        {"\\7.doc", "7", 8475, {"participe présent", "chantant", "finissant", "Attention"}},
        {"\\1.doc", "1", 7920, {"accord", "sujet", "Attention"}},
        {"\\2.doc", "2", 10050, {"verbe", "infinitif", "Attention"}},
        {"\\9.doc", "9", 8880, {"sujet", "Qui est-ce qui", "Attention"}},
        {"\\13.doc", "13", 8280, {"personne", "singulier", "pluriel", "Attention"}},
        {"\\12.doc", "12", 8385, {"genre", "nombre", "féminin", "Attention"}},
        {"\\about.doc", "about", 8280, {"Tempolino", "57", "dé", "classement"}},
        {"\\classe.doc", "classe", 9000, {"Ma classe", "Importer", "travail de la semaine", "--oublier-code"}},
    };
    for (const Ligne& l : lignes)
        QTest::newRow(l.fichier) << QString::fromUtf8(l.docAide) << QString::fromUtf8(l.fichier)
                                 << l.largeurAide << l.motsCles;
}

void TstDocuments::documentLisible() {
    QFETCH(QString, docAide);
    QFETCH(QString, fichier);
    QFETCH(int, largeurAide);
    QFETCH(QStringList, motsCles);

    // The program asks for "\1.doc"; the file we ship is aide/1.html beside the program.
    const QString dossier = QCoreApplication::applicationDirPath();
    const QString attendu = dossier + QStringLiteral("/aide/") + fichier + QStringLiteral(".html");
    const QString chemin = Ressources::cheminRessource(dossier, docAide);
    QCOMPARE(QFileInfo(chemin).absoluteFilePath(), QFileInfo(attendu).absoluteFilePath());
    QVERIFY2(QFileInfo::exists(chemin), qPrintable(chemin));

    const QString html = lireDocument(chemin);
    QVERIFY2(!html.isEmpty(), qPrintable(chemin));
    QVERIFY2(Qt::mightBeRichText(html), "the viewer would show the tags as text");
    // The viewer has nothing to fetch: no pictures, style sheets or scripts from elsewhere.
    QVERIFY(!html.contains(QStringLiteral("<img"), Qt::CaseInsensitive));
    QVERIFY(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    QVERIFY(!html.contains(QStringLiteral("<link"), Qt::CaseInsensitive));

    QTextDocument document;
    document.setHtml(html);
    const QString texte = document.toPlainText();
    QVERIFY(texte.trimmed().size() > 200);
    // Texts written for the pupil, never notes left for the developers.
    // (whole words only: "Participe" is a word a help document needs.)
    QVERIFY(!texte.contains(QRegularExpression(QStringLiteral("\\bParts?\\b"))));
    QVERIFY(!texte.contains(QRegularExpression(QStringLiteral("\\bsp[eé]c(ification)?s?\\b"),
                                               QRegularExpression::CaseInsensitiveOption)));
    QVERIFY(!texte.contains(QRegularExpression(QStringLiteral("\\bTODO\\b|\\bFIXME\\b"))));
    for (const QString& mot : motsCles)
        QVERIFY2(texte.contains(mot, Qt::CaseInsensitive), qPrintable(mot));

    // Laid out at the viewer's width, nothing sticks out to the right.
    const int largeurVue = largeurAide / 15 - margeVue;
    document.setTextWidth(largeurVue);
    QVERIFY2(document.idealWidth() <= largeurVue,
             qPrintable(QStringLiteral("%1 > %2").arg(document.idealWidth()).arg(largeurVue)));
}

void TstDocuments::documentAbsentDonneUnCheminVide() {
    // A name the program never ships resolves to a file that does not exist, so the viewer
    // falls back to its empty view instead of showing another document.
    const QString chemin = Ressources::cheminRessource(QCoreApplication::applicationDirPath(),
                                                       QStringLiteral("\\inconnu.doc"));
    QVERIFY(chemin.endsWith(QStringLiteral("/aide/inconnu.html")));
    QVERIFY(!QFileInfo::exists(chemin));
}

QTEST_MAIN(TstDocuments)
#include "tst_documents.moc"
