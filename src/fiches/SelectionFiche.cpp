/*
 * Holds a worksheet's choices and converts them to and from the game's state. duJoueur reads a
 * player's ticked notions, level and families from the Magasin store. etat builds the one-player
 * EtatJeu the draw works from. groupes and codesFamilles write the same group letters and weighted
 * family codes that the game state carries.
 */
#include "fiches/SelectionFiche.h"

#include "setup/ChoixStockes.h"
#include "setup/DefautsNiveau.h"
#include "setup/Familles.h"
#include "setup/Notions.h"
#include "state/Magasin.h"

namespace {
constexpr int notionPronominaux = 17;

QChar lettreGroupe(int groupe) {
    // Group 1 gives 'a', 2 gives 'b' and 3 gives 'c'.
    return QChar(char16_t(u'a' + groupe - 1));
}
} // namespace

QString SelectionFiche::groupes() const {
    QString g;
    for (int groupe = 1; groupe <= 3; ++groupe)
        if (!familles[size_t(groupe)].isEmpty()) g += lettreGroupe(groupe);
    return g;
}

QString SelectionFiche::codesFamilles(int groupe) const {
    QString codes;
    if (groupe < 1 || groupe > 3) return codes;
    for (int k : familles[size_t(groupe)])
        codes += QString(Familles::poids(groupe, k), Familles::code(groupe, k));
    return codes;
}

bool SelectionFiche::vide() const {
    // True when there are no tense codes or no family in any group.
    return codesTemps.isEmpty() || groupes().isEmpty();
}

EtatJeu SelectionFiche::etat(int genre) const {
    EtatJeu e;
    e.nbJoueurs = 1;
    e.joueurCourant = 1;
    e.tempsJoueur[1] = codesTemps;
    e.groupesJoueur[1] = groupes();
    e.verbesGroupe1[1] = codesFamilles(1);
    e.verbesGroupe2[1] = codesFamilles(2);
    e.verbesGroupe3[1] = codesFamilles(3);
    e.notionsChoisies[1][notionPronominaux] = pronominaux ? 1 : 0;
    // An unticked box means level II.
    e.difficulteJoueur[1] = niveauI ? Difficulte::NiveauI : Difficulte::NiveauII;
    // The elided reflexive pronoun is written as the exercise writes it.
    e.numExercice = genre;
    e.exoCourant = genre;
    return e;
}

SelectionFiche SelectionFiche::duJoueur(const Magasin& magasin, int j) {
    // Any j other than 2 reads player 1.
    j = j == 2 ? 2 : 1;
    SelectionFiche s;
    int niveau = magasin.lireNombre(Magasin::sectionReglages, Magasin::cleSouvslid(j), 6);
    // A stored level outside 1..6 falls back to 6, the same as a missing one.
    if (niveau < 1 || niveau > 6) niveau = 6;
    s.niveauI = magasin.lire(Magasin::sectionReglages, Magasin::cleSouvniv(j)) ==
                QLatin1String("True");

    // The boxes of the tense window, as "Suite" stored them; none stored: the level's.
    std::array<bool, 18> coches{};
    bool stockees = false;
    for (int a = 0; a < 18; ++a) {
        coches[size_t(a)] = ChoixStockes::lireNotion(magasin, j, a);
        stockees = stockees || coches[size_t(a)];
    }
    // Level defaults apply only when none of the 18 stored notions is ticked.
    if (!stockees)
        for (int a = 0; a < 18; ++a)
            coches[size_t(a)] = DefautsNiveau::notion(niveau, a);
    EtatJeu e;
    Notions::lireNotions(e, 1, coches);
    s.codesTemps = e.tempsJoueur[1];
    s.pronominaux = e.notionsChoisies[1][notionPronominaux] == 1;

    // The families of each ticked group: those stored, or else the level's, as the tense
    // window brings a ticked group back.
    for (int groupe = 1; groupe <= 3; ++groupe) {
        // Only the groups that the notions gave for player 1 get families.
        if (!e.groupesJoueur[1].contains(lettreGroupe(groupe))) continue;
        QList<int>& liste = s.familles[size_t(groupe)];
        for (int k = Familles::premier(groupe); k <= Familles::dernier(groupe); ++k)
            if (ChoixStockes::lireFamille(magasin, groupe, j, k) == 1) liste << k;
        // A group with no family stored as 1 takes the level's defaults.
        if (liste.isEmpty())
            for (int k = Familles::premier(groupe); k <= Familles::dernier(groupe); ++k)
                if (DefautsNiveau::famille(niveau, groupe, k)) liste << k;
    }
    return s;
}

QList<SelectionFiche::Joueur> SelectionFiche::joueursConnus(const Magasin& magasin) {
    QList<Joueur> joueurs;
    for (int n = 1; n <= 2; ++n) {
        const QString nom = magasin.lire(Magasin::sectionParametres, Magasin::cleNom(n)).trimmed();
        // A name that is blank once trimmed leaves that player out of the list.
        if (!nom.isEmpty()) joueurs << Joueur{n, nom};
    }
    return joueurs;
}
