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

int ligneDeLaListe(const FamilleRe& f, char liste, int k) {
    const auto sousListeDe = [&f](int i) { return f.verbes[size_t(i)].liste; };
    return ligneDansSousListe(int(f.verbes.size()), sousListeDe, liste, k);
}

int tailleDeLaListe(const FamilleRe& f, char liste) {
    int n = 0;
    for (const VerbeRe& v : f.verbes)
        if (v.liste == liste) ++n;
    return n;
}

// A verb with no passé simple (traire) asks for a whole new question before drawing.
bool refuseLeTemps(const FamilleRe& f, const QString& tempsDemande) {
    return blocDuTemps(tempsDemande) == Bloc::PasseSimple && !f.terminaisons.passeSimple;
}

int tirerLigne(Moteur& m, const FamilleRe& f) {
    if (refuseLeTemps(f, m.q.tempsDemande)) return FamilleVerbes::refus;
    const QString liste =
        tirerSousListe(m, aDesPronominaux(f) ? QStringLiteral("sa") : QStringLiteral("a"));
    const char lettre = liste == QLatin1String("s") ? 's' : 'a';
    return ligneDeLaListe(f, lettre, tirerIndice(m, tailleDeLaListe(f, lettre)));
}

// When the verb is kept (correction table), its row is found again from its stem and
// whether it is pronominal: within a sub-list every stem is different.
int retrouverLigne(const FamilleRe& f, const Question& q) {
    const char liste = q.codeAuxiliaire == QLatin1String("s") ? 's' : 'a';
    for (size_t i = 0; i < f.verbes.size(); ++i)
        if (f.verbes[i].liste == liste && q.radical == QString::fromUtf8(f.verbes[i].radical))
            return int(i);
    return -1;
}

bool conjuguerFamille(Question& q, int exoCourant, const FamilleRe& f, int ligne, bool nouveau) {
    if (refuseLeTemps(f, q.tempsDemande)) return false;

    q.pronomReflechi.clear();
    q.pronomInfinitif.clear();
    q.autreParticipePresentFin.clear();
    q.participeBase = QString::fromUtf8(f.participeBase);
    q.participePresentFin = QString::fromUtf8(f.participePresentFin);

    const VerbeRe* verbe =
        ligne >= 0 && size_t(ligne) < f.verbes.size() ? &f.verbes[size_t(ligne)] : nullptr;
    if (nouveau && verbe) {
        fixerAuxiliaire(q, QLatin1Char(verbe->liste));
        q.radical = QString::fromUtf8(verbe->radical);
        q.complement = QString::fromUtf8(verbe->complement);
        q.participeEnS = f.participeEnS;
        if (verbe->particularites & conjugueAvecEtre) fixerAuxiliaire(q, QLatin1Char('e'));
    }
    const bool pronominal = q.codeAuxiliaire == QLatin1String("s");
    const unsigned particularites = verbe ? verbe->particularites : aucuneParticularite;

    const QString infinitifNu = q.radical + QString::fromUtf8(f.finInfinitif);
    q.infinitif = infinitifNu;
    q.infinitifSimple = infinitifNu;
    q.participePasse = q.radical + q.participeBase;

    const TableTerminaisons& table =
        (particularites & secondeTable) && f.tableSeconde ? *f.tableSeconde : f.terminaisons;
    if (!appliquerTemps(q, table, pronominal)) return false;

    if (particularites & participeInvariable) {
        // The generator adds no agreement, and whoever judges the answer against the
        // admitted agreements finds only the bare participle.
        q.accordEtre = 0;
        q.suffixesAccord = {};
    }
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
    int tirer(Moteur& m) const override { return tirerLigne(m, f_); }
    int retrouver(const Question& q) const override { return retrouverLigne(f_, q); }
    bool conjuguer(Question& q, int exoCourant, int ligne, bool nouveau) const override {
        return conjuguerFamille(q, exoCourant, f_, ligne, nouveau);
    }

private:
    const FamilleRe& f_;
};

template <std::size_t I> const FamilleReVerbes verbesDe{famillesRe[I]};

template <std::size_t I> bool procedure(Moteur& m) {
    return executerFamille(m, verbesDe<I>);
}

template <std::size_t... I> std::vector<EntreeFamille> entrees(std::index_sequence<I...>) {
    return {EntreeFamille{famillesRe[I].code, &procedure<I>, famillesRe[I].nom, &verbesDe<I>}...};
}
} // namespace

const std::vector<EntreeFamille>& famillesGroupe3Re() {
    static const std::vector<EntreeFamille> familles =
        entrees(std::make_index_sequence<nombreFamillesRe>{});
    return familles;
}
