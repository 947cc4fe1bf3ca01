#include "FluxEcrans.h"

#include "app/accueil.h"
#include "app/frmAbout.h"
#include "app/salutrv.h"
#include "board/Affichage.h"
#include "board/tempolino.h"
#include "classe/BoutonsEleves.h"
#include "classe/CodeEnseignant.h"
#include "classe/SeanceClasse.h"
#include "help/Contexte.h"
#include "setup/Familles.h"
#include "setup/Notions.h"
#include "setup/Parametrage.h"
#include "setup/choixExo.h"
#include "setup/choixtemps.h"
#include "setup/groupe10.h"
#include "setup/groupe20.h"
#include "setup/groupe30.h"
#include "setup/param3.h"
#include "setup/parametres.h"
#include "state/ui/Fenetres.h"

FluxEcrans::FluxEcrans(Contexte& ctx, QObject* parent)
    : QObject(parent), ctx_(ctx), seance_(std::make_unique<SeanceClasse>(ctx)) {
    // The pupils' choices go back to their records before the program ends.
    connect(this, &FluxEcrans::fin, this, [this] { seance_->liberer(); });
}

FluxEcrans::~FluxEcrans() {
    // Every window of the flow works on the context the flow was given: none may outlive
    // it, whether still shown (the names window after "Nouveau joueur") or closed and
    // waiting for its deferred deletion.
    for (const QPointer<QWidget>& f : std::as_const(fenetres_))
        delete f.data();
}

template <typename Fenetre> Fenetre* FluxEcrans::garder(Fenetre* fenetre) {
    fenetres_.removeAll(nullptr);
    fenetres_.append(fenetre);
    return fenetre;
}

tempolino* FluxEcrans::fenetrePlateau() const {
    return plateau_;
}

Parametrage* FluxEcrans::fenetreNiveaux() const {
    return niveaux_.get();
}

bool FluxEcrans::demarrer() {
    if (!Fenetres::ecranAccepte(ctx_.p.tailleEcran().width())) {
        ctx_.p.afficherMessage(
            QStringLiteral(
                "Pour utiliser ce programme, passez en résolution d'écran de 800 X 600") +
                QStringLiteral("\r ou en résolutions supérieures."),
            QString(19, QLatin1Char(' ')) + QStringLiteral("Attention !"),
            Plateforme::Icone::Aucune);
        Q_EMIT fin();
        return false;
    }
    // The classroom's choices, kept from the last run: sound and display size.
    Affichage::appliquer(ctx_);
    ouvrirAccueil();
    return true;
}

void FluxEcrans::ouvrirAccueil() {
    accueil_ = garder(new accueil(ctx_));
    connect(accueil_, &accueil::activee, this, [this] {
        ctx_.etat.debutDeRun();
        Familles::initialiserPoids(ctx_.etat);
    });
    connect(accueil_, &accueil::credits, this, &FluxEcrans::ouvrirCredits);
    connect(accueil_, &accueil::commencer, this, &FluxEcrans::ouvrirNoms);
    // Another display size: the welcome window is built again at the new size.
    connect(accueil_, &accueil::tailleChoisie, this, [this] {
        accueil_->close();
        ouvrirAccueil();
    }, Qt::QueuedConnection);
    accueil_->show();
}

void FluxEcrans::ouvrirCredits() {
    if (accueil_) accueil_->close();
    credits_ = garder(new salutrv(ctx_));
    connect(credits_, &salutrv::retour, this, [this] {
        credits_->close();
        ouvrirAccueil();
    });
    credits_->show();
}

template <typename Fenetre> Fenetre* FluxEcrans::montrer(Fenetre* fenetre) {
    garder(fenetre);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    reglage_ = fenetre;
    fenetre->show();
    return fenetre;
}

void FluxEcrans::ouvrirNoms() {
    if (!ouvrirBoutonsEleves()) ouvrirNomsTapes();
    // The board has stored its notions: the pupils who played put their choices away and
    // the players' places are free again.
    seance_->liberer();
    Affichage::appliquer(ctx_);
}

bool FluxEcrans::ouvrirBoutonsEleves() {
    const std::optional<Classe> classe = seance_->classeDuPoste();
    if (!classe) return false;
    const QList<Eleve> eleves = seance_->classes()->eleves(classe->id);
    if (eleves.isEmpty()) return false;
    auto* boutons = montrer(new BoutonsEleves(ctx_, *classe, eleves));
    connect(boutons, &BoutonsEleves::suite, this, [this, boutons] {
        seance_->installer(boutons->choisis());
        // The first pupil's display size and sound.
        Affichage::appliquer(ctx_);
        ctx_.etat.caseJoueur[1] = 0;
        ctx_.etat.caseJoueur[2] = 0;
        ouvrirNiveaux();
    });
    connect(boutons, &BoutonsEleves::visiteur, this, &FluxEcrans::ouvrirNomsTapes);
    connect(boutons, &BoutonsEleves::retour, this, &FluxEcrans::ouvrirAccueil);
    if (accueil_) accueil_->close();
    fermerPlateau();
    return true;
}

void FluxEcrans::ouvrirNomsTapes() {
    auto* noms = montrer(new parametres(ctx_));
    connect(noms, &parametres::suite, this, [this] {
        ctx_.etat.caseJoueur[1] = 0;
        ctx_.etat.caseJoueur[2] = 0;
        ouvrirNiveaux();
    });
    // Leaving the names: the game is not started, back to the welcome window.
    connect(noms, &parametres::retour, this, &FluxEcrans::ouvrirAccueil);
    if (accueil_) accueil_->close();
    fermerPlateau();
}

void FluxEcrans::ouvrirNiveaux() {
    if (!niveaux_) {
        niveaux_ = std::make_unique<Parametrage>(ctx_);
        connect(niveaux_.get(), &Parametrage::suite, this, [this] {
            // New defaults replace whatever was left unconfirmed after this window.
            if (niveaux_->defautsRecalcules()) oublierChoixLaisses();
            ouvrirChoixTemps(1);
        });
        connect(niveaux_.get(), &Parametrage::retour, this, &FluxEcrans::ouvrirNoms);
    }
    niveaux_->show();
    fermerPlateau();
}

void FluxEcrans::fermerPlateau() {
    // Setup starts again: the game on the board is given up (its notions are stored).
    // The next window is already up, so the program keeps a window on the way.
    if (plateau_ && plateau_->isVisible()) plateau_->decharger();
    seance_->ranger();
}

void FluxEcrans::ouvrirChoixTemps(int joueur) {
    EtatJeu& etat = ctx_.etat;
    Notions::preparerEnTete(etat, joueur);
    etat.joueurCourant = joueur;
    // A work of the week the pupils may not change: its tenses, groups and families are
    // the pupil's, and the window that would change them is not shown.
    if (seance_->travailVerrouille(joueur)) {
        seance_->imposerTravail(joueur);
        apresChoixTemps();
        return;
    }
    auto* temps = new choixtemps(ctx_, niveaux_ && niveaux_->parDefaut());
    if (tempsLaisses_[size_t(joueur)]) temps->reprendre(*tempsLaisses_[size_t(joueur)]);
    montrer(temps);
    connect(temps, &choixtemps::suite, this, [this, joueur] {
        tempsLaisses_[size_t(joueur)].reset();
        // Exercises ticked for other notions are not brought back.
        exosLaisses_[size_t(joueur)].reset();
        apresChoixTemps();
    });
    connect(temps, &choixtemps::choixVerbes, this, [this, temps, joueur](int groupe) {
        tempsLaisses_[size_t(joueur)] = temps->coches();
        ouvrirFamilles(groupe);
    });
    // Back: player 2's tenses lead to player 1's, player 1's to the levels.
    connect(temps, &choixtemps::retour, this, [this, temps, joueur] {
        tempsLaisses_[size_t(joueur)] = temps->coches();
        revenirAuxTemps(joueur - 1);
    });
}

void FluxEcrans::apresChoixTemps() {
    const int joueur = ctx_.etat.joueurCourant;
    if (joueur < ctx_.etat.nbJoueurs)
        ouvrirChoixTemps(joueur + 1);
    else
        ouvrirPions();
}

void FluxEcrans::ouvrirFamilles(int groupe) {
    ChoixFamilles* familles = nullptr;
    if (groupe == 1)
        familles = montrer(new groupe10(ctx_));
    else if (groupe == 2)
        familles = montrer(new groupe20(ctx_));
    else
        familles = montrer(new groupe30(ctx_));
    // Back to the tense window of the same player.
    connect(familles, &ChoixFamilles::retour, this,
            [this] { ouvrirChoixTemps(ctx_.etat.joueurCourant == 2 ? 2 : 1); });
}

void FluxEcrans::ouvrirPions() {
    auto* pions = montrer(new param3(ctx_));
    connect(pions, &param3::choixExercices, this, &FluxEcrans::ouvrirExercices);
    connect(pions, &param3::commencer, this, &FluxEcrans::lancerPartie);
    // Back to the last playing player's tenses.
    connect(pions, &param3::retour, this,
            [this] { revenirAuxTemps(ctx_.etat.nbJoueurs == 2 ? 2 : 1); });
}

void FluxEcrans::revenirAuxTemps(int joueur) {
    // A player whose tenses are the locked work of the week has no tense window to go
    // back to: the one before it.
    while (joueur >= 1 && seance_->travailVerrouille(joueur)) --joueur;
    if (joueur >= 1)
        ouvrirChoixTemps(joueur);
    else
        ouvrirNiveaux();
}

void FluxEcrans::ouvrirExercices() {
    if (seance_->unTravailVerrouille() && seance_->classes() &&
        !CodeEnseignant::demander(ctx_.p, *seance_->classes(),
                                  QStringLiteral("pour changer les exercices du travail de la semaine"))) {
        ouvrirPions();
        return;
    }
    const int joueur = ctx_.etat.joueurCourant == 2 ? 2 : 1;
    auto* exercices = new choixExo(ctx_);
    if (exosLaisses_[size_t(joueur)]) exercices->reprendre(*exosLaisses_[size_t(joueur)]);
    montrer(exercices);
    connect(exercices, &choixExo::suite, this, [this, joueur] {
        exosLaisses_[size_t(joueur)].reset();
        ouvrirPions();
    });
    connect(exercices, &choixExo::retour, this, [this, exercices, joueur] {
        exosLaisses_[size_t(joueur)] = exercices->valeurs();
        ouvrirPions();
    });
}

void FluxEcrans::oublierChoixLaisses() {
    tempsLaisses_ = {};
    exosLaisses_ = {};
}

void FluxEcrans::lancerPartie() {
    reglage_ = nullptr;
    oublierChoixLaisses();
    EtatJeu& etat = ctx_.etat;
    if (etat.nbJoueurs != 2) etat.joueurCourant = 1;
    // A board left from an earlier game goes before the new one comes.
    if (plateau_) plateau_->deleteLater();

    // The board (not modal) starts a new game as it loads. Each way out of it announces
    // the next window before the board closes itself, so a window is always up.
    auto* plateau = garder(new tempolino(ctx_));
    plateau->setAttribute(Qt::WA_DeleteOnClose);
    plateau_ = plateau;
    connect(plateau, &tempolino::nouveauJoueur, this, &FluxEcrans::ouvrirNoms);
    connect(plateau, &tempolino::parametres, this, &FluxEcrans::ouvrirNiveaux);
    connect(plateau, &tempolino::quitter, this, &FluxEcrans::fin);
    connect(plateau, &tempolino::finDuJeu, this, &FluxEcrans::fin);
    connect(plateau, &tempolino::aPropos, this, &FluxEcrans::ouvrirAPropos);
    plateau->show();
    // The choices this game is played with are the pupils' from now on.
    seance_->ranger();
    Q_EMIT partieLancee();
}

void FluxEcrans::ouvrirAPropos() {
    frmAbout boite(ctx_, plateau_);
    boite.exec();
}
