// Exercise 7 in its real window, offscreen: the window draws its own question in the
// present tense, the present participle typed is judged with or without the reflexive
// pronoun and with the second ending of asseoir, the stem alone is wrong, the right
// answer's thumbs-up, the wrong answer's correction, and presentSeul put back on closing.
#include "exercises/MondeExercices2a7.h"
#include "exercises/BalayageVerbes.h"
#include "exercises/e07_participe_present/JugementExercice7.h"
#include "exercises/e07_participe_present/exercice7.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// The window's own question: group, subject, family code, then the family's draws (no
// tense is drawn, it is the present).
void preparer(Monde& m, const QString& groupe, const QString& famille, int sujet,
              const QList<QPoint>& tirages) {
    // With tense code "g" chosen, the window still asks "au PRÉSENT" (checked in reponses and
    // questionDeLaFenetre), which shows that the window draws its own present-tense question
    // instead of using the chosen tense.
    m.choisir(groupe, famille, QStringLiteral("g")); // the board would ask a passé composé
    // Three forced draws come first, the second one carrying the subject number. The family's
    // draws are then forced one pair at a time, in the order of the tirages list.
    m.p.forcer({{1, 1}, {sujet, 37}, {1, 1}});
    for (const QPoint& t : tirages)
        m.p.forcer(t.x(), t.y());
}

// Forced draws for the s'asseoir rows (family "V") and the lever rows (family "c" of group "a"),
// in the same x/y pairs that preparer hands to forcer. The dormir, endormir and aller lists come
// from Tirages.
const QList<QPoint> asseoir{{1, 2}, {1, 2}};
const QList<QPoint> lever{{2, 12}};
} // namespace

// Each slot builds its own Monde, so no question, score or error record carries over from one test
// to the next.
class TstExercice7 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void balayageDuJugement_data();
    void balayageDuJugement();
    void reponses_data();
    void reponses();
    void questionDeLaFenetre();
    void rienEcrit();
    void bonneReponse();
    void mauvaiseReponse();
};

// One row per typed answer: the group, family and draws that make the window ask infinitif, the
// text typed, and whether it must be accepted. The rows cover case, surrounding blanks, the bare
// stem, the past participle, the optional pronoun (but not an unelided "se "), an accent the
// participle lacks, both participles of s'asseoir, and aller.
void TstExercice7::reponses_data() {
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QList<QPoint>>("tirages");
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("juste");

    using namespace Tirages;
    QTest::newRow("dormant") << "c"
                             << "g" << dormir << "dormir"
                             << "dormant" << true;
    QTest::newRow("DORMANT") << "c"
                             << "g" << dormir << "dormir"
                             << "DORMANT" << true;
    QTest::newRow("entre des espaces") << "c"
                                       << "g" << dormir << "dormir"
                                       << " dormant  " << true;
    QTest::newRow("le radical seul") << "c"
                                     << "g" << dormir << "dormir"
                                     << "dor" << false;
    QTest::newRow("le participe passé") << "c"
                                        << "g" << dormir << "dormir"
                                        << "dormi" << false;
    QTest::newRow("s'endormant") << "c"
                                 << "g" << endormir << "s'endormir"
                                 << "s'endormant" << true;
    QTest::newRow("endormant") << "c"
                               << "g" << endormir << "s'endormir"
                               << "endormant" << true;
    QTest::newRow("se endormant") << "c"
                                  << "g" << endormir << "s'endormir"
                                  << "se endormant" << false;
    QTest::newRow("levant") << "a"
                            << "c" << lever << "lever"
                            << "levant" << true;
    QTest::newRow("lèvant") << "a"
                            << "c" << lever << "lever"
                            << "lèvant" << false;
    QTest::newRow("s'asseyant") << "c"
                                << "V" << asseoir << "s'asseoir"
                                << "s'asseyant" << true;
    QTest::newRow("assoyant") << "c"
                              << "V" << asseoir << "s'asseoir"
                              << "assoyant" << true;
    QTest::newRow("S'ASSOYANT") << "c"
                                << "V" << asseoir << "s'asseoir"
                                << "S'ASSOYANT" << true;
    QTest::newRow("asseant") << "c"
                             << "V" << asseoir << "s'asseoir"
                             << "asseant" << false;
    QTest::newRow("allant") << "c"
                            << "W" << aller << "aller"
                            << "allant" << true;
}

// Follows one answer end to end. The window draws a present question and shows the bare
// infinitive. Command1 then judges the typed text: a right answer goes straight to Fermeture with
// no wrong answer counted, and a wrong one goes to Corrigee with reponseFausse at 1. done(0) must
// put presentSeul back to 0.
void TstExercice7::reponses() {
    QFETCH(QString, groupe);
    QFETCH(QString, famille);
    QFETCH(QList<QPoint>, tirages);
    QFETCH(QString, infinitif);
    QFETCH(QString, tape);
    QFETCH(bool, juste);
    Monde m(7);
    preparer(m, groupe, famille, 1, tirages);
    exercice7 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(m.q.tempsDemande, QStringLiteral("au PRÉSENT"));
    QCOMPARE(w.phrase->text(), infinitif);
    // Reading the field back right after typing makes sure the row's blanks and capitals reached
    // it unchanged, so the verdict is about that exact text.
    taper(w.verbepp, tape);
    QCOMPARE(w.verbepp->text(), tape);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(w.etape(), juste ? CadreExercice::Etape::Fermeture : CadreExercice::Etape::Corrigee);
    QCOMPARE(m.etat.reponseFausse, juste ? 0 : 1);
    w.done(0);
    QCOMPARE(m.q.presentSeul, 0);
}

void TstExercice7::questionDeLaFenetre() {
    // The board drew chanter at the passé composé; the window draws dormir at the present.
    Monde m(7);
    m.poser("a", "m", "g", 1, Tirages::chanter);
    QCOMPARE(m.q.infinitif, QStringLiteral("chanter"));
    preparer(m, "c", "g", 3, Tirages::dormir);
    exercice7 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(m.q.tempsDemande, QStringLiteral("au PRÉSENT"));
    QCOMPARE(m.q.infinitif, QStringLiteral("dormir"));
    // presentSeul is 1 while the window is open; done(0) below resets it.
    QCOMPARE(m.q.presentSeul, 1);
    QCOMPARE(w.phrase->text(), QStringLiteral("dormir"));
    QCOMPARE(w.verbepp->text(), QString());
    // participePresent agrees with the window's question: dormir gives dormant.
    QCOMPARE(JugementExercice7::participePresent(m.q), QStringLiteral("dormant"));
    w.done(0);
    QCOMPARE(m.q.presentSeul, 0);
}

// An empty field is refused before any judging: one message with title "Attention", and the step
// stays at Question.
void TstExercice7::rienEcrit() {
    Monde m(7);
    preparer(m, "c", "g", 1, Tirages::dormir);
    exercice7 w(*m.ctx, nullptr, m.statut());
    w.show();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu n'as rien écrit ! Recommence."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention"));
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    // Spaces are an answer, and a wrong one.
    taper(w.verbepp, QStringLiteral("  "));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // Still one message: blanks are not treated as empty, so the answer is judged, found wrong and
    // corrected.
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(w.etape(), CadreExercice::Etape::Corrigee);
    w.done(0);
}

// m.ouvrir runs the lambda while the dialog is open. What the lambda sees is copied into vu and
// checked after ouvrir returns. The defaults (sourire false, aide true) fail those checks if the
// lambda never runs.
void TstExercice7::bonneReponse() {
    Monde m(7);
    preparer(m, "c", "g", 1, Tirages::endormir);
    // Exercise 7 must be known to OuvertureExercice for ouvrir(7) to open it.
    QVERIFY(OuvertureExercice::existe(7));
    struct {
        QString consigne;
        QColor fond, couleurConsigne;
        bool sourire = false, aide = true;
    } vu;
    m.ouvrir(7, [&](QDialog* d) {
        auto* w = qobject_cast<exercice7*>(d);
        QVERIFY(w);
        vu.consigne = w->consigne->text();
        vu.couleurConsigne = w->consigne->palette().color(QPalette::WindowText);
        vu.fond = w->palette().color(QPalette::Window);
        taper(w->verbepp, QStringLiteral("S'endormant"));
        // Return in the field submits like Command1, and the capital S is accepted because case is
        // ignored.
        QTest::keyClick(w->verbepp, Qt::Key_Return);
        vu.sourire = w->sourire->isVisible();
        vu.aide = w->Command2->isEnabled();
    });
    QCOMPARE(vu.consigne, QStringLiteral("Ecris le participe présent du verbe:"));
    QCOMPARE(vu.couleurConsigne, QColor(0, 0, 0));
    QCOMPARE(vu.fond, QColor(0xFF, 0xFF, 0x00));
    QVERIFY(vu.sourire);
    QVERIFY(!vu.aide);
    QCOMPARE(m.etat.reponseFausse, 0);
    // A right answer writes nothing to player 1's error record.
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QCOMPARE(m.q.presentSeul, 0);
}

void TstExercice7::mauvaiseReponse() {
    Monde m(7);
    preparer(m, "c", "g", 1, Tirages::endormir);
    struct {
        QString consigne, texte;
        QColor couleurTexte;
        // crayon defaults to true, so the !vu.crayon check fails if the lambda never runs.
        bool crayon = true;
    } vu;
    m.ouvrir(7, [&](QDialog* d) {
        auto* w = qobject_cast<exercice7*>(d);
        QVERIFY(w);
        // The stem with its pronoun is wrong, like the row "le radical seul".
        taper(w->verbepp, QStringLiteral("s'endor"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        vu.consigne = w->consigne->text();
        vu.texte = w->verbepp->text();
        vu.couleurTexte = w->verbepp->palette().color(QPalette::Text);
        vu.crayon = w->Command1->isVisible();
        // Command2 is clicked after the correction so the dialog closes; the record, score and
        // presentSeul are checked once it has closed.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    });
    QCOMPARE(vu.consigne, QStringLiteral("Voici la correction :"));
    // The correction shows the bare participle.
    QCOMPARE(vu.texte, QStringLiteral("endormant"));
    QCOMPARE(vu.couleurTexte, QColor(255, 0, 0));
    QVERIFY(!vu.crayon);
    // Four record lines, of which the last three are read: the instruction in bold with the
    // infinitive in capitals, the answer in red, and the correction in blue and not bold.
    const QList<LigneVue> l = lignesDuRecord(*m.erreurs);
    QCOMPARE(l.size(), 4);
    QCOMPARE(l[1].texte, QStringLiteral("Ecris le participe présent du verbe:      S'ENDORMIR"));
    QVERIFY(l[1].gras);
    QCOMPARE(l[2].texte, QStringLiteral("Ta réponse :        s'endor"));
    QCOMPARE(l[2].couleur, QColor(255, 0, 0));
    QCOMPARE(l[3].texte, QStringLiteral("Correction:         endormant"));
    QCOMPARE(l[3].couleur, QColor(0, 0, 255));
    QVERIFY(!l[3].gras);
    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});
    QCOMPARE(m.etat.reponseFausse, 1);
    QCOMPARE(m.etat.scoreJoueur[1], 500);
    QCOMPARE(m.q.presentSeul, 0);
}

// One row per group code, so a failure names its group; the sweep itself visits every family.
void TstExercice7::balayageDuJugement_data() {
    QTest::addColumn<QChar>("groupe");
    for (QChar g : QStringLiteral("abc"))
        QTest::newRow(qPrintable(QStringLiteral("groupe ") + g)) << g;
}

// Present-tense questions of every family of a group: the present participle, made from
// the stem of "nous" at the present (nous chantons: chantant; ayant, étant, sachant
// aside), is right with or without the pronoun of a pronominal verb; every conjugated form
// of the verb is wrong.
void TstExercice7::balayageDuJugement() {
    QFETCH(QChar, groupe);
    QStringList fautes;
    int questions = 0;
    BalayageVerbes::balayer(
        7, QStringLiteral("d"), 6,
        [&](const EtatJeu& etat, const Question& q, const QString& nom) {
            // The sweep visits every group; only the row's group is judged and counted.
            if (q.codeGroupe != QString(groupe)) return;
            ++questions;
            // These three are not built from the nous stem. For instance "avons" would give "av" +
            // "ant" = "avant".
            const QHash<QString, QString> irreguliers{
                {"avoir", "ayant"}, {"être", "étant"}, {"savoir", "sachant"}};
            QStringList admises;
            // Person 5 is nous; each agreement that conjuguer returns adds its own participle.
            for (const Question& nous : BalayageVerbes::conjuguer(etat, q, Temps::present, 5))
                for (const QString& forme : BalayageVerbes::reponsesDe(nous)) {
                    // The last word drops any word before the verb. For example "nous nous levons"
                    // gives "levons"; chop(3) leaves "lev", and "levant" follows.
                    QString radical = forme.simplified().section(QLatin1Char(' '), -1);
                    radical.chop(3); // "ons"
                    // The irregular lookup is keyed by infinitifSimple when it is set, otherwise
                    // by infinitif.
                    QString participe = irreguliers.value(q.infinitifSimple.isEmpty()
                                                              ? q.infinitif
                                                              : q.infinitifSimple,
                                                          radical + QStringLiteral("ant"));
                    // The bare participle is admitted once. For a pronominal verb, the participle
                    // with pronomInfinitif in front is admitted too.
                    if (!admises.contains(participe)) admises << participe;
                    if (!q.pronomInfinitif.isEmpty()) admises << q.pronomInfinitif + participe;
                }
            // The admitted answers must be judged right by estJuste and the forms from
            // toutesLesFormes wrong; nom labels each fault.
            fautes << BalayageVerbes::verifierTexte(
                [&q](const QString& t) { return JugementExercice7::estJuste(q, t); }, admises,
                BalayageVerbes::toutesLesFormes(etat, q), nom);
        },
        [](Question& q) { q.presentSeul = 1; });
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
    // The lower bound keeps the test from passing when the group filter lets nothing through.
    QVERIFY(questions > 10);
}

QTEST_MAIN(TstExercice7)
#include "tst_exercice7.moc"
