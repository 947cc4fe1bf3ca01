// The correction table: every row built by the real engine for the verb and tense of the
// question, the asked subject's row in red, the agreement marks, the second column of the
// verbs with two admitted forms, the imperative's three rows, sizes and places in twips,
// and the question given back exactly as it was.
#include "engine/ExportConjugaison.h"
#include "help/Contexte.h"
#include "help/TableCorrection.h"
#include "help/aide.h"
#include "help/imprimerc.h"
#include "state/PlateformeScriptee.h"
#include "state/ui/Fenetres.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

using Fenetres::enPixels;

namespace {
// Bundles everything the correction table needs: a temporary folder for the settings file, the
// game state, the question record the table reads and restores, the scripted platform, and the
// store, printer and context built on them. The test reads monde.q after the table closes to see
// what the table left there.
struct Monde {
    QTemporaryDir dossier;
    EtatJeu etat;
    Question q;
    PlateformeScriptee p;
    std::unique_ptr<Magasin> magasin;
    std::unique_ptr<imprimerc> erreurs;
    std::unique_ptr<Contexte> ctx;
    Monde() {
        // Points the state at the test executable's folder and makes exercise 1 the current one
        // before any question is posed.
        etat.cheminAppli = QCoreApplication::applicationDirPath();
        etat.exoCourant = 1;
        // The settings file lives in the temporary folder, so each Monde starts with an empty
        // store that is removed with it.
        magasin = std::make_unique<Magasin>(dossier.filePath(QStringLiteral("zolma.ini")));
        erreurs = std::make_unique<imprimerc>(p);
        // Built last, because it takes the store and the printer object by dereference, and both
        // must already exist.
        ctx = std::make_unique<Contexte>(Contexte{etat, q, p, *magasin, *erreurs});
    }
};

// Puts in the record the question an exercise was asking when the pupil went wrong: the
// verb of the family's list, the tense and the subject, with both flags set to 1 as the
// exercise sets them before opening the table. False when the verb is not found.
bool poserQuestion(Monde& monde, QChar groupe, QChar code, const QString& infinitif,
                   const QString& sousListe, const QString& codeTemps, int numSujet) {
    // Walks the family's verbs and takes the first whose infinitive and sub-list both match;
    // "tomber" is looked up with sub-list "e", "s'abriter" with "s".
    for (const Question& verbe : verbesDeLaFamille(groupe, code)) {
        if (verbe.infinitif != infinitif || verbe.codeAuxiliaire != sousListe) continue;
        // Starts from the whole catalogue record of the verb, then overwrites only the fields the
        // exercise sets.
        monde.q = verbe;
        monde.q.modeCorrection = 1;
        monde.q.garderTemps = 1;
        // The tense is stored as its label, turned from its one-letter code: "d" for the present,
        // "c" for the imperative.
        monde.q.tempsDemande = Temps::libelle(codeTemps);
        monde.q.numSujet = numSujet;
        // Lets the engine fill the rest of the record from the tense and subject set above. For
        // example, tomber in tense "i" with subject 11 yields the subject "Alizé", as
        // ouvertureModaleEtFermeture checks.
        genererQuestion(monde.etat, monde.q, monde.p);
        return true;
    }
    // No match leaves monde.q untouched; each caller wraps this in QVERIFY so the test stops
    // instead of reading an unposed question.
    return false;
}

// Formats one placed row as "i|subject|form|R", with R only when the form label's text is pure
// red. Row 3 of aimer in the present for Michaël gives "3|Il|   aime|R". Only the form's colour is
// read here; tableau checks separately that the subject label has the same colour.
QString decrire(const QLabel* p, const QLabel* v, int i) {
    const bool rouge = v->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
    return QStringLiteral("%1|%2|%3|%4")
        .arg(i)
        .arg(p->text(), v->text(), rouge ? QStringLiteral("R") : QString());
}
} // namespace

// Drives the correction window "aide": the rows it builds for a posed question, the participle
// marks on their own, and the two ways of closing it modally.
class TstAide : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableau_data();
    void tableau();
    void marquesAccord_data();
    void marquesAccord();
    void ouvertureModaleEtFermeture();
    void echapRendLaQuestion();
};

// Width 9600 twips means a second column (rows 9 to 16) is expected, and 5600 means one. Height
// 2240 is used for the imperative's three rows and 3360 for the eight rows of every other tense.
void TstAide::tableau_data() {
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("sousListe");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("numSujet");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    // Placed rows, in order: "i|subject|form|R when red".
    QTest::addColumn<QStringList>("lignes");

    // Subject 10 is painted on the Il row. The first row keeps the elided "J'" with no leading
    // spaces before the form.
    QTest::newRow("aimer, présent, Michaël: Il en rouge")
        << "a"
        << "m"
        << "aimer"
        << "a"
        << "d" << 10 << 5600 << 3360
        << QStringList{"1|J'|aime|",    "2|Tu|   aimes|",    "3|Il|   aime|R",
                       "4|Elle|   aime|",  "5|Nous|   aimons|", "6|Vous|   aimez|",
                       "7|Ils|   aiment|", "8|Elles|   aiment|"};
    // Subject 12 matches no row of the table, so every row is left without red.
    QTest::newRow("lever, présent, Les enfants: aucune ligne rouge")
        << "a"
        << "c"
        << "lever"
        << "a"
        << "d" << 12 << 5600 << 3360
        << QStringList{"1|Je|   lève|",    "2|Tu|   lèves|",    "3|Il|   lève|",
                       "4|Elle|   lève|",  "5|Nous|   levons|", "6|Vous|   levez|",
                       "7|Ils|   lèvent|", "8|Elles|   lèvent|"};
    // payer has two admitted forms in the present. Rows 9 to 16 repeat the persons for paye, and
    // the asked person is red in both columns: rows 2 and 10.
    QTest::newRow("payer, présent, Tu: deux colonnes")
        << "a"
        << "j"
        << "payer"
        << "a"
        << "d" << 2 << 9600 << 3360
        << QStringList{"1|Je|   paie|",      "2|Tu|   paies|R",    "3|Il|   paie|",
                       "4|Elle|   paie|",    "5|Nous|   payons|",  "6|Vous|   payez|",
                       "7|Ils|   paient|",   "8|Elles|   paient|", "9|Je|   paye|",
                       "10|Tu|   payes|R",   "11|Il|   paye|",     "12|Elle|   paye|",
                       "13|Nous|   payons|", "14|Vous|   payez|",  "15|Ils|   payent|",
                       "16|Elles|   payent|"};
    // In the imparfait, payer has a single form, so only rows 1 to 8 show and the width stays
    // 5600.
    QTest::newRow("payer, imparfait: une seule forme")
        << "a"
        << "j"
        << "payer"
        << "a"
        << "f" << 6 << 5600 << 3360
        << QStringList{"1|Je|   payais|",    "2|Tu|   payais|",     "3|Il|   payait|",
                       "4|Elle|   payait|",  "5|Nous|   payions|",  "6|Vous|   payiez|R",
                       "7|Ils|   payaient|", "8|Elles|   payaient|"};
    // The imperative fills only slots 2, 5 and 6 (Tu, Nous, Vous), and their subject labels stay
    // empty.
    QTest::newRow("chanter, impératif, Nous")
        << "a"
        << "m"
        << "chanter"
        << "a"
        << "c" << 5 << 5600 << 2240
        << QStringList{"2||   chante|", "5||   chantons|R", "6||   chantez|"};
    QTest::newRow("payer, impératif, Vous: trois lignes par colonne")
        << "a"
        << "j"
        << "payer"
        << "a"
        << "c" << 6 << 9600 << 2240
        << QStringList{"2||   paie|",  "5||   payons|",  "6||   payez|R",
                       "10||   paye|", "13||   payons|", "14||   payez|R"};
    // Subject 3 has no imperative row, and the red falls on the Tu row, with the pronoun joined by
    // a hyphen.
    QTest::newRow("s'abriter, impératif, Il devient Tu")
        << "a"
        << "m"
        << "s'abriter"
        << "s"
        << "c" << 3 << 5600 << 2240
        << QStringList{"2||   abrite-toi|R", "5||   abritons-nous|", "6||   abritez-vous|"};
    // Compound forms carry two spaces before the auxiliary and two between auxiliary and
    // participle. Avoir gives no agreement mark.
    QTest::newRow("aimer, futur antérieur, Je: avoir, sans marque")
        << "a"
        << "m"
        << "aimer"
        << "a"
        << "j" << 1 << 5600 << 3360
        << QStringList{"1|J'|aurai  aimé|R",  "2|Tu|  auras  aimé|",    "3|Il|  aura  aimé|",
                       "4|Elle|  aura  aimé|",  "5|Nous|  aurons  aimé|", "6|Vous|  aurez  aimé|",
                       "7|Ils|  auront  aimé|", "8|Elles|  auront  aimé|"};
    // Subject 37 is painted on the Elles row. With être, rows for unknown gender show marks in
    // parentheses, while Il, Elle, Ils and Elles get the plain agreement.
    QTest::newRow("tomber, passé composé, Marie et Joanna: Elles en rouge")
        << "a"
        << "m"
        << "tomber"
        << "e"
        << "g" << 37 << 5600 << 3360
        << QStringList{"1|Je|  suis  tombé(e)|",      "2|Tu|  es  tombé(e)|",
                       "3|Il|  est  tombé|",          "4|Elle|  est  tombée|",
                       "5|Nous|  sommes  tombé(e)s|", "6|Vous|  êtes  tombé(e)s|",
                       "7|Ils|  sont  tombés|",       "8|Elles|  sont  tombées|R"};
    QTest::newRow("s'abriter, passé composé, Je")
        << "a"
        << "m"
        << "s'abriter"
        << "s"
        << "g" << 1 << 5600 << 3360
        << QStringList{"1|Je| me  suis  abrité(e)|R",
                       "2|Tu| t'es  abrité(e)|",
                       "3|Il| s'est  abrité|",
                       "4|Elle| s'est  abritée|",
                       "5|Nous| nous  sommes  abrité(e)s|",
                       "6|Vous| vous  êtes  abrité(e)s|",
                       "7|Ils| se  sont  abrités|",
                       "8|Elles| se  sont  abritées|"};
    // Nous nous sommes pincé le doigt: the object comes after, the participle does not
    // agree, and the table adds no mark the expected answer would not have.
    QTest::newRow("se pincer, passé composé, Nous: pas d'accord")
        << "a"
        << "a"
        << "se pincer"
        << "s"
        << "g" << 5 << 5600 << 3360
        << QStringList{"1|Je| me  suis  pincé|",
                       "2|Tu| t'es  pincé|",
                       "3|Il| s'est  pincé|",
                       "4|Elle| s'est  pincé|",
                       "5|Nous| nous  sommes  pincé|R",
                       "6|Vous| vous  êtes  pincé|",
                       "7|Ils| se  sont  pincé|",
                       "8|Elles| se  sont  pincé|"};
    // The spelling taught beside the traditional one stands in the second column.
    QTest::newRow("céder, futur, Nous: autre possibilité")
        << "a"
        << "d"
        << QStringLiteral("céder") << "a"
        << "e" << 5 << 9600 << 3360
        << QStringList{QStringLiteral("1|Je|   céderai|"),    QStringLiteral("2|Tu|   céderas|"),
                       QStringLiteral("3|Il|   cédera|"),     QStringLiteral("4|Elle|   cédera|"),
                       QStringLiteral("5|Nous|   céderons|R"), QStringLiteral("6|Vous|   céderez|"),
                       QStringLiteral("7|Ils|   céderont|"),  QStringLiteral("8|Elles|   céderont|"),
                       QStringLiteral("9|Je|   cèderai|"),    QStringLiteral("10|Tu|   cèderas|"),
                       QStringLiteral("11|Il|   cèdera|"),    QStringLiteral("12|Elle|   cèdera|"),
                       QStringLiteral("13|Nous|   cèderons|R"), QStringLiteral("14|Vous|   cèderez|"),
                       QStringLiteral("15|Ils|   cèderont|"), QStringLiteral("16|Elles|   cèderont|")};
    // Nous has one form only, yet the other persons have two: both columns, ficelons twice.
    QTest::newRow("ficeler, présent, Nous: deux colonnes")
        << "a"
        << "e"
        << "ficeler"
        << "a"
        << "d" << 5 << 9600 << 3360
        << QStringList{"1|Je|   ficelle|",    "2|Tu|   ficelles|",    "3|Il|   ficelle|",
                       "4|Elle|   ficelle|",  "5|Nous|   ficelons|R", "6|Vous|   ficelez|",
                       "7|Ils|   ficellent|", "8|Elles|   ficellent|",
                       QStringLiteral("9|Je|   ficèle|"),  QStringLiteral("10|Tu|   ficèles|"),
                       QStringLiteral("11|Il|   ficèle|"), QStringLiteral("12|Elle|   ficèle|"),
                       "13|Nous|   ficelons|R", "14|Vous|   ficelez|",
                       QStringLiteral("15|Ils|   ficèlent|"), QStringLiteral("16|Elles|   ficèlent|")};
    // Only the Nous and Vous rows differ in the second column (veuillons, veuillez). Both red rows
    // sit at slots 5 and 13.
    QTest::newRow("vouloir, impératif, Nous: veuillons")
        << "c"
        << "q"
        << "vouloir"
        << "a"
        << "c" << 5 << 9600 << 2240
        << QStringList{"2||   veux|",     "5||   voulons|R",   "6||   voulez|",
                       "10||   veuille|", "13||   veuillons|R", "14||   veuillez|"};
    // jeter has one present form, unlike ficeler above, so no second column appears.
    QTest::newRow("jeter, présent: une seule forme")
        << "a"
        << "e"
        << "jeter"
        << "a"
        << "d" << 1 << 5600 << 3360
        << QStringList{"1|Je|   jette|R",   "2|Tu|   jettes|",   "3|Il|   jette|",
                       "4|Elle|   jette|",  "5|Nous|   jetons|", "6|Vous|   jetez|",
                       "7|Ils|   jettent|", "8|Elles|   jettent|"};
    // The circumflex the 1990 rectifications drop, in the second column where it is.
    QTest::newRow("connaître, présent, Il: il connait")
        << "c"
        << "t"
        << "connaître"
        << "a"
        << "d" << 3 << 9600 << 3360
        << QStringList{"1|Je|   connais|",      "2|Tu|   connais|",      "3|Il|   connaît|R",
                       "4|Elle|   connaît|",    "5|Nous|   connaissons|", "6|Vous|   connaissez|",
                       "7|Ils|   connaissent|", "8|Elles|   connaissent|", "9|Je|   connais|",
                       "10|Tu|   connais|",     "11|Il|   connait|R",     "12|Elle|   connait|",
                       "13|Nous|   connaissons|", "14|Vous|   connaissez|", "15|Ils|   connaissent|",
                       "16|Elles|   connaissent|"};
    // Avoir or être alike: être in the second column, with its agreement marks and "Je".
    QTest::newRow("accourir, passé composé, Tu: deux auxiliaires")
        << "c"
        << "h"
        << "accourir"
        << "a"
        << "g" << 2 << 9600 << 3360
        << QStringList{"1|J'|ai  accouru|",          "2|Tu|  as  accouru|R",
                       "3|Il|  a  accouru|",          "4|Elle|  a  accouru|",
                       "5|Nous|  avons  accouru|",    "6|Vous|  avez  accouru|",
                       "7|Ils|  ont  accouru|",       "8|Elles|  ont  accouru|",
                       "9|Je|  suis  accouru(e)|",    "10|Tu|  es  accouru(e)|R",
                       "11|Il|  est  accouru|",       "12|Elle|  est  accourue|",
                       "13|Nous|  sommes  accouru(e)s|", "14|Vous|  êtes  accouru(e)s|",
                       "15|Ils|  sont  accourus|",    "16|Elles|  sont  accourues|"};
    // courir, of the same family as accourir, takes only avoir, so the table keeps one column.
    QTest::newRow("courir, passé composé: un auxiliaire")
        << "c"
        << "h"
        << "courir"
        << "a"
        << "g" << 2 << 5600 << 3360
        << QStringList{"1|J'|ai  couru|",       "2|Tu|  as  couru|R",  "3|Il|  a  couru|",
                       "4|Elle|  a  couru|",    "5|Nous|  avons  couru|", "6|Vous|  avez  couru|",
                       "7|Ils|  ont  couru|",   "8|Elles|  ont  couru|"};
    // assis already ends in s: "assis(es)", not "assis(e)s".
    QTest::newRow("s'asseoir, plus-que-parfait, Nous")
        << "c"
        << "V"
        << "s'asseoir"
        << "s"
        << "i" << 5 << 5600 << 3360 << QStringList{"1|Je| m'étais  assis(e)|",
                                                   "2|Tu| t'étais  assis(e)|",
                                                   "3|Il| s'était  assis|",
                                                   "4|Elle| s'était  assise|",
                                                   "5|Nous| nous  étions  assis(es)|R",
                                                   "6|Vous| vous  étiez  assis(es)|",
                                                   "7|Ils| s'étaient  assis|",
                                                   "8|Elles| s'étaient  assises|"};
}

// Poses the question, shows the table, checks its captions, colours, size, place and every row,
// then closes it and checks the record.
void TstAide::tableau() {
    QFETCH(QString, groupe);
    QFETCH(QString, code);
    QFETCH(QString, infinitif);
    QFETCH(QString, sousListe);
    QFETCH(QString, temps);
    QFETCH(int, numSujet);
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(QStringList, lignes);

    Monde monde;
    QVERIFY2(poserQuestion(monde, groupe.at(0), code.at(0), infinitif, sousListe, temps, numSujet),
             qPrintable(infinitif));
    // The copy is taken before the window is built, since the table fills the same record while
    // building its rows.
    const Question avant = monde.q;

    aide table(*monde.ctx);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    QCOMPARE(table.objectName(), QStringLiteral("aide"));
    QCOMPARE(table.windowTitle(), QStringLiteral("Voici la correction"));
    QCOMPARE(table.Label3->text(), avant.infinitif.toUpper());
    QCOMPARE(table.Label4->text(), avant.tempsDemande);
    QCOMPARE(table.Label3->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(table.Label4->palette().color(QPalette::WindowText), QColor(255, 128, 128));
    QCOMPARE(table.palette().color(QPalette::Window), QColor(255, 255, 0));
    QCOMPARE(table.Command1->toolTip(), QStringLiteral("Quitter"));
    // The "Autre possibilité" caption always holds its text but is visible only in the two-column
    // layout.
    QCOMPARE(table.Label1->isVisible(), largeur == 9600);
    QCOMPARE(table.Label1->text(), QStringLiteral("Autre possibilité"));

    // Sizes and place, twips turned into pixels.
    QCOMPARE(table.size(), QSize(enPixels(largeur), enPixels(hauteur)));
    // 200 twips from the top: the title bar there, the inside of the window below it.
    QVERIFY2(std::abs(table.geometry().top() - enPixels(200) - Fenetres::hauteurBarreDeTitre) <= 2,
             qPrintable(QString::number(table.geometry().top())));
    // Centred on the part of the screen the desktop leaves free.
    const QRect zone = monde.p.rectangleDisponible();
    // Two pixels of slack absorb the rounding of twips to pixels.
    QVERIFY(std::abs(table.geometry().center().x() - zone.center().x()) <= 2);

    // The rows shown, with their colours.
    QStringList lus;
    // Vertical positions of the visible rows, kept apart for the first column (slots 1 to 8) and
    // the second (9 to 16).
    QList<int> hauts[2];
    // All sixteen label pairs always exist. Hidden slots are skipped, but a subject label and its
    // form label must be hidden or shown together.
    for (int i = 1; i <= 16; ++i) {
        QLabel* p = table.p(i);
        QLabel* v = table.v(i);
        QCOMPARE(p->objectName(), QStringLiteral("p%1").arg(i));
        QCOMPARE(p->isVisible(), v->isVisible());
        if (!v->isVisible()) continue;
        lus << decrire(p, v, i);
        QCOMPARE(p->palette().color(QPalette::WindowText),
                 v->palette().color(QPalette::WindowText));
        QVERIFY(p->font().bold());
        QCOMPARE(v->font().pointSizeF(), 11.25);
        // The first column starts 90 twips from the left and the second at 6490; each form label
        // sits right after its subject label on the same line.
        QCOMPARE(p->x(), enPixels(i <= 8 ? 90 : 6490));
        QCOMPARE(v->x(), p->x() + p->width());
        QCOMPARE(v->y(), p->y());
        QVERIFY(v->width() > 0);
        QVERIFY(table.rect().contains(v->geometry()));
        // Positions are collected in slot order. For the imperative, the visible slots 2, 5 and 6
        // take n = 0, 1, 2, so they sit at 735, 1015 and 1295 twips, with no gaps left for hidden
        // slots.
        hauts[i <= 8 ? 0 : 1] << v->y();
    }
    // lus follows slot order, so each expected list must be written in that order.
    QCOMPARE(lus, lignes);
    // Rows follow each other 280 twips apart from 735, in each column.
    for (const QList<int>& colonne : hauts)
        for (int n = 0; n < colonne.size(); ++n)
            QCOMPARE(colonne[n], enPixels(735 + 280 * n));

    // The question is kept aside while the table re-uses the record.
    QVERIFY(table.questionSauvee() == avant);

    // Closing through the button must hide the window and give the record back as it was posed,
    // with both flags reset to 0.
    QTest::mouseClick(table.Command1, Qt::LeftButton);
    QVERIFY(!table.isVisible());
    Question attendu = avant;
    attendu.modeCorrection = 0;
    attendu.garderTemps = 0;
    QVERIFY(monde.q == attendu);
    // These two fields are compared on their own so that a mismatch names the field and shows both
    // values, which the == check above cannot do.
    QCOMPARE(monde.q.reponseAttendue, avant.reponseAttendue);
    QCOMPARE(monde.q.sujet, avant.sujet);
}

// Marks for a participle ending in "é", by subject number. Il and Ils expect a null string,
// meaning no mark. With enS set, the plural of unknown gender becomes "é(es)" instead of "é(e)s",
// as for "assis(es)".
void TstAide::marquesAccord_data() {
    QTest::addColumn<int>("numSujet");
    QTest::addColumn<bool>("enS");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("Je") << 1 << false << QStringLiteral("é(e)");
    QTest::newRow("Tu") << 2 << false << QStringLiteral("é(e)");
    QTest::newRow("Il") << 3 << false << QString();
    QTest::newRow("Elle") << 4 << false << QStringLiteral("ée");
    QTest::newRow("Nous") << 5 << false << QStringLiteral("é(e)s");
    QTest::newRow("Vous") << 6 << false << QStringLiteral("é(e)s");
    QTest::newRow("Ils") << 7 << false << QString();
    QTest::newRow("Elles") << 8 << false << QStringLiteral("ées");
    QTest::newRow("Je, en s") << 1 << true << QStringLiteral("é(e)");
    QTest::newRow("Nous, en s") << 5 << true << QStringLiteral("é(es)");
    QTest::newRow("Elles, en s") << 8 << true << QStringLiteral("ées");
}

void TstAide::marquesAccord() {
    QFETCH(int, numSujet);
    QFETCH(bool, enS);
    QFETCH(QString, attendu);
    const QString marque = TableCorrection::participeMarque(numSujet, QStringLiteral("é"), enS);
    // A null result and an empty one compare equal as strings, so nullness is checked first: Il
    // and Ils must give a null QString.
    QCOMPARE(marque.isNull(), attendu.isNull());
    QCOMPARE(marque, attendu);
}

// aide::montrer blocks in a modal loop, so the checks on the open window run from a timer that
// fires inside that loop.
void TstAide::ouvertureModaleEtFermeture() {
    Monde monde;
    QVERIFY(poserQuestion(monde, QLatin1Char('a'), QLatin1Char('m'), QStringLiteral("tomber"),
                          QStringLiteral("e"), QStringLiteral("i"), 11));
    const Question avant = monde.q;
    QCOMPARE(avant.sujet, QStringLiteral("Alizé"));

    bool vu = false;
    // A zero delay fires once the event loop runs, which is after montrer has opened the modal
    // window.
    QTimer::singleShot(0, [&] {
        auto* table = qobject_cast<aide*>(QApplication::activeModalWidget());
        // When no modal aide is found, vu stays false and the QVERIFY after montrer fails.
        if (!table) return;
        vu = true;
        // Alizé (feminine singular) paints the row of Elle.
        QVERIFY(table->v(4)->palette().color(QPalette::WindowText) == QColor(255, 0, 0));
        QCOMPARE(table->v(4)->text(), QStringLiteral("  était  tombée"));
        QVERIFY(table->v(3)->palette().color(QPalette::WindowText) == QColor(0, 0, 0));
        // Meanwhile the record holds the last row built.
        QCOMPARE(monde.q.sujet, QStringLiteral("Elles"));
        QTest::mouseClick(table->Command1, Qt::LeftButton);
        // If the click did not close the window, done(0) ends the modal loop so that montrer
        // returns and the test cannot hang.
        if (table->isVisible()) table->done(0);
    });
    aide::montrer(*monde.ctx);
    QVERIFY(vu);
    // After montrer returns, the subject, both flags and every other field are back as posed,
    // apart from the two flags set to 0.
    QCOMPARE(monde.q.sujet, QStringLiteral("Alizé"));
    QCOMPARE(monde.q.modeCorrection, 0);
    QCOMPARE(monde.q.garderTemps, 0);
    Question attendu = avant;
    attendu.modeCorrection = 0;
    attendu.garderTemps = 0;
    QVERIFY(monde.q == attendu);
}

// Escape must restore the record just as the button does. payer in the future with subject 27 is
// used because its record carries a second ending.
void TstAide::echapRendLaQuestion() {
    Monde monde;
    QVERIFY(poserQuestion(monde, QLatin1Char('a'), QLatin1Char('j'), QStringLiteral("payer"),
                          QStringLiteral("a"), QStringLiteral("e"), 27));
    const Question avant = monde.q;
    QVERIFY(!avant.autreTerminaison.isEmpty());
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            QTest::keyClick(w, Qt::Key_Escape);
            // The modal widget is taken to be a dialog so that done(0) can end the loop if Escape
            // did not close it.
            if (w->isVisible()) static_cast<QDialog*>(w)->done(0);
        }
    });
    aide::montrer(*monde.ctx);
    Question attendu = avant;
    attendu.modeCorrection = 0;
    attendu.garderTemps = 0;
    QVERIFY(monde.q == attendu);
}

// A full QApplication is created here, as the tests show widgets, click them and query the active
// modal widget.
QTEST_MAIN(TstAide)
#include "tst_aide.moc"
