/*
 * Tests ClassementTable without widgets: how a finishing time becomes points, the stored and
 * displayed forms of points, how stored text is read back, the date, time and caption strings, and
 * ClassementTable::ouvrir. stockerTable writes a level's ten places under lower-case keys, as a
 * store file would hold them. ouvrir then reads that table, enters the pending result if it
 * qualifies, writes the level back and fills the given table. lu and valeursNiveau read the store
 * again for comparison. Every test uses its own store in a temporary folder and takes the fixed
 * instant aujourdhui as the current time.
 */
#include "results/classementTable.h"
#include "state/Magasin.h"
#include "state/NomJoueur.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Passed to ouvrir as the current time, so an entered result is dated 12/12/2026 at 10:05.
const QDateTime aujourdhui(QDate(2026, 12, 12), QTime(10, 5));
// Seeded entries carry these values, so a place that still shows them after ouvrir kept its own
// date and time.
const QString dateAncienne = QStringLiteral("01/02/2025");
const QString heureAncienne = QStringLiteral("9:00");

// Writes a level's table as the program would have stored it; "" is a free place.
void stockerTable(Magasin& m, int niveau, const QStringList& points, const QStringList& noms) {
    // Places beyond the given lists are written empty, so a shorter list still overwrites all ten
    // places of the level.
    for (int i = 0; i < ClassementTable::nbPlaces; ++i) {
        const QString p = points.value(i);
        m.ecrire(Magasin::sectionClassement, Magasin::cleClassement(niveau, "pointu", i), p);
        m.ecrire(Magasin::sectionClassement, Magasin::cleClassement(niveau, "nomu", i),
                 noms.value(i));
        m.ecrire(Magasin::sectionClassement, Magasin::cleClassement(niveau, "datef", i),
                 p.isEmpty() ? QString() : dateAncienne);
        m.ecrire(Magasin::sectionClassement, Magasin::cleClassement(niveau, "heuref", i),
                 p.isEmpty() ? QString() : heureAncienne);
    }
}

QString lu(const Magasin& m, int niveau, const char* mot, int place) {
    return m.lire(Magasin::sectionClassement,
                  Magasin::cleClassement(niveau, QString::fromLatin1(mot), place));
}

QStringList valeursNiveau(const Magasin& m, int niveau) {
    QStringList v;
    // Four values per place in a fixed order, so comparing two lists catches a change to any field
    // of any place.
    for (int i = 0; i < ClassementTable::nbPlaces; ++i)
        for (const char* mot : {"pointu", "nomu", "datef", "heuref"})
            v << lu(m, niveau, mot, i);
    return v;
}

// Null strings, used to pad a list out to the ten places.
QStringList vides(int n) {
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QString();
    return l;
}
} // namespace

class TestClassementTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pointsDuTemps_data();
    void pointsDuTemps();
    void formesDesPoints_data();
    void formesDesPoints();
    void pointsStockes_data();
    void pointsStockes();
    void dateEtHeure_data();
    void dateEtHeure();
    void titres_data();
    void titres();
    void ouverture_data();
    void ouverture();
    void premiereVictoireSousLesDeuxOrthographes();
    void sansResultatRienNeChange();
    void autreNiveauIntact();
    void survitAuRedemarrage();
    void nomsAbimesNettoyes();
    void deuxCopiesGagnent_data();
    void deuxCopiesGagnent();
};

void TestClassementTable::pointsDuTemps_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("points");
    // Every row fits points = 100000000 / score, truncated and capped at 999999, with 0 for a time
    // of zero or less. For example, 60000 gives 1666, 66622 gives 1501, 100 gives 1000000 which is
    // capped, and 101 gives 990099.
    QTest::newRow("60 000") << 60000 << 1666;
    QTest::newRow("partie d'une minute") << 6000 << 16666;
    QTest::newRow("1500 tout juste") << 66666 << 1500;
    QTest::newRow("1501") << 66622 << 1501;
    QTest::newRow("pas de temps") << 0 << 0;
    QTest::newRow("temps negatif") << -40 << 0;
    QTest::newRow("million plafonne") << 100 << 999999;
    QTest::newRow("temps de 1 plafonne") << 1 << 999999;
    QTest::newRow("juste sous le million") << 101 << 990099;
    QTest::newRow("temps immense") << 100000000 << 1;
}

void TestClassementTable::pointsDuTemps() {
    QFETCH(int, score);
    QFETCH(int, points);
    QCOMPARE(ClassementTable::pointsPourScore(score), points);
}

void TestClassementTable::formesDesPoints_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<QString>("affiche");
    // In these rows, stored points are six zero-padded digits, and shown points drop the leading
    // zeros and put a blank between the thousands. −1 marks a free place and is empty in both
    // forms.
    QTest::newRow("1666") << 1666 << "001666"
                          << "1 666";
    QTest::newRow("1234") << 1234 << "001234"
                          << "1 234";
    QTest::newRow("56789") << 56789 << "056789"
                           << "56 789";
    QTest::newRow("1000") << 1000 << "001000"
                          << "1 000";
    QTest::newRow("999") << 999 << "000999"
                         << "999";
    QTest::newRow("7") << 7 << "000007"
                       << "7";
    QTest::newRow("zero") << 0 << "000000"
                          << "0";
    QTest::newRow("maximum") << 999999 << "999999"
                             << "999 999";
    QTest::newRow("place libre") << -1 << ""
                                 << "";
}

void TestClassementTable::formesDesPoints() {
    QFETCH(int, points);
    QFETCH(QString, stocke);
    QFETCH(QString, affiche);
    // For the free place, the round trip means an empty stored form reads back as −1.
    QCOMPARE(ClassementTable::sixChiffres(points), stocke);
    QCOMPARE(ClassementTable::affichagePoints(points), affiche);
    // The stored form reads back as the same points.
    QCOMPARE(ClassementTable::lirePoints(stocke), points);
}

void TestClassementTable::pointsStockes_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("points");
    // The six-digit form, a form with a leading blank and the displayed form with its thousands
    // blank are all read. Anything else gives −1, the free place, including seven digits, a sign,
    // a decimal point and non-ASCII digits.
    QTest::newRow("six chiffres") << "001666" << 1666;
    QTest::newRow("forme espacee") << " 1666" << 1666;
    QTest::newRow("forme affichee") << "1 666" << 1666;
    QTest::newRow("vide") << "" << -1;
    QTest::newRow("blancs") << "   " << -1;
    QTest::newRow("lettres") << "abc" << -1;
    QTest::newRow("chiffres et lettres") << "12a" << -1;
    QTest::newRow("negatif") << "-5" << -1;
    QTest::newRow("decimal") << "12.5" << -1;
    QTest::newRow("sept chiffres") << "1234567" << -1;
    QTest::newRow("chiffres arabes-indiens") << QString::fromUtf8("١٢٣") << -1;
}

void TestClassementTable::pointsStockes() {
    QFETCH(QString, texte);
    QFETCH(int, points);
    QCOMPARE(ClassementTable::lirePoints(texte), points);
}

void TestClassementTable::dateEtHeure_data() {
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("heure");
    // Dates are day/month/year with a two-digit day and month. The hour has no leading zero while
    // the minutes keep two digits, giving 9:07 and 0:00.
    QTest::newRow("matin") << aujourdhui << "12/12/2026"
                           << "10:05";
    QTest::newRow("heure d'un chiffre") << QDateTime(QDate(2026, 3, 2), QTime(9, 7)) << "02/03/2026"
                                        << "9:07";
    QTest::newRow("minuit") << QDateTime(QDate(2027, 1, 1), QTime(0, 0)) << "01/01/2027"
                            << "0:00";
    QTest::newRow("soir") << QDateTime(QDate(2026, 6, 30), QTime(23, 59)) << "30/06/2026"
                          << "23:59";
}

void TestClassementTable::dateEtHeure() {
    QFETCH(QDateTime, instant);
    QFETCH(QString, date);
    QFETCH(QString, heure);
    QCOMPARE(ClassementTable::dateCourte(instant), date);
    QCOMPARE(ClassementTable::heureCourte(instant), heure);
}

void TestClassementTable::titres_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("nom");
    QTest::newRow("CP") << 1 << "CP";
    QTest::newRow("CE1") << 2 << "CE1";
    QTest::newRow("CE2") << 3 << "CE2";
    QTest::newRow("CM1") << 4 << "CM1";
    QTest::newRow("CM2") << 5 << "CM2";
    QTest::newRow("ADO") << 6 << "ADO";
}

void TestClassementTable::titres() {
    QFETCH(int, niveau);
    QFETCH(QString, nom);
    QCOMPARE(ClassementTable::nomNiveau(niveau), nom);
    const QString titre = ClassementTable::titre(niveau);
    // The caption keeps 42 leading blanks; the window tests expect the same text without them.
    QCOMPARE(titre, QString(42, ' ') + "Classement des " + nom);
    QCOMPARE(titre.indexOf('C'), 42);
}

// One opening of the leaderboard on a stored table. Points are given as stored; the
// expected table is the stored one after the opening. Every kept entry must keep its
// own name, date and time: the candidate's date is today, the others' the old one.
void TestClassementTable::ouverture_data() {
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("vainqueur");
    QTest::addColumn<QStringList>("pointsApres");
    QTest::addColumn<QStringList>("nomsApres");
    QTest::addColumn<bool>("entre");
    QTest::addColumn<bool>("refus");
    QTest::addColumn<int>("rang");

    const QStringList pleine = {"005000", "004000", "003500", "003000", "002500",
                                "002000", "001800", "001700", "001600", "001500"};
    const QStringList nomsPleine = {"Ana",  "Bob", "Cleo", "Dan",  "Eve",
                                    "Fred", "Gil", "Hugo", "Ines", "Jules"};

    // lÉa is recased to Léa, and 60000 gives 1666 points as the only entry, so rank 0.
    QTest::newRow("premiere victoire, niveau vide")
        << vides(10) << vides(10) << 60000 << "lÉa" << (QStringList{"001666"} + vides(9))
        << (QStringList{QString::fromUtf8("Léa")} + vides(9)) << true << false << 0;

    // 66666 gives 1500, equal to the tenth place. An equal result does not enter a full table, so
    // nothing changes, refus is set and the rank is −1.
    QTest::newRow("1500 contre un dixieme de 1500: refuse")
        << pleine << nomsPleine << 66666 << "zoe" << pleine << nomsPleine << false << true << -1;

    // 66622 gives 1501, just above 1500, so Zoe takes the tenth place and Jules leaves.
    QTest::newRow("1501 remplace le dixieme")
        << pleine << nomsPleine << 66622 << "zoe" << (pleine.mid(0, 9) + QStringList{"001501"})
        << (nomsPleine.mid(0, 9) + QStringList{"Zoe"}) << true << false << 9;

    // 40000 gives 2500, equal to Eve at index 4. Zoe goes after her at index 5, everyone below
    // moves down one place, and Jules leaves.
    QTest::newRow("egalite avec une place du milieu: sous l'ancien resultat")
        << pleine << nomsPleine << 40000 << "zoe"
        << QStringList{"005000", "004000", "003500", "003000", "002500",
                       "002500", "002000", "001800", "001700", "001600"}
        << QStringList{"Ana", "Bob", "Cleo", "Dan", "Eve", "Zoe", "Fred", "Gil", "Hugo", "Ines"}
        << true << false << 5;

    // 6000 gives 16666, above everyone, so Zoe is first and Jules leaves.
    QTest::newRow("meilleur resultat de tous")
        << pleine << nomsPleine << 6000 << "zoe"
        << QStringList{"016666", "005000", "004000", "003500", "003000",
                       "002500", "002000", "001800", "001700", "001600"}
        << QStringList{"Zoe", "Ana", "Bob", "Cleo", "Dan", "Eve", "Fred", "Gil", "Hugo", "Ines"}
        << true << false << 0;

    const QStringList egaux = {"003000", "002000", "002000", "002000", "001000",
                               "",       "",       "",       "",       ""};
    const QStringList nomsEgaux = {"Ana", "Bob", "Cleo", "Dan", "Eve", "", "", "", "", ""};
    // Score 0 proposes nothing, so the three equal 2000 entries are written back as they were,
    // with none lost or doubled and no refusal.
    QTest::newRow("egalites gardees sans perte ni double, sans resultat")
        << egaux << nomsEgaux << 0 << "" << egaux << nomsEgaux << false << false << -1;

    // 50000 gives 2000, equal to three places. Zoe goes after the last of them at index 4 and Eve
    // moves to index 5; the table had free places, so nobody leaves.
    QTest::newRow("egalite avec trois places, table non pleine")
        << egaux << nomsEgaux << 50000 << "zoe"
        << QStringList{"003000", "002000", "002000", "002000", "002000", "001000", "", "", "", ""}
        << QStringList{"Ana", "Bob", "Cleo", "Dan", "Zoe", "Eve", "", "", "", ""} << true << false
        << 4;

    // Ten places all at 2000 and a result of 2000: it only equals the last place, so it is
    // refused.
    QTest::newRow("table pleine d'egalites: un egal n'entre pas")
        << QStringList(10, "002000") << nomsPleine << 50000 << "zoe" << QStringList(10, "002000")
        << nomsPleine << false << true << -1;

    // Names stored by an earlier version keep their spelling; the newcomer's name is the
    // one the board and the victory window showed.
    QTest::newRow("anciennes orthographes gardees")
        << QStringList{"005000", "004000", "", "", "", "", "", "", "", ""}
        << QStringList{"Jean-lu", "MARIE", "", "", "", "", "", "", "", ""} << 50000 << "jean-lu"
        << QStringList{"005000", "004000", "002000", "", "", "", "", "", "", ""}
        << QStringList{"Jean-lu", "MARIE", "Jean-Lu", "", "", "", "", "", "", ""} << true << false
        << 2;

    // A name without a result enters nothing and is not refused either.
    QTest::newRow("sans resultat en attente: rien n'entre")
        << pleine << nomsPleine << 0 << "zoe" << pleine << nomsPleine << false << false << -1;

    // 50 would give 2000000 points, which is capped at 999999 and leads the table.
    QTest::newRow("resultat d'un million: compte 999 999")
        << pleine << nomsPleine << 50 << "zoe" << (QStringList{"999999"} + pleine.mid(0, 9))
        << (QStringList{"Zoe"} + nomsPleine.mid(0, 9)) << true << false << 0;

    // Points that are not numbers, too long, in the wrong order: the valid entries keep
    // their places in order, the damaged ones become free places, nothing is doubled.
    QTest::newRow("table abimee")
        << QStringList{"002000", "abc", "004000", "1234567", "", "-12", "000500", "", "", ""}
        << QStringList{"Ana", "Bob", "Cleo", "Dan", "Fantome", "Eve", "Fred", "", "", ""} << 0 << ""
        << (QStringList{"004000", "002000", "000500"} + vides(7))
        << (QStringList{"Cleo", "Ana", "Fred"} + vides(7)) << false << false << -1;

    // The same table with 60000, which gives 1666 points and falls between Ana's 2000 and Fred's
    // 500 at rank 2.
    QTest::newRow("table abimee et un resultat")
        << QStringList{"002000", "abc", "004000", "1234567", "", "-12", "000500", "", "", ""}
        << QStringList{"Ana", "Bob", "Cleo", "Dan", "Fantome", "Eve", "Fred", "", "", ""} << 60000
        << "zoe" << (QStringList{"004000", "002000", "001666", "000500"} + vides(6))
        << (QStringList{"Cleo", "Ana", "Zoe", "Fred"} + vides(6)) << true << false << 2;

    // Bob's 100 sits second although it is the lowest. The ten valid entries are sorted, Zoe's
    // 1666 lands between Ines 1700 and Jules 1600 at rank 8, and Bob, now last of eleven, leaves.
    QTest::newRow("dixieme place hors d'ordre: le plus faible sort")
        << QStringList{"005000", "000100", "004000", "003500", "003000",
                       "002500", "002000", "001800", "001700", "001600"}
        << nomsPleine << 60000 << "zoe"
        << QStringList{"005000", "004000", "003500", "003000", "002500",
                       "002000", "001800", "001700", "001666", "001600"}
        << QStringList{"Ana", "Cleo", "Dan", "Eve", "Fred", "Gil", "Hugo", "Ines", "Zoe", "Jules"}
        << true << false << 8;
}

void TestClassementTable::ouverture() {
    QFETCH(QStringList, points);
    QFETCH(QStringList, noms);
    QFETCH(int, score);
    QFETCH(QString, vainqueur);
    QFETCH(QStringList, pointsApres);
    QFETCH(QStringList, nomsApres);
    QFETCH(bool, entre);
    QFETCH(bool, refus);
    QFETCH(int, rang);

    QTemporaryDir dossier;
    Magasin m(dossier.filePath("zolma.ini"));
    const int niveau = 3;
    stockerTable(m, niveau, points, noms);

    ClassementTable table;
    const ClassementTable::Ouverture o =
        ClassementTable::ouvrir(m, niveau, score, vainqueur, aujourdhui, table);
    QCOMPARE(o.entre, entre);
    QCOMPARE(o.refus, refus);
    QCOMPARE(o.rang, rang);
    // o.points is the converted score even when the result is refused or proposes nothing.
    QCOMPARE(o.points, ClassementTable::pointsPourScore(score));

    // The name expected at the candidate's place is the winner's name as NomJoueur::recaser
    // returns it.
    const QString nomCandidat = NomJoueur::recaser(vainqueur);
    for (int i = 0; i < ClassementTable::nbPlaces; ++i) {
        QCOMPARE(lu(m, niveau, "pointu", i), pointsApres.value(i));
        QCOMPARE(lu(m, niveau, "nomu", i), nomsApres.value(i));
        // The table filled by ouvrir must match what was written, place by place.
        QCOMPARE(ClassementTable::sixChiffres(table.places[i].points), pointsApres.value(i));
        QCOMPARE(table.places[i].nom, nomsApres.value(i));
        // Only the entered result carries today's date and time. Every other filled place must
        // still carry the seeded old ones, and a free place carries none.
        const bool estCandidat = entre && i == rang;
        const QString date = pointsApres.value(i).isEmpty() ? QString()
                             : estCandidat                  ? QStringLiteral("12/12/2026")
                                                            : dateAncienne;
        const QString heure = pointsApres.value(i).isEmpty() ? QString()
                              : estCandidat                  ? QStringLiteral("10:05")
                                                             : heureAncienne;
        QCOMPARE(lu(m, niveau, "datef", i), date);
        QCOMPARE(lu(m, niveau, "heuref", i), heure);
        if (estCandidat) QCOMPARE(table.places[i].nom, nomCandidat);
    }
}

// The table is written under "pointu"/"datef" and read back under "Pointu"/"Datef".
void TestClassementTable::premiereVictoireSousLesDeuxOrthographes() {
    QTemporaryDir dossier;
    Magasin m(dossier.filePath("zolma.ini"));
    ClassementTable table;
    ClassementTable::ouvrir(m, 2, 60000, "Noa", aujourdhui, table);
    QCOMPARE(lu(m, 2, "Pointu", 0), QString("001666"));
    QCOMPARE(lu(m, 2, "pointu", 0), QString("001666"));
    QCOMPARE(lu(m, 2, "Datef", 0), QString("12/12/2026"));
    QCOMPARE(lu(m, 2, "datef", 0), QString("12/12/2026"));
    // lire turns the stored 001666 back into 1666 points.
    QCOMPARE(ClassementTable::lire(m, 2).places[0].points, 1666);
    QCOMPARE(ClassementTable::affichagePoints(table.places[0].points), QString("1 666"));
}

void TestClassementTable::sansResultatRienNeChange() {
    QTemporaryDir dossier;
    Magasin m(dossier.filePath("zolma.ini"));
    stockerTable(m, 4, {"004000", "003000", "003000", "000010"}, {"Ana", "Bob", "Cleo", "Dan"});
    const QStringList avant = valeursNiveau(m, 4);
    ClassementTable table;
    // Score 0 proposes no result, and the seeded table holds two equal 3000 entries that must not
    // be merged or doubled.
    const ClassementTable::Ouverture o = ClassementTable::ouvrir(m, 4, 0, "Zoe", aujourdhui, table);
    QVERIFY(!o.resultatPropose);
    QVERIFY(!o.refus);
    QCOMPARE(valeursNiveau(m, 4), avant);
    // Opened again, still the same: no entry is doubled by re-ranking.
    ClassementTable::ouvrir(m, 4, 0, "Zoe", aujourdhui, table);
    QCOMPARE(valeursNiveau(m, 4), avant);
}

void TestClassementTable::autreNiveauIntact() {
    QTemporaryDir dossier;
    Magasin m(dossier.filePath("zolma.ini"));
    stockerTable(m, 5, {"009000"}, {"Lou"});
    const QStringList cm2 = valeursNiveau(m, 5);
    ClassementTable table;
    // Level 1 receives Tom's 1666 points while every field of level 5 stays as seeded.
    ClassementTable::ouvrir(m, 1, 60000, "Tom", aujourdhui, table);
    QCOMPARE(valeursNiveau(m, 5), cm2);
    QCOMPARE(lu(m, 1, "nomu", 0), QString("Tom"));
    QCOMPARE(lu(m, 5, "nomu", 0), QString("Lou"));
}

void TestClassementTable::survitAuRedemarrage() {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("zolma.ini");
    {
        // The first store is destroyed at the end of this block, before a second one reads the
        // same file.
        Magasin m(fichier);
        ClassementTable table;
        ClassementTable::ouvrir(m, 6, 60000, "sacha", aujourdhui, table);
    }
    Magasin relu(fichier);
    const ClassementTable table = ClassementTable::lire(relu, 6);
    QCOMPARE(table.places[0].points, 1666);
    // sacha is stored recased as Sacha, and place 1 is free since only one result was entered.
    QCOMPARE(table.places[0].nom, QString("Sacha"));
    QCOMPARE(table.places[0].date, QString("12/12/2026"));
    QCOMPARE(table.places[0].heure, QString("10:05"));
    QVERIFY(table.places[1].libre());
}

// Hand-edited names: cut to the length of a name box, control characters made blanks,
// markup kept as the letters it is, the spelling kept.
void TestClassementTable::nomsAbimesNettoyes() {
    QTemporaryDir dossier;
    Magasin m(dossier.filePath("zolma.ini"));
    stockerTable(m, 3, {"003000", "002000", "001000"},
                 {QString(5000, 'x'), "<b>Zo</b>", QStringLiteral("a\nb\tc")});
    const ClassementTable table = ClassementTable::lire(m, 3);
    // A name is cut to seven characters: the 5000 x become seven, the markup name keeps its first
    // seven characters, and the newline and the tab each become one blank.
    QCOMPARE(table.places[0].nom, QString("xxxxxxx"));
    QCOMPARE(table.places[1].nom, QString("<b>Zo</"));
    QCOMPARE(table.places[2].nom, QString("a b c"));

    ClassementTable ouverte;
    // An opening with no result writes the cleaned names back into the store.
    ClassementTable::ouvrir(m, 3, 0, "", aujourdhui, ouverte);
    QCOMPARE(lu(m, 3, "nomu", 0), QString("xxxxxxx"));
    QCOMPARE(lu(m, 3, "nomu", 1), QString("<b>Zo</"));
    QCOMPARE(lu(m, 3, "nomu", 2), QString("a b c"));

    // A winner's name longer than a name box is cut the same way.
    ClassementTable::ouvrir(m, 3, 1000, "abcdefghij", aujourdhui, ouverte);
    QCOMPARE(lu(m, 3, "nomu", 0), QString("Abcdefg"));
}

// Two copies of the game on one store, both opened before either victory: the second
// victory is entered in the table as the first one left it on disk.
void TestClassementTable::deuxCopiesGagnent_data() {
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<int>("scorePremier");
    QTest::addColumn<int>("scoreSecond");
    QTest::addColumn<QStringList>("pointsApres");
    QTest::addColumn<QStringList>("nomsApres");
    QTest::addColumn<int>("rangSecond");

    const QStringList pleine = {"005000", "004000", "003500", "003000", "002500",
                                "002000", "001800", "001700", "001600", "001500"};
    const QStringList nomsPleine = {"Ana",  "Bob", "Cleo", "Dan",  "Eve",
                                    "Fred", "Gil", "Hugo", "Ines", "Jules"};

    // The first copy enters 1666 for Zoe, and the second copy's 2000 for Max goes above it at rank
    // 0.
    QTest::newRow("niveau vide")
        << vides(10) << vides(10) << 60000 << 50000 << (QStringList{"002000", "001666"} + vides(8))
        << (QStringList{"Max", "Zoe"} + vides(8)) << 0;
    // Zoe's 4000 ties Bob and goes after him, pushing Jules out. Max's 2500 then ties Eve in the
    // table on disk and goes after her at rank 6, pushing Ines out.
    QTest::newRow("table pleine, les deux entrent")
        << pleine << nomsPleine << 25000 << 40000
        << QStringList{"005000", "004000", "004000", "003500", "003000",
                       "002500", "002500", "002000", "001800", "001700"}
        << QStringList{"Ana", "Bob", "Zoe", "Cleo", "Dan", "Eve", "Max", "Fred", "Gil", "Hugo"} << 6;
    // The first one took the tenth place; the second one's better result pushes it out.
    QTest::newRow("le second fait sortir le premier")
        << pleine << nomsPleine << 66622 << 40000
        << QStringList{"005000", "004000", "003500", "003000", "002500",
                       "002500", "002000", "001800", "001700", "001600"}
        << QStringList{"Ana", "Bob", "Cleo", "Dan", "Eve", "Max", "Fred", "Gil", "Hugo", "Ines"} << 5;
    // In the table the second copy read at its start it would enter; in the one on disk
    // the first one's equal result holds the tenth place.
    QTest::newRow("le second n'entre plus")
        << pleine << nomsPleine << 66622 << 66622 << (pleine.mid(0, 9) + QStringList{"001501"})
        << (nomsPleine.mid(0, 9) + QStringList{"Zoe"}) << -1;
}

void TestClassementTable::deuxCopiesGagnent() {
    QFETCH(QStringList, points);
    QFETCH(QStringList, noms);
    QFETCH(int, scorePremier);
    QFETCH(int, scoreSecond);
    QFETCH(QStringList, pointsApres);
    QFETCH(QStringList, nomsApres);
    QFETCH(int, rangSecond);

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("zolma.ini");
    const int niveau = 4;
    {
        Magasin m(chemin);
        // The seed is written under a Lot that ends with this block, before the two copies open
        // the file.
        Magasin::Lot lot(m);
        stockerTable(m, niveau, points, noms);
    }
    Magasin premier(chemin);
    // Both copies open the store before either result is entered, so each starts from the seeded
    // table.
    Magasin second(chemin);
    ClassementTable tablePremier, tableSecond;
    ClassementTable::ouvrir(premier, niveau, scorePremier, "zoe", aujourdhui, tablePremier);
    const ClassementTable::Ouverture o =
        ClassementTable::ouvrir(second, niveau, scoreSecond, "max", aujourdhui, tableSecond);
    // The second copy's rank is checked against the table the first copy left on disk.
    QCOMPARE(o.rang, rangSecond);
    QCOMPARE(o.refus, rangSecond < 0);

    // On disk, and in the window of the second copy.
    const Magasin relu(chemin);
    // The table read back from disk and the one filled for the second copy's window must both hold
    // the merged result.
    for (const ClassementTable& t : {ClassementTable::lire(relu, niveau), tableSecond}) {
        for (int i = 0; i < ClassementTable::nbPlaces; ++i) {
            QCOMPARE(ClassementTable::sixChiffres(t.places[i].points), pointsApres.value(i));
            QCOMPARE(t.places[i].nom, nomsApres.value(i));
        }
    }
    QVERIFY(premier.toutEnregistre());
    QVERIFY(second.toutEnregistre());
}

// No widgets are created, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestClassementTable)
#include "tst_classementTable.moc"
