/*
 * Tests the pieces that build an answer to a conjugation question, as stand-alone functions over a
 * Question record: the auxiliary form, the elision of "Je" and of the reflexive pronoun, the
 * candidate agreements of a past participle, and the joining of all pieces into the expected
 * answer. avecSujet and verbeG1 build starting records: one with only the subject fields set, one
 * taken from a family's verb list. accordAuHasard and sansAccordAvecAvoir then run the full
 * generator genererQuestion with a scripted platform, and blocDuTemps checks that a tense label
 * maps to its block whatever string object carries it.
 */
#include "engine/Assemblage.h"
#include "engine/ExportConjugaison.h"
#include "engine/Famille.h"
#include "engine/Moteur.h"
#include "state/EtatJeu.h"
#include "state/PlateformeScriptee.h"

#include <QtTest>

namespace {

// A record with the subject row n set, as the generator's subject draw leaves it.
Question avecSujet(int n) {
    // Fills only what the subject draw sets: the subject text, its person, and the 2×2 agreement
    // table. Every other field keeps its default, so each test sets the other pieces it needs.
    Question q;
    const Sujet& s = Sujets::sujet(n);
    q.numSujet = n;
    q.sujet = Sujets::texte(n);
    q.numPersonne = s.personne;
    // The first index follows the leading letter of the Sujet field and the second its trailing
    // letter: s.ms and s.fs go in column 0, s.mp and s.fp in column 1.
    q.accordSujet[0][0] = s.ms;
    q.accordSujet[1][0] = s.fs;
    q.accordSujet[0][1] = s.mp;
    q.accordSujet[1][1] = s.fp;
    return q;
}

Question verbeG1(QChar code, const QString& infinitif) {
    // Linear search of group 'a''s family `code` by exact infinitive. An unknown name returns a
    // default Question, which the callers' later checks would then reject, such as the
    // codeAuxiliaire check in accordAuHasard.
    for (const Question& q : verbesDeLaFamille(QLatin1Char('a'), code))
        if (q.infinitif == infinitif) return q;
    return Question();
}

} // namespace

class TestAssemblage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void auxiliaires_data();
    void auxiliaires();
    void elision_data();
    void elision();
    void pronomsReflechis_data();
    void pronomsReflechis();
    void accords_data();
    void accords();
    void assemblage();
    void accordAuHasard();
    void sansAccordAvecAvoir();
    void blocDuTemps_data();
    void blocDuTemps();
};

void TestAssemblage::auxiliaires_data() {
    QTest::addColumn<int>("marqueur");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("personne");
    QTest::addColumn<QString>("forme");

    // Rows give marker, auxiliary type and person. Type 1 rows give avoir forms and type 2 rows
    // give être forms. Marker 0 (simple tense) and person 0 both give an empty string, and every
    // real form ends with a space so it can be prefixed to the participle.
    QTest::newRow("ai") << 1 << 1 << 1 << "ai ";
    QTest::newRow("ont") << 1 << 1 << 6 << "ont ";
    QTest::newRow("sommes") << 1 << 2 << 4 << QStringLiteral("sommes ");
    QTest::newRow("êtes") << 1 << 2 << 5 << QStringLiteral("êtes ");
    QTest::newRow("aurons") << 2 << 1 << 4 << "aurons ";
    QTest::newRow("seront") << 2 << 2 << 6 << "seront ";
    QTest::newRow("avait") << 3 << 1 << 3 << "avait ";
    QTest::newRow("étiez") << 3 << 2 << 5 << QStringLiteral("étiez ");
    QTest::newRow("eûmes") << 4 << 1 << 4 << QStringLiteral("eûmes ");
    QTest::newRow("eurent") << 4 << 1 << 6 << "eurent ";
    QTest::newRow("fûtes") << 4 << 2 << 5 << QStringLiteral("fûtes ");
    QTest::newRow("temps simple") << 0 << 1 << 1 << "";
    QTest::newRow("personne absente") << 1 << 1 << 0 << "";
}

void TestAssemblage::auxiliaires() {
    QFETCH(int, marqueur);
    QFETCH(int, type);
    QFETCH(int, personne);
    QFETCH(QString, forme);
    Question q;
    q.numPersonne = personne;
    QCOMPARE(conjuguerAuxiliaire(q, marqueur, type), forme);
    // Besides returning the form, conjuguerAuxiliaire must also leave it in q.formeAuxiliaire.
    QCOMPARE(q.formeAuxiliaire, forme);
}

void TestAssemblage::elision_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<QString>("pronom");

    // Each row gives a first word and the subject and reflexive pronoun it must produce. Lowercase
    // vowels, y and é elide ("J'", "s'"). An h, even in "hais", a capital "A" and an empty text
    // all keep "Je" and "se ".
    QTest::newRow("a") << "aime"
                       << "J'"
                       << "s'";
    QTest::newRow("e") << "enverrai"
                       << "J'"
                       << "s'";
    QTest::newRow("i") << "imite"
                       << "J'"
                       << "s'";
    QTest::newRow("o") << "obéirai"
                       << "J'"
                       << "s'";
    QTest::newRow("u") << "unis"
                       << "J'"
                       << "s'";
    QTest::newRow("y") << "y"
                       << "J'"
                       << "s'";
    QTest::newRow("é") << QStringLiteral("élève") << "J'"
                       << "s'";
    QTest::newRow("h") << "hoquette"
                       << "Je"
                       << "se ";
    QTest::newRow("h de haïr") << "hais"
                               << "Je"
                               << "se ";
    QTest::newRow("consonne") << "suis"
                              << "Je"
                              << "se ";
    QTest::newRow("majuscule") << "Alizé"
                               << "Je"
                               << "se ";
    QTest::newRow("vide") << ""
                          << "Je"
                          << "se ";
}

void TestAssemblage::elision() {
    QFETCH(QString, texte);
    QFETCH(QString, sujet);
    QFETCH(QString, pronom);
    Question q = avecSujet(1);
    elisionJe(q, texte);
    QCOMPARE(q.sujet, sujet);
    // pronomSe both returns the pronoun and stores it in q.pronomInfinitif; both are checked.
    QCOMPARE(pronomSe(q, texte), pronom);
    QCOMPARE(q.pronomInfinitif, pronom);

    // Only "Je" is ever elided.
    Question tu = avecSujet(2);
    // Subject 2 is "Tu": elisionJe must leave any subject other than "Je" untouched, even before a
    // vowel.
    elisionJe(tu, texte);
    QCOMPARE(tu.sujet, QStringLiteral("Tu"));
}

void TestAssemblage::pronomsReflechis_data() {
    QTest::addColumn<int>("personne");
    QTest::addColumn<QString>("forme");
    QTest::addColumn<int>("exo");
    QTest::addColumn<QString>("pronom");

    // An elided pronoun has no trailing space at exercise 1 ("m'") but keeps one at exercises 2
    // and 3 ("m' ", "s' "). Non-elided pronouns always end with a space, as with "se " before the
    // h of "hâtent".
    QTest::newRow("me consonne") << 1 << "lave" << 1 << "me ";
    QTest::newRow("se h") << 6 << QStringLiteral("hâtent") << 3 << "se ";
    QTest::newRow("m' exo 1") << 1 << "abrite" << 1 << "m'";
    QTest::newRow("m' exo 3") << 1 << "abrite" << 3 << "m' ";
    QTest::newRow("t' exo 1") << 2 << "es abrité" << 1 << "t'";
    QTest::newRow("s' exo 2") << 3 << QStringLiteral("était") << 2 << "s' ";
    QTest::newRow("nous voyelle") << 4 << "abritons" << 1 << "nous ";
    QTest::newRow("vous voyelle exo 3") << 5 << "abritez" << 3 << "vous ";
    QTest::newRow("s' pluriel") << 6 << "abritent" << 1 << "s'";
}

void TestAssemblage::pronomsReflechis() {
    QFETCH(int, personne);
    QFETCH(QString, forme);
    QFETCH(int, exo);
    QFETCH(QString, pronom);
    QCOMPARE(pronomReflechiPour(personne, forme, exo), pronom);
}

void TestAssemblage::accords_data() {
    QTest::addColumn<int>("numSujet");
    QTest::addColumn<int>("participeEnS");
    QTest::addColumn<QString>("candidats");
    QTest::addColumn<QStringList>("participes");

    // candidatsAccord returns the admissible agreement codes as digits. Each digit, applied in
    // turn to "tombé", must give the participle at the same position in the list: "12" for Je
    // gives tombé then tombée.
    QTest::newRow("Il") << 3 << 0 << "1" << QStringList{"tombé"};
    QTest::newRow("Je") << 1 << 0 << "12" << QStringList{"tombé", "tombée"};
    QTest::newRow("Nous") << 5 << 0 << "34" << QStringList{"tombés", "tombées"};
    QTest::newRow("Toi et lui") << 15 << 0 << "3" << QStringList{"tombés"};
    QTest::newRow("Marie et Joanna") << 37 << 0 << "4" << QStringList{"tombées"};
    // With participeEnS set, code 3 adds no s: "Ils" gives "tombé". Code 4 still adds the feminine
    // ending, giving "tombées" for "Elles".
    QTest::newRow("Ils, participe en s") << 7 << 1 << "3" << QStringList{"tombé"};
    QTest::newRow("Elles, participe en s") << 8 << 1 << "4" << QStringList{"tombées"};
}

void TestAssemblage::accords() {
    QFETCH(int, numSujet);
    QFETCH(int, participeEnS);
    QFETCH(QString, candidats);
    QFETCH(QStringList, participes);
    Question q = avecSujet(numSujet);
    q.participeEnS = participeEnS;
    QCOMPARE(candidatsAccord(q), candidats);
    for (int i = 0; i < candidats.size(); ++i) {
        // A fresh copy per candidate, so that each code is applied to a plain "tombé" and not to
        // the previous result.
        Question r = q;
        r.participe = QStringLiteral("tombé");
        r.codeAccord = candidats.mid(i, 1);
        appliquerAccord(r);
        QCOMPARE(r.participe, participes.at(i));
    }
}

void TestAssemblage::assemblage() {
    // The seven pieces in order, nothing trimmed.
    Question q = avecSujet(1);
    q.tempsDemande = Temps::passeCompose;
    q.pronomReflechi = QStringLiteral("me ");
    q.auxiliaire = QStringLiteral("suis ");
    q.radical = QStringLiteral("abrit");
    q.participe = QStringLiteral("é");
    assemblerReponse(q);
    // Pronoun + auxiliary + stem + participle: "me " + "suis " + "abrit" + "é". The subject stays
    // "Je" because "me" starts with a consonant.
    QCOMPARE(q.reponseAttendue, QStringLiteral("me suis abrité"));
    QCOMPARE(q.sujet, QStringLiteral("Je"));

    // At the imperative the pronoun goes, whatever the family left.
    q = avecSujet(2);
    q.tempsDemande = Temps::imperatif;
    q.pronomReflechi = QStringLiteral("te ");
    q.radical = QStringLiteral("abrit");
    q.terminaison = QStringLiteral("e-toi");
    assemblerReponse(q);
    QCOMPARE(q.reponseAttendue, QStringLiteral("abrite-toi"));
    QVERIFY(q.pronomReflechi.isEmpty());

    // être: "je suis" keeps Je, "j'étais" elides.
    q = avecSujet(1);
    q.tempsDemande = Temps::present;
    q.terminaison = QStringLiteral("suis");
    // The elision is decided from the assembled answer: "suis" starts with a consonant, so "Je"
    // stays, while "étais" turns it into "J'".
    assemblerReponse(q);
    QCOMPARE(q.sujet, QStringLiteral("Je"));
    q = avecSujet(1);
    q.tempsDemande = Temps::imparfait;
    q.terminaison = QStringLiteral("étais");
    assemblerReponse(q);
    QCOMPARE(q.sujet, QStringLiteral("J'"));

    // A second ending gives the second answer, built from the same pieces.
    q = avecSujet(1);
    q.tempsDemande = Temps::futur;
    q.radical = QStringLiteral("pa");
    q.terminaison = QStringLiteral("ierai");
    q.autreTerminaison = QStringLiteral("yerai");
    q.deuxReponses = 1;
    // The second answer uses the same stem with the other ending: "pa" + "yerai" = "payerai".
    assemblerReponse(q);
    QCOMPARE(q.reponseAttendue, QStringLiteral("paierai"));
    QCOMPARE(q.autreReponse, QStringLiteral("payerai"));
}

void TestAssemblage::accordAuHasard() {
    // "Nous" with arriver: both plural agreements come up, and only those.
    Question v = verbeG1(QLatin1Char('m'), QStringLiteral("arriver"));
    // A default record from a failed lookup would fail here, since arriver takes être (code "e").
    QCOMPARE(v.codeAuxiliaire, QStringLiteral("e"));
    EtatJeu etat;
    PlateformeScriptee p;
    QSet<QString> vues;
    // modeCorrection and garderTemps hold the tense at passé composé across 200 draws. The test
    // expects both plural agreements of subject 5 to come up within those draws, and no other
    // form.
    for (int i = 0; i < 200; ++i) {
        Question q = v;
        q.modeCorrection = 1;
        q.garderTemps = 1;
        q.tempsDemande = Temps::passeCompose;
        q.numSujet = 5;
        genererQuestion(etat, q, p);
        vues.insert(q.reponseAttendue);
    }
    QCOMPARE(vues,
             (QSet<QString>{QStringLiteral("sommes arrivés"), QStringLiteral("sommes arrivées")}));

    // s'abriter at the passé composé with "Je": me suis abrité(e), "Je" kept.
    v = verbeG1(QLatin1Char('m'), QStringLiteral("s'abriter"));
    vues.clear();
    for (int i = 0; i < 200; ++i) {
        Question q = v;
        q.modeCorrection = 1;
        q.garderTemps = 1;
        q.tempsDemande = Temps::passeCompose;
        q.numSujet = 1;
        genererQuestion(etat, q, p);
        QCOMPARE(q.sujet, QStringLiteral("Je"));
        QCOMPARE(q.pronomReflechi, QStringLiteral("me "));
        QCOMPARE(q.auxiliaire, QStringLiteral("suis "));
        vues.insert(q.reponseAttendue);
    }
    QCOMPARE(vues,
             (QSet<QString>{QStringLiteral("me suis abrité"), QStringLiteral("me suis abritée")}));
}

void TestAssemblage::sansAccordAvecAvoir() {
    // A verb with avoir never agrees, even when an être verb came before it.
    EtatJeu etat;
    PlateformeScriptee p;
    // Runs every subject, so that no person or gender lets the stale accordEtre flag add an
    // agreement to "chanté".
    for (int sujet = 1; sujet <= Sujets::nombre; ++sujet) {
        Question q = verbeG1(QLatin1Char('m'), QStringLiteral("chanter"));
        q.accordEtre = 1; // left by an earlier être verb
        q.modeCorrection = 1;
        q.garderTemps = 1;
        q.tempsDemande = Temps::plusQueParfait;
        q.numSujet = sujet;
        genererQuestion(etat, q, p);
        QVERIFY2(q.reponseAttendue.endsWith(QStringLiteral(" chanté")),
                 qPrintable(q.reponseAttendue));
    }
}

// The data rows pass each tense label; the four compound tenses all map to Bloc::Compose, and an
// unknown text or an empty one maps to Bloc::Inconnu.
QTEST_GUILESS_MAIN(TestAssemblage)
// The tense block of a label, whichever text carries it: the constant itself, a copy of
// its characters elsewhere, or a shorter text over the same characters asked for right
// after the label (the block remembered for the one must not answer for the other).
void TestAssemblage::blocDuTemps_data() {
    QTest::addColumn<QString>("libelle");
    QTest::addColumn<int>("bloc");
    QTest::newRow("présent") << Temps::present << int(Bloc::Present);
    QTest::newRow("futur") << Temps::futur << int(Bloc::Futur);
    QTest::newRow("imparfait") << Temps::imparfait << int(Bloc::Imparfait);
    QTest::newRow("passé simple") << Temps::passeSimple << int(Bloc::PasseSimple);
    QTest::newRow("subjonctif") << Temps::subjonctif << int(Bloc::Subjonctif);
    QTest::newRow("conditionnel") << Temps::conditionnel << int(Bloc::Conditionnel);
    QTest::newRow("impératif") << Temps::imperatif << int(Bloc::Imperatif);
    QTest::newRow("passé composé") << Temps::passeCompose << int(Bloc::Compose);
    QTest::newRow("plus-que-parfait") << Temps::plusQueParfait << int(Bloc::Compose);
    QTest::newRow("futur antérieur") << Temps::futurAnterieur << int(Bloc::Compose);
    QTest::newRow("passé antérieur") << Temps::passeAnterieur << int(Bloc::Compose);
    QTest::newRow("inconnu") << QStringLiteral("au PASSÉ") << int(Bloc::Inconnu);
    QTest::newRow("vide") << QString() << int(Bloc::Inconnu);
}

void TestAssemblage::blocDuTemps() {
    QFETCH(QString, libelle);
    QFETCH(int, bloc);
    // This QString constructor copies the characters into a new buffer: same text, different
    // storage. The loop asks twice for each, so a remembered result is read back as well as
    // computed.
    const QString copie(libelle.constData(), libelle.size());
    for (int fois = 0; fois < 2; ++fois) {
        QCOMPARE(int(::blocDuTemps(libelle)), bloc);
        QCOMPARE(int(::blocDuTemps(copie)), bloc);
    }
    // Skips empty and one-character labels, so the shortened text is never empty.
    if (libelle.size() > 1) {
        // "au PRÉSEN", over the label's own characters: no label.
        const QString raccourci = QString::fromRawData(libelle.constData(), libelle.size() - 1);
        QCOMPARE(int(::blocDuTemps(libelle)), bloc);
        QCOMPARE(int(::blocDuTemps(raccourci)), int(Bloc::Inconnu));
        QCOMPARE(int(::blocDuTemps(libelle)), bloc);
    }
}

#include "tst_assemblage.moc"
