// Exercise 17, the personal pronoun for a subject: the pronouns admitted for each of the
// engine's subjects, the subject draw that never gives a pronoun, and the real window
// offscreen with a right and a wrong choice.
#include "exercises/Monde14a19.h"
#include "exercises/BalayageVerbes.h"
#include "exercises/cadre/CadreExercice.h"
#include "exercises/e17_pronom_personnel/exercice17.h"
#include "exercises/OuvertureExercice.h"
#include "exercises/e17_pronom_personnel/PronomsExercice17.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Essais14a19;
using PronomsExercice17::PronomsAdmis;

// Qt Test cases for exercise 17, on the pronouns admitted per subject, the subject draw and the
// window's question, correction and closing paths. Each case builds its own Monde, so forced
// draws, journal and score never carry from one case to the next.
class TstExercice17 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void balayageDuJugement_data();
    void balayageDuJugement();
    void sujetsSansRepetition_data();
    void sujetsSansRepetition();
    void pronoms_data();
    void pronoms();
    void correction();
    void tirageSansPronom();
    void tirageBorne();
    void fenetre();
    void rienChoisi();
    void bonneReponse();
    void mauvaiseReponse();
    void ouvertureParLePlateau();
};

// Each row gives a subject number, the text Sujets must give for it, and the pronouns that count
// as right. Unlisted pronouns must be refused.
void TstExercice17::pronoms_data() {
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("justes");
    // Turns UTF-8 literals into a QStringList, so each row can list its right pronouns as a brace
    // list.
    const auto l = [](std::initializer_list<const char*> p) {
        QStringList s;
        for (const char* c : p)
            s << QString::fromUtf8(c);
        return s;
    };
    QTest::newRow("Michaël") << 10 << "Michaël" << l({"il"});
    QTest::newRow("Alizé") << 11 << "Alizé" << l({"elle"});
    // A plural subject of unknown gender: the only row here with two right pronouns.
    QTest::newRow("Les enfants") << 12 << "Les enfants" << l({"ils", "elles"});
    QTest::newRow("Toi et moi") << 13 << "Toi et moi" << l({"nous"});
    QTest::newRow("Marc et toi") << 16 << "Marc et toi" << l({"vous"});
    QTest::newRow("Ton père et ta mère") << 17 << "Ton père et ta mère" << l({"ils"});
    QTest::newRow("Quelques-unes") << 22 << "Quelques-unes" << l({"elles"});
    QTest::newRow("Quelqu'un") << 23 << "Quelqu'un" << l({"il"});
    QTest::newRow("Cette élève") << 28 << "Cette élève" << l({"elle"});
    QTest::newRow("Annie, Corinne et Jeanne") << 30 << "Annie, Corinne et Jeanne" << l({"elles"});
    // A collective noun takes the singular feminine pronoun, whatever number it suggests.
    QTest::newRow("La foule") << 32 << "La foule" << l({"elle"});
    QTest::newRow("Marie et Joanna") << 37 << "Marie et Joanna" << l({"elles"});
}

// Rebuilds the 2×2 agreement table from the subject's four flags. The first index is gender (0
// masculine, 1 feminine) and the second is number (0 singular, 1 plural). All eight pronouns are
// then checked against the expected set.
void TstExercice17::pronoms() {
    QFETCH(int, sujet);
    QFETCH(QString, texte);
    QFETCH(QStringList, justes);
    const Sujet& s = Sujets::sujet(sujet);
    QCOMPARE(Sujets::texte(sujet), texte);
    std::array<std::array<int, 2>, 2> accord{};
    accord[0][0] = s.ms;
    accord[1][0] = s.fs;
    accord[0][1] = s.mp;
    accord[1][1] = s.fp;
    const PronomsAdmis a = PronomsExercice17::pronomsAdmis(s.personne, accord);
    const QStringList tous{QStringLiteral("je"),   QStringLiteral("tu"),   QStringLiteral("il"),
                           QStringLiteral("elle"), QStringLiteral("nous"), QStringLiteral("vous"),
                           QStringLiteral("ils"),  QStringLiteral("elles")};
    for (const QString& p : tous)
        QVERIFY2(PronomsExercice17::estJuste(p, a) == justes.contains(p), qPrintable(p));
    // An empty choice is never right, whatever the subject.
    QVERIFY(!PronomsExercice17::estJuste(QString(), a));
}

void TstExercice17::correction() {
    std::array<std::array<int, 2>, 2> mixte{};
    // Both plural flags are set, as for a mixed group at person 6. Both plural pronouns are
    // admitted, and the correction joins them with "ou".
    mixte[0][1] = 1;
    mixte[1][1] = 1;
    QCOMPARE(PronomsExercice17::correction(PronomsExercice17::pronomsAdmis(6, mixte)),
             QStringLiteral("ils ou elles"));
    std::array<std::array<int, 2>, 2> feminin{};
    feminin[1][0] = 1;
    // A single admitted pronoun comes back with two trailing spaces. mauvaiseReponse sees the same
    // spaces in the journal line.
    QCOMPARE(PronomsExercice17::correction(PronomsExercice17::pronomsAdmis(3, feminin)),
             QStringLiteral("elle  "));
}

void TstExercice17::tirageSansPronom() {
    // Subjects 1..9 drawn first are refused; the tense is emptied.
    Monde m;
    m.etat.difficulteJoueur[1] = Difficulte::NiveauI;
    // Sets a tense beforehand, to show that the draw empties it.
    m.q.tempsDemande = QStringLiteral("au PRÉSENT");
    // Draws out of 12: 1, 9 and 3 are pronoun subjects and are redrawn, and 11 is kept. The
    // question therefore ends on Alizé.
    m.p.forcer({{1, 12}, {9, 12}, {3, 12}, {11, 12}});
    // The engine writes into m.q, which is what the checks below read.
    Moteur moteur = m.ctx->moteur();
    PronomsExercice17::tirerSujetNonPronom(moteur);
    QCOMPARE(m.q.numSujet, 11);
    QCOMPARE(m.q.sujet, QStringLiteral("Alizé"));
    QCOMPARE(m.q.tempsDemande, QString());
    // At Niveau I, only Michaël, Alizé and Les enfants can come.
    for (int i = 0; i < 300; ++i) {
        PronomsExercice17::tirerSujetNonPronom(moteur);
        QVERIFY(m.q.numSujet >= 10 && m.q.numSujet <= 12);
    }
}

void TstExercice17::tirageBorne() {
    // A chance source that only ever gives "Je" cannot hang the window.
    Monde m;
    // Queues 400 draws of 1 out of 37, and every one of them is refused.
    for (int i = 0; i < 400; ++i)
        m.p.forcer(1, 37);
    Moteur moteur = m.ctx->moteur();
    PronomsExercice17::tirerSujetNonPronom(moteur);
    // Even so, the draw ends on a non-pronoun subject whose text matches its number.
    QVERIFY(m.q.numSujet > 9);
    QCOMPARE(m.q.sujet, Sujets::texte(m.q.numSujet));
    QCOMPARE(m.q.modeCorrection, 0);
}

void TstExercice17::sujetsSansRepetition_data() {
    // ecart is how many preceding subjects a new one must differ from. With only three subjects at
    // Niveau I, at most two can be kept out.
    QTest::addColumn<bool>("niveauUn");
    QTest::addColumn<int>("ecart");
    QTest::newRow("Niveau II: 28 sujets") << false << 4;
    QTest::newRow("Niveau I: 3 sujets") << true << 2;
}

// Windows opened one after the other in a game: a subject comes back only after `ecart`
// others (it could come four times in a row before).
void TstExercice17::sujetsSansRepetition() {
    QFETCH(bool, niveauUn);
    QFETCH(int, ecart);
    Monde m;
    m.etat.difficulteJoueur[1] = niveauUn ? Difficulte::NiveauI : Difficulte::NiveauII;
    QStringList sujets;
    // Fifteen windows share one Monde, so each constructor's draw sees the subjects drawn before
    // it. The windows are never shown, because the constructor alone draws.
    for (int i = 0; i < 15; ++i) {
        exercice17 w(*m.ctx);
        sujets << m.q.sujet;
    }
    // The window looks back at most ecart subjects. For example, with ecart 4: at i 1 it checks
    // item 0, and at i 6 it checks items 2 to 5.
    for (int i = 1; i < sujets.size(); ++i)
        QVERIFY2(!sujets.mid(qMax(0, i - ecart), qMin(i, ecart)).contains(sujets.at(i)),
                 qPrintable(sujets.join(QStringLiteral(", "))));
}

void TstExercice17::fenetre() {
    Monde m;
    // 2 is a pronoun subject and is redrawn, so the next forced value, 12 (Les enfants), is used.
    m.p.forcer({{2, 37}, {12, 37}});
    exercice17 w(*m.ctx);
    w.show();
    QCOMPARE(w.Label1->text(), QStringLiteral("Les enfants"));
    QCOMPARE(w.consigne->text(),
             QStringLiteral("A quel pronom personnel correspond ce groupe sujet :"));
    QCOMPARE(w.consigne->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    QCOMPARE(w.Label1->palette().color(QPalette::WindowText), bleu);
    QCOMPARE(w.Label1->font().pointSizeF(), 20.25);
    QCOMPARE(w.choixPron->font().pointSizeF(), 20.25);
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    QStringList items;
    for (int i = 0; i < w.choixPron->count(); ++i)
        items << w.choixPron->itemText(i);
    QCOMPARE(items,
             (QStringList{QStringLiteral("je"), QStringLiteral("tu"), QStringLiteral("il"),
                          QStringLiteral("elle"), QStringLiteral("nous"), QStringLiteral("vous"),
                          QStringLiteral("ils"), QStringLiteral("elles")}));
    // Nothing is preselected, so the player has to choose; rienChoisi relies on this.
    QCOMPARE(w.choixPron->currentIndex(), -1);
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Picture7"))->toolTip(),
             QStringLiteral("Utilise la souris"));
    // Each main widget must lie inside the dialog's rectangle.
    for (QWidget* c : {static_cast<QWidget*>(w.consigne), static_cast<QWidget*>(w.Label1),
                       static_cast<QWidget*>(w.choixPron), static_cast<QWidget*>(w.Command1)})
        QVERIFY2(w.rect().contains(c->geometry()), qPrintable(c->objectName()));
    w.done(0);
}

void TstExercice17::rienChoisi() {
    Monde m;
    m.p.forcer(10, 37);
    exercice17 w(*m.ctx);
    w.show();
    // Clicking with no choice shows a message instead of judging. Nothing is journaled, and the
    // step stays at Question.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu n'as rien choisi !\r\n\r\n Recommence."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    w.done(0);
}

void TstExercice17::bonneReponse() {
    Monde m;
    // Les enfants: "elles" is one of its two right pronouns.
    m.p.forcer(12, 37);
    exercice17 w(*m.ctx, nullptr, m.statut());
    w.show();
    choisirDansListe(w.choixPron, QStringLiteral("elles"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QVERIFY(w.sourire->isVisible());
    QVERIFY(!w.Command2->isEnabled());
    // The window closes by itself after showing the smile; QTRY waits for that.
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(m.etat.reponseFausse, 0);
    // A right answer plays no sound.
    QVERIFY(m.p.sons.isEmpty());
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
}

void TstExercice17::mauvaiseReponse() {
    Monde m;
    // Marie et Joanna: only "elles" is right, so "ils" is wrong.
    m.p.forcer(37, 37);
    exercice17 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(w.Label1->text(), QStringLiteral("Marie et Joanna"));
    choisirDansListe(w.choixPron, QStringLiteral("ils"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    // A wrong answer plays exactly one sound.
    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    QCOMPARE(m.etat.reponseFausse, 1);
    const QList<Ligne> attendues{
        {QStringLiteral("A quel pronom personnel correspond ce groupe sujet :   Marie et Joanna"),
         noir, true},
        {QStringLiteral("Ta réponse :        ILS"), rouge, true},
        {QStringLiteral("Correction :         elles  "), bleu, false},
    };
    // The journal starts with an empty line, then holds the question with its subject, the answer
    // in capitals, and the correction.
    const QList<Ligne> vues = lignes(m.erreurs->rtb(1));
    QCOMPARE(vues.value(0).texte, QString());
    QCOMPARE(vues.mid(1), attendues);
    QVERIFY(!w.Command1->isVisible());
    QCOMPARE(w.Command2->text(), QStringLiteral("Suite"));
    QCOMPARE(w.Command2->toolTip(), QStringLiteral("Suite du jeu."));
    QCOMPARE(w.consigne->text(), QStringLiteral(" Voici la correction "));
    QCOMPARE(w.consigne->palette().color(QPalette::WindowText), rouge);
    QCOMPARE(w.choixPron->palette().color(QPalette::ButtonText), rouge);
    // In the correction, the list keeps only the right pronoun followed by an empty item, with the
    // right pronoun selected.
    QCOMPARE(w.choixPron->count(), 2);
    QCOMPARE(w.choixPron->itemText(0), QStringLiteral("elles"));
    QCOMPARE(w.choixPron->itemText(1), QString());
    QCOMPARE(w.choixPron->currentIndex(), 0);
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});

    // Suite closes the window and restores the instruction's white text.
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.consigne->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(m.etat.scoreJoueur[1], 500);
}

void TstExercice17::ouvertureParLePlateau() {
    QVERIFY(OuvertureExercice::existe(17));
    Monde m;
    m.p.forcer(12, 37);
    Filet filet;
    // The timer is parented to portee, so its slot is dropped if the test returns early.
    QObject portee;
    QStringList correction;
    // Fires once ouvrir's modal loop runs and finds the dialog as the active modal widget. It
    // answers wrong, copies the corrected list, then clicks Suite so that ouvrir can return.
    QTimer::singleShot(0, &portee, [&] {
        auto* w = qobject_cast<exercice17*>(QApplication::activeModalWidget());
        if (!w) return;
        choisirDansListe(w->choixPron, QStringLiteral("nous"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        for (int i = 0; i < w->choixPron->count(); ++i)
            correction << w->choixPron->itemText(i);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    });
    OuvertureExercice::ouvrir(*m.ctx, 17, nullptr, m.statut());
    // With two admitted pronouns, the corrected list holds both and no empty item.
    QCOMPARE(correction, (QStringList{QStringLiteral("ils"), QStringLiteral("elles")}));
    // Index 3 is the correction line: it comes after the empty line, the question and the answer.
    QCOMPARE(lignes(m.erreurs->rtb(1)).value(3).texte,
             QStringLiteral("Correction :         ils ou elles"));
    QCOMPARE(m.etat.reponseFausse, 1);
}

void TstExercice17::balayageDuJugement_data() {
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QStringList>("justes");
    // The pronoun a teacher would give each subject that is not itself a pronoun.
    const QList<QPair<int, QStringList>> table{
        {10, {"il"}},   {11, {"elle"}}, {12, {"ils", "elles"}}, {13, {"nous"}},
        {14, {"nous"}}, {15, {"vous"}}, {16, {"vous"}},         {17, {"ils"}},
        {18, {"ils"}},  {19, {"vous"}}, {20, {"nous"}},         {21, {"nous"}},
        {22, {"elles"}}, {23, {"il"}},  {24, {"ils"}},          {25, {"elles"}},
        {26, {"ils"}},  {27, {"il"}},   {28, {"elle"}},         {29, {"ils"}},
        {30, {"elles"}}, {31, {"il"}},  {32, {"elle"}},         {33, {"ils"}},
        {34, {"il"}},   {35, {"ils"}},  {36, {"elles"}},        {37, {"elles"}}};
    // Rows are named by the subject's text. Subjects 1 to 9 are left out because the draw refuses
    // them.
    for (const auto& [n, justes] : table)
        QTest::newRow(qPrintable(Sujets::texte(n))) << n << justes;
}

// Every subject the window can draw: among the eight personal pronouns, exactly the ones
// that replace it are right.
void TstExercice17::balayageDuJugement() {
    QFETCH(int, sujet);
    QFETCH(QStringList, justes);
    Monde m;
    // Forcing the subject's number as the first draw makes the draw keep it, as the next
    // comparison checks. The judgement then runs on the question's own person and agreement.
    m.p.forcer(sujet, 37);
    Moteur moteur = m.ctx->moteur();
    PronomsExercice17::tirerSujetNonPronom(moteur);
    QCOMPARE(m.q.numSujet, sujet);
    const PronomsExercice17::PronomsAdmis admis =
        PronomsExercice17::pronomsAdmis(m.q.numPersonne, m.q.accordSujet);
    // Each of the eight pronouns must be right exactly when the row lists it.
    for (const char* pronom : {"je", "tu", "il", "elle", "nous", "vous", "ils", "elles"}) {
        const QString choix = QString::fromUtf8(pronom);
        QCOMPARE(PronomsExercice17::estJuste(choix, admis), justes.contains(choix));
    }
    QVERIFY(!PronomsExercice17::estJuste(QString(), admis));
}

QTEST_MAIN(TstExercice17)
#include "tst_exercice17.moc"
