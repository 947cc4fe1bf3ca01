// Exercise 12, gender and number of a subject: the rule on the real subject table, then
// the real window offscreen, for a right answer, a wrong one and the forgotten boxes.
#include "exercises/Monde8a13.h"
#include "exercises/e12_genre_nombre/JugementExercice12.h"
#include "exercises/e12_genre_nombre/exercice12.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <iterator>

using JugementExercice12::Cases;

namespace {
// The boxes of a text of letters "mfsp".
Cases cases(const QString& lettres) {
    // Each letter ticks one box: m is index 0, f is 1, s is 2 and p is 3, the same order as
    // Check1(0) to Check1(3). Other letters are ignored, so "" gives four false boxes and "mp"
    // gives {true, false, false, true}.
    return {lettres.contains(QLatin1Char('m')), lettres.contains(QLatin1Char('f')),
            lettres.contains(QLatin1Char('s')), lettres.contains(QLatin1Char('p'))};
}

// Builds the agreements from the subject's four flags in the raw table, grouped by gender and then
// by number. The outer pair is masculine {ms, mp} and the inner second pair is feminine {fs, fp}.
JugementExercice12::Accords accords(int numSujet) {
    const Sujet& s = Sujets::sujet(numSujet);
    return {{{s.ms, s.mp}, {s.fs, s.fp}}};
}

// The colour the window paints a widget's text with, which the tests compare to check red, blue,
// black or white captions and boxes.
QColor texte(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// Sends a real mouse click to each box named in lettres, 8 pixels in from the corner, so the
// window's own click handling runs. A click toggles a box, so this ticks only boxes that start
// unticked, as they do in a fresh window.
void cocher(exercice12* w, const QString& lettres) {
    const Cases c = cases(lettres);
    for (int i = 0; i < 4; ++i)
        if (c[size_t(i)]) QTest::mouseClick(w->Check1(i), Qt::LeftButton, {}, QPoint(8, 8));
}
} // namespace

// Each private slot is one QtTest case, and a slot ending in _data supplies the rows of the slot
// of the same name. The cases go from the pure judging rules to subject drawing, and then to the
// live window.
class TstExercice12 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jugement_data();
    void jugement();
    void sujetsDemandes_data();
    void sujetsDemandes();
    void fenetresSansPrenom();
    void prenomTireDeNouveau();
    void balayageDuJugement_data();
    void balayageDuJugement();
    void motsDuRecord();
    void fenetre();
    void bonneReponse();
    void mauvaiseReponse();
    void casesOubliees_data();
    void casesOubliees();
    void aideRemetLesCasesEnNoir();
};

// Columns: the subject number, the letters the taught agreements admit (in m f s p order), the
// letters the pupil ticks, and whether that answer must be judged right.
void TstExercice12::jugement_data() {
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("admis");
    QTest::addColumn<QString>("coche");
    QTest::addColumn<bool>("juste");
    QTest::newRow("Je: m f s") << 1 << "mfs"
                               << "mfs" << true;
    QTest::newRow("Je: tout coché") << 1 << "mfs"
                                    << "mfsp" << false;
    // A "Je" is a boy or a girl: one gender ticked was wrong before, right now.
    QTest::newRow("Je: masculin seul") << 1 << "mfs"
                                       << "ms" << true;
    QTest::newRow("Je: féminin seul") << 1 << "mfs"
                                      << "fs" << true;
    QTest::newRow("Tu: féminin seul") << 2 << "mfs"
                                      << "fs" << true;
    QTest::newRow("Je: masculin sans nombre") << 1 << "mfs"
                                              << "m" << false;
    QTest::newRow("Je: masculin pluriel") << 1 << "mfs"
                                          << "mp" << false;
    QTest::newRow("Il: m s") << 3 << "ms"
                             << "ms" << true;
    QTest::newRow("Il: m f s") << 3 << "ms"
                               << "mfs" << false;
    QTest::newRow("Les enfants: m f p") << 12 << "mfp"
                                        << "mfp" << true;
    QTest::newRow("Les enfants: m p") << 12 << "mfp"
                                      << "mp" << true;
    QTest::newRow("Nous: f p") << 5 << "mfp"
                               << "fp" << true;
    QTest::newRow("Nous: f s") << 5 << "mfp"
                               << "fs" << false;
    QTest::newRow("Ils: m p") << 7 << "mp"
                              << "mp" << true;
    QTest::newRow("Ils: m f p") << 7 << "mp"
                                << "mfp" << false;
    QTest::newRow("Marie et Joanna: f p") << 37 << "fp"
                                          << "fp" << true;
    // "On" is masculine singular in school grammar: féminin was accepted before.
    QTest::newRow("On: m s") << 9 << "ms"
                             << "ms" << true;
    QTest::newRow("On: f s") << 9 << "ms"
                             << "fs" << false;
    QTest::newRow("On: m f s") << 9 << "ms"
                               << "mfs" << false;
    QTest::newRow("Elles: m p") << 8 << "fp"
                                << "mp" << false;
    QTest::newRow("Nous: m f p") << 5 << "mfp"
                                 << "mfp" << true;
    QTest::newRow("Toi et lui: m p") << 15 << "mp"
                                     << "mp" << true;
    QTest::newRow("Cette élève: f s") << 28 << "fs"
                                      << "fs" << true;
    QTest::newRow("Cette élève: f p") << 28 << "fs"
                                      << "fp" << false;
}

// The subject's table agreements first go through accordsEnseignes. The test checks what that
// admits, then the verdict on the ticked boxes against it. For example, subject 9 admits "ms", so
// ticking "fs" must be wrong.
void TstExercice12::jugement() {
    QFETCH(int, sujet);
    QFETCH(QString, admis);
    QFETCH(QString, coche);
    QFETCH(bool, juste);
    const JugementExercice12::Accords a = JugementExercice12::accordsEnseignes(sujet, accords(sujet));
    QCOMPARE(JugementExercice12::ecrire(JugementExercice12::admises(a)).lettres, admis);
    QCOMPARE(JugementExercice12::estJuste(cases(coche), a), juste);
}

// One row per subject, giving whether the exercise asks it and what it teaches. The row name is
// the subject's own text, so a failing row names the subject.
void TstExercice12::sujetsDemandes_data() {
    QTest::addColumn<int>("sujet");
    QTest::addColumn<bool>("demande");
    QTest::addColumn<QString>("admis"); // the genders and numbers taught, "mfsp" order
    // Every subject of the table. A first name shows its gender only to whoever knows the
    // name: such a subject is not asked ("Alizé" was).
    const struct {
        int sujet;
        bool demande;
        const char* admis;
    } lignes[] = {
        {1, true, "mfs"},   {2, true, "mfs"},   {3, true, "ms"},    {4, true, "fs"},
        {5, true, "mfp"},   {6, true, "mfp"},   {7, true, "mp"},    {8, true, "fp"},
        {9, true, "ms"},    {10, false, "ms"},  {11, false, "fs"},  {12, true, "mfp"},
        {13, true, "mfp"},  {14, true, "mfp"},  {15, true, "mp"},   {16, false, "mp"},
        {17, true, "mp"},   {18, true, "mp"},   {19, true, "mp"},   {20, true, "mp"},
        {21, true, "mfp"},  {22, true, "fp"},   {23, true, "ms"},   {24, true, "mp"},
        {25, true, "fp"},   {26, true, "mp"},   {27, true, "ms"},   {28, true, "fs"},
        {29, false, "mp"},  {30, false, "fp"},  {31, true, "ms"},   {32, true, "fs"},
        {33, true, "mp"},   {34, true, "ms"},   {35, true, "mp"},   {36, true, "fp"},
        {37, false, "fp"},
    };
    // The table must list every subject, so adding one to Sujets stops the build until a row is
    // added here.
    static_assert(std::size(lignes) == Sujets::nombre);
    for (const auto& l : lignes)
        QTest::newRow(qPrintable(Sujets::texte(l.sujet)))
            << l.sujet << l.demande << QString::fromLatin1(l.admis);
}

// Both facts come from JugementExercice12 and not from the window, so this case does not depend on
// drawing.
void TstExercice12::sujetsDemandes() {
    QFETCH(int, sujet);
    QFETCH(bool, demande);
    QFETCH(QString, admis);
    QCOMPARE(JugementExercice12::sujetDemande(sujet), demande);
    const JugementExercice12::Accords a = JugementExercice12::accordsEnseignes(sujet, accords(sujet));
    QCOMPARE(JugementExercice12::ecrire(JugementExercice12::admises(a)).lettres, admis);
}

// Windows drawn at both levels with the game's random source: every subject shown is one
// the exercise asks, and every subject it asks comes up.
void TstExercice12::fenetresSansPrenom() {
    // Collects the text of every subject shown across all rounds, for the coverage check at the
    // end.
    QSet<QString> vus;
    for (int tour = 0; tour < 600; ++tour) {
        Monde8a13 m;
        // Odd rounds play at NiveauI and even rounds at NiveauII, so both levels draw about 300
        // windows.
        m.etat.difficulteJoueur[1] = tour % 2 ? Difficulte::NiveauI : Difficulte::NiveauII;
        // Advances the shared random source once per round before the window draws, so each window
        // starts from a different point of the sequence.
        for (int i = 0; i < tour; ++i)
            m.p.aleatoire();
        exercice12 w(*m.ctx);
        // The failure message is the subject shown, so a subject that should not be asked is named
        // in the log.
        QVERIFY2(JugementExercice12::sujetDemande(m.q.numSujet), qPrintable(w.pronom->text()));
        QCOMPARE(w.pronom->text(), Sujets::texte(m.q.numSujet));
        vus.insert(w.pronom->text());
        w.done(0);
    }
    // Every subject the exercise asks must have appeared at least once in the 600 windows. A
    // subject never drawn fails with its own text.
    for (int n = 1; n <= Sujets::nombre; ++n)
        if (JugementExercice12::sujetDemande(n)) QVERIFY2(vus.contains(Sujets::texte(n)), qPrintable(Sujets::texte(n)));
}

// A first name drawn is drawn again; "On" ticked feminine is corrected to masculine
// singular.
void TstExercice12::prenomTireDeNouveau() {
    Monde8a13 m;
    // Forces two draws. The first, subject 11, is not asked, so the window must draw again and
    // take subject 9.
    m.p.forcer({{11, 37}, {9, 37}}); // Alizé, then On
    exercice12 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(w.pronom->text(), QStringLiteral("On"));
    // Subject 9 admits only masculine singular, so feminine singular is wrong. This is the case
    // the data row "On: f s" also covers.
    cocher(&w, QStringLiteral("fs"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.etat.reponseFausse, 1);
    QCOMPARE(lignesVues(m.erreurs->rtb(1)).value(4).texte,
             QStringLiteral("Correction:         masculin singulier "));
    // After a wrong answer the window shows the taught boxes ticked, so masculine is ticked and
    // feminine is not.
    QVERIFY(w.Check1(0)->isChecked() && !w.Check1(1)->isChecked());
    // Leaves the correction step so the window can close.
    QTest::mouseClick(w.Command2, Qt::LeftButton);
}

// One row per subject number, from 1 to Sujets::nombre.
void TstExercice12::balayageDuJugement_data() {
    QTest::addColumn<int>("sujet");
    for (int n = 1; n <= Sujets::nombre; ++n)
        QTest::newRow(qPrintable(Sujets::texte(n))) << n;
}

// Every subject of the table with each of the sixteen ways to tick the boxes: right
// exactly when one or more genders are ticked, all of them genders the subject admits, and
// the numbers ticked are the subject's own.
void TstExercice12::balayageDuJugement() {
    // This sweep passes the table's own agreements straight to estJuste, without accordsEnseignes.
    QFETCH(int, sujet);
    const Sujet& s = Sujets::sujet(sujet);
    // Each of the four flags is true when either agreement that involves it is true.
    const bool masculin = s.ms || s.mp;
    const bool feminin = s.fs || s.fp;
    const bool singulier = s.ms || s.fs;
    const bool pluriel = s.mp || s.fp;
    int justes = 0;
    // The bits follow the cases() order: bit 0 is m, bit 1 is f, bit 2 is s and bit 3 is p. For
    // example, bits 5 means m and s ticked.
    for (int bits = 0; bits < 16; ++bits) {
        const Cases c{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
        // The gender is right when at least one gender box is ticked and every ticked gender is
        // one the subject has.
        const bool genre = (c[0] || c[1]) && (!c[0] || masculin) && (!c[1] || feminin);
        // The number must match exactly: each number box is ticked if and only if the subject has
        // that number.
        const bool nombre = c[2] == singulier && c[3] == pluriel;
        QCOMPARE(JugementExercice12::estJuste(c, accords(sujet)), genre && nombre);
        justes += genre && nombre;
    }
    // One right answer per gender the subject admits, and one with both.
    QCOMPARE(justes, masculin && feminin ? 3 : 1);
}

// The words in the record come in m f s p order, each followed by a space. Gender counts as shown
// when either gender box is ticked, and number when either number box is ticked.
void TstExercice12::motsDuRecord() {
    QCOMPARE(JugementExercice12::ecrire(cases(QStringLiteral("mfsp"))).mots,
             QStringLiteral("masculin féminin singulier pluriel "));
    QCOMPARE(JugementExercice12::ecrire(cases(QStringLiteral("mp"))).mots,
             QStringLiteral("masculin pluriel "));
    QVERIFY(!JugementExercice12::genreIndique(cases(QStringLiteral("sp"))));
    QVERIFY(!JugementExercice12::nombreIndique(cases(QStringLiteral("mf"))));
    QVERIFY(JugementExercice12::genreIndique(cases(QStringLiteral("f"))));
    QVERIFY(JugementExercice12::nombreIndique(cases(QStringLiteral("p"))));
}

void TstExercice12::fenetre() {
    Monde8a13 m;
    // The imperative is requested here to show that the subject draw switches to the present
    // anyway.
    m.q.tempsDemande = Temps::imperatif;
    // Forces the draw to subject 36. The test then expects "Toutes", which admits only feminine
    // plural.
    m.p.forcer(36, 37);
    exercice12 w(*m.ctx);
    w.show();
    // The subject is drawn in the present, so that the imperative's subjects never replace
    // it: "Toutes" stays itself.
    QCOMPARE(m.q.tempsDemande, QStringLiteral("au PRÉSENT"));
    QCOMPARE(w.pronom->text(), QStringLiteral("Toutes"));
    QCOMPARE(texte(w.pronom), QColor(0, 0, 255));
    QCOMPARE(w.consigne(0)->text(),
             QStringLiteral("Coche le genre et le nombre de ce groupe sujet."));
    QCOMPARE(texte(w.consigne(0)), QColor(255, 255, 255));
    QVERIFY(w.consigne(0)->font().italic());
    QCOMPARE(w.cadreGenre->title(), QStringLiteral("Genre"));
    QCOMPARE(w.cadreNombre->title(), QStringLiteral("Nombre"));
    QCOMPARE(w.Check1(0)->text(), QStringLiteral("Masculin "));
    QCOMPARE(w.Check1(1)->text(), QStringLiteral("Féminin "));
    QCOMPARE(w.Check1(2)->text(), QStringLiteral("Singulier"));
    QCOMPARE(w.Check1(3)->text(), QStringLiteral("Pluriel"));
    QCOMPARE(w.Check1(1)->parentWidget(), w.cadreGenre);
    QCOMPARE(w.Check1(3)->parentWidget(), w.cadreNombre);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!w.Check1(i)->isChecked());
    // The expected answer, as letters and as record words, is what a wrong answer's correction
    // would show.
    QCOMPARE(w.attendu().lettres, QStringLiteral("fp"));
    QCOMPARE(w.attendu().mots, QStringLiteral("féminin pluriel "));
    // Looked up by object name, so renaming the widget breaks this check.
    auto* picto = w.findChild<QLabel*>(QStringLiteral("Picture7"));
    QVERIFY(picto);
    QCOMPARE(picto->toolTip(), QStringLiteral("Utilise la souris"));
    QVERIFY(w.findChild<QFrame*>(QStringLiteral("Frame3")));
    // Everything the pupil needs lies inside the window.
    for (QWidget* c : {static_cast<QWidget*>(w.pronom), static_cast<QWidget*>(w.cadreNombre),
                       static_cast<QWidget*>(w.Command1), static_cast<QWidget*>(w.consigne(0))})
        QVERIFY(w.rect().contains(c->geometry()));
    w.done(0);
}

void TstExercice12::bonneReponse() {
    Monde8a13 m;
    m.p.forcer(1, 37);
    // Both flags start at the opposite of the expected value, so the test fails if the callback
    // never runs.
    bool pouce = false;
    bool aide = true;
    // The window's state is read inside the callback while the window is still open, and checked
    // once the callback returns.
    ouvrirEtJouer<exercice12>(m, 12, [&](exercice12* w) {
        QCOMPARE(w->pronom->text(), QStringLiteral("Je"));
        cocher(w, QStringLiteral("mfs"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        pouce = w->sourire->isVisible();
        aide = w->Command2->isEnabled();
    });
    QVERIFY(pouce);
    QVERIFY(!aide);
    // A right answer leaves no trace: no error count, no sound, no message box, an empty record,
    // no status line and an unchanged score.
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.p.sons.isEmpty());
    QVERIFY(m.p.messages.isEmpty());
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QVERIFY(m.statuts.isEmpty());
    QCOMPARE(m.etat.scoreJoueur[1], 0);
}

void TstExercice12::mauvaiseReponse() {
    Monde8a13 m;
    // Subject 8 admits only feminine plural, so "mp" is right in number but wrong in gender.
    m.p.forcer(8, 37); // Elles
    exercice12 w(*m.ctx, nullptr, m.statut());
    w.show();
    cocher(&w, QStringLiteral("mp"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    QCOMPARE(m.etat.reponseFausse, 1);
    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    const QList<LigneVue> l = lignesVues(m.erreurs->rtb(1));
    QCOMPARE(l.size(), 5);
    QCOMPARE(l[1].texte, QStringLiteral("Coche le genre et le nombre de ce groupe sujet."));
    QVERIFY(l[1].gras);
    QCOMPARE(l[1].couleur, QColor(0, 0, 0));
    QCOMPARE(l[2].texte, QStringLiteral("Elles"));
    QVERIFY(!l[2].gras);
    QCOMPARE(l[3].texte, QStringLiteral("Ta réponse :        masculin pluriel "));
    QCOMPARE(l[3].couleur, QColor(255, 0, 0));
    QVERIFY(l[3].gras);
    QCOMPARE(l[4].texte, QStringLiteral("Correction:         féminin pluriel "));
    QCOMPARE(l[4].couleur, QColor(0, 0, 255));
    QVERIFY(!l[4].gras);

    // The window shows the right boxes ticked in red, the others unticked.
    QCOMPARE(w.consigne(0)->text(), QStringLiteral("    Voici la correction. "));
    QCOMPARE(texte(w.consigne(0)), QColor(255, 0, 0));
    QVERIFY(!w.Check1(0)->isChecked());
    QVERIFY(w.Check1(1)->isChecked());
    QVERIFY(!w.Check1(2)->isChecked());
    QVERIFY(w.Check1(3)->isChecked());
    QCOMPARE(texte(w.Check1(1)), QColor(255, 0, 0));
    QCOMPARE(texte(w.Check1(3)), QColor(255, 0, 0));
    QCOMPARE(texte(w.Check1(0)), QColor(0, 0, 0));
    // The submit button is hidden, and Command2 becomes "Suite", the only way forward.
    QVERIFY(!w.Command1->isVisible());
    QCOMPARE(w.Command2->text(), QStringLiteral("Suite"));
    QCOMPARE(w.Command2->toolTip(), QStringLiteral("Suite du jeu."));
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});

    // Clicking "Suite" closes the window and returns the instruction to white. At this point
    // player 1's score reads 500.
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(texte(w.consigne(0)), QColor(255, 255, 255));
    QCOMPARE(m.etat.scoreJoueur[1], 500);
}

// Nothing ticked reports the gender and not the number, so gender is checked first.
void TstExercice12::casesOubliees_data() {
    QTest::addColumn<QString>("coche");
    QTest::addColumn<QString>("message");
    QTest::newRow("rien") << ""
                          << "Tu as oublié d'indiquer le GENRE.";
    QTest::newRow("le nombre seul") << "s"
                                    << "Tu as oublié d'indiquer le GENRE.";
    QTest::newRow("le genre seul") << "mf"
                                   << "Tu as oublié d'indiquer le NOMBRE.";
}

// Subject 1 is forced, so whether an answer is right does not depend on the draw.
void TstExercice12::casesOubliees() {
    QFETCH(QString, coche);
    QFETCH(QString, message);
    Monde8a13 m;
    m.p.forcer(1, 37);
    exercice12 w(*m.ctx, nullptr, m.statut());
    w.show();
    cocher(&w, coche);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // A forgotten box raises one question message box and nothing else. There is no record, no
    // sound and no error count, and the window stays at the Question step.
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, message);
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention !"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QVERIFY(m.p.sons.isEmpty());
    QCOMPARE(m.etat.reponseFausse, 0);
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    // The boxes stay as the pupil ticked them.
    QVERIFY(cases(coche) == (Cases{w.Check1(0)->isChecked(), w.Check1(1)->isChecked(),
                                   w.Check1(2)->isChecked(), w.Check1(3)->isChecked()}));
    // Closes the window the test built itself, since it never left the Question step.
    w.done(0);
}

// Command2 at the question step opens a modal dialog that the test has to close.
void TstExercice12::aideRemetLesCasesEnNoir() {
    Monde8a13 m;
    m.p.forcer(1, 37);
    exercice12 w(*m.ctx);
    w.show();
    bool vu = false;
    // The timer callback is tied to portee, so it is dropped if portee is destroyed before the
    // timer fires.
    QObject portee;
    // Queued before the click, this zero-delay timer fires inside the modal dialog's event loop,
    // which lets the test close the dialog.
    QTimer::singleShot(0, &portee, [&] {
        QWidget* v = QApplication::activeModalWidget();
        // With no modal dialog open, or only the exercise window itself, vu stays false and the
        // check after the click fails.
        if (!v || v == &w) return;
        vu = true;
        qobject_cast<QDialog*>(v)->done(0);
    });
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QVERIFY(vu);
    // After the help closes, all four boxes are back to black text, the window is still at the
    // Question step and the score is unchanged.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(texte(w.Check1(i)), QColor(0, 0, 0));
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    QCOMPARE(m.etat.scoreJoueur[1], 0);
    w.done(0);
}

QTEST_MAIN(TstExercice12)
#include "tst_exercice12.moc"
