// Spellings that schools teach beside the traditional ones (cèderai, il ficèle, veuillons,
// il connait): admitted as the second answer, while the traditional form stays the
// expected one; and the other answers the judging admits (connaitre, tu es accouru, on
// est allés).
#include "engine/Catalogue.h"
#include "engine/FormesAdmises.h"

#include <QtTest>

namespace {

// Every conjugation in these tests runs with a game state whose only field set here is exoCourant,
// set to 1.
EtatJeu etatDeJeu() {
    EtatJeu etat;
    etat.exoCourant = 1;
    return etat;
}

// Fills a fresh Question and ignores the bool that Catalogue::conjuguer returns, so a refused
// conjugation yields the Question as constructed. The catalogue-wide sweeps in
// circonflexeSansDistinction and verbesAuxDeuxAuxiliaires call conjuguer directly so they can skip
// such cases.
Question conjuguer(const VerbeCatalogue& v, const QString& temps, int sujet) {
    Question q;
    Catalogue::conjuguer(etatDeJeu(), q, v, temps, sujet);
    return q;
}

// The second answer the record admits, or an empty text.
QString secondeReponse(const Question& q) {
    // Both conditions must hold: deuxReponses equal to 1 and a non-empty autreTerminaison.
    // Otherwise autreReponse is ignored, so the empty "autre" column of a data row stands for "no
    // second answer".
    return q.deuxReponses == 1 && !q.autreTerminaison.isEmpty() ? q.autreReponse : QString();
}

// One character per tense code; the sweeps read it character by character and turn each into a
// label with Temps::libelle. The row names show d présent, e futur, a conditionnel, f imparfait, g
// passé composé, b subjonctif, c impératif, h passé simple, i plus-que-parfait, j futur antérieur
// and k passé antérieur.
const char* const tousLesTemps = "defghijkcba";

} // namespace

// Qt Test runs each slot that has a _data companion once per row of that table; the slots without
// one sweep the catalogue themselves.
class TestVariantes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formes_data();
    void formes();
    void eAiguDevientEGrave_data();
    void eAiguDevientEGrave();
    void consonneSimpleEtEGrave();
    void circonflexe_data();
    void circonflexe();
    void circonflexeSansDistinction();
    void infinitifRectifie_data();
    void infinitifRectifie();
    void infinitifsDuCatalogue();
    void deuxAuxiliaires_data();
    void deuxAuxiliaires();
    void verbesAuxDeuxAuxiliaires();
};

// The columns are the infinitive, a one-letter tense code, a subject number, the expected answer
// and the second answer; formes fetches them by these names.
void TestVariantes::formes_data() {
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("codeTemps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("autre"); // empty: one form only

    // Infinitive and answers go through fromUtf8 because they hold accented letters, while the
    // tense is a single ASCII code letter.
    const auto ligne = [](const char* nom, const char* infinitif, const char* temps, int sujet,
                          const char* reponse, const char* autre) {
        QTest::newRow(nom) << QString::fromUtf8(infinitif) << QString::fromLatin1(temps) << sujet
                           << QString::fromUtf8(reponse) << QString::fromUtf8(autre);
    };
    // Read as: céder, futur, subject 1 must give céderai as the expected answer, with cèderai
    // admitted second.
    ligne("céder, futur", "céder", "e", 1, "céderai", "cèderai");
    ligne("préférer, futur, Vous", "préférer", "e", 6, "préférerez", "préfèrerez");
    ligne("céder, conditionnel, Nous", "céder", "a", 5, "céderions", "cèderions");
    // Rows with an empty last column check that the same verb gets no second answer in tenses
    // where the é is already è or is kept, e.g. présent cède.
    ligne("céder, présent: une forme", "céder", "d", 1, "cède", "");
    ligne("céder, imparfait: une forme", "céder", "f", 1, "cédais", "");
    ligne("céder, passé composé: une forme", "céder", "g", 1, "ai cédé", "");
    ligne("protéger, futur", "protéger", "e", 1, "protégerai", "protègerai");
    ligne("se protéger, futur", "se protéger", "e", 1, "me protégerai", "me protègerai");
    ligne("alléger, conditionnel", "alléger", "a", 3, "allégerait", "allègerait");
    ligne("abréger, futur, Ils", "abréger", "e", 7, "abrégeront", "abrègeront");
    ligne("piéger, futur, Tu", "piéger", "e", 2, "piégeras", "piègeras");
    ligne("siéger, futur, Nous", "siéger", "e", 5, "siégerons", "siègerons");
    ligne("protéger, présent: une forme", "protéger", "d", 1, "protège", "");
    // ficeler doubles its l only before a mute e, so ficelle admits ficèle, while nous ficelons,
    // with a single l, gets nothing.
    ligne("ficeler, présent", "ficeler", "d", 3, "ficelle", "ficèle");
    ligne("ficeler, présent, Nous: une forme", "ficeler", "d", 5, "ficelons", "");
    ligne("épeler, futur", "épeler", "e", 1, "épellerai", "épèlerai");
    ligne("cacheter, subjonctif, Ils", "cacheter", "b", 7, "cachettent", "cachètent");
    ligne("feuilleter, impératif", "feuilleter", "c", 2, "feuillette", "feuillète");
    ligne("feuilleter, imparfait: une forme", "feuilleter", "f", 1, "feuilletais", "");
    // jeter, rejeter, appeler and rappeler keep only the doubled consonant; they are the same four
    // verbs that doublementSeul lists in consonneSimpleEtEGrave.
    ligne("jeter: une forme", "jeter", "d", 1, "jette", "");
    ligne("rejeter: une forme", "rejeter", "e", 1, "rejetterai", "");
    ligne("appeler: une forme", "appeler", "e", 1, "appellerai", "");
    ligne("rappeler: une forme", "rappeler", "d", 3, "rappelle", "");
    // acheter already writes è in its expected form, so there is nothing to admit beside it.
    ligne("acheter: déjà en è", "acheter", "e", 1, "achèterai", "");
    ligne("vouloir, impératif, Nous", "vouloir", "c", 5, "voulons", "veuillons");
    ligne("vouloir, impératif, Tu", "vouloir", "c", 2, "veux", "veuille");
    // The second answer is not only about accents: payer admits paye beside paie.
    ligne("payer, présent", "payer", "d", 1, "paie", "paye");
}

// Same columns and names as formes_data, because circonflexe checks these rows with formes.
void TestVariantes::circonflexe_data() {
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("codeTemps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("autre"); // empty: one form only

    const auto ligne = [](const char* nom, const char* infinitif, const char* temps, int sujet,
                          const char* reponse, const char* autre) {
        QTest::newRow(nom) << QString::fromUtf8(infinitif) << QString::fromLatin1(temps) << sujet
                           << QString::fromUtf8(reponse) << QString::fromUtf8(autre);
    };
    // Only forms whose î stands before t change: il connaît admits connait, but je connais and
    // nous connaissons have no î.
    ligne("connaître, présent, Il", "connaître", "d", 3, "connaît", "connait");
    ligne("connaître, présent, Je: une forme", "connaître", "d", 1, "connais", "");
    ligne("connaître, présent, Nous: une forme", "connaître", "d", 5, "connaissons", "");
    ligne("connaître, futur", "connaître", "e", 1, "connaîtrai", "connaitrai");
    ligne("paraître, conditionnel, Nous", "paraître", "a", 5, "paraîtrions", "paraitrions");
    ligne("apparaître, présent, Elle", "apparaître", "d", 4, "apparaît", "apparait");
    ligne("disparaître, futur, Ils", "disparaître", "e", 7, "disparaîtront", "disparaitront");
    ligne("méconnaître, présent, Il", "méconnaître", "d", 3, "méconnaît", "méconnait");
    ligne("accroître, présent, Il", "accroître", "d", 3, "accroît", "accroit");
    ligne("accroître, conditionnel, Tu", "accroître", "a", 2, "accroîtrais", "accroitrais");
    ligne("plaire, présent, Il", "plaire", "d", 3, "plaît", "plait");
    ligne("se plaire, présent, Il", "se plaire", "d", 3, "se plaît", "se plait");
    ligne("déplaire, présent, Il", "déplaire", "d", 3, "déplaît", "déplait");
    ligne("se complaire, présent, Elle", "se complaire", "d", 4, "se complaît", "se complait");
    // taire already writes tait without an accent, so it gets no second form.
    ligne("taire: déjà sans accent", "taire", "d", 3, "tait", "");
    ligne("plaire, futur: une forme", "plaire", "e", 3, "plaira", "");
    // The circumflex of the passé simple stays (nous connûmes, vous plûtes).
    ligne("connaître, passé simple, Nous", "connaître", "h", 5, "connûmes", "");
    ligne("plaire, passé simple, Vous", "plaire", "h", 6, "plûtes", "");
    // The compound form a connu contains no î, so it has a single answer.
    ligne("connaître, passé composé", "connaître", "g", 3, "a connu", "");
}

void TestVariantes::circonflexe() {
    // QFETCH inside formes reads the current row of the running test, so this call checks
    // circonflexe_data's rows with the same code as formes.
    formes();
}

// Every verb, tense and person of the catalogue: an i whose circumflex the rectifications
// drop (-aît, -oît, before t in the verbs in -aître, -oître and plaire) gives the second
// answer written without it; no second answer ever drops another circumflex (the passé
// simple's endings, dû, the û of brûler or the î of dîner are not this class).
void TestVariantes::circonflexeSansDistinction() {
    // U+00EE, the letter î.
    const QChar iCirconflexe(0xEE);
    // Counts the forms whose hand-rectified spelling differs from the expected one; the exact
    // total is checked at the end.
    int variantes = 0;
    for (const VerbeCatalogue& v : Catalogue::tousLesVerbes()) {
        for (const char* c = tousLesTemps; *c; ++c) {
            const QString temps = Temps::libelle(QString(QLatin1Char(*c)));
            // Six subjects are swept, with 4 (Elle) left out, as in the other two sweeps below.
            for (int sujet : {1, 2, 3, 5, 6, 7}) {
                Question q;
                // Combinations that the catalogue refuses to conjugate are skipped, not failed.
                if (!Catalogue::conjuguer(etatDeJeu(), q, v, temps, sujet)) continue;
                const QString forme = q.reponseAttendue;
                QString rectifiee = forme;
                // Builds the rectified form by hand: each î with a or o before it and t after it
                // becomes i, except in the passé simple. Starting at 1 and stopping one before the
                // end keeps i - 1 and i + 1 in range. For example, disparaîtront gives
                // disparaitront, while dînait stays unchanged because n precedes its î.
                for (qsizetype i = 1; i + 1 < rectifiee.size(); ++i)
                    if (rectifiee.at(i) == iCirconflexe && rectifiee.at(i + 1) == u't' &&
                        (rectifiee.at(i - 1) == u'a' || rectifiee.at(i - 1) == u'o') &&
                        temps != Temps::passeSimple)
                        rectifiee[i] = QLatin1Char('i');
                const QString autre = secondeReponse(q);
                // The failure message names the verb, the tense, the expected form and the second
                // answer.
                const QString cas = v.infinitif + QLatin1Char(' ') + temps + QLatin1Char(' ') +
                                    forme + QStringLiteral(" / ") + autre;
                // When the hand rule changes the form, the record's second answer must equal it
                // exactly.
                if (rectifiee != forme) {
                    QVERIFY2(autre == rectifiee, qPrintable(cas));
                    ++variantes;
                } else if (!autre.isEmpty()) {
                    // Any other second answer keeps every circumflex of the expected one.
                    const auto circonflexes = [](const QString& t) {
                        qsizetype n = 0;
                        for (QChar ch : t)
                            n += QStringLiteral("âêîôû").contains(ch) ? 1 : 0;
                        return n;
                    };
                    // This is not an equality check: a second answer such as veuillons or paye
                    // only must not contain fewer circumflexed vowels than the expected form. The
                    // count ignores where those vowels stand.
                    QVERIFY2(circonflexes(autre) >= circonflexes(forme), qPrintable(cas));
                }
            }
        }
    }
    // Seven verbs in -aître or -oître, 13 forms each, and il (se) plaît, (se) déplaît, se complaît.
    QCOMPARE(variantes, 7 * 13 + 5);
}

void TestVariantes::infinitifRectifie_data() {
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("rectifie"); // empty: one spelling only
    // FormesAdmises::infinitifRectifie is expected to return the second spelling, or an empty
    // string when there is none.
    QTest::newRow("connaître") << "connaître" << "connaitre";
    QTest::newRow("apparaître") << "apparaître" << "apparaitre";
    QTest::newRow("accroître") << "accroître" << "accroitre";
    QTest::newRow("asseoir") << "asseoir" << "assoir";
    QTest::newRow("rasseoir") << "rasseoir" << "rassoir";
    QTest::newRow("s'asseoir") << "s'asseoir" << "s'assoir";
    QTest::newRow("se rasseoir") << "se rasseoir" << "se rassoir";
    QTest::newRow("croître garde l'accent") << "croître" << "";
    QTest::newRow("plaire") << "plaire" << "";
    QTest::newRow("voir") << "voir" << "";
    // The â of mâcher is not one of the circumflexes that are dropped, so there is no second
    // spelling.
    QTest::newRow("mâcher") << "mâcher" << "";
}

void TestVariantes::infinitifRectifie() {
    QFETCH(QString, infinitif);
    QFETCH(QString, rectifie);
    QCOMPARE(FormesAdmises::infinitifRectifie(infinitif), rectifie);
}

// Every infinitive of the program in -aître, -oître or -seoir has its second spelling,
// which differs from it by the circumflex or the e alone; no other infinitive has one.
void TestVariantes::infinitifsDuCatalogue() {
    // Counts the infinitives that have a second spelling, for the lower bound at the end.
    int rectifies = 0;
    for (const VerbeCatalogue& v : Catalogue::tousLesVerbes())
        for (const QString& infinitif : {v.infinitif, v.infinitifSimple}) {
            const QString r = FormesAdmises::infinitifRectifie(infinitif);
            // Whether a second spelling must exist is decided from the ending alone.
            const bool attendu = infinitif.endsWith(u"aître") || infinitif.endsWith(u"oître") ||
                                 infinitif.endsWith(u"seoir");
            // Fails both when a second spelling is missing for these endings and when one appears
            // for any other ending.
            QVERIFY2(r.isEmpty() != attendu, qPrintable(infinitif + QStringLiteral(" / ") + r));
            if (!attendu) continue;
            ++rectifies;
            // For -aître and -oître, î becomes i and the length stays the same; for -seoir, the e
            // is dropped and one letter is lost (asseoir, 7 letters, gives assoir, 6).
            QCOMPARE(r.size(), infinitif.size() - (infinitif.endsWith(u"seoir") ? 1 : 0));
            // The change must fall within the last five letters: for asseoir, the first two
            // letters "as" must match; for connaître, the first four, "conn".
            QCOMPARE(r.left(infinitif.size() - 5), infinitif.left(infinitif.size() - 5));
        }
    // A lower bound, not an exact count.
    QVERIFY(rectifies >= 10);
}

void TestVariantes::deuxAuxiliaires_data() {
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("codeTemps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("reponse");
    // The full forms with the other auxiliary, compared as a list, so their order matters.
    QTest::addColumn<QStringList>("autres");

    const auto ligne = [](const char* nom, const char* infinitif, const char* temps, int sujet,
                          const char* reponse, const QStringList& autres) {
        QTest::newRow(nom) << QString::fromUtf8(infinitif) << QString::fromLatin1(temps) << sujet
                           << QString::fromUtf8(reponse) << autres;
    };
    // Subjects: 1 Je, 2 Tu, 3 Il, 4 Elle, 8 Elles, 9 On, 36 Chacun.
    ligne("accourir, passé composé, Tu", "accourir", "g", 2, "as accouru",
          {"es accouru", "es accourue"});
    ligne("accourir, plus-que-parfait, Il", "accourir", "i", 3, "avait accouru",
          {"était accouru"});
    ligne("accourir, futur antérieur, Elles", "accourir", "j", 8, "auront accouru",
          {"seront accourues"});
    ligne("accourir, passé antérieur, On", "accourir", "k", 9, "eut accouru",
          {"fut accouru", "fut accourue", "fut accourus", "fut accourues"});
    // A simple tense has no auxiliary, so the list is empty.
    ligne("accourir, présent: un auxiliaire", "accourir", "d", 2, "accours", {});
    // apparaître goes the other way: expected with être, with avoir admitted.
    ligne("apparaître, passé composé, Elle", "apparaître", "g", 4, "est apparue",
          {"a apparu"});
    ligne("réapparaître, passé composé, Tu", "réapparaître", "g", 2, "as réapparu",
          {"es réapparu", "es réapparue"});
    // The last three rows are verbs with a single auxiliary, so their lists stay empty.
    ligne("courir: avoir seul", "courir", "g", 2, "as couru", {});
    ligne("disparaître: avoir seul", "disparaître", "g", 3, "a disparu", {});
    ligne("aller: être seul", "aller", "g", 3, "est allé", {});
}

void TestVariantes::deuxAuxiliaires() {
    QFETCH(QString, infinitif);
    QFETCH(QString, codeTemps);
    QFETCH(int, sujet);
    QFETCH(QString, reponse);
    QFETCH(QStringList, autres);
    // Catalogue::chercher may return several entries; only the first is conjugated.
    const QList<VerbeCatalogue> verbes = Catalogue::chercher(infinitif);
    QVERIFY(!verbes.isEmpty());
    const Question q = conjuguer(verbes.first(), Temps::libelle(codeTemps), sujet);
    // The expected answer is compared after trimming, unlike in formes, which compares it exactly.
    QCOMPARE(q.reponseAttendue.trimmed(), reponse);
    QCOMPARE(FormesAdmises::formesAvecLAutreAuxiliaire(q), autres);
}

// The verbs with both auxiliaries are verbs of the program, each in one family, never
// pronominal; every compound form of theirs has the other auxiliary, every other verb
// none.
void TestVariantes::verbesAuxDeuxAuxiliaires() {
    // Each listed infinitive must match exactly one catalogue entry, whose codeAuxiliaire is not
    // "s".
    for (const QString& infinitif : FormesAdmises::verbesAuxDeuxAuxiliaires()) {
        const QList<VerbeCatalogue> verbes = Catalogue::chercher(infinitif);
        QVERIFY2(verbes.size() == 1, qPrintable(infinitif));
        QVERIFY(verbes.first().codeAuxiliaire != QLatin1String("s"));
    }
    int formes = 0;
    for (const VerbeCatalogue& v : Catalogue::tousLesVerbes())
        for (const char* c = tousLesTemps; *c; ++c) {
            const QString temps = Temps::libelle(QString(QLatin1Char(*c)));
            Question q;
            // Only subject 3 (Il) is swept here.
            if (!Catalogue::conjuguer(etatDeJeu(), q, v, temps, 3)) continue;
            // The other auxiliary is expected only for a compound tense of a listed verb whose
            // codeAuxiliaire is not "s".
            const bool deux = Temps::estCompose(temps) && v.codeAuxiliaire != QLatin1String("s") &&
                              FormesAdmises::verbesAuxDeuxAuxiliaires().contains(v.infinitif);
            const QStringList autres = FormesAdmises::formesAvecLAutreAuxiliaire(q);
            // Fails both when a listed verb lacks the alternatives and when any other verb or
            // tense has some.
            QVERIFY2(autres.isEmpty() != deux, qPrintable(v.infinitif + QLatin1Char(' ') + temps));
            for (const QString& a : autres) {
                // The same participle after another auxiliary.
                const QString auxiliaire = q.reponseAttendue.trimmed().section(u' ', 0, 0);
                QVERIFY2(a.section(u' ', 0, 0) != auxiliaire, qPrintable(a));
                QVERIFY2(a.section(u' ', 1).startsWith(q.participePasse), qPrintable(a));
                ++formes;
            }
        }
    // A lower bound on the alternatives found, not an exact count.
    QVERIFY(formes >= 12);
}

// Shared by formes_data and circonflexe_data rows: it looks up the verb, conjugates it and
// compares the expected answer exactly, then compares the second answer through secondeReponse.
void TestVariantes::formes() {
    QFETCH(QString, infinitif);
    QFETCH(QString, codeTemps);
    QFETCH(int, sujet);
    QFETCH(QString, reponse);
    QFETCH(QString, autre);
    const QList<VerbeCatalogue> verbes = Catalogue::chercher(infinitif);
    // An infinitive missing from the catalogue fails here, before conjugation.
    QVERIFY(!verbes.isEmpty());
    const Question q = conjuguer(verbes.first(), Temps::libelle(codeTemps), sujet);
    QCOMPARE(q.reponseAttendue, reponse);
    QCOMPARE(secondeReponse(q), autre);
}

void TestVariantes::eAiguDevientEGrave_data() {
    QTest::addColumn<QString>("famille");
    // The family codes are passed with 'a' as the first argument of verbesDeLaFamille; the rows
    // are named after céder and protéger.
    QTest::newRow("céder") << "d";
    QTest::newRow("protéger") << "h";
}

// Every é…er verb: in the futur and the conditionnel, every person, the second answer is
// the expected one with its last é written è; in every other tense there is none.
void TestVariantes::eAiguDevientEGrave() {
    QFETCH(QString, famille);
    const QList<VerbeCatalogue>& verbes =
        Catalogue::verbesDeLaFamille(QLatin1Char('a'), famille.at(0));
    QVERIFY(!verbes.isEmpty());
    for (const VerbeCatalogue& v : verbes) {
        for (const char* c = tousLesTemps; *c; ++c) {
            const QString temps = Temps::libelle(QString(QLatin1Char(*c)));
            // The futur and the conditionnel are the only tenses that admit a second answer; in
            // every other tense, attendue stays empty.
            const bool rectifie = temps == Temps::futur || temps == Temps::conditionnel;
            for (int sujet : {1, 2, 3, 5, 6, 7}) {
                const Question q = conjuguer(v, temps, sujet);
                QString attendue;
                if (rectifie) {
                    attendue = q.reponseAttendue;
                    // Only the last é becomes è: préférerez gives préfèrerez, matching the row in
                    // formes_data, and protégerai gives protègerai.
                    attendue[attendue.lastIndexOf(QChar(0xE9))] = QChar(0xE8);
                }
                QVERIFY2(secondeReponse(q) == attendue,
                         qPrintable(v.infinitif + QLatin1Char(' ') + temps + QLatin1Char(' ') +
                                    q.reponseAttendue + QStringLiteral(" / ") +
                                    secondeReponse(q)));
            }
        }
    }
}

// The -eler and -eter verbs that double their consonant: apart from appeler, jeter and
// their compounds, wherever the consonant doubles the second answer writes è and one
// consonant (ficelle, ficèle); nowhere else is there a second answer.
void TestVariantes::consonneSimpleEtEGrave() {
    // Verbs whose doubled forms must get no second answer at all.
    const QStringList doublementSeul{"jeter", "rejeter", "appeler", "rappeler"};
    const QList<VerbeCatalogue>& verbes = Catalogue::verbesDeLaFamille(QLatin1Char('a'),
                                                                       QLatin1Char('e'));
    // The family must hold more than ten verbs for the sweep to count.
    QVERIFY(verbes.size() > 10);
    int variantes = 0;
    for (const VerbeCatalogue& v : verbes) {
        for (const char* c = tousLesTemps; *c; ++c) {
            const QString temps = Temps::libelle(QString(QLatin1Char(*c)));
            for (int sujet : {1, 2, 3, 5, 6, 7}) {
                const Question q = conjuguer(v, temps, sujet);
                QString attendue;
                const QString forme = q.reponseAttendue;
                // Finds the last "ell" and the last "ett"; max picks whichever comes later, and
                // the result is -1 when neither occurs.
                const qsizetype el = forme.lastIndexOf(QStringLiteral("ell"));
                const qsizetype et = forme.lastIndexOf(QStringLiteral("ett"));
                const qsizetype double_ = std::max(el, et);
                if (double_ >= 0 && !doublementSeul.contains(v.infinitif)) {
                    // Keeps the text before the e, writes è and a single consonant, then skips the
                    // three letters. For ficelle: double_ = 3, giving "fic" + è + "l" + "e" =
                    // ficèle; for cachettent: double_ = 4, giving cachètent.
                    attendue = forme.left(double_) + QChar(0xE8) + forme.at(double_ + 1) +
                               forme.mid(double_ + 3);
                    ++variantes;
                }
                QVERIFY2(secondeReponse(q) == attendue,
                         qPrintable(v.infinitif + QLatin1Char(' ') + temps + QLatin1Char(' ') +
                                    forme + QStringLiteral(" / ") + secondeReponse(q)));
            }
        }
    }
    // More than 100 variants must be found across the family.
    QVERIFY(variantes > 100);
}

// Runs the tests without creating a GUI application; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestVariantes)
#include "tst_variantes.moc"
