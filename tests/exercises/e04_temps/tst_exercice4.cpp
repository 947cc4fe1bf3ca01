// Exercise 4 in its real window, offscreen: the list of the tenses chosen for the player,
// the sentence (subjunctive, imperative, alignment), the tense chosen judged (présent and
// passé simple admitted together only where the verb's two forms are the same), nothing
// chosen, the right answer's thumbs-up, and the wrong answer that opens the correction
// table with the exercise window under it.
#include "exercises/MondeExercices2a7.h"
#include "exercises/BalayageVerbes.h"
#include "exercises/e04_temps/JugementExercice4.h"
#include "exercises/e04_temps/exercice4.h"
#include "help/aide.h"
#include "state/ui/Fenetres.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using Fenetres::enPixels;
using Fenetres::enTwips;

namespace {
// Drawing list passed to poser in the rows named after finir.
const QList<QPoint> finir{{1, 1000}};

// Marks notions 6 to 16 as chosen for player 1; these are the eleven tenses the list can offer.
void tousLesTemps(Monde& m) {
    for (int n = 6; n <= 16; ++n)
        m.etat.notionsChoisies[1][size_t(n)] = 1;
}

// An absent label makes findText return -1, and setCurrentIndex(-1) clears the selection, the same
// as choosing nothing.
void choisirLibelle(exercice4* w, const QString& libelle) {
    w->choixtemps->setCurrentIndex(w->choixtemps->findText(libelle));
}
} // namespace

class TstExercice4 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void liste();
    void choix_data();
    void choix();
    void balayageDuJugement_data();
    void balayageDuJugement();
    void phrases_data();
    void phrases();
    void longuePhraseEntiere();
    void imperatifSansRadical();
    void rienChoisi();
    void bonneReponse();
    void mauvaiseReponse();
};

// The list is built only from player 1's chosen notions, in notion order: 6, 7, 10 and 15 give
// présent, futur, passé simple and subjonctif présent.
void TstExercice4::liste() {
    Monde m(4);
    m.poser("c", "g", "d", 1, Tirages::dormir);
    for (int n : {6, 7, 10, 15})
        m.etat.notionsChoisies[1][size_t(n)] = 1;
    m.etat.notionsChoisies[2][8] = 1; // the other player's choice is not offered
    exercice4 w(*m.ctx, nullptr, m.statut());
    w.show();
    QStringList items;
    for (int i = 0; i < w.choixtemps->count(); ++i)
        items << w.choixtemps->itemText(i);
    QCOMPARE(items,
             (QStringList{"au Présent", "au futur", "au Passé simple", "au Subjonctif présent"}));
    // No tense is preselected, so submitting at once counts as nothing chosen.
    QCOMPARE(w.choixtemps->currentIndex(), -1);
    QCOMPARE(w.choixtemps->toolTip(), QStringLiteral("fais ton choix"));
    QCOMPARE(JugementExercice4::libelle(16), QStringLiteral("au Conditionnel présent"));
    QCOMPARE(JugementExercice4::libelle(14), QStringLiteral("à l'Impératif présent"));
    w.done(0);
}

// libelle is the entry chosen, and juste the expected verdict for it.
void TstExercice4::choix_data() {
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QList<QPoint>>("tirages");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("libelle");
    QTest::addColumn<bool>("juste");

    using namespace Tirages;
    // Subjects: 1 Je, 3 Il, 5 Nous.
    QTest::newRow("dors: présent") << "c"
                                   << "g" << dormir << "d" << 1 << "au Présent" << true;
    QTest::newRow("dors: futur") << "c"
                                 << "g" << dormir << "d" << 1 << "au futur" << false;
    QTest::newRow("dors: passé simple") << "c"
                                        << "g" << dormir << "d" << 1 << "au Passé simple" << false;
    // For finir the présent and passé simple forms coincide in the singular, so both tenses are
    // accepted for "je finis" and "il finit". For "nous finissons" they differ, and only the tense
    // asked is accepted.
    QTest::newRow("je finis: passé simple")
        << "b"
        << "b" << finir << "d" << 1 << "au Passé simple" << true;
    QTest::newRow("je finis: présent") << "b"
                                       << "b" << finir << "d" << 1 << "au Présent" << true;
    QTest::newRow("il finit, passé simple: présent")
        << "b"
        << "b" << finir << "h" << 3 << "au Présent" << true;
    QTest::newRow("nous finissons: passé simple")
        << "b"
        << "b" << finir << "d" << 5 << "au Passé simple" << false;
    // chanter's passé simple "chantai" differs from its présent, so the présent is refused.
    QTest::newRow("je chantai: présent") << "a"
                                         << "m" << chanter << "h" << 1 << "au Présent" << false;
    QTest::newRow("je chantai: passé simple")
        << "a"
        << "m" << chanter << "h" << 1 << "au Passé simple" << true;
    QTest::newRow("futur") << "c"
                           << "g" << dormir << "e" << 5 << "au futur" << true;
    QTest::newRow("imparfait") << "c"
                               << "g" << dormir << "f" << 5 << "à l'Imparfait" << true;
    QTest::newRow("plus-que-parfait: passé composé")
        << "c"
        << "g" << dormir << "i" << 5 << "au Passé composé" << false;
    QTest::newRow("subjonctif") << "c"
                                << "g" << dormir << "b" << 3 << "au Subjonctif présent" << true;
    QTest::newRow("impératif") << "c"
                               << "g" << dormir << "c" << 1 << "à l'Impératif présent" << true;
    QTest::newRow("conditionnel: futur") << "c"
                                         << "g" << dormir << "a" << 1 << "au futur" << false;
}

// Judges the chosen label through the rule's functions alone, without opening the window.
void TstExercice4::choix() {
    QFETCH(QString, groupe);
    QFETCH(QString, famille);
    QFETCH(QList<QPoint>, tirages);
    QFETCH(QString, temps);
    QFETCH(int, sujet);
    QFETCH(QString, libelle);
    QFETCH(bool, juste);
    Monde m(4);
    m.poser(groupe, famille, temps, sujet, tirages);
    tousLesTemps(m);
    const Question avant = m.q;
    // All tenses are chosen before this call, so whether the présent and passé simple are confused
    // depends only on the verb, tense and subject drawn.
    const bool confondus = JugementExercice4::presentEtPasseSimpleConfondus(m.etat, m.q, m.p);
    // The rule looks at a copy: the question stays as drawn.
    QCOMPARE(m.q, avant);
    const QStringList admises = JugementExercice4::reponsesAdmises(m.q, confondus);
    QCOMPARE(JugementExercice4::estJuste(JugementExercice4::choixEleve(libelle), admises), juste);
}

void TstExercice4::balayageDuJugement_data() {
    QTest::addColumn<QChar>("temps");
    for (QChar t : BalayageVerbes::tousLesTemps)
        QTest::newRow(qPrintable(Temps::libelle(QString(t)))) << t;
}

// Sentences of every family drawn at random in one tense: among the eleven tenses of the
// list, a tense is right exactly when the same verb, conjugated in it for the same
// subject, makes the very sentence shown (il finit: présent and passé simple).
void TstExercice4::balayageDuJugement() {
    // Each question is checked against all eleven labels, not only the tense it was drawn in.
    QFETCH(QChar, temps);
    QStringList fautes;
    int questions = 0;
    BalayageVerbes::balayer(4, QString(temps), 4, [&](const EtatJeu& etat, const Question& q,
                                                      const QString& nom) {
        ++questions;
        // Key of the sentence as shown, built with the subject displayed, so that two tenses
        // giving the same words compare equal.
        auto phraseDe = [](const Question& c) {
            return BalayageVerbes::cle(
                JugementExercice4::phrase(c, JugementExercice4::sujetAffiche(c)));
        };
        const QString montree = phraseDe(q);
        // The rule is handed a copy of the sweep's state and a scripted platform of its own.
        EtatJeu e = etat;
        PlateformeScriptee p;
        const QStringList admises = JugementExercice4::reponsesAdmises(
            q, JugementExercice4::presentEtPasseSimpleConfondus(e, q, p));
        for (int notion = 6; notion <= 16; ++notion) {
            const QString libelle = JugementExercice4::libelle(notion);
            // The list's tenses, notions 6 to 16, are the codes in this order.
            const QString code = QString(QLatin1Char("defghijkcba"[notion - 6]));
            bool memePhrase = false;
            // Any one conjugation in that tense that gives the sentence shown is enough for the
            // tense to count as right.
            for (const Question& c :
                 BalayageVerbes::conjuguer(etat, q, Temps::libelle(code), q.numSujet))
                memePhrase = memePhrase || phraseDe(c) == montree;
            const bool juste =
                JugementExercice4::estJuste(JugementExercice4::choixEleve(libelle), admises);
            // A fault is any label whose verdict disagrees with that sentence test.
            if (juste != memePhrase)
                fautes << nom + libelle + (juste ? " accepté" : " refusé");
        }
    });
    // Only the first 30 faults are printed, with the total count first.
    QVERIFY2(fautes.isEmpty(), qPrintable(QStringLiteral("%1 fautes :\n").arg(fautes.size()) +
                                          fautes.mid(0, 30).join(QLatin1Char('\n'))));
    QVERIFY(questions > 100);
}

void TstExercice4::phrases_data() {
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QList<QPoint>>("tirages");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("aGauche");

    using namespace Tirages;
    // The trailing space matches the space the label ends with.
    const QString vacances = QStringLiteral("au moins douze heures pendant les vacances. ");
    QTest::newRow("présent") << "g"
                             << "d" << 5 << dormir << "Nous dormons " + vacances << true;
    QTest::newRow("subjonctif, Je") << "g"
                                    << "b" << 1 << dormir << "Que je dorme " + vacances << true;
    QTest::newRow("subjonctif, Il")
        << "g"
        << "b" << 3 << endormir << "Qu'il s'endorme après avoir regardé le film. " << false;
    QTest::newRow("impératif") << "g"
                               << "c" << 1 << dormir << "Dors " + vacances << false;
    QTest::newRow("impératif pronominal")
        << "g"
        << "c" << 6 << endormir << "Endormez-vous après avoir regardé le film. " << false;
}

void TstExercice4::phrases() {
    QFETCH(QString, famille);
    QFETCH(QString, temps);
    QFETCH(int, sujet);
    QFETCH(QList<QPoint>, tirages);
    QFETCH(QString, texte);
    QFETCH(bool, aGauche);
    Monde m(4);
    m.poser("c", famille, temps, sujet, tirages);
    exercice4 w(*m.ctx, nullptr, m.statut());
    w.show();
    // Unlike exercise 3, the whole sentence is compared, including its trailing space.
    QCOMPARE(w.phrase->text(), texte);
    QCOMPARE(bool(w.phrase->alignment() & Qt::AlignLeft), aGauche);
    QCOMPARE(bool(w.phrase->alignment() & Qt::AlignHCenter), !aGauche);
    w.done(0);
}

void TstExercice4::longuePhraseEntiere() {
    // choisir with "Annie, Corinne et Jeanne" and the longest complement of the game: the
    // whole sentence shows in its box, its last line included.
    Monde m(4);
    // Subject 30 and drawing {{11, 46}} give choisir; the name check on the next line confirms the
    // verb drawn.
    m.poser("b", "b", "i", 30, {{11, 46}});
    QCOMPARE(m.q.infinitif, QStringLiteral("choisir"));
    exercice4 w(*m.ctx, nullptr, m.statut());
    w.show();
    // With word wrap, the height the text needs at the label's width must fit in the label's
    // height.
    QVERIFY(w.phrase->heightForWidth(w.phrase->width()) <= w.phrase->height());
    // The box's size in twips converted at 15 twips per pixel: 8955 by 1185 gives 597 by 79
    // pixels.
    QCOMPARE(w.phrase->size(), QSize(8955 / 15, 1185 / 15));
    w.done(0);
}

void TstExercice4::imperatifSansRadical() {
    // aller has no stem: its whole form is the ending, and the sentence still begins with
    // a capital.
    Monde m(4);
    m.poser("c", "W", "c", 1, Tirages::aller);
    QCOMPARE(m.q.radical, QString());
    QCOMPARE(m.q.terminaison, QStringLiteral("va"));
    exercice4 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(w.phrase->text(), QStringLiteral("Va ") + m.q.complement + QStringLiteral(" "));
    w.done(0);
}

// All tenses are offered, but none is selected before the click.
void TstExercice4::rienChoisi() {
    Monde m(4);
    m.poser("c", "g", "d", 1, Tirages::dormir);
    tousLesTemps(m);
    exercice4 w(*m.ctx, nullptr, m.statut());
    w.show();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu n'as rien choisi !   Recommence."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    // Nothing chosen leaves the window waiting for an answer, with nothing written to the record.
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    w.done(0);
}

void TstExercice4::bonneReponse() {
    Monde m(4);
    // aller in tense "j", subject 4, which the list labels "au Futur antérieur".
    m.poser("c", "W", "j", 4, Tirages::aller);
    tousLesTemps(m);
    QVERIFY(OuvertureExercice::existe(4));
    struct {
        QString consigne;
        QColor fond;
        bool sourire = false, aide = true;
    } vu;
    m.ouvrir(4, [&](QDialog* d) {
        auto* w = qobject_cast<exercice4*>(d);
        QVERIFY(w);
        vu.consigne = w->Label1->text();
        vu.fond = w->palette().color(QPalette::Window);
        choisirLibelle(w, QStringLiteral("au Futur antérieur"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        vu.sourire = w->sourire->isVisible();
        vu.aide = w->Command2->isEnabled();
    });
    QCOMPARE(vu.consigne, QStringLiteral("Indique à quel temps est le verbe de cette phrase"));
    // Exercise 4's window is yellow, where exercise 3's is blue.
    QCOMPARE(vu.fond, QColor(0xFF, 0xFF, 0x00));
    QVERIFY(vu.sourire);
    QVERIFY(!vu.aide);
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QCOMPARE(m.q.accordEtre, 0);
}

void TstExercice4::mauvaiseReponse() {
    // "Il finit" asked at the passé simple: the présent and the passé simple are both
    // right; the correction names the passé simple asked (it named the présent before),
    // then the présent.
    Monde m(4);
    m.poser("b", "b", "h", 3, finir);
    tousLesTemps(m);
    // Set to 1 so that the checks at the end prove the wrong answer resets it.
    m.q.accordEtre = 1;
    // The sentence the record should hold: subject, expected form, complement and a trailing
    // space.
    const QString phraseAttendue = m.q.sujet + QStringLiteral(" ") + m.q.reponseAttendue +
                                   QStringLiteral(" ") + m.q.complement + QStringLiteral(" ");
    const QString infinitif = m.q.infinitif;
    struct {
        QString label1, statut;
        QStringList items;
        QColor couleurLabel1;
        bool crayon = true, aide = true, table = false;
        int haut = 0, hautAttendu = 0;
        QString tempsTable;
    } vu;
    m.ouvrir(4, [&](QDialog* d) {
        auto* w = qobject_cast<exercice4*>(d);
        QVERIFY(w);
        // The zero timer is queued before the click. The wrong answer opens the correction table
        // modally, so the timer fires inside its event loop, where the table is the active modal
        // widget. If no table opens, the callback returns and vu.table stays false.
        QTimer::singleShot(0, w, [&, w] {
            auto* t = qobject_cast<aide*>(QApplication::activeModalWidget());
            if (!t) return;
            vu.table = true;
            vu.tempsTable = t->Label4->text();
            vu.label1 = w->Label1->text();
            vu.couleurLabel1 = w->Label1->palette().color(QPalette::WindowText);
            for (int i = 0; i < w->choixtemps->count(); ++i)
                vu.items << w->choixtemps->itemText(i);
            vu.crayon = w->Command1->isVisible();
            vu.aide = w->Command2->isVisible();
            // The exercise's title bar just under the table's frame.
            vu.haut = w->geometry().top() - Fenetres::hauteurBarreDeTitre;
            vu.hautAttendu = t->geometry().bottom() + 1 + enPixels(50);
            vu.statut = m.statuts.value(0);
            // Closing the table ends its event loop, and with it the correction.
            QTest::mouseClick(t->Command1, Qt::LeftButton);
        });
        choisirLibelle(w, QStringLiteral("au futur"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    QVERIFY(vu.table);
    QCOMPARE(vu.tempsTable, QStringLiteral("au PASSÉ SIMPLE"));
    QCOMPARE(vu.label1, QStringLiteral("Correction : le verbe ") + infinitif +
                            QStringLiteral(" est conjugué :"));
    QCOMPARE(vu.couleurLabel1, QColor(255, 0, 0));
    // During the correction the list shrinks to the single tense asked, in capitals.
    QCOMPARE(vu.items, QStringList{QStringLiteral("au PASSÉ SIMPLE")});
    QVERIFY(!vu.crayon);
    QVERIFY(!vu.aide);
    // Just under the table.
    QVERIFY2(qAbs(vu.haut - vu.hautAttendu) <= 3,
             qPrintable(QStringLiteral("%1 / %2").arg(vu.haut).arg(vu.hautAttendu)));
    QCOMPARE(vu.statut, QStringLiteral("Regarde la correction puis clique sur suite."));

    const QList<LigneVue> l = lignesDuRecord(*m.erreurs);
    QCOMPARE(l.size(), 5);
    QCOMPARE(l[1].texte, QStringLiteral("Indique à quel temps est le verbe de cette phrase :"));
    QVERIFY(l[1].gras);
    QCOMPARE(l[2].texte, QString(16, QLatin1Char(' ')) + phraseAttendue);
    QVERIFY(!l[2].gras);
    // The wrong answer is recorded in capitals.
    QCOMPARE(l[3].texte, QStringLiteral("Ta réponse :        AU FUTUR"));
    QCOMPARE(l[3].couleur, QColor(255, 0, 0));
    // The correction names the passé simple asked first, then the présent that coincides with it.
    QCOMPARE(l[4].texte, QStringLiteral("Correction :         au passé simple ou au présent"));
    QCOMPARE(l[4].couleur, QColor(0, 0, 255));
    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    QCOMPARE(m.etat.reponseFausse, 1);
    QCOMPARE(m.etat.scoreJoueur[1], 500);
    QCOMPARE(m.q.accordEtre, 0);
    // The correction leaves modeCorrection and garderTemps at 0.
    QCOMPARE(m.q.modeCorrection, 0);
    QCOMPARE(m.q.garderTemps, 0);
    // Both the table and the exercise window are closed once ouvrir returns.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

QTEST_MAIN(TstExercice4)
#include "tst_exercice4.moc"
