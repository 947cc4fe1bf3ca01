#include "engine/FamillesGroupe1.h"

#include "engine/Famille.h"
#include "engine/IndexFamille.h"
#include "engine/TexteFixe.h"
#include "engine/UneFois.h"
#include "engine/VerbesGroupe1.h"

#include <vector>

namespace {

// Endings that carry the c/ç of lancer.
const Six presentCer{"ce", "ces", "ce", "çons", "cez", "cent"};
const Six futurCer{"cerai", "ceras", "cera", "cerons", "cerez", "ceront"};
const Six imparfaitCer{"çais", "çais", "çait", "cions", "ciez", "çaient"};
const Six passeSimpleCer{"çai", "ças", "ça", "çâmes", "çâtes", "cèrent"};
const Six subjonctifCer{"ce", "ces", "ce", "cions", "ciez", "cent"};
const Six conditionnelCer{"cerais", "cerais", "cerait", "cerions", "ceriez", "ceraient"};
const Six imperatifCer{"ce", "ce", "çons", "çons", "cez", "cez"};
const Six imperatifProCer{"ce-toi", "ce-toi", "çons-nous", "çons-nous", "cez-vous", "cez-vous"};
const TableTerminaisons terminaisonsCer{&presentCer,     &futurCer,       &imparfaitCer,
                                        &passeSimpleCer, &subjonctifCer,  &conditionnelCer,
                                        &imperatifCer,   &imperatifProCer};

// Endings that carry the g/ge of manger.
const Six presentGer{"ge", "ges", "ge", "geons", "gez", "gent"};
const Six futurGer{"gerai", "geras", "gera", "gerons", "gerez", "geront"};
const Six imparfaitGer{"geais", "geais", "geait", "gions", "giez", "geaient"};
const Six passeSimpleGer{"geai", "geas", "gea", "geâmes", "geâtes", "gèrent"};
const Six subjonctifGer{"ge", "ges", "ge", "gions", "giez", "gent"};
const Six conditionnelGer{"gerais", "gerais", "gerait", "gerions", "geriez", "geraient"};
const Six imperatifGer{"ge", "ge", "geons", "geons", "gez", "gez"};
const Six imperatifProGer{"ge-toi", "ge-toi", "geons-nous", "geons-nous", "gez-vous", "gez-vous"};
const TableTerminaisons terminaisonsGer{&presentGer,     &futurGer,       &imparfaitGer,
                                        &passeSimpleGer, &subjonctifGer,  &conditionnelGer,
                                        &imperatifGer,   &imperatifProGer};

// Endings of protéger: both the é/è and the g/ge change.
const Six presentEger{"ège", "èges", "ège", "égeons", "égez", "ègent"};
const Six futurEger{"égerai", "égeras", "égera", "égerons", "égerez", "égeront"};
const Six imparfaitEger{"égeais", "égeais", "égeait", "égions", "égiez", "égeaient"};
const Six passeSimpleEger{"égeai", "égeas", "égea", "égeâmes", "égeâtes", "égèrent"};
const Six subjonctifEger{"ège", "èges", "ège", "égions", "égiez", "ègent"};
const Six conditionnelEger{"égerais", "égerais", "égerait", "égerions", "égeriez", "égeraient"};
const Six imperatifEger{"ège", "ège", "égeons", "égeons", "égez", "égez"};
const Six imperatifProEger{"ège-toi",     "ège-toi",   "égeons-nous",
                           "égeons-nous", "égez-vous", "égez-vous"};
// The 1990 spelling: protègerai, protègerais.
const Six futurEgerRectifie{"ègerai", "ègeras", "ègera", "ègerons", "ègerez", "ègeront"};
const Six conditionnelEgerRectifie{"ègerais", "ègerais", "ègerait",
                                   "ègerions", "ègeriez", "ègeraient"};
const TableTerminaisons terminaisonsEgerRectifiees{
    nullptr, &futurEgerRectifie, nullptr, nullptr, nullptr, &conditionnelEgerRectifie, nullptr,
    nullptr};
const TableTerminaisons terminaisonsEger{&presentEger,     &futurEger,       &imparfaitEger,
                                         &passeSimpleEger, &subjonctifEger,  &conditionnelEger,
                                         &imperatifEger,   &imperatifProEger};

// Endings of nettoyer and essuyer: i before a silent e, y elsewhere.
const Six presentYer{"ie", "ies", "ie", "yons", "yez", "ient"};
const Six futurYer{"ierai", "ieras", "iera", "ierons", "ierez", "ieront"};
const Six imparfaitYer{"yais", "yais", "yait", "yions", "yiez", "yaient"};
const Six passeSimpleYer{"yai", "yas", "ya", "yâmes", "yâtes", "yèrent"};
const Six subjonctifYer{"ie", "ies", "ie", "yions", "yiez", "ient"};
const Six conditionnelYer{"ierais", "ierais", "ierait", "ierions", "ieriez", "ieraient"};
const Six imperatifYer{"ie", "ie", "yons", "yons", "yez", "yez"};
const Six imperatifProYer{"ie-toi", "ie-toi", "yons-nous", "yons-nous", "yez-vous", "yez-vous"};
const TableTerminaisons terminaisonsYer{&presentYer,     &futurYer,       &imparfaitYer,
                                        &passeSimpleYer, &subjonctifYer,  &conditionnelYer,
                                        &imperatifYer,   &imperatifProYer};

// Payer also keeps its y everywhere (paye, payerai): the second admitted answer. The
// imparfait and passé simple have only one form.
const Six presentAyerY{"ye", "yes", "ye", "yons", "yez", "yent"};
const Six futurAyerY{"yerai", "yeras", "yera", "yerons", "yerez", "yeront"};
const Six subjonctifAyerY{"ye", "yes", "ye", "yions", "yiez", "yent"};
const Six conditionnelAyerY{"yerais", "yerais", "yerait", "yerions", "yeriez", "yeraient"};
const Six imperatifAyerY{"ye", "ye", "yons", "yons", "yez", "yez"};
const TableTerminaisons autresTerminaisonsAyer{
    &presentAyerY,    &futurAyerY,        nullptr,         nullptr,
    &subjonctifAyerY, &conditionnelAyerY, &imperatifAyerY, nullptr};

// Envoyer: futur and conditionnel on enverr-.
const Six presentEnvoyer{"oie", "oies", "oie", "oyons", "oyez", "oient"};
const Six futurEnvoyer{"errai", "erras", "erra", "errons", "errez", "erront"};
const Six imparfaitEnvoyer{"oyais", "oyais", "oyait", "oyions", "oyiez", "oyaient"};
const Six passeSimpleEnvoyer{"oyai", "oyas", "oya", "oyâmes", "oyâtes", "oyèrent"};
const Six subjonctifEnvoyer{"oie", "oies", "oie", "oyions", "oyiez", "oient"};
const Six conditionnelEnvoyer{"errais", "errais", "errait", "errions", "erriez", "erraient"};
const Six imperatifEnvoyer{"oie", "oie", "oyons", "oyons", "oyez", "oyez"};
const TableTerminaisons terminaisonsEnvoyer{
    &presentEnvoyer,    &futurEnvoyer,        &imparfaitEnvoyer, &passeSimpleEnvoyer,
    &subjonctifEnvoyer, &conditionnelEnvoyer, &imperatifEnvoyer, nullptr};

// The stem's vowel of lever and acheter: è before a silent e, e elsewhere.
const Six eGraveMuet{"è", "è", "è", "e", "e", "è"};
const Six eGraveTous{"è", "è", "è", "è", "è", "è"};
const Six eSimpleTous{"e", "e", "e", "e", "e", "e"};
const Six eGraveImperatif{"è", "è", "e", "e", "e", "e"};
const TableTerminaisons voyellesLever{&eGraveMuet, &eGraveTous, &eSimpleTous,     &eSimpleTous,
                                      &eGraveMuet, &eGraveTous, &eGraveImperatif, nullptr};

// The stem's vowel of céder: è before a silent e of the present and subjonctif, é
// elsewhere (futur céderai).
const Six eAiguMuet{"è", "è", "è", "é", "é", "è"};
const Six eAiguTous{"é", "é", "é", "é", "é", "é"};
const Six eAiguImperatif{"è", "è", "é", "é", "é", "é"};
const TableTerminaisons voyellesCeder{&eAiguMuet, &eAiguTous, &eAiguTous,      &eAiguTous,
                                      &eAiguMuet, &eAiguTous, &eAiguImperatif, nullptr};
// The 1990 spelling follows the sound in the futur and the conditionnel: cèderai.
const TableTerminaisons voyellesCederRectifiees{nullptr, &eGraveTous, nullptr,     nullptr,
                                                nullptr, &eGraveTous, nullptr, nullptr};

// How the stem moves with the tense.
enum class Radical {
    Fixe,       // nothing moves: radical + terminaison
    Voyelle,    // radical + variable vowel + finRadical (lever, céder, acheter)
    Doublement, // radical + syllable, whose consonant doubles before a silent e (jeter)
};

struct FamilleG1 {
    const VerbeG1* verbes;
    int nombre;
    const char* listes; // sub-lists the family has ("sae", "sa", "a")
    Radical radical;
    const char* voyelleInfinitif; // the vowel of the infinitive and participles (e, é)
    const char* finInfinitif;     // after the stem pieces in the infinitive
    const TableTerminaisons* terminaisons;
    const TableTerminaisons* voyelles; // Radical::Voyelle
    const char* voyelleCompose;        // Radical::Voyelle, in the compound tenses
    const TableTerminaisons* autres;   // second admitted endings, or nullptr
    const char* participeBase;
    const char* participePresentFin; // for Radical::Fixe
    // The 1990 spelling, admitted as a second answer: the stem's vowel (cèderai) or the
    // endings (protègerai) where they differ from the traditional ones.
    const TableTerminaisons* voyellesRectifiees = nullptr;
    const TableTerminaisons* terminaisonsRectifiees = nullptr;
};

template <int N> constexpr int taille(const VerbeG1 (&)[N]) {
    return N;
}

// The infinitive of a row, without its pronoun.
QString infinitifDeLaLigne(const FamilleG1& f, const VerbeG1& v) {
    QString tige = texteFixe(v.radical);
    if (f.radical == Radical::Voyelle)
        tige += texteFixe(f.voyelleInfinitif) + texteFixe(v.suite);
    else if (f.radical == Radical::Doublement)
        tige += texteFixe(v.suite);
    return tige + texteFixe(f.finInfinitif);
}

const IndexFamille& indexDe(const FamilleG1& f, const IndexFamille& index) {
    return index.construire(
        f.nombre, [&f](int i) { return f.verbes[i].liste; },
        [&f](int i) { return texteFixe(f.verbes[i].radical); });
}

// A new question's verb: the sub-list (when the family has more than one), then one of
// its rows.
int tirerLigne(Moteur& m, const FamilleG1& f, const IndexFamille& index) {
    const QString& listes = texteFixe(f.listes);
    const QString liste = listes.size() > 1 ? tirerSousListe(m, listes) : listes;
    if (liste.isEmpty()) return -1;
    fixerAuxiliaire(m.q, liste.at(0));
    const QList<int>& lignes = indexDe(f, index).sousListe(liste.at(0).toLatin1());
    if (lignes.isEmpty()) return -1;
    return lignes.at(tirerIndice(m, int(lignes.size())));
}

// The verb already in the record (correction mode), found again from the kept pieces
// (the syllable of jeter is not a piece of the answer).
int retrouverLigne(const Question& q, const FamilleG1& f, const IndexFamille& index) {
    // The same stem may stand in two sub-lists (se brosser les ongles, brosser le poney):
    // the row of the kept sub-list comes first.
    int memeRadical = -1;
    for (int i : indexDe(f, index).radical(q.radical)) {
        const VerbeG1& v = f.verbes[i];
        // In the futur of céder the stem's end stands in the ending (c + éderai): the
        // infinitive tells the verb then.
        if (f.radical == Radical::Voyelle && q.finRadical != texteFixe(v.suite) &&
            !(q.finRadical.isEmpty() && q.infinitifSimple == infinitifDeLaLigne(f, v)))
            continue;
        if (f.radical == Radical::Doublement && !q.syllabeDoublable.isEmpty() &&
            q.syllabeDoublable != texteFixe(v.suite))
            continue;
        if (q.codeAuxiliaire.isEmpty() || q.codeAuxiliaire == QString(QLatin1Char(v.liste)))
            return i;
        if (memeRadical < 0) memeRadical = i;
    }
    return memeRadical;
}

// What a row gives whatever the tense: its infinitive, its participles and the consonant
// that doubles; worked out once per row.
struct FormesDeLigne {
    QString infinitifNu;
    QString participePasse;
    QString participePresentFin;
    QString consonneDoublee;
    // The row's own texts, as texteFixe gives them, at hand without a look-up per form.
    QString radical;
    QString suite;
    QString complement;
    QString participeBase;
};

FormesDeLigne formesDeLigne(const FamilleG1& f, const VerbeG1& v) {
    FormesDeLigne r;
    QString tige = texteFixe(v.radical);
    switch (f.radical) {
    case Radical::Fixe:
        r.participePresentFin = texteFixe(f.participePresentFin);
        break;
    case Radical::Voyelle:
        tige += texteFixe(f.voyelleInfinitif) + texteFixe(v.suite);
        r.participePresentFin = texteFixe(f.voyelleInfinitif) + texteFixe(v.suite) + QStringLiteral("ant");
        break;
    case Radical::Doublement:
        tige += texteFixe(v.suite);
        r.participePresentFin = texteFixe(v.suite) + QStringLiteral("ant");
        r.consonneDoublee = texteFixe(v.suite).right(1);
        break;
    }
    r.infinitifNu = tige + texteFixe(f.finInfinitif);
    r.participePasse = tige + texteFixe(f.participeBase);
    // Kept for the program's life: copied into every question without a reference count.
    r.infinitifNu = texteDurable(r.infinitifNu);
    r.participePasse = texteDurable(r.participePasse);
    r.participePresentFin = texteDurable(r.participePresentFin);
    r.consonneDoublee = texteDurable(r.consonneDoublee);
    r.radical = texteFixe(v.radical);
    r.suite = texteFixe(v.suite);
    r.complement = texteFixe(v.complement);
    r.participeBase = texteFixe(f.participeBase);
    return r;
}

// appeler, jeter and their compounds, told by their stem when no row says it (a verb
// conjugated on the model of jeter).
bool doublementSeul(const Question& q) {
    const QString tige = q.radical + q.syllabeDoublable;
    return tige.endsWith(QLatin1String("jet")) || tige.endsWith(QLatin1String("appel"));
}

bool conjuguer(Question& q, int exoCourant, const FamilleG1& f, int ligne, bool nouveau,
               const FormesDeLigne* formes) {
    q.pronomReflechi.clear();
    q.pronomInfinitif.clear();
    q.autreTerminaison.clear();
    q.voyelleRadical.clear();
    q.participeEnS = 0;
    q.deuxReponses = f.autres ? 1 : 0;
    poser(q.participeBase, formes ? formes->participeBase : texteFixe(f.participeBase));

    const VerbeG1* v = ligne >= 0 && ligne < f.nombre ? &f.verbes[ligne] : nullptr;
    if (nouveau && v) {
        fixerAuxiliaire(q, QLatin1Char(v->liste));
        poser(q.radical, formes ? formes->radical : texteFixe(v->radical));
        poser(q.complement, formes ? formes->complement : texteFixe(v->complement));
    }
    if (v) {
        if (f.radical == Radical::Voyelle)
            poser(q.finRadical, formes ? formes->suite : texteFixe(v->suite));
        else
            q.finRadical.clear();
    }
    if (f.radical == Radical::Doublement && v) {
        poser(q.syllabeDoublable, formes ? formes->suite : texteFixe(v->suite));
        q.consonneDoublee = formes ? formes->consonneDoublee : q.syllabeDoublable.right(1);
    }
    const bool pronominal = estPronominal(q);
    if (pronominal && v && v->sansAccord) {
        // No agreement is added, and whoever judges the answer against the admitted
        // agreements finds only the bare participle.
        q.accordEtre = 0;
        q.suffixesAccord = {};
    }

    // The stem as the infinitive and the participles say it: the row's own forms, or
    // those of the pieces the record keeps.
    QString infinitifNu;
    if (v && formes) {
        infinitifNu = formes->infinitifNu;
        poser(q.participePasse, formes->participePasse);
        poser(q.participePresentFin, formes->participePresentFin);
    } else {
        QString tige = q.radical;
        switch (f.radical) {
        case Radical::Fixe:
            poser(q.participePresentFin, texteFixe(f.participePresentFin));
            break;
        case Radical::Voyelle:
            tige += texteFixe(f.voyelleInfinitif) + q.finRadical;
            q.participePresentFin =
                texteFixe(f.voyelleInfinitif) + q.finRadical + QStringLiteral("ant");
            break;
        case Radical::Doublement:
            tige += q.syllabeDoublable;
            q.participePresentFin = q.syllabeDoublable + QStringLiteral("ant");
            break;
        }
        infinitifNu = tige + texteFixe(f.finInfinitif);
        q.participePasse = tige + q.participeBase;
    }

    if (!appliquerTemps(q, *f.terminaisons, pronominal)) return false;

    const bool compose = blocDuTemps(q.tempsDemande) == Bloc::Compose;
    if (f.radical == Radical::Voyelle) {
        if (compose) {
            poser(q.voyelleRadical, texteFixe(f.voyelleCompose));
        } else if (const Six* liste = listePourTemps(*f.voyelles, q.tempsDemande, false)) {
            q.voyelleRadical = six(*liste, q.numPersonne);
            const Six* rectifiee =
                f.voyellesRectifiees ? listePourTemps(*f.voyellesRectifiees, q.tempsDemande, false)
                                     : nullptr;
            const QString autre = rectifiee ? six(*rectifiee, q.numPersonne) : QString();
            if (!autre.isEmpty() && autre != q.voyelleRadical) {
                // The two spellings part at the stem's vowel: the vowel and what follows
                // it go into the ending, so that the second answer differs by its ending
                // alone (c + éderai, c + èderai).
                q.autreTerminaison = autre + q.finRadical + q.terminaison;
                q.terminaison = q.voyelleRadical + q.finRadical + q.terminaison;
                q.voyelleRadical.clear();
                q.finRadical.clear();
                q.deuxReponses = 1;
            }
        }
    } else if (f.radical == Radical::Doublement) {
        if (compose) {
            q.voyelleRadical = q.syllabeDoublable;
        } else if (const Six* liste = listePourTemps(voyellesLever, q.tempsDemande, false)) {
            // jeter doubles its t exactly where lever takes its grave accent: before a
            // silent e.
            const bool double_ = six(*liste, q.numPersonne) == QStringLiteral("è");
            const QString fin = q.terminaison;
            q.terminaison = q.syllabeDoublable + (double_ ? q.consonneDoublee : QString()) + fin;
            // Apart from appeler, jeter and their compounds, the 1990 spelling writes è and
            // one consonant where the consonant doubles: il ficèle beside il ficelle.
            if (double_ && !(v ? v->doublementSeul : doublementSeul(q))) {
                q.autreTerminaison = QStringLiteral("è") + q.consonneDoublee + fin;
                q.deuxReponses = 1;
            }
        }
    }
    if (f.terminaisonsRectifiees && !compose) {
        if (const Six* liste = listePourTemps(*f.terminaisonsRectifiees, q.tempsDemande, pronominal)) {
            const QString autre = six(*liste, q.numPersonne);
            if (!autre.isEmpty() && autre != q.terminaison) {
                q.autreTerminaison = autre;
                q.deuxReponses = 1;
            }
        }
    }
    if (f.autres && !compose) {
        if (const Six* liste = listePourTemps(*f.autres, q.tempsDemande, pronominal))
            q.autreTerminaison = six(*liste, q.numPersonne);
    }

    if (pronominal) {
        finirPronominal(q, exoCourant, infinitifNu);
    } else {
        poser(q.infinitif, infinitifNu);
        poser(q.infinitifSimple, infinitifNu);
    }
    return true;
}

// The catalogue's face of a first-group family.
class FamilleG1Verbes final : public FamilleVerbes {
public:
    explicit FamilleG1Verbes(const FamilleG1& f) : f_(f) {}
    int nombreVerbes() const override { return f_.nombre; }
    QChar sousListe(int ligne) const override { return QLatin1Char(f_.verbes[ligne].liste); }
    QString lettresTirees() const override {
        const QString& listes = texteFixe(f_.listes);
        return listes.size() > 1 ? listes : QString();
    }
    int tirer(Moteur& m) const override { return tirerLigne(m, f_, index_); }
    int retrouver(const Question& q) const override { return retrouverLigne(q, f_, index_); }
    bool conjuguer(Question& q, int exoCourant, int ligne, bool nouveau) const override {
        const FormesDeLigne* formes =
            ligne >= 0 && ligne < f_.nombre ? &formesDesLignes().at(size_t(ligne)) : nullptr;
        return ::conjuguer(q, exoCourant, f_, ligne, nouveau, formes);
    }

private:
    const std::vector<FormesDeLigne>& formesDesLignes() const {
        formesFaites_.faire([this] {
            formes_.reserve(size_t(f_.nombre));
            for (int i = 0; i < f_.nombre; ++i) formes_.push_back(formesDeLigne(f_, f_.verbes[i]));
        });
        return formes_;
    }

    const FamilleG1& f_;
    UneFois formesFaites_;
    mutable std::vector<FormesDeLigne> formes_;
    IndexFamille index_;
};

// The first-group lists, the imperative of pronominal verbs included (abrite-toi).
const TableTerminaisons& standard = terminaisonsPremierGroupe;

const FamilleG1 familleM{verbesFamilleM,
                         taille(verbesFamilleM),
                         "sae",
                         Radical::Fixe,
                         "",
                         "er",
                         &standard,
                         nullptr,
                         nullptr,
                         nullptr,
                         "é",
                         "ant"};
const FamilleG1 familleA{verbesFamilleA,
                         taille(verbesFamilleA),
                         "sa",
                         Radical::Fixe,
                         "",
                         "cer",
                         &terminaisonsCer,
                         nullptr,
                         nullptr,
                         nullptr,
                         "cé",
                         "çant"};
const FamilleG1 familleB{verbesFamilleB,
                         taille(verbesFamilleB),
                         "sa",
                         Radical::Fixe,
                         "",
                         "ger",
                         &terminaisonsGer,
                         nullptr,
                         nullptr,
                         nullptr,
                         "gé",
                         "geant"};
const FamilleG1 familleC{verbesFamilleC, taille(verbesFamilleC), "a", Radical::Voyelle, "e", "er",
                         &standard,      &voyellesLever,         "e", nullptr,          "é", ""};
const FamilleG1 familleD{verbesFamilleD,
                         taille(verbesFamilleD),
                         "a",
                         Radical::Voyelle,
                         "é",
                         "er",
                         &standard,
                         &voyellesCeder,
                         "é",
                         nullptr,
                         "é",
                         "",
                         &voyellesCederRectifiees,
                         nullptr};
const FamilleG1 familleE{verbesFamilleE,
                         taille(verbesFamilleE),
                         "a",
                         Radical::Doublement,
                         "",
                         "er",
                         &standard,
                         nullptr,
                         nullptr,
                         nullptr,
                         "é",
                         ""};
const FamilleG1 familleF{verbesFamilleF, taille(verbesFamilleF), "a", Radical::Voyelle, "e", "er",
                         &standard,      &voyellesLever,         "e", nullptr,          "é", ""};
const FamilleG1 familleG{verbesFamilleG,
                         taille(verbesFamilleG),
                         "a",
                         Radical::Fixe,
                         "",
                         "er",
                         &standard,
                         nullptr,
                         nullptr,
                         nullptr,
                         "é",
                         "ant"};
const FamilleG1 familleH{verbesFamilleH,
                         taille(verbesFamilleH),
                         "sa",
                         Radical::Fixe,
                         "",
                         "éger",
                         &terminaisonsEger,
                         nullptr,
                         nullptr,
                         nullptr,
                         "égé",
                         "égeant",
                         nullptr,
                         &terminaisonsEgerRectifiees};
const FamilleG1 familleI{verbesFamilleI,
                         taille(verbesFamilleI),
                         "sa",
                         Radical::Fixe,
                         "",
                         "er",
                         &standard,
                         nullptr,
                         nullptr,
                         nullptr,
                         "é",
                         "ant"};
const FamilleG1 familleJ{verbesFamilleJ,
                         taille(verbesFamilleJ),
                         "a",
                         Radical::Fixe,
                         "",
                         "yer",
                         &terminaisonsYer,
                         nullptr,
                         nullptr,
                         &autresTerminaisonsAyer,
                         "yé",
                         "yant"};
const FamilleG1 familleK{verbesFamilleK,
                         taille(verbesFamilleK),
                         "sa",
                         Radical::Fixe,
                         "",
                         "yer",
                         &terminaisonsYer,
                         nullptr,
                         nullptr,
                         nullptr,
                         "yé",
                         "yant"};
const FamilleG1 familleL{verbesFamilleL,
                         taille(verbesFamilleL),
                         "a",
                         Radical::Fixe,
                         "",
                         "oyer",
                         &terminaisonsEnvoyer,
                         nullptr,
                         nullptr,
                         nullptr,
                         "oyé",
                         "oyant"};

const FamilleG1Verbes verbesM{familleM};
const FamilleG1Verbes verbesA{familleA};
const FamilleG1Verbes verbesB{familleB};
const FamilleG1Verbes verbesC{familleC};
const FamilleG1Verbes verbesD{familleD};
const FamilleG1Verbes verbesE{familleE};
const FamilleG1Verbes verbesF{familleF};
const FamilleG1Verbes verbesG{familleG};
const FamilleG1Verbes verbesH{familleH};
const FamilleG1Verbes verbesI{familleI};
const FamilleG1Verbes verbesJ{familleJ};
const FamilleG1Verbes verbesK{familleK};
const FamilleG1Verbes verbesL{familleL};

template <const auto& F> bool procedure(Moteur& m) {
    return executerFamille(m, F);
}

} // namespace

const std::vector<EntreeFamille>& famillesGroupe1() {
    static const std::vector<EntreeFamille> familles{
        {'m', procedure<verbesM>, "-ER général", &verbesM},
        {'a', procedure<verbesA>, "-CER", &verbesA},
        {'b', procedure<verbesB>, "-GER", &verbesB},
        {'c', procedure<verbesC>, "e → è (lever)", &verbesC},
        {'d', procedure<verbesD>, "é → è (céder)", &verbesD},
        {'e', procedure<verbesE>, "-ELER, -ETER doublés (jeter)", &verbesE},
        {'f', procedure<verbesF>, "-ELER, -ETER en è (acheter)", &verbesF},
        {'g', procedure<verbesG>, "-ÉER", &verbesG},
        {'h', procedure<verbesH>, "-ÉGER", &verbesH},
        {'i', procedure<verbesI>, "-IER", &verbesI},
        {'j', procedure<verbesJ>, "-AYER", &verbesJ},
        {'k', procedure<verbesK>, "-OYER, -UYER", &verbesK},
        {'l', procedure<verbesL>, "envoyer", &verbesL},
    };
    return familles;
}
