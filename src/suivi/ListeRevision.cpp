#include "suivi/ListeRevision.h"

#include "state/Plateforme.h"
#include "state/Question.h"

bool ListeRevision::compte(const ReponseJugee& r) {
    return r.exercice >= 1 && r.exercice <= 7 && !r.infinitif.isEmpty() && !r.temps.isEmpty();
}

QList<PaireRevision> ListeRevision::calculer(const QList<ReponseJugee>& reponses) {
    struct Etat {
        PaireRevision paire;
        bool aRevoir = false;
        int justesDeSuite = 0;
    };
    QList<Etat> etats;
    for (const ReponseJugee& r : reponses) {
        if (!compte(r)) continue;
        auto it = std::find_if(etats.begin(), etats.end(), [&r](const Etat& e) {
            return e.paire.infinitif == r.infinitif && e.paire.temps == r.temps;
        });
        if (it == etats.end()) {
            if (r.juste) continue; // never missed: nothing to practise
            etats.append({{r.infinitif, r.groupe, r.famille, r.temps}, false, 0});
            it = etats.end() - 1;
        }
        if (!r.juste) {
            it->aRevoir = true;
            it->justesDeSuite = 0;
        } else if (it->aRevoir && ++it->justesDeSuite >= justesPourSortir) {
            it->aRevoir = false;
        }
    }
    QList<PaireRevision> liste;
    for (const Etat& e : etats)
        if (e.aRevoir) liste << e.paire;
    return liste;
}

QList<PaireRevision> ListeRevision::permises(const QList<PaireRevision>& liste,
                                             const QString& tempsJoueur,
                                             const QString& groupesJoueur,
                                             const QString familles[3]) {
    QList<PaireRevision> ok;
    for (const PaireRevision& paire : liste) {
        const QString code = Temps::code(paire.temps);
        if (code.isEmpty() || !tempsJoueur.contains(code)) continue;
        if (paire.groupe.size() != 1 || !groupesJoueur.contains(paire.groupe)) continue;
        const int g = paire.groupe[0].unicode() - 'a';
        if (g < 0 || g > 2 || paire.famille.size() != 1 || !familles[g].contains(paire.famille))
            continue;
        ok << paire;
    }
    return ok;
}

std::optional<PaireRevision> ListeRevision::tirer(const QList<PaireRevision>& liste,
                                                  Plateforme& p) {
    if (liste.isEmpty()) return std::nullopt;
    if (p.aleatoire() >= partRevision) return std::nullopt;
    return liste[p.tirage(int(liste.size())) - 1];
}
