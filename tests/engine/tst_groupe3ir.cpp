/*
 * Checks the third-group families for avoir, être, aller and the -ir and -oir verbs by driving
 * genererQuestion with scripted draws. Partie holds one game state, question and
 * PlateformeScriptee. poser queues the draws for a chosen subject, sub-list and verb, plus one
 * agreement value, so each question is fully determined. The tests compare infinitive, displayed
 * subject, main and alternative answers, participles and complements, and rebuild whole correction
 * tables subject by subject. Finally, 400 unscripted questions per family check general
 * invariants. Sub-lists a, e and s stand for avoir, être and the pronominal verbs, and
 * codeAuxiliaire must come back equal to the sub-list drawn.
 */
#include "engine/Famille.h"
#include "engine/FamillesGroupe3.h"
#include "engine/Moteur.h"
#include "state/PlateformeScriptee.h"

#include <QSet>
#include <QTest>

// The third-group families of avoir, être, aller and the verbs in -ir and -oir.
class TestGroupe3Ir : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each *_data slot builds the table that QtTest feeds row by row to the slot of the same name.
    void familles_data();
    void familles();
    void formes_data();
    void formes();
    void verbes_data();
    void verbes();
    void devoirEtPouvoirSansImperatif_data();
    void devoirEtPouvoirSansImperatif();
    void tableDeCorrectionGardeLeVerbe_data();
    void tableDeCorrectionGardeLeVerbe();
    void tiragesAuHasard_data();
    void tiragesAuHasard();
    void sansAccordOublieLesAccordsPrecedents();
};

namespace {

// The sub-lists of each family, "s" first: what a player with the pronominal verbs
// chosen can be given.
QString listesDe(QChar code) {
    // X (venir, tenir) and Z (sentir, partir, sortir) offer all three lists, so sortir can be
    // drawn with être or with avoir. W and i (aller, mourir) have only the être list.
    if (QStringLiteral("XZ").contains(code)) return QStringLiteral("sae");
    if (QStringLiteral("[\\]gjklV").contains(code)) return QStringLiteral("sa");
    if (QStringLiteral("Wi").contains(code)) return QStringLiteral("e");
    return QStringLiteral("a");
}

// The 23 family codes exercised here, one character each. familles and tiragesAuHasard make one
// row per character, and the backslash is escaped once in the literal.
const QString codesIr = QStringLiteral("zxWXYZ[\\]^_ghijklmnopqV");

// One player's game. Members are built in declaration order, so etat and the unscripted platform
// exist before the constructor body fills the state.
struct Partie {
    EtatJeu etat;
    Question q;
    PlateformeScriptee p;
    // temps is the string of tense codes the player may be asked, either one letter or several as
    // in "cd" or "abcdefghijk". code is the single family character in group c.
    Partie(const QString& code, const QString& temps) {
        etat.joueurCourant = 1;
        etat.groupesJoueur[1] = QStringLiteral("c");
        etat.tempsJoueur[1] = temps;
        etat.verbesGroupe3[1] = code;
        etat.difficulteJoueur[1] = Difficulte::NiveauII;
        etat.notionsChoisies[1][17] = 1;
        etat.exoCourant = 1;
    }
};

// One question on the verb number verbe (1..nombre) of the sub-list liste, for the
// subject sujet, in the order the generator draws: group, tense, subject, family, sub-list,
// verb, then the agreement (r = accord).
void poser(Partie& j, const QString& liste, int verbe, int nombre, int sujet, double accord) {
    // Position of liste in the family's sub-list string, counted from 1 and drawn out of that
    // string's length. For X with liste e, listes is sae, so the draw is 3 of 3; for z with liste
    // a it is 1 of 1.
    const QString listes = listesDe(j.etat.verbesGroupe3[1].at(0));
    // Group, tense and family are each forced to 1 of 1, because Partie offers one group and the
    // callers pass one tense. The subject is forced out of a range of 37.
    j.p.forcer({{1, 1}, {1, 1}, {sujet, 37}, {1, 1}});
    j.p.forcer(int(listes.indexOf(liste)) + 1, int(listes.size()));
    j.p.forcer(verbe, nombre);
    // The agreement draw goes straight into tirages as a fraction. In the sortir rows, 0.0 gives
    // sorti and 0.9 gives sortie with Je.
    j.p.tirages.push_back(accord);
    genererQuestion(j.etat, j.q, j.p);
}

} // namespace

// One row per family code, tagged by the character itself.
void TestGroupe3Ir::familles_data() {
    QTest::addColumn<QString>("code");
    for (QChar c : codesIr)
        QTest::newRow(qPrintable(QString(c))) << QString(c);
}

void TestGroupe3Ir::familles() {
    QFETCH(QString, code);
    const QChar c = code.at(0);
    // Each code must appear exactly once in the -ir table, with a non-null procedure, a non-empty
    // name, and the same procedure returned by procedureFamille for group c.
    int trouvees = 0;
    for (const EntreeFamille& e : famillesGroupe3Ir())
        if (QLatin1Char(e.code) == c) {
            ++trouvees;
            QVERIFY(e.procedure != nullptr);
            QVERIFY(QByteArray(e.nom).size() > 0);
            QVERIFY(procedureFamille(QLatin1Char('c'), c) == e.procedure);
        }
    QCOMPARE(trouvees, 1);
    // The same character names another family in the other groups, never this one.
    QVERIFY(procedureFamille(QLatin1Char('a'), c) != procedureFamille(QLatin1Char('c'), c));
}

void TestGroupe3Ir::formes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<int>("verbe");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<double>("accord");
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("sujetAffiche");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("autre");

    // code, tense, subject, sub-list, verb k of n, agreement draw, infinitive, subject shown,
    // answer, second answer. Subjects: 1 Je, 2 Tu, 3 Il, 4 Elle, 5 Nous, 6 Vous, 7 Ils,
    // 8 Elles. Tenses: d présent, e futur, f imparfait, g passé composé, h passé simple,
    // i plus-que-parfait, j futur antérieur, k passé antérieur, c impératif, b subjonctif,
    // a conditionnel.
    auto ligne = [](const char* nom, const char* code, const char* temps, int sujet,
                    const char* liste, int verbe, int nombre, double accord, const char* inf,
                    const char* sujetAffiche, const char* reponse, const char* autre = "") {
        QTest::newRow(nom) << QString::fromUtf8(code) << QString::fromUtf8(temps) << sujet
                           << QString::fromUtf8(liste) << verbe << nombre << accord
                           << QString::fromUtf8(inf) << QString::fromUtf8(sujetAffiche)
                           << QString::fromUtf8(reponse) << QString::fromUtf8(autre);
    };

    // avoir: the whole form is the ending; "Je" elides before it.
    ligne("avoir présent je", "z", "d", 1, "a", 1, 1, 0.0, "avoir", "J'", "ai");
    ligne("avoir futur je", "z", "e", 1, "a", 1, 1, 0.0, "avoir", "J'", "aurai");
    ligne("avoir subjonctif il", "z", "b", 3, "a", 1, 1, 0.0, "avoir", "Il", "ait");
    ligne("avoir impératif nous", "z", "c", 5, "a", 1, 1, 0.0, "avoir", "", "ayons");
    ligne("avoir passé composé elles", "z", "g", 8, "a", 1, 1, 0.0, "avoir", "Elles", "ont eu");
    ligne("avoir passé antérieur je", "z", "k", 1, "a", 1, 1, 0.0, "avoir", "J'", "eus eu");

    // être: avoir in the compound tenses, no agreement.
    ligne("être présent je", "x", "d", 1, "a", 1, 1, 0.0, "être", "Je", "suis");
    ligne("être imparfait je", "x", "f", 1, "a", 1, 1, 0.0, "être", "J'", "étais");
    ligne("être impératif vous", "x", "c", 6, "a", 1, 1, 0.0, "être", "", "soyez");
    // être forms its compound tenses with avoir, so a été stays unagreed even for Elle.
    ligne("être passé composé elle", "x", "g", 4, "a", 1, 1, 0.0, "être", "Elle", "a été");
    ligne("être conditionnel nous", "x", "a", 5, "a", 1, 1, 0.0, "être", "Nous", "serions");

    // aller: always with être, and the participle agrees.
    ligne("aller présent je", "W", "d", 1, "e", 1, 1, 0.0, "aller", "Je", "vais");
    ligne("aller futur je", "W", "e", 1, "e", 1, 1, 0.0, "aller", "J'", "irai");
    ligne("aller subjonctif ils", "W", "b", 7, "e", 1, 1, 0.0, "aller", "Ils", "aillent");
    ligne("aller impératif tu", "W", "c", 2, "e", 1, 1, 0.0, "aller", "", "va");
    // aller takes être, so Elles gives sont allées; with Je in the plus-que-parfait the subject
    // elides: J' étais allé.
    ligne("aller passé composé elles", "W", "g", 8, "e", 1, 1, 0.0, "aller", "Elles",
          "sont allées");
    ligne("aller plus-que-parfait je", "W", "i", 1, "e", 1, 1, 0.0, "aller", "J'", "étais allé");

    // venir, tenir
    ligne("venir passé composé elles", "X", "g", 8, "e", 1, 4, 0.0, "venir", "Elles",
          "sont venues");
    // Pronominal imperatives carry the reflexive after a hyphen inside the answer (abstiens-toi),
    // which is why formes expects an empty pronomReflechi at the imperative.
    ligne("s'abstenir impératif tu", "X", "c", 2, "s", 1, 4, 0.0, "s'abstenir", "", "abstiens-toi");
    // The verb index counts within the chosen sub-list: se souvenir is 4 of the 4 pronominal X
    // verbs, while tenir and obtenir count among the 8 avoir ones.
    ligne("se souvenir présent je", "X", "d", 1, "s", 4, 4, 0.0, "se souvenir", "Je",
          "me souviens");
    ligne("s'entretenir passé composé il", "X", "g", 3, "s", 2, 4, 0.0, "s'entretenir", "Il",
          "s'est entretenu");
    ligne("tenir passé simple nous", "X", "h", 5, "a", 1, 8, 0.0, "tenir", "Nous", "tînmes");
    ligne("obtenir présent je", "X", "d", 1, "a", 5, 8, 0.0, "obtenir", "J'", "obtiens");
    ligne("prévenir futur antérieur il", "X", "j", 3, "a", 8, 8, 0.0, "prévenir", "Il",
          "aura prévenu");
    ligne("devenir futur ils", "X", "e", 7, "e", 2, 4, 0.0, "devenir", "Ils", "deviendront");

    // acquérir
    ligne("acquérir présent ils", "Y", "d", 7, "a", 1, 3, 0.0, "acquérir", "Ils", "acquièrent");
    ligne("conquérir futur je", "Y", "e", 1, "a", 2, 3, 0.0, "conquérir", "Je", "conquerrai");
    ligne("reconquérir passé composé ils", "Y", "g", 7, "a", 3, 3, 0.0, "reconquérir", "Ils",
          "ont reconquis");
    ligne("acquérir subjonctif il", "Y", "b", 3, "a", 1, 3, 0.0, "acquérir", "Il", "acquière");

    // sentir, partir, sortir: sortir stands with être and with avoir.
    ligne("sortir (être) passé composé je masculin", "Z", "g", 1, "e", 3, 4, 0.0, "sortir", "Je",
          "suis sorti");
    // Same question as the row above, but with agreement draw 0.9. With Je both genders are
    // possible, and 0.9 picks sortie.
    ligne("sortir (être) passé composé je féminin", "Z", "g", 1, "e", 3, 4, 0.9, "sortir", "Je",
          "suis sortie");
    // sortir also sits in the avoir list, as 4 of 5, where the 0.9 draw changes nothing: ai sorti.
    ligne("sortir (avoir) passé composé je", "Z", "g", 1, "a", 4, 5, 0.9, "sortir", "J'",
          "ai sorti");
    ligne("se repentir impératif tu", "Z", "c", 2, "s", 3, 3, 0.0, "se repentir", "", "repens-toi");
    ligne("mentir présent il", "Z", "d", 3, "a", 3, 5, 0.0, "mentir", "Il", "ment");
    ligne("partir subjonctif nous", "Z", "b", 5, "e", 1, 4, 0.0, "partir", "Nous", "partions");
    // The pronominal passé composé agrees with Elles: se sont senties.
    ligne("se sentir passé composé elles", "Z", "g", 8, "s", 1, 3, 0.0, "se sentir", "Elles",
          "se sont senties");

    // vêtir
    ligne("vêtir présent il", "[", "d", 3, "a", 2, 3, 0.0, "vêtir", "Il", "vêt");
    ligne("se vêtir passé composé elle", "[", "g", 4, "s", 1, 2, 0.0, "se vêtir", "Elle",
          "s'est vêtue");
    ligne("revêtir passé simple ils", "[", "h", 7, "a", 1, 3, 0.0, "revêtir", "Ils", "revêtirent");
    ligne("se dévêtir impératif nous", "[", "c", 5, "s", 2, 2, 0.0, "se dévêtir", "",
          "dévêtons-nous");

    // couvrir, ouvrir, offrir
    ligne("couvrir présent il", "\\", "d", 3, "a", 1, 8, 0.0, "couvrir", "Il", "couvre");
    ligne("ouvrir futur je", "\\", "e", 1, "a", 4, 8, 0.0, "ouvrir", "J'", "ouvrirai");
    ligne("offrir passé composé nous", "\\", "g", 5, "a", 7, 8, 0.0, "offrir", "Nous",
          "avons offert");
    ligne("souffrir conditionnel nous", "\\", "a", 5, "a", 8, 8, 0.0, "souffrir", "Nous",
          "souffririons");
    ligne("se couvrir passé composé elles", "\\", "g", 8, "s", 1, 5, 0.0, "se couvrir", "Elles",
          "se sont couvertes");
    // The direct object follows (le crâne): the participle does not agree.
    ligne("s'ouvrir le crâne passé composé elles", "\\", "g", 8, "s", 4, 5, 0.0, "s'ouvrir",
          "Elles", "se sont ouvert");
    ligne("se recouvrir la tête plus-que-parfait elle", "\\", "i", 4, "s", 3, 5, 0.0,
          "se recouvrir", "Elle", "s'était recouvert");
    // Even with the 0.9 draw, rouvert stays unagreed because the direct object (la cicatrice)
    // follows.
    ligne("se rouvrir la cicatrice passé composé nous", "\\", "g", 5, "s", 5, 5, 0.9, "se rouvrir",
          "Nous", "nous sommes rouvert");
    ligne("se découvrir impératif vous", "\\", "c", 6, "s", 2, 5, 0.0, "se découvrir", "",
          "découvrez-vous");

    // cueillir
    ligne("cueillir futur je", "]", "e", 1, "a", 1, 3, 0.0, "cueillir", "Je", "cueillerai");
    ligne("accueillir présent je", "]", "d", 1, "a", 2, 3, 0.0, "accueillir", "J'", "accueille");
    ligne("se recueillir impératif tu", "]", "c", 2, "s", 1, 1, 0.0, "se recueillir", "",
          "recueille-toi");
    ligne("se recueillir passé composé elles", "]", "g", 8, "s", 1, 1, 0.0, "se recueillir",
          "Elles", "se sont recueillies");

    // assaillir
    ligne("assaillir futur nous", "^", "e", 5, "a", 1, 2, 0.0, "assaillir", "Nous", "assaillirons");
    ligne("tressaillir présent je", "^", "d", 1, "a", 2, 2, 0.0, "tressaillir", "Je", "tressaille");
    ligne("assaillir passé composé il", "^", "g", 3, "a", 1, 2, 0.0, "assaillir", "Il",
          "a assailli");

    // bouillir
    ligne("bouillir présent il", "_", "d", 3, "a", 1, 1, 0.0, "bouillir", "Il", "bout");
    ligne("bouillir futur je", "_", "e", 1, "a", 1, 1, 0.0, "bouillir", "Je", "bouillirai");
    ligne("bouillir imparfait nous", "_", "f", 5, "a", 1, 1, 0.0, "bouillir", "Nous", "bouillions");
    ligne("bouillir impératif tu", "_", "c", 2, "a", 1, 1, 0.0, "bouillir", "", "bous");

    // dormir
    ligne("dormir présent il", "g", "d", 3, "a", 1, 1, 0.0, "dormir", "Il", "dort");
    ligne("s'endormir présent je", "g", "d", 1, "s", 1, 2, 0.0, "s'endormir", "Je", "m'endors");
    ligne("s'endormir passé composé elles", "g", "g", 8, "s", 1, 2, 0.0, "s'endormir", "Elles",
          "se sont endormies");
    ligne("se rendormir impératif tu", "g", "c", 2, "s", 2, 2, 0.0, "se rendormir", "",
          "rendors-toi");

    // courir
    ligne("courir futur je", "h", "e", 1, "a", 1, 7, 0.0, "courir", "Je", "courrai");
    ligne("accourir présent je", "h", "d", 1, "a", 2, 7, 0.0, "accourir", "J'", "accours");
    ligne("parcourir passé simple nous", "h", "h", 5, "a", 4, 7, 0.0, "parcourir", "Nous",
          "parcourûmes");
    ligne("secourir passé composé ils", "h", "g", 7, "a", 5, 7, 0.0, "secourir", "Ils",
          "ont secouru");

    // mourir: être always; the subjunctive is not the present.
    ligne("mourir subjonctif je", "i", "b", 1, "e", 1, 1, 0.0, "mourir", "Je", "meure");
    ligne("mourir subjonctif tu", "i", "b", 2, "e", 1, 1, 0.0, "mourir", "Tu", "meures");
    ligne("mourir subjonctif il", "i", "b", 3, "e", 1, 1, 0.0, "mourir", "Il", "meure");
    ligne("mourir subjonctif ils", "i", "b", 7, "e", 1, 1, 0.0, "mourir", "Ils", "meurent");
    ligne("mourir présent je", "i", "d", 1, "e", 1, 1, 0.0, "mourir", "Je", "meurs");
    ligne("mourir futur nous", "i", "e", 5, "e", 1, 1, 0.0, "mourir", "Nous", "mourrons");
    ligne("mourir passé composé elles", "i", "g", 8, "e", 1, 1, 0.0, "mourir", "Elles",
          "sont mortes");
    ligne("mourir futur antérieur ils", "i", "j", 7, "e", 1, 1, 0.0, "mourir", "Ils",
          "seront morts");

    // servir
    ligne("servir présent il", "j", "d", 3, "a", 1, 3, 0.0, "servir", "Il", "sert");
    ligne("se servir impératif tu", "j", "c", 2, "s", 1, 2, 0.0, "se servir", "", "sers-toi");
    // Elles se sont servi une assiettée: the object follows, no agreement.
    ligne("se servir une assiettée passé composé elles", "j", "g", 8, "s", 1, 2, 0.0, "se servir",
          "Elles", "se sont servi");
    ligne("se resservir de soupe passé composé elles", "j", "g", 8, "s", 2, 2, 0.0, "se resservir",
          "Elles", "se sont resservies");

    // fuir
    ligne("fuir présent nous", "k", "d", 5, "a", 1, 1, 0.0, "fuir", "Nous", "fuyons");
    ligne("fuir subjonctif nous", "k", "b", 5, "a", 1, 1, 0.0, "fuir", "Nous", "fuyions");
    ligne("s'enfuir impératif tu", "k", "c", 2, "s", 1, 1, 0.0, "s'enfuir", "", "enfuis-toi");
    ligne("s'enfuir passé composé ils", "k", "g", 7, "s", 1, 1, 0.0, "s'enfuir", "Ils",
          "se sont enfuis");

    // -cevoir: the circumflex of the plural of the passé simple.
    ligne("recevoir passé simple nous", "l", "h", 5, "a", 1, 5, 0.0, "recevoir", "Nous", "reçûmes");
    ligne("recevoir passé simple vous", "l", "h", 6, "a", 1, 5, 0.0, "recevoir", "Vous", "reçûtes");
    ligne("apercevoir passé simple vous", "l", "h", 6, "a", 2, 5, 0.0, "apercevoir", "Vous",
          "aperçûtes");
    // The c takes a cedilla before o: conçoivent.
    ligne("concevoir présent ils", "l", "d", 7, "a", 5, 5, 0.0, "concevoir", "Ils", "conçoivent");
    ligne("s'apercevoir présent je", "l", "d", 1, "s", 1, 1, 0.0, "s'apercevoir", "Je",
          "m'aperçois");
    ligne("s'apercevoir passé composé elle", "l", "g", 4, "s", 1, 1, 0.0, "s'apercevoir", "Elle",
          "s'est aperçue");

    // voir; prévoir keeps its infinitive in the future and the conditional.
    ligne("voir futur je", "m", "e", 1, "a", 1, 4, 0.0, "voir", "Je", "verrai");
    ligne("entrevoir présent je", "m", "d", 1, "a", 2, 4, 0.0, "entrevoir", "J'", "entrevois");
    // prévoir (3 of 4) keeps its full infinitive as the stem of the future and conditional, where
    // voir (1 of 4) gives verr-. Its passé simple prévit still follows voir.
    ligne("prévoir futur je", "m", "e", 1, "a", 3, 4, 0.0, "prévoir", "Je", "prévoirai");
    ligne("prévoir conditionnel nous", "m", "a", 5, "a", 3, 4, 0.0, "prévoir", "Nous",
          "prévoirions");
    ligne("prévoir passé simple il", "m", "h", 3, "a", 3, 4, 0.0, "prévoir", "Il", "prévit");
    ligne("revoir subjonctif nous", "m", "b", 5, "a", 4, 4, 0.0, "revoir", "Nous", "revoyions");

    // savoir
    ligne("savoir impératif tu", "n", "c", 2, "a", 1, 1, 0.0, "savoir", "", "sache");
    ligne("savoir présent ils", "n", "d", 7, "a", 1, 1, 0.0, "savoir", "Ils", "savent");
    ligne("savoir passé simple nous", "n", "h", 5, "a", 1, 1, 0.0, "savoir", "Nous", "sûmes");
    ligne("savoir subjonctif vous", "n", "b", 6, "a", 1, 1, 0.0, "savoir", "Vous", "sachiez");

    // devoir
    ligne("devoir présent ils", "o", "d", 7, "a", 1, 2, 0.0, "devoir", "Ils", "doivent");
    ligne("devoir passé composé je", "o", "g", 1, "a", 1, 2, 0.0, "devoir", "J'", "ai dû");
    ligne("redevoir futur je", "o", "e", 1, "a", 2, 2, 0.0, "redevoir", "Je", "redevrai");

    // pouvoir: je peux or je puis.
    ligne("pouvoir présent je", "p", "d", 1, "a", 1, 1, 0.0, "pouvoir", "Je", "peux", "puis");
    ligne("pouvoir présent tu", "p", "d", 2, "a", 1, 1, 0.0, "pouvoir", "Tu", "peux");
    ligne("pouvoir subjonctif nous", "p", "b", 5, "a", 1, 1, 0.0, "pouvoir", "Nous", "puissions");
    ligne("pouvoir futur je", "p", "e", 1, "a", 1, 1, 0.0, "pouvoir", "Je", "pourrai");
    ligne("pouvoir passé composé il", "p", "g", 3, "a", 1, 1, 0.0, "pouvoir", "Il", "a pu");

    // vouloir: veux or veuille, voulons or veuillons, voulez or veuillez at the imperative.
    ligne("vouloir impératif vous", "q", "c", 6, "a", 1, 1, 0.0, "vouloir", "", "voulez",
          "veuillez");
    ligne("vouloir impératif tu", "q", "c", 2, "a", 1, 1, 0.0, "vouloir", "", "veux", "veuille");
    ligne("vouloir impératif nous", "q", "c", 5, "a", 1, 1, 0.0, "vouloir", "", "voulons",
          "veuillons");
    ligne("vouloir subjonctif ils", "q", "b", 7, "a", 1, 1, 0.0, "vouloir", "Ils", "veuillent");
    ligne("vouloir futur je", "q", "e", 1, "a", 1, 1, 0.0, "vouloir", "Je", "voudrai");

    // asseoir: the forms in "ie"/"ey" and in "oi"/"oy".
    ligne("asseoir présent je", "V", "d", 1, "a", 1, 2, 0.0, "asseoir", "J'", "assieds", "assois");
    ligne("asseoir imparfait je", "V", "f", 1, "a", 1, 2, 0.0, "asseoir", "J'", "asseyais",
          "assoyais");
    ligne("asseoir passé simple nous", "V", "h", 5, "a", 1, 2, 0.0, "asseoir", "Nous", "assîmes");
    ligne("rasseoir futur je", "V", "e", 1, "a", 2, 2, 0.0, "rasseoir", "Je", "rassiérai",
          "rassoirai");
    ligne("s'asseoir impératif tu", "V", "c", 2, "s", 1, 2, 0.0, "s'asseoir", "", "assieds-toi",
          "assois-toi");
    ligne("s'asseoir présent je", "V", "d", 1, "s", 1, 2, 0.0, "s'asseoir", "Je", "m'assieds",
          "m'assois");
    // assis already ends in s.
    ligne("s'asseoir passé composé ils", "V", "g", 7, "s", 1, 2, 0.0, "s'asseoir", "Ils",
          "se sont assis");
    // A feminine plural subject adds es to assis-type participles: rassises.
    ligne("se rasseoir passé composé elles", "V", "g", 8, "s", 2, 2, 0.0, "se rasseoir", "Elles",
          "se sont rassises");
    ligne("asseoir passé composé ils", "V", "g", 7, "a", 1, 2, 0.0, "asseoir", "Ils", "ont assis");
}

void TestGroupe3Ir::formes() {
    QFETCH(QString, code);
    QFETCH(QString, temps);
    QFETCH(int, sujet);
    QFETCH(QString, liste);
    QFETCH(int, verbe);
    QFETCH(int, nombre);
    QFETCH(double, accord);
    QFETCH(QString, infinitif);
    QFETCH(QString, sujetAffiche);
    QFETCH(QString, reponse);
    QFETCH(QString, autre);

    // A fresh Partie for each row, so nothing from an earlier row reaches the generator.
    Partie j(code, temps);
    poser(j, liste, verbe, nombre, sujet, accord);
    QCOMPARE(j.q.tempsDemande, Temps::libelle(temps));
    QCOMPARE(j.q.codeVerbe, code);
    QCOMPARE(j.q.infinitif, infinitif);
    // The sub-list letter drawn (a, e or s) must come back as the question's auxiliary code.
    QCOMPARE(j.q.codeAuxiliaire, liste);
    QCOMPARE(j.q.sujet, sujetAffiche);
    QCOMPARE(j.q.reponseAttendue, reponse);
    // An empty autre column means a single accepted answer.
    if (autre.isEmpty()) {
        QCOMPARE(j.q.deuxReponses, 0);
    } else {
        QCOMPARE(j.q.deuxReponses, 1);
        QCOMPARE(j.q.autreReponse, autre);
    }
    // At the imperative the person is recorded in personneImperatif, while the reflexive pronoun
    // is part of the answer itself (assieds-toi) and pronomReflechi stays empty.
    if (temps == QLatin1String("c")) {
        QVERIFY(!j.q.personneImperatif.isEmpty());
        QVERIFY(j.q.pronomReflechi.isEmpty());
    }
}

void TestGroupe3Ir::verbes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<int>("verbe");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("participePasse");
    QTest::addColumn<QString>("participePresent");
    QTest::addColumn<QString>("autreParticipePresent");
    QTest::addColumn<int>("participeEnS");
    QTest::addColumn<int>("typeAuxiliaire");
    QTest::addColumn<QString>("complement");

    auto ligne = [](const char* code, const char* liste, int verbe, int nombre, const char* inf,
                    const char* pp, const char* ppr, const char* autrePpr, int enS, int type,
                    const char* complement) {
        // Rows are named by infinitive, so ressortir appears twice, once per auxiliary list.
        QTest::newRow(inf) << QString::fromUtf8(code) << QString::fromUtf8(liste) << verbe << nombre
                           << QString::fromUtf8(inf) << QString::fromUtf8(pp)
                           << QString::fromUtf8(ppr) << QString::fromUtf8(autrePpr) << enS << type
                           << QString::fromUtf8(complement);
    };
    // Columns: family code, sub-list, verb k of n, infinitive, past participle, present
    // participle, alternative present participle (empty when none), participle ending in s,
    // auxiliary type (1 for the a rows, 2 for the e and s rows), complement.
    ligne("z", "a", 1, 1, "avoir", "eu", "ayant", "", 0, 1, "huit ans.");
    ligne("x", "a", 1, 1, "être", "été", "étant", "", 0, 1, "en mesure de le battre.");
    ligne("W", "e", 1, 1, "aller", "allé", "allant", "", 0, 2,
          "au marché avec grand-mère, faire les courses.");
    ligne("X", "a", 8, 8, "prévenir", "prévenu", "prévenant", "", 0, 1,
          "les pompiers pour soigner le blessé.");
    // Corrected complements: la tringle ... pour la fixer; un balai; châtain clair.
    ligne("X", "a", 4, 8, "maintenir", "maintenu", "maintenant", "", 0, 1,
          "la tringle à rideaux pour la fixer au mur.");
    ligne("X", "a", 6, 8, "retenir", "retenu", "retenant", "", 0, 1,
          "la tringle à rideau avec un balai.");
    ligne("X", "e", 2, 4, "devenir", "devenu", "devenant", "", 0, 2, "châtain clair.");
    ligne("X", "s", 3, 4, "se retenir", "retenu", "retenant", "", 0, 2,
          "pour ne pas reprendre de la mousse au chocolat.");
    // participeEnS is 1 only for participles already ending in s: acquis, conquis, assis, rassis.
    ligne("Y", "a", 1, 3, "acquérir", "acquis", "acquérant", "", 1, 1,
          "le droit de rejouer la partie de tennis.");
    // cœur is written with its ligature.
    ligne("Y", "a", 2, 3, "conquérir", "conquis", "conquérant", "", 1, 1, "le cœur des enfants.");
    ligne("Z", "e", 4, 4, "ressortir", "ressorti", "ressortant", "", 0, 2,
          "chercher du pain à la boulangerie.");
    ligne("Z", "a", 5, 5, "ressortir", "ressorti", "ressortant", "", 0, 1,
          "les vieux vêtements enfouis au fond de l'armoire.");
    ligne("[", "a", 3, 3, "dévêtir", "dévêtu", "dévêtant", "", 0, 1, "le blessé.");
    ligne("\\", "a", 5, 8, "entrouvrir", "entrouvert", "entrouvrant", "", 0, 1,
          "la fenêtre pour aérer.");
    ligne("\\", "s", 4, 5, "s'ouvrir", "ouvert", "ouvrant", "", 0, 2,
          "le crâne en trébuchant dans les escaliers.");
    ligne("]", "a", 3, 3, "recueillir", "recueilli", "recueillant", "", 0, 1,
          "un petit chaton abandonné.");
    ligne("^", "a", 2, 2, "tressaillir", "tressailli", "tressaillant", "", 0, 1,
          "au plus léger bruit dans la forêt.");
    ligne("_", "a", 1, 1, "bouillir", "bouilli", "bouillant", "", 0, 1,
          "d'impatience en attendant le début du film.");
    ligne("g", "s", 2, 2, "se rendormir", "rendormi", "rendormant", "", 0, 2,
          "après un cauchemar effrayant.");
    ligne("h", "a", 7, 7, "encourir", "encouru", "encourant", "", 0, 1,
          "une grave sanction pour avoir enfreint la loi.");
    // An ordinal number written out, not "3ème".
    ligne("h", "a", 5, 7, "secourir", "secouru", "secourant", "", 0, 1,
          "les gens prisonniers au troisième étage.");
    ligne("i", "e", 1, 1, "mourir", "mort", "mourant", "", 0, 2, "d'angoisse en pensant à ça.");
    ligne("j", "a", 2, 3, "desservir", "desservi", "desservant", "", 0, 1,
          "la table avant d'aller jouer avec les amis.");
    ligne("k", "a", 1, 1, "fuir", "fui", "fuyant", "", 0, 1, "pour échapper à l'explosion.");
    ligne("l", "a", 3, 5, "décevoir", "déçu", "décevant", "", 0, 1, "les dirigeants de l'équipe.");
    // No comma between the verb and its object.
    ligne("m", "a", 2, 4, "entrevoir", "entrevu", "entrevoyant", "", 0, 1,
          "dans la nuit noire un monstre terrifiant.");
    ligne("n", "a", 1, 1, "savoir", "su", "sachant", "", 0, 1,
          "répondre à la question sans erreur.");
    ligne("o", "a", 2, 2, "redevoir", "redû", "redevant", "", 0, 1, "deux cents francs.");
    ligne("p", "a", 1, 1, "pouvoir", "pu", "pouvant", "", 0, 1, "réparer cet ordinateur.");
    ligne("q", "a", 1, 1, "vouloir", "voulu", "voulant", "", 0, 1, "partir d'ici sans attendre.");
    // Only the asseoir family fills the alternative present participle: rasseyant beside
    // rassoyant.
    ligne("V", "s", 2, 2, "se rasseoir", "rassis", "rasseyant", "rassoyant", 1, 2,
          "pour faire un joli dessin.");
    ligne("V", "a", 1, 2, "asseoir", "assis", "asseyant", "assoyant", 1, 1,
          "bébé sur sa chaise haute.");
}

void TestGroupe3Ir::verbes() {
    QFETCH(QString, code);
    QFETCH(QString, liste);
    QFETCH(int, verbe);
    QFETCH(int, nombre);
    QFETCH(QString, infinitif);
    QFETCH(QString, participePasse);
    QFETCH(QString, participePresent);
    QFETCH(QString, autreParticipePresent);
    QFETCH(int, participeEnS);
    QFETCH(int, typeAuxiliaire);
    QFETCH(QString, complement);

    // Every row asks subject 3 in the present. Only verb-level fields are compared, not the
    // conjugated form.
    Partie j(code, QStringLiteral("d"));
    // A stale value of an earlier question must not survive.
    j.q.autreParticipePresentFin = QStringLiteral("oyant");
    poser(j, liste, verbe, nombre, 3, 0.0);
    QCOMPARE(j.q.infinitif, infinitif);
    QCOMPARE(j.q.participePasse, participePasse);
    // Present participles are stored as an ending joined to radical, so the comparison holds
    // whatever split a family uses.
    QCOMPARE(j.q.radical + j.q.participePresentFin, participePresent);
    // An empty alternative ending compares equal to an empty column. The stale oyant set above
    // must therefore be cleared for every family except asseoir, whose rows expect a real
    // alternative.
    QCOMPARE(j.q.autreParticipePresentFin.isEmpty() ? QString()
                                                    : j.q.radical + j.q.autreParticipePresentFin,
             autreParticipePresent);
    QCOMPARE(j.q.participeEnS, participeEnS);
    QCOMPARE(j.q.codeAuxiliaire, liste);
    QCOMPARE(j.q.typeAuxiliaire, typeAuxiliaire);
    QCOMPARE(j.q.complement, complement);
    // infinitifSimple drops the reflexive: three characters for "se " (se rasseoir → rasseoir),
    // two for the elided s' (s'ouvrir → ouvrir).
    QString nu = infinitif;
    if (liste == QLatin1String("s"))
        nu = nu.startsWith(QLatin1String("se ")) ? nu.mid(3) : nu.mid(2);
    QCOMPARE(j.q.infinitifSimple, nu);
}

void TestGroupe3Ir::devoirEtPouvoirSansImperatif_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("nombre");
    QTest::newRow("devoir") << QStringLiteral("o") << 2;
    QTest::newRow("pouvoir") << QStringLiteral("p") << 1;
}

void TestGroupe3Ir::devoirEtPouvoirSansImperatif() {
    QFETCH(QString, code);
    QFETCH(int, nombre);

    // The family itself refuses the imperative.
    {
        Partie j(code, QStringLiteral("c"));
        // The Moteur is built over the Partie's own state, question and platform, so the fields
        // set just below are what the family procedure sees.
        Moteur m{j.etat, j.q, j.p};
        j.q.tempsDemande = Temps::imperatif;
        j.q.numSujet = 2;
        j.q.numPersonne = 2;
        j.q.sujet = QStringLiteral("Tu");
        // Following poser's order, these stand for the sub-list (1 of 1) and the verb: devoir is 1
        // of 2 in its list, pouvoir 1 of 1.
        j.p.forcer({{1, 1}, {1, nombre}});
        // A false return is the refusal; nothing about the question is checked afterwards.
        QVERIFY(!procedureFamille(QLatin1Char('c'), code.at(0))(m));
    }
    // Through the generator: the imperative drawn first is replaced by a new question.
    {
        Partie j(code, QStringLiteral("cd"));
        // The first script draws tense 1 of 2, the c of "cd", so the imperative. The second draws
        // tense 2, the present, and yields the final question. Both use subject 2, tu.
        j.p.forcer({{1, 1}, {1, 2}, {2, 37}, {1, 1}, {1, 1}, {1, nombre}});
        j.p.forcer({{1, 1}, {2, 2}, {2, 37}, {1, 1}, {1, 1}, {1, nombre}});
        genererQuestion(j.etat, j.q, j.p);
        QCOMPARE(j.q.tempsDemande, Temps::present);
        QCOMPARE(j.q.sujet, QStringLiteral("Tu"));
        // dois for devoir, peux for pouvoir.
        QVERIFY(j.q.reponseAttendue.endsWith(QStringLiteral("ois")) ||
                j.q.reponseAttendue == QStringLiteral("peux"));
        // No imperative person remains from the refused first attempt.
        QVERIFY(j.q.personneImperatif.isEmpty());
    }
}

void TestGroupe3Ir::tableDeCorrectionGardeLeVerbe_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<int>("verbe");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QStringList>("formes"); // subjects 1 to 8

    // With être, Elle and Elles agree even under the masculine draw, while Nous and Vous take the
    // masculine plural that the 0.0 draw selects.
    QTest::newRow("sortir avec être, passé composé")
        << "Z"
        << "g"
        << "e" << 3 << 4
        << QStringList{"suis sorti",    "es sorti",    "est sorti",   "est sortie",
                       "sommes sortis", "êtes sortis", "sont sortis", "sont sorties"};
    QTest::newRow("sortir avec avoir, passé composé")
        << "Z"
        << "g"
        << "a" << 4 << 5 << QStringList{"ai sorti",    "as sorti",   "a sorti",   "a sorti",
                                        "avons sorti", "avez sorti", "ont sorti", "ont sorti"};
    QTest::newRow("prévoir, futur")
        << "m"
        << "e"
        << "a" << 3 << 4 << QStringList{"prévoirai",  "prévoiras", "prévoira",   "prévoira",
                                        "prévoirons", "prévoirez", "prévoiront", "prévoiront"};
    QTest::newRow("mourir, subjonctif")
        << "i"
        << "b"
        << "e" << 1 << 1 << QStringList{"meure",    "meures",  "meure",   "meure",
                                        "mourions", "mouriez", "meurent", "meurent"};
    QTest::newRow("s'asseoir, présent")
        << "V"
        << "d"
        << "s" << 1 << 2
        << QStringList{"m'assieds",     "t'assieds",    "s'assied",   "s'assied",
                       "nous asseyons", "vous asseyez", "s'asseyent", "s'asseyent"};
    // No subject makes ouvert agree, because this verb's complement (le crâne) follows.
    QTest::newRow("s'ouvrir, plus-que-parfait")
        << "\\"
        << "i"
        << "s" << 4 << 5
        << QStringList{"m'étais ouvert",   "t'étais ouvert",     "s'était ouvert",
                       "s'était ouvert",   "nous étions ouvert", "vous étiez ouvert",
                       "s'étaient ouvert", "s'étaient ouvert"};
}

void TestGroupe3Ir::tableDeCorrectionGardeLeVerbe() {
    QFETCH(QString, code);
    QFETCH(QString, temps);
    QFETCH(QString, liste);
    QFETCH(int, verbe);
    QFETCH(int, nombre);
    QFETCH(QStringList, formes);

    Partie j(code, temps);
    // The first question fixes the verb and complement drawn by poser, and the loop must keep
    // them.
    poser(j, liste, verbe, nombre, 1, 0.0);
    const QString infinitif = j.q.infinitif;
    const QString complement = j.q.complement;
    // Correction mode with the tense kept: each later call changes only the subject, filling one
    // line of the table per person.
    j.q.modeCorrection = 1;
    j.q.garderTemps = 1;
    for (int sujet = 1; sujet <= 8; ++sujet) {
        j.q.numSujet = sujet;
        // tirages is emptied and refilled before each call, so every subject starts from the same
        // single agreement draw.
        j.p.tirages.clear();
        j.p.tirages.push_back(0.0); // the masculine when the subject admits it
        genererQuestion(j.etat, j.q, j.p);
        QCOMPARE(j.q.infinitif, infinitif);
        QCOMPARE(j.q.complement, complement);
        QCOMPARE(j.q.codeAuxiliaire, liste);
        QCOMPARE(j.q.reponseAttendue, formes.at(sujet - 1));
    }
}

void TestGroupe3Ir::tiragesAuHasard_data() {
    QTest::addColumn<QString>("code");
    for (QChar c : codesIr)
        QTest::newRow(qPrintable(QString(c))) << QString(c);
}

void TestGroupe3Ir::tiragesAuHasard() {
    QFETCH(QString, code);
    // devoir and pouvoir refuse the imperative, so they can show only 10 of the 11 tenses.
    const bool sansImperatif = code == QLatin1String("o") || code == QLatin1String("p");
    // All 11 tense codes a to k are allowed and nothing is scripted.
    Partie j(code, QStringLiteral("abcdefghijk"));
    QSet<QString> temps;
    QSet<QString> infinitifs;
    for (int i = 0; i < 400; ++i) {
        genererQuestion(j.etat, j.q, j.p);
        // Label for failure messages: infinitive and tense.
        const QString ici = j.q.infinitif + QStringLiteral(", ") + j.q.tempsDemande;
        QCOMPARE(j.q.codeVerbe, code);
        QVERIFY2(!j.q.reponseAttendue.trimmed().isEmpty(), qPrintable(ici));
        QVERIFY2(!j.q.infinitif.isEmpty(), qPrintable(ici));
        QVERIFY2(j.q.complement.endsWith(QLatin1Char('.')), qPrintable(ici));
        QVERIFY2(!j.q.participePasse.isEmpty(), qPrintable(ici));
        // Parts of an answer joined around an empty piece would leave a double space.
        QVERIFY2(!j.q.reponseAttendue.contains(QStringLiteral("  ")), qPrintable(ici));
        if (j.q.tempsDemande == Temps::imperatif) {
            QVERIFY2(!sansImperatif, qPrintable(ici));
            QVERIFY(j.q.sujet.isEmpty());
        } else {
            QVERIFY2(!j.q.sujet.isEmpty(), qPrintable(ici));
        }
        // When two answers are accepted, the alternative ending must be set and the alternative
        // answer must differ from the main one.
        if (j.q.deuxReponses == 1) {
            QVERIFY2(!j.q.autreTerminaison.isEmpty(), qPrintable(ici));
            QVERIFY2(j.q.autreReponse != j.q.reponseAttendue, qPrintable(ici));
        }
        temps.insert(j.q.tempsDemande);
        infinitifs.insert(j.q.infinitif);
    }
    // Every tense the family has came up, and more than one verb where it has several.
    QCOMPARE(temps.size(), sansImperatif ? 10 : 11);
    // Single-verb families: avoir, être, aller, bouillir, mourir, savoir, pouvoir, vouloir, each
    // drawn as 1 of 1 in formes_data.
    const bool unSeulVerbe = QStringLiteral("zxW_inpq").contains(code);
    // The check covers only the verbs seen in 400 draws, so a family with several verbs passes
    // once a second one comes up.
    QVERIFY(unSeulVerbe ? infinitifs.size() == 1 : infinitifs.size() > 1);
}

void TestGroupe3Ir::sansAccordOublieLesAccordsPrecedents() {
    // A question on "se recouvrir la tête" after one that agreed: the agreed endings of
    // the earlier question are not left for the judge to admit.
    Partie j(QStringLiteral("\\"), QStringLiteral("g"));
    // Pre-filled with the four agreeing suffixes that an earlier agreeing question could leave
    // behind.
    j.q.suffixesAccord = {QString(), QStringLiteral("e"), QStringLiteral("s"),
                          QStringLiteral("es")};
    // Verb 3 of 5 in the pronominal list, subject 8 (Elles), masculine draw.
    poser(j, QStringLiteral("s"), 3, 5, 8, 0.0);
    QCOMPARE(j.q.infinitif, QStringLiteral("se recouvrir"));
    QCOMPARE(j.q.reponseAttendue, QStringLiteral("se sont recouvert"));
    // The loop below also passes if the list is emptied rather than filled with empty strings.
    QCOMPARE(j.q.accordEtre, 0);
    for (const QString& suffixe : j.q.suffixesAccord)
        QVERIFY(suffixe.isEmpty());
}

// Runs without a GUI application. The .moc include supplies the meta-object code for the Q_OBJECT
// class declared in this file.
QTEST_GUILESS_MAIN(TestGroupe3Ir)
#include "tst_groupe3ir.moc"
