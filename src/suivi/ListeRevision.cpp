#include "suivi/ListeRevision.h"

#include "engine/Catalogue.h"
#include <algorithm>
#include "state/EtatJeu.h"
#include "state/Plateforme.h"
#include "state/Question.h"
#include "suivi/CarnetSuivi.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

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

std::optional<QList<PaireRevision>> ListeRevision::aRevoir(const QSqlDatabase& base,
                                                           const QString& eleve,
                                                           const QStringList& temps) {
    QList<PaireRevision> liste;
    if (temps.isEmpty()) return liste;
    if (!base.isOpen()) return std::nullopt;
    QStringList marques;
    for (qsizetype i = 0; i < temps.size(); ++i)
        marques << QStringLiteral("?");
    // The book's summary holds each pair's last two answers and first miss: a pair missed
    // whose last two answers are not both right (a pair with one answer only has it
    // wrong) is on the list, in the order of the first misses. The condition is written
    // as the index of the pairs on the list states it, so that the index is used.
    const QString sql =
        QStringLiteral("SELECT infinitif, groupe, famille, temps FROM revisions "
                       "WHERE eleve = ? AND temps IN (%1) AND faute_id IS NOT NULL "
                       "AND (dernier_juste = 0 OR coalesce(avant_juste, 0) = 0) "
                       "ORDER BY faute_instant, faute_id")
            .arg(marques.join(QStringLiteral(", ")));
    QSqlQuery requete(base);
    requete.setForwardOnly(true);
    // A book this program could not bring up to date (opened read-only) may lack the
    // summary.
    if (!requete.prepare(sql)) return std::nullopt;
    requete.bindValue(0, eleve);
    for (qsizetype i = 0; i < temps.size(); ++i)
        requete.bindValue(int(i + 1), temps[i]);
    if (!requete.exec()) return std::nullopt;
    while (requete.next())
        liste << PaireRevision{requete.value(0).toString(), requete.value(1).toString(),
                               requete.value(2).toString(), requete.value(3).toString()};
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

QList<PaireRevision> ListeRevision::duJoueur(CarnetSuivi& carnet, const EtatJeu& etat,
                                             int joueur) {
    const int j = joueur == 2 ? 2 : 1;
    const QString familles[3] = {etat.verbesGroupe1[j], etat.verbesGroupe2[j],
                                 etat.verbesGroupe3[j]};
    // Only the tenses the player may be asked are looked for: the others would be left
    // out below anyway.
    QStringList temps;
    for (const QString& libelle :
         {Temps::present, Temps::futur, Temps::imparfait, Temps::passeCompose,
          Temps::passeSimple, Temps::plusQueParfait, Temps::futurAnterieur,
          Temps::passeAnterieur, Temps::imperatif, Temps::subjonctif, Temps::conditionnel})
        if (etat.tempsJoueur[j].contains(Temps::code(libelle))) temps << libelle;
    std::optional<QList<PaireRevision>> liste = aRevoir(carnet.base(), etat.nomJoueur(j), temps);
    // A book without the summary (an older one this program may only read): its answers
    // are read in order, as they always were.
    if (!liste) liste = calculer(carnet.reponses(etat.nomJoueur(j)));
    return permises(*liste, etat.tempsJoueur[j], etat.groupesJoueur[j], familles);
}

bool ListeRevision::poser(const PaireRevision& paire, const EtatJeu& etat, Question& q,
                          Plateforme& p) {
    if (paire.groupe.size() != 1 || paire.famille.size() != 1) return false;
    const QList<VerbeCatalogue> verbes = Catalogue::chercher(paire.infinitif);
    const auto verbe = std::find_if(verbes.begin(), verbes.end(), [&paire](const VerbeCatalogue& v) {
        return v.groupe == paire.groupe.front() && v.famille == paire.famille.front();
    });
    if (verbe == verbes.end()) return false;
    const int j = etat.joueurCourant == 2 ? 2 : 1;
    p.reinitialiserHasard();
    const int sujet = p.tirage(etat.difficulteJoueur[j] == Difficulte::NiveauI ? 12 : 37);
    return Catalogue::conjuguer(etat, q, *verbe, paire.temps, sujet);
}
