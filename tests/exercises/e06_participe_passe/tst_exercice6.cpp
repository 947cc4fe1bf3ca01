// Exercise 6 in its real window, offscreen: the infinitive shown, the past participle
// typed judged without agreement (être and pronominal verbs included), letter case and
// accents, a text of spaces judged rather than refused, the empty text box, the right
// answer's thumbs-up and the wrong answer's correction with its three record lines.
#include "exercises/MondeExercices2a7.h"
#include "exercises/BalayageVerbes.h"
#include "exercises/e06_participe_passe/JugementExercice6.h"
#include "exercises/e06_participe_passe/exercice6.h"
#include "state/ui/Fenetres.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Each _data slot is run by Qt Test before its twin, once per row it adds; the other slots run
// once.
class TstExercice6 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void balayageDuJugement_data();
    void balayageDuJugement();
    void reponses_data();
    void reponses();
    void rienEcrit();
    void bonneReponse();
    void mauvaiseReponse();
};

// Rows check that the typed participle is trimmed and compared without regard to case but with
// accents, and always in its unagreed form. With accord 0.75 for every row, Elle + endormie and
// Elles + allées are still wrong. Group "a", family "m" gives chanter.
void TstExercice6::reponses_data() {
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<QString>("famille");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QList<QPoint>>("tirages");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("juste");

    using namespace Tirages;
    // Subjects: 1 Je, 4 Elle, 8 Elles; the tense is the passé composé.
    QTest::newRow("dormi") << "c"
                           << "g" << 1 << dormir << "dormi" << true;
    QTest::newRow("DORMI") << "c"
                           << "g" << 1 << dormir << "DORMI" << true;
    QTest::newRow("entre des espaces") << "c"
                                       << "g" << 1 << dormir << "  dormi " << true;
    QTest::newRow("dormir") << "c"
                            << "g" << 1 << dormir << "dormir" << false;
    QTest::newRow("espaces seulement") << "c"
                                       << "g" << 1 << dormir << "   " << false;
    QTest::newRow("endormi, Elle") << "c"
                                   << "g" << 4 << endormir << "endormi" << true;
    QTest::newRow("endormie, accordé") << "c"
                                       << "g" << 4 << endormir << "endormie" << false;
    QTest::newRow("s'endormi") << "c"
                               << "g" << 1 << endormir << "s'endormi" << false;
    QTest::newRow("allé, Elles") << "c"
                                 << "W" << 8 << aller << "allé" << true;
    QTest::newRow("allées, accordé") << "c"
                                     << "W" << 8 << aller << "allées" << false;
    QTest::newRow("alle sans accent") << "c"
                                      << "W" << 8 << aller << "alle" << false;
    QTest::newRow("ALLÉ") << "c"
                          << "W" << 8 << aller << "ALLÉ" << true;
    QTest::newRow("chanté") << "a"
                            << "m" << 1 << chanter << "chanté" << true;
    QTest::newRow("chante") << "a"
                            << "m" << 1 << chanter << "chante" << false;
}

void TstExercice6::reponses() {
    QFETCH(QString, groupe);
    QFETCH(QString, famille);
    QFETCH(int, sujet);
    QFETCH(QList<QPoint>, tirages);
    QFETCH(QString, tape);
    QFETCH(bool, juste);
    Monde m(6);
    m.poser(groupe, famille, "g", sujet, tirages, 0.75);
    exercice6 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(w.phrase->text(), m.q.infinitif);
    // The line edit keeps exactly what was typed, spaces included, so any trimming happens only in
    // the judgment.
    taper(w.verbepp, tape);
    QCOMPARE(w.verbepp->text(), tape);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(w.etape(), juste ? CadreExercice::Etape::Fermeture : CadreExercice::Etape::Corrigee);
    QCOMPARE(m.etat.reponseFausse, juste ? 0 : 1);
    // No message appears even for the text of spaces only: it reaches the judgment and is counted
    // wrong, not refused as empty.
    QVERIFY(m.p.messages.isEmpty());
    w.done(0);
}

void TstExercice6::rienEcrit() {
    Monde m(6);
    // Tense "d" is used here; the empty box is refused before any judgment.
    m.poser("c", "g", "d", 1, Tirages::dormir);
    exercice6 w(*m.ctx, nullptr, m.statut());
    w.show();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu n'as rien écrit ! Recommence."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    // The box accepts at most 30 characters.
    QCOMPARE(w.verbepp->maxLength(), 30);
    QCOMPARE(w.verbepp->toolTip(), QStringLiteral("Ecris ici le verbe"));
    w.done(0);
}

void TstExercice6::bonneReponse() {
    Monde m(6);
    m.poser("c", "W", "e", 4, Tirages::aller);
    QVERIFY(OuvertureExercice::existe(6));
    struct {
        QString consigne, phrase, icone;
        QColor fond, couleurPhrase, couleurConsigne;
        bool sourire = false, aide = true;
    } vu;
    m.ouvrir(6, [&](QDialog* d) {
        auto* w = qobject_cast<exercice6*>(d);
        QVERIFY(w);
        vu.consigne = w->consigne->text();
        vu.couleurConsigne = w->consigne->palette().color(QPalette::WindowText);
        vu.phrase = w->phrase->text();
        vu.couleurPhrase = w->phrase->palette().color(QPalette::WindowText);
        vu.fond = w->palette().color(QPalette::Window);
        // Picture3 is looked up by object name; if it is missing, icone stays empty and its
        // comparison fails.
        if (auto* p = w->findChild<QLabel*>(QStringLiteral("Picture3"))) vu.icone = p->toolTip();
        // "Allé" is capitalised and is submitted with Return rather than a click, which covers
        // both the case rule and the key path.
        taper(w->verbepp, QStringLiteral("Allé"));
        QTest::keyClick(w->verbepp, Qt::Key_Return);
        vu.sourire = w->sourire->isVisible();
        vu.aide = w->Command2->isEnabled();
    });
    QCOMPARE(vu.consigne, QStringLiteral("Ecris le participe passé du verbe:"));
    QCOMPARE(vu.couleurConsigne, QColor(0x40, 0x40, 0x40));
    QCOMPARE(vu.phrase, QStringLiteral("aller"));
    QCOMPARE(vu.couleurPhrase, QColor(0, 0, 255));
    QCOMPARE(vu.fond, QColor(0xFF, 0xFF, 0xC0));
    QCOMPARE(vu.icone, QStringLiteral("Utilise le clavier "));
    QVERIFY(vu.sourire);
    QVERIFY(!vu.aide);
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    // No modal window may be left open once ouvrir has returned.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TstExercice6::mauvaiseReponse() {
    Monde m(6);
    m.poser("c", "g", "g", 4, Tirages::endormir, 0.75);
    struct {
        QString consigne, texte, aide;
        QColor couleurConsigne, couleurTexte;
        bool crayon = true;
    } vu;
    m.ouvrir(6, [&](QDialog* d) {
        auto* w = qobject_cast<exercice6*>(d);
        QVERIFY(w);
        // The trailing space is kept in the record line below, while the box shows the correction
        // in its place.
        taper(w->verbepp, QStringLiteral("endormie "));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        vu.consigne = w->consigne->text();
        vu.couleurConsigne = w->consigne->palette().color(QPalette::WindowText);
        vu.texte = w->verbepp->text();
        vu.couleurTexte = w->verbepp->palette().color(QPalette::Text);
        vu.crayon = w->Command1->isVisible();
        vu.aide = w->Command2->text();
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    });
    QCOMPARE(vu.consigne, QStringLiteral("Voici la correction :"));
    QCOMPARE(vu.couleurConsigne, QColor(255, 0, 0));
    // The box's text is replaced by the unagreed participle, drawn in red.
    QCOMPARE(vu.texte, QStringLiteral("endormi"));
    QCOMPARE(vu.couleurTexte, QColor(255, 0, 0));
    QVERIFY(!vu.crayon);
    QCOMPARE(vu.aide, QStringLiteral("Suite"));

    const QList<LigneVue> l = lignesDuRecord(*m.erreurs);
    QCOMPARE(l.size(), 4);
    QCOMPARE(l[1].texte, QStringLiteral("Ecris le participe passé du verbe:      S'ENDORMIR"));
    QCOMPARE(l[1].couleur, QColor(0, 0, 0));
    QVERIFY(l[1].gras);
    QCOMPARE(l[2].texte, QStringLiteral("Ta réponse :        endormie "));
    QCOMPARE(l[2].couleur, QColor(255, 0, 0));
    QVERIFY(l[2].gras);
    QCOMPARE(l[3].texte, QStringLiteral("Correction:         endormi"));
    QCOMPARE(l[3].couleur, QColor(0, 0, 255));
    QVERIFY(!l[3].gras);
    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});
    QCOMPARE(m.etat.reponseFausse, 1);
    QCOMPARE(m.etat.scoreJoueur[1], 500);
}

void TstExercice6::balayageDuJugement_data() {
    QTest::addColumn<QChar>("temps");
    // One row for each tense that BalayageVerbes::tousLesTemps lists, named by its label.
    for (QChar t : BalayageVerbes::tousLesTemps)
        QTest::newRow(qPrintable(Temps::libelle(QString(t)))) << t;
}

// Questions of every family in one tense: the past participle, as the passé composé of
// "Il" ends, is right; every other form of the verb (agreed participles, conjugated forms)
// is wrong.
void TstExercice6::balayageDuJugement() {
    QFETCH(QChar, temps);
    QStringList fautes;
    int questions = 0;
    BalayageVerbes::balayer(6, QString(temps), 4, [&](const EtatJeu& etat, const Question& q,
                                                      const QString& nom) {
        ++questions;
        // The same verb is conjugated in the passé composé for subject 3 (Il), whose expected
        // answer ends with the bare participle.
        const QList<Question> il = BalayageVerbes::conjuguer(etat, q, Temps::passeCompose, 3);
        if (il.isEmpty()) {
            fautes << nom + "pas de passé composé";
            return;
        }
        // simplified collapses the spaces, and section(-1) keeps the last word, so an answer such
        // as "a dormi" gives "dormi".
        const QString participe = il.first().reponseAttendue.simplified().section(QLatin1Char(' '), -1);
        // Only the participle is given as accepted, and the verb's other forms are checked against
        // the judgment; any mismatch comes back as fault lines added to fautes.
        fautes << BalayageVerbes::verifierTexte(
            [&q](const QString& t) { return JugementExercice6::estJuste(q, t); }, {participe},
            BalayageVerbes::toutesLesFormes(etat, q), nom);
    });
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
    QVERIFY(questions > 100);
}

QTEST_MAIN(TstExercice6)
#include "tst_exercice6.moc"
