/*
 * Decides which first-group model a lowercase -er infinitive follows and builds a catalogue verb
 * with ligne -1 from it. familleSelonLaTerminaison picks a family code, model and stem pieces from
 * the ending. construire then lets Catalogue::conjuguer rebuild the infinitive and keeps the verb
 * only when that matches the input. formesTemoins conjugates the verb made this way to list a few
 * sample forms.
 */
#include "engine/VerbeSurModele.h"

#include "engine/Catalogue.h"
#include "engine/ExportConjugaison.h"

#include <algorithm>

namespace {

// -eler and -eter verbs that take a grave accent rather than doubling their consonant,
// with their compounds. Named whole: épeler and ficeler end like peler and celer and double.
const QStringList& avecAccentGrave() {
    // Matched against the whole infinitive, so a compound not listed here takes the doubling
    // family.
    static const QStringList verbes = {
        QStringLiteral("acheter"),   QStringLiteral("racheter"),   QStringLiteral("bégueter"),
        QStringLiteral("corseter"),  QStringLiteral("crocheter"),  QStringLiteral("fileter"),
        QStringLiteral("fureter"),   QStringLiteral("haleter"),    QStringLiteral("celer"),
        QStringLiteral("déceler"),   QStringLiteral("receler"),    QStringLiteral("harceler"),
        QStringLiteral("ciseler"),   QStringLiteral("démanteler"), QStringLiteral("écarteler"),
        QStringLiteral("geler"),     QStringLiteral("dégeler"),    QStringLiteral("congeler"),
        QStringLiteral("surgeler"),  QStringLiteral("regeler"),    QStringLiteral("marteler"),
        QStringLiteral("modeler"),   QStringLiteral("remodeler"),  QStringLiteral("peler"),
    };
    return verbes;
}

// The consonants that may stand between the stem's e or é and the ending -er for the
// vowel to change (lever, sevrer, céder, célébrer, sécher, régner, léguer).
const QStringList& consonnes() {
    static const QStringList groupes = [] {
        QStringList g = {QStringLiteral("ch"), QStringLiteral("gn"), QStringLiteral("ph"),
                         QStringLiteral("th"), QStringLiteral("gu"), QStringLiteral("qu")};
        // Consonant plus r or l clusters, such as "br" for célébrer and "vr" for sevrer.
        for (QChar c : QStringLiteral("bcdfgkptv"))
            for (QChar l : QStringLiteral("rl")) g << QString(c) + l;
        for (QChar c : QStringLiteral("bdfhjklmnprstvz")) g << QString(c);
        // Longest first: "br" before "r".
        std::stable_sort(g.begin(), g.end(),
                         [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return g;
    }();
    return groupes;
}

// Accented letters such as é pass, since they are lowercase letters; an empty word passes too.
bool lettresMinuscules(const QString& mot) {
    for (QChar c : mot)
        if (!c.isLetter() || !c.isLower()) return false;
    return true;
}

// What one ending gives: the family code, the model verb named to the user, and the stem pieces
// the family's rules read.
struct Famille {
    QChar code;
    QString modele;
    QString radical;
    QString finRadical;
    QString syllabeDoublable;
};

// The tests run in order and the first match wins, so "éger" must come before "ger", and every
// specific ending before the consonant scan. Example: jeter is not in the grave-accent list, so it
// gets family 'e' with stem "j" and doubling syllable "et"; geler is listed, so it gets family 'f'
// with stem "g" and finRadical "l".
std::optional<Famille> familleSelonLaTerminaison(const QString& inf) {
    auto sans = [&inf](int n) { return inf.left(inf.size() - n); };
    if (inf.endsWith(QStringLiteral("éger")))
        return Famille{QLatin1Char('h'), QStringLiteral("protéger"), sans(4), {}, {}};
    if (inf.endsWith(QLatin1String("cer")))
        return Famille{QLatin1Char('a'), QStringLiteral("avancer"), sans(3), {}, {}};
    if (inf.endsWith(QLatin1String("ger")))
        return Famille{QLatin1Char('b'), QStringLiteral("manger"), sans(3), {}, {}};
    if (inf.endsWith(QLatin1String("ayer")))
        return Famille{QLatin1Char('j'), QStringLiteral("payer"), sans(3), {}, {}};
    if (inf.endsWith(QLatin1String("oyer")) || inf.endsWith(QLatin1String("uyer")))
        return Famille{QLatin1Char('k'), QStringLiteral("nettoyer"), sans(3), {}, {}};
    if (inf.endsWith(QLatin1String("eler")) || inf.endsWith(QLatin1String("eter"))) {
        const QChar l = inf.at(inf.size() - 3);
        if (avecAccentGrave().contains(inf))
            return Famille{QLatin1Char('f'),
                               l == QLatin1Char('t') ? QStringLiteral("acheter") : QStringLiteral("geler"),
                               sans(4), QString(l), {}};
        return Famille{QLatin1Char('e'),
                       l == QLatin1Char('t') ? QStringLiteral("jeter") : QStringLiteral("appeler"),
                       sans(4), {}, inf.mid(inf.size() - 4, 2)};
    }
    if (inf.endsWith(QStringLiteral("éer")))
        return Famille{QLatin1Char('g'), QStringLiteral("créer"), sans(2), {}, {}};
    if (inf.endsWith(QLatin1String("ier")))
        return Famille{QLatin1Char('i'), QStringLiteral("étudier"), sans(2), {}, {}};
    // Example: célébrer gives tige "célébr". "br" matches first, the vowel at index 3 is é, so the
    // result is family 'd' with stem "cél". The size test needs at least one letter before the
    // vowel; a group that fails it lets a shorter group be tried.
    const QString tige = sans(2);
    for (const QString& c : consonnes()) {
        if (!tige.endsWith(c) || tige.size() < c.size() + 2) continue;
        const QChar voyelle = tige.at(tige.size() - c.size() - 1);
        const QString avant = tige.left(tige.size() - c.size() - 1);
        if (voyelle == QLatin1Char('e'))
            return Famille{QLatin1Char('c'), QStringLiteral("lever"), avant, c, {}};
        if (voyelle == QChar(0x00E9))
            return Famille{QLatin1Char('d'), QStringLiteral("céder"), avant, c, {}};
        // Only the first (longest) group that fits is judged: another vowel before it means no
        // vowel change, so the plain aimer model applies.
        break;
    }
    return Famille{QLatin1Char('m'), QStringLiteral("aimer"), tige, {}, {}};
}

} // namespace

std::optional<VerbeSurModele> VerbeSurModele::construire(const QString& infinitif) {
    const QString& inf = infinitif;
    // Four letters at least, since "er" plus a vowel and a consonant is the shortest verb that can
    // pass.
    if (inf.size() < 4 || !inf.endsWith(QLatin1String("er")) || !lettresMinuscules(inf))
        return std::nullopt;
    if (inf == QLatin1String("aller") || inf.endsWith(QLatin1String("envoyer")))
        return std::nullopt;
    // rapiécer and dépecer change both their c and their vowel: no family of the program
    // does both.
    if (inf.endsWith(QLatin1String("ecer")) || inf.endsWith(QStringLiteral("écer")))
        return std::nullopt;
    const std::optional<Famille> f = familleSelonLaTerminaison(inf);
    // An empty stem, as "éger" alone leaves, has nothing to conjugate.
    if (!f || f->radical.isEmpty()) return std::nullopt;

    VerbeSurModele r;
    r.modele = f->modele;
    VerbeCatalogue& v = r.verbe;
    v.groupe = QLatin1Char('a');
    v.famille = f->code;
    v.ligne = -1;
    v.codeAuxiliaire = QStringLiteral("a");
    v.typeAuxiliaire = 1;
    v.sousListe = QLatin1Char('a');
    v.radical = f->radical;
    v.finRadical = f->finRadical;
    v.syllabeDoublable = f->syllabeDoublable;
    // The infinitive and the participle as the family's rules make them: a stem the rules
    // cannot give back is no verb of that model.
    static const EtatJeu etat = etatDeConjugaison();
    Question q;
    if (!Catalogue::conjuguer(etat, q, v, Temps::present, 1)) return std::nullopt;
    // Round trip: for example, a verb the rules rebuild with a doubled consonant differs from the
    // input and is refused.
    if (q.infinitifSimple != inf) return std::nullopt;
    v.infinitif = inf;
    v.infinitifSimple = inf;
    v.participePasse = q.participePasse;
    return r;
}

QStringList VerbeSurModele::formesTemoins() const {
    static const EtatJeu etat = etatDeConjugaison();
    QStringList formes{verbe.participePasse};
    Question q;
    // Subject 3 is "il" (numSujet 1..37 as the catalogue numbers them).
    for (const QString& temps : {Temps::present, Temps::imparfait})
        if (Catalogue::conjuguer(etat, q, verbe, temps, 3)) formes << q.reponseAttendue;
    // A failed tense adds nothing, but an empty participle or answer would still be listed.
    // Duplicates keep their first place.
    formes.removeAll(QString());
    formes.removeDuplicates();
    return formes;
}
