/*
 * Defines the second-group exercise families: the finir-type verbs, which share one table of
 * endings, and haïr, which has its own endings with the tréma. Each family is a FamilleVerbes
 * subclass listed by famillesGroupe2. For every question, conjuguer first empties the per-question
 * pieces through commencer and fills the stem and complement only for a new question.
 * conjuguerVerbe then builds the infinitive and participles from the stem and hands the family's
 * table to appliquerTemps. FamilleFinir draws a random row and finds a recorded verb again by its
 * stem; FamilleHair always answers with its single row 0.
 */
#include "engine/FamillesGroupe2.h"

#include "engine/Famille.h"
#include "engine/IndexFamille.h"
#include "engine/TexteFixe.h"

#include <iterator>

namespace {

// The verbs of finir's family, one row per entry: radical (infinitive without "ir") and
// its complement. Agrandir has two entries, so it comes up twice as often.
struct VerbeG2 {
    // conjuguerVerbe joins it to "ir" for the infinitive and to "i" for the past participle
    // ("chois" gives choisir and choisi).
    const char* radical;
    const char* complement;
};

// A row's number is its place in this array. retrouver returns only the first row found for a
// stem, so of the two agrand rows just one can come back in correction mode.
const VerbeG2 verbesFamilleB[] = {
    {"accompl", "cette tâche difficile, en sifflant."},
    {"adouc", "la peau de bébé avec de la crème."},
    {"affaibl", "la défense des adversaires pour mieux les battre."},
    {"ag", "sur les commandes de l'avion pour lui redresser le nez."},
    {"aplat", "la pâte avec le rouleau à pâtisserie."},
    {"applaud", "après le spectacle de ce fabuleux imitateur."},
    {"arrond", "les angles pour ne pas avoir de blessés."},
    {"avert", "les pompiers afin d'arrêter les flammes."},
    {"blanch", "le drap pour lui donner un aspect neuf."},
    {"bond", "hors du lit."},
    {"chois", "un bon film au lieu d'un navet inintéressant, insipide et ennuyeux."},
    {"démol", "la cabane pour en construire une plus solide et plus belle."},
    {"désobé", "sans crainte, mais attention aux sanctions."},
    {"élarg", "le couloir trop étroit."},
    {"englout", "un éclair au chocolat pour calmer votre appétit."},
    {"fin", "le ménage avant d'aller jouer avec les copains."},
    {"fourn", "les papiers de la voiture à chaque contrôle de police."},
    {"frém", "d'angoisse lors de l'apparition du monstre."},
    {"garn", "la dinde avec de petits marrons."},
    {"gém", "de douleur, à cause du mal au dos."},
    {"grand", "en buvant de la soupe."},
    {"agrand", "la robe de Monique en défaisant l'ourlet."},
    {"gross", "de trois kilogrammes pour courir moins vite."},
    {"nourr", "le bébé avec un biberon de lait."},
    {"obé", "sans sourciller."},
    {"pol", "le meuble en faisant attention de ne pas faire de marques."},
    {"pun", "le garçon désobéissant et insolent."},
    {"raccourc", "la jupe en prenant des ciseaux."},
    {"rafraîch", "la maison de campagne, dès votre arrivée."},
    {"réfléch", "à la solution."},
    {"refroid", "le gigot d'agneau avant de le servir à table."},
    {"rempl", "la baignoire avec de l'eau tiède."},
    {"réun", "la famille autour d'une bonne table."},
    // "matche" is misspelt: match.
    {"réuss", "le match parfait."},
    {"sais", "la balle au bond."},
    {"sal", "le parquet avec des bûches pour la cheminée."},
    {"sub", "une intervention chirurgicale."},
    {"trah", "le secret."},
    {"un", "les deux élèves."},
    {"vern", "la table de la salle à manger."},
    {"vom", "après le tour de manège."},
    {"agrand", "la salle de bain."},
    {"atterr", "à l'aéroport de Roissy."},
    // Names of currencies take no capital letter.
    {"convert", "les francs en euros."},
    {"embell", "le jardin avec des fleurs."},
    {"épaiss", "la soupe avec des pommes de terre."},
};

const Six presentFinir{"is", "is", "it", "issons", "issez", "issent"};
const Six futurFinir{"irai", "iras", "ira", "irons", "irez", "iront"};
const Six imparfaitFinir{"issais", "issais", "issait", "issions", "issiez", "issaient"};
// The singular matches the present (je finis, je finis); only the plural tells the two tenses
// apart.
const Six passeSimpleFinir{"is", "is", "it", "îmes", "îtes", "irent"};
const Six subjonctifFinir{"isse", "isses", "isse", "issions", "issiez", "issent"};
const Six conditionnelFinir{"irais", "irais", "irait", "irions", "iriez", "iraient"};
const Six imperatifFinir{"is", "is", "issons", "issons", "issez", "issez"};
// The eighth slot, the pronominal imperative, is empty because these verbs are always conjugated
// with pronominal set to false.
const TableTerminaisons terminaisonsFinir{&presentFinir,     &futurFinir,      &imparfaitFinir,
                                          &passeSimpleFinir, &subjonctifFinir, &conditionnelFinir,
                                          &imperatifFinir,   nullptr};

// Haïr keeps its tréma everywhere except in the singular of the present and the
// imperative (je hais, hais); its passé simple has no circumflex (nous haïmes).
const Six presentHair{"is", "is", "it", "ïssons", "ïssez", "ïssent"};
const Six futurHair{"ïrai", "ïras", "ïra", "ïrons", "ïrez", "ïront"};
const Six imparfaitHair{"ïssais", "ïssais", "ïssait", "ïssions", "ïssiez", "ïssaient"};
const Six passeSimpleHair{"ïs", "ïs", "ït", "ïmes", "ïtes", "ïrent"};
const Six subjonctifHair{"ïsse", "ïsses", "ïsse", "ïssions", "ïssiez", "ïssent"};
const Six conditionnelHair{"ïrais", "ïrais", "ïrait", "ïrions", "ïriez", "ïraient"};
const Six imperatifHair{"is", "is", "ïssons", "ïssons", "ïssez", "ïssez"};
const TableTerminaisons terminaisonsHair{&presentHair,     &futurHair,      &imparfaitHair,
                                         &passeSimpleHair, &subjonctifHair, &conditionnelHair,
                                         &imperatifHair,   nullptr};

// What both families do once the verb is in the record.
bool conjuguerVerbe(Question& q, const TableTerminaisons& t, const char* finInfinitif,
                    const char* participeBase, const char* participePresentFin) {
    // Must come before the past participle is built below, which reads q.participeBase.
    poser(q.participeBase, texteFixe(participeBase));
    poser(q.participePresentFin, texteFixe(participePresentFin));
    // The same texts each time the verb comes back: kept once, not joined anew.
    q.infinitif = texteJoint(q.radical, texteFixe(finInfinitif));
    // With no pronoun in this group, the simple infinitive is the infinitive itself.
    poser(q.infinitifSimple, q.infinitif);
    q.participePasse = texteJoint(q.radical, q.participeBase);
    // A false result from appliquerTemps is passed straight back to the caller of conjuguer.
    return appliquerTemps(q, t, false);
}

// Pieces that are the same for every verb of the group: avoir, no pronoun, one form.
void commencer(Question& q) {
    // The Question object is shared with the other families, which may have left a pronoun, a
    // second ending or a stem vowel in these fields. Emptying them stops a leftover second answer
    // from being admitted here.
    q.pronomReflechi.clear();
    q.pronomInfinitif.clear();
    q.voyelleRadical.clear();
    q.finRadical.clear();
    q.autreTerminaison.clear();
    q.deuxReponses = 0;
    q.participeEnS = 0;
}

// Counts rows, not distinct verbs, so agrand is counted twice.
constexpr int nombreFinir = int(std::size(verbesFamilleB));

class FamilleFinir final : public FamilleVerbes {
public:
    int nombreVerbes() const override { return nombreFinir; }
    QChar sousListe(int) const override { return QLatin1Char('a'); }
    QString lettresTirees() const override { return QString(); }
    // Any row may be drawn, including the repeated one.
    int tirer(Moteur& m) const override { return tirerIndice(m, nombreFinir); }
    // Every row is filed under sub-list 'a', so only the stem narrows the search. A stem with no
    // row gives -1.
    int retrouver(const Question& q) const override {
        const QList<int>& lignes =
            index_
                .construire(
                    nombreFinir, [](int) { return 'a'; },
                    [](int i) { return texteFixe(verbesFamilleB[i].radical); })
                .radical(q.radical);
        return lignes.isEmpty() ? -1 : lignes.first();
    }
    bool conjuguer(Question& q, int, int ligne, bool nouveau) const override {
        commencer(q);
        // When the question is not new, or the row is out of range, the stem and complement
        // already in the record are kept and conjugated again.
        if (nouveau && ligne >= 0 && ligne < nombreFinir) {
            fixerAuxiliaire(q, QLatin1Char('a'));
            const VerbeG2& v = verbesFamilleB[ligne];
            poser(q.radical, texteFixe(v.radical));
            poser(q.complement, texteFixe(v.complement));
        }
        // The participle base "i" yields choisi, and "issant" gives the present participle ending
        // (choisissant).
        return conjuguerVerbe(q, terminaisonsFinir, "ir", "i", "issant");
    }

private:
    IndexFamille index_;
};

// One verb only: its stem is the same whatever the record held.
class FamilleHair final : public FamilleVerbes {
public:
    int nombreVerbes() const override { return 1; }
    QChar sousListe(int) const override { return QLatin1Char('a'); }
    QString lettresTirees() const override { return QString(); }
    // With a single row there is no index to draw, and tirer always answers 0.
    bool tireUnIndice() const override { return false; }
    int tirer(Moteur& m) const override {
        m.p.reinitialiserHasard();
        return 0;
    }
    int retrouver(const Question&) const override { return 0; }
    bool conjuguer(Question& q, int, int, bool nouveau) const override {
        commencer(q);
        if (nouveau) {
            fixerAuxiliaire(q, QLatin1Char('a'));
            q.complement = QStringLiteral("les endives cuites avec du jambon.");
        }
        // "ha" + "ïr" gives haïr, and "ha" + "ï" gives the participle haï.
        q.radical = QStringLiteral("ha");
        return conjuguerVerbe(q, terminaisonsHair, "ïr", "ï", "ïssant");
    }
};

const FamilleFinir finir;
const FamilleHair hair;

// Each instantiation is a plain function bound to one family object, so every catalogue entry can
// hold an ordinary function pointer.
template <const auto& F> bool procedure(Moteur& m) {
    return executerFamille(m, F);
}

} // namespace

const std::vector<EntreeFamille>& famillesGroupe2() {
    // The list is built once, on the first call. Each entry pairs a letter code and a label with
    // its family: 'b' for finir's verbs and 'a' for haïr.
    static const std::vector<EntreeFamille> familles{
        {'b', procedure<finir>, "-IR (finir)", &finir},
        {'a', procedure<hair>, "haïr", &hair},
    };
    return familles;
}
