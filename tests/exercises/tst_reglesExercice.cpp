// The rules the exercise windows share, checked without any window: the time score, the
// rounding of the end time, the subjunctive prefix, the table of the nineteen kinds, the
// layout of exercise 1 and its judging on questions from the real generator.
#include "engine/Moteur.h"
#include "exercises/e01_conjuguer/DispositionExercice1.h"
#include "exercises/e01_conjuguer/JugementExercice1.h"
#include "exercises/cadre/MilieuDeLigne.h"
#include "exercises/cadre/PrefixeSubjonctif.h"
#include "exercises/cadre/TableExercices.h"
#include "exercises/cadre/TempsExercice.h"
#include "state/EtatJeu.h"
#include "state/PlateformeScriptee.h"

#include <QSet>
#include <QtTest>

// Each check comes in pairs: the _data slot declares named, typed columns and adds rows, and the
// slot of the same name reads each row back with QFETCH. Column names and types must match
// exactly, or QtTest fails the row before any comparison.
class TstReglesExercice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ajouteTemps_data();
    void ajouteTemps();
    void ajouteTempsAutreJoueur();
    void finExercice_data();
    void finExercice();
    void prefixeSubjonctif_data();
    void prefixeSubjonctif();
    void milieuDeLigne_data();
    void milieuDeLigne();
    void genres_data();
    void genres();
    void tableComplete();
    void disposition_data();
    void disposition();
    void jugement_data();
    void jugement();
};

// Expected score = avant + hundredths of a second between debut and fin + 500 for a wrong answer,
// with the total made positive. Example: 0 + (130 - 100) × 100 + 500 = 3500.
void TstReglesExercice::ajouteTemps_data() {
    QTest::addColumn<int>("avant");
    QTest::addColumn<double>("debut");
    QTest::addColumn<double>("fin");
    QTest::addColumn<int>("faux");
    QTest::addColumn<int>("apres");

    QTest::newRow("juste: 30 s") << 0 << 100.0 << 130.0 << 0 << 3000;
    QTest::newRow("faux: 30 s et 500") << 0 << 100.0 << 130.0 << 1 << 3500;
    // Fractions of the start are kept: (112 - 100.25) × 100 = 1175, and 1200 + 1175 = 2375.
    QTest::newRow("fractions du début gardées") << 1200 << 100.25 << 112.0 << 0 << 2375;
    // An end earlier than the start gives negative hundredths: 100.0 - 100.4 gives -40. In the
    // same way, finExercice rounds 100.45 down to 100.
    QTest::newRow("fermé en moins d'une demi-seconde: -40") << 0 << 100.4 << 100.0 << 0 << 40;
    QTest::newRow("-40 sur un score existant") << 1000 << 100.4 << 100.0 << 0 << 960;
    QTest::newRow("-40 et faux") << 0 << 100.4 << 100.0 << 1 << 460;
    // 10 - 40 = -30, so the stored score is 30 because the absolute value of the total is taken. A
    // score can therefore go up after a negative time.
    QTest::newRow("valeur absolue du total") << 10 << 100.4 << 100.0 << 0 << 30;
}

void TstReglesExercice::ajouteTemps() {
    QFETCH(int, avant);
    QFETCH(double, debut);
    QFETCH(double, fin);
    QFETCH(int, faux);
    QFETCH(int, apres);
    EtatJeu etat;
    etat.scoreJoueur[1] = avant;
    // Player 2 is preset to 77 and checked afterwards, so the call may write only the slot of the
    // player it is given.
    etat.scoreJoueur[2] = 77;
    TempsExercice::ajouteTemps(etat, 1, debut, fin, faux);
    QCOMPARE(etat.scoreJoueur[1], apres);
    QCOMPARE(etat.scoreJoueur[2], 77);
}

void TstReglesExercice::ajouteTempsAutreJoueur() {
    EtatJeu etat;
    etat.scoreJoueur[1] = 5;
    // Player 2 scores (12 - 10) × 100 + 500 = 700, while player 1's 5 is left as it was.
    TempsExercice::ajouteTemps(etat, 2, 10.0, 12.0, 1);
    QCOMPARE(etat.scoreJoueur[2], 700);
    QCOMPARE(etat.scoreJoueur[1], 5);
}

// The end time rounds to the nearest whole second, with exact halves going to the even neighbour.
// So 100.5 gives 100 and 101.5 gives 102, while 100.51 goes up to 101.
void TstReglesExercice::finExercice_data() {
    QTest::addColumn<double>("secondes");
    QTest::addColumn<double>("fin");
    QTest::newRow("100.45") << 100.45 << 100.0;
    QTest::newRow("100.5 vers le pair") << 100.5 << 100.0;
    QTest::newRow("101.5 vers le pair") << 101.5 << 102.0;
    QTest::newRow("100.51") << 100.51 << 101.0;
    QTest::newRow("100.49") << 100.49 << 100.0;
    QTest::newRow("entier") << 36000.0 << 36000.0;
}

void TstReglesExercice::finExercice() {
    QFETCH(double, secondes);
    QFETCH(double, fin);
    QCOMPARE(TempsExercice::finExercice(secondes), fin);
}

// Expected rules: a capitalised vowel pronoun, or a name starting with A, elides to "Qu' " and
// keeps any leading space of the preset. Any other subject gives "Que " with no leading space.
// majuscule is 1 when the subject keeps its capital in sujetPrecede; otherwise the subject is
// lowered there.
void TstReglesExercice::prefixeSubjonctif_data() {
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<QString>("prefixe");
    QTest::addColumn<int>("majuscule");
    QTest::addColumn<QString>("phrase");

    QTest::newRow("voyelle Il") << " Que"
                                << "Il"
                                << " Qu' " << 0 << " Qu' il";
    QTest::newRow("voyelle Elles") << " Que"
                                   << "Elles"
                                   << " Qu' " << 0 << " Qu' elles";
    QTest::newRow("On") << "Que"
                        << "On"
                        << "Qu' " << 0 << "Qu' on";
    QTest::newRow("A: élidé et capitale") << " Que"
                                          << "Alizé"
                                          << " Qu' " << 1 << " Qu' Alizé";
    QTest::newRow("A, plusieurs prénoms") << "Que"
                                          << "Annie, Corinne et Jeanne"
                                          << "Qu' " << 1 << "Qu' Annie, Corinne et Jeanne";
    // Names in M, S, É or P keep their capital but are not elided, so only a capital A among names
    // takes "Qu' ".
    QTest::newRow("M: capitale gardée") << " Que"
                                        << "Michaël"
                                        << "Que " << 1 << "Que Michaël";
    QTest::newRow("S: capitale gardée") << " Que"
                                        << "Sophie et moi"
                                        << "Que " << 1 << "Que Sophie et moi";
    QTest::newRow("consonne Je") << " Que"
                                 << "Je"
                                 << "Que " << 0 << "Que je";
    QTest::newRow("J' devant une voyelle") << " Que"
                                           << "J'"
                                           << "Que " << 0 << "Que j'";
    QTest::newRow("consonne Les enfants") << "Que"
                                          << "Les enfants"
                                          << "Que " << 0 << "Que les enfants";
    // A lowercase vowel subject is not elided: only capitalised pronouns such as Il, Elles and On
    // trigger "Qu' ".
    QTest::newRow("voyelle minuscule non élidée") << " Que"
                                                  << "elle"
                                                  << "Que " << 0 << "Que elle";
    // A name keeps its capital whatever its first letter (it was "Que éric").
    QTest::newRow("É n'élide pas, nom gardé") << " Que"
                                              << "Éric"
                                              << "Que " << 1 << "Que Éric";
    QTest::newRow("nom en P") << " Que"
                              << "Pauline"
                              << "Que " << 1 << "Que Pauline";
    QTest::newRow("nom commun, nom propre ensuite") << " Que"
                                                    << "Ton père et Paul"
                                                    << "Que " << 0 << "Que ton père et Paul";
    // The longer "Il faut que" preset survives only when eliding. With a consonant subject the
    // prefix falls back to plain "Que ", as the next row shows.
    QTest::newRow("Il faut que") << " Il faut que"
                                 << "Elle"
                                 << " Il faut qu' " << 0 << " Il faut qu' elle";
    QTest::newRow("Il faut que, consonne") << " Il faut que"
                                           << "Tu"
                                           << "Que " << 0 << "Que tu";
    // An empty subject takes the consonant branch: prefix "Que ", no capital kept, and the phrase
    // is the bare prefix.
    QTest::newRow("sujet vide") << " Que"
                                << ""
                                << "Que " << 0 << "Que ";
}

void TstReglesExercice::prefixeSubjonctif() {
    QFETCH(QString, preset);
    QFETCH(QString, sujet);
    QFETCH(QString, prefixe);
    QFETCH(int, majuscule);
    QFETCH(QString, phrase);
    // prefixeQue and sujetMajuscule are read only after prefixeSubjonctif has run, and must equal
    // what it returned. sujetPrecede is then checked on the same object.
    PrefixeSubjonctif p{preset, 7};
    QCOMPARE(p.prefixeSubjonctif(sujet), prefixe);
    QCOMPARE(p.prefixeQue, prefixe);
    QCOMPARE(p.sujetMajuscule, majuscule);
    QCOMPARE(p.sujetPrecede(sujet), phrase);
}

// ecrire lowers only the first letter of a subject that does not begin with a name. Names and any
// capital later in the text stay as typed, and empty text stays empty.
void TstReglesExercice::milieuDeLigne_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("ecrit");
    QTest::newRow("Les enfants") << "Les enfants" << "les enfants";
    QTest::newRow("J'") << "J'" << "j'";
    QTest::newRow("L'élève") << "L'élève" << "l'élève";
    QTest::newRow("Quelqu'un") << "Quelqu'un" << "quelqu'un";
    QTest::newRow("Quelques-unes") << "Quelques-unes" << "quelques-unes";
    QTest::newRow("Ton père et ta mère") << "Ton père et ta mère" << "ton père et ta mère";
    // Only the start is lowered, so "Ma" becomes "ma" while "Grand-mère" further on keeps its
    // capital.
    QTest::newRow("Ma sœur et Grand-mère") << "Ma sœur et Grand-mère" << "ma sœur et Grand-mère";
    QTest::newRow("Pauline") << "Pauline" << "Pauline";
    QTest::newRow("Paul et Pauline") << "Paul et Pauline" << "Paul et Pauline";
    QTest::newRow("Michaël") << "Michaël" << "Michaël";
    QTest::newRow("Annie, Corinne et Jeanne") << "Annie, Corinne et Jeanne"
                                              << "Annie, Corinne et Jeanne";
    QTest::newRow("Éric") << "Éric" << "Éric";
    QTest::newRow("vide") << "" << "";
}

void TstReglesExercice::milieuDeLigne() {
    QFETCH(QString, texte);
    QFETCH(QString, ecrit);
    QCOMPARE(MilieuDeLigne::ecrire(texte), ecrit);
}

// One row per sampled exercise number, checking the table entry against its window name, title,
// help document, help box size, thumb image, input tooltip and correction style.
void TstReglesExercice::genres_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("doc");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<QString>("pouce");
    QTest::addColumn<QString>("infobulle");
    QTest::addColumn<bool>("table");

    // The keyboard tooltip ends with a space and the mouse one does not; infobulleSaisie is
    // compared exactly, so that space matters.
    const QString clavier = QStringLiteral("Utilise le clavier ");
    const QString souris = QStringLiteral("Utilise la souris");
    QTest::newRow("1") << 1 << "Exercice1"
                       << " 1  - Ecrire le VERBE d'une phrase au TEMPS demandé"
                       << "\\1.doc" << 7920 << 4740 << "pouce1.gif" << clavier << true;
    QTest::newRow("4") << 4 << "exercice4"
                       << " 4  - Trouver, dans une phrase, le TEMPS du VERBE"
                       << "\\1.doc" << 7920 << 4740 << "pouce.gif" << souris << true;
    QTest::newRow("5") << 5 << "exercice5"
                       << " 5  - Avec quel AUXILIAIRE (Avoir ou être) se conjugue un verbe "
                       << "\\5.doc" << 10740 << 6135 << "pouce.gif" << souris << false;
    QTest::newRow("7") << 7 << "exercice7"
                       << " 7  - Ecrire le PARTICIPE PRÉSENT d'un verbe"
                       << "\\7.doc" << 8475 << 7125 << "pouce.gif" << clavier << false;
    QTest::newRow("10") << 10 << "exercice10"
                        << "10 - Trouver l'INTRUS parmi des verbes à l'INFINITIF"
                        << "\\11.doc" << 7335 << 5325 << "pouce1.gif" << souris << false;
    QTest::newRow("13") << 13 << "exercice13"
                        << "13 - Trouver  la PERSONNE d'un GROUPE SUJET"
                        << "\\13.doc" << 8280 << 5985 << "pouce.gif" << souris << false;
    QTest::newRow("14") << 14 << "exercice14"
                        << "14 - Ecrire l'INFINITIF d'un verbe à partir du PARTICIPE PASSÉ"
                        << "\\14.doc" << 7890 << 6930 << "pouce.gif" << clavier << false;
    QTest::newRow("16") << 16 << "exercice16"
                        << "16 - Trouver le TEMPS d'une phrase ( Hier, Demain, Aujourd'hui)"
                        << "\\15.doc" << 7695 << 3510 << "pouce1.gif" << souris << false;
    QTest::newRow("18") << 18 << "exercice18"
                        << "18 - Quel NOM pour remplacer un PRONOM PERSONNEL "
                        << "\\13.doc" << 8280 << 5985 << "pouce1.gif" << souris << false;
    QTest::newRow("19") << 19 << "exercice19"
                        << "19 - Trouver le GROUPE d'un VERBE"
                        << "\\11.doc" << 7335 << 5325 << "pouce.gif" << souris << false;
}

void TstReglesExercice::genres() {
    QFETCH(int, n);
    QFETCH(QString, fenetre);
    QFETCH(QString, titre);
    QFETCH(QString, doc);
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(QString, pouce);
    QFETCH(QString, infobulle);
    QFETCH(bool, table);
    // genre returns a pointer into the table, which must not be null for numbers 1 to
    // TableExercices::nombre.
    const GenreExercice* g = TableExercices::genre(n);
    QVERIFY(g);
    QCOMPARE(g->numero, n);
    QCOMPARE(QString::fromLatin1(g->fenetre), fenetre);
    QCOMPARE(g->titreTexte(), titre);
    QCOMPARE(QString::fromLatin1(g->docAide), doc);
    QCOMPARE(g->largeurAide, largeur);
    QCOMPARE(g->hauteurAide, hauteur);
    QCOMPARE(QString::fromLatin1(g->pouce), pouce);
    QCOMPARE(g->infobulleSaisie(), infobulle);
    QCOMPARE(g->style == StyleCorrection::TableDeCorrection, table);
    // The letter stored in the player's choice gives the number back.
    QCOMPARE(TableExercices::numeroDeLettre(g->lettre()), n);
    // Letters run from 'a' upward: n = 5 gives 'e' and n = 19 gives 's'. numeroDeLettre maps such
    // a letter back to n.
    QCOMPARE(g->lettre(), QChar(u'a' + (n - 1)));
}

// Checks rules that hold across the whole table rather than row by row: bounds, distinct titles,
// counts of correction styles and sounds, and which exercises restore which settings.
void TstReglesExercice::tableComplete() {
    QVERIFY(!TableExercices::genre(0));
    QVERIFY(!TableExercices::genre(20));
    // 't' is one letter past the last exercise and 'A' is uppercase; both give 0, so the lookup
    // accepts only lowercase letters within range.
    QCOMPARE(TableExercices::numeroDeLettre(QLatin1Char('t')), 0);
    QCOMPARE(TableExercices::numeroDeLettre(QLatin1Char('A')), 0);
    QSet<QString> titres;
    int table = 0;
    int sansSon = 0;
    for (int n = 1; n <= TableExercices::nombre; ++n) {
        const GenreExercice* g = TableExercices::genre(n);
        QVERIFY(g);
        titres.insert(g->titreTexte());
        if (g->style == StyleCorrection::TableDeCorrection) ++table;
        if (!g->sonErreur) ++sansSon;
        // Exercises 1 to 5, 8 and 9 put accordEtre back; only 8 garderTemps, 7
        // presentSeul, 16 quatreTemps.
        const bool accord = (n >= 1 && n <= 5) || n == 8 || n == 9;
        QCOMPARE(bool(g->remises & RemetAccordEtre), accord);
        QCOMPARE(bool(g->remises & RemetGarderTemps), n == 8);
        QCOMPARE(bool(g->remises & RemetPresentSeul), n == 7);
        QCOMPARE(bool(g->remises & RemetQuatreTemps), n == 16);
        // The keyboard exercises are 1, 3, 6, 7 and 14, consistent with the keyboard tooltip
        // expected for 1, 7 and 14 in genres_data.
        QCOMPARE(g->clavier, n == 1 || n == 3 || n == 6 || n == 7 || n == 14);
        QCOMPARE(g->gardeAideSiJuste, n == 1);
    }
    // The set drops duplicates, so its size equals nombre only if no two exercises share a title.
    QCOMPARE(titres.size(), TableExercices::nombre);
    QCOMPARE(table, 2);
    QCOMPARE(sansSon, 1);
    QVERIFY(!TableExercices::genre(16)->sonErreur);
}

// Rows give the subject and complement widths. The columns expected are whether the complement
// drops to its own line and the left edges of subject, text box and complement.
void TstReglesExercice::disposition_data() {
    QTest::addColumn<int>("pronom");
    QTest::addColumn<int>("complement");
    QTest::addColumn<bool>("dessous");
    QTest::addColumn<int>("gauchePronom");
    QTest::addColumn<int>("gaucheTexte");
    QTest::addColumn<int>("gaucheComplement");

    // Window 11535, text box 3300, subject and complement widths vary.
    QTest::newRow("centrée") << 600 << 4000 << false << (11535 - 7900) / 2 - 80
                             << (11535 - 7900) / 2 - 80 + 680
                             << (11535 - 7900) / 2 - 80 + 680 + 3380;
    // The widths leave 100 spare: (100) / 2 - 80 = -30, so a negative left edge is still kept on
    // one line.
    QTest::newRow("juste 100 de reste: une ligne")
        << 600 << 11535 - 100 - 600 - 3300 << false << -30 << 650 << 4030;
    // With 99 spare the complement moves below. The subject is then placed at 1000 and the text
    // box at 1000 + 600 + 80 = 1680.
    QTest::newRow("99 de reste: complément dessous")
        << 600 << 11535 - 99 - 600 - 3300 << true << 1000 << 1680 << 0;
    // The total of 14800 exceeds the window. Below-line layout puts the text box at 1000 + 2500 +
    // 80 = 3580.
    QTest::newRow("très large") << 2500 << 9000 << true << 1000 << 3580 << 0;
}

void TstReglesExercice::disposition() {
    QFETCH(int, pronom);
    QFETCH(int, complement);
    QFETCH(bool, dessous);
    QFETCH(int, gauchePronom);
    QFETCH(int, gaucheTexte);
    QFETCH(int, gaucheComplement);
    DispositionExercice1::Largeurs l;
    l.fenetre = 11535;
    l.pronom = pronom;
    l.texte = 3300;
    l.complement = complement;
    l.consigne[0] = 2500;
    l.consigne[1] = 1200;
    l.consigne[2] = 1800;
    l.label2 = 600;
    const DispositionExercice1 d = DispositionExercice1::calculer(l);
    QCOMPARE(d.complementDessous, dessous);
    QCOMPARE(d.gauchePronom, gauchePronom);
    QCOMPARE(d.gaucheTexte, gaucheTexte);
    // gaucheComplement is only checked in one-line layout; the 0 in the other rows is never
    // compared.
    if (!d.complementDessous) QCOMPARE(d.gaucheComplement, gaucheComplement);
    // The instruction: (11535 - 5500) / 2 - 80 = 2937, then + width + 80, + width + 100.
    QCOMPARE(d.gaucheConsigne[0], 2937);
    QCOMPARE(d.gaucheConsigne[1], 2937 + 2500 + 80);
    QCOMPARE(d.gaucheConsigne[2], 2937 + 2500 + 80 + 1200 + 100);
    QCOMPARE(d.gaucheLabel2, 2937);
    // gauchePersonne follows label2's width (600), not the subject's. It stays at 2937 + 600 + 80
    // = 3617 even when the subject is 2500 wide.
    QCOMPARE(d.gauchePersonne, 2937 + 600 + 80);
}

namespace {
// A question from the real generator: the player's only group, tense and family are
// those given, the subject is forced, then the family's own draws (sub-list, verb) and
// the agreement draw r.
struct Partie {
    // etat is the game state the generator reads, q receives the generated question, and p
    // supplies the scripted draws.
    EtatJeu etat;
    Question q;
    PlateformeScriptee p;
};

// Sets up player 1 for exercise 1 with a single group and tense, queues the draws, then runs the
// real generator. The draws must be queued in the order given here, or they feed the wrong
// choices.
void poser(Partie& j, const QString& groupe, const QString& famille, const QString& temps,
           int sujet, const QList<QPoint>& tiragesFamille, double accord) {
    j.etat.joueurCourant = 1;
    j.etat.groupesJoueur[1] = groupe;
    j.etat.tempsJoueur[1] = temps;
    // The same family is written for all three groups, so whichever group list the generator reads
    // for groupe finds it.
    j.etat.verbesGroupe1[1] = famille;
    j.etat.verbesGroupe2[1] = famille;
    j.etat.verbesGroupe3[1] = famille;
    j.etat.difficulteJoueur[1] = Difficulte::NiveauII;
    j.etat.notionsChoisies[1][17] = 1;
    j.etat.exoCourant = 1;
    // The third forced draw carries the subject: 1 gives a "je" answer, 3 an "il" answer and 5 a
    // "nous" answer, as the expected answers in jugement_data show.
    j.p.forcer({{1, 1}, {1, 1}, {sujet, 37}, {1, 1}});
    for (const QPoint& t : tiragesFamille)
        j.p.forcer(t.x(), t.y());
    // The agreement value goes last, after the family's own draws.
    j.p.tirages.push_back(accord);
    genererQuestion(j.etat, j.q, j.p);
}
} // namespace

// Each row builds a question from the generator, then judges one typed answer against it.
void TstReglesExercice::jugement_data() {
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QList<QPoint>>("tirages");
    QTest::addColumn<double>("accord");
    QTest::addColumn<QString>("attendue");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("juste");

    // dormir: family "g" of the third group, sub-list "a" (2 of "sa"), its one verb.
    const QList<QPoint> dormir{{2, 2}, {1, 1}};
    const QList<QPoint> endormir{{1, 2}, {1, 2}};
    const QList<QPoint> aller{{1, 1}, {1, 1}};
    const QList<QPoint> payer{{9, 12}};
    const QList<QPoint> asseoir{{2, 2}, {1, 2}};
    // The lambda turns UTF-8 literals into QString, so accented answers such as "allée" compare
    // correctly.
    auto ligne = [](const char* nom, const char* g, const char* f, const char* t, int s,
                    const QList<QPoint>& tir, double acc, const char* att, const char* tape,
                    bool juste) {
        QTest::newRow(nom) << QString::fromUtf8(g) << QString::fromUtf8(f) << QString::fromUtf8(t)
                           << s << tir << acc << QString::fromUtf8(att) << QString::fromUtf8(tape)
                           << juste;
    };
    ligne("dors", "c", "g", "d", 1, dormir, 0, "dors", "dors", true);
    // An answer of only spaces is judged wrong.
    ligne("vide", "c", "g", "d", 1, dormir, 0, "dors", "   ", false);
    ligne("m'endors", "c", "g", "d", 1, endormir, 0, "m'endors", "m'endors", true);
    // Case is ignored: "M'ENDORS" matches "m'endors". Spelling out the elision or using another
    // person's pronoun is still wrong.
    ligne("M'ENDORS", "c", "g", "d", 1, endormir, 0, "m'endors", "M'ENDORS", true);
    ligne("me endors", "c", "g", "d", 1, endormir, 0, "m'endors", "me endors", false);
    ligne("t'endors pour je", "c", "g", "d", 1, endormir, 0, "m'endors", "t'endors", false);
    ligne("suis allé", "c", "W", "g", 1, aller, 0, "suis allé", "suis allé", true);
    // For "je" the feminine singular participle is accepted and the plural is not. For "nous"
    // either gender of the plural passes, but the singular fails.
    ligne("suis allée (Je)", "c", "W", "g", 1, aller, 0, "suis allé", "suis allée", true);
    ligne("suis allés (Je)", "c", "W", "g", 1, aller, 0, "suis allé", "suis allés", false);
    ligne("sommes allées (Nous)", "c", "W", "g", 5, aller, 0, "sommes allés", "sommes allées",
          true);
    ligne("sommes allé (Nous)", "c", "W", "g", 5, aller, 0, "sommes allés", "sommes allé", false);
    ligne("paie", "a", "j", "d", 1, payer, 0, "paie", "paie", true);
    // Both present forms of payer are accepted for "je", but a form of another person is not.
    ligne("paye", "a", "j", "d", 1, payer, 0, "paie", "paye", true);
    ligne("payes pour je", "a", "j", "d", 1, payer, 0, "paie", "payes", false);
    ligne("payais, une seule forme", "a", "j", "f", 1, payer, 0, "payais", "payais", true);
    ligne("assieds", "c", "V", "d", 1, asseoir, 0, "assieds", "assieds", true);
    // For "je" both forms of asseoir pass. For "il" only "assoit" is accepted besides the expected
    // "assied", and "assois" is rejected.
    ligne("assois, plus court", "c", "V", "d", 1, asseoir, 0, "assieds", "assois", true);
    ligne("assois pour Il", "c", "V", "d", 3, asseoir, 0, "assied", "assois", false);
    ligne("assoit pour Il", "c", "V", "d", 3, asseoir, 0, "assied", "assoit", true);
}

void TstReglesExercice::jugement() {
    QFETCH(QString, groupe);
    QFETCH(QString, famille);
    QFETCH(QString, temps);
    QFETCH(int, sujet);
    QFETCH(QList<QPoint>, tirages);
    QFETCH(double, accord);
    QFETCH(QString, attendue);
    QFETCH(QString, tape);
    QFETCH(bool, juste);
    Partie j;
    poser(j, groupe, famille, temps, sujet, tirages, accord);
    // The expected answer is checked before judging, so a failing row shows whether generation or
    // judging went astray.
    QCOMPARE(j.q.reponseAttendue, attendue);
    QCOMPARE(JugementExercice1::estJuste(j.q, tape), juste);
}

// QTEST_GUILESS_MAIN runs the tests with a core application only, so no window or GUI application
// object is created.
QTEST_GUILESS_MAIN(TstReglesExercice)
#include "tst_reglesExercice.moc"
