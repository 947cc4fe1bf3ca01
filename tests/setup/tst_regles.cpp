// The setup rules without windows: level defaults, exercise availability, game-start
// texts, store keys of the two players, names and family tables.
#include "setup/ChoixStockes.h"
#include "setup/DebutPartie.h"
#include "setup/DefautsNiveau.h"
#include "setup/DisponibiliteExos.h"
#include "setup/Familles.h"
#include "state/NomJoueur.h"
#include "setup/Notions.h"
#include "state/EtatJeu.h"
#include "state/Magasin.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using Liste = QList<int>;

namespace {
// Exercise numbers (1..19) whose choixExos value is v.
Liste exosValant(const EtatJeu& e, int j, int v) {
    Liste l;
    for (int k = 0; k < 19; ++k)
        if (e.choixExos[j][size_t(k)] == v) l << k + 1;
    return l;
}

// Lists, in ascending order, the notion indices player j has at 1.
Liste notionsCochees(const EtatJeu& e, int j) {
    Liste l;
    for (int a = 0; a < 21; ++a)
        if (e.notionsChoisies[j][size_t(a)] == 1) l << a;
    return l;
}

// Checks the given notions through the same path as the tense window's "&Suite".
void cocher(EtatJeu& e, int j, const Liste& notions) {
    // One flag per notion box, 18 in all, with the listed ones set. For example, {0, 6} sets boxes
    // 0 and 6, and lireNotions rebuilds the state's ticks and codes from these flags.
    std::array<bool, 18> coches{};
    for (int a : notions)
        coches[size_t(a)] = true;
    Notions::lireNotions(e, j, coches);
}
} // namespace

// Tests the rules alone: each test works on a plain EtatJeu and a store in a temporary directory,
// with no window.
class TestRegles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before each test function and each data row, so every one gets a new,
    // empty directory and store file. The previous directory is removed when the pointer releases
    // it.
    void init() { dossier_ = std::make_unique<QTemporaryDir>(); }

    void defautsParNiveau_data();
    void defautsParNiveau();
    void defautsStockesPourLesDeuxJoueurs();
    void cpApresLaFenetreDesTemps();
    void disponibilite_data();
    void disponibilite();
    void choixDuJoueurGardeOuRendu_data();
    void choixDuJoueurGardeOuRendu();
    void lireNotionsDansLOrdre();
    void textesDeDebut_data();
    void textesDeDebut();
    void lettresDesExercices();
    void drapeauPourUnSeulJoueur();
    void refusSansExercice();
    void refusSansVerbe();
    void clesDesJoueursDistinctes();
    void valeursAbimeesLuesCommeAbsentes();
    void groupeDeuxLuSansEgardALaCasse();
    void recasage_data();
    void recasage();
    void tablesDesFamilles();
    void poidsDeDepart();

private:
    std::unique_ptr<QTemporaryDir> dossier_;
    // Path of the store file in the current directory; it stays the same until the next init.
    QString fichier() const { return dossier_->filePath(QStringLiteral("zolma.ini")); }
};

// Each row gives, for one level from 1 to 6, the exercises selected, the notions ticked and the
// code string of each verb group. From CM1 on, every exercise is selected; from CM2 on, every
// notion is ticked.
void TestRegles::defautsParNiveau_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<Liste>("exos");
    QTest::addColumn<Liste>("notions");
    QTest::addColumn<QString>("groupe1");
    QTest::addColumn<QString>("groupe2");
    QTest::addColumn<QString>("groupe3");
    QTest::newRow("CP") << 1 << Liste{1, 4, 5, 8, 15, 16, 18} << Liste{0, 2, 3, 6} << "m"
                        << ""
                        << "xz";
    QTest::newRow("CE1") << 2 << Liste{1, 2, 3, 4, 5, 8, 9, 12, 13, 15, 16, 17, 18}
                         << Liste{0, 1, 2, 3, 6, 7, 9} << "abm"
                         << "b"
                         << "Wsxz";
    QTest::newRow("CE2") << 3
                         << Liste{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19}
                         << Liste{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 17} << "abim"
                         << "ab"
                         << "LNWXZacmnsxz";
    const Liste tous{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    QTest::newRow("CM1") << 4 << tous << Liste{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17}
                         << "abcdefghijklm"
                         << "ab"
                         << "LNWXZacdflmnsxz";
    Liste toutes;
    for (int a = 0; a < 18; ++a)
        toutes << a;
    QTest::newRow("CM2") << 5 << tous << toutes << "abcdefghijklm"
                         << "ab"
                         << "LNWXZacdflmnsxz";
    QTest::newRow("ADO") << 6 << tous << toutes << "abcdefghijklm"
                         << "ab"
                         << "KLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz";
}

void TestRegles::defautsParNiveau() {
    QFETCH(int, niveau);
    QFETCH(Liste, exos);
    QFETCH(Liste, notions);
    QFETCH(QString, groupe1);
    QFETCH(QString, groupe2);
    QFETCH(QString, groupe3);
    EtatJeu e;
    // Leftovers of an earlier choice must not survive the defaults.
    e.notionsChoisies[2].fill(1);
    e.choixVerbes3[2].fill(1);
    Magasin m(fichier());
    // Player 1 is put at level 6 and player 2 at the row's level, and only player 2 is checked.
    DefautsNiveau::calculerDefauts(e, m, 6, niveau);
    QCOMPARE(exosValant(e, 2, 1), exos);
    // Every exercise ends at 0 or 1 after the defaults; none is left unavailable.
    QCOMPARE(exosValant(e, 2, 1).size() + exosValant(e, 2, 0).size(), 19);
    QCOMPARE(notionsCochees(e, 2), notions);
    QCOMPARE(e.verbesGroupe1[2], groupe1);
    QCOMPARE(e.verbesGroupe2[2], groupe2);
    QCOMPARE(e.verbesGroupe3[2], groupe3);
    // Reading the third-group codes back from the family ticks gives the same string, so ticks and
    // codes agree.
    QCOMPARE(Familles::codesCoches(e, 3, 2), groupe3);
}

void TestRegles::defautsStockesPourLesDeuxJoueurs() {
    EtatJeu e;
    Magasin m(fichier());
    // With no usage flag stored, the defaults are written for both players, under offset 18 for
    // player 1 and 0 for player 2. Exercises 2 and 14 (indices 1 and 13) are off at CP and on at
    // ADO, while exercise 1 is on at CP.
    DefautsNiveau::calculerDefauts(e, m, 1, 6);
    // Player 1 at CP: exercise 2 not selected; player 2 at ADO: selected.
    QCOMPARE(m.lire(Magasin::sectionChoix, "exo 18 1"), QString("0"));
    QCOMPARE(m.lire(Magasin::sectionChoix, "exo 0 1"), QString("1"));
    QCOMPARE(m.lire(Magasin::sectionChoix, "exo 18 0"), QString("1"));
    QCOMPARE(m.lire(Magasin::sectionChoix, "exo 18 13"), QString("0"));
    QCOMPARE(m.lire(Magasin::sectionChoix, "exo 0 13"), QString("1"));
    QCOMPARE(e.verbesGroupe1[1], QString("m"));
    QCOMPARE(e.verbesGroupe1[2], QString("abcdefghijklm"));

    // Player 2's last choices are to be reused: the defaults stay in memory only.
    m.ecrire(Magasin::sectionParametres, Magasin::cleUtilisation(2), "1");
    m.ecrire(Magasin::sectionChoix, "exo 0 1", "0");
    DefautsNiveau::calculerDefauts(e, m, 6, 6);
    QCOMPARE(m.lire(Magasin::sectionChoix, "exo 0 1"), QString("0"));
    QCOMPARE(e.choixExos[2][1], 1);
    QCOMPARE(m.lire(Magasin::sectionChoix, "exo 18 1"), QString("1"));
}

void TestRegles::cpApresLaFenetreDesTemps() {
    EtatJeu e;
    Magasin m(fichier());
    // The CP defaults tick notions 0, 2, 3 and 6. The tense window's path reads these as groups
    // "ac", tense "d" and divers "a". Applying availability then leaves only exercises 1, 8, 15
    // and 18 selected.
    DefautsNiveau::calculerDefauts(e, m, 1, 1);
    cocher(e, 1, notionsCochees(e, 1));
    QCOMPARE(e.groupesJoueur[1], QString("ac"));
    QCOMPARE(e.tempsJoueur[1], QString("d"));
    QCOMPARE(e.diversJoueur[1], QString("a"));
    DisponibiliteExos::appliquer(e, 1);
    QCOMPARE(exosValant(e, 1, 1), (Liste{1, 8, 15, 18}));
    QCOMPARE(exosValant(e, 1, 3), (Liste{4, 5, 6, 7, 14, 16}));
    // Player 2 is untouched by player 1's window.
    QCOMPARE(exosValant(e, 2, 1), (Liste{1, 4, 5, 8, 15, 16, 18}));
}

void TestRegles::disponibilite_data() {
    QTest::addColumn<Liste>("notions");
    QTest::addColumn<int>("exercice");
    QTest::addColumn<bool>("disponible");
    // Each row names the ticked notions, an exercise and whether it may be played; {0, 6} is one
    // group with one tense. The loop adds exercises that stay available even with group 1 and
    // notion 14 alone.
    const Liste base{0, 6};
    QTest::newRow("impératif seul: 8 non") << Liste{0, 14} << 8 << false;
    QTest::newRow("impératif seul: 9 non") << Liste{0, 14} << 9 << false;
    QTest::newRow("subjonctif seul: 8 non") << Liste{0, 15} << 8 << false;
    QTest::newRow("subjonctif seul: 9 oui") << Liste{0, 15} << 9 << true;
    QTest::newRow("impératif et présent: 8 oui") << Liste{0, 6, 14} << 8 << true;
    QTest::newRow("deux groupes: 11") << Liste{0, 2, 6} << 11 << true;
    QTest::newRow("deux groupes: 19") << Liste{1, 2, 6} << 19 << true;
    QTest::newRow("un groupe: 11") << base << 11 << false;
    QTest::newRow("un groupe: 19") << base << 19 << false;
    QTest::newRow("un temps: 4") << base << 4 << false;
    QTest::newRow("deux temps: 4") << Liste{0, 6, 16} << 4 << true;
    QTest::newRow("sans temps composé: 5") << Liste{0, 6, 7, 8, 10} << 5 << false;
    QTest::newRow("passé composé: 5") << Liste{0, 9} << 5 << true;
    QTest::newRow("plus-que-parfait: 5") << Liste{0, 11} << 5 << true;
    QTest::newRow("futur antérieur: 5") << Liste{0, 12} << 5 << true;
    QTest::newRow("passé antérieur: 5") << Liste{0, 13} << 5 << true;
    QTest::newRow("infinitif: 3") << Liste{0, 3, 6} << 3 << true;
    QTest::newRow("sans infinitif: 3") << base << 3 << false;
    QTest::newRow("infinitif: 10") << Liste{0, 3, 6} << 10 << true;
    QTest::newRow("participe passé: 6") << Liste{0, 5, 6} << 6 << true;
    QTest::newRow("participe présent seul: 6") << Liste{0, 4, 6} << 6 << false;
    QTest::newRow("participe présent: 7") << Liste{0, 4, 6} << 7 << true;
    QTest::newRow("infinitif seul: 14") << Liste{0, 3, 6} << 14 << false;
    QTest::newRow("infinitif et participe passé: 14") << Liste{0, 3, 5, 6} << 14 << true;
    QTest::newRow("futur présent imparfait: 16") << Liste{0, 6, 7, 8} << 16 << true;
    QTest::newRow("futur présent passé composé: 16") << Liste{0, 6, 7, 9} << 16 << true;
    QTest::newRow("futur présent seuls: 16") << Liste{0, 6, 7} << 16 << false;
    QTest::newRow("sans futur: 16") << Liste{0, 6, 8, 9} << 16 << false;
    for (int n : {1, 2, 12, 13, 15, 17, 18})
        QTest::newRow(qPrintable(QStringLiteral("toujours: %1").arg(n)))
            << Liste{0, 14} << n << true;
}

void TestRegles::disponibilite() {
    QFETCH(Liste, notions);
    QFETCH(int, exercice);
    QFETCH(bool, disponible);
    EtatJeu e;
    cocher(e, 1, notions);
    QCOMPARE(DisponibiliteExos::disponible(exercice, e.notionsChoisies[1], e.tempsJoueur[1],
                                           e.groupesJoueur[1]),
             disponible);
    // Every ticked group has a family here (the general case of the first two, être):
    // a group without one is the concern of the tense window's tests.
    e.choixVerbes1[1][12] = 1;
    e.choixVerbes2[1][1] = 1;
    e.choixVerbes3[1][101] = 1;
    // All exercises are set to 1 so the outcome reads directly: an available exercise stays 1 and
    // an unavailable one turns into 3, at index exercice - 1 (exercise 8 sits at index 7).
    e.choixExos[1].fill(1);
    DisponibiliteExos::appliquer(e, 1);
    QCOMPARE(e.choixExos[1][size_t(exercice - 1)], disponible ? 1 : 3);
}

// The values are 0 deselected, 1 selected and 3 unavailable. An available exercise keeps its 0 or
// 1, and a 3 comes back as 1. An unavailable exercise becomes 3 whatever it was.
void TestRegles::choixDuJoueurGardeOuRendu_data() {
    QTest::addColumn<int>("avant");
    QTest::addColumn<bool>("disponible");
    QTest::addColumn<int>("apres");
    QTest::newRow("désélectionné reste désélectionné") << 0 << true << 0;
    QTest::newRow("sélectionné reste sélectionné") << 1 << true << 1;
    QTest::newRow("indisponible revient sélectionné") << 3 << true << 1;
    QTest::newRow("désélectionné devient indisponible") << 0 << false << 3;
    QTest::newRow("sélectionné devient indisponible") << 1 << false << 3;
}

void TestRegles::choixDuJoueurGardeOuRendu() {
    QFETCH(int, avant);
    QFETCH(bool, disponible);
    QFETCH(int, apres);
    EtatJeu e;
    // Exercise 7 needs the present participle (notion 4).
    cocher(e, 2, disponible ? Liste{0, 4, 6} : Liste{0, 6});
    // Index 6 holds exercise 7.
    e.choixExos[2][6] = avant;
    DisponibiliteExos::appliquer(e, 2);
    QCOMPARE(e.choixExos[2][6], apres);
}

void TestRegles::lireNotionsDansLOrdre() {
    EtatJeu e;
    // The notions are given out of order and the group codes start as "zz". The codes are rebuilt
    // from scratch, and the result does not depend on the order in which the notions are given.
    e.groupesJoueur[1] = "zz";
    cocher(e, 1, Liste{16, 15, 14, 13, 6, 5, 3, 2, 0, 17});
    QCOMPARE(e.groupesJoueur[1], QString("ac"));
    QCOMPARE(e.diversJoueur[1], QString("ac"));
    QCOMPARE(e.tempsJoueur[1], QString("dkcba"));
    QCOMPARE(notionsCochees(e, 1), (Liste{0, 2, 3, 5, 6, 13, 14, 15, 16, 17}));
}

// Each family's code is repeated as many times as its weight, in family order. Group 1 family 0
// ('a', weight 3) then family 12 ('m', weight 15) give "aaa" and fifteen "m". A group whose notion
// is unticked, or that has no family, gives an empty string.
void TestRegles::textesDeDebut_data() {
    QTest::addColumn<int>("groupe");
    QTest::addColumn<Liste>("familles");
    QTest::addColumn<bool>("groupeActif");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("-ER et -CER") << 1 << Liste{12, 0} << true
                                 << QString("aaa") + QString(15, QLatin1Char('m'));
    QTest::newRow("-E.ER de poids 2") << 1 << Liste{2} << true << "cc";
    QTest::newRow("asseoir de poids 2") << 3 << Liste{67} << true << "VV";
    QTest::newRow("rendre de poids 5 et avoir") << 3 << Liste{103, 77} << true << "`````z";
    QTest::newRow("2e groupe") << 2 << Liste{0, 1} << true << "abbbbbbbb";
    QTest::newRow("groupe non coché") << 2 << Liste{0, 1} << false << "";
    QTest::newRow("1er groupe non coché") << 1 << Liste{12} << false << "";
    QTest::newRow("aucune famille") << 3 << Liste{} << true << "";
}

void TestRegles::textesDeDebut() {
    QFETCH(int, groupe);
    QFETCH(Liste, familles);
    QFETCH(bool, groupeActif);
    QFETCH(QString, attendu);
    EtatJeu e;
    Familles::initialiserPoids(e);
    for (int k : familles)
        Familles::choix(e, groupe, 2, k) = 1;
    // Notion groupe - 1 is the group's own tick: 0 for group 1, 2 for group 3.
    e.notionsChoisies[2][size_t(groupe - 1)] = groupeActif ? 1 : 0;
    QCOMPARE(DebutPartie::codesPonderes(e, groupe, 2), attendu);
    // Player 1 has chosen nothing of the kind.
    QCOMPARE(DebutPartie::codesPonderes(e, groupe, 1), QString());
}

void TestRegles::lettresDesExercices() {
    EtatJeu e;
    Magasin m(fichier());
    // Only the value 1 yields a letter, 'a' plus the index. Indices 0, 3, 17 and 18 give "adrs",
    // and index 2, holding 3, gives none.
    e.choixExos[1] = {1, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    QCOMPARE(DebutPartie::lettresExos(e, m, 1), QString("adrs"));
}

// Only a player whose usage flag is set starts from the store. An empty string from demarrer means
// the game may start.
void TestRegles::drapeauPourUnSeulJoueur() {
    EtatJeu e;
    Magasin m(fichier());
    Familles::initialiserPoids(e);
    e.nbJoueurs = 2;
    for (int j = 1; j <= 2; ++j) {
        e.notionsChoisies[j][0] = 1;
        e.choixVerbes1[j][12] = 1;
        e.choixExos[j] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    // Player 1's stored choice is exercises 3 and 19 (and 5, which the present notions
    // no longer allow); player 2's store says exercise 4 but player 2 may not reuse it.
    m.ecrire(Magasin::sectionParametres, Magasin::cleUtilisation(1), "1");
    for (int k = 0; k < 19; ++k) {
        ChoixStockes::ecrireExo(m, 1, k, k == 2 || k == 18 || k == 4 ? 1 : 0);
        ChoixStockes::ecrireExo(m, 2, k, k == 3 ? 1 : 0);
    }
    // Player 1's stored indices 2, 4 and 18 pass through this run's values, where index 4 is 3,
    // leaving "cs". Player 2 keeps the state's indices 0 and 1, "ab".
    e.choixExos[1][4] = 3;
    QCOMPARE(DebutPartie::demarrer(e, m), QString());
    QCOMPARE(e.exosJoueur[1], QString("cs"));
    QCOMPARE(e.exosJoueur[2], QString("ab"));
    QCOMPARE(e.verbesGroupe1[2], QString(15, QLatin1Char('m')));
}

void TestRegles::refusSansExercice() {
    EtatJeu e;
    Magasin m(fichier());
    Familles::initialiserPoids(e);
    e.nbJoueurs = 2;
    e.nomJoueur2 = "Léo";
    for (int j = 1; j <= 2; ++j) {
        e.notionsChoisies[j][0] = 1;
        e.choixVerbes1[j][12] = 1;
    }
    e.choixExos[1][0] = 1;
    e.choixExos[2][2] = 3; // the only exercise player 2 wanted is no longer allowed
    e.exosJoueur[1] = "avant";
    // With two players, player 2's only exercise is at 3, so the start is refused with a message
    // naming Léo.
    const QString message = DebutPartie::demarrer(e, m);
    QCOMPARE(message, QString("Il n'y a aucun exercice de choisi pour Léo !\r\n\r\n"
                              " Clique sur « Choix des exercices »."));
    // Nothing half built.
    QCOMPARE(e.exosJoueur[1], QString("avant"));
    QCOMPARE(e.verbesGroupe1[1], QString());
    // One player: player 2 is not asked.
    QCOMPARE(m.lire(Magasin::sectionChoix, "exo 18 0"), QString());
    // With one player, player 2's empty choice is not looked at and the start succeeds.
    e.nbJoueurs = 1;
    QCOMPARE(DebutPartie::demarrer(e, m), QString());
    QCOMPARE(e.exosJoueur[1], QString("a"));
    // The exercise choice played is the one remembered for the next time.
    QCOMPARE(m.lire(Magasin::sectionChoix, "exo 18 0"), QString("1"));
    QCOMPARE(m.lire(Magasin::sectionChoix, "exo 18 1"), QString("0"));
}

void TestRegles::refusSansVerbe() {
    EtatJeu e;
    Magasin m(fichier());
    Familles::initialiserPoids(e);
    e.nomJoueur1 = "Marie";
    // Group 2's families count only when group 2's notion, index 1, is ticked. With group 1 ticked
    // alone and none of its families chosen, no verb is left and the start is refused.
    e.choixExos[1][0] = 1;
    // Families chosen in the second group, but only the first group is enabled, with none.
    e.notionsChoisies[1][0] = 1;
    e.choixVerbes2[1] = {1, 1};
    QCOMPARE(DebutPartie::demarrer(e, m),
             QString("Aucun verbe n'a été sélectionné pour Marie.\r\n\r\n"
                     " Choisis des verbes dans les paramétrages."));
    // Ticking notion 1 lets the start through. Group 2's codes are weighted 1 and 8, and group 1
    // gives an empty string.
    e.notionsChoisies[1][1] = 1;
    QCOMPARE(DebutPartie::demarrer(e, m), QString());
    QCOMPARE(e.verbesGroupe1[1], QString());
    QCOMPARE(e.verbesGroupe2[1], QString("abbbbbbbb"));
}

void TestRegles::clesDesJoueursDistinctes() {
    QSet<QString> cles1;
    QSet<QString> cles2;
    for (int j = 1; j <= 2; ++j) {
        auto& cles = j == 1 ? cles1 : cles2;
        // The player offsets come from EtatJeu::decalDe. For each player, every notion, exercise
        // and family key is collected, lower-cased so that keys differing only in case count once.
        const int p = EtatJeu::decalDe(j);
        for (int a = 0; a < 18; ++a)
            cles << Magasin::cleNotion(p, a);
        for (int k = 0; k < 19; ++k)
            cles << Magasin::cleExo(p, k);
        for (int g = 1; g <= 3; ++g)
            for (int k = Familles::premier(g); k <= Familles::dernier(g); ++k)
                cles << Familles::cle(g, p, k).toLower();
    }
    // 18 notions, 19 exercises and 13 + 2 + 48 families give 100 keys per player, none of them
    // shared between the two.
    QCOMPARE(cles1.size(), 18 + 19 + 13 + 2 + 48);
    QCOMPARE(cles2.size(), cles1.size());
    QVERIFY(!cles1.intersects(cles2));
    QCOMPARE(Familles::cle(3, 0, 56), QString("groupeTrois 0 56"));
    QCOMPARE(Familles::cle(3, 18, 56), QString("groupeTrois 18 56"));

    // Through the store: every value of one player survives the other's writes.
    Magasin m(fichier());
    // Player 1 writes true, 1 and 1, then player 2 writes false, 3 and 0 to its own keys. Reading
    // both back shows that no write by player 2 lands on a key of player 1.
    for (int j = 1; j <= 2; ++j) {
        for (int a = 0; a < 18; ++a)
            ChoixStockes::ecrireNotion(m, j, a, j == 1);
        for (int k = 0; k < 19; ++k)
            ChoixStockes::ecrireExo(m, j, k, j == 1 ? 1 : 3);
        for (int g = 1; g <= 3; ++g)
            for (int k = Familles::premier(g); k <= Familles::dernier(g); ++k)
                ChoixStockes::ecrireFamille(m, g, j, k, j == 1 ? 1 : 0);
    }
    for (int a = 0; a < 18; ++a) {
        QVERIFY(ChoixStockes::lireNotion(m, 1, a));
        QVERIFY(!ChoixStockes::lireNotion(m, 2, a));
    }
    for (int k = 0; k < 19; ++k) {
        QCOMPARE(ChoixStockes::lireExo(m, 1, k), 1);
        QCOMPARE(ChoixStockes::lireExo(m, 2, k), 3);
    }
    for (int g = 1; g <= 3; ++g)
        for (int k = Familles::premier(g); k <= Familles::dernier(g); ++k) {
            QCOMPARE(ChoixStockes::lireFamille(m, g, 1, k), 1);
            QCOMPARE(ChoixStockes::lireFamille(m, g, 2, k), 0);
        }
}

void TestRegles::valeursAbimeesLuesCommeAbsentes() {
    Magasin m(fichier());
    // Values that are not valid codes ("oui", "7", an empty string and "x") read as 0 or false,
    // just as an absent key does.
    m.ecrire(Magasin::sectionChoix, Magasin::cleExo(18, 0), "oui");
    m.ecrire(Magasin::sectionChoix, Magasin::cleExo(18, 1), "7");
    m.ecrire(Magasin::sectionChoix, Magasin::cleGroupeUn(18, 3), "");
    m.ecrire(Magasin::sectionChoix, Magasin::cleNotion(18, 4), "x");
    QCOMPARE(ChoixStockes::lireExo(m, 1, 0), 0);
    QCOMPARE(ChoixStockes::lireExo(m, 1, 1), 0);
    QCOMPARE(ChoixStockes::lireExo(m, 1, 2), 0); // absent
    QCOMPARE(ChoixStockes::lireFamille(m, 1, 1, 3), 0);
    QVERIFY(!ChoixStockes::lireNotion(m, 1, 4));
    // A player's choices are reusable only once "1" is written under that player's usage key, and
    // oublier clears it again. Player 2's flag is separate.
    QVERIFY(!ChoixStockes::reutilisable(m, 1));
    m.ecrire(Magasin::sectionParametres, Magasin::cleUtilisation(1), "1");
    QVERIFY(ChoixStockes::reutilisable(m, 1));
    QVERIFY(!ChoixStockes::reutilisable(m, 2));
    ChoixStockes::oublier(m, 1);
    QVERIFY(!ChoixStockes::reutilisable(m, 1));
}

void TestRegles::groupeDeuxLuSansEgardALaCasse() {
    Magasin m(fichier());
    // Second-group family keys are written in lower case, here "groupedeux 0 1" for player 2's
    // family 1, and read back. Player 1 has no such value and reads 0.
    ChoixStockes::ecrireFamille(m, 2, 2, 1, 1);
    QCOMPARE(m.lire(Magasin::sectionChoix, "groupedeux 0 1"), QString("1"));
    QCOMPARE(ChoixStockes::lireFamille(m, 2, 2, 1), 1);
    QCOMPARE(ChoixStockes::lireFamille(m, 2, 1, 1), 0);
}

// The first letter of each word goes to upper case and the rest to lower case, with a blank or a
// hyphen starting a new word. Accented letters are handled and surrounding blanks are kept.
void TestRegles::recasage_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("montre");
    QTest::newRow("capitales") << "MARIE"
                               << "Marie";
    QTest::newRow("minuscules") << "paul"
                                << "Paul";
    QTest::newRow("accent") << "éloïse"
                            << "Éloïse";
    QTest::newRow("deux mots") << "ANNE so"
                               << "Anne So";
    QTest::newRow("trait d'union") << "jean-lu"
                                   << "Jean-Lu";
    QTest::newRow("blancs gardés") << " léa "
                                   << " Léa ";
    QTest::newRow("vide") << ""
                          << "";
}

void TestRegles::recasage() {
    QFETCH(QString, tape);
    QFETCH(QString, montre);
    QCOMPARE(NomJoueur::recaser(tape), montre);
}

void TestRegles::tablesDesFamilles() {
    // The codes follow the family tables: group 1's family 0 is 'a' and family 12 is 'm', while
    // group 3's family 56 is 'K' and family 103 is 'z'.
    QCOMPARE(Familles::code(1, 0), QChar('a'));
    QCOMPARE(Familles::code(1, 12), QChar('m'));
    QCOMPARE(Familles::code(3, 56), QChar('K'));
    QCOMPARE(Familles::code(3, 103), QChar('z'));
    QSet<int> vus;
    for (const auto& colonne : Familles::colonnesTrois)
        for (int k : colonne)
            vus << k;
    // The third-group columns hold 48 distinct families, 56 to 103. groupeTrois lists them in that
    // order, index i being family 56 + i.
    QCOMPARE(vus.size(), 48);
    QCOMPARE(*std::min_element(vus.begin(), vus.end()), 56);
    QCOMPARE(*std::max_element(vus.begin(), vus.end()), 103);
    QSet<int> premier;
    for (const auto& l : Familles::groupeUn)
        premier << l.k;
    QCOMPARE(premier.size(), 13);
    for (size_t i = 0; i < Familles::groupeTrois.size(); ++i)
        QCOMPARE(Familles::groupeTrois[i].k, int(i) + 56);
    QCOMPARE(Familles::legendeTrois(101), QString("verbe"));
    // Family 61 is labelled "verbe", like 101.
    QCOMPARE(Familles::legendeTrois(61), QString("verbe"));
    QCOMPARE(Familles::legendeTrois(56), QString("verbes"));
}

void TestRegles::poidsDeDepart() {
    EtatJeu e;
    Familles::initialiserPoids(e);
    // Both players get the same starting weights.
    for (int j = 1; j <= 2; ++j) {
        QCOMPARE(e.poidsFamille1[12][j], 15);
        QCOMPARE(e.poidsFamille1[0][j], 3);
        QCOMPARE(e.poidsFamille1[11][j], 1);
        QCOMPARE(e.poidsFamille2[1][j], 8);
        QCOMPARE(e.poidsFamille2[0][j], 1);
        QCOMPARE(e.poidsFamille3[56][j], 3);
        QCOMPARE(e.poidsFamille3[77][j], 5);
        QCOMPARE(e.poidsFamille3[103][j], 1);
    }
    // Summing families 56 to 103 for player 1 gives 48 at one each plus the extra weight of the
    // heavier families, 58 in all.
    int total = 0;
    for (int k = 56; k <= 103; ++k)
        total += e.poidsFamille3[size_t(k)][1];
    QCOMPARE(total, 48 + 2 + 1 + 1 + 1 + 1 + 4); // cuire 3, asseoir/tenir/sentir/battre 2, rendre 5
}

// QTEST_GUILESS_MAIN runs the slots with a core application only, since none of these tests builds
// a widget.
QTEST_GUILESS_MAIN(TestRegles)
#include "tst_regles.moc"
