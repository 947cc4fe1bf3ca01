/*
 * Drives genererQuestion, which reads player 1's choices in an EtatJeu (groups, tenses, families
 * per group, difficulty, notions) and fills a Question from draws taken from a platform.
 * PlateformeScriptee lets forcer queue draws given as a pick k out of n choices, consumed in
 * order; PlateformeQt(QString{}) draws freely and serves the statistical tests. One question's
 * flags steer the next call: modeCorrection with garderTemps keeps its verb and tense, quatreTemps
 * narrows the tense to four, presentSeul forces the present. The tests cover the draw order, the
 * subjects replaced at the imperative, difficulty levels, weighting by repeated codes, and empty
 * or unusable choices, which must leave an empty answer or a fallback to the present.
 */
#include "engine/Moteur.h"
#include "state/EtatJeu.h"
#include "state/PlateformeScriptee.h"
#include "state/ui/PlateformeQt.h"

#include <QtTest>

class TestGenerateur : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tirageScripte_data();
    void tirageScripte();
    void sujetsALImperatif_data();
    void sujetsALImperatif();
    void presentSeulementAvecD();
    void niveauUn();
    void avoirDeuxFoisSurTrois();
    void quatreTempsEtPresentSeul();
    void correctionGardeLeVerbe();
    void selectionsVides();
    void groupeSansFamilleJamaisTire();
    void nouvelleQuestionSansImperatif();
};

void TestGenerateur::tirageScripte_data() {
    QTest::addColumn<QString>("groupes");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<QString>("familles1");
    QTest::addColumn<QString>("familles2");
    // Flat list read two at a time: the pick, then how many choices it is taken from.
    QTest::addColumn<QList<int>>("tirages"); // pairs k, n
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<QString>("tempsDemande");
    QTest::addColumn<int>("numSujet");
    QTest::addColumn<QString>("codeVerbe");
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("reponse");

    // group of "ab", tense of tempsJoueur, subject of 37, family, then the family's draws
    QTest::newRow("finir, 2e groupe, futur, Nous")
        << "ab"
        << "def"
        << "m"
        << "ba" << QList<int>{2, 2, 2, 3, 5, 37, 1, 2, 16, 46} << "b"
        << "au FUTUR" << 5 << "b"
        << "finir"
        << "finirons";
    // Family a of group b needs no pair after the family one; the check at the end shows none is
    // left unused.
    QTest::newRow("haïr, imparfait, Elles")
        << "ab"
        << "def"
        << "m"
        << "ba" << QList<int>{2, 2, 3, 3, 8, 37, 2, 2} << "b" << QStringLiteral("à l'IMPARFAIT")
        << 8 << "a" << QStringLiteral("haïr") << QStringLiteral("haïssaient");
    QTest::newRow("nettoyer, 1er groupe, présent, Il")
        << "ab"
        << "dg"
        << "mk"
        << "b" << QList<int>{1, 2, 1, 2, 3, 37, 2, 2, 1, 1, 7, 11} << "a"
        << QStringLiteral("au PRÉSENT") << 3 << "k"
        << "nettoyer"
        << "nettoie";
    QTest::newRow("envoyer, passé composé, Alizé")
        << "a"
        << "dg"
        << "l"
        << "" << QList<int>{1, 1, 2, 2, 11, 37, 1, 1, 1, 2} << "a"
        << QStringLiteral("au PASSÉ COMPOSÉ") << 11 << "l"
        << "envoyer" << QStringLiteral("a envoyé");
    // Subject 1 is drawn with tense c, the imperative, and comes out as subject 2.
    QTest::newRow("impératif: Je devient Tu")
        << "a"
        << "c"
        << "c"
        << "" << QList<int>{1, 1, 1, 1, 1, 37, 1, 1, 2, 12} << "a"
        << QStringLiteral("à l'IMPÉRATIF PRÉSENT") << 2 << "c"
        << "lever" << QStringLiteral("lève");
}

void TestGenerateur::tirageScripte() {
    QFETCH(QString, groupes);
    QFETCH(QString, temps);
    QFETCH(QString, familles1);
    QFETCH(QString, familles2);
    QFETCH(QList<int>, tirages);
    QFETCH(QString, groupe);
    QFETCH(QString, tempsDemande);
    QFETCH(int, numSujet);
    QFETCH(QString, codeVerbe);
    QFETCH(QString, infinitif);
    QFETCH(QString, reponse);

    EtatJeu etat;
    etat.groupesJoueur[1] = groupes;
    etat.tempsJoueur[1] = temps;
    etat.verbesGroupe1[1] = familles1;
    etat.verbesGroupe2[1] = familles2;
    PlateformeScriptee p;
    // Pairs are taken in order; an odd last value would be ignored.
    for (int i = 0; i + 1 < tirages.size(); i += 2)
        p.forcer(tirages.at(i), tirages.at(i + 1));
    Question q;
    genererQuestion(etat, q, p);
    QCOMPARE(q.codeGroupe, groupe);
    QCOMPARE(q.tempsDemande, tempsDemande);
    QCOMPARE(q.numSujet, numSujet);
    // At the imperative the subject text stays empty; otherwise it is the text of the drawn
    // subject.
    QCOMPARE(q.sujet, tempsDemande == Temps::imperatif ? QString() : Sujets::texte(numSujet));
    QCOMPARE(q.codeVerbe, codeVerbe);
    QCOMPARE(q.infinitif, infinitif);
    QCOMPARE(q.reponseAttendue, reponse);
    // A leftover draw would mean genererQuestion drew fewer times than the script assumes. Too few
    // scripted draws would show up in the earlier comparisons.
    QVERIFY(p.tirages.empty()); // every scripted draw was used, in that order
}

void TestGenerateur::sujetsALImperatif_data() {
    QTest::addColumn<int>("tire");
    QTest::addColumn<int>("numSujet");
    QTest::addColumn<int>("personne");
    QTest::addColumn<QString>("personneImperatif");

    const QString deuxS = QStringLiteral("2 ème personne du singulier");
    const QString unP = QStringLiteral("1 ère personne du pluriel");
    const QString deuxP = QStringLiteral("2 ème personne du pluriel");
    // The subject each drawn subject becomes at the imperative, indexed by the drawn number. Index
    // 0 is never read, since n starts at 1. For example, drawn subject 1 becomes 2.
    const int remplacant[38] = {0,  2,  2,  2, 2, 5, 6, 2, 2, 2, 2, 2, 2, 13, 14, 15, 16, 5, 5,
                                19, 20, 21, 5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6,  6,  6,  6,  6, 6};
    for (int n = 1; n <= Sujets::nombre; ++n) {
        const int s = remplacant[n];
        const int personne = Sujets::sujet(s).personne;
        // The wording follows the replacement's person: 2 gives the second singular, 4 the first
        // plural, any other the second plural.
        QTest::addRow("sujet %d", n) << n << s << personne
                                     << (personne == 2   ? deuxS
                                         : personne == 4 ? unP
                                                         : deuxP);
    }
}

void TestGenerateur::sujetsALImperatif() {
    QFETCH(int, tire);
    QFETCH(int, numSujet);
    QFETCH(int, personne);
    QFETCH(QString, personneImperatif);

    EtatJeu etat;
    etat.groupesJoueur[1] = QStringLiteral("a");
    etat.tempsJoueur[1] = QStringLiteral("c");
    etat.verbesGroupe1[1] = QStringLiteral("m");
    PlateformeScriptee p;
    // Group 1 of 1, tense 1 of 1 (c, the imperative), then the subject under test out of 37.
    p.forcer({{1, 1}, {1, 1}, {tire, 37}});
    Question q;
    genererQuestion(etat, q, p);
    QCOMPARE(q.numSujet, numSujet);
    QCOMPARE(q.numPersonne, personne);
    // The replacement may only land on the three persons the imperative has.
    QVERIFY(personne == 2 || personne == 4 || personne == 5);
    // At the imperative neither a subject nor a reflexive pronoun comes before the verb.
    QVERIFY(q.sujet.isEmpty());
    QVERIFY(q.pronomReflechi.isEmpty());
    QCOMPARE(q.personneImperatif, personneImperatif);
    QVERIFY(!q.reponseAttendue.isEmpty());
}

void TestGenerateur::presentSeulementAvecD() {
    EtatJeu etat;
    etat.groupesJoueur[1] = QStringLiteral("ab");
    etat.tempsJoueur[1] = QStringLiteral("d");
    etat.verbesGroupe1[1] = QStringLiteral("abcdefghijklm");
    etat.verbesGroupe2[1] = QStringLiteral("ab");
    // Free draws: 300 questions across every family of both groups, all of which must come out in
    // the present.
    PlateformeQt p(QString{});
    Question q;
    for (int i = 0; i < 300; ++i) {
        genererQuestion(etat, q, p);
        QCOMPARE(q.tempsDemande, QStringLiteral("au PRÉSENT"));
        QVERIFY(!q.reponseAttendue.isEmpty());
    }
}

void TestGenerateur::niveauUn() {
    EtatJeu etat;
    etat.groupesJoueur[1] = QStringLiteral("a");
    etat.tempsJoueur[1] = QStringLiteral("defg");
    etat.verbesGroupe1[1] = QStringLiteral("m");
    etat.difficulteJoueur[1] = Difficulte::NiveauI;
    PlateformeQt p(QString{});
    Question q;
    QSet<int> vus;
    for (int i = 0; i < 1000; ++i) {
        genererQuestion(etat, q, p);
        // NiveauI keeps the subject draw within 1 to 12 and records 12 as the count. After 1000
        // draws all twelve must have appeared.
        QVERIFY2(q.numSujet >= 1 && q.numSujet <= 12, qPrintable(QString::number(q.numSujet)));
        QCOMPARE(q.nbSujets[1], 12);
        vus.insert(q.numSujet);
    }
    QCOMPARE(vus.size(), 12);

    etat.difficulteJoueur[1] = Difficulte::NiveauII;
    vus.clear();
    for (int i = 0; i < 3000; ++i) {
        genererQuestion(etat, q, p);
        vus.insert(q.numSujet);
    }
    // NiveauII widens the draw to 37 subjects, and 3000 draws must see every one.
    QCOMPARE(vus.size(), 37);
}

void TestGenerateur::avoirDeuxFoisSurTrois() {
    // "zzx": avoir's code written twice, être's once.
    EtatJeu etat;
    etat.groupesJoueur[1] = QStringLiteral("c");
    etat.tempsJoueur[1] = QStringLiteral("d");
    etat.verbesGroupe3[1] = QStringLiteral("zzx");
    PlateformeQt p(QString{});
    Question q;
    const int tirages = 3000;
    int avoir = 0;
    for (int i = 0; i < tirages; ++i) {
        genererQuestion(etat, q, p);
        QVERIFY(q.codeVerbe == QLatin1String("z") || q.codeVerbe == QLatin1String("x"));
        if (q.codeVerbe == QLatin1String("z")) ++avoir;
    }
    const double part = double(avoir) / tirages;
    // The expected share is 2/3, about 0.667. With 3000 draws its standard deviation is near
    // 0.0086, so the band from 0.62 to 0.71 is about five deviations wide on each side.
    QVERIFY2(part > 0.62 && part < 0.71, qPrintable(QString::number(part)));
}

void TestGenerateur::quatreTempsEtPresentSeul() {
    EtatJeu etat;
    etat.groupesJoueur[1] = QStringLiteral("a");
    etat.tempsJoueur[1] = QStringLiteral("c"); // imperative only, overridden below
    etat.verbesGroupe1[1] = QStringLiteral("m");
    PlateformeScriptee p;
    Question q;
    // With no draws scripted, the only tense chosen, the imperative, is asked.
    genererQuestion(etat, q, p);
    QCOMPARE(q.tempsDemande, Temps::imperatif);
    QVERIFY(!q.personneImperatif.isEmpty());

    const QStringList quatre{Temps::present, Temps::futur, Temps::imparfait, Temps::passeCompose};
    // quatreTemps overrides tempsJoueur: only the four listed tenses may come, and 200 draws must
    // show all four.
    q.quatreTemps = 1;
    QSet<QString> vus;
    for (int i = 0; i < 200; ++i) {
        genererQuestion(etat, q, p);
        QVERIFY2(quatre.contains(q.tempsDemande), qPrintable(q.tempsDemande));
        QVERIFY(q.personneImperatif.isEmpty());
        vus.insert(q.tempsDemande);
    }
    QCOMPARE(vus.size(), 4);

    // Clearing the flag brings back the player's own tense choice.
    q.quatreTemps = 0;
    genererQuestion(etat, q, p);
    QCOMPARE(q.tempsDemande, Temps::imperatif);
    // presentSeul forces the present even though only the imperative is chosen.
    q.presentSeul = 1;
    genererQuestion(etat, q, p);
    QCOMPARE(q.tempsDemande, Temps::present);
    // The imperative's person wording does not outlive its question.
    QVERIFY(q.personneImperatif.isEmpty());
    QVERIFY(!q.sujet.isEmpty());
}

void TestGenerateur::correctionGardeLeVerbe() {
    EtatJeu etat;
    etat.groupesJoueur[1] = QStringLiteral("ab");
    // Every tense and every family of groups a and b. Notion 17 lets pronominal verbs in.
    etat.tempsJoueur[1] = QStringLiteral("defghijkcba");
    etat.verbesGroupe1[1] = QStringLiteral("abcdefghijklm");
    etat.verbesGroupe2[1] = QStringLiteral("ab");
    etat.notionsChoisies[1][17] = 1;
    PlateformeScriptee p;
    for (int essai = 0; essai < 40; ++essai) {
        Question q;
        genererQuestion(etat, q, p);
        // A copy of the first question, kept to compare the regenerated ones with.
        const Question premiere = q;
        // The correction table: the same verb for subjects 1 to 8.
        q.modeCorrection = 1;
        // garderTemps keeps the tense of the first question while only the subject changes.
        q.garderTemps = 1;
        for (int sujet = 1; sujet <= 8; ++sujet) {
            q.numSujet = sujet;
            genererQuestion(etat, q, p);
            QCOMPARE(q.infinitif, premiere.infinitif);
            QCOMPARE(q.complement, premiere.complement);
            QCOMPARE(q.tempsDemande, premiere.tempsDemande);
            QCOMPARE(q.codeVerbe, premiere.codeVerbe);
            QCOMPARE(q.codeAuxiliaire, premiere.codeAuxiliaire);
            // At the imperative the subject is replaced, so the subject and person checks apply
            // only to the other tenses.
            if (q.tempsDemande != Temps::imperatif) {
                QCOMPARE(q.numSujet, sujet);
                QCOMPARE(q.numPersonne, Sujets::sujet(sujet).personne);
            }
            QVERIFY(!q.reponseAttendue.isEmpty());
        }
        // Back on the first subject, the same answer as at first (its agreement aside).
        q.numSujet = premiere.numSujet;
        genererQuestion(etat, q, p);
        // With another auxiliary in a compound tense, the participle's agreement may be drawn
        // again. The answer is compared only for avoir (typeAuxiliaire 1) or for simple tenses.
        if (premiere.typeAuxiliaire == 1 || !Temps::estCompose(premiere.tempsDemande))
            QCOMPARE(q.reponseAttendue, premiere.reponseAttendue);
    }
}

void TestGenerateur::selectionsVides() {
    // Nothing chosen: no family runs and the answer stays empty, without a crash.
    EtatJeu etat;
    PlateformeScriptee p;
    Question q;
    genererQuestion(etat, q, p);
    QVERIFY(q.codeGroupe.isEmpty());
    QVERIFY(q.reponseAttendue.isEmpty());

    // An unknown family code runs no family either.
    etat.groupesJoueur[1] = QStringLiteral("a");
    etat.tempsJoueur[1] = QStringLiteral("d");
    // A family code the group does not have must give an empty infinitive and answer, not an
    // error.
    etat.verbesGroupe1[1] = QStringLiteral("?");
    genererQuestion(etat, q, p);
    QVERIFY(q.infinitif.isEmpty());
    QVERIFY(q.reponseAttendue.isEmpty());
}

void TestGenerateur::groupeSansFamilleJamaisTire() {
    // The third group is checked but its family selection ended empty: every question
    // comes from the groups that have verbs.
    EtatJeu etat;
    PlateformeScriptee p;
    Question q;
    // Group c is chosen but verbesGroupe3 stays empty. 200 draws must never land on c.
    etat.groupesJoueur[1] = QStringLiteral("abc");
    etat.tempsJoueur[1] = QStringLiteral("d");
    etat.verbesGroupe1[1] = QStringLiteral("m");
    etat.verbesGroupe2[1] = QStringLiteral("b");
    for (int i = 0; i < 200; ++i) {
        genererQuestion(etat, q, p);
        QVERIFY(q.codeGroupe != QLatin1String("c"));
        QVERIFY(!q.reponseAttendue.isEmpty());
    }
}

void TestGenerateur::nouvelleQuestionSansImperatif() {
    // devoir has no imperative: its family asks for a new question, which is drawn anew.
    EtatJeu etat;
    etat.groupesJoueur[1] = QStringLiteral("c");
    // Tenses c (imperative) and d (present), with family o of group c only.
    etat.tempsJoueur[1] = QStringLiteral("cd");
    etat.verbesGroupe3[1] = QStringLiteral("o");
    PlateformeScriptee p;
    Question q;
    int imperatifsTires = 0;
    for (int i = 0; i < 200; ++i) {
        // The tense draw is scripted to the imperative every other time.
        if (i % 2 == 0) {
            // Group 1 of 1, then tense 1 of 2, which is the imperative. It must still end in the
            // present with a subject.
            p.forcer({{1, 1}, {1, 2}});
            ++imperatifsTires;
        }
        genererQuestion(etat, q, p);
        QCOMPARE(q.tempsDemande, Temps::present);
        QVERIFY(q.personneImperatif.isEmpty());
        QVERIFY(!q.sujet.isEmpty());
        QVERIFY(!q.reponseAttendue.isEmpty());
    }
    QVERIFY(imperatifsTires > 0);

    // Nothing but the imperative chosen: the attempts are bounded and the present is given.
    etat.tempsJoueur[1] = QStringLiteral("c");
    genererQuestion(etat, q, p);
    QCOMPARE(q.tempsDemande, Temps::present);
    QVERIFY(q.personneImperatif.isEmpty());
    QVERIFY(!q.sujet.isEmpty());
    QVERIFY(!q.reponseAttendue.isEmpty());

    // Kept at the imperative by a caller: bounded as well.
    q.modeCorrection = 1;
    q.garderTemps = 1;
    q.tempsDemande = Temps::imperatif;
    genererQuestion(etat, q, p);
    QCOMPARE(q.tempsDemande, Temps::present);
    QVERIFY(!q.reponseAttendue.isEmpty());
}

QTEST_MAIN(TestGenerateur)
#include "tst_generateur.moc"
