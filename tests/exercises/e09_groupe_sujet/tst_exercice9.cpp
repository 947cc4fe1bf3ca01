// Exercise 9, the subject group of a sentence: cutting, counting, placing and judging
// without a window, then the real window offscreen on questions of the real generator:
// a right answer, a wrong one, the subjunctive's prefix and a player who chose only the
// imperative.
#include "exercises/Monde8a13.h"
#include "exercises/BalayageVerbes.h"
#include "exercises/cadre/MilieuDeLigne.h"
#include "exercises/cadre/PrefixeSubjonctif.h"
#include "exercises/e09_groupe_sujet/PhraseExercice9.h"
#include "exercises/e09_groupe_sujet/exercice9.h"
#include "state/ui/Fenetres.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
const QColor rouge(255, 0, 0);
const QColor blanc(255, 255, 255);

// dormir (third group, family "g"), the tense and subject forced.
void dormir(Monde8a13& m, const QString& temps, int sujet) {
    m.choisir(QStringLiteral("c"), QStringLiteral("g"), temps);
    m.p.forcer({{1, 1}, {1, 1}, {sujet, 37}, {1, 1}, {2, 2}, {1, 1}});
}

// Texts of the visible labels in label order; hidden labels are skipped.
QStringList motsVus(const exercice9& w) {
    QStringList l;
    for (int k = 1; k <= exercice9::nombreLabels; ++k)
        if (w.labeler(k)->isVisible()) l << w.labeler(k)->text();
    return l;
}

QColor fondDe(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}
} // namespace

class TstExercice9 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void balayageDuJugement_data();
    void balayageDuJugement();
    void decoupage();
    void motsDuSujet_data();
    void motsDuSujet();
    void jugement_data();
    void jugement();
    void disposition();
    void dispositionDesElisions_data();
    void dispositionDesElisions();
    void bonneReponse();
    void mauvaiseReponse();
    void rienColorie();
    void subjonctif_data();
    void subjonctif();
    void jamaisAlImperatif();
};

// phrase joins the subject, the verb with its own blanks and the complement, and ends with a
// blank. mots splits on blanks and keeps hyphens and punctuation inside words.
void TstExercice9::decoupage() {
    const QString s =
        PhraseExercice9::phrase(QStringLiteral("Quelques-unes"), QStringLiteral(" se sont levées "),
                                QStringLiteral("très tôt."));
    QCOMPARE(s, QStringLiteral("Quelques-unes se sont levées très tôt. "));
    QCOMPARE(
        PhraseExercice9::mots(s),
        (QStringList{QStringLiteral("Quelques-unes"), QStringLiteral("se"), QStringLiteral("sont"),
                     QStringLiteral("levées"), QStringLiteral("très"), QStringLiteral("tôt.")}));
    // An empty complement leaves no empty word.
    QCOMPARE(PhraseExercice9::mots(QStringLiteral("Il dort  ")).size(), 2);
}

// Counts a subject's words as the pupil must select them. "J'" and "Quelques-uns" are one word
// each, and the comma stays on "Annie,", so that subject has four words.
void TstExercice9::motsDuSujet_data() {
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<int>("nombre");
    QTest::newRow("Je") << "Je" << 1;
    QTest::newRow("J'") << "J'" << 1;
    QTest::newRow("Les enfants") << "Les enfants" << 2;
    QTest::newRow("Annie, Corinne et Jeanne") << "Annie, Corinne et Jeanne" << 4;
    QTest::newRow("Quelques-uns") << "Quelques-uns" << 1;
    QTest::newRow("Ton père et ta mère") << "Ton père et ta mère" << 5;
}

void TstExercice9::motsDuSujet() {
    QFETCH(QString, sujet);
    QFETCH(int, nombre);
    QCOMPARE(PhraseExercice9::nombreMotsSujet(sujet), nombre);
}

// The selected words are given joined by '|'. Only the exact subject, in order and with its
// capital, is right; a part of it, an extra word or the verb makes it wrong.
void TstExercice9::jugement_data() {
    QTest::addColumn<QString>("choisis");
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<bool>("juste");
    QTest::newRow("J' seul") << "J'"
                             << "J'" << true;
    QTest::newRow("J' et le verbe") << "J'|eus"
                                    << "J'" << false;
    QTest::newRow("un groupe de mots") << "Mon père|et|ma|mère"
                                       << "Mon père et ma mère" << true;
    QTest::newRow("Ton père et ta mère") << "Ton|père|et|ta|mère"
                                         << "Ton père et ta mère" << true;
    QTest::newRow("une partie") << "Ton|père"
                                << "Ton père et ta mère" << false;
    QTest::newRow("avec le verbe") << "Ton|père|et|ta|mère|dorment"
                                   << "Ton père et ta mère" << false;
    QTest::newRow("la casse compte") << "les|enfants"
                                     << "Les enfants" << false;
    QTest::newRow("Les enfants") << "Les|enfants"
                                 << "Les enfants" << true;
    QTest::newRow("trait d'union") << "Quelques-uns"
                                   << "Quelques-uns" << true;
}

void TstExercice9::jugement() {
    QFETCH(QString, choisis);
    QFETCH(QString, sujet);
    QFETCH(bool, juste);
    const QString j = PhraseExercice9::reponse(choisis.split(QLatin1Char('|')));
    // reponse starts with a blank for every row.
    QVERIFY(j.startsWith(QLatin1Char(' ')));
    QCOMPARE(PhraseExercice9::estJuste(j, sujet), juste);
}

void TstExercice9::disposition() {
    // 820, then 80 apart; the fourth word would end within 100 of the right edge.
    const QList<QPoint> c = PhraseExercice9::disposition({1000, 2000, 3000, 500, 700}, 8000);
    QCOMPARE(c.value(0), QPoint(820, 1245));
    QCOMPARE(c.value(1), QPoint(1900, 1245));
    QCOMPARE(c.value(2), QPoint(3980, 1245));
    QCOMPARE(c.value(3), QPoint(7060, 1245));
    // The fifth width would start at 7560 + 80 = 7640 and end at 8340, past 8000. It therefore
    // opens a new line at x 80, 400 lower at 1645. In d, 6900 starting at 1900 would end at 8800.
    QCOMPARE(c.value(4), QPoint(80, 1645));
    const QList<QPoint> d = PhraseExercice9::disposition({1000, 6900}, 8000);
    QCOMPARE(d.value(1), QPoint(80, 1645));
}

void TstExercice9::dispositionDesElisions_data() {
    QTest::addColumn<QStringList>("mots");
    QTest::addColumn<QList<int>>("largeurs");
    // J' is 300 wide at 820, so eus starts at 1120 with no gap, and saisi at 1120 + 600 + 80 =
    // 1800.
    QTest::addColumn<QList<QPoint>>("coins");
    // "J' eus" and "s' aperçut" were 80 twips apart, a blank after the apostrophe.
    QTest::newRow("J'eus") << QStringList{"J'", "eus", "saisi"} << QList<int>{300, 600, 900}
                           << QList<QPoint>{{820, 1245}, {1120, 1245}, {1800, 1245}};
    // La ends at 1220, so foule is at 1300 and s' at 2280, with aperçut glued at 2580. When
    // aperçut is 5000 wide it would end at 7580, past 6000, so s' takes x 80 on the new line and
    // aperçut follows at 380.
    QTest::newRow("La foule s'aperçut")
        << QStringList{"La", "foule", "s'", "aperçut"} << QList<int>{400, 900, 300, 1200}
        << QList<QPoint>{{820, 1245}, {1300, 1245}, {2280, 1245}, {2580, 1245}};
    // The word after "s'" does not fit: "s'" goes to the new line with it.
    QTest::newRow("s' à la ligne avec son mot")
        << QStringList{"La", "foule", "s'", "aperçut"} << QList<int>{400, 900, 300, 5000}
        << QList<QPoint>{{820, 1245}, {1300, 1245}, {80, 1645}, {380, 1645}};
    // Without the words, as before: 80 apart.
    QTest::newRow("sans les mots") << QStringList{} << QList<int>{300, 600}
                                   << QList<QPoint>{{820, 1245}, {1200, 1245}};
}

void TstExercice9::dispositionDesElisions() {
    QFETCH(QStringList, mots);
    QFETCH(QList<int>, largeurs);
    QFETCH(QList<QPoint>, coins);
    QCOMPARE(PhraseExercice9::disposition(largeurs, 6000, mots), coins);
}

void TstExercice9::bonneReponse() {
    Monde8a13 m;
    // Subject 30 gives "Annie, Corinne et Jeanne dorment", whose subject has four words; the
    // results read in the lambda are checked after the window closes.
    dormir(m, QStringLiteral("d"), 30);
    bool pouce = false;
    QStringList mots;
    ouvrirEtJouer<exercice9>(m, 9, [&](exercice9* w) {
        mots = motsVus(*w);
        QCOMPARE(w->NombredeMotdanspron(), 4);
        // A word clicked twice is not selected.
        QTest::mouseClick(w->labeler(5), Qt::LeftButton);
        QTest::mouseClick(w->labeler(5), Qt::LeftButton);
        for (int k = 1; k <= 4; ++k)
            QTest::mouseClick(w->labeler(k), Qt::LeftButton);
        // A selected word shows on a white background before the answer is judged.
        QCOMPARE(fondDe(w->labeler(2)), blanc);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        pouce = w->sourire->isVisible();
    });
    QCOMPARE(mots.mid(0, 5),
             (QStringList{QStringLiteral("Annie,"), QStringLiteral("Corinne"), QStringLiteral("et"),
                          QStringLiteral("Jeanne"), QStringLiteral("dorment")}));
    QVERIFY(pouce);
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
}

void TstExercice9::mauvaiseReponse() {
    Monde8a13 m;
    dormir(m, QStringLiteral("d"), 12); // Les enfants dorment ...
    exercice9 w(*m.ctx, nullptr, m.statut());
    w.show();
    // Outside the subjunctive the prefix label ifque is empty.
    QCOMPARE(w.Label1->text(), QStringLiteral("Le verbe est conjugué au PRÉSENT"));
    QCOMPARE(w.ifque->text(), QString());
    QCOMPARE(w.labeler(1)->text(), QStringLiteral("Les"));
    QCOMPARE(w.labeler(3)->text(), QStringLiteral("dorment"));
    // The first word sits at (820, 1245) twips, divided by 15 for pixels.
    QCOMPARE(w.labeler(1)->pos(), QPoint(820 / 15, 1245 / 15));
    for (int k = 1; k <= w.nombreMots(); ++k) {
        QVERIFY(w.rect().contains(w.labeler(k)->geometry()));
        QVERIFY(!w.selectionne(k));
    }
    // Labels past the sentence's last word are hidden.
    QVERIFY(!w.labeler(w.nombreMots() + 1)->isVisible());
    // The complement is part of the draw, so it is read back to build the expected sentence line.
    const QString complement = m.q.complement;
    // Subject and verb together.
    for (int k = 1; k <= 3; ++k)
        QTest::mouseClick(w.labeler(k), Qt::LeftButton);
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    QCOMPARE(m.etat.reponseFausse, 1);
    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    // Five record lines, of which four are read: the instruction in bold, the sentence after 12
    // blanks, the selected words in red, and the subject in blue.
    const QList<LigneVue> l = lignesVues(m.erreurs->rtb(1));
    QCOMPARE(l.size(), 5);
    QCOMPARE(l[1].texte,
             QStringLiteral("Clique avec la souris sur le groupe sujet de cette phrase :"));
    QVERIFY(l[1].gras);
    QCOMPARE(l[2].texte, QString(12, QLatin1Char(' ')) + QStringLiteral("Les enfants dorment ") +
                             complement + QStringLiteral(" "));
    QVERIFY(!l[2].gras);
    QCOMPARE(l[3].texte, QStringLiteral("Ta réponse :         Les enfants dorment"));
    QCOMPARE(l[3].couleur, rouge);
    QCOMPARE(l[4].texte, QStringLiteral("Correction :         Les enfants"));
    QCOMPARE(l[4].couleur, QColor(0, 0, 255));

    // The subject's words on red, and only them.
    QVERIFY(w.selectionne(1) && w.selectionne(2));
    // After the correction only the subject's words stay selected, on red.
    QCOMPARE(fondDe(w.labeler(1)), rouge);
    QCOMPARE(fondDe(w.labeler(2)), rouge);
    for (int k = 3; k <= w.nombreMots(); ++k)
        QVERIFY(!w.selectionne(k));
    // Of the three instruction labels only the middle one stays, in red and centred: its left and
    // right margins differ by at most 2 px.
    QVERIFY(!w.consigne(0)->isVisible());
    QVERIFY(!w.consigne(2)->isVisible());
    QCOMPARE(w.consigne(1)->text(), QStringLiteral("Voici la correction. "));
    QCOMPARE(w.consigne(1)->palette().color(QPalette::WindowText), rouge);
    QVERIFY(qAbs(w.consigne(1)->x() - (w.width() - w.consigne(1)->geometry().right())) <= 2);
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});
    // The words can still be clicked; only their colours change.
    QTest::mouseClick(w.labeler(3), Qt::LeftButton);
    // The wrong count stays at 1: a click after the correction is not judged again.
    QVERIFY(w.selectionne(3));
    QCOMPARE(m.etat.reponseFausse, 1);

    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    // isHidden is used because the closed window makes every child invisible; consigne(0) itself
    // must no longer be hidden.
    QVERIFY(!w.consigne(0)->isHidden());
    QCOMPARE(m.etat.scoreJoueur[1], 500);
    QCOMPARE(m.q.accordEtre, 0);
}

// Submitting with nothing selected shows a message with a question icon and leaves the record, the
// wrong count and the step unchanged.
void TstExercice9::rienColorie() {
    Monde8a13 m;
    dormir(m, QStringLiteral("d"), 1);
    exercice9 w(*m.ctx, nullptr, m.statut());
    w.show();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte,
             QStringLiteral("Tu as oublié de colorier le sujet de la phrase."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention !"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QCOMPARE(m.etat.reponseFausse, 0);
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    w.done(0);
}

void TstExercice9::subjonctif_data() {
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("prefixe");
    QTest::addColumn<QString>("premier");
    // The prefix stands before the subject on the sentence's line, "qu'" against it.
    QTest::newRow("Il") << 3 << "Il faut qu'"
                        << "il";
    // Subjects 3 and 11 take "Il faut qu'" and subjects 12 and 10 take "Que". After the prefix,
    // subject 3 starts with "il" and subject 12 with "les" in lower case.
    QTest::newRow("Alizé") << 11 << "Il faut qu'"
                           << "Alizé";
    QTest::newRow("Les enfants") << 12 << "Que"
                                 << "les";
    QTest::newRow("Michaël") << 10 << "Que"
                             << "Michaël";
}

void TstExercice9::subjonctif() {
    QFETCH(int, sujet);
    QFETCH(QString, prefixe);
    QFETCH(QString, premier);
    Monde8a13 m;
    // Tense code b gives the subjunctive present.
    dormir(m, QStringLiteral("b"), sujet);
    exercice9 w(*m.ctx);
    w.show();
    QCOMPARE(m.q.tempsDemande, QStringLiteral("au SUBJONCTIF PRÉSENT"));
    QCOMPARE(w.ifque->text(), prefixe);
    QCOMPARE(w.labeler(1)->text(), premier);
    QVERIFY(w.ifque->isVisible());
    // The prefix shares the line of the first word.
    QCOMPARE(w.ifque->y(), w.labeler(1)->y());
    // From the end of the prefix's letters (its label is a little wider, for the italic).
    const int ecart = w.labeler(1)->x() -
                      (w.ifque->x() + QFontMetrics(w.ifque->font()).horizontalAdvance(prefixe));
    // After an elided "qu'" the word follows with no gap. Otherwise the gap is 80 twips converted
    // by Fenetres::enPixels, with 1 px of rounding allowed either way.
    QVERIFY2(prefixe.endsWith(QLatin1Char('\'')) ? qAbs(ecart) <= 1
                                                 : qAbs(ecart - Fenetres::enPixels(80)) <= 1,
             qPrintable(QString::number(ecart)));
    // The subject to find is the one shown.
    QVERIFY(m.q.sujet.startsWith(premier));
    // Selecting exactly the subject's words, prefix left out, must close the exercise as right.
    const int n = w.NombredeMotdanspron();
    for (int k = 1; k <= n; ++k)
        QTest::mouseClick(w.labeler(k), Qt::LeftButton);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(w.etape(), CadreExercice::Etape::Fermeture);
    w.done(0);
}

void TstExercice9::jamaisAlImperatif() {
    // Imperative and present chosen: the window always has a subject.
    for (int tour = 0; tour < 20; ++tour) {
        Monde8a13 m;
        m.choisir(QStringLiteral("a"), QStringLiteral("m"), QStringLiteral("cd"));
        // Advancing the random source tour times gives each run a different draw between the two
        // chosen tenses.
        for (int i = 0; i < tour; ++i)
            m.p.aleatoire();
        exercice9 w(*m.ctx);
        QVERIFY(m.q.tempsDemande != Temps::imperatif);
        QVERIFY(!m.q.sujet.isEmpty());
        w.done(0);
    }
    // Only the imperative chosen: the present is taken.
    Monde8a13 m;
    // Code c alone is the imperative; the window takes the present instead, with a subject whose
    // first word is the first label and an expected answer.
    m.choisir(QStringLiteral("a"), QStringLiteral("m"), QStringLiteral("c"));
    exercice9 w(*m.ctx);
    QCOMPARE(m.q.tempsDemande, QStringLiteral("au PRÉSENT"));
    QVERIFY(!m.q.sujet.isEmpty());
    QCOMPARE(w.labeler(1)->text(), m.q.sujet.section(QLatin1Char(' '), 0, 0));
    QVERIFY(!m.q.reponseAttendue.isEmpty());
    w.done(0);
}

void TstExercice9::balayageDuJugement_data() {
    // Each row's tag is the tense's label, so a failure names its tense.
    QTest::addColumn<QChar>("temps");
    // Every tense but the imperative, whose sentences have no subject.
    for (QChar t : QStringLiteral("abdefghijk"))
        QTest::newRow(qPrintable(Temps::libelle(QString(t)))) << t;
}

// Sentences of every family in one tense, as the window builds them (the subjunctive's
// subject after "Il faut que"): of every run of words the pupil may select, only the
// subject's own words are right.
void TstExercice9::balayageDuJugement() {
    QFETCH(QChar, temps);
    QStringList fautes;
    int questions = 0;
    BalayageVerbes::balayer(9, QString(temps), 4, [&](const EtatJeu&, const Question& q,
                                                      const QString& nom) {
        ++questions;
        QString sujet = q.sujet;
        // For the subjunctive, the subject is rewritten the window's way after " Il faut que", and
        // in its mid-line form when sujetMajuscule is 0.
        if (q.tempsDemande == Temps::subjonctif) {
            PrefixeSubjonctif p{QStringLiteral(" Il faut que")};
            p.prefixeSubjonctif(sujet);
            if (p.sujetMajuscule == 0) sujet = MilieuDeLigne::ecrire(sujet);
        }
        const QStringList mots =
            PhraseExercice9::mots(PhraseExercice9::phrase(sujet, q.reponseAttendue, q.complement));
        // This count splits the subject on blanks, separately from the nombreMotsSujet used in the
        // judging.
        const int motsDuSujet = int(sujet.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
        // Every run of 1 to 6 consecutive words, numbered from 1, is tried. For "Les enfants
        // dorment ...", the run 1..2 must be right and runs 1..1, 1..3 and 2..3 wrong.
        for (int i = 1; i <= mots.size(); ++i)
            for (int j = i; j <= mots.size() && j < i + 6; ++j) {
                QList<int> choisis;
                for (int k = i; k <= j; ++k)
                    choisis << k;
                // A run is right only when estJuste accepts its text and sujetColorie accepts its
                // word numbers.
                const bool juste =
                    PhraseExercice9::estJuste(PhraseExercice9::reponse(mots.mid(i - 1, j - i + 1)),
                                              sujet) &&
                    PhraseExercice9::sujetColorie(choisis, PhraseExercice9::nombreMotsSujet(sujet));
                // Only the run from word 1 to the subject's last word may pass; any other verdict
                // is a fault.
                if (juste != (i == 1 && j == motsDuSujet))
                    fautes << nom + mots.mid(i - 1, j - i + 1).join(QLatin1Char(' ')) +
                                  (juste ? " accepté" : " refusé");
            }
    });
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
    // More than 100 questions must be seen, so an empty sweep cannot pass.
    QVERIFY(questions > 100);
}

QTEST_MAIN(TstExercice9)
#include "tst_exercice9.moc"
