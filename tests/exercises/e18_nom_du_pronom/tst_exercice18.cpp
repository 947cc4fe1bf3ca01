// Exercise 18, the noun for a personal pronoun: the table of 24 sentences taken in turn,
// and the real window offscreen with a right and a wrong choice and the forgotten choice.
#include "exercises/Monde14a19.h"
#include "exercises/cadre/CadreExercice.h"
#include "exercises/e18_nom_du_pronom/exercice18.h"
#include "exercises/OuvertureExercice.h"
#include "exercises/e18_nom_du_pronom/PhrasesExercice18.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace Essais14a19;
namespace P18 = PhrasesExercice18;

class TstExercice18 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void table_data();
    void table();
    void toutesLesPhrases();
    void choixEcritsDeMeme();
    void suivante_data();
    void suivante();
    void choixEnLigne_data();
    void choixEnLigne();
    void fenetre();
    void compteurDerniere();
    void rienChoisi();
    void bonneReponse();
    void mauvaiseReponse();
    void ouvertureParLePlateau();
};

void TstExercice18::table_data() {
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("pronom");
    QTest::addColumn<QString>("suite");
    QTest::addColumn<QString>("juste");
    QTest::newRow("1") << 1 << "Il"
                       << " brille le jour et se couche le soir."
                       << "Le soleil";
    QTest::newRow("3") << 3 << "Elle"
                       << " coule sous les ponts."
                       << "La rivière";
    QTest::newRow("13, sœur") << 13 << "Elle"
                              << " veut être la plus belle."
                              << "Ma sœur";
    QTest::newRow("16") << 16 << "Ils"
                        << " boivent du lait, le matin."
                        << "Papa et maman";
    QTest::newRow("22") << 22 << "Ils"
                        << " doivent parcourir un long chemin."
                        << "Les cosmonautes";
    QTest::newRow("23, féminin pluriel") << 23 << "Elles"
                                         << " reviennent en France."
                                         << "Les réfugiées";
    QTest::newRow("24") << 24 << "Il"
                        << " dort comme un loir."
                        << "Mon petit frère";
}

void TstExercice18::table() {
    QFETCH(int, numero);
    QFETCH(QString, pronom);
    QFETCH(QString, suite);
    QFETCH(QString, juste);
    // phrase(numero) returns the Phrase by value; its `juste` is an int index into `choix`, so the
    // right text is read as choix[juste].
    const P18::Phrase p = P18::phrase(numero);
    QCOMPARE(p.pronom, pronom);
    QCOMPARE(p.suite, suite);
    // The size_t cast assumes `juste` is in 0..2, which toutesLesPhrases checks for every
    // sentence; a value outside that range would index past the choices.
    QCOMPARE(p.choix[size_t(p.juste)], juste);
}

void TstExercice18::toutesLesPhrases() {
    const QStringList pronoms{QStringLiteral("Il"), QStringLiteral("Elle"), QStringLiteral("Ils"),
                              QStringLiteral("Elles")};
    // Each sentence 1..nombre must open with one of the four subject pronouns, and its rest must
    // start with a blank so that pronoun plus suite reads as one sentence.
    for (int n = 1; n <= P18::nombre; ++n) {
        const P18::Phrase p = P18::phrase(n);
        QVERIFY(pronoms.contains(p.pronom));
        QVERIFY(p.suite.startsWith(QLatin1Char(' ')));
        QVERIFY(p.juste >= 0 && p.juste <= 2);
        for (const QString& c : p.choix) {
            QVERIFY(!c.isEmpty());
            // The ligature of sœur and a common marathon.
            QVERIFY2(!c.contains(QStringLiteral("soeur")), qPrintable(c));
            QVERIFY2(!c.contains(QStringLiteral("Marathon")), qPrintable(c));
        }
    }
    // Sentence 23 drives bonneReponse and mauvaiseReponse: choice 0 is the masculine plural and
    // the right index is 1, so Option1(1) is right and Option1(0) is wrong.
    QCOMPARE(P18::phrase(23).choix[0], QStringLiteral("Les réfugiés"));
    QCOMPARE(P18::phrase(23).juste, 1);
}

// Every item: the three choices begin alike, with a capital, as each would begin the
// sentence in the pronoun's place; the way a choice is written never tells it apart.
void TstExercice18::choixEcritsDeMeme() {
    // Every offending choice is collected as "n : choice" rather than stopping at the first, so
    // one failure lists them all.
    QStringList fautes;
    for (int n = 1; n <= P18::nombre; ++n) {
        const P18::Phrase p = P18::phrase(n);
        for (const QString& c : p.choix)
            if (!c.at(0).isUpper()) fautes << QStringLiteral("%1 : %2").arg(n).arg(c);
    }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

// The successor of 24 wraps back to 1; any number outside the table (0, 99) gives 2.
void TstExercice18::suivante_data() {
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("suivant");
    QTest::newRow("1") << 1 << 2;
    QTest::newRow("23") << 23 << 24;
    QTest::newRow("24") << 24 << 1;
    QTest::newRow("0, hors table") << 0 << 2;
    QTest::newRow("99, hors table") << 99 << 2;
}

void TstExercice18::suivante() {
    QFETCH(int, numero);
    QFETCH(int, suivant);
    QCOMPARE(P18::suivante(numero), suivant);
}

// The record's line joins the three choices with ",  " and "   ou   ". A leading common-noun
// article is lowercased, but first names keep their capital. Row 16 mixes both: "ce chevreau" is
// lowered, while "Papa" and "Grand-mère" stay as written.
void TstExercice18::choixEnLigne_data() {
    QTest::addColumn<int>("phrase");
    QTest::addColumn<QString>("ligne");
    QTest::newRow("noms communs") << 10 << "les arbres,  les feuilles   ou   la feuille";
    // Names were lowercased before ("pauline,  paul et pauline   ou   paul").
    QTest::newRow("prénoms") << 20 << "Pauline,  Paul et Pauline   ou   Paul";
    QTest::newRow("mêlés") << 16 << "ce chevreau,  Papa et maman   ou   ma sœur et Grand-mère";
    QTest::newRow("prénoms au début") << 17 << "les filles,  Monique et Pierre   ou   Karine";
}

void TstExercice18::choixEnLigne() {
    QFETCH(int, phrase);
    QFETCH(QString, ligne);
    QCOMPARE(P18::choixEnLigne(P18::phrase(phrase)), ligne);
}

void TstExercice18::fenetre() {
    Monde m;
    // Construction shows sentence phraseExo18 and moves the counter on at once: 10 is shown, and
    // 11 is left for the next window.
    m.etat.phraseExo18 = 10;
    exercice18 w(*m.ctx);
    w.show();
    QCOMPARE(m.etat.phraseExo18, 11);
    // promo holds the pronoun alone and phrase holds the rest, starting with its blank; the two
    // labels are read side by side as one sentence.
    QCOMPARE(w.promo->text(), QStringLiteral("Elles"));
    QCOMPARE(w.phrase->text(), QStringLiteral(" jaunissent en automne."));
    QCOMPARE(w.consigne->text(),
             QStringLiteral("Quel nom peut remplacer le pronom personnel  : Elles"));
    QCOMPARE(w.Option1(0)->text(), QStringLiteral("Les arbres"));
    // Written as the other two: a small letter gave the right one away.
    QCOMPARE(w.Option1(1)->text(), QStringLiteral("Les feuilles"));
    QCOMPARE(w.Option1(2)->text(), QStringLiteral("La feuille"));
    // All three options start unchecked, so an answer always needs a click. Each option lies
    // inside the frame cadreChoix.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!w.Option1(i)->isChecked());
        QCOMPARE(w.Option1(i)->parentWidget(), w.cadreChoix);
    }
    QCOMPARE(w.cadreChoix->objectName(), QStringLiteral("Frame1"));
    QCOMPARE(w.bono(), 1);
    QCOMPARE(w.promo->palette().color(QPalette::WindowText), bleu);
    QCOMPARE(w.promo->font().pointSizeF(), 18.0);
    QCOMPARE(w.consigne->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // The rest of the sentence starts where the pronoun ends.
    QCOMPARE(w.phrase->x(), w.promo->geometry().right() + 1);
    QCOMPARE(w.phrase->y(), w.promo->y());
    QVERIFY(w.rect().contains(w.phrase->geometry()));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Picture7"))->toolTip(),
             QStringLiteral("Utilise la souris"));
    w.done(0);
}

// Neither window here is shown or answered; construction alone moves the counter. Sentence 24, the
// last, wraps the counter to 1, so the next window shows sentence 1 and leaves 2.
void TstExercice18::compteurDerniere() {
    Monde m;
    m.etat.phraseExo18 = 24;
    exercice18 w(*m.ctx);
    QCOMPARE(w.promo->text(), QStringLiteral("Il"));
    QCOMPARE(w.phrase->text(), QStringLiteral(" dort comme un loir."));
    QCOMPARE(m.etat.phraseExo18, 1);
    w.done(0);
    // Every opening moves on, whatever the answer.
    exercice18 w2(*m.ctx);
    QCOMPARE(w2.phrase->text(), QStringLiteral(" brille le jour et se couche le soir."));
    QCOMPARE(m.etat.phraseExo18, 2);
    w2.done(0);
}

void TstExercice18::rienChoisi() {
    Monde m;
    m.etat.phraseExo18 = 5;
    exercice18 w(*m.ctx);
    w.show();
    // Command1 with no option checked raises exactly one question-icon message. It writes nothing
    // to the error record and stays at the Question stage.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu as oublié de choisir un NOM."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention !"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    // The counter has moved on all the same.
    QCOMPARE(m.etat.phraseExo18, 6);
    w.done(0);
}

void TstExercice18::bonneReponse() {
    Monde m;
    m.etat.phraseExo18 = 23;
    // This constructor also takes a parent (none here) and m.statut(); the status texts it gives
    // show up in m.statuts, as mauvaiseReponse checks.
    exercice18 w(*m.ctx, nullptr, m.statut());
    w.show();
    QTest::mouseClick(w.Option1(1), Qt::LeftButton);
    QVERIFY(w.Option1(1)->isChecked());
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // On a right answer the smiley shows and Command2 is disabled. The window then closes by
    // itself after a delay, so QTRY_VERIFY polls until it is hidden.
    QVERIFY(w.sourire->isVisible());
    QVERIFY(!w.Command2->isEnabled());
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.p.sons.isEmpty());
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
}

void TstExercice18::mauvaiseReponse() {
    Monde m;
    m.etat.phraseExo18 = 23;
    exercice18 w(*m.ctx, nullptr, m.statut());
    w.show();
    // The masculine plural: wrong for "Elles".
    QTest::mouseClick(w.Option1(0), Qt::LeftButton);
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    // A wrong answer plays "w.wav" once and counts one wrong answer.
    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    QCOMPARE(m.etat.reponseFausse, 1);
    // The expected record lists the question, the sentence rebuilt from pronoun and suite, the
    // choices in choixEnLigne's form, the pupil's answer in red and the correction in blue, each
    // with its flag.
    const QList<Ligne> attendues{
        {QStringLiteral("Quel nom peut remplacer le pronom personnel  : Elles"), noir, true},
        {QStringLiteral("Dans la phrase    :        Elles  reviennent en France."), noir, false},
        {QStringLiteral("les réfugiés,  les réfugiées   ou   les footballeurs"), noir, false},
        {QStringLiteral("Ta réponse :        Les réfugiés"), rouge, true},
        {QStringLiteral("Correction :         Les réfugiées"), bleu, false},
    };
    const QList<Ligne> vues = lignes(m.erreurs->rtb(1));
    // value(0) yields a default Ligne on an empty record, so a missing line makes the comparison
    // fail rather than crash. The record's first line has empty text.
    QCOMPARE(vues.value(0).texte, QString());
    QCOMPARE(vues.mid(1), attendues);
    // In the corrected state the consigne turns red, and the right option is checked and coloured
    // red in place of the pupil's choice.
    QCOMPARE(w.consigne->text(), QStringLiteral("    Voici la correction. "));
    QCOMPARE(w.consigne->palette().color(QPalette::WindowText), rouge);
    QVERIFY(w.Option1(1)->isChecked());
    QVERIFY(!w.Option1(0)->isChecked());
    QCOMPARE(w.Option1(1)->palette().color(QPalette::WindowText), rouge);
    QVERIFY(!w.Command1->isVisible());
    QCOMPARE(w.Command2->text(), QStringLiteral("Suite"));
    QCOMPARE(w.Command2->toolTip(), QStringLiteral("Suite du jeu."));
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});
    // The correction stays as shown.
    QTest::mouseClick(w.Option1(2), Qt::LeftButton);
    QVERIFY(w.Option1(1)->isChecked());

    // Suite closes the window and puts the consigne back to white. Player 1's score then reads
    // 500.
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.consigne->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(m.etat.scoreJoueur[1], 500);
}

void TstExercice18::ouvertureParLePlateau() {
    QVERIFY(OuvertureExercice::existe(18));
    Monde m;
    m.etat.phraseExo18 = 2;
    Filet filet;
    // portee is the timer's context object: if it is destroyed before the timer fires, the lambda
    // never runs with dangling captures.
    QObject portee;
    // ouvrir runs the window modally and blocks, so the clicks are queued on a zero-delay timer
    // that fires inside the modal loop. The lambda finds the window through activeModalWidget and
    // does nothing if it is not an exercice18.
    QTimer::singleShot(0, &portee, [&] {
        auto* w = qobject_cast<exercice18*>(QApplication::activeModalWidget());
        if (!w) return;
        QTest::mouseClick(w->Option1(1), Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    // ouvrir returns once the window has closed. Sentence 2 was shown, so the counter reads 3, and
    // the click on Option1(1) counted no wrong answer.
    OuvertureExercice::ouvrir(*m.ctx, 18, nullptr, m.statut());
    QCOMPARE(m.etat.reponseFausse, 0);
    QCOMPARE(m.etat.phraseExo18, 3);
}

QTEST_MAIN(TstExercice18)
#include "tst_exercice18.moc"
