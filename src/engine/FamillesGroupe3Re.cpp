#include "engine/FamillesGroupe3.h"

#include "engine/Famille.h"
#include "engine/VerbesGroupe3Re.h"

#include <utility>

namespace {
bool aDesPronominaux(const FamilleRe& f) {
    for (const VerbeRe& v : f.verbes)
        if (v.liste == 's') return true;
    return false;
}

// The k-th verb (0-based) of one sub-list.
const VerbeRe* verbeDeLaListe(const FamilleRe& f, char liste, int k) {
    for (const VerbeRe& v : f.verbes)
        if (v.liste == liste && k-- == 0) return &v;
    return nullptr;
}

int tailleDeLaListe(const FamilleRe& f, char liste) {
    int n = 0;
    for (const VerbeRe& v : f.verbes)
        if (v.liste == liste) ++n;
    return n;
}

// When the verb is kept (correction table), its row is found again from its stem and
// whether it is pronominal: within a sub-list every stem is different.
const VerbeRe* retrouverVerbe(const FamilleRe& f, const QString& radical, bool pronominal) {
    const char liste = pronominal ? 's' : 'a';
    for (const VerbeRe& v : f.verbes)
        if (v.liste == liste && radical == QString::fromUtf8(v.radical)) return &v;
    return nullptr;
}

void tirerVerbe(Moteur& m, const FamilleRe& f, const VerbeRe*& verbe) {
    Question& q = m.q;
    const QString liste =
        tirerSousListe(m, aDesPronominaux(f) ? QStringLiteral("sa") : QStringLiteral("a"));
    const char lettre = liste == QLatin1String("s") ? 's' : 'a';
    verbe = verbeDeLaListe(f, lettre, tirerIndice(m, tailleDeLaListe(f, lettre)));
    if (!verbe) return;
    q.radical = QString::fromUtf8(verbe->radical);
    q.complement = QString::fromUtf8(verbe->complement);
    q.participeEnS = f.participeEnS;
    if (verbe->particularites & conjugueAvecEtre) fixerAuxiliaire(q, QLatin1Char('e'));
}

bool conjuguerFamille(Moteur& m, const FamilleRe& f) {
    Question& q = m.q;
    // A verb with no passé simple (traire) asks for a whole new question before drawing.
    if (blocDuTemps(q.tempsDemande) == Bloc::PasseSimple && !f.terminaisons.passeSimple)
        return false;

    q.pronomReflechi.clear();
    q.pronomInfinitif.clear();
    q.autreParticipePresentFin.clear();
    q.participeBase = QString::fromUtf8(f.participeBase);
    q.participePresentFin = QString::fromUtf8(f.participePresentFin);

    const VerbeRe* verbe = nullptr;
    if (q.modeCorrection == 0)
        tirerVerbe(m, f, verbe);
    else
        verbe = retrouverVerbe(f, q.radical, q.codeAuxiliaire == QLatin1String("s"));
    const bool pronominal = q.codeAuxiliaire == QLatin1String("s");
    const unsigned particularites = verbe ? verbe->particularites : aucuneParticularite;

    const QString infinitifNu = q.radical + QString::fromUtf8(f.finInfinitif);
    q.infinitif = infinitifNu;
    q.infinitifSimple = infinitifNu;
    q.participePasse = q.radical + q.participeBase;

    const TableTerminaisons& table =
        (particularites & secondeTable) && f.tableSeconde ? *f.tableSeconde : f.terminaisons;
    if (!appliquerTemps(m, table, pronominal)) return false;

    if (particularites & participeInvariable) {
        // The generator adds no agreement, and whoever judges the answer against the
        // admitted agreements finds only the bare participle.
        q.accordEtre = 0;
        q.suffixesAccord = {};
    }
    if (pronominal) finirPronominal(m, infinitifNu);
    return true;
}

template <std::size_t I> bool procedure(Moteur& m) {
    return conjuguerFamille(m, famillesRe[I]);
}

template <std::size_t... I> std::vector<EntreeFamille> entrees(std::index_sequence<I...>) {
    return {EntreeFamille{famillesRe[I].code, &procedure<I>, famillesRe[I].nom}...};
}
} // namespace

const std::vector<EntreeFamille>& famillesGroupe3Re() {
    static const std::vector<EntreeFamille> familles =
        entrees(std::make_index_sequence<nombreFamillesRe>{});
    return familles;
}
