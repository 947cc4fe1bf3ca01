// Exercise 14, the infinitive from the past participle: the judging of typed infinitives
// (case, outer spaces, pronominal verbs, accents) and the real window offscreen with the
// board's question, a right and a wrong answer.
#include "exercises/Monde14a19.h"
#include "exercises/BalayageVerbes.h"
#include "exercises/cadre/CadreExercice.h"
#include "exercises/e14_infinitif_du_participe/exercice14.h"
#include "exercises/e14_infinitif_du_participe/JugementExercice14.h"
#include "exercises/OuvertureExercice.h"
#include "engine/Catalogue.h"
#include "engine/FormesAdmises.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace Essais14a19;

namespace {
// The board's question: dormir (or s'endormir) at the present with "Je".
void poserDormir(Monde& m, bool endormir = false) {
    // Every question test runs these three steps in this order: choose, queue the draws, then
    // generate. The tests then check that plain dormir or s'endormir comes out, depending on
    // endormir.
    m.choisir(QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("g"));
    // These draws are queued before genererQuestion consumes them. The two branches below differ
    // only in the second batch, and that batch alone switches the question between dormir and
    // s'endormir.
    m.p.forcer({{1, 1}, {1, 1}, {1, 37}, {1, 1}});
    if (endormir)
        m.p.forcer({{1, 2}, {1, 2}});
    else
        m.p.forcer({{2, 2}, {1, 1}});
    // genererQuestion fills m.q from m.etat and the queued draws in m.p. A window built afterwards
    // on m.ctx shows this question, as fenetre checks with the participle dormi.
    genererQuestion(m.etat, m.q, m.p);
}
} // namespace

// QtTest runs these private slots in the order they are declared. Each name ending in _data builds
// the row table for the slot of the same name, which then runs once per row.
class TstExercice14 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void balayageDuJugement_data();
    void balayageDuJugement();
    void jugement_data();
    void jugement();
    void autresVerbes_data();
    void autresVerbes();
    void participesPartages();
    void fenetre();
    void rienEcrit();
    void bonneReponse();
    void pronominalSansSonPronom();
    void mauvaiseReponse();
    void ouvertureParLePlateau();
};

// Columns: the question's full infinitive, the infinitive without its pronoun, the text typed, and
// the expected verdict. Case and outer spaces are ignored. Inner spaces, blank input and
// accentless spellings are refused. A pronominal verb passes with or without its pronoun, but only
// with the exact elision.
void TstExercice14::jugement_data() {
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("infinitifSimple");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("juste");
    QTest::newRow("dormir") << "dormir"
                            << "dormir"
                            << "dormir" << true;
    QTest::newRow("DORMIR") << "dormir"
                            << "dormir"
                            << "DORMIR" << true;
    QTest::newRow("Dormir entre des espaces") << "dormir"
                                              << "dormir"
                                              << "   Dormir  " << true;
    QTest::newRow("dormi") << "dormir"
                           << "dormir"
                           << "dormi" << false;
    QTest::newRow("dor mir") << "dormir"
                             << "dormir"
                             << "dor mir" << false;
    QTest::newRow("vide") << "dormir"
                          << "dormir"
                          << "" << false;
    QTest::newRow("espaces") << "dormir"
                             << "dormir"
                             << "    " << false;
    QTest::newRow("s'endormir") << "s'endormir"
                                << "endormir"
                                << "s'endormir" << true;
    QTest::newRow("endormir") << "s'endormir"
                              << "endormir"
                              << "endormir" << true;
    QTest::newRow("S'ENDORMIR") << "s'endormir"
                                << "endormir"
                                << "S'ENDORMIR" << true;
    QTest::newRow("EnDormir") << "s'endormir"
                              << "endormir"
                              << "EnDormir" << true;
    QTest::newRow("s' endormir") << "s'endormir"
                                 << "endormir"
                                 << "s' endormir" << false;
    QTest::newRow("se endormir") << "s'endormir"
                                 << "endormir"
                                 << "se endormir" << false;
    QTest::newRow("se lever") << "se lever"
                              << "lever"
                              << "se lever" << true;
    QTest::newRow("lever") << "se lever"
                           << "lever"
                           << "lever" << true;
    QTest::newRow("selever") << "se lever"
                             << "lever"
                             << "selever" << false;
    QTest::newRow("ÊTRE") << "être"
                          << "être"
                          << "ÊTRE" << true;
    QTest::newRow("etre sans accent") << "être"
                                      << "être"
                                      << "etre" << false;
    QTest::newRow("Être") << "être"
                          << "être"
                          << "Être" << true;
}

// Only the two infinitive fields of Question are set here. Every other member keeps its default,
// so each row judges the typed text against those two fields alone.
void TstExercice14::jugement() {
    QFETCH(QString, infinitif);
    QFETCH(QString, infinitifSimple);
    QFETCH(QString, tape);
    QFETCH(bool, juste);
    Question q;
    q.infinitif = infinitif;
    q.infinitifSimple = infinitifSimple;
    QCOMPARE(JugementExercice14::estJuste(q, tape), juste);
}

// This test checks the window as the pupil sees it before answering: texts, colours, fonts and
// limits, the placement of widgets relative to one another, and where the focus starts.
void TstExercice14::fenetre() {
    Monde m;
    poserDormir(m);
    exercice14 w(*m.ctx);
    w.show();
    QCOMPARE(w.consigne->text(), QStringLiteral("Voici le participe passé d'un verbe  : "));
    QCOMPARE(w.Partpa->text(), QStringLiteral("dormi"));
    QCOMPARE(w.Label1->text(), QStringLiteral("Trouve son  INFINITIF"));
    QCOMPARE(w.consigne->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(w.Partpa->palette().color(QPalette::WindowText), bleu);
    QCOMPARE(w.Label1->palette().color(QPalette::WindowText), rouge);
    QVERIFY(w.Partpa->font().italic());
    QCOMPARE(w.Label1->font().pointSizeF(), 15.75);
    QCOMPARE(w.verbepp->font().pointSizeF(), 21.75);
    QCOMPARE(w.verbepp->maxLength(), 20);
    QCOMPARE(w.verbepp->toolTip(), QStringLiteral("Ecris ici le verbe"));
    // The keyboard picture has no member, so it is found by its object name. A missing child gives
    // null and fails the next check.
    auto* clavier = w.findChild<QLabel*>(QStringLiteral("Picture3"));
    QVERIFY(clavier);
    QCOMPARE(clavier->toolTip(), QStringLiteral("Utilise le clavier "));
    // The participle follows the instruction on its line; the text box follows Label1.
    QCOMPARE(w.Partpa->x(), w.consigne->geometry().right() + 1);
    QCOMPARE(w.Partpa->y(), w.consigne->y());
    QVERIFY(w.verbepp->x() > w.Label1->geometry().right());
    // Each named widget must lie wholly inside the window's rectangle. Its object name becomes the
    // failure message, so a failure points to the widget that overflows.
    for (QWidget* c : {static_cast<QWidget*>(w.consigne), static_cast<QWidget*>(w.Partpa),
                       static_cast<QWidget*>(w.Label1), static_cast<QWidget*>(w.verbepp),
                       static_cast<QWidget*>(w.Command1)})
        QVERIFY2(w.rect().contains(c->geometry()), qPrintable(c->objectName()));
    // QTRY_VERIFY polls while events run, since focus may only settle after the window has been
    // shown and activated.
    QTRY_VERIFY(w.verbepp->hasFocus());
    // The window does not change the board's question.
    QCOMPARE(m.q.infinitif, QStringLiteral("dormir"));
    w.done(0);
}

void TstExercice14::rienEcrit() {
    Monde m;
    poserDormir(m);
    exercice14 w(*m.ctx);
    w.show();
    // Three spaces are blank once trimmed, so they count as nothing written rather than as a wrong
    // answer.
    QTest::keyClicks(w.verbepp, QStringLiteral("   "));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // The warning goes through the test platform m.p, which records it instead of opening a box.
    // Exactly one message must come, with its text, title and icon.
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu n'as rien écrit !\r\n\r\n Recommence."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    // No wrong answer is logged, the step stays at Question, and the typed spaces are left in the
    // box for the pupil to redo.
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    QCOMPARE(w.verbepp->text(), QStringLiteral("   "));
    w.done(0);
}

void TstExercice14::bonneReponse() {
    Monde m;
    poserDormir(m);
    // Passing m.statut() routes status-bar texts into m.statuts. A right answer must leave that
    // list empty, as checked below.
    exercice14 w(*m.ctx, nullptr, m.statut());
    w.show();
    // The answer has mixed case and outer spaces, and it is sent with Return instead of the
    // button, so the default action is tested too.
    QTest::keyClicks(w.verbepp, QStringLiteral(" DorMir "));
    QTest::keyClick(w.verbepp, Qt::Key_Return);
    // The smile shows and Command2 is disabled at once. The window then closes by itself, which is
    // why the closing is awaited with QTRY_VERIFY.
    QVERIFY(w.sourire->isVisible());
    QVERIFY(!w.Command2->isEnabled());
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.p.sons.isEmpty());
    QVERIFY(m.statuts.isEmpty());
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
}

void TstExercice14::pronominalSansSonPronom() {
    Monde m;
    poserDormir(m, true);
    // With endormir set, the question is the pronominal verb, but the participle shown below has
    // no pronoun.
    QCOMPARE(m.q.infinitif, QStringLiteral("s'endormir"));
    exercice14 w(*m.ctx);
    w.show();
    QCOMPARE(w.Partpa->text(), QStringLiteral("endormi"));
    QTest::keyClicks(w.verbepp, QStringLiteral("endormir"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // The bare infinitive without s' is accepted, so the window goes straight to the Fermeture
    // step and then closes by itself.
    QCOMPARE(w.etape(), CadreExercice::Etape::Fermeture);
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(m.etat.reponseFausse, 0);
}

void TstExercice14::mauvaiseReponse() {
    Monde m;
    poserDormir(m, true);
    exercice14 w(*m.ctx, nullptr, m.statut());
    w.show();
    // The pupil types the participle back, surrounded by spaces. This is wrong, and the log must
    // keep the spaces exactly.
    QTest::keyClicks(w.verbepp, QStringLiteral(" endormi "));
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    // One wrong answer plays w.wav once and raises reponseFausse from 0 to 1.
    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    QCOMPARE(m.etat.reponseFausse, 1);
    const QList<Ligne> attendues{
        {QStringLiteral("Voici le participe passé d'un verbe  :     endormi.    Trouve son  "
                        "INFINITIF"),
         noir, true},
        // The answer exactly as typed, spaces included.
        {QStringLiteral("Ta réponse :         endormi "), rouge, true},
        {QStringLiteral("Correction:         s'endormir"), bleu, false},
    };
    // The first line read from the log is expected to be empty and is checked on its own. The
    // remaining lines must equal attendues in text, colour and flag.
    const QList<Ligne> vues = lignes(m.erreurs->rtb(1));
    QCOMPARE(vues.value(0).texte, QString());
    QCOMPARE(vues.mid(1), attendues);
    // After correction, Command1 hides and Command2 becomes the default Suite button. That is why
    // Return on the window, below, moves on.
    QVERIFY(!w.Command1->isVisible());
    QCOMPARE(w.Command2->text(), QStringLiteral("Suite"));
    QCOMPARE(w.Command2->toolTip(), QStringLiteral("Suite du jeu."));
    QVERIFY(w.Command2->isDefault());
    QCOMPARE(w.Label1->text(), QStringLiteral(" son INFINITIF est : "));
    // The text box now holds the right infinitive in red, with its pronoun, and it stays to the
    // right of the relabelled Label1.
    QCOMPARE(w.verbepp->text(), QStringLiteral("s'endormir"));
    QCOMPARE(w.verbepp->palette().color(QPalette::Text), rouge);
    QVERIFY(w.verbepp->x() > w.Label1->geometry().right());
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});

    // Enter now means "Suite".
    QTest::keyClick(&w, Qt::Key_Return);
    // Suite closes the window at once, with no polling. Player 1's score then reads 500, and
    // Command2 takes back its &Aide label.
    QVERIFY(!w.isVisible());
    QCOMPARE(m.etat.scoreJoueur[1], 500);
    QCOMPARE(w.Command2->text(), QStringLiteral("&Aide"));
}

void TstExercice14::ouvertureParLePlateau() {
    QVERIFY(OuvertureExercice::existe(14));
    Monde m;
    poserDormir(m);
    Filet filet;
    QObject portee;
    QString titre;
    // ouvrir blocks until the window closes, so the pupil's actions are sent from a zero-delay
    // timer. That timer fires inside the window's modal loop, where activeModalWidget finds it.
    // The portee context drops the call if portee is destroyed first.
    QTimer::singleShot(0, &portee, [&] {
        auto* w = qobject_cast<exercice14*>(QApplication::activeModalWidget());
        // If no exercise 14 window is active, nothing is typed and titre stays empty, so the
        // comparison below fails.
        if (!w) return;
        titre = w->windowTitle();
        // "dormis" is wrong, so Command1 corrects it and Command2 (Suite) closes the window. The
        // counts below record one wrong answer.
        QTest::keyClicks(w->verbepp, QStringLiteral("dormis"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    });
    OuvertureExercice::ouvrir(*m.ctx, 14, nullptr, m.statut());
    QCOMPARE(titre,
             QStringLiteral("14 - Ecrire l'INFINITIF d'un verbe à partir du PARTICIPE PASSÉ"));
    QCOMPARE(m.etat.reponseFausse, 1);
    QCOMPARE(m.etat.scoreJoueur[1], 500);
}

// One row per tense in BalayageVerbes::tousLesTemps, each named by the tense's label.
void TstExercice14::balayageDuJugement_data() {
    QTest::addColumn<QChar>("temps");
    for (QChar t : BalayageVerbes::tousLesTemps)
        QTest::newRow(qPrintable(Temps::libelle(QString(t)))) << t;
}

// Questions of every family in one tense: the infinitive is right (a pronominal verb with
// or without its pronoun), every conjugated form of the verb, the participle included, is
// wrong.
void TstExercice14::balayageDuJugement() {
    QFETCH(QChar, temps);
    QStringList fautes;
    int questions = 0;
    BalayageVerbes::balayer(14, QString(temps), 4, [&](const EtatJeu& etat, const Question& q,
                                                       const QString& nom) {
        ++questions;
        // The admitted texts are the full infinitive, the bare one when the verb has a pronoun,
        // and the rectified spelling of each when FormesAdmises gives one.
        QStringList admises{q.infinitif};
        if (!q.pronomInfinitif.isEmpty()) admises << q.infinitifSimple;
        // The loop runs over a copy because it appends to admises. Appending while looping over
        // the same list could invalidate its iterators.
        for (const QString& a : QStringList(admises))
            if (!FormesAdmises::infinitifRectifie(a).isEmpty())
                admises << FormesAdmises::infinitifRectifie(a);
        // Every conjugated form of the verb, plus its participle, must be refused. verifierTexte
        // returns a description for each text judged against expectation.
        QStringList formes = BalayageVerbes::toutesLesFormes(etat, q);
        formes << q.participePasse;
        fautes << BalayageVerbes::verifierTexte(
            [&q](const QString& t) { return JugementExercice14::estJuste(q, t); }, admises, formes,
            nom);
    });
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
    // This guards against an empty sweep: a tense passes only if more than 100 questions were
    // actually judged.
    QVERIFY(questions > 100);
}

// "plu" admits both plaire and pleuvoir, and pleuvoir stays refused for lu and déplu. Rectified
// spellings such as connaitre and assoir pass, while a neighbouring verb such as rasseoir does
// not.
void TstExercice14::autresVerbes_data() {
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("juste");
    QTest::newRow("plu: plaire") << "plaire" << "plaire" << true;
    QTest::newRow("plu: pleuvoir") << "plaire" << "pleuvoir" << true;
    QTest::newRow("plu: PLEUVOIR") << "plaire" << "PLEUVOIR" << true;
    QTest::newRow("plu: se plaire") << "plaire" << "se plaire" << true;
    QTest::newRow("plu: taire") << "plaire" << "taire" << false;
    QTest::newRow("lu: pleuvoir") << "lire" << "pleuvoir" << false;
    QTest::newRow("déplu: pleuvoir") << "déplaire" << "pleuvoir" << false;
    QTest::newRow("connu: connaitre") << "connaître" << "connaitre" << true;
    QTest::newRow("assis: s'assoir") << "s'asseoir" << "s'assoir" << true;
    QTest::newRow("assis: assoir") << "s'asseoir" << "assoir" << true;
    QTest::newRow("assis: asseoir") << "s'asseoir" << "asseoir" << true;
    QTest::newRow("assis: rasseoir") << "s'asseoir" << "rasseoir" << false;
}

// The participle shown as the catalogue gives it.
void TstExercice14::autresVerbes() {
    QFETCH(QString, infinitif);
    QFETCH(QString, tape);
    QFETCH(bool, juste);
    const Question q = BalayageVerbes::conjugue(infinitif, QStringLiteral("g"), 3, 14);
    // An empty participle would make the row meaningless, so the verb must conjugate. The
    // infinitive names the failing row.
    QVERIFY2(!q.participePasse.isEmpty(), qPrintable(infinitif));
    QCOMPARE(JugementExercice14::estJuste(q, tape), juste);
}

// Every verb of the catalogue, its participle shown: the infinitives admitted are exactly
// those of the verbs of the catalogue with that participle (its own among them, with or
// without the pronoun, in either spelling), and pleuvoir for "plu". The participles two
// verbs share are listed.
void TstExercice14::participesPartages() {
    // The forms are stored in upper case so that comparison ignores case. The rectified spelling
    // is added alongside when one exists.
    const auto ajouter = [](QSet<QString>& s, const QString& infinitif) {
        s.insert(infinitif.toUpper());
        if (!FormesAdmises::infinitifRectifie(infinitif).isEmpty())
            s.insert(FormesAdmises::infinitifRectifie(infinitif).toUpper());
    };
    QHash<QString, QSet<QString>> parParticipe;
    QHash<QString, QSet<QString>> verbesDuParticipe;
    for (const VerbeCatalogue& v : Catalogue::tousLesVerbes()) {
        ajouter(parParticipe[v.participePasse], v.infinitif);
        // The bare infinitive is admitted only when the full one ends with it. For example,
        // "s'endormir" ends with "endormir", so both are admitted.
        if (v.infinitif.endsWith(v.infinitifSimple))
            ajouter(parParticipe[v.participePasse], v.infinitifSimple);
        // Bare infinitives are gathered per participle only to report which participles several
        // verbs share.
        verbesDuParticipe[v.participePasse].insert(v.infinitifSimple);
    }
    parParticipe[QStringLiteral("plu")].insert(QStringLiteral("PLEUVOIR"));
    verbesDuParticipe[QStringLiteral("plu")].insert(QStringLiteral("pleuvoir"));
    QStringList fautes;
    int verbes = 0;
    for (const VerbeCatalogue& v : Catalogue::tousLesVerbes()) {
        Question q;
        QVERIFY(Catalogue::conjuguer(BalayageVerbes::etatPour(v.groupe, v.famille, QLatin1Char('g'), 14),
                                     q, v, Temps::passeCompose, 3));
        // The admitted list is compared as a set, so order and duplicates do not matter. It must
        // match the expected set for that participle exactly.
        const QStringList admis = JugementExercice14::infinitifsAdmis(q);
        const QSet<QString> lus(admis.cbegin(), admis.cend());
        if (lus != parParticipe.value(q.participePasse))
            fautes << q.participePasse + QStringLiteral(" (") + v.infinitif + QStringLiteral("): ") +
                          admis.join(u", ");
        // Each admitted form is lower-cased and must also pass estJuste. This keeps
        // infinitifsAdmis and the judging in step.
        for (const QString& tape : admis)
            if (!JugementExercice14::estJuste(q, tape.toLower()))
                fautes << v.infinitif + QStringLiteral(": ") + tape + QStringLiteral(" refusé");
        ++verbes;
    }
    QStringList partages;
    // A participle is reported as shared when more than one bare infinitive maps to it, for
    // example plu with plaire and pleuvoir.
    for (auto it = verbesDuParticipe.cbegin(); it != verbesDuParticipe.cend(); ++it)
        if (it.value().size() > 1)
            partages << it.key() + QStringLiteral(": ") +
                            QStringList(it.value().cbegin(), it.value().cend()).join(u", ");
    // The shared participles are printed for information only. The test requires just that at
    // least one exists.
    qInfo().noquote() << "Participes partagés:" << partages.join(QStringLiteral("; "));
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
    QVERIFY(verbes > 500);
    QVERIFY(!partages.isEmpty());
}

// QTEST_MAIN supplies main() for this class. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_MAIN(TstExercice14)
#include "tst_exercice14.moc"
