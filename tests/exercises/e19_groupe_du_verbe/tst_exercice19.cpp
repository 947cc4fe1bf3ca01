// Exercise 19, the group of a verb: the group names and their judging, the names offered
// for the player's groups, and the real window offscreen with a right and a wrong choice.
#include "exercises/Monde14a19.h"
#include "exercises/BalayageVerbes.h"
#include "exercises/cadre/CadreExercice.h"
#include "exercises/e19_groupe_du_verbe/exercice19.h"
#include "exercises/e19_groupe_du_verbe/JugementExercice19.h"
#include "exercises/OuvertureExercice.h"
#include "state/ui/Fenetres.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Essais14a19;

namespace {
// The player's groups are a, b and c with one family each: -ER général, finir, dormir.
// `groupe` (1..n of `groupes`) is the group drawn; the tense is the present, the subject Je.
void poserGroupes(Monde& m, const QString& groupes, int groupe, bool endormir = false) {
    // Gives the player the groups in `groupes`, with tense code "d" and an empty third argument.
    // Player 1's verb family is then set for each of the three groups.
    m.choisir(groupes, QStringLiteral("d"), QString());
    m.etat.verbesGroupe1[1] = QStringLiteral("m");
    m.etat.verbesGroupe2[1] = QStringLiteral("b");
    m.etat.verbesGroupe3[1] = QStringLiteral("g");
    // The first forced draw is `groupe` out of groupes.size(), so the question's verb comes from
    // that group's family. The next three pairs fix the remaining draws.
    m.p.forcer({{groupe, int(groupes.size())}, {1, 1}, {1, 37}, {1, 1}});
    // Group c needs two more draws. {1,2},{1,2} yields s'endormir, as verbePronominal shows;
    // {2,2},{1,1} yields dormir, as fenetre and mauvaiseReponse show.
    if (groupes.at(groupe - 1) == QLatin1Char('c')) {
        if (endormir)
            m.p.forcer({{1, 2}, {1, 2}});
        else
            m.p.forcer({{2, 2}, {1, 1}});
    }
}
} // namespace

class TstExercice19 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void balayageDuJugement_data();
    void balayageDuJugement();
    void nomsDesGroupes_data();
    void nomsDesGroupes();
    void groupesOfferts_data();
    void groupesOfferts();
    void jugement_data();
    void jugement();
    void fenetre();
    void rienChoisi();
    void bonneReponse();
    void mauvaiseReponse();
    void verbePronominal();
    void ouvertureParLePlateau();
};

// nomGroupe maps only a, b and c to names; an empty code and an unknown one such as "d" both give
// an empty string.
void TstExercice19::nomsDesGroupes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("nom");
    QTest::newRow("a") << "a"
                       << "1 er groupe";
    QTest::newRow("b") << "b"
                       << "2 ème groupe";
    QTest::newRow("c") << "c"
                       << "3 ème groupe";
    QTest::newRow("vide") << ""
                          << "";
    QTest::newRow("d") << "d"
                       << "";
}

void TstExercice19::nomsDesGroupes() {
    QFETCH(QString, code);
    QFETCH(QString, nom);
    QCOMPARE(JugementExercice19::nomGroupe(code), nom);
}

void TstExercice19::groupesOfferts_data() {
    QTest::addColumn<QList<int>>("notions");
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<QStringList>("offerts");
    const QString un = QStringLiteral("1 er groupe");
    const QString deux = QStringLiteral("2 ème groupe");
    const QString trois = QStringLiteral("3 ème groupe");
    QTest::newRow("les trois") << QList<int>{1, 1, 1} << "b" << QStringList{un, deux, trois};
    QTest::newRow("premier et troisième") << QList<int>{1, 0, 1} << "c" << QStringList{un, trois};
    QTest::newRow("le deuxième seul") << QList<int>{0, 1, 0} << "b" << QStringList{deux};
    // A verb whose group is not among the notions still finds its group in the list.
    QTest::newRow("groupe du verbe absent des notions")
        << QList<int>{1, 0, 0} << "c" << QStringList{un, trois};
}

void TstExercice19::groupesOfferts() {
    QFETCH(QList<int>, notions);
    QFETCH(QString, groupe);
    QFETCH(QStringList, offerts);
    // A 21-slot notion array whose first three slots flag groups a, b and c. Slot 17 is set to
    // show that other notions add no group. The verb's own group is always offered, in group
    // order: {1,0,0} with c gives the first and third names.
    std::array<int, 21> toutes{};
    for (size_t i = 0; i < 3; ++i)
        toutes[i] = notions.at(qsizetype(i));
    toutes[17] = 1; // other notions do not add groups
    QCOMPARE(JugementExercice19::groupesOfferts(toutes, groupe), offerts);
}

// Only the name matching the code is accepted. An empty choice never counts, not even against an
// empty group.
void TstExercice19::jugement_data() {
    QTest::addColumn<QString>("choix");
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<bool>("juste");
    QTest::newRow("1 er, a") << "1 er groupe"
                             << "a" << true;
    QTest::newRow("2 ème, b") << "2 ème groupe"
                              << "b" << true;
    QTest::newRow("3 ème, c") << "3 ème groupe"
                              << "c" << true;
    QTest::newRow("1 er, c") << "1 er groupe"
                             << "c" << false;
    QTest::newRow("3 ème, a") << "3 ème groupe"
                              << "a" << false;
    QTest::newRow("2 ème, c") << "2 ème groupe"
                              << "c" << false;
    QTest::newRow("vide, groupe vide") << ""
                                       << "" << false;
}

void TstExercice19::jugement() {
    QFETCH(QString, choix);
    QFETCH(QString, groupe);
    QFETCH(bool, juste);
    QCOMPARE(JugementExercice19::estJuste(choix, groupe), juste);
}

void TstExercice19::fenetre() {
    Monde m;
    // Groups "ac" with draw 2 pick group c, and c's forced draws give dormir.
    poserGroupes(m, QStringLiteral("ac"), 2);
    exercice19 w(*m.ctx);
    w.show();
    // The window drew its own question: dormir, of the third group.
    QCOMPARE(m.q.codeGroupe, QStringLiteral("c"));
    QCOMPARE(m.q.infinitif, QStringLiteral("dormir"));
    QCOMPARE(w.Label1->text(), QStringLiteral("dormir"));
    QCOMPARE(w.consigne->text(), QStringLiteral("A quel groupe appartient le verbe :"));
    // Only the player's groups are offered, nothing chosen yet.
    QCOMPARE(w.choixPron->count(), 2);
    QCOMPARE(w.choixPron->itemText(0), QStringLiteral("1 er groupe"));
    QCOMPARE(w.choixPron->itemText(1), QStringLiteral("3 ème groupe"));
    // Index -1 means nothing is preselected, so submitting straight away raises the message that
    // rienChoisi checks.
    QCOMPARE(w.choixPron->currentIndex(), -1);
    QVERIFY(!w.choixPron->isEditable());
    // Colours and lettering.
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0, 0, 255));
    QCOMPARE(w.consigne->palette().color(QPalette::WindowText), QColor(0xE0, 0xE0, 0xE0));
    QVERIFY(w.consigne->font().italic() && w.consigne->font().bold());
    QCOMPARE(w.consigne->font().pointSizeF(), 14.25);
    QCOMPARE(w.Label1->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(w.Label1->font().pointSizeF(), 21.75);
    QCOMPARE(w.choixPron->font().pointSizeF(), 15.75);
    auto* souris = w.findChild<QLabel*>(QStringLiteral("Picture7"));
    QVERIFY(souris);
    QCOMPARE(souris->toolTip(), QStringLiteral("Utilise la souris"));
    // Everything lies inside the window.
    for (QWidget* c : {static_cast<QWidget*>(w.consigne), static_cast<QWidget*>(w.Label1),
                       static_cast<QWidget*>(w.choixPron), static_cast<QWidget*>(w.Command1),
                       static_cast<QWidget*>(w.Command2)})
        QVERIFY2(w.rect().contains(c->geometry()), qPrintable(c->objectName()));
    w.done(0);
}

void TstExercice19::rienChoisi() {
    Monde m;
    poserGroupes(m, QStringLiteral("ac"), 1);
    exercice19 w(*m.ctx);
    w.show();
    // With nothing chosen, one message is shown, no sound plays and nothing is recorded. Command1
    // stays visible at the Question stage, so the pupil can try again.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu n'as rien choisi ! Recommence."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QVERIFY(m.p.sons.isEmpty());
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    QVERIFY(w.Command1->isVisible());
    w.done(0);
}

void TstExercice19::bonneReponse() {
    Monde m;
    // A single group: its one name is offered and is right.
    poserGroupes(m, QStringLiteral("b"), 1);
    exercice19 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(m.q.codeGroupe, QStringLiteral("b"));
    QCOMPARE(w.choixPron->count(), 1);
    // With one group, the list holds only its name. After the right answer the window closes by
    // itself, and no status text is given.
    choisirDansListe(w.choixPron, QStringLiteral("2 ème groupe"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QVERIFY(w.sourire->isVisible());
    QVERIFY(!w.Command2->isEnabled());
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.p.sons.isEmpty());
    QVERIFY(m.statuts.isEmpty());
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    // A right answer leaves player 1's score at 0 here, whereas Suite after a wrong answer sets
    // 500.
    QCOMPARE(m.etat.scoreJoueur[1], 0);
}

void TstExercice19::mauvaiseReponse() {
    Monde m;
    poserGroupes(m, QStringLiteral("ac"), 2);
    exercice19 w(*m.ctx, nullptr, m.statut());
    w.show();
    // "1 er groupe" for dormir is wrong. The record holds an empty first line, then the question
    // with the verb, the answer in red and the correction in blue.
    choisirDansListe(w.choixPron, QStringLiteral("1 er groupe"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    QCOMPARE(m.etat.reponseFausse, 1);
    const QList<Ligne> attendues{
        {QStringLiteral("A quel groupe appartient le verbe :  dormir"), noir, true},
        {QStringLiteral("Ta réponse :        1 er groupe"), rouge, true},
        {QStringLiteral("Correction :         3 ème groupe"), bleu, false},
    };
    const QList<Ligne> vues = lignes(m.erreurs->rtb(1));
    QCOMPARE(vues.value(0).texte, QString());
    QCOMPARE(vues.mid(1), attendues);
    // The correction in the window.
    QVERIFY(!w.Command1->isVisible());
    QCOMPARE(w.Command2->text(), QStringLiteral("Suite"));
    QCOMPARE(w.Command2->toolTip(), QStringLiteral("Suite du jeu."));
    // Command2 is the default button, so Enter triggers Suite. The list is cut down to the single
    // right name, shown in red button text.
    QVERIFY(w.Command2->isDefault());
    QCOMPARE(w.consigne->text(), QStringLiteral(" Voici la correction "));
    QCOMPARE(w.consigne->palette().color(QPalette::WindowText), rouge);
    QCOMPARE(w.choixPron->count(), 1);
    QCOMPARE(w.choixPron->currentText(), QStringLiteral("3 ème groupe"));
    QCOMPARE(w.choixPron->palette().color(QPalette::ButtonText), rouge);
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});
    // Unlike a right answer, the window stays open until Suite is clicked. The wrong-answer count
    // stays at 1 afterwards.
    QVERIFY(w.isVisible());

    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.consigne->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(m.etat.scoreJoueur[1], 500);
    QCOMPARE(m.etat.reponseFausse, 1);
}

void TstExercice19::verbePronominal() {
    Monde m;
    // Groups "abc" with draw 3 and endormir give s'endormir, which the list still judges as third
    // group. A right answer goes straight to the Fermeture stage.
    poserGroupes(m, QStringLiteral("abc"), 3, true);
    exercice19 w(*m.ctx);
    w.show();
    QCOMPARE(w.Label1->text(), QStringLiteral("s'endormir"));
    QCOMPARE(w.choixPron->count(), 3);
    choisirDansListe(w.choixPron, QStringLiteral("3 ème groupe"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(w.etape(), CadreExercice::Etape::Fermeture);
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(m.etat.reponseFausse, 0);
}

void TstExercice19::ouvertureParLePlateau() {
    QVERIFY(OuvertureExercice::existe(19));
    Monde m;
    poserGroupes(m, QStringLiteral("a"), 1);
    Filet filet;
    QObject portee;
    QString titre;
    // Same modal pattern as in exercise 18; the lambda also captures the window's title before
    // answering.
    QTimer::singleShot(0, &portee, [&] {
        auto* w = qobject_cast<exercice19*>(QApplication::activeModalWidget());
        if (!w) return;
        titre = w->windowTitle();
        choisirDansListe(w->choixPron, QStringLiteral("1 er groupe"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    OuvertureExercice::ouvrir(*m.ctx, 19, nullptr, m.statut());
    QCOMPARE(titre, QStringLiteral("19 - Trouver le GROUPE d'un VERBE"));
    QCOMPARE(m.etat.reponseFausse, 0);
    QCOMPARE(m.q.codeGroupe, QStringLiteral("a"));
}

void TstExercice19::balayageDuJugement_data() {
    QTest::addColumn<QChar>("groupe");
    // One row per group letter, so the sweep below reports its faults group by group.
    for (QChar g : QStringLiteral("abc"))
        QTest::newRow(qPrintable(QStringLiteral("groupe ") + g)) << g;
}

// Questions of every family: of the three names, only the verb's group is right, the group
// being told by the verb itself: -er (aller aside) is the first, -ir with "nous
// ...issons" (haïssons) the second, every other verb the third.
void TstExercice19::balayageDuJugement() {
    QFETCH(QChar, groupe);
    QStringList fautes;
    int questions = 0;
    BalayageVerbes::balayer(19, QStringLiteral("d"), 6, [&](const EtatJeu& etat,
                                                            const Question& q,
                                                            const QString& nom) {
        // Only questions of the row's group are judged and counted.
        if (q.codeGroupe != QString(groupe)) return;
        ++questions;
        // Takes the last word after a blank, then after an apostrophe, so "s'endormir" is judged
        // as "endormir".
        const QString infinitif = q.infinitif.section(QLatin1Char(' '), -1).section(
            QLatin1Char('\''), -1);
        const QList<Question> nous = BalayageVerbes::conjuguer(etat, q, Temps::present, 5);
        // haïr: nous haïssons.
        const QString formeNous = nous.isEmpty() ? QString() : nous.first().reponseAttendue.trimmed();
        const bool issons = formeNous.endsWith(QStringLiteral("issons")) ||
                            formeNous.endsWith(QStringLiteral("ïssons"));
        // The expected group is worked out from the verb alone. -er except aller gives a; -ir or
        // -ïr with an -issons form gives b; anything else gives c. For example, finir (finissons)
        // gives b, dormir (dormons) gives c, and aller gives c.
        const QString attendu = infinitif.endsWith(QStringLiteral("er")) && infinitif != QStringLiteral("aller")
                                    ? QStringLiteral("a")
                                : (infinitif.endsWith(QStringLiteral("ir")) || infinitif.endsWith(QStringLiteral("ïr"))) && issons
                                    ? QStringLiteral("b")
                                                                                     : QStringLiteral("c");
        for (QChar g : QStringLiteral("abc")) {
            // Each of the three names is judged against the question's code; any mismatch with the
            // expected group is logged as wrongly accepted or refused.
            const bool juste = JugementExercice19::estJuste(JugementExercice19::nomGroupe(QString(g)),
                                                            q.codeGroupe);
            if (juste != (QString(g) == attendu))
                fautes << nom + JugementExercice19::nomGroupe(QString(g)) + (juste ? " accepté" : " refusé");
        }
    });
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
    // More than five questions are required, so a filter that matched nothing cannot pass as
    // faultless.
    QVERIFY(questions > 5);
}

QTEST_MAIN(TstExercice19)
#include "tst_exercice19.moc"
