/*
 * Qt Test cases for the board game and the choice of each turn's question. They cover how a die
 * image gives a throw, how a pawn moves over the 57 squares (jump and fall squares, bouncing back
 * past the finish, the sounds of each step), and whether hop coordinates, tile layout and partial
 * repaints agree with the square positions. They also cover which exercise suits which tense, and
 * how TirageExercice::tirer draws an exercise, a revision pair and a fresh question through a
 * scripted platform. Data-driven cases pair a *_data slot with QFETCH. Every game-state test
 * starts from etatJoueur. The display zoom is global, so each case that changes it sets it back to
 * 1.0.
 */
#include "board/DessinPlateau.h"
#include "board/plateau.h"
#include "board/tirageExercice.h"
#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "setup/FaisabiliteTirage.h"
#include "state/EtatJeu.h"
#include "state/PlateformeScriptee.h"
#include "state/Question.h"
#include "state/ui/Fenetres.h"

#include <QtTest>

// Lets QList<int> travel as a QTest column (addColumn/QFETCH in deplacement), which needs a
// declared metatype.
Q_DECLARE_METATYPE(QList<int>)

using D = Plateau::Direction;
using G = Plateau::Genre;

// Each private slot is one test case, run by QTEST_MAIN in declaration order; a slot named X_data
// feeds the rows of slot X.
class TestPlateau : public QObject {
    Q_OBJECT

private:
    // Builds a game state for player 1, who is also the current player. Exercises are given as
    // letters ('a' is 1, 'e' is 5, 'm' is 13, as the check 96 + number in tirageToujoursConvenable
    // shows). Tenses are given as tense code letters. Group is "a", with the verb letters a..m of
    // group 1, so every draw has verbs to work with.
    static EtatJeu etatJoueur(const QString& exos, const QString& temps) {
        EtatJeu etat;
        etat.joueurCourant = 1;
        etat.exosJoueur[1] = exos;
        etat.groupesJoueur[1] = QStringLiteral("a");
        etat.tempsJoueur[1] = temps;
        etat.verbesGroupe1[1] = QStringLiteral("abcdefghijklm");
        return etat;
    }

private Q_SLOTS:
    // Row i is image i; row 0 of the table is padding so that the index matches the image number.
    // Images come in pairs that show the same even image and give the same throw, e.g. images 3
    // and 4 both show image 4 and give a throw of 2.
    void lancerDepuisImage_data() {
        QTest::addColumn<int>("image");
        QTest::addColumn<int>("imageMontree");
        QTest::addColumn<int>("lancer");
        const int attendu[13][2] = {{0, 0}, {2, 4}, {2, 4},  {4, 2},  {4, 2},  {6, 3}, {6, 3},
                                    {8, 6}, {8, 6}, {10, 1}, {10, 1}, {12, 5}, {12, 5}};
        for (int i = 1; i <= 12; ++i)
            QTest::addRow("image %d", i) << i << attendu[i][0] << attendu[i][1];
    }
    void lancerDepuisImage() {
        QFETCH(int, image);
        QFETCH(int, imageMontree);
        QFETCH(int, lancer);
        QCOMPARE(Plateau::imageFinale(image), imageMontree);
        QCOMPARE(Plateau::lancer(image), lancer);
    }

    // Over the twelve images, each throw 1..6 must come up exactly twice, so a uniform draw of the
    // image gives each throw a one-in-six chance; compte[0] stays unused.
    void chaqueLancerAutantDeChances() {
        int compte[7] = {};
        for (int image = 1; image <= 12; ++image)
            ++compte[Plateau::lancer(image)];
        for (int lancer = 1; lancer <= 6; ++lancer)
            QCOMPARE(compte[lancer], 2);
    }

    // One row per move: start square and throw, the squares reached step by step, the victory and
    // bounce flags, the effect of the landing square, the square after that effect, and the sounds
    // for player 1. Jump squares (6, 18, 30, 42) send the pawn 4 ahead, and fall squares (12, 24,
    // 36, 48) send it 4 back.
    void deplacement_data() {
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("lancer");
        QTest::addColumn<QList<int>>("cases");
        QTest::addColumn<bool>("victoire");
        QTest::addColumn<bool>("rebond");
        QTest::addColumn<int>("effet");
        QTest::addColumn<int>("caseApres");
        QTest::addColumn<QStringList>("sons");

        // Player 1's step sound; player 2's list is derived from it in deplacement, so rows only
        // spell out player 1.
        const QString b = QStringLiteral("boing.wav");
        QTest::newRow("start by one")
            << 0 << 1 << QList<int>{1} << false << false << int(G::Normale) << 1 << QStringList{b};
        // A jump adds Belltree.wav after the step sounds, while a fall adds chute.wav then
        // ahoo.wav; e.g. 10 + 2 lands on 12 and then drops to 8.
        QTest::newRow("jump 6") << 0 << 6 << QList<int>{1, 2, 3, 4, 5, 6} << false << false
                                << int(G::Bond) << 10
                                << QStringList{b, b, b, b, b, b, QStringLiteral("Belltree.wav")};
        QTest::newRow("fall 12") << 10 << 2 << QList<int>{11, 12} << false << false << int(G::Chute)
                                 << 8
                                 << QStringList{b, b, QStringLiteral("chute.wav"),
                                                QStringLiteral("ahoo.wav")};
        QTest::newRow("jump 18") << 14 << 4 << QList<int>{15, 16, 17, 18} << false << false
                                 << int(G::Bond) << 22
                                 << QStringList{b, b, b, b, QStringLiteral("Belltree.wav")};
        QTest::newRow("fall 24")
            << 20 << 4 << QList<int>{21, 22, 23, 24} << false << false << int(G::Chute) << 20
            << QStringList{b, b, b, b, QStringLiteral("chute.wav"), QStringLiteral("ahoo.wav")};
        QTest::newRow("jump 30") << 29 << 1 << QList<int>{30} << false << false << int(G::Bond)
                                 << 34 << QStringList{b, QStringLiteral("Belltree.wav")};
        QTest::newRow("fall 36")
            << 32 << 4 << QList<int>{33, 34, 35, 36} << false << false << int(G::Chute) << 32
            << QStringList{b, b, b, b, QStringLiteral("chute.wav"), QStringLiteral("ahoo.wav")};
        QTest::newRow("jump 42") << 37 << 5 << QList<int>{38, 39, 40, 41, 42} << false << false
                                 << int(G::Bond) << 46
                                 << QStringList{b, b, b, b, b, QStringLiteral("Belltree.wav")};
        QTest::newRow("fall 48") << 46 << 2 << QList<int>{47, 48} << false << false << int(G::Chute)
                                 << 44
                                 << QStringList{b, b, QStringLiteral("chute.wav"),
                                                QStringLiteral("ahoo.wav")};
        // Passing over square 6 triggers nothing: only the square the pawn stops on has an effect,
        // so 4 + 3 ends plainly on 7.
        QTest::newRow("passing a jump square") << 4 << 3 << QList<int>{5, 6, 7} << false << false
                                               << int(G::Normale) << 7 << QStringList{b, b, b};
        // Past 57 the pawn walks back the remaining steps: 54 + 6 reaches 57 after three steps and
        // walks back three to 54, with no victory.
        QTest::newRow("54 + 6 back to 54")
            << 54 << 6 << QList<int>{55, 56, 57, 56, 55, 54} << false << true << int(G::Normale)
            << 54 << QStringList{b, b, b, b, b, b};
        QTest::newRow("52 + 6 back to 56")
            << 52 << 6 << QList<int>{53, 54, 55, 56, 57, 56} << false << true << int(G::Normale)
            << 56 << QStringList{b, b, b, b, b, b};
        QTest::newRow("56 + 6 back to 52")
            << 56 << 6 << QList<int>{57, 56, 55, 54, 53, 52} << false << true << int(G::Normale)
            << 52 << QStringList{b, b, b, b, b, b};
        // Landing exactly on 57 wins, and the last step's sound is replaced by Clapping.wav
        // instead of a fourth boing.
        QTest::newRow("exactly 57")
            << 53 << 4 << QList<int>{54, 55, 56, 57} << true << false << int(G::Normale) << 57
            << QStringList{b, b, b, QStringLiteral("Clapping.wav")};
        QTest::newRow("51 + 6 exactly")
            << 51 << 6 << QList<int>{52, 53, 54, 55, 56, 57} << true << false << int(G::Normale)
            << 57 << QStringList{b, b, b, b, b, QStringLiteral("Clapping.wav")};
    }
    void deplacement() {
        QFETCH(int, depart);
        QFETCH(int, lancer);
        QFETCH(QList<int>, cases);
        QFETCH(bool, victoire);
        QFETCH(bool, rebond);
        QFETCH(int, effet);
        QFETCH(int, caseApres);
        QFETCH(QStringList, sons);

        // Checks the step list and then every derived field against it. caseFin must be the last
        // square reached, even after a bounce.
        const Plateau::Deplacement d = Plateau::deplacement(depart, lancer);
        QList<int> vues;
        for (const Plateau::Etape& e : d.etapes)
            vues << e.caseAtteinte;
        QCOMPARE(vues, cases);
        QCOMPARE(d.caseFin, cases.last());
        QCOMPARE(d.victoire, victoire);
        QCOMPARE(d.rebond, rebond);
        QCOMPARE(int(d.effet), effet);
        QCOMPARE(d.caseApresEffet, caseApres);
        QCOMPARE(d.sons(1), sons);
        // Player 2 hears frog.wav where player 1 hears boing.wav, and every other sound stays the
        // same, so the expected list is derived by replacement.
        QStringList sonsVert = sons;
        sonsVert.replaceInStrings(QStringLiteral("boing.wav"), QStringLiteral("frog.wav"));
        QCOMPARE(d.sons(2), sonsVert);
    }

    // The hop directions and coordinates of a bounce are fixed here: the pawn enters 57 going
    // down, then retraces its way back (sens -1) up into 56 and right into 55 and 54.
    void rebondDe54_sautsEnArriere() {
        const Plateau::Deplacement d = Plateau::deplacement(54, 6);
        QCOMPARE(d.etapes.size(), 6);
        // Forward into 55, 56 and 57, then back: up into 56, right into 55 and 54.
        QCOMPARE(d.etapes[2].saut.direction, D::Bas);
        QCOMPARE(d.etapes[2].saut.coordonnee, 2025);
        QCOMPARE(d.etapes[3].sens, -1);
        QCOMPARE(d.etapes[3].saut.direction, D::Haut);
        QCOMPARE(d.etapes[3].saut.coordonnee, 1185);
        QCOMPARE(d.etapes[4].saut.direction, D::Droite);
        QCOMPARE(d.etapes[4].saut.coordonnee, 7395);
        QCOMPARE(d.etapes[5].saut.direction, D::Droite);
        QCOMPARE(d.etapes[5].saut.coordonnee, 8325);
    }

    // Sweeps every start from 45 to 56 with every throw. A pawn either moves forward or bounces. A
    // bounce ends at 114 minus the sum, i.e. mirrored around 57: the worst case is 56 + 6 = 62,
    // which gives 52, so a bounce never ends below 52. Victory holds only when the sum is exactly
    // 57.
    void rebondJamaisSous52() {
        for (int depart = 45; depart <= 56; ++depart)
            for (int lancer = 1; lancer <= 6; ++lancer) {
                const Plateau::Deplacement d = Plateau::deplacement(depart, lancer);
                QVERIFY(d.caseFin >= depart || d.rebond);
                if (d.rebond) {
                    QVERIFY2(d.caseFin >= 52,
                             qPrintable(QStringLiteral("%1 + %2").arg(depart).arg(lancer)));
                    QCOMPARE(d.caseFin, 114 - (depart + lancer));
                    QVERIFY(!d.victoire);
                }
                QCOMPARE(d.victoire, depart + lancer == 57);
            }
    }

    // Each hop moves the pawn along one axis only, to the square's place in the table:
    // walking the table forward (and back over 51..56) lands exactly on every position.
    void sautsEtPositionsConcordent() {
        // Replays the hops from the start position. Before square 1 the x coordinate is first set
        // to gaucheAvantCase1, since the first hop moves along one axis only and the start does
        // not line up with square 1 on the other.
        QPoint p = Plateau::position(0);
        // Each hop overwrites one coordinate only, so the point after hop c must equal
        // position(c); a hop that drifted on the other axis would show up at once.
        for (int c = 1; c <= Plateau::caseArrivee; ++c) {
            if (c == 1) p.setX(Plateau::gaucheAvantCase1);
            const Plateau::Saut s = Plateau::saut(c, 1);
            (s.vertical() ? p.ry() : p.rx()) = s.coordonnee;
            QCOMPARE(p, Plateau::position(c));
        }
        // Coming back from 57 over 56..51 with sens -1 must land on the same positions as the
        // forward walk, which checks the hops a bounce uses.
        for (int c = 56; c >= 51; --c) {
            const Plateau::Saut s = Plateau::saut(c, -1);
            (s.vertical() ? p.ry() : p.rx()) = s.coordonnee;
            QCOMPARE(p, Plateau::position(c));
        }
    }

    // Checks the eight special squares. Each lands the pawn on the drawn place of its destination,
    // and each destination is a normal square, so effects never chain. Jumps go +4 and falls go
    // -4. A fall's hole is drawn on the fall square itself.
    void casesSpecialesConcordent() {
        const QList<Plateau::CaseSpeciale> speciales = Plateau::casesSpeciales();
        QCOMPARE(speciales.size(), 8);
        QList<int> bonds, chutes;
        for (const Plateau::CaseSpeciale& s : speciales) {
            QCOMPARE(QPoint(s.gaucheArrivee, s.hautArrivee), Plateau::position(s.destination));
            QCOMPARE(Plateau::genre(s.destination), G::Normale);
            if (s.genre == G::Bond) {
                bonds << s.numero;
                QCOMPARE(s.destination, s.numero + 4);
            } else {
                chutes << s.numero;
                QCOMPARE(s.destination, s.numero - 4);
                QCOMPARE(QPoint(s.trouGauche, s.trouHaut), Plateau::position(s.numero));
            }
        }
        QCOMPARE(bonds, (QList<int>{6, 18, 30, 42}));
        QCOMPARE(chutes, (QList<int>{12, 24, 36, 48}));
        // nomBond builds a name from a letter and a player number, as fixed by these two examples.
        QCOMPARE(Plateau::nomBond('e', 1), QStringLiteral("etb"));
        QCOMPARE(Plateau::nomBond('d', 2), QStringLiteral("dtv"));
    }

    // The board picture gives each square a tile of its own: no two tiles overlap, and
    // every tile lies inside the picture.
    void tuilesSansChevauchement() {
        // Each tile is a square of side coteCase centred on the pawn's centre and must stay within
        // the picture bounds that this test fixes. Two axis-aligned squares of the same side are
        // apart when their corners differ by at least one side on either axis, which is what
        // separees tests for every pair.
        const int cote = DessinPlateau::coteCase;
        for (int c = 1; c <= Plateau::caseArrivee; ++c) {
            const QPoint a = Plateau::position(c);
            const QPoint centre = a + QPoint(Plateau::taillePion / 2, Plateau::taillePion / 2);
            QVERIFY(centre.x() - cote / 2 >= 0 && centre.y() - cote / 2 >= 0);
            QVERIFY(centre.x() + cote / 2 <= 11940);
            QVERIFY(centre.y() + cote / 2 <= 8010);
            for (int d = c + 1; d <= Plateau::caseArrivee; ++d) {
                const QPoint b = Plateau::position(d);
                const bool separees =
                    std::abs(a.x() - b.x()) >= cote || std::abs(a.y() - b.y()) >= cote;
                QVERIFY2(separees, qPrintable(QStringLiteral("%1 et %2").arg(c).arg(d)));
            }
        }
    }

    // A pawn's step repaints only what it uncovers, each piece of the drawing skipped unless
    // it reaches that zone: the zone must come out exactly as in the whole drawing, wherever
    // it falls (a square, a bend of the road, the title, the legend, the finish) and at any
    // display size.
    void zoneCommeLeTout_data() {
        // Rows hold a zoom and a rectangle in pixels. pion turns a square's position into a
        // pawn-sized rectangle at the current zoom, shifted by dx, dy, so the zoom must be set
        // before pion is used for each batch.
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QRect>("zone");
        const auto pion = [](int c, int dx, int dy) {
            const QPoint a = Plateau::position(c);
            return QRect(Fenetres::enPixels(a.x()) + dx, Fenetres::enPixels(a.y()) + dy,
                         Fenetres::enPixels(Plateau::taillePion), Fenetres::enPixels(Plateau::taillePion));
        };
        for (const double z : {1.0, 1.5}) {
            Fenetres::definirZoom(z);
            // Squares chosen around the jump and fall squares, the row ends, the finish and square
            // 1, each with the pawn's own rectangle and with a margin of 20 pixels for its tile
            // and badge.
            for (const int c : {1, 6, 12, 13, 30, 36, 56, Plateau::caseArrivee}) {
                QTest::addRow("case %d, %g", c, z) << z << pion(c, 0, 0);
                // The whole tile and its number badge around the pawn's place.
                QTest::addRow("tuile %d, %g", c, z) << z << pion(c, 0, 0).adjusted(-20, -20, 20, 20);
            }
            // Halfway between two squares, on the road and its dashes.
            QTest::addRow("entre 20 et 21, %g", z) << z << pion(20, 17, 9);
            QTest::addRow("entre 44 et 45, %g", z) << z << pion(44, -11, 23);
            // Rectangles away from the squares; they scale with z by hand, except the band's fixed
            // height of 7 and the single pixel of "point".
            QTest::addRow("titre, %g", z) << z << QRect(int(300 * z), int(10 * z), int(160 * z), int(50 * z));
            QTest::addRow("légende, %g", z) << z << QRect(int(590 * z), int(225 * z), int(90 * z), int(60 * z));
            QTest::addRow("bande, %g", z) << z << QRect(0, int(200 * z), int(804 * z), 7);
            QTest::addRow("point, %g", z) << z << QRect(int(401 * z), int(263 * z), 1, 1);
        }
        // Zoom is global state: it is set back so that later cases and rows draw at the default
        // size.
        Fenetres::definirZoom(1.0);
    }
    // Draws the whole board and a drawing limited to the zone at the row's zoom, and crops both to
    // the zone. The largest per-channel difference over all pixels must be 0, so one pixel off by
    // one shade fails.
    void zoneCommeLeTout() {
        QFETCH(double, zoom);
        QFETCH(QRect, zone);
        Fenetres::definirZoom(zoom);
        const QImage tout = DessinPlateau::dessin().toImage().copy(zone);
        const QImage partie = DessinPlateau::dessin(zone).toImage().copy(zone);
        // Zoom is reset before any check, so a failing comparison that leaves the slot early still
        // leaves the zoom at 1.0.
        Fenetres::definirZoom(1.0);
        QVERIFY(!tout.isNull());
        int ecart = 0;
        for (int y = 0; y < tout.height(); ++y)
            for (int x = 0; x < tout.width(); ++x) {
                const QColor a = tout.pixelColor(x, y), b = partie.pixelColor(x, y);
                ecart = std::max({ecart, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue())});
            }
        QCOMPARE(ecart, 0);
    }

    // Exercise 5 takes compound tenses only. Exercises 8, 9 and 13 refuse the imperative but take
    // the present and the passé composé. The exercises listed at the end accept the imperative.
    void convient_data() {
        QTest::addColumn<int>("exercice");
        QTest::addColumn<QString>("temps");
        QTest::addColumn<bool>("attendu");
        const QString simples[] = {Temps::present,     Temps::futur,     Temps::imparfait,
                                   Temps::passeSimple, Temps::imperatif, Temps::subjonctif,
                                   Temps::conditionnel};
        const QString composes[] = {Temps::passeCompose, Temps::plusQueParfait,
                                    Temps::futurAnterieur, Temps::passeAnterieur};
        for (const QString& t : simples)
            QTest::addRow("5 %s", qPrintable(t)) << 5 << t << false;
        for (const QString& t : composes)
            QTest::addRow("5 %s", qPrintable(t)) << 5 << t << true;
        for (int n : {8, 9, 13}) {
            QTest::addRow("%d imperative", n) << n << Temps::imperatif << false;
            QTest::addRow("%d present", n) << n << Temps::present << true;
            QTest::addRow("%d passé composé", n) << n << Temps::passeCompose << true;
        }
        for (int n : {1, 2, 4, 6, 14, 19})
            QTest::addRow("%d imperative", n) << n << Temps::imperatif << true;
    }
    void convient() {
        QFETCH(int, exercice);
        QFETCH(QString, temps);
        QFETCH(bool, attendu);
        QCOMPARE(FaisabiliteTirage::convient(exercice, temps), attendu);
    }

    // Letters a..s number exercises 1..19, and 't' is out of range (0). lettresJouables keeps the
    // player's letters whose number passes the predicate, in order and with duplicates: "abeeh"
    // keeps a(1) and both e(5), drops b(2) and h(8), and gives "aee".
    void lettres() {
        QCOMPARE(TirageExercice::numeroDeLettre(QLatin1Char('a')), 1);
        QCOMPARE(TirageExercice::numeroDeLettre(QLatin1Char('s')), 19);
        QCOMPARE(TirageExercice::numeroDeLettre(QLatin1Char('t')), 0);
        auto existe = [](int n) { return n == 1 || n == 5; };
        QCOMPARE(TirageExercice::lettresJouables(QStringLiteral("abeeh"), existe),
                 QStringLiteral("aee"));
    }

    // Whatever the choices, the drawn pair always suits, and comes from the player's own
    // exercises.
    void tirageToujoursConvenable_data() {
        QTest::addColumn<QString>("exos");
        QTest::addColumn<QString>("temps");
        QTest::newRow("5 among simple and compound")
            << QStringLiteral("ae") << QStringLiteral("dg");
        QTest::newRow("8 9 13 with the imperative")
            << QStringLiteral("hima") << QStringLiteral("cd");
        QTest::newRow("all with all tenses")
            << QStringLiteral("abcdefghijklmnopqrs") << QStringLiteral("defghijkcba");
    }
    // 150 draws per row. Each must avoid the fallback, write the chosen exercise into both
    // numExercice and exoCourant, come from the player's letters and suit the tense asked.
    void tirageToujoursConvenable() {
        QFETCH(QString, exos);
        QFETCH(QString, temps);
        EtatJeu etat = etatJoueur(exos, temps);
        Question q;
        PlateformeScriptee p;
        QSet<int> vus;
        for (int i = 0; i < 150; ++i) {
            const TirageExercice::Resultat r = TirageExercice::tirer(etat, q, p, {});
            QVERIFY(!r.repli);
            QCOMPARE(etat.numExercice, r.numExercice);
            QCOMPARE(etat.exoCourant, r.numExercice);
            QVERIFY(exos.contains(QChar(char16_t(96 + r.numExercice))));
            QVERIFY2(FaisabiliteTirage::convient(r.numExercice, q.tempsDemande),
                     qPrintable(QStringLiteral("%1 %2").arg(r.numExercice).arg(q.tempsDemande)));
            vus << r.numExercice;
        }
        // Every exercise of a small choice shows up.
        if (exos.size() <= 4) QCOMPARE(vus.size(), int(exos.size()));
    }

    // Choices where no exercise suits any chosen tense, by convient's rules (e.g. 13 refuses the
    // imperative, 5 refuses simple tenses), plus an empty exercise list.
    void tirageImpossibleSeTermine_data() {
        QTest::addColumn<QString>("exos");
        QTest::addColumn<QString>("temps");
        QTest::newRow("13 at the imperative only") << QStringLiteral("m") << QStringLiteral("c");
        QTest::newRow("8 and 9 at the imperative") << QStringLiteral("hi") << QStringLiteral("c");
        QTest::newRow("5 with simple tenses") << QStringLiteral("e") << QStringLiteral("dfe");
        QTest::newRow("no exercise") << QString() << QStringLiteral("d");
    }
    // An impossible choice must still end: within essaisMax + 1 tries it falls back to exercise 1,
    // sets it in the state, and still fills in a tense and an expected answer.
    void tirageImpossibleSeTermine() {
        QFETCH(QString, exos);
        QFETCH(QString, temps);
        EtatJeu etat = etatJoueur(exos, temps);
        Question q;
        PlateformeScriptee p;
        const TirageExercice::Resultat r = TirageExercice::tirer(etat, q, p, {});
        QVERIFY(r.repli);
        QCOMPARE(r.numExercice, 1);
        QCOMPARE(etat.numExercice, 1);
        QCOMPARE(etat.exoCourant, 1);
        QVERIFY(r.essais <= TirageExercice::essaisMax + 1);
        QVERIFY(!q.tempsDemande.isEmpty());
        QVERIFY(!q.reponseAttendue.isEmpty());
    }

    // The predicate reports only exercise 1 as existing. With the memory cleared, 40 draws all
    // give exercise 1 on the first try (essais == 1) out of nineteen chosen exercises, so absent
    // exercises are left out before the draw rather than retried.
    void exercicesAbsentsJamaisTires() {
        EtatJeu etat = etatJoueur(QStringLiteral("abcdefghijklmnopqrs"), QStringLiteral("dg"));
        Question q;
        PlateformeScriptee p;
        auto seulUn = [](int n) { return n == 1; };
        for (int i = 0; i < 40; ++i) {
            // Nothing asked yet: the first question drawn is taken.
            etat.memoireQuestions[1].oublier();
            const TirageExercice::Resultat r = TirageExercice::tirer(etat, q, p, seulUn);
            QCOMPARE(r.numExercice, 1);
            QVERIFY(!r.repli);
            QCOMPARE(r.essais, 1);
        }
    }

    // "Revoir mes erreurs": about one question in two of an exercise that conjugates is the
    // missed pair, in its tense, for a subject drawn as usual; other exercises never take it.
    void revoirMesErreurs_data() {
        QTest::addColumn<QString>("exos");
        QTest::addColumn<QString>("temps");
        QTest::addColumn<bool>("revue");
        QTest::newRow("exercice 1") << QStringLiteral("a") << Temps::futur << true;
        QTest::newRow("exercice 3") << QStringLiteral("c") << Temps::imparfait << true;
        QTest::newRow("exercice 5, temps composé") << QStringLiteral("e") << Temps::passeCompose << true;
        QTest::newRow("exercice 8") << QStringLiteral("h") << Temps::futur << false;
        QTest::newRow("exercice 12") << QStringLiteral("l") << Temps::futur << false;
    }
    // One missed pair (appeler, in the row's tense) is offered over 400 draws. For exercises that
    // conjugate, the revised share must lie strictly between 140 and 260, and more than three
    // different subjects must appear. Exercises 8 and 12 must never revise.
    void revoirMesErreurs() {
        QFETCH(QString, exos);
        QFETCH(QString, temps);
        QFETCH(bool, revue);
        // The player's tenses: the pair's, and the present so that other questions exist.
        EtatJeu etat = etatJoueur(exos, Temps::code(temps) + Temps::code(Temps::present) +
                                                Temps::code(Temps::passeCompose));
        const QList<VerbeCatalogue> trouves = Catalogue::chercher(QStringLiteral("appeler"));
        QVERIFY(!trouves.isEmpty());
        const VerbeCatalogue verbe = trouves.front();
        const QList<PaireRevision> liste{
            {verbe.infinitif, QString(verbe.groupe), QString(verbe.famille), temps}};
        Question q;
        PlateformeScriptee p;
        constexpr int tours = 400;
        int revues = 0;
        QSet<int> sujets;
        for (int i = 0; i < tours; ++i) {
            // The last argument is the revision list; r.revision marks draws that used the pair
            // instead of a fresh question.
            const TirageExercice::Resultat r = TirageExercice::tirer(etat, q, p, {}, liste);
            QVERIFY(!r.repli);
            if (!r.revision) continue;
            ++revues;
            sujets << q.numSujet;
            QCOMPARE(q.infinitif, QStringLiteral("appeler"));
            QCOMPARE(q.tempsDemande, temps);
            // The record is the one the engine gives that verb, tense and subject.
            Question attendue;
            // The expected answer is recomputed through Catalogue::conjuguer for the same verb,
            // tense and subject, so a revised question must match what the catalogue itself gives.
            QVERIFY(Catalogue::conjuguer(etat, attendue, verbe, temps, q.numSujet));
            QCOMPARE(q.reponseAttendue, attendue.reponseAttendue);
        }
        if (!revue) {
            QCOMPARE(revues, 0);
            return;
        }
        QVERIFY2(revues > tours * 0.35 && revues < tours * 0.65, qPrintable(QString::number(revues)));
        QVERIFY(sujets.size() > 3);
    }

    // Twenty turns in a row never ask the same verb in the same tense for the same subject;
    // the other player's questions are his own.
    void pasLaMemeQuestionDeuxFois() {
        // Player 2 gets the same choices as player 1, so any difference in memory comes from the
        // separate per-player memories, not from different pools.
        EtatJeu etat = etatJoueur(QStringLiteral("abcd"), QStringLiteral("defg"));
        etat.exosJoueur[2] = etat.exosJoueur[1];
        etat.groupesJoueur[2] = etat.groupesJoueur[1];
        etat.tempsJoueur[2] = etat.tempsJoueur[1];
        etat.verbesGroupe1[2] = etat.verbesGroupe1[1];
        Question q;
        PlateformeScriptee p;
        QStringList vues;
        // Within questionsRetenues draws, no question key may repeat, because each drawn question
        // is remembered and refused while it is still held.
        for (int i = 0; i < MemoireQuestions::questionsRetenues; ++i) {
            TirageExercice::tirer(etat, q, p, {});
            QVERIFY2(!vues.contains(MemoireQuestions::cle(q)), qPrintable(MemoireQuestions::cle(q)));
            vues << MemoireQuestions::cle(q);
        }
        etat.joueurCourant = 2;
        TirageExercice::tirer(etat, q, p, {});
        // Player 2's draw goes into player 2's memory only; it shows up in player 1's memory only
        // if player 1 drew the same key.
        QCOMPARE(etat.memoireQuestions[1].contient(q), vues.contains(MemoireQuestions::cle(q)));
        QVERIFY(etat.memoireQuestions[2].contient(q));
        // A new game forgets.
        etat.champsNouvellePartie();
        QVERIFY(!etat.memoireQuestions[1].contient(MemoireQuestions::listeQuestions, vues.first()));
    }

    // One verb, one tense and the twelve subjects of Niveau I: fewer questions than the
    // memory holds. Every turn still gets a question, the first twelve all different.
    void petiteSelectionSansBlocage() {
        // The pool is one verb, one tense and twelve subjects. Over 40 draws every turn must still
        // get a question without the fallback and within essaisMax tries, so a pool smaller than
        // the memory must not block the draw. The first twelve keys must all differ.
        EtatJeu etat = etatJoueur(QStringLiteral("a"), QStringLiteral("d"));
        etat.groupesJoueur[1] = QStringLiteral("c");
        etat.verbesGroupe3[1] = QStringLiteral("z"); // avoir
        etat.difficulteJoueur[1] = Difficulte::NiveauI;
        Question q;
        PlateformeScriptee p;
        QStringList vues;
        for (int i = 0; i < 40; ++i) {
            const TirageExercice::Resultat r = TirageExercice::tirer(etat, q, p, {});
            QVERIFY(!r.repli);
            QVERIFY(r.essais <= TirageExercice::essaisMax);
            QCOMPARE(q.infinitif, QStringLiteral("avoir"));
            vues << MemoireQuestions::cle(q);
        }
        QCOMPARE(QSet<QString>(vues.begin(), vues.begin() + 12).size(), 12);
    }

    // The memory keeps the last elements of each list, the newest last.
    void memoireBornee() {
        // Capacity 3: after retaining 1..5 in list "l", only 3, 4 and 5 remain. Another list name
        // ("autre") shares nothing.
        MemoireQuestions m;
        for (int i = 1; i <= 5; ++i)
            m.retenir(QStringLiteral("l"), QString::number(i), 3);
        QVERIFY(!m.contient(QStringLiteral("l"), QStringLiteral("2")));
        QVERIFY(m.contient(QStringLiteral("l"), QStringLiteral("3")));
        QVERIFY(m.contient(QStringLiteral("l"), QStringLiteral("5")));
        QVERIFY(!m.contient(QStringLiteral("autre"), QStringLiteral("5")));
        // Seen again, an element becomes the newest.
        m.retenir(QStringLiteral("l"), QStringLiteral("3"), 3);
        m.retenir(QStringLiteral("l"), QStringLiteral("6"), 3);
        QVERIFY(m.contient(QStringLiteral("l"), QStringLiteral("3")));
        QVERIFY(!m.contient(QStringLiteral("l"), QStringLiteral("4")));
        m.oublier();
        QVERIFY(!m.contient(QStringLiteral("l"), QStringLiteral("3")));
    }

    // The position drawn picks the letter: with "aem" the third draw of three is "m".
    void positionTireeDonneLaLettre() {
        // The player's letters "aem" are exercises 1, 5 and 13 in that order. Forcing the draw to
        // 3 of 3 picks the third letter, 'm', i.e. 13; forcing 1 of 3 picks 'a', i.e. 1.
        EtatJeu etat = etatJoueur(QStringLiteral("aem"), QStringLiteral("d"));
        Question q;
        PlateformeScriptee p;
        p.forcer(3, 3);
        QCOMPARE(TirageExercice::tirer(etat, q, p, {}).numExercice, 13);
        p.forcer(1, 3);
        QCOMPARE(TirageExercice::tirer(etat, q, p, {}).numExercice, 1);
    }
};

// Builds the test application and runs the slots; the moc include supplies the Q_OBJECT code of
// this class, which is declared in this file.
QTEST_MAIN(TestPlateau)
#include "tst_plateau.moc"
