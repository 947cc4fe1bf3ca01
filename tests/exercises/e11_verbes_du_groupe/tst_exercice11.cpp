// Exercise 11, the verbs of a given group: the judging and the record's lists, the draw of
// nine different infinitives from the real generator (and its bound), then the real
// window offscreen for a right answer and a wrong one.
#include "exercises/Monde8a13.h"
#include "exercises/BalayageVerbes.h"
#include "exercises/e11_verbes_du_groupe/VerbesExercice11.h"
#include "exercises/e11_verbes_du_groupe/exercice11.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>

using VerbesExercice11::Choix;
using VerbesExercice11::Verbes;

namespace {
// Tests exercise 11's pure helpers in VerbesExercice11 (estJuste, the record's list texts, the
// ordinals and tirer) on made-up or drawn Verbes, as well as the exercice11 window under simulated
// clicks. The verbes and choix fixtures build their arrays from strings of '0' and '1', one
// character per position. deuxGroupes fills player 1's state so that drawn verbs can be told apart
// by their ending alone. balayageDuJugement then draws many sets from a seeded generator over
// every group and family, and checks that estJuste accepts exactly the boxes of the group asked.
const QColor rouge(255, 0, 0);
const QColor blanc(255, 255, 255);
const QColor noir(0, 0, 0);

QColor texte(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}
QColor fondDe(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

// Verbs of the first group (regular -er verbs) and of the third (dormir and its
// compounds): the ending tells the group apart.
void deuxGroupes(Monde8a13& m, const QString& groupes = QStringLiteral("ac")) {
    // Only player slot 1 is set. The default group string "ac" covers the first and third groups,
    // and unSeulGroupe passes "a".
    m.etat.groupesJoueur[1] = groupes;
    m.etat.tempsJoueur[1] = QStringLiteral("def");
    m.etat.verbesGroupe1[1] = QStringLiteral("m");
    m.etat.verbesGroupe3[1] = QStringLiteral("g");
}

bool premierGroupe(const QString& texte) {
    // The text is trimmed because labels carry spaces. A tick added in front does not change the
    // ending.
    return texte.trimmed().endsWith(QLatin1String("er"));
}

// marques needs one character per verb. For example, "100000001" marks only " v0 " and " v8 " as
// of the group.
Verbes verbes(const QString& marques) {
    Verbes v;
    for (int i = 0; i < VerbesExercice11::nombre; ++i)
        v[size_t(i)] = {QStringLiteral(" v%1 ").arg(i), marques.at(i) == QLatin1Char('1')};
    return v;
}

Choix choix(const QString& marques) {
    // The braces start every box as unchosen before the marks are applied.
    Choix c{};
    for (int i = 0; i < VerbesExercice11::nombre; ++i)
        c[size_t(i)] = marques.at(i) == QLatin1Char('1');
    return c;
}
} // namespace

// QtTest runs the private slots in declaration order, and each _data slot feeds the slot without
// the suffix.
class TstExercice11 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void balayageDuJugement_data();
    void balayageDuJugement();
    void jugement_data();
    void jugement();
    void listes();
    void ordinaux();
    void neufInfinitifsDifferents();
    void tropPeuDeVerbes();
    void bonneReponse();
    void mauvaiseReponse();
    void unSeulGroupe();
};

void TstExercice11::jugement_data() {
    QTest::addColumn<QString>("duGroupe");
    QTest::addColumn<QString>("choisis");
    QTest::addColumn<bool>("juste");
    // Only an exact match is right. Choosing nothing when no verb is of the group is right, and
    // choosing nothing when all are of it is wrong.
    QTest::newRow("tous les bons") << "110010001"
                                   << "110010001" << true;
    QTest::newRow("un oubli") << "110010001"
                              << "110010000" << false;
    QTest::newRow("un de trop") << "110010001"
                                << "111010001" << false;
    QTest::newRow("aucun du groupe, rien choisi") << "000000000"
                                                  << "000000000" << true;
    QTest::newRow("aucun du groupe, un choisi") << "000000000"
                                                << "000100000" << false;
    QTest::newRow("tous du groupe, rien choisi") << "111111111"
                                                 << "000000000" << false;
    QTest::newRow("tous du groupe, tous choisis") << "111111111"
                                                  << "111111111" << true;
}

void TstExercice11::jugement() {
    QFETCH(QString, duGroupe);
    QFETCH(QString, choisis);
    QFETCH(bool, juste);
    QCOMPARE(VerbesExercice11::estJuste(choix(choisis), verbes(duGroupe)), juste);
}

void TstExercice11::listes() {
    const Verbes v = verbes(QStringLiteral("100000001"));
    // The texts keep their padding, and every entry, the last one included, is followed by ", ".
    // An empty list gives a sentence instead.
    QCOMPARE(VerbesExercice11::listeDuGroupe(v), QStringLiteral(" v0 ,  v8 , "));
    QCOMPARE(VerbesExercice11::listeChoisis(choix(QStringLiteral("010000001")), v),
             QStringLiteral(" v1 ,  v8 , "));
    QCOMPARE(VerbesExercice11::listeChoisis(choix(QStringLiteral("000000000")), v),
             QStringLiteral("Tu n'as choisi aucun verbe."));
    QCOMPARE(VerbesExercice11::listeDuGroupe(verbes(QStringLiteral("000000000"))),
             QStringLiteral("Aucun verbe n'était de ce groupe."));
    // tous joins all nine with ", " and leaves no separator at the end.
    QCOMPARE(VerbesExercice11::tous(v),
             QStringLiteral(" v0 ,  v1 ,  v2 ,  v3 ,  v4 ,  v5 ,  v6 ,  v7 ,  v8 "));
}

void TstExercice11::ordinaux() {
    // A space separates the number from its suffix.
    QCOMPARE(VerbesExercice11::ordinal(QStringLiteral("a")), QStringLiteral("1 er"));
    QCOMPARE(VerbesExercice11::ordinal(QStringLiteral("b")), QStringLiteral("2 ème"));
    QCOMPARE(VerbesExercice11::ordinal(QStringLiteral("c")), QStringLiteral("3 ème"));
}

void TstExercice11::neufInfinitifsDifferents() {
    // Several draws: nine different texts each time, marked by their real group.
    Monde8a13 m;
    deuxGroupes(m);
    m.etat.notionsChoisies[1][17] = 1; // pronominal verbs too: s'endormir is not endormir
    // One engine serves all 30 draws.
    Moteur moteur = m.ctx->moteur();
    for (int tour = 0; tour < 30; ++tour) {
        // Even rounds ask for the first group and odd rounds for the third.
        const QString cible = tour % 2 ? QStringLiteral("c") : QStringLiteral("a");
        const Verbes v = VerbesExercice11::tirer(moteur, cible);
        QSet<QString> vus;
        for (const VerbeExercice11& e : v) {
            // Each text is padded with one space on each side and holds at least three characters
            // inside.
            QVERIFY(e.texte.startsWith(QLatin1Char(' ')) && e.texte.endsWith(QLatin1Char(' ')));
            QVERIFY(e.texte.trimmed().size() > 2);
            vus.insert(e.texte);
            // With only these two families drawn, an -er ending decides the group, so duGroupe
            // must agree with it.
            QCOMPARE(e.duGroupe, premierGroupe(e.texte) == (cible == QLatin1String("a")));
        }
        // Nine distinct texts in the set prove the draw never repeated a verb.
        QCOMPARE(vus.size(), VerbesExercice11::nombre);
    }
}

void TstExercice11::tropPeuDeVerbes() {
    // haïr alone cannot give nine different infinitives: the draw still ends.
    Monde8a13 m;
    m.etat.groupesJoueur[1] = QStringLiteral("b");
    m.etat.tempsJoueur[1] = QStringLiteral("d");
    m.etat.verbesGroupe2[1] = QStringLiteral("a");
    Moteur moteur = m.ctx->moteur();
    // tirer must end even though nine different verbs cannot exist here, so every slot holds the
    // same one.
    const Verbes v = VerbesExercice11::tirer(moteur, QStringLiteral("b"));
    for (const VerbeExercice11& e : v) {
        QCOMPARE(e.texte, QStringLiteral(" haïr "));
        QVERIFY(e.duGroupe);
    }
}

void TstExercice11::bonneReponse() {
    Monde8a13 m;
    deuxGroupes(m);
    m.p.forcer(1, 2); // the group asked: the first
    bool pouce = false;
    bool aide = true;
    QString consigne;
    ouvrirEtJouer<exercice11>(m, 11, [&](exercice11* w) {
        consigne =
            w->consigne(0)->text() + w->grop->text() + QLatin1Char(' ') + w->consigne(1)->text();
        for (int i = 0; i < VerbesExercice11::nombre; ++i)
            if (premierGroupe(w->verbe(i)->text())) QTest::mouseClick(w->verbe(i), Qt::LeftButton);
        // A verb clicked twice is not chosen.
        QTest::mouseClick(w->verbe(4), Qt::LeftButton);
        QTest::mouseClick(w->verbe(4), Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        pouce = w->sourire->isVisible();
        aide = w->Command2->isEnabled();
    });
    QCOMPARE(consigne, QStringLiteral("Clique avec la souris sur  les verbes du 1 er groupe"));
    QVERIFY(pouce);
    QVERIFY(!aide);
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.p.sons.isEmpty());
    QVERIFY(m.p.messages.isEmpty());
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
}

void TstExercice11::mauvaiseReponse() {
    Monde8a13 m;
    deuxGroupes(m);
    m.p.forcer(2, 2); // the third group
    exercice11 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(w.groupeCible(), QStringLiteral("c"));
    QCOMPARE(w.grop->text(), QStringLiteral("3 ème"));
    QCOMPARE(texte(w.grop), QColor(0, 0, 255));
    // The window uses a yellow background.
    QCOMPARE(fondDe(&w), QColor(255, 255, 0));
    // The pupil takes the first-group verbs instead.
    QString choisis;
    QString attendus;
    QStringList tous;
    for (int i = 0; i < VerbesExercice11::nombre; ++i) {
        const QString t = w.verbe(i)->text();
        tous << t;
        QCOMPARE(fondDe(w.verbe(i)), blanc);
        QVERIFY(w.rect().contains(w.verbe(i)->geometry()));
        if (premierGroupe(t)) {
            QTest::mouseClick(w.verbe(i), Qt::LeftButton);
            QCOMPARE(fondDe(w.verbe(i)), rouge);
            // Chosen is also told without colour: a tick and a thick frame.
            QCOMPARE(w.verbe(i)->text(), QStringLiteral("✔ ") + t);
            QCOMPARE(w.verbe(i)->lineWidth(), 3);
            choisis += t + QStringLiteral(", ");
        } else {
            attendus += t + QStringLiteral(", ");
        }
    }
    // The draw must mix both kinds, or the test would prove nothing. On failure, the message lists
    // the nine texts.
    QVERIFY2(!attendus.isEmpty() && !choisis.isEmpty(), qPrintable(tous.join(QLatin1Char('|'))));
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    QCOMPARE(m.etat.reponseFausse, 1);
    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    const QList<LigneVue> l = lignesVues(m.erreurs->rtb(1));
    QCOMPARE(l.size(), 5);
    // The record's heading has two spaces before the ordinal, where the window's has one.
    QCOMPARE(l[1].texte, QStringLiteral("Clique avec la souris sur  les verbes du  3 ème groupe"));
    QVERIFY(l[1].gras);
    // All nine texts, joined with ", ".
    QCOMPARE(l[2].texte, tous.join(QStringLiteral(", ")));
    QVERIFY(!l[2].gras);
    // The chosen and expected lists keep a trailing ", ", built the same way the loop built them.
    QCOMPARE(l[3].texte, QStringLiteral("Ta réponse :        ") + choisis);
    QCOMPARE(l[3].couleur, rouge);
    QCOMPARE(l[4].texte, QStringLiteral("Correction:         ") + attendus);
    QCOMPARE(l[4].couleur, QColor(0, 0, 255));

    // The group's verbs in red on white; the heading on one line, in red.
    for (int i = 0; i < VerbesExercice11::nombre; ++i) {
        QCOMPARE(fondDe(w.verbe(i)), blanc);
        // After correction, the asked group's verbs turn red and the others black.
        QCOMPARE(texte(w.verbe(i)), premierGroupe(w.verbe(i)->text()) ? noir : rouge);
        // The tick goes; the group's verbs keep a thick frame.
        QVERIFY(!w.verbe(i)->text().contains(QStringLiteral("✔")));
        // The tick is gone, so premierGroupe still reads the ending correctly.
        QCOMPARE(w.verbe(i)->lineWidth(), premierGroupe(w.verbe(i)->text()) ? 1 : 3);
    }
    QCOMPARE(w.consigne(0)->text(), QStringLiteral("    Voici les verbes du "));
    QCOMPARE(texte(w.consigne(0)), rouge);
    QCOMPARE(texte(w.consigne(1)), rouge);
    // Each heading label starts 50 / 15 = 3 pixels after the previous one's right edge.
    QCOMPARE(w.grop->x(), w.consigne(0)->geometry().right() + 1 + 50 / 15);
    QCOMPARE(w.consigne(1)->x(), w.grop->geometry().right() + 1 + 50 / 15);
    QCOMPARE(w.grop->y(), w.consigne(0)->y());
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});
    // Clicks change nothing now.
    QTest::mouseClick(w.verbe(0), Qt::LeftButton);
    QCOMPARE(fondDe(w.verbe(0)), blanc);

    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    // Closing resets the heading to white and gives player 1 a score of 500.
    QCOMPARE(texte(w.consigne(0)), blanc);
    QCOMPARE(m.etat.scoreJoueur[1], 500);
}

void TstExercice11::unSeulGroupe() {
    // One group: the nine verbs are all of it; choosing none is wrong.
    Monde8a13 m;
    deuxGroupes(m, QStringLiteral("a"));
    exercice11 w(*m.ctx, nullptr, m.statut());
    w.show();
    for (const VerbeExercice11& v : w.verbes())
        QVERIFY(v.duGroupe);
    // Unlike exercise 10, an empty answer raises no message and counts as wrong.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QVERIFY(m.p.messages.isEmpty());
    QCOMPARE(m.etat.reponseFausse, 1);
    const QList<LigneVue> l = lignesVues(m.erreurs->rtb(1));
    // value(3) returns an empty line if there are fewer than four, so a short record fails the
    // comparison instead of crashing.
    QCOMPARE(l.value(3).texte, QStringLiteral("Ta réponse :        Tu n'as choisi aucun verbe."));
    w.done(0);
}

void TstExercice11::balayageDuJugement_data() {
    QTest::addColumn<QString>("groupe");
    QTest::newRow("1 er") << "a";
    QTest::newRow("2 ème") << "b";
    QTest::newRow("3 ème") << "c";
}

// Nine verbs drawn many times from every group and family: the boxes of exactly the
// verbs of the group asked are right (an -er verb other than aller is of the first group);
// ticking one box more or one less is wrong.
void TstExercice11::balayageDuJugement() {
    QFETCH(QString, groupe);
    // One seeded generator serves every round. The seed is printed in each fault so that a failing
    // draw can be replayed.
    BalayageVerbes::HasardReel p(BalayageVerbes::graine());
    QStringList fautes;
    for (int tour = 0; tour < 60; ++tour) {
        EtatJeu etat = BalayageVerbes::etatPour(QLatin1Char('a'), QLatin1Char('a'), QLatin1Char('d'), 11);
        // All three groups, all tenses and every family of each group are allowed.
        etat.groupesJoueur[1] = QStringLiteral("abc");
        etat.tempsJoueur[1] = BalayageVerbes::tousLesTemps;
        etat.verbesGroupe1[1] = codesDesFamilles(QLatin1Char('a'));
        etat.verbesGroupe2[1] = codesDesFamilles(QLatin1Char('b'));
        etat.verbesGroupe3[1] = codesDesFamilles(QLatin1Char('c'));
        Question q;
        Moteur m{etat, q, p};
        const VerbesExercice11::Verbes verbes = VerbesExercice11::tirer(m, groupe);
        VerbesExercice11::Choix justes{};
        for (int i = 0; i < VerbesExercice11::nombre; ++i) {
            justes[size_t(i)] = verbes[size_t(i)].duGroupe;
            const QString inf = verbes[size_t(i)].texte.trimmed();
            // Keeps the last word after a space and after an apostrophe, so "se lever" gives lever
            // and "s'endormir" gives endormir.
            const QString verbe = inf.section(QLatin1Char(' '), -1).section(QLatin1Char('\''), -1);
            // The ending check applies only when the first group is asked.
            const bool premier = verbe.endsWith(QStringLiteral("er")) && verbe != QStringLiteral("aller");
            if ((groupe == QLatin1String("a")) && premier != justes[size_t(i)])
                fautes << QStringLiteral("graine %1: %2").arg(BalayageVerbes::graine()).arg(inf);
        }
        // Ticking exactly the duGroupe boxes must be accepted.
        if (!VerbesExercice11::estJuste(justes, verbes)) fautes << QStringLiteral("juste refusé");
        // Flipping any single box must be refused, which makes nine checks per round.
        for (int i = 0; i < VerbesExercice11::nombre; ++i) {
            VerbesExercice11::Choix autre = justes;
            autre[size_t(i)] = !autre[size_t(i)];
            if (VerbesExercice11::estJuste(autre, verbes))
                fautes << QStringLiteral("graine %1: %2 changé accepté")
                              .arg(BalayageVerbes::graine())
                              .arg(verbes[size_t(i)].texte);
        }
    }
    // BalayageVerbes::message formats the collected faults for the failure report.
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
}

QTEST_MAIN(TstExercice11)
#include "tst_exercice11.moc"
