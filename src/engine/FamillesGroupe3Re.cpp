/*
 * Turns each -re family of the third group into a catalogue entry. For each index of famillesRe, a
 * constant FamilleReVerbes wraps the family, and entrees builds one EntreeFamille from it with the
 * family's code, its name, a procedure that runs executerFamille, and the wrapper itself. A draw
 * goes through tirerLigne, which picks a sub-list letter and then a row. A kept verb is found
 * again through retrouverLigne. conjuguerFamille then fills the Question from the row's forms, the
 * family's ending table and any second endings. The wrapper owns the lookup index and the per-row
 * forms that these calls share.
 */
#include "engine/FamillesGroupe3.h"

#include "engine/Famille.h"
#include "engine/IndexFamille.h"
#include "engine/TexteFixe.h"
#include "engine/VerbesGroupe3Re.h"

#include <utility>

namespace {
// The result decides whether draws offer both sub-lists ("sa") or only the non-pronominal one
// ("a").
bool aDesPronominaux(const FamilleRe& f) {
    for (const VerbeRe& v : f.verbes)
        if (v.liste == 's') return true;
    return false;
}

const IndexFamille& indexDe(const FamilleRe& f, const IndexFamille& index) {
    // The index receives the row count, each row's sub-list letter and each row's stem as text.
    // Sub-lists and stem lookups are both read from it.
    return index.construire(
        int(f.verbes.size()), [&f](int i) { return f.verbes[size_t(i)].liste; },
        [&f](int i) { return texteFixe(f.verbes[size_t(i)].radical); });
}

// A verb with no passé simple (traire) asks for a whole new question before drawing.
bool refuseLeTemps(const FamilleRe& f, const QString& tempsDemande) {
    return blocDuTemps(tempsDemande) == Bloc::PasseSimple && !f.terminaisons.passeSimple;
}

// Returns refus before any draw when the tense is refused. Otherwise it draws a letter, then an
// index among that sub-list's rows. Any letter other than "s" is read as 'a'.
int tirerLigne(Moteur& m, const FamilleRe& f, const IndexFamille& index) {
    if (refuseLeTemps(f, m.q.tempsDemande)) return FamilleVerbes::refus;
    const QString liste =
        tirerSousListe(m, aDesPronominaux(f) ? QStringLiteral("sa") : QStringLiteral("a"));
    const QList<int>& lignes =
        indexDe(f, index).sousListe(liste == QLatin1String("s") ? 's' : 'a');
    const int k = tirerIndice(m, int(lignes.size()));
    // A sub-list with no rows yields -1 rather than a row.
    return lignes.isEmpty() ? -1 : lignes.at(k);
}

// When the verb is kept (correction table), its row is found again from its stem and
// whether it is pronominal: within a sub-list every stem is different.
int retrouverLigne(const FamilleRe& f, const Question& q, const IndexFamille& index) {
    // Several rows can share a stem across sub-lists, so the first row whose letter matches the
    // record's pronominal state wins. It gives -1 when none matches.
    const char liste = estPronominal(q) ? 's' : 'a';
    for (int i : indexDe(f, index).radical(q.radical))
        if (f.verbes[size_t(i)].liste == liste) return i;
    return -1;
}

// A second admitted ending only where it differs from the first one (il connait beside
// il connaît, but one "connaissons").
void secondeForme(Question& q, const TableTerminaisons* secondes, bool pronominal) {
    // Both fields are reset before the early returns, so a second answer from an earlier question
    // never carries over.
    q.deuxReponses = 0;
    q.autreTerminaison.clear();
    if (!secondes) return;
    const Six* liste = listePourTemps(*secondes, q.tempsDemande, pronominal);
    if (!liste) return;
    const QString& autre = six(*liste, q.numPersonne);
    // An empty or identical second ending admits nothing extra.
    if (autre.isEmpty() || autre == q.terminaison) return;
    q.autreTerminaison = autre;
    q.deuxReponses = 1;
}

bool conjuguerFamille(Question& q, int exoCourant, const FamilleRe& f, int ligne, bool nouveau,
                      const FormesFixes* formes) {
    // A refused tense returns false before the record is touched.
    if (refuseLeTemps(f, q.tempsDemande)) return false;

    q.pronomReflechi.clear();
    q.pronomInfinitif.clear();
    q.autreParticipePresentFin.clear();
    poser(q.participeBase, texteFixe(f.participeBase));
    poser(q.participePresentFin, texteFixe(f.participePresentFin));

    // An out-of-range row gives no verb. The code then drops formes as well and builds the
    // infinitive from the stem already in the record.
    const VerbeRe* verbe =
        ligne >= 0 && size_t(ligne) < f.verbes.size() ? &f.verbes[size_t(ligne)] : nullptr;
    // Only a new question takes its auxiliary, stem and complement from the row. The auxiliary
    // comes from the sub-list letter first, and conjugueAvecEtre then overrides it with 'e'.
    if (nouveau && verbe) {
        fixerAuxiliaire(q, QLatin1Char(verbe->liste));
        poser(q.radical, formes ? formes->radical : texteFixe(verbe->radical));
        poser(q.complement, formes ? formes->complement : texteFixe(verbe->complement));
        q.participeEnS = f.participeEnS;
        if (verbe->particularites & conjugueAvecEtre) fixerAuxiliaire(q, QLatin1Char('e'));
    }
    const bool pronominal = estPronominal(q);
    const unsigned particularites = verbe ? verbe->particularites : aucuneParticularite;

    // The row's own forms when the record holds one of the family's verbs.
    if (!verbe) formes = nullptr;
    const QString infinitifNu =
        formes ? formes->infinitifNu : q.radical + texteFixe(f.finInfinitif);
    poser(q.infinitif, infinitifNu);
    poser(q.infinitifSimple, infinitifNu);
    q.participePasse = formes ? formes->participePasse : q.radical + q.participeBase;

    const TableTerminaisons& table =
        (particularites & secondeTable) && f.tableSeconde ? *f.tableSeconde : f.terminaisons;
    if (!appliquerTemps(q, table, pronominal)) return false;
    secondeForme(q, f.secondesFormes, pronominal);

    if (particularites & participeInvariable) {
        // The generator adds no agreement, and whoever judges the answer against the
        // admitted agreements finds only the bare participle.
        q.accordEtre = 0;
        q.suffixesAccord = {};
    }
    // The pronominal step runs last, after the endings and participles are set.
    if (pronominal) finirPronominal(q, exoCourant, infinitifNu);
    return true;
}

// The catalogue's face of a -re family.
class FamilleReVerbes final : public FamilleVerbes {
public:
    explicit FamilleReVerbes(const FamilleRe& f) : f_(f) {}
    int nombreVerbes() const override { return int(f_.verbes.size()); }
    QChar sousListe(int ligne) const override {
        return QLatin1Char(f_.verbes[size_t(ligne)].liste);
    }
    QString lettresTirees() const override {
        return aDesPronominaux(f_) ? QStringLiteral("sa") : QStringLiteral("a");
    }
    int tirer(Moteur& m) const override { return tirerLigne(m, f_, index_); }
    int retrouver(const Question& q) const override { return retrouverLigne(f_, q, index_); }
    bool conjuguer(Question& q, int exoCourant, int ligne, bool nouveau) const override {
        const int n = int(f_.verbes.size());
        // For a valid row the forms come from formes_. Its builder gives, for stem R, the
        // infinitive R plus the family's infinitive ending, the past participle R plus
        // participeBase, the stem, and the complement.
        const FormesFixes* formes =
            ligne >= 0 && ligne < n ? &formes_.ligne(n, ligne, [this](int k) {
                const VerbeRe& v = f_.verbes[size_t(k)];
                const QString& radical = texteFixe(v.radical);
                return FormesFixes{radical + texteFixe(f_.finInfinitif),
                                   radical + texteFixe(f_.participeBase), radical,
                                   texteFixe(v.complement)};
            })
                                    : nullptr;
        return conjuguerFamille(q, exoCourant, f_, ligne, nouveau, formes);
    }

private:
    const FamilleRe& f_;
    IndexFamille index_;
    FormesDesLignes formes_;
};

// Each family index has one constant wrapper, so its index and forms serve every call for that
// family.
template <std::size_t I> const FamilleReVerbes verbesDe{famillesRe[I]};

template <std::size_t I> bool procedure(Moteur& m) {
    return executerFamille(m, verbesDe<I>);
}

template <std::size_t... I> std::vector<EntreeFamille> entrees(std::index_sequence<I...>) {
    return {EntreeFamille{famillesRe[I].code, &procedure<I>, famillesRe[I].nom, &verbesDe<I>}...};
}
} // namespace

const std::vector<EntreeFamille>& famillesGroupe3Re() {
    // The list is built once, on the first call, with one entry per family in famillesRe order.
    static const std::vector<EntreeFamille> familles =
        entrees(std::make_index_sequence<nombreFamillesRe>{});
    return familles;
}
