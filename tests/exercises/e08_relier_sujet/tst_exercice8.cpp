// Exercise 8, a subject for a conjugated verb: the four candidates drawn by the real
// generator for every family and tense (four persons, subjects and endings, never the
// subjunctive nor the imperative, and always an end), the boxes' places, then the real
// window offscreen for a right answer, a wrong one and no link at all.
#include "exercises/Monde8a13.h"
#include "exercises/BalayageVerbes.h"
#include "engine/FamillesGroupe1.h"
#include "engine/FamillesGroupe2.h"
#include "engine/FamillesGroupe3.h"
#include "exercises/e08_relier_sujet/CandidatsExercice8.h"
#include "exercises/e08_relier_sujet/exercice8.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>

namespace {
const QColor rouge(255, 0, 0);

// Text colour of a widget, read from its palette.
QColor texte(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// The position (0..3) of a box from its top.
int positionDe(const QLabel* l) {
    // Boxes stand 750 twips apart starting at 750 (hautBoite), and one pixel is 15 twips here. For
    // example, y 100 px is 1500 twips, and 1500 / 750 - 1 = 1.
    return l->y() * 15 / 750 - 1;
}

// Each draw must give four different subjects, four different keys and four different persons,
// each person in 1..6, so that no two boxes look alike.
void verifierCandidats(const CandidatsExercice8::Candidats& c, const QString& nom) {
    QSet<QString> sujets;
    QSet<QString> cles;
    QSet<int> personnes;
    for (const CandidatExercice8& e : c) {
        QVERIFY2(!e.sujet.isEmpty(), qPrintable(nom));
        QVERIFY2(e.personne >= 1 && e.personne <= 6, qPrintable(nom));
        sujets.insert(e.sujet);
        cles.insert(e.cle);
        personnes.insert(e.personne);
        // Every candidate comes from the engine, none from the last-resort subject list.
        QVERIFY2(!e.cle.startsWith(QLatin1Char('#')), qPrintable(nom));
    }
    // Sets of size 4 over the four candidates mean that no two candidates share a subject, a key
    // or a person.
    QVERIFY2(sujets.size() == 4 && cles.size() == 4 && personnes.size() == 4, qPrintable(nom));
}
} // namespace

class TstExercice8 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void places();
    void convient_data();
    void convient();
    void toutesLesFamilles();
    void sujetDevant_data();
    void sujetDevant();
    void sujetsEcritsDevantLeVerbe();
    void aucunAutreSujetNeConvient_data();
    void aucunAutreSujetNeConvient();
    void sujetsQuiConviennentAussi_data();
    void sujetsQuiConviennentAussi();
    void subjonctifEtImperatifSeuls();
    void bonneReponse();
    void mauvaiseReponse();
    void sansLien();
    void chaquePositionPossible();
};

// hautBoite grows by 750 per box (750 for the first, 3000 for the fourth). departLien starts at
// 960 and then steps by 795, 750 and 750. The three position cases all agree with (first + second)
// modulo 4. Only the subjunctive and the imperative are refused as tenses.
void TstExercice8::places() {
    QCOMPARE(CandidatsExercice8::hautBoite(0), 750);
    QCOMPARE(CandidatsExercice8::hautBoite(3), 3000);
    QCOMPARE(CandidatsExercice8::departLien(0), 960);
    QCOMPARE(CandidatsExercice8::departLien(1), 1755);
    QCOMPARE(CandidatsExercice8::departLien(2), 2505);
    QCOMPARE(CandidatsExercice8::departLien(3), 3255);
    QCOMPARE(CandidatsExercice8::position(0, 2), 2);
    QCOMPARE(CandidatsExercice8::position(3, 2), 1);
    QCOMPARE(CandidatsExercice8::position(1, -1), 0);
    QVERIFY(!CandidatsExercice8::surDeuxLignes(QStringLiteral("Ton père et ta mère")));
    QVERIFY(CandidatsExercice8::surDeuxLignes(QStringLiteral("Annie, Corinne et Jeanne")));
    QVERIFY(!CandidatsExercice8::tempsAdmis(Temps::subjonctif));
    QVERIFY(!CandidatsExercice8::tempsAdmis(Temps::imperatif));
    QVERIFY(CandidatsExercice8::tempsAdmis(Temps::passeAnterieur));
}

// Candidate 2 is set against Je/is/1 and Il/it/3. It fits only when its subject, key and person
// all differ from theirs, and each false row clashes on exactly one of the three.
void TstExercice8::convient_data() {
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<QString>("cle");
    QTest::addColumn<int>("personne");
    QTest::addColumn<bool>("convient");
    QTest::newRow("tout diffère") << "Vous"
                                  << "ez" << 5 << true;
    QTest::newRow("même terminaison") << "Tu"
                                      << "is" << 2 << false;
    QTest::newRow("même personne") << "On"
                                   << "ons" << 3 << false;
    QTest::newRow("même sujet") << "Il"
                                << "ez" << 5 << false;
}

void TstExercice8::convient() {
    QFETCH(QString, sujet);
    QFETCH(QString, cle);
    QFETCH(int, personne);
    QFETCH(bool, convient);
    CandidatsExercice8::Candidats c;
    c[0] = {QStringLiteral("Je"), QStringLiteral("is"), QStringLiteral("is"), 1};
    c[1] = {QStringLiteral("Il"), QStringLiteral("it"), QStringLiteral("it"), 3};
    c[2] = {sujet, cle, cle, personne};
    QCOMPARE(CandidatsExercice8::convient(c, 2), convient);
    // Box 0 is the right one. 4 is what choixEleve reports when nothing is linked (see
    // mauvaiseReponse), and it is never right.
    QVERIFY(CandidatsExercice8::estJuste(c, 0));
    QVERIFY(!CandidatsExercice8::estJuste(c, 1));
    QVERIFY(!CandidatsExercice8::estJuste(c, 4));
}

// Every family of the three groups is drawn three times with every tense code allowed, including
// the subjunctive and the imperative, which the tempsAdmis check shows tirer avoids.
void TstExercice8::toutesLesFamilles() {
    struct Groupe {
        const char* code;
        const std::vector<EntreeFamille>* familles;
    };
    const Groupe groupes[] = {{"a", &famillesGroupe1()},
                              {"b", &famillesGroupe2()},
                              {"c", &famillesGroupe3Ir()},
                              {"c", &famillesGroupe3Re()}};
    for (const Groupe& g : groupes)
        for (const EntreeFamille& f : *g.familles) {
            for (int tour = 0; tour < 3; ++tour) {
                Monde8a13 m;
                m.etat.difficulteJoueur[1] = tour == 0 ? Difficulte::NiveauI : Difficulte::NiveauII;
                m.etat.notionsChoisies[1][17] = tour == 2 ? 1 : 0;
                m.choisir(QString::fromLatin1(g.code), QString(QLatin1Char(f.code)),
                          QStringLiteral("abcdefghijk"));
                // Advancing the random source tour * 7 times gives each turn a different draw from
                // a fresh Monde8a13.
                for (int i = 0; i < tour * 7; ++i)
                    m.p.aleatoire();
                Moteur moteur = m.ctx->moteur();
                const CandidatsExercice8::Tirage t = CandidatsExercice8::tirer(moteur);
                // nom labels each failure with group, family, turn and drawn tense.
                const QString nom = QString::fromLatin1(g.code) + QLatin1Char('/') +
                                    QLatin1Char(f.code) + QLatin1Char('/') + QString::number(tour) +
                                    QLatin1Char(' ') + m.q.tempsDemande;
                QVERIFY2(CandidatsExercice8::tempsAdmis(m.q.tempsDemande), qPrintable(nom));
                verifierCandidats(t.candidats, nom);
                // The sentence is the first candidate's verb and complement.
                QVERIFY2(t.phrase.trimmed().size() > 2, qPrintable(nom));
                QVERIFY2(t.phrase.endsWith(QLatin1Char(' ')), qPrintable(nom));
                // Drawing sets garderTemps to 1; bonneReponse and mauvaiseReponse check that
                // closing the window puts it back to 0.
                QCOMPARE(m.q.garderTemps, 1);
            }
        }
}

void TstExercice8::sujetDevant_data() {
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QString>("ecrit");
    // A "Je" drawn with another verb showed "Je" beside "auront dirigé", "J'" beside
    // "dirigeront": written for the sentence's verb now.
    QTest::newRow("Je devant une voyelle") << "Je" << "auront dirigé" << "J'";
    // The form written depends only on the form it stands before, whatever form the box was drawn
    // with. "J'" goes before a vowel, é included. "Je" goes before a consonant or a pronoun such
    // as m' or me. Tu and names never change.
    QTest::newRow("J' devant une consonne") << "J'" << "dirigeront" << "Je";
    QTest::newRow("J' devant é") << "J'" << "écoutai" << "J'";
    QTest::newRow("Je devant un pronom") << "Je" << "m' aperçus" << "Je";
    QTest::newRow("J' devant un pronom") << "J'" << "me lave" << "Je";
    QTest::newRow("Tu reste Tu") << "Tu" << "as dormi" << "Tu";
    QTest::newRow("un nom reste") << "Alizé" << "eut saisi" << "Alizé";
}

void TstExercice8::sujetDevant() {
    QFETCH(QString, sujet);
    QFETCH(QString, forme);
    QFETCH(QString, ecrit);
    QCOMPARE(CandidatsExercice8::sujetDevant(sujet, forme), ecrit);
}

// Exercise 8's sentence and its four boxes over draws of every family in every tense: the
// sentence joins its elided words, and a box holding "Je" is written as before the
// sentence's verb, the right box's way, so that no box is told apart by its elision.
void TstExercice8::sujetsEcritsDevantLeVerbe() {
    const QString voyelles = QStringLiteral("aeiouyéèêâîô");
    // A seeded random source makes a failing run reproducible; the seed is printed in every fault.
    BalayageVerbes::HasardReel p(BalayageVerbes::graine());
    QStringList fautes;
    int boitesJe = 0;
    for (const BalayageVerbes::Famille& f : BalayageVerbes::familles())
        for (int tour = 0; tour < 12; ++tour) {
            EtatJeu etat = BalayageVerbes::etatPour(f.groupe, f.code, QChar(), 8);
            // Tense codes b and c are left out of this string.
            etat.tempsJoueur[1] = QStringLiteral("adefghijk");
            // Niveau I's twelve subjects give "Je" more often.
            if (tour % 2) etat.difficulteJoueur[1] = Difficulte::NiveauI;
            Question q;
            Moteur moteur{etat, q, p};
            const CandidatsExercice8::Tirage t = CandidatsExercice8::tirer(moteur);
            const QString nom = QStringLiteral("graine %1, %2/%3, %4 : ")
                                    .arg(BalayageVerbes::graine())
                                    .arg(f.groupe)
                                    .arg(f.code)
                                    .arg(t.phrase);
            // An elided word must be joined to the next word in the sentence.
            if (t.phrase.contains(QStringLiteral("' "))) fautes << nom + QStringLiteral("blanc après l'élision");
            // "J'" before a vowel, as the sentence begins.
            const QString je = !t.phrase.isEmpty() && voyelles.contains(t.phrase.at(0))
                                   ? QStringLiteral("J'")
                                   : QStringLiteral("Je");
            // Only person-1 boxes are compared, and each must be written the way the sentence's
            // first letter calls for.
            for (const CandidatExercice8& c : t.candidats) {
                if (c.personne != 1) continue;
                ++boitesJe;
                if (c.sujet != je) fautes << nom + c.sujet + QStringLiteral(" au lieu de ") + je;
            }
        }
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
    // At least 100 person-1 boxes must have been seen, or the sweep would prove little.
    QVERIFY(boitesJe > 100);
}

void TstExercice8::aucunAutreSujetNeConvient_data() {
    QTest::addColumn<int>("difficulte");
    QTest::newRow("Niveau I") << 1;
    QTest::newRow("Niveau II") << 2;
}

// Thousands of draws of every family in every tense: the sentence's verb, conjugated for
// a wrong box's subject with any agreement, never gives the sentence's form; and only the
// right box is judged right.
void TstExercice8::aucunAutreSujetNeConvient() {
    QFETCH(int, difficulte);
    BalayageVerbes::HasardReel p(BalayageVerbes::graine());
    QStringList fautes;
    int boites = 0;
    for (const BalayageVerbes::Famille& f : BalayageVerbes::familles())
        for (int tour = 0; tour < 25; ++tour) {
            EtatJeu etat = BalayageVerbes::etatPour(f.groupe, f.code, QChar(), 8);
            // As above, codes b and c are left out; there are 25 draws per family.
            etat.tempsJoueur[1] = QStringLiteral("adefghijk");
            etat.difficulteJoueur[1] = difficulte == 1 ? Difficulte::NiveauI : Difficulte::NiveauII;
            Question q;
            Moteur moteur{etat, q, p};
            const CandidatsExercice8::Tirage t = CandidatsExercice8::tirer(moteur);
            // cle reduces a form to a key, and the keys of every other conjugation are compared
            // with it.
            const QString forme = BalayageVerbes::cle(t.question.reponseAttendue);
            const QString nom =
                QStringLiteral("graine %1, %2/%3, %4 %5 : ")
                    .arg(BalayageVerbes::graine())
                    .arg(f.groupe)
                    .arg(f.code)
                    .arg(t.question.sujet, t.question.reponseAttendue + QLatin1Char(' ') +
                                               t.question.tempsDemande);
            // Box 0 holds the drawn question's subject and must be accepted.
            if (!CandidatsExercice8::estJuste(t.candidats, 0)) fautes << nom + "bonne boîte refusée";
            // Boxes 1 to nombre - 1 are the wrong ones. None may be accepted, and no agreement of
            // the verb for their subject number may give the sentence's key.
            for (int k = 1; k < CandidatsExercice8::nombre; ++k) {
                const CandidatExercice8& c = t.candidats[size_t(k)];
                ++boites;
                if (CandidatsExercice8::estJuste(t.candidats, k)) fautes << nom + c.sujet + " accepté";
                for (const Question& autre : BalayageVerbes::conjuguer(
                         etat, t.question, t.question.tempsDemande, c.numSujet))
                    for (const QString& r : BalayageVerbes::reponsesDe(autre))
                        if (BalayageVerbes::cle(r) == forme)
                            fautes << nom + c.sujet + " convient aussi (" + r + ")";
            }
        }
    // The same fault can recur on several draws; it is reported once, and only the first 30 are
    // printed.
    fautes.removeDuplicates();
    QVERIFY2(fautes.isEmpty(), qPrintable(QStringLiteral("%1 fautes :\n").arg(fautes.size()) +
                                          fautes.mid(0, 30).join(QLatin1Char('\n'))));
    // More than 4000 wrong boxes must be checked, so a sweep that draws little cannot pass.
    QVERIFY(boites > 4000);
}

// Each row conjugates infinitif at one tense for subject sujet and checks the form. It then asks
// memeForme whether subject autre gives the same form.
void TstExercice8::sujetsQuiConviennentAussi_data() {
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("forme");
    QTest::addColumn<int>("autre");
    QTest::addColumn<bool>("convientAussi");
    // Subjects: 1 Je, 2 Tu, 3 Il, 5 Nous, 10 Michaël. Both wrong boxes seen before.
    QTest::newRow("Je chancelle, Michaël aussi")
        << "a" << "e" << "chanceler" << "d" << 1 << "chancelle" << 10 << true;
    QTest::newRow("Tu avais conçu, Je aussi")
        << "c" << "l" << "concevoir" << "i" << 2 << "avais conçu" << 1 << true;
    QTest::newRow("Je chancelle, pas Tu")
        << "a" << "e" << "chanceler" << "d" << 1 << "chancelle" << 2 << false;
    QTest::newRow("Tu avais conçu, pas Nous")
        << "c" << "l" << "concevoir" << "i" << 2 << "avais conçu" << 5 << false;
}

void TstExercice8::sujetsQuiConviennentAussi() {
    QFETCH(QString, groupe);
    QFETCH(QString, famille);
    QFETCH(QString, infinitif);
    QFETCH(QString, temps);
    QFETCH(int, sujet);
    QFETCH(QString, forme);
    QFETCH(int, autre);
    QFETCH(bool, convientAussi);
    // The verb is looked up by infinitive in its family's list; a missing verb fails before
    // anything else.
    const QList<Question> verbes = verbesDeLaFamille(groupe.at(0), famille.at(0));
    const auto v = std::find_if(verbes.begin(), verbes.end(),
                                [&](const Question& q) { return q.infinitif == infinitif; });
    QVERIFY(v != verbes.end());
    EtatJeu etat = BalayageVerbes::etatPour(groupe.at(0), famille.at(0), temps.at(0), 8);
    const QList<Question> phrase =
        BalayageVerbes::conjuguer(etat, *v, Temps::libelle(temps), sujet);
    QVERIFY(!phrase.isEmpty());
    // Checking the form first shows that the row itself is consistent before memeForme is judged.
    QCOMPARE(phrase.first().reponseAttendue, forme);
    // A scripted platform and an empty Question are enough to build the Moteur that memeForme
    // takes.
    PlateformeScriptee p;
    Question q;
    Moteur m{etat, q, p};
    QCOMPARE(CandidatsExercice8::memeForme(m, phrase.first(), autre), convientAussi);
}

// With only the subjunctive and the imperative chosen, the draw falls back to the present and
// still gives four valid candidates.
void TstExercice8::subjonctifEtImperatifSeuls() {
    Monde8a13 m;
    m.choisir(QStringLiteral("a"), QStringLiteral("m"), QStringLiteral("bc"));
    Moteur moteur = m.ctx->moteur();
    const CandidatsExercice8::Tirage t = CandidatsExercice8::tirer(moteur);
    QCOMPARE(m.q.tempsDemande, QStringLiteral("au PRÉSENT"));
    verifierCandidats(t.candidats, QStringLiteral("présent"));
}

void TstExercice8::bonneReponse() {
    Monde8a13 m;
    m.choisir(QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("d"));
    bool pouce = false;
    bool ligne = false;
    int depart = 0;
    // ouvrirEtJouer runs the lambda on the open window; ligne, depart and pouce are read inside it
    // and checked after the window closes.
    ouvrirEtJouer<exercice8>(m, 8, [&](exercice8* w) {
        // A first click on another box, then the right one: only the last counts.
        QTest::mouseClick(w->pronom(2), Qt::LeftButton);
        QCOMPARE(w->choixEleve(), 2);
        QTest::mouseClick(w->pronom(0), Qt::LeftButton);
        ligne = w->ligneVisible();
        depart = w->departLigne();
        QCOMPARE(w->choixEleve(), 0);
        // Box 0, the right one, stands at place (mode + 1) % 4.
        QCOMPARE(positionDe(w->pronom(0)), (w->mode() + 1) % 4);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        pouce = w->sourire->isVisible();
    });
    QVERIFY(ligne);
    // The line starts at one of the four departLien values.
    QVERIFY(depart == 960 || depart == 1755 || depart == 2505 || depart == 3255);
    QVERIFY(pouce);
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    // Closing puts the kept tense back.
    QCOMPARE(m.q.garderTemps, 0);
}

void TstExercice8::mauvaiseReponse() {
    Monde8a13 m;
    m.choisir(QStringLiteral("a"), QStringLiteral("m"), QStringLiteral("g"));
    // accordEtre is set to 1 beforehand, so its reset to 0 on closing can be seen at the end.
    m.q.accordEtre = 1;
    exercice8 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(m.q.tempsDemande, QStringLiteral("au PASSÉ COMPOSÉ"));
    QCOMPARE(w.consigne->text(),
             QStringLiteral("Clique sur le sujet qui convient pour la phrase:"));
    QVERIFY(!w.ligneVisible());
    // Before any click no line shows and choixEleve is 4, the no-choice value.
    QCOMPARE(w.choixEleve(), 4);
    QSet<int> positions;
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(w.pronom(k)->text(), w.candidats()[size_t(k)].sujet);
        // Each box sits at x 5 px (75 twips), is 176 px wide (2640 twips) and lies inside the
        // window; the four y values give four distinct places.
        QCOMPARE(w.pronom(k)->x(), 75 / 15);
        QCOMPARE(w.pronom(k)->width(), 2640 / 15);
        positions.insert(positionDe(w.pronom(k)));
        QVERIFY(w.rect().contains(w.pronom(k)->geometry()));
    }
    QCOMPARE(positions.size(), 4);
    QVERIFY(!w.phrase->text().trimmed().isEmpty());
    // The sentence sits at (255, 116) px, which is (3825, 1740) twips.
    QCOMPARE(w.phrase->pos(), QPoint(3825 / 15, 1740 / 15));
    const QString phrase = w.phrase->text();

    // Box 3 is wrong and its line starts at departLien(mode). The correction below moves the line
    // to departLien((mode + 1) % 4), the place of box 0.
    QTest::mouseClick(w.pronom(3), Qt::LeftButton);
    QCOMPARE(w.departLigne(), CandidatsExercice8::departLien(w.mode()));
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    QCOMPARE(m.etat.reponseFausse, 1);
    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    // Six record lines, of which five are read: the instruction in bold; the sentence after a run
    // of underscores standing for the subject; the choices in box order; the answer in red and
    // bold; and the correction in blue.
    const QList<LigneVue> l = lignesVues(m.erreurs->rtb(1));
    QCOMPARE(l.size(), 6);
    QCOMPARE(l[1].texte, QStringLiteral("Clique sur le sujet qui convient pour la phrase:"));
    QVERIFY(l[1].gras);
    QCOMPARE(l[2].texte, QStringLiteral("_____________ ") + phrase);
    QVERIFY(!l[2].gras);
    // The choices name the right subject first.
    QCOMPARE(l[3].texte, QStringLiteral("Parmi les choix : ") + w.pronom(0)->text() +
                             QStringLiteral(" - ") + w.pronom(1)->text() + QStringLiteral(" - ") +
                             w.pronom(2)->text() + QStringLiteral(" - ") + w.pronom(3)->text());
    QCOMPARE(l[3].couleur, QColor(0, 0, 0));
    QCOMPARE(l[4].texte, QStringLiteral("Ta réponse :        ") + w.pronom(3)->text());
    QCOMPARE(l[4].couleur, rouge);
    QVERIFY(l[4].gras);
    QCOMPARE(l[5].texte, QStringLiteral("Correction:         ") + w.pronom(0)->text());
    QCOMPARE(l[5].couleur, QColor(0, 0, 255));

    // The red line goes to the right box.
    QVERIFY(w.ligneVisible());
    QCOMPARE(w.couleurLigne(), rouge);
    QCOMPARE(w.departLigne(), CandidatsExercice8::departLien((w.mode() + 1) % 4));
    QCOMPARE(w.consigne->text(), QStringLiteral("Voici la correction :"));
    QCOMPARE(texte(w.consigne), rouge);
    QCOMPARE(texte(w.pronom(0)), rouge);
    QVERIFY(!w.Command1->isVisible());
    QCOMPARE(w.Command2->text(), QStringLiteral("Suite"));
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});
    // The correction stays put.
    QTest::mouseClick(w.pronom(2), Qt::LeftButton);
    QCOMPARE(w.departLigne(), CandidatsExercice8::departLien((w.mode() + 1) % 4));

    // Suite closes the window and resets the colours: box 0 and the line go back to black, and the
    // instruction to white.
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(texte(w.pronom(0)), QColor(0, 0, 0));
    QCOMPARE(texte(w.consigne), QColor(255, 255, 255));
    QCOMPARE(w.couleurLigne(), QColor(0, 0, 0));
    QCOMPARE(m.etat.scoreJoueur[1], 500);
    QCOMPARE(m.q.garderTemps, 0);
    QCOMPARE(m.q.accordEtre, 0);
}

// Submitting with no box linked shows a message with a question icon and changes nothing else: no
// record line, no wrong answer, same step.
void TstExercice8::sansLien() {
    Monde8a13 m;
    m.choisir(QStringLiteral("a"), QStringLiteral("m"), QStringLiteral("d"));
    exercice8 w(*m.ctx, nullptr, m.statut());
    w.show();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte,
             QStringLiteral("Tu as oublié de relier la phrase à un pronom."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention !"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QCOMPARE(m.etat.reponseFausse, 0);
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    w.done(0);
}

// Up to 40 fresh windows are built, each with the random source advanced tour times, until all
// four places of the right box have been seen. The windows are never shown, so the boxes are
// already placed at construction.
void TstExercice8::chaquePositionPossible() {
    QSet<int> positions;
    for (int tour = 0; tour < 40 && positions.size() < 4; ++tour) {
        Monde8a13 m;
        m.choisir(QStringLiteral("a"), QStringLiteral("m"), QStringLiteral("d"));
        for (int i = 0; i < tour; ++i)
            m.p.aleatoire();
        exercice8 w(*m.ctx);
        positions.insert(positionDe(w.pronom(0)));
        QCOMPARE(positionDe(w.pronom(0)), (w.mode() + 1) % 4);
        w.done(0);
    }
    QCOMPARE(positions.size(), 4);
}

QTEST_MAIN(TstExercice8)
#include "tst_exercice8.moc"
