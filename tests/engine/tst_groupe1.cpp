/*
 * Checks group a, the -er verbs, family by family. Two helpers pull a verb record from
 * verbesDeLaFamille and regenerate it the way the correction table does, with a chosen tense code,
 * subject and exercise. formes compares answers, subjects and second spellings row by row. The
 * other slots count each family's sub-lists, check the pieces an answer is built from, follow a
 * fully scripted draw, keep pronominal verbs out without notion 17, and check complements,
 * infinitives and agreement. Tense codes run d present, e futur, f imparfait, g passé composé, h
 * passé simple, i plus-que-parfait, j futur antérieur, k passé antérieur, c imperative, b
 * subjonctif, a conditionnel; subjects 1 to 8 run Je, Tu, Il, Elle, Nous, Vous, Ils, Elles.
 */
#include "engine/ExportConjugaison.h"
#include "engine/Moteur.h"
#include "state/EtatJeu.h"
#include "state/PlateformeScriptee.h"

#include <QtTest>

namespace {

// The verb of a family as its draw leaves it in the record.
Question verbe(QChar code, const QString& infinitif, const QString& sousListe = QString()) {
    // Returns the first record with this infinitive and, when a sub-list is given, this auxiliary
    // code. The same infinitive may sit in more than one sub-list.
    for (const Question& q : verbesDeLaFamille(QLatin1Char('a'), code))
        if (q.infinitif == infinitif && (sousListe.isEmpty() || q.codeAuxiliaire == sousListe))
            return q;
    // A default Question means no match; callers then fail on comparing its empty infinitive.
    return Question();
}

// Conjugates the verb again for a tense code and a subject, as the correction table does.
Question conjuguer(Question q, const QString& codeTemps, int numSujet, int exo) {
    // A fresh state whose only group, family and tense are the verb's own. Whatever
    // genererQuestion draws, it stays on this verb.
    EtatJeu etat;
    etat.exoCourant = exo;
    etat.groupesJoueur[1] = QStringLiteral("a");
    etat.verbesGroupe1[1] = q.codeVerbe;
    etat.tempsJoueur[1] = codeTemps;
    PlateformeScriptee p;
    p.tirages.push_back(0.0); // the first agreement the subject admits
    // Correction mode with garderTemps keeps the given record's verb and the tense set below, and
    // conjugates for numSujet.
    q.modeCorrection = 1;
    q.garderTemps = 1;
    q.tempsDemande = Temps::libelle(codeTemps);
    q.numSujet = numSujet;
    genererQuestion(etat, q, p);
    // q was taken by value, so the caller's record stays as it was.
    return q;
}

} // namespace

class TestGroupe1 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formes_data();
    void formes();
    void nombreDeVerbes_data();
    void nombreDeVerbes();
    void piecesDeLaReponse();
    void tirageForce();
    void sansPronominaux();
    void complementsEtInfinitifs();
    void complementsCorriges_data();
    void complementsCorriges();
    void sansAccordEnCorrection();
};

void TestGroupe1::formes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("sousListe");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("numSujet");
    QTest::addColumn<int>("exo");
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("autre");

    // family, verb, sub-list, tense code, subject, exercise -> subject shown, answer(s)
    const auto ligne = [](const char* nom, const char* code, const char* inf, const char* liste,
                          const char* temps, int sujet, int exo, const char* texteSujet,
                          const char* reponse, const char* autre = "") {
        // Codes, sub-lists and tense codes are plain ASCII and read as Latin-1. Infinitives,
        // subjects and answers are read as UTF-8 for their accents.
        QTest::newRow(nom) << QString::fromLatin1(code) << QString::fromUtf8(inf)
                           << QString::fromLatin1(liste) << QString::fromLatin1(temps) << sujet
                           << exo << QString::fromUtf8(texteSujet) << QString::fromUtf8(reponse)
                           << QString::fromUtf8(autre);
    };
    // Regular verbs, with avoir, être and pronominal.
    ligne("chanter présent nous", "m", "chanter", "a", "d", 5, 1, "Nous", "chantons");
    ligne("aimer futur antérieur je", "m", "aimer", "a", "j", 1, 1, "J'", "aurai aimé");
    ligne("aimer passé simple ils", "m", "aimer", "a", "h", 7, 1, "Ils", "aimèrent");
    ligne("tomber passé composé il", "m", "tomber", "e", "g", 3, 1, "Il", "est tombé");
    ligne("arriver plus-que-parfait je", "m", "arriver", "e", "i", 1, 1, "J'", "étais arrivé");
    ligne("rentrer avoir passé composé", "m", "rentrer", "a", "g", 1, 1, "J'", "ai rentré");
    ligne("rentrer être passé composé", "m", "rentrer", "e", "g", 1, 1, "Je", "suis rentré");
    ligne("grimper avec avoir", "m", "grimper", "a", "g", 3, 1, "Il", "a grimpé");
    // The same verb, tense and subject in exercises 1 and 3: exercise 3 leaves a space after the
    // elided pronoun, "m' abrite".
    ligne("s'abriter présent exo 1", "m", "s'abriter", "s", "d", 1, 1, "Je", "m'abrite");
    ligne("s'abriter présent exo 3", "m", "s'abriter", "s", "d", 1, 3, "Je", "m' abrite");
    ligne("s'abriter passé composé", "m", "s'abriter", "s", "g", 1, 1, "Je", "me suis abrité");
    ligne("s'abriter passé composé tu", "m", "s'abriter", "s", "g", 2, 1, "Tu", "t'es abrité");
    // Subject 6 (Vous) at the imperative: no subject is shown, and the pronoun follows the verb
    // after a hyphen.
    ligne("s'abriter impératif", "m", "s'abriter", "s", "c", 6, 1, "", "abritez-vous");
    ligne("se hâter présent", "m", "se hâter", "s", "d", 1, 1, "Je", "me hâte");
    ligne("se déshabiller subjonctif", "m", "se déshabiller", "s", "b", 5, 1, "Nous",
          "nous déshabillions");
    // -cer, -ger
    ligne("lancer présent nous", "a", "lancer", "a", "d", 5, 1, "Nous", "lançons");
    ligne("se lancer imparfait je", "a", "se lancer", "s", "f", 1, 2, "Je", "me lançais");
    ligne("se lancer impératif nous", "a", "se lancer", "s", "c", 5, 1, "", "lançons-nous");
    ligne("effacer passé simple ils", "a", "effacer", "a", "h", 7, 1, "Ils", "effacèrent");
    ligne("nager présent nous", "b", "nager", "a", "d", 5, 1, "Nous", "nageons");
    ligne("changer imparfait vous", "b", "changer", "a", "f", 6, 1, "Vous", "changiez");
    ligne("s'allonger passé simple nous", "b", "s'allonger", "s", "h", 5, 1, "Nous",
          "nous allongeâmes");
    ligne("se venger impératif tu", "b", "se venger", "s", "c", 2, 1, "", "venge-toi");
    // e -> è, é -> è
    ligne("lever présent je", "c", "lever", "a", "d", 1, 1, "Je", "lève");
    ligne("lever présent nous", "c", "lever", "a", "d", 5, 1, "Nous", "levons");
    ligne("peser futur", "c", "peser", "a", "e", 1, 1, "Je", "pèserai");
    ligne("peser imparfait", "c", "peser", "a", "f", 1, 1, "Je", "pesais");
    ligne("peser passé composé", "c", "peser", "a", "g", 1, 1, "J'", "ai pesé");
    ligne("élever présent je", "c", "élever", "a", "d", 1, 1, "J'", "élève");
    ligne("céder présent", "d", "céder", "a", "d", 3, 1, "Il", "cède");
    // The spelling schools teach beside the traditional one is the second answer.
    ligne("céder futur", "d", "céder", "a", "e", 1, 1, "Je", "céderai", "cèderai");
    ligne("céder impératif tu", "d", "céder", "a", "c", 2, 1, "", "cède");
    ligne("célébrer subjonctif ils", "d", "célébrer", "a", "b", 7, 1, "Ils", "célèbrent");
    ligne("aérer présent je", "d", "aérer", "a", "d", 1, 1, "J'", "aère");
    // Doubled consonant, è
    ligne("jeter présent", "e", "jeter", "a", "d", 1, 1, "Je", "jette");
    ligne("jeter présent nous", "e", "jeter", "a", "d", 5, 1, "Nous", "jetons");
    ligne("jeter conditionnel", "e", "jeter", "a", "a", 1, 1, "Je", "jetterais");
    ligne("appeler présent", "e", "appeler", "a", "d", 1, 1, "J'", "appelle");
    ligne("appeler futur ils", "e", "appeler", "a", "e", 7, 1, "Ils", "appelleront");
    ligne("hoqueter présent je", "e", "hoqueter", "a", "d", 1, 1, "Je", "hoquette", "hoquète");
    ligne("épeler passé antérieur", "e", "épeler", "a", "k", 5, 1, "Nous", "eûmes épelé");
    ligne("acheter présent je", "f", "acheter", "a", "d", 1, 1, "J'", "achète");
    ligne("acheter présent nous", "f", "acheter", "a", "d", 5, 1, "Nous", "achetons");
    ligne("acheter présent vous", "f", "acheter", "a", "d", 6, 1, "Vous", "achetez");
    ligne("geler futur", "f", "geler", "a", "e", 3, 1, "Il", "gèlera");
    // -éer, -éger, -ier
    ligne("créer présent", "g", "créer", "a", "d", 3, 1, "Il", "crée");
    ligne("créer passé composé", "g", "créer", "a", "g", 1, 1, "J'", "ai créé");
    ligne("créer subjonctif nous", "g", "créer", "a", "b", 5, 1, "Nous", "créions");
    ligne("protéger présent", "h", "protéger", "a", "d", 1, 1, "Je", "protège");
    ligne("protéger présent nous", "h", "protéger", "a", "d", 5, 1, "Nous", "protégeons");
    ligne("se protéger passé composé", "h", "se protéger", "s", "g", 2, 1, "Tu", "t'es protégé");
    ligne("s'alléger impératif nous", "h", "s'alléger", "s", "c", 5, 1, "", "allégeons-nous");
    ligne("crier présent nous", "i", "crier", "a", "d", 5, 1, "Nous", "crions");
    ligne("crier imparfait nous", "i", "crier", "a", "f", 5, 1, "Nous", "criions");
    ligne("crier subjonctif vous", "i", "crier", "a", "b", 6, 1, "Vous", "criiez");
    ligne("se fier futur", "i", "se fier", "s", "e", 1, 1, "Je", "me fierai");
    // -ayer: two forms; -oyer, -uyer; envoyer
    ligne("payer présent", "j", "payer", "a", "d", 1, 1, "Je", "paie", "paye");
    ligne("payer futur", "j", "payer", "a", "e", 7, 1, "Ils", "paieront", "payeront");
    ligne("payer imparfait", "j", "payer", "a", "f", 1, 1, "Je", "payais");
    ligne("essayer impératif tu", "j", "essayer", "a", "c", 2, 1, "", "essaie", "essaye");
    ligne("nettoyer présent", "k", "nettoyer", "a", "d", 3, 1, "Il", "nettoie");
    ligne("nettoyer futur", "k", "nettoyer", "a", "e", 1, 1, "Je", "nettoierai");
    ligne("essuyer imparfait nous", "k", "essuyer", "a", "f", 5, 1, "Nous", "essuyions");
    ligne("s'ennuyer présent je", "k", "s'ennuyer", "s", "d", 1, 1, "Je", "m'ennuie");
    ligne("s'appuyer impératif tu", "k", "s'appuyer", "s", "c", 2, 1, "", "appuie-toi");
    ligne("envoyer présent", "l", "envoyer", "a", "d", 1, 1, "J'", "envoie");
    ligne("envoyer futur", "l", "envoyer", "a", "e", 1, 1, "J'", "enverrai");
    ligne("renvoyer conditionnel", "l", "renvoyer", "a", "a", 5, 1, "Nous", "renverrions");
    ligne("envoyer passé simple", "l", "envoyer", "a", "h", 7, 1, "Ils", "envoyèrent");
    // A pronominal verb followed by its direct object keeps its participle as it is.
    ligne("se laver les mains passé composé elles", "m", "se laver", "s", "g", 8, 1, "Elles",
          "se sont lavé");
    ligne("se brosser les ongles plus-que-parfait elle", "m", "se brosser", "s", "i", 4, 1, "Elle",
          "s'était brossé");
    ligne("se brûler la langue passé composé elle", "m", "se brûler", "s", "g", 4, 1, "Elle",
          "s'est brûlé");
    ligne("se frotter les yeux passé composé elles", "m", "se frotter", "s", "g", 8, 1, "Elles",
          "se sont frotté");
    ligne("se gratter la tête futur antérieur elle", "m", "se gratter", "s", "j", 4, 1, "Elle",
          "se sera gratté");
    ligne("se demander où passé composé elles", "m", "se demander", "s", "g", 8, 1, "Elles",
          "se sont demandé");
    ligne("se coincer le doigt passé composé elles", "a", "se coincer", "s", "g", 8, 1, "Elles",
          "se sont coincé");
    ligne("se percer les oreilles passé composé elle", "a", "se percer", "s", "g", 4, 1, "Elle",
          "s'est percé");
    ligne("se pincer le nez passé antérieur elles", "a", "se pincer", "s", "k", 8, 1, "Elles",
          "se furent pincé");
    ligne("se rincer la bouche passé composé elle", "a", "se rincer", "s", "g", 4, 1, "Elle",
          "s'est rincé");
    ligne("s'éponger le front futur antérieur elles", "b", "s'éponger", "s", "j", 8, 1, "Elles",
          "se seront épongé");
    ligne("se manger la peau passé composé elle", "b", "se manger", "s", "g", 4, 1, "Elle",
          "s'est mangé");
    ligne("se partager le gâteau passé composé ils", "b", "se partager", "s", "g", 7, 1, "Ils",
          "se sont partagé");
    ligne("se ronger les ongles plus-que-parfait elles", "b", "se ronger", "s", "i", 8, 1, "Elles",
          "s'étaient rongé");
    ligne("s'approprier les cartes passé composé elles", "i", "s'approprier", "s", "g", 8, 1,
          "Elles", "se sont approprié");
    ligne("s'essuyer les mains passé composé elle", "k", "s'essuyer", "s", "g", 4, 1, "Elle",
          "s'est essuyé");
    ligne("se nettoyer les oreilles passé composé elles", "k", "se nettoyer", "s", "g", 8, 1,
          "Elles", "se sont nettoyé");
    // Without a direct object the participle still agrees.
    ligne("s'attraper à la rampe passé composé elles", "m", "s'attraper", "s", "g", 8, 1, "Elles",
          "se sont attrapées");
    ligne("se cacher passé composé elles", "m", "se cacher", "s", "g", 8, 1, "Elles",
          "se sont cachées");
    ligne("se pencher passé composé elle", "m", "se pencher", "s", "g", 4, 1, "Elle",
          "s'est penchée");
}

void TestGroupe1::formes() {
    QFETCH(QString, code);
    QFETCH(QString, infinitif);
    QFETCH(QString, sousListe);
    QFETCH(QString, temps);
    QFETCH(int, numSujet);
    QFETCH(int, exo);
    QFETCH(QString, sujet);
    QFETCH(QString, reponse);
    QFETCH(QString, autre);

    // Fails early on an infinitive that is missing from its family or sub-list.
    const Question v = verbe(code.at(0), infinitif, sousListe);
    QCOMPARE(v.infinitif, infinitif);
    const Question q = conjuguer(v, temps, numSujet, exo);
    QCOMPARE(q.infinitif, infinitif);
    QCOMPARE(q.sujet, sujet);
    QCOMPARE(q.reponseAttendue, reponse);
    // Without a second spelling, no other ending may be set. With one, both the two-answer flag
    // and the other answer must match.
    if (autre.isEmpty()) {
        QVERIFY(q.autreTerminaison.isEmpty());
    } else {
        QCOMPARE(q.deuxReponses, 1);
        QCOMPARE(q.autreReponse, autre);
    }
    // The answer never carries the subject or the complement.
    QVERIFY(!q.complement.isEmpty());
    QVERIFY(!q.reponseAttendue.endsWith(q.complement));
}

void TestGroupe1::nombreDeVerbes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pronominaux");
    QTest::addColumn<int>("avecAvoir");
    QTest::addColumn<int>("avecEtre");

    // Rows run pronominal, avoir, être. Family m's 51 + 72 + 4 = 127 records against 126 distinct
    // infinitives in the export fits rentrer, listed with both avoir and être.
    QTest::newRow("m") << "m" << 51 << 72 << 4;
    QTest::newRow("a") << "a" << 17 << 15 << 0;
    QTest::newRow("b") << "b" << 23 << 16 << 0;
    QTest::newRow("c") << "c" << 0 << 12 << 0;
    QTest::newRow("d") << "d" << 0 << 24 << 0;
    QTest::newRow("e") << "e" << 0 << 22 << 0;
    QTest::newRow("f") << "f" << 0 << 10 << 0;
    QTest::newRow("g") << "g" << 0 << 4 << 0;
    QTest::newRow("h") << "h" << 2 << 5 << 0;
    QTest::newRow("i") << "i" << 12 << 24 << 0;
    QTest::newRow("j") << "j" << 0 << 12 << 0;
    QTest::newRow("k") << "k" << 7 << 11 << 0;
    QTest::newRow("l") << "l" << 0 << 2 << 0;
}

void TestGroupe1::nombreDeVerbes() {
    QFETCH(QString, code);
    QFETCH(int, pronominaux);
    QFETCH(int, avecAvoir);
    QFETCH(int, avecEtre);

    int s = 0, a = 0, e = 0;
    for (const Question& q : verbesDeLaFamille(QLatin1Char('a'), code.at(0))) {
        // Records with any other auxiliary code are counted in none of the three.
        if (q.codeAuxiliaire == QLatin1String("s"))
            ++s;
        else if (q.codeAuxiliaire == QLatin1String("a"))
            ++a;
        else if (q.codeAuxiliaire == QLatin1String("e"))
            ++e;
    }
    QCOMPARE(s, pronominaux);
    QCOMPARE(a, avecAvoir);
    QCOMPARE(e, avecEtre);
}

void TestGroupe1::piecesDeLaReponse() {
    // se lancer, imparfait, exercise 2: the pronoun and the ending carry the pieces.
    Question q =
        conjuguer(verbe(QLatin1Char('a'), QStringLiteral("se lancer")), QStringLiteral("f"), 1, 2);
    // The reflexive pronoun keeps its trailing space, and the ending carries the ç of -cer verbs
    // before a.
    QCOMPARE(q.pronomReflechi, QStringLiteral("me "));
    QCOMPARE(q.terminaison, QStringLiteral("çais"));
    QCOMPARE(q.infinitifSimple, QStringLiteral("lancer"));
    QCOMPARE(q.participePresentFin, QStringLiteral("çant"));

    // jeter: the syllable sits in the ending in simple tenses, in the stem in compound ones.
    const Question jeter = verbe(QLatin1Char('e'), QStringLiteral("jeter"));
    // In a simple tense the changing syllable sits in the ending ("etterais") and the stem vowel
    // stays empty. In a compound tense the stem holds "et" and the participle only "é".
    q = conjuguer(jeter, QStringLiteral("a"), 1, 1);
    QVERIFY(q.voyelleRadical.isEmpty());
    QCOMPARE(q.terminaison, QStringLiteral("etterais"));
    q = conjuguer(jeter, QStringLiteral("g"), 1, 1);
    QCOMPARE(q.voyelleRadical, QStringLiteral("et"));
    QCOMPARE(q.participe, QStringLiteral("é"));
    QCOMPARE(q.reponseAttendue, QStringLiteral("ai jeté"));
    QCOMPARE(q.participePasse, QStringLiteral("jeté"));

    // peser: the compound tenses keep a plain e.
    q = conjuguer(verbe(QLatin1Char('c'), QStringLiteral("peser")), QStringLiteral("g"), 1, 1);
    QCOMPARE(q.voyelleRadical, QStringLiteral("e"));
    QCOMPARE(q.participePresentFin, QStringLiteral("esant"));

    // payer: no second form at the imparfait.
    q = conjuguer(verbe(QLatin1Char('j'), QStringLiteral("payer")), QStringLiteral("f"), 1, 1);
    // payer has two spellings in the present and the futur, but at the imparfait the second ending
    // stays empty.
    QCOMPARE(q.deuxReponses, 1);
    QVERIFY(q.autreTerminaison.isEmpty());

    // s'abriter at the imperative: no subject, no pronoun before the verb.
    q = conjuguer(verbe(QLatin1Char('m'), QStringLiteral("s'abriter")), QStringLiteral("c"), 2, 1);
    QVERIFY(q.sujet.isEmpty());
    QVERIFY(q.pronomReflechi.isEmpty());
    QCOMPARE(q.numPersonne, 2);
    QCOMPARE(q.personneImperatif, QStringLiteral("2 ème personne du singulier"));
    QCOMPARE(q.reponseAttendue, QStringLiteral("abrite-toi"));

    // Être verbs agree with the subject: "Marie et Joanna" only admits the feminine plural.
    q = conjuguer(verbe(QLatin1Char('m'), QStringLiteral("tomber")), QStringLiteral("i"), 37, 1);
    QCOMPARE(q.reponseAttendue, QStringLiteral("étaient tombées"));
}

void TestGroupe1::tirageForce() {
    // Group, tense, subject and family letters of one character each, then the family's
    // own draws: sub-list 1 of "sa" (pronominal), verb 6 of the -cer pronominal list.
    EtatJeu etat;
    etat.groupesJoueur[1] = QStringLiteral("a");
    etat.tempsJoueur[1] = QStringLiteral("d");
    etat.verbesGroupe1[1] = QStringLiteral("a");
    etat.notionsChoisies[1][17] = 1;
    Question q;
    PlateformeScriptee p;
    // Group a of 1, tense d of 1, subject 5 (Nous) of 37, family a of 1, then sub-list 1 of 2 and
    // verb 6 of 17, as the comment above describes.
    p.forcer({{1, 1}, {1, 1}, {5, 37}, {1, 1}, {1, 2}, {6, 17}});
    genererQuestion(etat, q, p);
    QCOMPARE(q.infinitif, QStringLiteral("se déplacer"));
    QCOMPARE(q.complement, QStringLiteral("à quatre pattes."));
    QCOMPARE(q.reponseAttendue, QStringLiteral("nous déplaçons"));
    // Pronominal verbs use être, and their participle agrees.
    QCOMPARE(q.typeAuxiliaire, 2);
    QCOMPARE(q.accordEtre, 1);

    // Family "m" with notion 17: sub-list 3 of "sae" is être, verb 1 arriver.
    etat.verbesGroupe1[1] = QStringLiteral("m");
    etat.tempsJoueur[1] = QStringLiteral("g");
    // The same order, now with subject 3 (Il) and sub-list 3 of 3, the être list.
    p.forcer({{1, 1}, {1, 1}, {3, 37}, {1, 1}, {3, 3}, {1, 4}});
    genererQuestion(etat, q, p);
    QCOMPARE(q.infinitif, QStringLiteral("arriver"));
    QCOMPARE(q.codeAuxiliaire, QStringLiteral("e"));
    QCOMPARE(q.reponseAttendue, QStringLiteral("est arrivé"));
}

void TestGroupe1::sansPronominaux() {
    // Without notion 17 no pronominal verb ever comes up, in any family that has some.
    EtatJeu etat;
    etat.groupesJoueur[1] = QStringLiteral("a");
    etat.tempsJoueur[1] = QStringLiteral("dg");
    // The families that hold pronominal verbs according to nombreDeVerbes_data: m, a, b, h, i and
    // k.
    etat.verbesGroupe1[1] = QStringLiteral("mabhik");
    Question q;
    PlateformeScriptee p;
    for (int i = 0; i < 600; ++i) {
        genererQuestion(etat, q, p);
        // 600 scripted questions, none of which may be pronominal: no "s" sub-list, no reflexive
        // pronoun, no "se " infinitive.
        QVERIFY2(q.codeAuxiliaire != QLatin1String("s"), qPrintable(q.infinitif));
        QVERIFY(q.pronomReflechi.isEmpty());
        QVERIFY(!q.infinitif.startsWith(QLatin1String("se ")));
    }
}

void TestGroupe1::complementsEtInfinitifs() {
    // Walks every record of every group-a family.
    for (QChar code : codesDesFamilles(QLatin1Char('a'))) {
        for (const Question& q : verbesDeLaFamille(QLatin1Char('a'), code)) {
            QVERIFY2(q.complement.endsWith(QLatin1Char('.')), qPrintable(q.infinitif));
            // French puts no space before a full stop.
            QVERIFY2(!q.complement.contains(QLatin1String(" .")), qPrintable(q.complement));
            QVERIFY2(q.infinitif.endsWith(QLatin1String("er")), qPrintable(q.infinitif));
            QVERIFY2(q.participePasse.endsWith(QStringLiteral("é")), qPrintable(q.infinitif));
            // The infinitive ends with its bare form: "se lancer" ends with "lancer".
            QCOMPARE(q.infinitif.endsWith(q.infinitifSimple), true);
            // The infinitive is the stem as the participles show it.
            const QString tige = q.participePasse.chopped(1);
            QVERIFY2(q.infinitifSimple.startsWith(tige), qPrintable(q.infinitif));
        }
    }
}

void TestGroupe1::complementsCorriges_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("sousListe");
    QTest::addColumn<QString>("complement");

    const auto ligne = [](const char* code, const char* inf, const char* liste,
                          const char* complement) {
        // The row is named after the infinitive, so each infinitive may appear only once in this
        // table.
        QTest::newRow(inf) << QString::fromLatin1(code) << QString::fromUtf8(inf)
                           << QString::fromLatin1(liste) << QString::fromUtf8(complement);
    };
    // One catches a cold without "se"; with it one catches hold of something.
    ligne("m", "s'attraper", "s", "à la rampe pour ne pas tomber.");
    // No space before the full stop.
    ligne("c", "semer", "a", "des graines de blé.");
    ligne("d", "exagérer", "a", "la vérité.");
    ligne("e", "chanceler", "a", "dans l'escalier, à cause de la pénombre.");
    ligne("h", "se protéger", "s", "des moustiques avec un vaporisateur efficace.");
    ligne("i", "remercier", "a", "l'instituteur pour son aide précieuse.");
    // The fish is too small, not the sea.
    ligne("e", "rejeter", "a", "le poisson trop petit à la mer.");
}

void TestGroupe1::complementsCorriges() {
    QFETCH(QString, code);
    QFETCH(QString, infinitif);
    QFETCH(QString, sousListe);
    QFETCH(QString, complement);

    const Question v = verbe(code.at(0), infinitif, sousListe);
    QCOMPARE(v.infinitif, infinitif);
    // The whole complement must match, final full stop included.
    QCOMPARE(v.complement, complement);
}

void TestGroupe1::sansAccordEnCorrection() {
    // The correction table may hand back a record whose agreement pieces come from an
    // earlier question: "se laver les mains" still takes no agreement, and no agreed
    // ending is left for the judge to admit.
    Question v = verbe(QLatin1Char('m'), QStringLiteral("se laver"));
    QCOMPARE(v.complement, QStringLiteral("les mains avant le repas."));
    QCOMPARE(v.accordEtre, 0);
    // Puts agreement pieces on the record as an earlier question could leave them. The
    // regeneration must discard them, since "les mains" is a direct object.
    v.accordEtre = 1;
    v.suffixesAccord = {QString(), QStringLiteral("e"), QStringLiteral("s"), QStringLiteral("es")};
    Question q = conjuguer(v, QStringLiteral("g"), 37, 1);
    QCOMPARE(q.reponseAttendue, QStringLiteral("se sont lavé"));
    QCOMPARE(q.accordEtre, 0);
    // Every agreement suffix must be empty, so no agreed form is accepted as an answer.
    for (const QString& suffixe : q.suffixesAccord)
        QVERIFY(suffixe.isEmpty());

    // The same stem in another sub-list keeps its own row: brosser le poney with avoir,
    // se brosser les ongles without agreement.
    q = conjuguer(verbe(QLatin1Char('m'), QStringLiteral("brosser"), QStringLiteral("a")),
                  QStringLiteral("g"), 8, 1);
    QCOMPARE(q.reponseAttendue, QStringLiteral("ont brossé"));
    QCOMPARE(q.complement, QStringLiteral("le poney."));
    q = conjuguer(verbe(QLatin1Char('m'), QStringLiteral("se brosser"), QStringLiteral("s")),
                  QStringLiteral("g"), 8, 1);
    QCOMPARE(q.reponseAttendue, QStringLiteral("se sont brossé"));

    // A verb that agrees still agrees in correction mode.
    q = conjuguer(verbe(QLatin1Char('m'), QStringLiteral("se cacher")), QStringLiteral("g"), 37, 1);
    QCOMPARE(q.reponseAttendue, QStringLiteral("se sont cachées"));
}

QTEST_GUILESS_MAIN(TestGroupe1)
#include "tst_groupe1.moc"
