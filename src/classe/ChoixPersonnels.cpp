/*
 * Moves one player's choices between the settings store (Magasin) and a ChoixEleve keyed by names
 * that are the same for both players. cles builds the player's list of store keys, and lire,
 * poser, rendre and poses all walk that same list, so a key added there is read, held in memory
 * and given back together. avecTravail lays a week's work over a pupil's choices and recomputes
 * "verbes", "groupes" and "divers" from the resulting notions. numeroNiveau turns a level's name
 * into its slider number.
 */
#include "classe/ChoixPersonnels.h"

#include "setup/DefautsNiveau.h"
#include "setup/Familles.h"
#include "setup/Notions.h"
#include "state/EtatJeu.h"
#include "state/Magasin.h"
#include "state/Preferences.h"

#include <array>

namespace ChoixPersonnels {

QList<Cle> cles(int joueur) {
    // Any value other than 2 is treated as player 1.
    const int j = joueur == 2 ? 2 : 1;
    // The choices section builds its keys from this offset, while the other sections use the
    // player number j.
    const int p = EtatJeu::decalDe(j);
    const QString& par = Magasin::sectionParametres;
    QList<Cle> l = {
        {par, Magasin::cleUtilisation(j), QStringLiteral("utilisation")},
        {par, Magasin::cleVerbes(j), QStringLiteral("verbes")},
        {par, Magasin::cleGroupes(j), QStringLiteral("groupes")},
        {par, Magasin::cleDivers(j), QStringLiteral("divers")},
        {Magasin::sectionReglages, Magasin::cleSouvniv(j), QStringLiteral("souvniv")},
        {Magasin::sectionReglages, Magasin::cleSouvslid(j), QStringLiteral("souvslid")},
        {Preferences::section, QStringLiteral("lecture") + QString::number(j), QStringLiteral("lecture")},
        {Preferences::section, QStringLiteral("revoir") + QString::number(j), QStringLiteral("revoir")},
    };
    // The display size and the sound are only in player 1's list, so poser and rendre never touch
    // them for player 2.
    if (j == 1) {
        l.append({Preferences::section, QStringLiteral("zoom"), QStringLiteral("zoom")});
        l.append({Preferences::section, QStringLiteral("son"), QStringLiteral("son")});
    }
    // Only the store keys depend on the player; the names carry just the index, so both players'
    // "notion 4" are the same entry of a ChoixEleve.
    for (int a = 0; a < 18; ++a)
        l.append({Magasin::sectionChoix, Magasin::cleNotion(p, a),
                  QStringLiteral("notion ") + QString::number(a)});
    for (int k = 0; k < 19; ++k)
        l.append({Magasin::sectionChoix, Magasin::cleExo(p, k),
                  QStringLiteral("exo ") + QString::number(k)});
    // Families 1 to 3, each over its own range of numbers from Familles::premier to
    // Familles::dernier.
    for (int g = 1; g <= 3; ++g)
        for (int k = Familles::premier(g); k <= Familles::dernier(g); ++k)
            l.append({Magasin::sectionChoix, Familles::cle(g, p, k),
                      QStringLiteral("famille %1 %2").arg(g).arg(k)});
    return l;
}

ChoixEleve lire(const Magasin& m, int joueur) {
    ChoixEleve choix;
    // An empty stored value is left out of the result, so an empty value and a missing key read
    // the same.
    for (const Cle& c : cles(joueur)) {
        const QString v = m.lire(c.section, c.cle);
        if (!v.isEmpty()) choix.insert(c.nom, v);
    }
    return choix;
}

void poser(Magasin& m, int joueur, const ChoixEleve& choix) {
    // Every key is written: one missing from choix is given std::nullopt, so it reads as absent
    // instead of keeping whatever was held there before.
    for (const Cle& c : cles(joueur)) {
        const auto v = choix.constFind(c.nom);
        m.garderEnMemoire(c.section, c.cle,
                          v == choix.cend() ? std::nullopt : std::optional<QString>(*v));
    }
}

void rendre(Magasin& m, int joueur) {
    for (const Cle& c : cles(joueur)) m.rendreAuFichier(c.section, c.cle);
}

bool poses(const Magasin& m, int joueur) {
    // Only the first key ("utilisation") is checked, which holds because poser and rendre always
    // treat the whole list together.
    const Cle premiere = cles(joueur).constFirst();
    return m.gardeEnMemoire(premiere.section, premiere.cle);
}

ChoixEleve avecTravail(ChoixEleve choix, const TravailSemaine& travail) {
    // Without work the choices come back unchanged, with nothing recomputed.
    if (travail.choix.isEmpty()) return choix;
    // The work's entries overwrite the pupil's entries of the same name.
    for (auto it = travail.choix.cbegin(); it != travail.choix.cend(); ++it)
        choix.insert(it.key(), it.value());
    // The windows reuse stored choices only when asked to, and judge the stored exercises
    // against the notions they were made for: both follow the work's notions.
    std::array<bool, 18> coches{};
    // A notion counts as ticked only when its value is exactly "1"; a missing one reads empty and
    // so is unticked.
    for (int a = 0; a < 18; ++a)
        coches[size_t(a)] = choix.value(QStringLiteral("notion ") + QString::number(a)) ==
                            QLatin1String("1");
    // A fresh EtatJeu serves only as scratch space: the notions are read for player 1 and the
    // results taken back from slot 1 of its arrays.
    EtatJeu etat;
    Notions::lireNotions(etat, 1, coches);
    choix.insert(QStringLiteral("verbes"), etat.tempsJoueur[1]);
    choix.insert(QStringLiteral("groupes"), etat.groupesJoueur[1]);
    choix.insert(QStringLiteral("divers"), etat.diversJoueur[1]);
    // Setting "utilisation" to "1" is the request, mentioned above, for the windows to reuse the
    // stored choices.
    choix.insert(QStringLiteral("utilisation"), QStringLiteral("1"));
    return choix;
}

// The first level from 1 to 6 whose name matches wins; no match gives 0.
int numeroNiveau(const QString& niveau) {
    for (int n = 1; n <= 6; ++n)
        if (DefautsNiveau::nomNiveau(n) == niveau) return n;
    return 0;
}

} // namespace ChoixPersonnels
