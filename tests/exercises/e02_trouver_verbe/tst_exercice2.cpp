// Exercise 2 in its real window, offscreen: the sentence cut into clickable words, the
// words the pupil colours judged against the verb (compound tenses, pronominal verbs, the
// imperative, the subjunctive, hyphens), the empty choice, the right answer's thumbs-up,
// and the wrong answer's correction in red with its record lines.
#include "exercises/MondeExercices2a7.h"
#include "exercises/BalayageVerbes.h"
#include "exercises/e02_trouver_verbe/JugementExercice2.h"
#include "exercises/e02_trouver_verbe/exercice2.h"
#include "state/ui/Fenetres.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using Fenetres::enPixels;

// Registers QList<int> as a metatype so the data rows of choix can carry the list of clicked word
// numbers in the "clics" column, which QFETCH needs.
Q_DECLARE_METATYPE(QList<int>)

namespace {
// Clicks word k through the window's label accessor; words are numbered from 1, as every loop over
// nombreDeMots here counts them.
void cliquer(exercice2* w, int k) {
    QTest::mouseClick(w->labeler(k), Qt::LeftButton);
}

// Collects the texts of the visible word labels in order, from 1 to nombreDeMots; hidden labels
// are skipped, so the result is the sentence as the pupil sees it.
QStringList motsVisibles(const exercice2& w) {
    QStringList l;
    for (int k = 1; k <= w.nombreDeMots(); ++k)
        if (w.labeler(k)->isVisible()) l << w.labeler(k)->text();
    return l;
}
} // namespace

// Each private slot is run by QTest as one test, and each slot ending in _data feeds rows to the
// slot of the same name without the suffix.
class TstExercice2 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void balayageDuJugement_data();
    void balayageDuJugement();
    void motsDUnePhrase_data();
    void motsDUnePhrase();
    void choix_data();
    void choix();
    void rienColorie();
    void bonneReponse();
    void mauvaiseReponse();
    void subjonctifEnRouge();
    void phraseSurDeuxLignes();
    void motsElides();
};

// Each row pairs a sentence, ending in a space as the window's sentences do, with its expected
// cut: a hyphen stays on the first half ("tue-", "tête."), an elided word keeps its apostrophe,
// and final punctuation stays on the last word.
void TstExercice2::motsDUnePhrase_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QStringList>("mots");
    QTest::addColumn<int>("nombre");

    QTest::newRow("simple") << "Je dors bien. " << QStringList{"Je", "dors", "bien."} << 3;
    QTest::newRow("trait d'union")
        << "Je chante à tue-tête. " << QStringList{"Je", "chante", "à", "tue-", "tête."} << 5;
    QTest::newRow("impératif pronominal")
        << "Endors-toi vite. " << QStringList{"Endors-", "toi", "vite."} << 3;
    QTest::newRow("élision avec espace")
        << "Je m' endors. " << QStringList{"Je", "m'", "endors."} << 3;
    QTest::newRow("sujet composé")
        << "Quelques-unes dorment. " << QStringList{"Quelques-", "unes", "dorment."} << 3;
}

void TstExercice2::motsDUnePhrase() {
    QFETCH(QString, phrase);
    QFETCH(QStringList, mots);
    QFETCH(int, nombre);
    // mots is given the whole sentence, trailing space included, and still yields no empty last
    // word in any row.
    QCOMPARE(JugementExercice2::mots(phrase), mots);
    // Counting words the way the subject and the verb are counted: the final space of the
    // sentence is its last character and makes no word.
    QCOMPARE(JugementExercice2::nombreDeMots(phrase.chopped(1)), nombre);
}

void TstExercice2::choix_data() {
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QList<QPoint>>("tirages");
    QTest::addColumn<QList<int>>("clics");
    QTest::addColumn<QString>("choisi");
    QTest::addColumn<bool>("juste");

    // Converts each literal from UTF-8 so accented row names and answers compare correctly; the
    // values go in the same order as the columns were added.
    auto ligne = [](const char* nom, const char* g, const char* f, const char* t, int s,
                    const QList<QPoint>& tir, const QList<int>& clics, const char* choisi,
                    bool juste) {
        QTest::newRow(nom) << QString::fromUtf8(g) << QString::fromUtf8(f) << QString::fromUtf8(t)
                           << s << tir << clics << QString::fromUtf8(choisi) << juste;
    };
    using namespace Tirages;
    // Subjects: 1 Je, 3 Il, 5 Nous, 22 Quelques-unes.
    ligne("dors", "c", "g", "d", 1, dormir, {2}, "dors", true);
    // Colouring the subject with the verb is refused even though the verb's word is among the
    // clicks: the whole run must match.
    ligne("sujet et verbe", "c", "g", "d", 1, dormir, {1, 2}, "Je dors", false);
    ligne("un mot du complément", "c", "g", "d", 1, dormir, {3}, "au", false);
    // In the passé composé ("g") the verb is two words, auxiliary and participle: words 2 and 3
    // give "ai dormi" and are right, while either word alone (the next two rows) is wrong.
    ligne("ai dormi", "c", "g", "g", 1, dormir, {2, 3}, "ai dormi", true);
    ligne("l'auxiliaire seul", "c", "g", "g", 1, dormir, {2}, "ai", false);
    ligne("le participe seul", "c", "g", "g", 1, dormir, {3}, "dormi", false);
    // A pronominal verb needs its reflexive pronoun: "me suis endormi" is right, the same words
    // without "me" are wrong.
    ligne("me suis endormi", "c", "g", "g", 1, endormir, {2, 3, 4}, "me suis endormi", true);
    ligne("suis endormi sans le pronom", "c", "g", "g", 1, endormir, {3, 4}, "suis endormi", false);
    ligne("m' endors", "c", "g", "d", 1, endormir, {2, 3}, "m' endors", true);
    // With subject 5 the sentence begins "Nous nous endormons": the pronoun at word 2 is right,
    // while the subject at word 1 with the verb gives "Nous endormons" and is wrong.
    ligne("Nous nous endormons", "c", "g", "d", 5, endormir, {2, 3}, "nous endormons", true);
    ligne("Nous, le sujet, au lieu du pronom", "c", "g", "d", 5, endormir, {1, 3}, "Nous endormons",
          false);
    ligne("sujet à trait d'union", "c", "g", "d", 22, dormir, {3}, "dorment", true);
    // In the imperative ("c") there is no subject word, so the verb is word 1; the hyphen split
    // makes "Endors-" and "toi" two words, and both must be coloured.
    ligne("impératif: Dors", "c", "g", "c", 1, dormir, {1}, "Dors", true);
    ligne("impératif pronominal: Endors-toi", "c", "g", "c", 1, endormir, {1, 2}, "Endors-toi",
          true);
    ligne("impératif pronominal sans le pronom", "c", "g", "c", 1, endormir, {1}, "Endors-", false);
    // In the subjunctive ("b") the verb is word 3 here, and adding the pronoun before it ("je
    // dorme") is refused.
    ligne("subjonctif: dorme", "c", "g", "b", 1, dormir, {3}, "dorme", true);
    ligne("subjonctif: je dorme", "c", "g", "b", 1, dormir, {2, 3}, "je dorme", false);
    ligne("subjonctif, Il: dorme", "c", "g", "b", 3, dormir, {3}, "dorme", true);
    ligne("chante à tue-tête", "a", "m", "d", 1, chanter, {2}, "chante", true);
    // "tête." is the second half of the split "tue-tête." and is refused in place of the verb.
    ligne("tête au lieu de chante", "a", "m", "d", 1, chanter, {5}, "tête.", false);
}

void TstExercice2::choix() {
    QFETCH(QString, groupe);
    QFETCH(QString, famille);
    QFETCH(QString, temps);
    QFETCH(int, sujet);
    QFETCH(QList<QPoint>, tirages);
    QFETCH(QList<int>, clics);
    QFETCH(QString, choisi);
    QFETCH(bool, juste);
    // Builds the world for exercise 2, poses the row's question and opens the window with no
    // parent, shown so clicks reach the labels.
    Monde m(2);
    m.poser(groupe, famille, temps, sujet, tirages);
    exercice2 w(*m.ctx, nullptr, m.statut());
    w.show();
    QStringList textes;
    for (int k : clics) {
        cliquer(&w, k);
        QVERIFY(w.estColorie(k));
        // While the question is open a coloured word shows a white background; after a wrong
        // answer the correction turns the verb's words red instead, as mauvaiseReponse checks.
        QCOMPARE(w.labeler(k)->palette().color(QPalette::Window), QColor(255, 255, 255));
        textes << w.labeler(k)->text();
    }
    // The words clicked are the ones meant.
    QCOMPARE(JugementExercice2::joindre(m.q, textes).trimmed(), choisi);
    // Command1 submits: a right answer moves to Fermeture, a wrong one to Corrigee and counts one
    // wrong answer.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(w.etape(), juste ? CadreExercice::Etape::Fermeture : CadreExercice::Etape::Corrigee);
    QCOMPARE(m.etat.reponseFausse, juste ? 0 : 1);
    if (!juste) {
        const QList<LigneVue> l = lignesDuRecord(*m.erreurs);
        QCOMPARE(l.value(3).texte.simplified(), QStringLiteral("Ta réponse : ") + choisi);
    }
    // Closes the dialog so no window is left open when the next row starts.
    w.done(0);
}

void TstExercice2::rienColorie() {
    Monde m(2);
    m.poser("c", "g", "d", 1, Tirages::dormir);
    exercice2 w(*m.ctx, nullptr, m.statut());
    w.show();
    // A word coloured then cleared again leaves nothing chosen.
    cliquer(&w, 2);
    // The second click on the same word clears it again.
    cliquer(&w, 2);
    QVERIFY(!w.estColorie(2));
    // Submitting with nothing coloured gives a single warning through m.p, writes no record, plays
    // no sound, and leaves the window at Question with Command1 still visible for another try.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu as oublié de colorier le verbe."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention !"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QVERIFY(m.p.sons.isEmpty());
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    QVERIFY(w.Command1->isVisible());
    w.done(0);
}

void TstExercice2::bonneReponse() {
    Monde m(2);
    m.poser("c", "g", "g", 1, Tirages::dormir);
    // Set to 1 before opening; the check at the end expects it back at 0 after the right answer.
    m.q.accordEtre = 1;
    QCOMPARE(m.q.reponseAttendue, QStringLiteral("ai dormi"));
    QVERIFY(OuvertureExercice::existe(2));
    // Everything read inside the callback is copied here, and the checks are made after ouvrir
    // returns.
    struct {
        QString consigne, label1;
        QStringList mots;
        bool sourire = false, aide = true, line1 = false;
        QColor couleurConsigne;
        int gauche1 = 0, haut1 = 0;
    } vu;
    // ouvrir opens exercise 2 and hands its dialog to the callback; the verb's words are clicked
    // in reverse order, 3 then 2, and still count as right.
    m.ouvrir(2, [&](QDialog* d) {
        auto* w = qobject_cast<exercice2*>(d);
        QVERIFY(w);
        vu.consigne = w->consigne->text();
        vu.couleurConsigne = w->consigne->palette().color(QPalette::WindowText);
        vu.label1 = w->Label1->text();
        vu.mots = motsVisibles(*w);
        vu.line1 = w->Line1->isVisible();
        vu.gauche1 = w->labeler(1)->x();
        vu.haut1 = w->labeler(1)->y();
        cliquer(w, 3);
        cliquer(w, 2);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // Read after submitting: the thumbs-up is shown and the help button Command2 is disabled.
        vu.sourire = w->sourire->isVisible();
        vu.aide = w->Command2->isEnabled();
    });
    QCOMPARE(vu.consigne, QStringLiteral("Clique sur le verbe de cette phrase"));
    QCOMPARE(vu.couleurConsigne, QColor(255, 255, 255));
    QCOMPARE(vu.label1, QStringLiteral("Ce verbe étant conjugué au PASSÉ COMPOSÉ"));
    // The elided "J'" is its own word, so the verb is words 2 and 3 and the joined sentence reads
    // "J' ai dormi".
    QCOMPARE(vu.mots.mid(0, 4), (QStringList{"J'", "ai", "dormi", "au"}));
    QCOMPARE(vu.mots.join(QLatin1Char(' ')),
             QStringLiteral("J' ai dormi au moins douze heures pendant les vacances."));
    QVERIFY(vu.line1);
    // The first word's position is given in layout units converted by enPixels, as are the word
    // spacings checked below.
    QCOMPARE(vu.gauche1, enPixels(820));
    QCOMPARE(vu.haut1, enPixels(1245));
    QVERIFY(vu.sourire);
    QVERIFY(!vu.aide);
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QVERIFY(m.p.sons.isEmpty());
    // A right answer leaves no status message, no sound and an empty record.
    QVERIFY(m.statuts.isEmpty());
    QCOMPARE(m.q.accordEtre, 0);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TstExercice2::mauvaiseReponse() {
    Monde m(2);
    m.poser("c", "g", "g", 1, Tirages::endormir);
    const QString attendue = m.q.reponseAttendue;
    // Either participle spelling is possible, so later texts are built from attendue rather than
    // written out.
    QVERIFY(attendue == QStringLiteral("me suis endormi") ||
            attendue == QStringLiteral("me suis endormie"));
    const QString complement = m.q.complement;
    struct {
        QString consigne, aide, infobulle;
        QColor couleurConsigne;
        QList<int> rouges;
        bool crayon = true, line1 = true, apresClic = false;
    } vu;
    m.ouvrir(2, [&](QDialog* d) {
        auto* w = qobject_cast<exercice2*>(d);
        QVERIFY(w);
        // Words 1, 3 and 4 give "Je suis endormi(e)", the subject in place of the reflexive
        // pronoun at word 2.
        cliquer(w, 1);
        cliquer(w, 3);
        cliquer(w, 4);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        vu.consigne = w->consigne->text();
        vu.couleurConsigne = w->consigne->palette().color(QPalette::WindowText);
        // After the correction, only coloured words with a red background are gathered; the
        // expected 2, 3, 4 are the right words, so the pupil's word 1 is no longer coloured.
        for (int k = 1; k <= w->nombreDeMots(); ++k)
            if (w->estColorie(k) &&
                w->labeler(k)->palette().color(QPalette::Window) == QColor(255, 0, 0))
                vu.rouges << k;
        // In the correction, Command1 and Line1 are hidden and Command2 turns into "Suite".
        vu.crayon = w->Command1->isVisible();
        vu.line1 = w->Line1->isVisible();
        vu.aide = w->Command2->text();
        vu.infobulle = w->Command2->toolTip();
        // The correction stays as it is whatever the pupil clicks.
        cliquer(w, 1);
        cliquer(w, 2);
        vu.apresClic = w->estColorie(1) || !w->estColorie(2);
        // Command2 now moves on and closes the window, so ouvrir can return.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    });
    QCOMPARE(vu.consigne, QStringLiteral("    Voici la correction. "));
    QCOMPARE(vu.couleurConsigne, QColor(255, 0, 0));
    QCOMPARE(vu.rouges, (QList<int>{2, 3, 4}));
    QVERIFY(!vu.crayon);
    QVERIFY(!vu.line1);
    QCOMPARE(vu.aide, QStringLiteral("Suite"));
    QCOMPARE(vu.infobulle, QStringLiteral("Suite du jeu."));
    QVERIFY(!vu.apresClic);

    // The record holds five lines; the three after the instruction are the sentence, the answer
    // and the correction.
    const QList<LigneVue> l = lignesDuRecord(*m.erreurs);
    QCOMPARE(l.size(), 5);
    QCOMPARE(l[1].texte, QStringLiteral("Clique sur le verbe de cette phrase :"));
    QCOMPARE(l[1].couleur, QColor(0, 0, 0));
    QVERIFY(l[1].gras);
    QCOMPARE(l[2].texte, QString(12, QLatin1Char(' ')) + QStringLiteral("Je ") + attendue +
                             QStringLiteral(" ") + complement + QStringLiteral(" "));
    QVERIFY(!l[2].gras);
    // attendue.mid(8) drops the eight characters of "me suis ", leaving the participle, so the
    // line shows the pupil's "Je suis endormi(e)" in bold red.
    QCOMPARE(l[3].texte, QStringLiteral("Ta réponse :         Je suis ") + attendue.mid(8));
    QCOMPARE(l[3].couleur, QColor(255, 0, 0));
    QVERIFY(l[3].gras);
    QCOMPARE(l[4].texte, QStringLiteral("Correction :         ") + attendue);
    QCOMPARE(l[4].couleur, QColor(0, 0, 255));
    QVERIFY(!l[4].gras);

    QCOMPARE(m.etat.reponseFausse, 1);
    // A wrong answer plays "w.wav" once and posts one status line asking the pupil to read the
    // correction.
    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});
    QCOMPARE(m.etat.scoreJoueur[1], 500);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TstExercice2::subjonctifEnRouge() {
    // "Qu' elle" makes two words of the subject: the verb is the third word.
    Monde m(2);
    m.poser("c", "g", "b", 4, Tirages::dormir);
    exercice2 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(motsVisibles(w).mid(0, 3), (QStringList{"Qu'", "elle", "dorme"}));
    // Both counts match the cut shown just above: two subject words before a one-word verb.
    QCOMPARE(w.NombredeMotdanspron, 2);
    QCOMPARE(w.NombredeMotdansAecrire, 1);
    // Clicking "elle" is wrong; afterwards only word 3, the verb, remains coloured.
    cliquer(&w, 2);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(w.etape(), CadreExercice::Etape::Corrigee);
    for (int k = 1; k <= w.nombreDeMots(); ++k)
        QCOMPARE(w.estColorie(k), k == 3);
    // The record writes the elided "Qu'" against its subject.
    QCOMPARE(lignesDuRecord(*m.erreurs).value(2).texte, QString(12, QLatin1Char(' ')) +
                                                            QStringLiteral("Qu'elle dorme ") +
                                                            m.q.complement + QStringLiteral(" "));
    w.done(0);
}

void TstExercice2::phraseSurDeuxLignes() {
    // "Annie, Corinne et Jeanne avaient blessé le genou de Léo en jouant au football."
    Monde m(2);
    // The draw is given inline as points instead of a named draw from Tirages.
    m.poser("a", "m", "i", 30, {{2, 3}, {20, 72}});
    QCOMPARE(m.q.reponseAttendue, QStringLiteral("avaient blessé"));
    exercice2 w(*m.ctx, nullptr, m.statut());
    w.show();
    // The first word whose top differs from word 1's starts the second line, which begins at
    // enPixels(80) across and enPixels(1645) down.
    int premier = 0;
    for (int k = 2; k <= w.nombreDeMots() && !premier; ++k)
        if (w.labeler(k)->y() != w.labeler(1)->y()) premier = k;
    QVERIFY2(premier > 0, "the sentence should take two lines");
    QCOMPARE(w.labeler(premier)->x(), enPixels(80));
    QCOMPARE(w.labeler(premier)->y(), enPixels(1645));
    // Every label fits inside the window, and every word except the first of a line sits one label
    // width plus enPixels(80) after the previous one, within one pixel for rounding.
    for (int k = 1; k <= w.nombreDeMots(); ++k) {
        QVERIFY(w.labeler(k)->geometry().right() < w.width());
        if (k > 1 && k != premier)
            QVERIFY(qAbs(w.labeler(k)->x() -
                         (w.labeler(k - 1)->x() + w.labeler(k - 1)->width() + enPixels(80))) <= 1);
    }
    w.done(0);
}

void TstExercice2::motsElides() {
    // "Qu' il s' endorme après avoir regardé le film.": each word is still clicked on its
    // own, but an elided word is set against the next one, as French writes it.
    Monde m(2);
    m.poser("c", "g", "b", 3, Tirages::endormir);
    exercice2 w(*m.ctx, nullptr, m.statut());
    w.show();
    int elides = 0;
    for (int k = 1; k < w.nombreDeMots(); ++k) {
        QLabel* mot = w.labeler(k);
        QLabel* suivant = w.labeler(k + 1);
        // Neighbours on different lines are skipped, since the gap between them says nothing about
        // spacing.
        if (suivant->y() != mot->y()) continue;
        const int ecart = suivant->x() - (mot->x() + mot->width());
        if (mot->text().endsWith(QLatin1Char('\''))) {
            ++elides;
            QVERIFY2(qAbs(ecart) <= 1, qPrintable(mot->text()));
        } else {
            QVERIFY2(qAbs(ecart - enPixels(80)) <= 1, qPrintable(mot->text()));
        }
    }
    // The sentence holds two elided words, "Qu'" and "s'".
    QCOMPARE(elides, 2);
    w.done(0);
}

void TstExercice2::balayageDuJugement_data() {
    QTest::addColumn<QChar>("temps");
    // One row per tense in BalayageVerbes::tousLesTemps, named by the tense's label.
    for (QChar t : BalayageVerbes::tousLesTemps)
        QTest::newRow(qPrintable(Temps::libelle(QString(t)))) << t;
}

// Sentences of every family in one tense, as the window builds them: of every run of
// words the pupil may colour, only the verb's own words are right; and no other form of
// the verb is taken for it.
void TstExercice2::balayageDuJugement() {
    QFETCH(QChar, temps);
    QStringList fautes;
    int questions = 0;
    // The callback runs once per question drawn in this tense, giving the game state, the question
    // and a name prefixed to each failure.
    BalayageVerbes::balayer(2, QString(temps), 4, [&](const EtatJeu& etat, const Question& q0,
                                                      const QString& nom) {
        ++questions;
        Question q = q0;
        // The subject is replaced by the one the window displays, so the sentence, the subject's
        // word count and the verb's position agree with what is shown.
        q.sujet = JugementExercice2::sujetAffiche(q);
        const QStringList mots = JugementExercice2::mots(JugementExercice2::phrase(q, q.sujet));
        // The verb runs from word debut+1 to word debut+longueur; for "Qu' elle dorme" debut is 2
        // and longueur 1, so only the run 3..3 is right.
        const int debut = JugementExercice2::motsDuSujet(q, q.sujet);
        const int longueur = JugementExercice2::motsDuVerbe(q);
        // Every run of one to six consecutive words is tried; a run is accepted only if its text
        // passes estJuste and its positions pass verbeColorie, and exactly the verb's run must be
        // accepted.
        for (int i = 1; i <= mots.size(); ++i)
            for (int j = i; j <= mots.size() && j < i + 6; ++j) {
                QList<int> colories;
                for (int k = i; k <= j; ++k)
                    colories << k;
                const bool juste =
                    JugementExercice2::estJuste(q, JugementExercice2::joindre(q, mots.mid(i - 1, j - i + 1))) &&
                    JugementExercice2::verbeColorie(colories, debut, longueur);
                if (juste != (i == debut + 1 && j == debut + longueur))
                    fautes << nom + mots.mid(i - 1, j - i + 1).join(QLatin1Char(' ')) +
                                  (juste ? " accepté" : " refusé");
            }
        // Every other form of the verb in the game state, the expected answer left out, must be
        // refused by estJuste.
        for (const QString& autre : BalayageVerbes::autresFormes(BalayageVerbes::toutesLesFormes(etat, q),
                                                                 {q.reponseAttendue}))
            if (JugementExercice2::estJuste(q, autre)) fautes << nom + autre + " accepté";
    });
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
    // Requiring more than 100 questions keeps a sweep that produced almost nothing from passing
    // with no failures.
    QVERIFY(questions > 100);
}

// QTEST_MAIN creates the application the windows need; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstExercice2)
#include "tst_exercice2.moc"
