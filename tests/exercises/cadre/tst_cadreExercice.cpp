// The frame every exercise window is built on: the empty answer, the thumbs-up and its
// one-second close, the correction in the window with "Suite", the error-record lines with
// their colours and weights, the help button, the time score and the resets on unloading.
// A small exercise of the test's own drives the frame; exercise 1 checks it for real.
#include "engine/Moteur.h"
#include "exercises/cadre/CadreExercice.h"
#include "exercises/cadre/HabillageExercice.h"
#include "exercises/e01_conjuguer/Exercice1.h"
#include "exercises/OuvertureExercice.h"
#include "BancDEssai.h"
#include "help/Contexte.h"
#include "help/TexteRiche.h"
#include "help/aide.h"
#include "help/imprimerc.h"
#include "help/texteaide.h"
#include "state/PlateformeScriptee.h"
#include "state/ui/Fenetres.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// The test bench plus one step that puts player 1 on a fixed question whose expected answer the
// tests read back as "dors".
struct Monde : BancDEssai {
    // dormir, présent, "Je": the answer is "dors".
    void dormirPresent() {
        // The per-player arrays are indexed by player number, starting at 1, and the settings
        // below all go to player 1, the current one.
        etat.joueurCourant = 1;
        etat.groupesJoueur[1] = QStringLiteral("c");
        etat.tempsJoueur[1] = QStringLiteral("d");
        etat.verbesGroupe3[1] = QStringLiteral("g");
        etat.notionsChoisies[1][17] = 1;
        etat.exoCourant = 1;
        // The draws are fixed on the scripted platform before genererQuestion runs, so the same
        // question comes out on every run.
        p.forcer({{1, 1}, {1, 1}, {1, 37}, {1, 1}, {2, 2}, {1, 1}});
        genererQuestion(etat, q, p);
    }
};

// One line of a record as the pupil sees it.
struct Ligne {
    QString texte;
    QColor couleur;
    bool gras;
};

// Builds one Ligne per block of the record's document, in order, so line indexes in the tests
// match what the pupil reads top to bottom.
QList<Ligne> lignes(const QTextEdit* rtb) {
    QList<Ligne> l;
    for (QTextBlock b = rtb->document()->begin(); b.isValid(); b = b.next()) {
        QTextCharFormat f = b.charFormat();
        // An empty block has no fragment, so it keeps the block's own format; a block with text
        // takes the colour and weight of its first fragment, and the rest of the line is not
        // looked at.
        if (b.begin() != b.end()) f = b.begin().fragment().charFormat();
        // Weight counts as bold from QFont::Bold upwards, so any heavier weight also reads as
        // bold.
        l << Ligne{b.text(), f.foreground().color(), f.fontWeight() >= QFont::Bold};
    }
    return l;
}

// A little exercise of the test's own: the answer "juste" is right, anything else wrong.
class ExerciceEssai : public CadreExercice {
public:
    // The answer box and the correction title are created before placerFenetre is called, with
    // nullptr passed for the base class's third argument.
    ExerciceEssai(Contexte& ctx, int numero, AfficheurStatut statut)
        : CadreExercice(ctx, numero, nullptr, std::move(statut)) {
        reponse = new QLineEdit(this);
        titreCorrection = new QLabel(QStringLiteral("Ecris juste"), this);
        placerFenetre();
    }
    QLineEdit* reponse = nullptr;
    QLabel* titreCorrection = nullptr;
    // Counters the tests read: corrections, fins and aides go up by one in montrerCorrection,
    // finirCorrection and avantAide.
    int corrections = 0;

    Reponse reponseJuste() const override { return {QStringLiteral("juste"), {}}; }
    void donnerReponse(const Reponse& r) override { ecrire(reponse, r.texte); }
    int fins = 0;
    int aides = 0;

protected:
    // An empty box is what makes the frame show the "nothing written" message instead of judging,
    // as rienRepondu checks.
    bool reponseDonnee() const override { return !reponse->text().isEmpty(); }
    QString texteRienRepondu() const override { return QStringLiteral("Tu n'as rien écrit."); }
    QString titreRienRepondu() const override { return QStringLiteral("Attention !"); }
    // Exact comparison with no trimming or case folding: " juste" or "Juste" count as wrong.
    bool juger() override { return reponse->text() == QLatin1String("juste"); }
    // Four lines are given, yet a first wrong answer leaves five in the record, because an empty
    // record starts with an empty line (see lignesDuRecord).
    QList<LigneErreur> lignesErreur() const override {
        return {{QStringLiteral("Ecris juste"), 0, 1},
                {QStringLiteral("      la question"), 0, 0},
                {QStringLiteral("Ta réponse :        ") + reponse->text(), 1, 1},
                {QStringLiteral("Correction:         juste"), 2, 0}};
    }
    // Changing the title lets correctionDansLaFenetre see that the correction was shown inside the
    // window itself.
    void montrerCorrection() override {
        ++corrections;
        titreCorrection->setText(QStringLiteral("Voici la correction :"));
    }
    void finirCorrection() override { ++fins; }
    void avantAide() override { ++aides; }
    QWidget* zoneReponse() const override { return reponse; }
};

// Opens exercise 1 through the board's entry point, types the answer and presses the
// pencil. A correction table that opens is looked at by `table`, then closed with its
// button. Returns whether the table was shown.
bool jouerExercice1(Monde& m, const QString& tape,
                    const std::function<void(aide*, Exercice1*)>& table = {}) {
    bool tableVue = false;
    // The timers below are bound to this local object, so any still pending when the function
    // returns are dropped rather than run against references that are gone.
    QObject portee;
    // Nothing here runs until ouvrir, called last, turns the event loop; the exercise is then
    // found as the active modal widget.
    QTimer::singleShot(0, &portee, [&] {
        auto* w = qobject_cast<Exercice1*>(QApplication::activeModalWidget());
        if (!w) return;
        QTest::keyClicks(w->ecrisVerbeTxt, tape);
        // Armed before the pencil is pressed, so it fires inside the table's own loop if a table
        // opens; after a right answer no aide is modal, it returns at once and tableVue stays
        // false.
        QTimer::singleShot(0, &portee, [&, w] {
            auto* t = qobject_cast<aide*>(QApplication::activeModalWidget());
            if (!t) return;
            tableVue = true;
            if (table) table(t, w);
            // The table is closed with its own button so the exercise can carry on to its close.
            QTest::mouseClick(t->Command1, Qt::LeftButton);
        });
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    // Should anything stay open, it is closed so that the test always ends.
    QTimer filet;
    // The aide table is tried first so that it is closed through its button; any other modal
    // dialog is ended with done(0).
    QObject::connect(&filet, &QTimer::timeout, [] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* t = qobject_cast<aide*>(w))
            t->Command1->click();
        else if (auto* d = qobject_cast<QDialog*>(w))
            d->done(0);
    });
    // 20000 ms is far longer than any step here takes, so it only acts when a window is left
    // waiting.
    filet.start(20000);
    OuvertureExercice::ouvrir(*m.ctx, 1, nullptr, m.statut());
    return tableVue;
}

} // namespace

class TstCadreExercice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A sentence built with a subject ending in an apostrophe: the blank after it goes,
    // every blank elsewhere stays.
    void accoleApresApostrophe_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("j'") << QStringLiteral("Hier, j' aimais le chocolat.") << QStringLiteral("Hier, j'aimais le chocolat.");
        QTest::newRow("plusieurs blancs") << QStringLiteral("Il s'   est levé.") << QStringLiteral("Il s'est levé.");
        QTest::newRow("deux apostrophes") << QStringLiteral("Qu' il s' amuse") << QStringLiteral("Qu'il s'amuse");
        QTest::newRow("à la fin") << QStringLiteral("l' ") << QStringLiteral("l'");
        QTest::newRow("sans apostrophe") << QStringLiteral("Nous  chantons .") << QStringLiteral("Nous  chantons .");
        QTest::newRow("blanc avant") << QStringLiteral("aujourd 'hui") << QStringLiteral("aujourd 'hui");
        QTest::newRow("vide") << QString() << QString();
    }
    void accoleApresApostrophe() {
        QFETCH(QString, phrase);
        QFETCH(QString, attendu);
        // Rows: a blank after an apostrophe goes even when there are several or it ends the
        // string; blanks elsewhere, or before an apostrophe, stay; a null string gives a null
        // string.
        QCOMPARE(HabillageExercice::accoleApresApostrophe(phrase), attendu);
    }

    void rienRepondu();
    void pouceEtFermeture_data();
    void pouceEtFermeture();
    void pouceAttendUneSeconde();
    void correctionDansLaFenetre_data();
    void correctionDansLaFenetre();
    void lignesDuRecord();
    void recordDuJoueurCourant();
    void echapNeFermePas();
    void aideNeChangeRien();
    void remisesAuDechargement();
    void ouvertureDesExercices();
};

// accordEtre is set to 1 so the last check can show that an empty answer resets nothing.
void TstCadreExercice::rienRepondu() {
    Monde m;
    m.q.accordEtre = 1;
    ExerciceEssai e(*m.ctx, 3, m.statut());
    e.show();
    QTest::mouseClick(e.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu n'as rien écrit."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention !"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(!m.p.messages[0].question);
    // Nothing recorded, nothing changed.
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QVERIFY(m.p.sons.isEmpty());
    QVERIFY(m.statuts.isEmpty());
    QCOMPARE(m.etat.reponseFausse, 0);
    // The window stays at the Question step, with the pencil and an enabled Aide button, ready for
    // a real answer.
    QCOMPARE(e.etape(), CadreExercice::Etape::Question);
    QVERIFY(e.isVisible());
    QVERIFY(e.Command1->isVisible());
    QVERIFY(e.Command2->isEnabled());
    QCOMPARE(e.Command2->text(), QStringLiteral("&Aide"));
    QVERIFY(!e.sourire->isVisible());
    QVERIFY(!e.Timer1->isActive());
    QCOMPARE(e.corrections, 0);
    QCOMPARE(m.etat.scoreJoueur[1], 0);
    QCOMPARE(m.q.accordEtre, 1);
    e.done(0);
}

// In both rows Aide is expected disabled while the thumbs-up shows.
void TstCadreExercice::pouceEtFermeture_data() {
    QTest::addColumn<int>("numero");
    QTest::addColumn<bool>("aideActive");
    QTest::newRow("exercice 2: Aide désactivée") << 2 << false;
    QTest::newRow("exercice 10") << 10 << false;
}

void TstCadreExercice::pouceEtFermeture() {
    QFETCH(int, numero);
    QFETCH(bool, aideActive);
    Monde m;
    m.p.secondes = 36000.25;
    ExerciceEssai e(*m.ctx, numero, m.statut());
    e.show();
    // The start is read from the scripted clock when the window is shown.
    QCOMPARE(e.debutExercice(), 36000.25);
    QTest::keyClicks(e.reponse, QStringLiteral("juste"));
    QTest::mouseClick(e.Command1, Qt::LeftButton);
    // The thumbs-up shows at once; the window is still there.
    QVERIFY(e.sourire->isVisible());
    QVERIFY(e.isVisible());
    QCOMPARE(e.Command2->isEnabled(), aideActive);
    QVERIFY(e.Timer1->isActive());
    QVERIFY(e.Timer1->isSingleShot());
    QCOMPARE(e.etape(), CadreExercice::Etape::Fermeture);
    // The score is only written once the window closes.
    QCOMPARE(m.etat.scoreJoueur[1], 0);
    // Then the tick closes it: the end is taken to the nearest second (a half to the even).
    m.p.secondes = 36012.5;
    QTRY_VERIFY(!e.isVisible());
    QVERIFY(!e.sourire->isVisible());
    QCOMPARE(e.etape(), CadreExercice::Etape::Dechargee);
    QCOMPARE(e.finExercice(), 36012.0);
    QCOMPARE(m.etat.scoreJoueur[1], 1175);
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.p.sons.isEmpty());
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
}

// With facteurVitesse at 1 the close timer is expected to keep its full 1000 ms.
void TstCadreExercice::pouceAttendUneSeconde() {
    Monde m;
    m.p.facteurVitesse = 1;
    ExerciceEssai e(*m.ctx, 2, m.statut());
    e.show();
    QTest::keyClicks(e.reponse, QStringLiteral("juste"));
    QTest::mouseClick(e.Command1, Qt::LeftButton);
    QCOMPARE(e.Timer1->interval(), 1000);
    QVERIFY(e.Timer1->isActive());
    // One pass of events is far shorter than the second, so the window is still open.
    QCoreApplication::processEvents();
    QVERIFY(e.isVisible());
    // A second press meanwhile judges nothing again.
    QTest::mouseClick(e.Command1, Qt::LeftButton);
    QCOMPARE(e.etape(), CadreExercice::Etape::Fermeture);
    // done(0) also stops the pending close timer.
    e.done(0);
    QVERIFY(!e.Timer1->isActive());
}

// accordEtre, garderTemps and quatreTemps are the values expected after "Suite", each starting at
// 1; son says whether the wrong-answer sound plays.
void TstCadreExercice::correctionDansLaFenetre_data() {
    QTest::addColumn<int>("numero");
    QTest::addColumn<bool>("son");
    QTest::addColumn<int>("accordEtre");
    QTest::addColumn<int>("garderTemps");
    QTest::addColumn<int>("quatreTemps");
    QTest::addColumn<bool>("parEntree");
    QTest::newRow("exercice 8") << 8 << true << 0 << 0 << 1 << false;
    QTest::newRow("exercice 16, sans son") << 16 << false << 1 << 1 << 0 << false;
    QTest::newRow("exercice 12, Entrée") << 12 << true << 1 << 1 << 1 << true;
}

void TstCadreExercice::correctionDansLaFenetre() {
    QFETCH(int, numero);
    QFETCH(bool, son);
    QFETCH(int, accordEtre);
    QFETCH(int, garderTemps);
    QFETCH(int, quatreTemps);
    QFETCH(bool, parEntree);
    Monde m;
    m.q.accordEtre = 1;
    m.q.garderTemps = 1;
    m.q.quatreTemps = 1;
    // presentSeul is expected back at 1 in every row.
    m.q.presentSeul = 1;
    m.p.secondes = 100.4;
    ExerciceEssai e(*m.ctx, numero, m.statut());
    e.show();
    QTest::keyClicks(e.reponse, QStringLiteral("faux"));
    QTest::mouseClick(e.Command1, Qt::LeftButton);

    QCOMPARE(m.p.sons, son ? QStringList{QStringLiteral("w.wav")} : QStringList{});
    QCOMPARE(m.etat.reponseFausse, 1);
    QCOMPARE(e.etape(), CadreExercice::Etape::Corrigee);
    QVERIFY(!e.Command1->isVisible());
    QCOMPARE(e.Command2->text(), QStringLiteral("Suite"));
    QCOMPARE(e.Command2->toolTip(), QStringLiteral("Suite du jeu."));
    QVERIFY(e.Command2->isDefault());
    QCOMPARE(e.titreCorrection->text(), QStringLiteral("Voici la correction :"));
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});
    // The four lines of lignesErreur plus the empty line an empty record starts with.
    QCOMPARE(lignes(m.erreurs->rtb(1)).size(), 5);
    QVERIFY(e.isVisible());

    // "Suite" (clicked, or Enter: it is the default button now) closes; the fastest close
    // counts -40, then the 500 of the wrong answer.
    m.p.secondes = 100.45;
    // The Enter path works only because "Suite" became the default button.
    if (parEntree)
        QTest::keyClick(e.reponse, Qt::Key_Return);
    else
        QTest::mouseClick(e.Command2, Qt::LeftButton);
    QVERIFY(!e.isVisible());
    QCOMPARE(e.fins, 1);
    QCOMPARE(e.Command2->text(), QStringLiteral("&Aide"));
    // After closing, the button is back to Aide with its own tooltip and the pencil is no longer
    // hidden.
    QCOMPARE(e.Command2->toolTip(), CadreExercice::infobulleAide);
    QVERIFY(!e.Command1->isHidden());
    QCOMPARE(m.etat.scoreJoueur[1], 460);
    QCOMPARE(m.q.accordEtre, accordEtre);
    QCOMPARE(m.q.garderTemps, garderTemps);
    QCOMPARE(m.q.quatreTemps, quatreTemps);
    QCOMPARE(m.q.presentSeul, 1);
}

void TstCadreExercice::lignesDuRecord() {
    Monde m;
    m.dormirPresent();
    QCOMPARE(m.q.reponseAttendue, QStringLiteral("dors"));
    // "dor" is wrong, so the correction table must open.
    QVERIFY(jouerExercice1(m, QStringLiteral("dor")));

    const QColor noir(0, 0, 0);
    const QColor rouge(255, 0, 0);
    const QColor bleu(0, 0, 255);
    const QString complement = m.q.complement;
    QList<Ligne> l = lignes(m.erreurs->rtb(1));
    QCOMPARE(l.size(), 5);
    // An empty record starts with an empty line.
    QCOMPARE(l[0].texte, QString());
    QCOMPARE(l[1].texte, QStringLiteral("Conjugue le verbe  dormir au PRÉSENT  "));
    QCOMPARE(l[1].couleur, noir);
    QVERIFY(l[1].gras);
    // Nine blanks, the subject, 25 underscores for the blank, the complement and a trailing blank.
    QCOMPARE(l[2].texte, QString(9, QLatin1Char(' ')) + QStringLiteral("Je") +
                             QString(25, QLatin1Char('_')) + complement + QStringLiteral(" "));
    QCOMPARE(l[2].couleur, noir);
    QVERIFY(!l[2].gras);
    QCOMPARE(l[3].texte, QStringLiteral("Ta réponse :       dor"));
    QCOMPARE(l[3].couleur, rouge);
    QVERIFY(l[3].gras);
    QCOMPARE(l[4].texte, QStringLiteral("Correction :       dors"));
    QCOMPARE(l[4].couleur, bleu);
    QVERIFY(!l[4].gras);

    // A second wrong answer follows; the earlier lines keep their colours and weights.
    QVERIFY(jouerExercice1(m, QStringLiteral("  DORT ")));
    l = lignes(m.erreurs->rtb(1));
    // Nine is 5 + 4: the record's empty first line is not repeated for the second answer.
    QCOMPARE(l.size(), 9);
    QCOMPARE(l[3].couleur, rouge);
    QVERIFY(l[3].gras);
    QCOMPARE(l[4].couleur, bleu);
    QVERIFY(!l[4].gras);
    // The answer is written as typed, spaces and capitals included.
    QCOMPARE(l[7].texte, QStringLiteral("Ta réponse :         DORT "));
    QCOMPARE(l[7].couleur, rouge);
    QCOMPARE(l[8].texte, QStringLiteral("Correction :       dors"));
    // Player 2's record is left untouched.
    QVERIFY(m.erreurs->rtb(2)->toPlainText().isEmpty());
    // Two wrong answers with no time spent: 500 each.
    QCOMPARE(m.etat.scoreJoueur[1], 1000);
}

void TstCadreExercice::recordDuJoueurCourant() {
    Monde m;
    m.dormirPresent();
    m.etat.nbJoueurs = 2;
    m.etat.joueurCourant = 2;
    // Player 1's score is set so the end can show that only the current player's score changes.
    m.etat.scoreJoueur[1] = 3000;
    m.p.secondes = 500.0;
    QObject portee;
    // This runs once the exercise's loop starts, after the start was read as 500.0, so the end
    // reads 512.0: 12 × 100 = 1200, plus 500 for the wrong answer.
    QTimer::singleShot(0, &portee, [&] { m.p.secondes = 512.0; });
    QVERIFY(jouerExercice1(m, QStringLiteral("dormons")));
    // The record written is the current player's, number 2.
    QCOMPARE(lignes(m.erreurs->rtb(2)).size(), 5);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QCOMPARE(m.etat.scoreJoueur[2], 1200 + 500);
    QCOMPARE(m.etat.scoreJoueur[1], 3000);
}

void TstCadreExercice::echapNeFermePas() {
    Monde m;
    m.dormirPresent();
    Exercice1 w(*m.ctx);
    w.show();
    // Neither Escape nor close() hides the window, and nothing is scored; only done(0) ends it.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.isVisible());
    w.close();
    QVERIFY(w.isVisible());
    QCOMPARE(m.etat.scoreJoueur[1], 0);
    w.done(0);
    QVERIFY(!w.isVisible());
}

void TstCadreExercice::aideNeChangeRien() {
    Monde m;
    m.dormirPresent();
    m.q.accordEtre = 1;
    // A full copy, compared at the end to show that opening help changes no part of the question.
    const Question avant = m.q;
    Exercice1 w(*m.ctx, nullptr, m.statut());
    w.show();
    QTest::keyClicks(w.ecrisVerbeTxt, QStringLiteral("do"));
    bool vu = false;
    bool charge = false;
    QSize zone;
    QObject portee;
    // The help viewer is modal, so it is inspected and closed from a timer while it is open.
    QTimer::singleShot(0, &portee, [&] {
        auto* v = qobject_cast<texteaide*>(QApplication::activeModalWidget());
        if (!v) return;
        vu = true;
        charge = v->documentCharge();
        zone = v->RichTextBox1->size();
        QTest::mouseClick(v->Command1, Qt::LeftButton);
    });
    // In the Question step Command2 is the Aide button.
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QVERIFY(vu);
    // The help of exercise 1: "\1.doc" in a 7920 x 4740 twips area.
    QVERIFY(charge);
    QCOMPARE(zone, QSize(Fenetres::enPixels(7920), Fenetres::enPixels(4740)));
    QVERIFY(w.isVisible());
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    QCOMPARE(w.Command2->toolTip(), CadreExercice::infobulleAide);
    QCOMPARE(w.ecrisVerbeTxt->text(), QStringLiteral("do"));
    QCOMPARE(m.etat.scoreJoueur[1], 0);
    QCOMPARE(m.etat.reponseFausse, 0);
    QCOMPARE(m.q, avant);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QVERIFY(m.p.messages.isEmpty());
    QVERIFY(m.statuts.isEmpty());

    // "do" plus "rs" makes the right "dors", so the window closes on its timer with no wrong
    // answer counted.
    QTest::keyClicks(w.ecrisVerbeTxt, QStringLiteral("rs"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(m.etat.reponseFausse, 0);
}

void TstCadreExercice::remisesAuDechargement() {
    Monde m;
    m.dormirPresent();
    m.q.accordEtre = 1;
    m.q.presentSeul = 1;
    m.q.quatreTemps = 1;
    // A right answer opens no table, so jouerExercice1 returns false.
    QVERIFY(!jouerExercice1(m, QStringLiteral("dors")));
    QCOMPARE(m.etat.reponseFausse, 0);
    QCOMPARE(m.q.accordEtre, 0);
    // Exercise 1 puts back only accordEtre.
    QCOMPARE(m.q.presentSeul, 1);
    QCOMPARE(m.q.quatreTemps, 1);
    QCOMPARE(m.q.reponseAttendue, QStringLiteral("dors"));

    // Set again because the first run put it back to 0.
    m.q.accordEtre = 1;
    QVERIFY(jouerExercice1(m, QStringLiteral("dort")));
    QCOMPARE(m.etat.reponseFausse, 1);
    QCOMPARE(m.q.accordEtre, 0);
    // After a wrong answer modeCorrection and garderTemps are also expected at 0.
    QCOMPARE(m.q.modeCorrection, 0);
    QCOMPARE(m.q.garderTemps, 0);
}

void TstCadreExercice::ouvertureDesExercices() {
    // 1 exists; −1, 0 and 20 do not.
    QVERIFY(OuvertureExercice::existe(1));
    for (int n : {-1, 0, 20})
        QVERIFY(!OuvertureExercice::existe(n));
    Monde m;
    m.dormirPresent();
    m.etat.scoreJoueur[1] = 42;
    // A number with no exercise opens nothing and changes nothing.
    for (int n : {0, 20})
        OuvertureExercice::ouvrir(*m.ctx, n, nullptr, m.statut());
    QCOMPARE(m.etat.scoreJoueur[1], 42);
    QVERIFY(m.statuts.isEmpty());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

QTEST_MAIN(TstCadreExercice)
#include "tst_cadreExercice.moc"
