#include "help/RechercheVerbe.h"

#include "engine/Catalogue.h"
#include "engine/VerbeSurModele.h"

#include <algorithm>
#include <vector>

const QString RechercheVerbe::texteVide =
    QStringLiteral("Écris un verbe à l'infinitif, par exemple « chanter » ou « s'asseoir ».");

namespace {

// Longer texts are not words a pupil means; they are never compared letter by letter.
constexpr int longueurMaximale = 40;
constexpr int nombreSuggestions = 5;

// What cannot be seen is not part of what was typed: marks that set the direction of
// writing, zero-width spaces, soft hyphens, control characters pasted with the word. A
// control that is a blank (a tab, a line break) stays a blank. Then one way of writing
// each accented letter ("e" and a combining acute become "é").
QString sansInvisibles(const QString& texte) {
    QList<uint> points = texte.toUcs4();
    points.removeIf([](uint c) {
        const auto sorte = QChar::category(char32_t(c));
        return sorte == QChar::Other_Format ||
               (sorte == QChar::Other_Control && !QChar::isSpace(char32_t(c)));
    });
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size())
        .normalized(QString::NormalizationForm_C);
}

// The word without what stands around it: pictures, punctuation, figures ("🎉chanter🎉",
// "« chanter ! »"). It begins at the first letter and ends at the last one, with the
// accents that go with it.
QString sansEntourage(const QString& texte) {
    const QList<uint> points = texte.toUcs4();
    qsizetype debut = 0;
    while (debut < points.size() && !QChar::isLetter(char32_t(points.at(debut)))) ++debut;
    qsizetype fin = points.size();
    while (fin > debut && !QChar::isLetter(char32_t(points.at(fin - 1)))) --fin;
    while (fin < points.size() && QChar::isMark(char32_t(points.at(fin)))) ++fin;
    if (debut == 0 && fin == points.size()) return texte;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()) + debut,
                             fin - debut);
}

// Trimmed, inner blanks single, lower case, straight apostrophe glued to the verb.
QString normaliser(const QString& texte) {
    QString t = sansEntourage(sansInvisibles(texte)).simplified().toLower();
    for (const char16_t apostrophe : {u'\u2019', u'\u2018', u'\u02BC'})
        t.replace(QChar(apostrophe), QLatin1Char('\''));
    t.replace(QStringLiteral("' "), QStringLiteral("'"));
    return t;
}

// The infinitive without a reflexive pronoun in front ("se lever", "s'asseoir", "se
// asseoir").
QString sansPronom(const QString& t) {
    for (const QString& pronom : {QStringLiteral("se "), QStringLiteral("s'")})
        if (t.startsWith(pronom) && t.size() > pronom.size()) return t.mid(pronom.size());
    return t;
}

// A word of the message as typed (without what cannot be seen), shortened when it is long.
QString cite(const QString& texte) {
    const QString t = sansInvisibles(texte).simplified();
    return t.size() > longueurMaximale ? t.left(longueurMaximale) + QStringLiteral("…") : t;
}

// Every verb, its infinitive and its infinitive without pronoun folded once.
struct VerbePlie {
    const VerbeCatalogue* verbe;
    QString infinitif;
    QString simple;
};

const std::vector<VerbePlie>& verbesPlies() {
    static const std::vector<VerbePlie> plies = [] {
        std::vector<VerbePlie> v;
        for (const VerbeCatalogue& verbe : Catalogue::tousLesVerbes())
            v.push_back({&verbe, RechercheVerbe::plier(verbe.infinitif),
                         RechercheVerbe::plier(verbe.infinitifSimple)});
        return v;
    }();
    return plies;
}

bool memeVerbe(const VerbeCatalogue& a, const VerbeCatalogue& b) {
    return a.infinitif == b.infinitif && a.codeAuxiliaire == b.codeAuxiliaire;
}

void ajouter(QList<VerbeCatalogue>& liste, const VerbeCatalogue& v) {
    for (const VerbeCatalogue& deja : liste)
        if (memeVerbe(deja, v)) return;
    liste << v;
}

// A verb with both auxiliaries is shown with être first: rentrer, sortir, monter are
// taught as verbs of movement ("je suis rentré") before their use with a complement.
QList<VerbeCatalogue> etreDAbord(QList<VerbeCatalogue> verbes) {
    std::stable_sort(verbes.begin(), verbes.end(),
                     [](const VerbeCatalogue& a, const VerbeCatalogue& b) {
                         return a.infinitif == b.infinitif && a.codeAuxiliaire == QLatin1String("e") &&
                                b.codeAuxiliaire != QLatin1String("e");
                     });
    return verbes;
}

// The verbs whose infinitive (with pronoun) or whose infinitive without pronoun equals
// the text, compared as given by egal.
template <class Egal>
QList<VerbeCatalogue> trouver(const QString& texte, const QString& nu, Egal egal) {
    QList<VerbeCatalogue> trouves;
    for (const VerbePlie& v : verbesPlies())
        if (egal(v.verbe->infinitif, v.infinitif, texte)) ajouter(trouves, *v.verbe);
    if (!trouves.isEmpty()) return trouves;
    // The pronoun typed or left out where the program has the verb the other way:
    // "abriter" finds s'abriter, "se lever" finds lever.
    for (const VerbePlie& v : verbesPlies())
        if (egal(v.verbe->infinitifSimple, v.simple, nu)) ajouter(trouves, *v.verbe);
    return trouves;
}

} // namespace

QString RechercheVerbe::plier(const QString& texte) {
    const QString decompose = normaliser(texte).normalized(QString::NormalizationForm_D);
    QString plie;
    plie.reserve(decompose.size());
    for (QChar c : decompose) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c == QChar(0x0153)) plie += QStringLiteral("oe");
        else if (c == QChar(0x00E6)) plie += QStringLiteral("ae");
        else plie += c;
    }
    return plie;
}

int RechercheVerbe::distance(const QString& a, const QString& b, int plafond) {
    if (std::abs(a.size() - b.size()) > plafond) return plafond + 1;
    // Three rows of the table: two letters swapped ("fiinr") count as one slip.
    const size_t n = size_t(b.size()) + 1;
    std::vector<int> avant(n), precedente(n), courante(n);
    for (size_t j = 0; j < n; ++j) precedente[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        courante[0] = int(i);
        int meilleur = courante[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const size_t k = size_t(j);
            const int cout = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            int d = std::min({precedente[k] + 1, courante[k - 1] + 1, precedente[k - 1] + cout});
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                d = std::min(d, avant[k - 2] + 1);
            courante[k] = d;
            meilleur = std::min(meilleur, d);
        }
        // Every later row is at least as far: no need to go on.
        if (meilleur > plafond) return plafond + 1;
        avant.swap(precedente);
        precedente.swap(courante);
    }
    return std::min(precedente[n - 1], plafond + 1);
}

RechercheVerbe::Resultat RechercheVerbe::chercher(const QString& texte) {
    return chercher(texte, ListeDeMots());
}

RechercheVerbe::Resultat RechercheVerbe::chercher(const QString& texte,
                                                  const ListeDeMots& listeDeMots) {
    Resultat r;
    const QString t = normaliser(texte);
    if (t.isEmpty()) {
        r.message = texteVide;
        return r;
    }
    const QString nu = sansPronom(t);
    const QString tPlie = plier(t);
    const QString nuPlie = plier(nu);

    const bool pronominal = nu != t;
    if (t.size() <= longueurMaximale) {
        // As written first, so that an accent typed chooses between two verbs; then
        // without accents (etre, celebrer).
        r.verbes = trouver(t, nu,
                           [](const QString& v, const QString&, const QString& x) { return v == x; });
        if (r.verbes.isEmpty())
            r.verbes = trouver(tPlie, nuPlie,
                               [](const QString&, const QString& vPlie, const QString& x) {
                                   return vPlie == x;
                               });
    }

    if (r.trouve()) {
        // "se asseoir" means s'asseoir before asseoir; "accrocher" accrocher before
        // s'accrocher.
        std::stable_sort(r.verbes.begin(), r.verbes.end(),
                         [pronominal](const VerbeCatalogue& a, const VerbeCatalogue& b) {
                             const bool aP = a.codeAuxiliaire == QLatin1String("s");
                             const bool bP = b.codeAuxiliaire == QLatin1String("s");
                             return aP == pronominal && bP != pronominal;
                         });
        r.verbes = etreDAbord(r.verbes);
        for (const VerbeCatalogue& v : r.verbes) ajouter(r.variantes, v);
        for (const VerbeCatalogue& v : Catalogue::tousLesVerbes())
            for (const VerbeCatalogue& trouve : r.verbes)
                if (v.infinitifSimple == trouve.infinitifSimple) ajouter(r.variantes, v);
        const VerbeCatalogue& montre = r.verbes.first();
        // Only a verb with or without "se" where the pupil wrote the other is worth a word.
        if ((montre.codeAuxiliaire == QLatin1String("s")) != pronominal)
            r.message = QStringLiteral("Tempolino ne connaît pas « ") + cite(texte) +
                        QStringLiteral(" » : voici « ") + montre.infinitif + QStringLiteral(" ».");
        return r;
    }

    // A regular verb of the language that the program has no table for.
    if (!pronominal && nuPlie.endsWith(QLatin1String("er")) && t.size() <= longueurMaximale) {
        const QString infinitif = listeDeMots.commeEcrit(nu);
        const std::optional<VerbeSurModele> m =
            infinitif.isEmpty() ? std::nullopt : VerbeSurModele::construire(infinitif);
        if (m && listeDeMots.contientUnDe(m->formesTemoins())) {
            r.verbes = {m->verbe};
            r.variantes = {m->verbe};
            r.message = QStringLiteral("« ") + infinitif +
                        QStringLiteral(" » n'est pas un verbe de Tempolino : il est conjugué sur "
                                       "le modèle de « ") +
                        m->modele + QStringLiteral(" ».");
            return r;
        }
    }

    // Unknown: the closest infinitives, a little further apart for a long word.
    const int plafond = nuPlie.size() <= 4 ? 1 : nuPlie.size() <= 7 ? 2 : 3;
    struct Proche {
        int d;
        int rang;
        QString infinitif;
    };
    std::vector<Proche> proches;
    if (nuPlie.size() <= longueurMaximale) {
        int rang = 0;
        for (const VerbePlie& v : verbesPlies()) {
            ++rang;
            // With a pronoun typed, the whole infinitive counts first: "s'asoir" is nearer
            // s'asseoir than avoir.
            const int d = std::min(distance(tPlie, v.infinitif, plafond),
                                   distance(nuPlie, v.simple, plafond) + (nu != t ? 1 : 0));
            if (d > plafond) continue;
            const bool deja = std::any_of(proches.begin(), proches.end(), [&](const Proche& p) {
                return p.infinitif == v.verbe->infinitif;
            });
            if (!deja) proches.push_back({d, rang, v.verbe->infinitif});
        }
    }
    std::stable_sort(proches.begin(), proches.end(),
                     [](const Proche& a, const Proche& b) { return a.d < b.d; });
    for (const Proche& p : proches) {
        if (r.suggestions.size() == nombreSuggestions) break;
        r.suggestions << p.infinitif;
    }
    r.message = QStringLiteral("Tempolino ne connaît pas le verbe « ") + cite(texte) +
                QStringLiteral(" ».");
    r.message += r.suggestions.isEmpty()
                     ? QStringLiteral(" Vérifie l'orthographe, ou choisis un verbe dans la liste "
                                      "qui s'ouvre quand tu écris.")
                     : QStringLiteral(" Voulais-tu dire l'un de ces verbes ?");
    return r;
}

QStringList RechercheVerbe::propositions(const QString& debut, int maximum) {
    QStringList l;
    const QString t = plier(debut);
    if (t.isEmpty()) return l;
    const QString nu = sansPronom(t);
    for (const VerbePlie& v : verbesPlies()) {
        if (l.size() >= maximum) break;
        if (!v.infinitif.startsWith(t) && !v.simple.startsWith(nu)) continue;
        if (!l.contains(v.verbe->infinitif)) l << v.verbe->infinitif;
    }
    return l;
}

QString RechercheVerbe::nomDeVariante(const VerbeCatalogue& verbe,
                                      const QList<VerbeCatalogue>& variantes) {
    const bool deuxAuxiliaires = std::any_of(variantes.begin(), variantes.end(), [&](const VerbeCatalogue& v) {
        return v.infinitif == verbe.infinitif && v.codeAuxiliaire != verbe.codeAuxiliaire;
    });
    if (!deuxAuxiliaires) return verbe.infinitif;
    return verbe.infinitif + (verbe.typeAuxiliaire == 2 ? QStringLiteral(" (avec être)")
                                                        : QStringLiteral(" (avec avoir)"));
}
