// Exercise 13, person of a subject: the captions, the subject as written and the judging,
// then the real window offscreen for a right answer, a wrong one and no answer.
#include "exercises/Monde8a13.h"
#include "exercises/BalayageVerbes.h"
#include "exercises/e13_personne/JugementExercice13.h"
#include "exercises/e13_personne/exercice13.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
// The colour the window paints a widget's text with. The tests use it to check which option is red
// or blue.
QColor texte(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// Clicks 8 pixels in from the left at half height, instead of QTest's default of the widget's
// centre.
void cliquer(QRadioButton* o) {
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
}
} // namespace

// Each private slot is one QtTest case, and a _data slot supplies the rows for its namesake.
class TstExercice13 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void balayageDuJugement_data();
    void balayageDuJugement();
    void personnes_data();
    void personnes();
    void libelles();
    void fenetre();
    void choixEnRouge();
    void bonneReponse();
    void mauvaiseReponse();
    void rienChoisi();
};

// Columns: the subject number, the text as the window writes it, and the person from 1 to 6. The
// rows expect a lowered initial for pronouns and nouns, and a kept capital for first names.
void TstExercice13::personnes_data() {
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("affiche");
    QTest::addColumn<int>("personne");
    QTest::newRow("Les enfants") << 12 << "les enfants" << 6;
    QTest::newRow("Toi et moi") << 13 << "toi et moi" << 4;
    QTest::newRow("Marc et toi") << 16 << "Marc et toi" << 5;
    QTest::newRow("Michaël") << 10 << "Michaël" << 3;
    QTest::newRow("Alizé") << 11 << "Alizé" << 3;
    QTest::newRow("Sophie et moi") << 14 << "Sophie et moi" << 4;
    QTest::newRow("Annie, Corinne et Jeanne") << 30 << "Annie, Corinne et Jeanne" << 6;
    QTest::newRow("Je") << 1 << "je" << 1;
    QTest::newRow("Quelqu'un") << 23 << "quelqu'un" << 3;
    QTest::newRow("Cet élève") << 27 << "cet élève" << 3;
}

// Only the subject's own person is right among the six, and the aucune value, meaning nothing
// chosen, is never right.
void TstExercice13::personnes() {
    QFETCH(int, sujet);
    QFETCH(QString, affiche);
    QFETCH(int, personne);
    QCOMPARE(JugementExercice13::sujetAffiche(Sujets::texte(sujet)), affiche);
    QCOMPARE(Sujets::sujet(sujet).personne, personne);
    for (int choisie = 1; choisie <= 6; ++choisie)
        QCOMPARE(JugementExercice13::estJuste(choisie, personne), choisie == personne);
    QVERIFY(!JugementExercice13::estJuste(JugementExercice13::aucune, personne));
}

// Persons 1 to 3 are singular and 4 to 6 plural. Numbers outside 1 to 6, such as 0 or 10, give an
// empty caption.
void TstExercice13::libelles() {
    QCOMPARE(JugementExercice13::libelle(1), QStringLiteral("1 ère personne du singulier"));
    QCOMPARE(JugementExercice13::libelle(2), QStringLiteral("2 ème personne du singulier"));
    QCOMPARE(JugementExercice13::libelle(3), QStringLiteral("3 ème personne du singulier"));
    QCOMPARE(JugementExercice13::libelle(4), QStringLiteral("1 ère personne du pluriel"));
    QCOMPARE(JugementExercice13::libelle(5), QStringLiteral("2 ème personne du pluriel"));
    QCOMPARE(JugementExercice13::libelle(6), QStringLiteral("3 ème personne du pluriel"));
    QCOMPARE(JugementExercice13::libelle(0), QString());
    QCOMPARE(JugementExercice13::libelle(10), QString());
}

void TstExercice13::fenetre() {
    Monde8a13 m;
    // The imperative is requested to show that the draw switches to the present anyway.
    m.q.tempsDemande = Temps::imperatif;
    m.p.forcer(17, 37);
    exercice13 w(*m.ctx);
    w.show();
    // Drawn in the present: "Ton père et ta mère" is not replaced by the imperative's
    // "Vous".
    QCOMPARE(m.q.tempsDemande, QStringLiteral("au PRÉSENT"));
    QCOMPARE(w.pronom->text(), QStringLiteral("ton père et ta mère"));
    // person() is the subject's person, 6. personne() is the pupil's choice (see choixEnRouge) and
    // reads 10 before any option is clicked.
    QCOMPARE(w.person(), 6);
    QCOMPARE(w.personne(), 10);
    QCOMPARE(texte(w.pronom), QColor(255, 255, 255));
    QCOMPARE(w.consigne(0)->text(),
             QStringLiteral("Coche la personne correspondant à ce groupe sujet."));
    QCOMPARE(texte(w.consigne(0)), QColor(0x40, 0x40, 0x40));
    QCOMPARE(w.cadrePersonnes->title(), QStringLiteral("Personnes"));
    // Each of the six options carries its caption, starts unticked and blue, and lies inside the
    // frame.
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(w.Option1(i)->text(), JugementExercice13::libelle(i));
        QVERIFY(!w.Option1(i)->isChecked());
        QCOMPARE(texte(w.Option1(i)), QColor(0, 0, 255));
        QVERIFY(w.cadrePersonnes->rect().contains(w.Option1(i)->geometry()));
    }
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Picture7"))->toolTip(),
             QStringLiteral("Utilise la souris"));
    QVERIFY(w.rect().contains(w.cadrePersonnes->geometry()));
    QVERIFY(w.rect().contains(w.Command1->geometry()));
    w.done(0);
}

// The chosen option turns red. Choosing another moves the red to it, and the radio buttons untick
// the first choice.
void TstExercice13::choixEnRouge() {
    Monde8a13 m;
    m.p.forcer(1, 37);
    exercice13 w(*m.ctx);
    w.show();
    cliquer(w.Option1(4));
    QCOMPARE(w.personne(), 4);
    QCOMPARE(texte(w.Option1(4)), QColor(255, 0, 0));
    // A second choice moves the red.
    cliquer(w.Option1(2));
    QCOMPARE(w.personne(), 2);
    QCOMPARE(texte(w.Option1(2)), QColor(255, 0, 0));
    QCOMPARE(texte(w.Option1(4)), QColor(0, 0, 255));
    QVERIFY(!w.Option1(4)->isChecked());
    w.done(0);
}

void TstExercice13::bonneReponse() {
    Monde8a13 m;
    // "Marc et toi" is second person plural, so option 5 is right.
    m.p.forcer(16, 37); // Marc et toi
    bool pouce = false;
    bool aide = true;
    ouvrirEtJouer<exercice13>(m, 13, [&](exercice13* w) {
        QCOMPARE(w->pronom->text(), QStringLiteral("Marc et toi"));
        // The window's state is read inside the callback and checked after it returns. Both flags
        // start opposite to the expected value.
        cliquer(w->Option1(5));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        pouce = w->sourire->isVisible();
        aide = w->Command2->isEnabled();
    });
    QVERIFY(pouce);
    QVERIFY(!aide);
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.p.sons.isEmpty());
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QCOMPARE(m.etat.scoreJoueur[1], 0);
}

void TstExercice13::mauvaiseReponse() {
    Monde8a13 m;
    // Option 2 is chosen against the right option 4, so the record must show both captions.
    m.p.forcer(13, 37); // Toi et moi: first person plural
    exercice13 w(*m.ctx, nullptr, m.statut());
    w.show();
    cliquer(w.Option1(2));
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    QCOMPARE(m.etat.reponseFausse, 1);
    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    const QList<LigneVue> l = lignesVues(m.erreurs->rtb(1));
    QCOMPARE(l.size(), 5);
    QCOMPARE(l[1].texte, QStringLiteral("Coche la personne correspondant à ce groupe sujet."));
    QVERIFY(l[1].gras);
    QCOMPARE(l[2].texte, QStringLiteral("toi et moi"));
    QCOMPARE(l[2].couleur, QColor(0, 0, 0));
    QVERIFY(!l[2].gras);
    QCOMPARE(l[3].texte, QStringLiteral("Ta réponse :        2 ème personne du singulier"));
    QCOMPARE(l[3].couleur, QColor(255, 0, 0));
    QVERIFY(l[3].gras);
    QCOMPARE(l[4].texte, QStringLiteral("Correction:         1 ère personne du pluriel"));
    QCOMPARE(l[4].couleur, QColor(0, 0, 255));
    QVERIFY(!l[4].gras);

    // Only the right option is usable, selected and red.
    QCOMPARE(w.consigne(0)->text(), QStringLiteral("    Voici la correction. "));
    QCOMPARE(texte(w.consigne(0)), QColor(0, 0, 255));
    // After the correction only option 4 can be clicked, and it is selected and red. The other
    // five stay blue.
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(w.Option1(i)->isEnabled(), i == 4);
        QCOMPARE(w.Option1(i)->isChecked(), i == 4);
        QCOMPARE(texte(w.Option1(i)), i == 4 ? QColor(255, 0, 0) : QColor(0, 0, 255));
    }
    // Option 2 is disabled, so clicking it leaves the correction selected.
    cliquer(w.Option1(2));
    QVERIFY(w.Option1(4)->isChecked());
    QVERIFY(!w.Command1->isVisible());
    QCOMPARE(w.Command2->text(), QStringLiteral("Suite"));
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});

    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(texte(w.consigne(0)), QColor(255, 255, 255));
    QCOMPARE(m.etat.scoreJoueur[1], 500);
}

void TstExercice13::rienChoisi() {
    Monde8a13 m;
    m.p.forcer(1, 37);
    exercice13 w(*m.ctx, nullptr, m.statut());
    w.show();
    // Submitting with no option chosen raises one message box. There is no record, no sound and no
    // error count, the window stays at Question, and the submit button stays visible.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu as oublié d'indiquer une personne."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention !"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QVERIFY(m.p.sons.isEmpty());
    QCOMPARE(m.etat.reponseFausse, 0);
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    QVERIFY(w.Command1->isVisible());
    w.done(0);
}

// One row per subject number, from 1 to Sujets::nombre.
void TstExercice13::balayageDuJugement_data() {
    QTest::addColumn<int>("sujet");
    for (int n = 1; n <= Sujets::nombre; ++n)
        QTest::newRow(qPrintable(Sujets::texte(n))) << n;
}

// Every subject as the window draws it: of the six persons only the subject's own is right
// (the person of its pronoun: "Toi et moi" is nous, the first plural), and nothing chosen
// is never right.
void TstExercice13::balayageDuJugement() {
    QFETCH(int, sujet);
    // The key is the subject text as the draw writes it, including the elided "J'". The value is
    // the person of the pronoun the subject stands for.
    const QHash<QString, int> personnes{
        {"Toi et moi", 4},          {"Sophie et moi", 4}, {"Toi et lui", 5},
        {"Marc et toi", 5},         {"Eux et toi", 5},    {"Eux et moi", 4},
        {"Elles et moi", 4},        {"Je", 1},            {"J'", 1},
        {"Tu", 2},                  {"Nous", 4},          {"Vous", 5}};
    Monde8a13 m;
    // Present tense, so the drawn subject text is not replaced by an imperative subject.
    m.q.tempsDemande = Temps::present;
    m.p.forcer(sujet, 37);
    // Draws through the same engine as the window, so m.q holds the subject text and person a
    // window would use.
    Moteur moteur = m.ctx->moteur();
    tirerSujet(moteur);
    // Confirms that the forced draw was taken, so the rest of the case tests the intended subject.
    QCOMPARE(m.q.numSujet, sujet);
    // Any other subject is a third person, singular or plural as its agreements say.
    const Sujet& s = Sujets::sujet(sujet);
    // A subject missing from the map is third person. For example, a subject with mp or fp set
    // gives 6, and one with neither gives 3.
    const int attendue = personnes.value(m.q.sujet, s.mp || s.fp ? 6 : 3);
    for (int choix = 1; choix <= 6; ++choix)
        QCOMPARE(JugementExercice13::estJuste(choix, m.q.numPersonne), choix == attendue);
    QVERIFY(!JugementExercice13::estJuste(JugementExercice13::aucune, m.q.numPersonne));
}

QTEST_MAIN(TstExercice13)
#include "tst_exercice13.moc"
