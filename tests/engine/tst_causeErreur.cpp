// Why a typed answer is wrong: a table of wrong answers with the cause and the sentence
// each must get, for every cause; and a sweep through the catalogue (every family, every
// tense, every person) that makes wrong answers on purpose and counts how many get the
// cause they were made with, with the share per cause printed for the closing note.
#include "engine/CauseErreur.h"

#include "engine/Catalogue.h"
#include "engine/ExportConjugaison.h"
#include "exercises/BalayageVerbes.h"
#include "exercises/e01_conjuguer/JugementExercice1.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QtTest>

using CauseErreur::Cause;

namespace {

const QChar nbsp(0x00A0);

// The sentences are written with plain spaces here; the program puts non-breaking ones
// inside « » and before a colon.
QString insecables(QString texte) {
    texte.replace(QStringLiteral("« "), QStringLiteral("«") + nbsp);
    texte.replace(QStringLiteral(" »"), nbsp + QStringLiteral("»"));
    texte.replace(QStringLiteral(" :"), nbsp + QStringLiteral(":"));
    return texte;
}

// Letter case ignored, blanks made single, no blank after an apostrophe.
QString cle(const QString& forme) {
    QString t = forme.simplified().toLower();
    t.replace(QStringLiteral("' "), QStringLiteral("'"));
    return t;
}

QString dernierMot(const QString& forme) {
    const qsizetype i = std::max(forme.lastIndexOf(QLatin1Char(' ')), forme.lastIndexOf(QLatin1Char('\'')));
    return forme.mid(i + 1);
}

// Every form of one verb: tense label and person of each.
struct FormeConnue {
    QString temps;
    int personne;
};
QHash<QString, QList<FormeConnue>> formesDuVerbe(const VerbeCatalogue& v) {
    QHash<QString, QList<FormeConnue>> formes;
    const EtatJeu etat = etatDeConjugaison();
    Question c;
    for (const QString& temps : tempsDeConjugaison())
        for (int sujet = 1; sujet <= 9; ++sujet)
            for (QChar accord : QStringLiteral("1234"))
                if (Catalogue::conjuguer(etat, c, v, temps, sujet, accord)) {
                    formes[cle(c.reponseAttendue)].append({temps, c.numPersonne});
                    if (c.deuxReponses == 1 && !c.autreTerminaison.isEmpty())
                        formes[cle(c.autreReponse)].append({temps, c.numPersonne});
                }
    return formes;
}

// The last word of every simple form and every participle of the program, with the
// infinitives (without pronoun) it belongs to; "c" simple forms, "p" participles.
const QHash<QString, QSet<QString>>& motsDuProgramme() {
    static const QHash<QString, QSet<QString>> mots = [] {
        QHash<QString, QSet<QString>> m;
        const EtatJeu etat = etatDeConjugaison();
        Question c;
        for (const VerbeCatalogue& v : Catalogue::tousLesVerbes()) {
            for (const QString& temps : tempsDeConjugaison()) {
                if (Temps::estCompose(temps)) continue;
                for (int sujet : sujetsDeConjugaison(temps))
                    if (Catalogue::conjuguer(etat, c, v, temps, sujet)) {
                        m[QStringLiteral("c") + cle(dernierMot(c.reponseAttendue))].insert(v.infinitifSimple);
                        if (c.deuxReponses == 1 && !c.autreTerminaison.isEmpty())
                            m[QStringLiteral("c") + cle(dernierMot(c.autreReponse))].insert(v.infinitifSimple);
                    }
            }
            for (const char* fin : {"", "e", "s", "es"})
                m[QStringLiteral("p") + cle(v.participePasse + QLatin1String(fin))].insert(v.infinitifSimple);
        }
        return m;
    }();
    return mots;
}

// The accents taken off (the cedilla kept: it is a stem change).
QString sansAccents(const QString& texte) {
    QString t;
    for (QChar c : texte)
        t += c == u'ç' ? c : QString(c).normalized(QString::NormalizationForm_D).front();
    return t;
}

// Endings rewritten into others that sound the same, as a pupil writes them.
struct Reecriture {
    const char16_t* fin;
    const char16_t* autre;
};
constexpr Reecriture reecritures[] = {
    {u"ez", u"er"},   {u"ez", u"é"},   {u"er", u"é"},   {u"ais", u"é"},   {u"ait", u"é"},
    {u"aient", u"ait"}, {u"aient", u"é"}, {u"ai", u"é"},  {u"ent", u"e"},   {u"ds", u"ts"},
    {u"d", u"t"},     {u"x", u"s"},    {u"ts", u"s"},   {u"it", u"i"},    {u"is", u"i"},
    {u"ut", u"u"},    {u"us", u"u"},   {u"ie", u"i"},   {u"ue", u"u"},    {u"é", u"er"},
    {u"é", u"ez"},    {u"é", u"ait"},
};

// The verb of that infinitive (the plain one rather than its pronominal twin, avoir before
// être) conjugated by the catalogue as the game's draw leaves the record.
Question question(const QString& infinitif, const QString& codeTemps, int sujet, int exercice) {
    EtatJeu etat = etatDeConjugaison();
    etat.exoCourant = exercice;
    Question q;
    QList<VerbeCatalogue> verbes = Catalogue::chercher(infinitif);
    std::stable_sort(verbes.begin(), verbes.end(), [](const VerbeCatalogue& a, const VerbeCatalogue& b) {
        return (a.codeAuxiliaire == u"s") < (b.codeAuxiliaire == u"s");
    });
    if (!verbes.isEmpty()) Catalogue::conjuguer(etat, q, verbes.first(), Temps::libelle(codeTemps), sujet);
    return q;
}

struct Compte {
    int faits = 0;
    int trouves = 0;
    QStringList manques;
};

} // namespace

class TestCauseErreur : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void causes_data();
    void causes();
    void codesStables();
    void sujetTapeAvant();
    void balayage();
};

void TestCauseErreur::causes_data() {
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("temps"); // code letter
    QTest::addColumn<int>("sujet");
    QTest::addColumn<int>("exercice");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("phrase"); // the whole sentence, or empty when only the cause counts
    QTest::addColumn<QString>("detail"); // the tense, person, verb, ending or letter found

    const auto ligne = [](const char* nom, const char* inf, const char* t, int s, int ex, const char* tape,
                          const char* cause, const char* phrase, const char* detail = "") {
        QTest::newRow(nom) << QString::fromUtf8(inf) << QString::fromLatin1(t) << s << ex << QString::fromUtf8(tape)
                           << QString::fromLatin1(cause) << insecables(QString::fromUtf8(phrase)) << QString::fromUtf8(detail);
    };
    // Subjects: 1 Je, 2 Tu, 3 Il, 4 Elle, 5 Nous, 6 Vous, 7 Ils, 8 Elles. Tenses: d présent,
    // e futur, f imparfait, g passé composé, h passé simple, i plus-que-parfait, c impératif,
    // b subjonctif, a conditionnel.
    ligne("tu pour je", "chanter", "d", 1, 1, "chantes", "personne",
          "Tu as écrit le verbe comme avec « tu ». Avec « je », on écrit : je chante.", "2");
    ligne("il pour ils", "chanter", "d", 7, 1, "chante", "personne",
          "Attention à la terminaison : avec « ils », le verbe se termine par -nt.", "3");
    ligne("je pour il, imparfait", "finir", "f", 3, 1, "il finissais", "personne", "", "1");
    ligne("sujet d'une autre personne", "chanter", "d", 1, 1, "tu chante", "personne", "", "2");
    ligne("impératif, nous pour tu", "aller", "c", 2, 1, "allons", "personne",
          "Tu as écrit le verbe comme avec « nous ». Ici, on écrit : va.", "4");
    ligne("imparfait pour passé simple", "chanter", "h", 3, 1, "chantait", "temps",
          "Tu as écrit le verbe à l'imparfait. Au passé simple, on écrit : il chanta.", "à l'IMPARFAIT");
    ligne("plus-que-parfait pour passé composé", "chanter", "g", 1, 1, "j'avais chanté", "temps",
          "Tu as écrit le verbe au plus-que-parfait. Au passé composé, on écrit : j'ai chanté.",
          "au PLUS QUE PARFAIT");
    ligne("subjonctif, que tu", "venir", "b", 2, 1, "viens", "temps",
          "Tu as écrit le verbe au présent. Au subjonctif, on écrit : que tu viennes.", "au PRÉSENT");
    ligne("infinitif pour présent", "finir", "d", 3, 1, "finir", "temps",
          "Tu as écrit le verbe à l'infinitif. Au présent, on écrit : il finit.", "infinitif");
    ligne("verbe recopié pour l'infinitif", "prendre", "d", 3, 3, "prend", "temps",
          "Tu as écrit le verbe au présent. À l'infinitif, on écrit : prendre.", "au PRÉSENT");
    ligne("infinitif pour participe passé", "prendre", "d", 3, 6, "prendre", "temps",
          "Tu as écrit le verbe à l'infinitif. Au participe passé, on écrit : pris.", "infinitif");
    ligne("présent pour participe présent", "chanter", "d", 3, 7, "chantent", "temps", "", "au PRÉSENT");
    ligne("autre verbe, présent", "sortir", "d", 3, 1, "il sert", "autre-verbe",
          "Tu as écrit le verbe « servir », mais ici c'est le verbe « sortir » : il sort.", "servir");
    ligne("autre verbe, passé composé", "sortir", "g", 1, 1, "ai servi", "autre-verbe", "", "servir");
    ligne("autre verbe, infinitif", "sortir", "d", 3, 3, "servir", "autre-verbe",
          "Tu as écrit le verbe « servir », mais ici c'est le verbe « sortir ».", "servir");
    ligne("ez pour er", "chanter", "d", 6, 1, "chanter", "terminaison",
          "Attention à la terminaison : avec « vous », au présent, le verbe se termine par -ez.", "ez");
    ligne("er pour é, participe", "chanter", "g", 3, 1, "a chanter", "terminaison",
          "Attention à la terminaison : le participe passé de « chanter » se termine par -é.", "é");
    ligne("é pour ait", "chanter", "f", 3, 1, "il chanté", "terminaison",
          "Attention à la terminaison : avec « il », à l'imparfait, le verbe se termine par -ait.", "ait");
    ligne("t pour d", "prendre", "d", 3, 1, "prent", "terminaison", "", "d");
    ligne("s pour x", "pouvoir", "d", 1, 1, "peus", "terminaison", "", "x");
    ligne("é pour er, infinitif", "chanter", "d", 3, 3, "chanté", "terminaison",
          "Attention à la terminaison : à l'infinitif, le verbe se termine par -er.", "er");
    ligne("ez pour er, exercice 14", "chanter", "d", 3, 14, "chantez", "terminaison", "", "er");
    ligne("participe présent sans t", "chanter", "d", 3, 7, "chantan", "terminaison",
          "Attention à la terminaison : le participe présent de « chanter » se termine par -t.", "t");
    ligne("avoir pour être", "aller", "g", 3, 1, "a allé", "auxiliaire",
          "Attention à l'auxiliaire : le verbe « aller » se conjugue avec « être ». On écrit : il est allé.");
    ligne("être pour avoir", "chanter", "g", 1, 1, "je suis chanté", "auxiliaire", "");
    ligne("accord manquant", "aller", "g", 4, 1, "est allé", "accord",
          "Attention à l'accord : avec « être », le participe passé s'accorde avec le sujet « elle ». "
          "On écrit : elle est allée.", "manquant");
    ligne("accord ajouté avec avoir", "chanter", "g", 1, 1, "ai chantée", "accord",
          "Attention à l'accord : avec « avoir », le participe passé ne s'accorde pas avec le sujet. "
          "On écrit : j'ai chanté.", "ajouté");
    ligne("accord d'un autre sujet", "aller", "g", 7, 1, "sont allée", "accord", "", "autre sujet");
    ligne("accord au participe seul", "chanter", "d", 3, 6, "chantés", "accord",
          "Attention à l'accord : ici, le participe passé s'écrit sans accord. On écrit : chanté.", "ajouté");
    ligne("accent manquant", "être", "f", 1, 1, "etais", "accent",
          "Il manque un accent. On écrit : j'étais.", "manquant");
    ligne("accent mal placé", "lever", "d", 1, 1, "léve", "accent", "", "");
    ligne("accent de l'infinitif", "être", "d", 3, 3, "etre", "accent", "", "manquant");
    ligne("consonne simple pour double", "appeler", "d", 1, 1, "apelle", "consonne",
          "Attention aux lettres doublées : on écrit « appelle » avec deux « p ».", "p2");
    ligne("consonne double pour simple", "appeler", "d", 5, 1, "appellons", "consonne",
          "Attention aux lettres doublées : on écrit « appelons » avec un seul « l ».", "l1");
    ligne("jeter sans ses deux t", "jeter", "d", 3, 1, "jete", "consonne", "", "t2");
    ligne("changons", "changer", "d", 5, 1, "changons", "radical",
          "Attention au radical : devant « a » ou « o », on garde le « e » après le « g », mais pas devant "
          "« e » ou « i ». On écrit : nous changeons.", "e");
    ligne("commencons", "commencer", "d", 5, 1, "commencons", "radical",
          "Attention au radical : devant « a » ou « o », le « c » prend une cédille, mais pas devant « e » "
          "ou « i ». On écrit : nous commençons.", "ç");
    ligne("changeions", "changer", "f", 5, 1, "changeions", "radical", "", "e");
    ligne("essuye", "essuyer", "d", 1, 1, "essuye", "radical", "", "i");
    ligne("participe présent changant", "changer", "d", 3, 7, "changant", "radical", "", "e");
    ligne("rien de connu", "chanter", "d", 1, 1, "blablabla", "autre",
          "Regarde bien la bonne réponse et compare-la avec la tienne.");
}

void TestCauseErreur::causes() {
    QFETCH(QString, infinitif);
    QFETCH(QString, temps);
    QFETCH(int, sujet);
    QFETCH(int, exercice);
    QFETCH(QString, tape);
    QFETCH(QString, cause);
    QFETCH(QString, phrase);
    QFETCH(QString, detail);
    const Question q = question(infinitif, temps, sujet, exercice);
    QVERIFY2(!q.reponseAttendue.isEmpty(), qPrintable(infinitif));
    const CauseErreur::Diagnostic d = CauseErreur::diagnostiquer(q, exercice, tape);
    QVERIFY2(d.code() == cause, qPrintable(d.code() + QStringLiteral(" — ") + d.phrase));
    if (!phrase.isEmpty()) QCOMPARE(d.phrase, phrase);
    QCOMPARE(d.reponse, tape.simplified());
    switch (d.cause) {
    case Cause::Personne: QCOMPARE(QString::number(d.personneEcrite), detail); break;
    case Cause::Temps: QCOMPARE(d.tempsEcrit, detail); break;
    case Cause::AutreVerbe: QCOMPARE(d.autreInfinitif, detail); break;
    case Cause::Terminaison: QCOMPARE(d.fin, detail); break;
    case Cause::Accord:
        QCOMPARE(d.accord == CauseErreur::Accord::Manquant ? QStringLiteral("manquant")
                 : d.accord == CauseErreur::Accord::Ajoute ? QStringLiteral("ajouté")
                                                            : QStringLiteral("autre sujet"),
                 detail);
        break;
    case Cause::Accent:
        if (!detail.isEmpty()) QVERIFY(d.accentManquant);
        else QVERIFY(!d.accentManquant);
        break;
    case Cause::Consonne:
        QCOMPARE(QString(d.lettre) + (d.doublee ? QStringLiteral("2") : QStringLiteral("1")), detail);
        break;
    case Cause::Radical: QCOMPARE(QString(d.lettre), detail); break;
    default: break;
    }
    // The sentence is French as a pupil reads it: one capital to start, a full stop to end,
    // a non-breaking space inside every « » and before every colon, no blank doubled.
    QVERIFY(d.phrase.front().isUpper());
    for (const QString& membre : d.phrase.split(QStringLiteral(". ")))
        QVERIFY2(membre.count(QLatin1Char(':')) <= 1, qPrintable(d.phrase));
    QVERIFY(d.phrase.endsWith(QLatin1Char('.')));
    QVERIFY2(!d.phrase.contains(QStringLiteral("« ")) && !d.phrase.contains(QStringLiteral(" »")) &&
                 !d.phrase.contains(QStringLiteral(" :")) && !d.phrase.contains(QStringLiteral("  ")),
             qPrintable(d.phrase));
}

// The codes the progress book keeps: one per cause, short, never changed.
void TestCauseErreur::codesStables() {
    QStringList codes;
    for (Cause c : CauseErreur::toutes()) codes << CauseErreur::code(c);
    QCOMPARE(codes, (QStringList{"personne", "temps", "autre-verbe", "terminaison", "auxiliaire", "accord", "accent",
                                 "consonne", "radical", "autre"}));
}

// The subject typed before the form (exercise 1 admits it) does not hide the cause, and
// the sentence writes the subject as French does inside a sentence.
void TestCauseErreur::sujetTapeAvant() {
    const Question q = question(QStringLiteral("chanter"), QStringLiteral("h"), 12, 1); // Les enfants
    const CauseErreur::Diagnostic d = CauseErreur::diagnostiquer(q, 1, QStringLiteral("  Les   enfants chantaient "));
    QCOMPARE(d.code(), QStringLiteral("temps"));
    QCOMPARE(d.juste, QStringLiteral("les enfants chantèrent"));
    QCOMPARE(d.reponse, QStringLiteral("Les enfants chantaient"));
    // A first name keeps its capital; "que" is elided before a vowel.
    const Question m = question(QStringLiteral("venir"), QStringLiteral("b"), 10, 1); // Michaël
    QCOMPARE(CauseErreur::diagnostiquer(m, 1, QStringLiteral("vient")).juste, QStringLiteral("que Michaël vienne"));
    const Question a = question(QStringLiteral("venir"), QStringLiteral("b"), 11, 1); // Alizé
    QCOMPARE(CauseErreur::diagnostiquer(a, 1, QStringLiteral("vient")).juste, QStringLiteral("qu'Alizé vienne"));
}

// Every family, tense and person: wrong answers made on purpose through the catalogue. A
// made answer that is also another form of the verb, or a form of another verb, is counted
// with the cause the order of certainty gives it (another person before another tense
// before another verb before the made cause): "chante" made as a sound-alike of "chantes"
// is il's form, and the diagnosis must say so. Answers the judging of exercise 1 admits are
// not wrong and are left out.
void TestCauseErreur::balayage() {
    QMap<QString, Compte> comptes;
    const auto compter = [&comptes](const QString& attendue, const CauseErreur::Diagnostic& d, const QString& nom) {
        Compte& c = comptes[attendue];
        ++c.faits;
        if (d.code() == attendue)
            ++c.trouves;
        else if (c.manques.size() < 12)
            c.manques << nom + QStringLiteral(" → ") + d.code();
    };
    const EtatJeu etat = BalayageVerbes::etatPour(QLatin1Char('a'), QLatin1Char('a'), QLatin1Char('d'), 1);
    int verbes = 0;
    for (const BalayageVerbes::Famille& f : BalayageVerbes::familles()) {
        const QList<VerbeCatalogue>& liste = Catalogue::verbesDeLaFamille(f.groupe, f.code);
        if (liste.isEmpty()) continue;
        for (qsizetype i = 0; i < liste.size(); ++i) {
            const VerbeCatalogue& v = liste.at(i);
            // A row repeated in the family's table (agrandir) is swept once.
            bool vu = false;
            for (qsizetype j = 0; j < i && !vu; ++j) vu = liste.at(j).memeVerbe(v);
            if (vu) continue;
            ++verbes;
            const QHash<QString, QList<FormeConnue>> formes = formesDuVerbe(v);
            for (const QString& temps : tempsDeConjugaison()) {
                const bool compose = Temps::estCompose(temps);
                for (int sujet : sujetsDeConjugaison(temps)) {
                    Question q;
                    if (!Catalogue::conjuguer(etat, q, v, temps, sujet)) continue;
                    const QString juste = cle(q.reponseAttendue);
                    // The cause the order of certainty gives a made answer.
                    const auto causeDe = [&](const QString& tape, const QString& faite) -> QString {
                        for (const FormeConnue& c : formes.value(cle(tape)))
                            if (c.temps == temps && c.personne != q.numPersonne) return QStringLiteral("personne");
                        for (const FormeConnue& c : formes.value(cle(tape)))
                            if (c.temps != temps) return QStringLiteral("temps");
                        const QString mot = (compose ? QStringLiteral("p") : QStringLiteral("c")) + cle(dernierMot(tape));
                        const QSet<QString> autres = motsDuProgramme().value(mot);
                        if (!autres.isEmpty() && !autres.contains(v.infinitifSimple)) return QStringLiteral("autre-verbe");
                        return faite;
                    };
                    const auto essayer = [&](const QString& tape, const QString& faite) {
                        if (tape.isEmpty() || JugementExercice1::estJuste(q, tape)) return;
                        const CauseErreur::Diagnostic d = CauseErreur::diagnostiquer(q, 1, tape);
                        compter(causeDe(tape, faite), d,
                                QStringLiteral("%1 %2 %3 : « %4 » pour « %5 »")
                                    .arg(v.infinitif, temps, q.sujet, tape, q.reponseAttendue.trimmed()));
                    };
                    // Another person's form in the same tense.
                    Question autre;
                    for (int s : sujetsDeConjugaison(temps))
                        if (s != sujet && Catalogue::conjuguer(etat, autre, v, temps, s))
                            essayer(autre.reponseAttendue.trimmed(), QStringLiteral("personne"));
                    // The same person in another tense.
                    for (const QString& t : tempsDeConjugaison())
                        if (t != temps && t != Temps::imperatif && temps != Temps::imperatif &&
                            Catalogue::conjuguer(etat, autre, v, t, sujet))
                            essayer(autre.reponseAttendue.trimmed(), QStringLiteral("temps"));
                    // An ending that sounds the same; in a compound tense, the participle's.
                    for (const Reecriture& r : reecritures) {
                        const QString fin = QString::fromUtf16(r.fin);
                        if (!juste.endsWith(fin) || (compose && fin != u"é")) continue;
                        essayer(juste.chopped(fin.size()) + QString::fromUtf16(r.autre), QStringLiteral("terminaison"));
                    }
                    // The accents dropped.
                    const QString sans = sansAccents(juste);
                    if (sans != juste) essayer(sans, QStringLiteral("accent"));
                }
            }
        }
    }
    // The floor: every cause made on purpose is found in 95 % of the answers at least.
    QStringList fautes;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it) {
        const Compte& c = it.value();
        const double part = c.faits ? 100.0 * c.trouves / c.faits : 100.0;
        qInfo().noquote() << QStringLiteral("cause %1 : %2 / %3 trouvées (%4 %)")
                                 .arg(it.key(), -12)
                                 .arg(c.trouves)
                                 .arg(c.faits)
                                 .arg(part, 0, 'f', 1);
        if (part < 95.0) fautes << it.key() + QStringLiteral(" : ") + c.manques.join(QStringLiteral(" | "));
    }
    qInfo().noquote() << QStringLiteral("%1 verbes balayés").arg(verbes);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    for (const QString& c : {QStringLiteral("personne"), QStringLiteral("temps"), QStringLiteral("terminaison"),
                             QStringLiteral("accent")})
        QVERIFY2(comptes.value(c).faits > 100, qPrintable(c));
}

QTEST_MAIN(TestCauseErreur)
#include "tst_causeErreur.moc"
