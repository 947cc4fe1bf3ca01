// Exercise 3 in its real window, offscreen: the sentence shown (subjunctive, imperative,
// alignment), the infinitive typed judged with and without the reflexive pronoun, the
// empty answer, the right answer's thumbs-up and the wrong answer's correction.
#include "exercises/MondeExercices2a7.h"
#include "exercises/BalayageVerbes.h"
#include "exercises/e03_infinitif/JugementExercice3.h"
#include "exercises/e03_infinitif/exercice3.h"
#include "engine/FormesAdmises.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Test class run by QTEST_MAIN; QtTest feeds each slot the rows of the _data slot that shares its
// name.
class TstExercice3 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void balayageDuJugement_data();
    void balayageDuJugement();
    void orthographeRectifiee_data();
    void orthographeRectifiee();
    void reponses_data();
    void reponses();
    void phrases_data();
    void phrases();
    void rienEcrit();
    void bonneReponse();
    void mauvaiseReponse();
};

// Columns: tense code, drawing list, text typed, expected verdict. The rows show that case and
// surrounding spaces do not count, and that the conjugated form and the participle are refused. A
// pronominal verb is accepted with or without s', but the unelided "se endormir" and a different
// verb are refused.
void TstExercice3::reponses_data() {
    QTest::addColumn<QString>("temps");
    QTest::addColumn<QList<QPoint>>("tirages");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("juste");

    using namespace Tirages;
    QTest::newRow("dormir") << "d" << dormir << "dormir" << true;
    QTest::newRow("DORMIR") << "d" << dormir << "DORMIR" << true;
    QTest::newRow("entre des espaces") << "g" << dormir << "  dormir   " << true;
    QTest::newRow("la forme conjuguée") << "d" << dormir << "dors" << false;
    QTest::newRow("le participe") << "g" << dormir << "dormi" << false;
    QTest::newRow("s'endormir") << "d" << endormir << "s'endormir" << true;
    QTest::newRow("endormir sans le pronom") << "d" << endormir << "endormir" << true;
    QTest::newRow("S'ENDORMIR") << "g" << endormir << "S'ENDORMIR" << true;
    QTest::newRow("se endormir") << "d" << endormir << "se endormir" << false;
    QTest::newRow("dormir pour s'endormir") << "d" << endormir << "dormir" << false;
    QTest::newRow("aller") << "e" << aller << "aller" << true;
    QTest::newRow("chanter") << "d" << chanter << "chanter" << true;
    QTest::newRow("chanté") << "d" << chanter << "chanté" << false;
}

void TstExercice3::reponses() {
    QFETCH(QString, temps);
    QFETCH(QList<QPoint>, tirages);
    QFETCH(QString, tape);
    QFETCH(bool, juste);
    // World for exercise 3. Each test builds its own, so the message, score and error counts
    // checked below start empty.
    Monde m(3);
    // The group and family are picked from the drawing. chanter is posed as "a"/"m", aller as
    // "c"/"W", and every other verb as "c"/"g". For example, the "aller" row calls poser("c", "W",
    // "e", 1, aller).
    const bool premierGroupe = tirages == Tirages::chanter;
    const bool estAller = tirages == Tirages::aller;
    m.poser(premierGroupe ? "a" : "c", premierGroupe ? "m" : (estAller ? "W" : "g"), temps, 1,
            tirages);
    exercice3 w(*m.ctx, nullptr, m.statut());
    w.show();
    taper(w.verbeInf, tape);
    // The field keeps exactly what was typed, spaces and capitals included. So "  dormir   " (11
    // characters, under the 20 allowed) can only be accepted because the judgement ignores them.
    QCOMPARE(w.verbeInf->text(), tape);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // Submitting moves a right answer straight to Fermeture and a wrong one to Corrigee, and only
    // a wrong one counts in reponseFausse.
    QCOMPARE(w.etape(), juste ? CadreExercice::Etape::Fermeture : CadreExercice::Etape::Corrigee);
    QCOMPARE(m.etat.reponseFausse, juste ? 0 : 1);
    // A non-empty answer, right or wrong, raises no message box; only the blank answer of
    // rienEcrit does.
    QVERIFY(m.p.messages.isEmpty());
    w.done(0);
}

// debut is the start of the sentence shown; aGauche is whether it is left-aligned rather than
// centred. Rows with the elided Qu' expect the text to begin with a space, while Que rows do not.
void TstExercice3::phrases_data() {
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QList<QPoint>>("tirages");
    QTest::addColumn<QString>("debut");
    QTest::addColumn<bool>("aGauche");

    using namespace Tirages;
    // dormir: "au moins douze heures pendant les vacances." (44 characters)
    QTest::newRow("présent, Je") << "g"
                                 << "d" << 1 << dormir << "Je dors au moins" << true;
    QTest::newRow("pronominal, Je") << "g"
                                    << "d" << 1 << endormir << "Je m'endors après" << false;
    QTest::newRow("subjonctif, Je") << "g"
                                    << "b" << 1 << dormir << "Que je dorme au" << true;
    QTest::newRow("subjonctif, Il") << "g"
                                    << "b" << 3 << endormir << " Qu'il s'endorme après" << false;
    // Same verb and tense as the Il row; only the subject differs (11 against 3), yet the
    // alignment flips. The longer sentence goes left and the shorter one is centred.
    QTest::newRow("subjonctif, Alizé") << "g"
                                       << "b" << 11 << endormir << " Qu'Alizé s'endorme" << true;
    QTest::newRow("subjonctif, Michaël")
        << "g"
        << "b" << 10 << endormir << "Que Michaël s'endorme" << true;
    // 50 characters, counted with the empty subject and its space: centred.
    QTest::newRow("impératif") << "g"
                               << "c" << 1 << dormir << "Dors au moins" << false;
    QTest::newRow("impératif pronominal")
        << "g"
        << "c" << 5 << endormir << "Endormons-nous après" << false;
}

void TstExercice3::phrases() {
    QFETCH(QString, famille);
    QFETCH(QString, temps);
    QFETCH(int, sujet);
    QFETCH(QList<QPoint>, tirages);
    QFETCH(QString, debut);
    QFETCH(bool, aGauche);
    Monde m(3);
    // The group is always "c" here, so only family, tense, subject and drawing vary.
    m.poser("c", famille, temps, sujet, tirages);
    const QString complement = m.q.complement;
    exercice3 w(*m.ctx, nullptr, m.statut());
    w.show();
    const QString texte = w.phrase->text();
    QVERIFY2(texte.startsWith(debut), qPrintable(texte));
    // The label ends with the complement followed by one trailing space, whatever the tense or
    // subject.
    QVERIFY(texte.endsWith(QStringLiteral(" ") + complement + QStringLiteral(" ")));
    // The two flags are checked separately so that a label both left-aligned and centred, or
    // neither, fails.
    QCOMPARE(bool(w.phrase->alignment() & Qt::AlignLeft), aGauche);
    QCOMPARE(bool(w.phrase->alignment() & Qt::AlignHCenter), !aGauche);
    // Long or short as the rule counts it.
    QCOMPARE(JugementExercice3::aGauche(m.q, m.q.sujet), aGauche);
    w.done(0);
}

void TstExercice3::rienEcrit() {
    Monde m(3);
    m.poser("c", "g", "d", 1, Tirages::dormir);
    exercice3 w(*m.ctx, nullptr, m.statut());
    w.show();
    // Three spaces count as nothing written, so the answer is trimmed before the emptiness check.
    taper(w.verbeInf, QStringLiteral("   "));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu n'as rien écrit."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention !"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    // A blank answer writes nothing to the error record, and the step stays Question so that the
    // player can type again.
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    QCOMPARE(w.verbeInf->maxLength(), 20);
    QCOMPARE(w.verbeInf->toolTip(), QStringLiteral("Ecris ici le verbe"));
    w.done(0);
}

void TstExercice3::bonneReponse() {
    Monde m(3);
    m.poser("c", "g", "g", 1, Tirages::endormir);
    // Set to 1 so that the final check proves a right answer resets it to 0.
    m.q.accordEtre = 1;
    // OuvertureExercice must know exercise 3, or ouvrir would have no window to pass to the
    // callback.
    QVERIFY(OuvertureExercice::existe(3));
    bool sourire = false, aide = true;
    QString consigne;
    QColor fond;
    // ouvrir hands the open dialog to the callback. What the window shows is copied into locals
    // there and compared after ouvrir returns, because a QVERIFY inside the lambda only leaves the
    // lambda.
    m.ouvrir(3, [&](QDialog* d) {
        auto* w = qobject_cast<exercice3*>(d);
        QVERIFY(w);
        consigne = w->consigne->text();
        fond = w->palette().color(QPalette::Window);
        // Capitalised and without its pronoun, submitted with Return rather than a click: both
        // variants must still count as right.
        taper(w->verbeInf, QStringLiteral("Endormir"));
        QTest::keyClick(w->verbeInf, Qt::Key_Return);
        sourire = w->sourire->isVisible();
        aide = w->Command2->isEnabled();
    });
    QCOMPARE(consigne, QStringLiteral("Ecris le verbe de cette phrase à l'infinitif"));
    QCOMPARE(fond, QColor(0, 0, 255));
    QVERIFY(sourire);
    QVERIFY(!aide);
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QCOMPARE(m.q.accordEtre, 0);
    // A right answer leaves no modal window behind.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TstExercice3::mauvaiseReponse() {
    Monde m(3);
    m.poser("c", "g", "d", 5, Tirages::endormir);
    // The expected form carries no reflexive pronoun, while the record's sentence below reads
    // "Nous nous endormons".
    QCOMPARE(m.q.reponseAttendue, QStringLiteral("nous endormons"));
    const QString complement = m.q.complement;
    // Records what the window shows during the correction, before Suite closes it.
    struct {
        QString consigne, texte, aide;
        QColor couleurConsigne, couleurTexte;
        bool crayon = true;
    } vu;
    m.ouvrir(3, [&](QDialog* d) {
        auto* w = qobject_cast<exercice3*>(d);
        QVERIFY(w);
        // The conjugated form typed with a leading space is wrong even once trimmed.
        taper(w->verbeInf, QStringLiteral(" endormons"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        vu.consigne = w->consigne->text();
        vu.couleurConsigne = w->consigne->palette().color(QPalette::WindowText);
        // After a wrong answer the field is overwritten with the infinitive, pronoun included, in
        // red.
        vu.texte = w->verbeInf->text();
        vu.couleurTexte = w->verbeInf->palette().color(QPalette::Text);
        vu.crayon = w->Command1->isVisible();
        vu.aide = w->Command2->text();
        // Command2, relabelled Suite, ends the correction and lets ouvrir return.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    });
    QCOMPARE(vu.consigne, QStringLiteral("Voici la correction :"));
    QCOMPARE(vu.couleurConsigne, QColor(255, 0, 0));
    QCOMPARE(vu.texte, QStringLiteral("s'endormir"));
    QCOMPARE(vu.couleurTexte, QColor(255, 0, 0));
    QVERIFY(!vu.crayon);
    QCOMPARE(vu.aide, QStringLiteral("Suite"));

    const QList<LigneVue> l = lignesDuRecord(*m.erreurs);
    QCOMPARE(l.size(), 5);
    QCOMPARE(l[1].texte, QStringLiteral("Ecris le verbe de cette phrase à l'infinitif"));
    QVERIFY(l[1].gras);
    QCOMPARE(l[2].texte,
             QStringLiteral("      Nous nous endormons ") + complement + QStringLiteral(" "));
    QCOMPARE(l[2].couleur, QColor(0, 0, 0));
    QVERIFY(!l[2].gras);
    QCOMPARE(l[3].texte, QStringLiteral("Ta réponse :         endormons"));
    QCOMPARE(l[3].couleur, QColor(255, 0, 0));
    QVERIFY(l[3].gras);
    QCOMPARE(l[4].texte, QStringLiteral("Correction:         s'endormir"));
    QCOMPARE(l[4].couleur, QColor(0, 0, 255));
    QVERIFY(!l[4].gras);
    // Exactly one sound is played for the wrong answer.
    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});
    QCOMPARE(m.etat.scoreJoueur[1], 500);
    QCOMPARE(m.etat.reponseFausse, 1);
}

// One row per tense of the sweep, named after the tense's label.
void TstExercice3::balayageDuJugement_data() {
    QTest::addColumn<QChar>("temps");
    for (QChar t : BalayageVerbes::tousLesTemps)
        QTest::newRow(qPrintable(Temps::libelle(QString(t)))) << t;
}

// Questions of every family in one tense: the infinitive is right (a pronominal verb with
// or without its pronoun), every conjugated form of the verb is wrong.
void TstExercice3::balayageDuJugement() {
    QFETCH(QChar, temps);
    QStringList fautes;
    int questions = 0;
    // The callback runs once per question the sweep draws, with its game state and a name used in
    // fault messages.
    BalayageVerbes::balayer(3, QString(temps), 4, [&](const EtatJeu& etat, const Question& q,
                                                      const QString& nom) {
        ++questions;
        // The infinitive as drawn; for a pronominal verb, the bare infinitive is accepted too.
        QStringList admises{q.infinitif};
        if (!q.pronomInfinitif.isEmpty()) admises << q.infinitifSimple;
        // The spelling of the 1990 rectifications (connaitre, s'assoir) as well.
        for (const QString& a : QStringList(admises))
            if (!FormesAdmises::infinitifRectifie(a).isEmpty())
                admises << FormesAdmises::infinitifRectifie(a);
        // Faults from every question are collected before failing, so one run reports them all.
        fautes << BalayageVerbes::verifierTexte(
            [&q](const QString& t) { return JugementExercice3::estJuste(q, t); }, admises,
            BalayageVerbes::toutesLesFormes(etat, q), nom);
    });
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
    // Guards against a sweep that draws few or no questions and would pass with no faults.
    QVERIFY(questions > 100);
}

// infinitif is the verb as the catalogue spells it, and tape is what the player types.
void TstExercice3::orthographeRectifiee_data() {
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("juste");
    QTest::newRow("connaitre") << "connaître" << "connaitre" << true;
    QTest::newRow("connaître") << "connaître" << "connaître" << true;
    QTest::newRow("CONNAITRE") << "connaître" << "CONNAITRE" << true;
    QTest::newRow("paraitre") << "paraître" << "paraitre" << true;
    QTest::newRow("apparaitre") << "apparaître" << "apparaitre" << true;
    QTest::newRow("méconnaitre") << "méconnaître" << "méconnaitre" << true;
    // Dropping the acute accent is refused even though the circumflex may go.
    QTest::newRow("meconnaitre sans accent") << "méconnaître" << "meconnaitre" << false;
    QTest::newRow("accroitre") << "accroître" << "accroitre" << true;
    QTest::newRow("assoir") << "asseoir" << "assoir" << true;
    QTest::newRow("rassoir") << "rasseoir" << "rassoir" << true;
    QTest::newRow("s'assoir") << "s'asseoir" << "s'assoir" << true;
    // The rectified spelling may drop the pronoun, just as the traditional one may.
    QTest::newRow("assoir pour s'asseoir") << "s'asseoir" << "assoir" << true;
    QTest::newRow("se rassoir") << "se rasseoir" << "se rassoir" << true;
    QTest::newRow("asseoire") << "asseoir" << "asseoire" << false;
    QTest::newRow("connaitr") << "connaître" << "connaitr" << false;
    QTest::newRow("paraitre pour connaître") << "connaître" << "paraitre" << false;
    // croitre is the rectified spelling of croître, a different verb, so it is refused for croire.
    QTest::newRow("croire n'est pas croitre") << "croire" << "croitre" << false;
    QTest::newRow("plaire") << "plaire" << "plaire" << true;
}

// The verb conjugated by the catalogue in the present, third person.
void TstExercice3::orthographeRectifiee() {
    QFETCH(QString, infinitif);
    QFETCH(QString, tape);
    QFETCH(bool, juste);
    const Question q = BalayageVerbes::conjugue(infinitif, QStringLiteral("d"), 3, 3);
    // Fails early if the catalogue does not know the verb; otherwise estJuste would judge against
    // an empty question.
    QVERIFY2(!q.reponseAttendue.isEmpty(), qPrintable(infinitif));
    QCOMPARE(JugementExercice3::estJuste(q, tape), juste);
}

QTEST_MAIN(TstExercice3)
#include "tst_exercice3.moc"
