/*
 * Seats up to two class pupils in the players' places on this computer and swaps their own choices
 * into the settings store while they play. installer first calls liberer, which saves the current
 * pupils' choices with ranger and hands the places back to the store. It then poses each new
 * pupil's choices, with any work of the week and the class's level laid over them, and resets the
 * game state's per-place flags. The computer's class is an id kept in the settings section.
 * Without a progress book, classes_ stays empty and installer, ranger and classeDuPoste do nothing
 * or return nothing.
 */
#include "classe/SeanceClasse.h"

#include "classe/ChoixPersonnels.h"
#include "help/Contexte.h"
#include "setup/ChoixStockes.h"
#include "setup/Familles.h"
#include "setup/Notions.h"
#include "state/Magasin.h"
#include "suivi/CarnetSuivi.h"

#include <QDate>

SeanceClasse::SeanceClasse(Contexte& ctx) : ctx_(ctx) {
    // classes_ exists only when the context has a progress book; every method that needs it checks
    // it first.
    if (ctx_.carnet) classes_.emplace(*ctx_.carnet);
}

SeanceClasse::~SeanceClasse() {
    // Destroying the session writes the pupils' choices back and returns the places to the store,
    // so the next players do not inherit a pupil's choices.
    liberer();
}

qint64 SeanceClasse::idClasseDuPoste(const Contexte& ctx) {
    // A missing or non-numeric value reads as 0 through toLongLong, which callers treat as no
    // class.
    return ctx.magasin.lire(Magasin::sectionReglages, cleClasseDuPoste).toLongLong();
}

void SeanceClasse::choisirClasseDuPoste(Contexte& ctx, qint64 classe) {
    // An id of 0 or below erases the key rather than writing it, so the key never holds a
    // non-positive id.
    if (classe > 0)
        ctx.magasin.ecrire(Magasin::sectionReglages, cleClasseDuPoste, QString::number(classe));
    else
        ctx.magasin.effacer(Magasin::sectionReglages, cleClasseDuPoste);
}

std::optional<Classe> SeanceClasse::classeDuPoste() {
    const qint64 id = idClasseDuPoste(ctx_);
    if (!classes_ || id <= 0) return std::nullopt;
    std::optional<Classe> c = classes_->classe(id);
    // An archived class, or an id that no longer matches a class, counts as no class chosen, the
    // same as 0.
    if (!c || c->archivee) return std::nullopt;
    return c;
}

void SeanceClasse::installer(const QList<Eleve>& eleves) {
    // The previous pupils are put away first, so their choices are saved before their places are
    // overwritten.
    liberer();
    if (!classes_) return;
    EtatJeu& etat = ctx_.etat;
    const QDate aujourdhui = ctx_.p.maintenant().date();
    // Place j is 1-based and takes pupil j-1. Only the first two pupils are used; with one pupil
    // the loop runs for j = 1 only.
    for (int j = 1; j <= 2 && j <= eleves.size(); ++j) {
        const Eleve& e = eleves.at(j - 1);
        ChoixEleve choix = classes_->choix(e.id);
        const std::optional<TravailSemaine> travail = classes_->travailPour(e.id, aujourdhui);
        // When a work of the week applies to this pupil today, it is laid over the pupil's own
        // choices.
        if (travail) choix = ChoixPersonnels::avecTravail(choix, *travail);
        // The lock is kept per place for travailVerrouille and is cleared again by liberer.
        verrous_[size_t(j)] = travail && travail->verrouille;
        // The level is the class's.
        if (const std::optional<Classe> c = classes_->classe(e.classe)) {
            const int niveau = ChoixPersonnels::numeroNiveau(c->niveau);
            // A level number of 0 or below leaves the pupil's own value for this key.
            if (niveau > 0) choix.insert(QStringLiteral("souvslid"), Magasin::espace(niveau));
        }
        ChoixPersonnels::poser(ctx_.magasin, j, choix);
        eleves_[size_t(j)] = e.id;
        (j == 1 ? etat.nomJoueur1 : etat.nomJoueur2) = e.nomCarnet;
        // Another pupil in this place: the levels window works the choices out again.
        etat.reglagesFaits[j] = 0;
        etat.exosChoisis[j] = 0;
        etat.niveauMemo[j] = 0;
    }
    // An empty list still gives one player; places left unfilled keep the store's choices, because
    // liberer already ran.
    etat.nbJoueurs = eleves.size() >= 2 ? 2 : 1;
}

void SeanceClasse::ranger() {
    if (!classes_) return;
    // Only places that hold a pupil, and whose choices are still posed in the store, are written
    // back.
    for (int j = 1; j <= 2; ++j)
        if (eleves_[size_t(j)] > 0 && ChoixPersonnels::poses(ctx_.magasin, j))
            classes_->ecrireChoix(eleves_[size_t(j)], ChoixPersonnels::lire(ctx_.magasin, j));
}

void SeanceClasse::liberer() {
    ranger();
    for (int j = 1; j <= 2; ++j) {
        // rendre runs only for occupied places; the ids are then cleared, so a second call saves
        // and restores nothing more.
        if (eleves_[size_t(j)] > 0) {
            ChoixPersonnels::rendre(ctx_.magasin, j);
            ctx_.etat.reglagesFaits[j] = 0;
        }
        eleves_[size_t(j)] = 0;
        verrous_[size_t(j)] = false;
    }
}

qint64 SeanceClasse::eleve(int joueur) const {
    // Any number other than 1 or 2 gives 0, so index 0 of the arrays is never read.
    return joueur == 1 || joueur == 2 ? eleves_[size_t(joueur)] : 0;
}

bool SeanceClasse::travailVerrouille(int joueur) const {
    return (joueur == 1 || joueur == 2) && eleves_[size_t(joueur)] > 0 && verrous_[size_t(joueur)];
}

bool SeanceClasse::unTravailVerrouille() const {
    // Player 2's lock counts only in a two-player game.
    return travailVerrouille(1) || (ctx_.etat.nbJoueurs == 2 && travailVerrouille(2));
}

void SeanceClasse::imposerTravail(int joueur) {
    // Any value other than 2 is treated as player 1.
    const int j = joueur == 2 ? 2 : 1;
    EtatJeu& etat = ctx_.etat;
    const Magasin& m = ctx_.magasin;
    std::array<bool, 18> coches{};
    for (int a = 0; a < 18; ++a) coches[size_t(a)] = ChoixStockes::lireNotion(m, j, a);
    Notions::lireNotions(etat, j, coches);
    for (int g = 1; g <= 3; ++g) {
        for (int k = Familles::premier(g); k <= Familles::dernier(g); ++k)
            Familles::choix(etat, g, j, k) = ChoixStockes::lireFamille(m, g, j, k);
        // The group's codes are recomputed from the family ticks just copied, so this line must
        // follow the inner loop.
        Familles::codes(etat, g, j) = Familles::codesCoches(etat, g, j);
    }
    for (int k = 0; k < 19; ++k) etat.choixExos[j][size_t(k)] = ChoixStockes::lireExo(m, j, k);
}
