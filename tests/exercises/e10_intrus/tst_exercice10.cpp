// Exercise 10, the odd one out: the sets and their ranges by verb group, then the real
// window offscreen for a right answer, a wrong one and no click at all.
#include "exercises/Monde8a13.h"
#include "engine/Catalogue.h"
#include "exercises/e10_intrus/IntrusExercice10.h"
#include "exercises/e10_intrus/exercice10.h"

#include <QLabel>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QtTest>

namespace {
// Checks exercise 10 at two levels: the pure functions of IntrusExercice10 (which set a draw x
// picks in a group's range, and the sets' words and explanations), and the exercice10 window
// driven by simulated mouse clicks. A local groupeDuVerbe, built on Catalogue and the system
// French word list, recomputes each word's verb group on its own so that intrusVerifies can check
// every set's explanation against it. Each window test builds a Monde8a13 and queues its draws
// with preparer before it constructs the window. It then reads results back through the palette
// helpers, the error record and the world's counters.
QColor texte(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}
QColor fondDe(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}
// The French word list of the Debian package wfrench, one word a line; empty when it is
// not installed.
const QString cheminListe = QStringLiteral("/usr/share/dict/french");
// The list is read only on the first call, through a function-local static set by a lambda. A
// missing or unreadable file gives an empty set that stays empty for the whole run, so callers
// test isEmpty before they rely on it.
const QSet<QString>& listeFrancaise() {
    static const QSet<QString> mots = [] {
        QSet<QString> m;
        QFile f(cheminListe);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return m;
        QTextStream in(&f);
        in.setEncoding(QStringConverter::Utf8);
        while (!in.atEnd())
            m.insert(in.readLine().trimmed());
        return m;
    }();
    return mots;
}

// The group (1..3) of the verb whose infinitive the word is, 0 when it is no infinitive:
// by the program's catalogue, or by the word list, which knows a verb when it has the
// word and its past participle (boulanger and boulangé; léger but no "légé"). Second group:
// the participle in -i and the "-issons" of finir.
int groupeDuVerbe(const QString& mot) {
    // When the catalogue knows the word, it wins and only its first match counts. The group letter
    // maps to a number by its distance from 'a': a gives 1, b gives 2, c gives 3.
    const QList<VerbeCatalogue> verbes = Catalogue::chercher(mot);
    if (!verbes.isEmpty()) return verbes.first().groupe.unicode() - u'a' + 1;
    QString m = mot;
    // Strips a reflexive pronoun so that "se souvenir" is looked up as souvenir.
    for (const QString& pronom : {QStringLiteral("se "), QStringLiteral("s'")})
        if (m.startsWith(pronom)) m = m.mid(pronom.size());
    const QSet<QString>& l = listeFrancaise();
    // A word that is not in the list is never a verb, whatever its ending.
    if (!l.contains(m)) return 0;
    if (m.endsWith(QLatin1String("er")))
        return l.contains(m.chopped(2) + QStringLiteral("é")) ? (m == QLatin1String("aller") ? 3 : 1) : 0;
    // This is tested before the -ir branch, which would also match every -oir word. arrosoir gives
    // 0 because "arrosu" is not listed.
    if (m.endsWith(QLatin1String("oir"))) return l.contains(m.chopped(3) + QStringLiteral("u")) ? 3 : 0;
    if (m.endsWith(QLatin1String("ir"))) {
        const QString r = m.chopped(2);
        // The second group needs both forms. For alunir, r is "alun", so both aluni and alunissons
        // must be listed.
        if (l.contains(r + QStringLiteral("i")) && l.contains(r + QStringLiteral("issons"))) return 2;
        // Otherwise, a participle in -i, -u or -ert puts the word in the third group. For example,
        // parcourir gives r = "parcour", and parcouru qualifies it.
        return l.contains(r + QStringLiteral("i")) || l.contains(r + QStringLiteral("u")) ||
                       l.contains(r + QStringLiteral("ert"))
                   ? 3
                   : 0;
    }
    // The same rule for -re infinitives, with participles in -u, -it or -is.
    if (m.endsWith(QLatin1String("re"))) {
        const QString r = m.chopped(2);
        return l.contains(r + QStringLiteral("u")) || l.contains(r + QStringLiteral("it")) ||
                       l.contains(r + QStringLiteral("is"))
                   ? 3
                   : 0;
    }
    // Other endings, such as the participle bougé, are never infinitives here.
    return 0;
}

// The window's palette colours are compared exactly against these, so every channel must match.
const QColor rouge(255, 0, 0);
const QColor blanc(255, 255, 255);
const QColor noir(0, 0, 0);
const QColor bleu(0, 0, 255);

// The player's one group; the set drawn with x in [0, 1).
void preparer(Monde8a13& m, const QString& groupe, double x) {
    m.choisir(groupe, QStringLiteral("b"), QStringLiteral("d"));
    m.p.tirages.push_back(0.0); // the group draw
    m.p.tirages.push_back(x);   // the set
}
} // namespace

// QtTest runs the private slots in declaration order. Each _data slot feeds its rows to the slot
// of the same name without the suffix.
class TstExercice10 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void plages_data();
    void plages();
    void series();
    void groupeDuVerbe_data();
    void groupeDuVerbe();
    void intrusVerifies();
    void fenetre();
    void bonneReponse();
    void mauvaiseReponse();
    void rienChoisi();
};

// The rows fit serie = first of the range + floor(x × its size). a is 1..8, b is 9..16 and c is
// 17..21. So for b with x = 0.5, the result is 9 + 4 = 13, and for c with x = 0.4, it is 17 + 2 =
// 19.
void TstExercice10::plages_data() {
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("serie");
    QTest::newRow("a, début") << "a" << 0.0 << 1;
    QTest::newRow("a, fin") << "a" << 0.999999 << 8;
    QTest::newRow("b, début") << "b" << 0.0 << 9;
    QTest::newRow("b, milieu") << "b" << 0.5 << 13;
    QTest::newRow("b, fin") << "b" << 0.999999 << 16;
    QTest::newRow("c, début") << "c" << 0.0 << 17;
    QTest::newRow("c, 0.4") << "c" << 0.4 << 19;
    QTest::newRow("c, fin") << "c" << 0.999999 << 21;
    // With an empty group, the draw lands on the same last set as c.
    QTest::newRow("aucun groupe") << "" << 0.999999 << 21;
}

void TstExercice10::plages() {
    QFETCH(QString, groupe);
    QFETCH(double, x);
    QFETCH(int, serie);
    // plage turns the group into a range, and serieTiree places x inside it.
    QCOMPARE(IntrusExercice10::serieTiree(IntrusExercice10::plage(groupe), x), serie);
}

void TstExercice10::series() {
    // Every set: four different words, the odd one named in its explanation.
    for (int n = 1; n <= IntrusExercice10::nombreSeries; ++n) {
        const SerieIntrus& s = IntrusExercice10::serie(n);
        // The odd word is an index into the four words of the set.
        QVERIFY(s.intrus >= 0 && s.intrus <= 3);
        // The failure message names the set number, so a bad set is easy to find.
        QVERIFY2(s.texteExplication().contains(s.mot(s.intrus)), qPrintable(QString::number(n)));
        QStringList mots;
        for (int i = 0; i < 4; ++i)
            mots << s.mot(i);
        // After removeDuplicates, a size of 4 proves the four words differ.
        mots.removeDuplicates();
        QCOMPARE(mots.size(), 4);
    }
    // Set 11 spells atterrir with two t.
    QCOMPARE(IntrusExercice10::serie(11).mot(2), QStringLiteral("atterrir"));
    QCOMPARE(IntrusExercice10::serie(8).texteExplication(),
             QStringLiteral("le mot léger n'est pas un verbe mais un adjectif"));
    // texteMot pads the word with one space on each side, the same form the window's labels show.
    QCOMPARE(IntrusExercice10::texteMot(QStringLiteral("aller")), QStringLiteral(" aller "));
}

// épicier ends in -er, but "épicié" is not listed. bougé has no infinitive ending at all.
void TstExercice10::groupeDuVerbe_data() {
    QTest::addColumn<QString>("mot");
    QTest::addColumn<int>("groupe");
    QTest::newRow("boulanger, un verbe aussi") << "boulanger" << 1;
    QTest::newRow("épicier") << "épicier" << 0;
    QTest::newRow("léger") << "léger" << 0;
    QTest::newRow("arrosoir") << "arrosoir" << 0;
    QTest::newRow("bougé") << "bougé" << 0;
    QTest::newRow("alunir") << "alunir" << 2;
    QTest::newRow("aller") << "aller" << 3;
    QTest::newRow("se souvenir") << "se souvenir" << 3;
    QTest::newRow("parcourir") << "parcourir" << 3;
}

void TstExercice10::groupeDuVerbe() {
    // A missing list fails the test instead of skipping it, and the message gives the path to fix.
    if (listeFrancaise().isEmpty())
        QFAIL(qPrintable(cheminListe + QStringLiteral(" is missing: install the Debian package wfrench")));
    QFETCH(QString, mot);
    QFETCH(int, groupe);
    // The leading :: is needed because the slot's own name hides the namespace function inside the
    // member.
    QCOMPARE(::groupeDuVerbe(mot), groupe);
}

// Every set against the catalogue and the word list, by what its explanation says: an odd
// word that is "no verb" or "not at the infinitive" is the infinitive of no verb at all
// (boulanger was), and the three others are infinitives; the only infinitive is one and
// the others are not; a verb of another group is of the group named, the others all of one
// other group.
void TstExercice10::intrusVerifies() {
    if (listeFrancaise().isEmpty())
        QFAIL(qPrintable(cheminListe + QStringLiteral(" is missing: install the Debian package wfrench")));
    // Captures the digit of a group named as, for example, "du 3ème groupe".
    static const QRegularExpression groupeNomme(QStringLiteral("du (\\d)ème groupe"));
    // Faults are collected rather than asserted one by one, so a single run reports every failing
    // set.
    QStringList fautes;
    for (int n = 1; n <= IntrusExercice10::nombreSeries; ++n) {
        const SerieIntrus& s = IntrusExercice10::serie(n);
        const QString explication = s.texteExplication();
        const QString intrus = s.mot(s.intrus);
        QList<int> groupesAutres;
        for (int i = 0; i < 4; ++i)
            if (i != s.intrus) groupesAutres << ::groupeDuVerbe(s.mot(i));
        const int groupeIntrus = ::groupeDuVerbe(intrus);
        const QString nom = QStringLiteral("série %1 (%2) : ").arg(n).arg(intrus);
        const QRegularExpressionMatch groupe = groupeNomme.match(explication);
        // Both wordings share one rule.
        if (explication.contains(QStringLiteral("n'est pas un verbe")) ||
            explication.contains(QStringLiteral("n'est pas à l'infinitif"))) {
            if (groupeIntrus != 0) fautes << nom + QStringLiteral("c'est l'infinitif d'un verbe");
            // The others must all be infinitives, so none may score 0.
            if (groupesAutres.contains(0)) fautes << nom + QStringLiteral("un autre mot n'est pas un verbe");
        } else if (explication.contains(QStringLiteral("seul à être à l'infinitif"))) {
            if (groupeIntrus == 0) fautes << nom + QStringLiteral("ce n'est pas un infinitif");
            // Comparing with {0, 0, 0} requires that none of the other three is an infinitive.
            if (groupesAutres != QList<int>{0, 0, 0})
                fautes << nom + QStringLiteral("un autre mot est un infinitif");
        } else if (groupe.hasMatch()) {
            const int nomme = groupe.captured(1).toInt();
            if (groupeIntrus != nomme) fautes << nom + QStringLiteral("groupe %1").arg(groupeIntrus);
            // The three others must be verbs, not of the named group, and all of the same group. A
            // count of 3 for the first value proves that all three are equal.
            if (groupesAutres.contains(0) || groupesAutres.contains(nomme) ||
                groupesAutres.count(groupesAutres.first()) != 3)
                fautes << nom + QStringLiteral("groupes des autres mots");
        } else {
            // An explanation in no known form is reported, so a new wording is not skipped
            // silently.
            fautes << nom + QStringLiteral("explication inconnue");
        }
    }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

void TstExercice10::fenetre() {
    Monde8a13 m;
    // With c and x = 0, the draw gives set 17, as the plages rows show.
    preparer(m, QStringLiteral("c"), 0.0); // set 17
    exercice10 w(*m.ctx);
    w.show();
    QCOMPARE(m.q.codeGroupe, QStringLiteral("c"));
    QCOMPARE(w.numeroSerie(), 17);
    QCOMPARE(w.verbe(0)->text(), QStringLiteral(" savoir "));
    QCOMPARE(w.verbe(1)->text(), QStringLiteral(" arrosoir "));
    QCOMPARE(w.verbe(2)->text(), QStringLiteral(" pouvoir "));
    QCOMPARE(w.verbe(3)->text(), QStringLiteral(" recevoir "));
    // bono() is 1, the position of arrosoir in this set.
    QCOMPARE(w.bono(), 1);
    QCOMPARE(w.justesse(), 8);
    QCOMPARE(w.consigne->text(), QStringLiteral("Colorie l'intrus en rouge."));
    QCOMPARE(texte(w.consigne), blanc);
    QVERIFY(!w.Label1->isVisible());
    QCOMPARE(w.Label1->text(), QStringLiteral("le mot arrosoir n'est pas un verbe mais un nom"));
    QCOMPARE(texte(w.Label1), rouge);
    // The expected positions are these values divided by 15. The first word sits at (124, 48).
    const int hauts[4] = {720, 1215, 1695, 2190};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(w.verbe(i)->pos(), QPoint(1860 / 15, hauts[i] / 15));
        QCOMPARE(fondDe(w.verbe(i)), blanc);
        // Each label must lie inside the window, so none is clipped.
        QVERIFY(w.rect().contains(w.verbe(i)->geometry()));
    }
    QVERIFY(w.rect().contains(w.Label1->geometry()));
    QVERIFY(w.rect().contains(w.consigne->geometry()));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Picture7"))->toolTip(),
             QStringLiteral("Utilise la souris"));

    // Only the last word clicked is red, and clicking it again leaves it red.
    QTest::mouseClick(w.verbe(0), Qt::LeftButton);
    QTest::mouseClick(w.verbe(2), Qt::LeftButton);
    QTest::mouseClick(w.verbe(2), Qt::LeftButton);
    // justesse follows the last word clicked: 8 before any click, 2 now.
    QCOMPARE(w.justesse(), 2);
    QCOMPARE(fondDe(w.verbe(2)), rouge);
    QCOMPARE(fondDe(w.verbe(0)), blanc);
    // done(0) closes the dialog before the local world goes out of scope.
    w.done(0);
}

void TstExercice10::bonneReponse() {
    Monde8a13 m;
    // With a and x = 0, the draw gives set 1, whose odd word aller is at position 2. Clicking 1
    // and then 2 leaves 2 chosen.
    preparer(m, QStringLiteral("a"), 0.0); // set 1, aller
    bool pouce = false;
    bool aide = true;
    ouvrirEtJouer<exercice10>(m, 10, [&](exercice10* w) {
        QCOMPARE(w->verbe(2)->text(), QStringLiteral(" aller "));
        QTest::mouseClick(w->verbe(1), Qt::LeftButton);
        QTest::mouseClick(w->verbe(2), Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // The lambda records these values into locals, and the checks run after ouvrirEtJouer
        // returns.
        pouce = w->sourire->isVisible();
        aide = w->Command2->isEnabled();
    });
    QVERIFY(pouce);
    QVERIFY(!aide);
    // A right answer leaves no wrong count, no sound, an empty record and a score of 0 for player
    // 1.
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.p.sons.isEmpty());
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QCOMPARE(m.etat.scoreJoueur[1], 0);
}

void TstExercice10::mauvaiseReponse() {
    Monde8a13 m;
    // 9 + floor(0.2 × 8) gives set 10, and rougir at position 1 is the wrong pick.
    preparer(m, QStringLiteral("b"), 0.2); // set 10: partir
    exercice10 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(w.numeroSerie(), 10);
    QTest::mouseClick(w.verbe(1), Qt::LeftButton);
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    QCOMPARE(m.etat.reponseFausse, 1);
    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    const QList<LigneVue> l = lignesVues(m.erreurs->rtb(1));
    QCOMPARE(l.size(), 5);
    QCOMPARE(l[1].texte, QStringLiteral("Colorie l'intrus en rouge."));
    QVERIFY(l[1].gras);
    // The four words are separated by six spaces.
    QCOMPARE(l[2].texte, QStringLiteral(" finir      rougir      partir      noircir "));
    QCOMPARE(l[2].couleur, noir);
    QVERIFY(!l[2].gras);
    QCOMPARE(l[3].texte, QStringLiteral("Ta réponse :         rougir "));
    QCOMPARE(l[3].couleur, rouge);
    QVERIFY(l[3].gras);
    QCOMPARE(l[4].texte, QStringLiteral("Correction:          partir      (partir est le seul "
                                        "verbe du 3ème groupe)"));
    QCOMPARE(l[4].couleur, bleu);
    QVERIFY(!l[4].gras);

    QCOMPARE(w.consigne->text(), QStringLiteral("Voici la correction."));
    QCOMPARE(texte(w.consigne), bleu);
    QVERIFY(w.Label1->isVisible());
    // After correction, the chosen word's background goes back to white, and the right word shows
    // in red text.
    QCOMPARE(fondDe(w.verbe(1)), blanc);
    QCOMPARE(texte(w.verbe(2)), rouge);
    QVERIFY(!w.Command1->isVisible());
    QCOMPARE(w.Command2->text(), QStringLiteral("Suite"));
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});
    // The words no longer answer.
    QTest::mouseClick(w.verbe(0), Qt::LeftButton);
    QCOMPARE(fondDe(w.verbe(0)), blanc);
    QCOMPARE(w.justesse(), 1);

    // Suite closes the window. Closing resets the red text to white and gives player 1 a score of
    // 500.
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(texte(w.verbe(2)), blanc);
    QCOMPARE(m.etat.scoreJoueur[1], 500);
}

void TstExercice10::rienChoisi() {
    Monde8a13 m;
    preparer(m, QStringLiteral("a"), 0.0);
    exercice10 w(*m.ctx, nullptr, m.statut());
    w.show();
    // Submitting with nothing chosen only warns: no record, no sound, no wrong count, and the
    // window stays at the question step.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu n'as rien choisi !"));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QVERIFY(m.p.sons.isEmpty());
    QCOMPARE(m.etat.reponseFausse, 0);
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    w.done(0);
}

QTEST_MAIN(TstExercice10)
#include "tst_exercice10.moc"
