/*
 * Lists every window of the program, each with a factory that builds it on a BancDEssai the way
 * the game does, so sweeping tests can walk the rows by index. preparerJoueurs fills the bench's
 * game state with a two-player game where every group, tense and exercise is chosen; tests call it
 * before running a factory. Most rows return the window they build. The imprimerc row instead
 * records an error and returns null, and fenetreDe then hands back the bench's own error-record
 * window. The class rows build a ClasseDEssai in the bench's folder, and the exercise rows draw a
 * question before building exercise n through RegistreExercices.
 */
#pragma once

// Every window of the program, built the way the game builds it, for the tests that sweep
// them all (readability, display size): one row per window, the nineteen exercises included,
// over a two-player game with every choice made.
#include "BancDEssai.h"

#include "app/accueil.h"
#include "app/frmAbout.h"
#include "app/salutrv.h"
#include "board/tempolino.h"
#include "board/tirageExercice.h"
#include "classe/BoutonsEleves.h"
#include "classe/MaClasse.h"
#include "classe/TravailDeLaSemaine.h"
#include "fiches/FicheExercices.h"
#include "exercises/RegistreExercices.h"
#include "help/Conjugueur.h"
#include "help/aide.h"
#include "help/texteaide.h"
#include "results/SuiviEleves.h"
#include "results/classement.h"
#include "results/victoire.h"
#include "setup/Parametrage.h"
#include "setup/choixExo.h"
#include "setup/choixtemps.h"
#include "setup/groupe10.h"
#include "setup/groupe20.h"
#include "setup/groupe30.h"
#include "setup/param3.h"
#include "setup/parametres.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/Classes.h"

#include <QList>
#include <functional>
#include <memory>

namespace FenetresDuJeu {
using Fabrique = std::function<std::unique_ptr<QWidget>(BancDEssai&)>;

// A class of 35 pupils with long names, in a progress book that lives as long as the
// window it is given to.
struct ClasseDEssai : QObject {
    // Declared before classes, which is built on it. Members are constructed in declaration order,
    // so swapping the two would hand classes a book not yet built.
    CarnetSuivi carnet;
    Classes classes{carnet};
    qint64 classe = 0;
    explicit ClasseDEssai(BancDEssai& b)
        : carnet(b.dossier.filePath(QStringLiteral("suivi.sqlite")), nullptr) {
        // The class id is 0 when creation fails, and the pupils below are then added under id 0.
        classe = classes.creerClasse(QStringLiteral("CM1 de Mme Martin"), QStringLiteral("CM1")).value_or(0);
        const QStringList prenoms = {
            QStringLiteral("Marie-Charlotte"), QStringLiteral("Jean-Baptiste"), QStringLiteral("Léa"),
            QStringLiteral("Maximilien"),      QStringLiteral("Anne-Sophie"),   QStringLiteral("Tom"),
            QStringLiteral("Gwendoline")};
        // The seven first names repeat five times, and the surname letter rises every seven
        // pupils: pupil 0 gets 'A', pupil 7 gets 'B', and pupil 34 gets 'A' + 4, that is 'E'.
        for (int i = 0; i < 35; ++i)
            classes.ajouterEleve(classe, prenoms.at(i % prenoms.size()), QString(QChar(u'A' + i / 7)));
    }
};

// The choices a CE2 player gets by default, so every window has something to show.
inline void preparerJoueurs(BancDEssai& b) {
    b.etat.nbJoueurs = 2;
    b.etat.nomJoueur1 = QStringLiteral("Alizé");
    b.etat.nomJoueur2 = QStringLiteral("Mohamed");
    // Players are indexed from 1, so both loop passes match nbJoueurs = 2.
    for (int j = 1; j <= 2; ++j) {
        b.etat.groupesJoueur[j] = QStringLiteral("abc");
        b.etat.tempsJoueur[j] = QStringLiteral("abcdefghijk");
        b.etat.verbesGroupe1[j] = QStringLiteral("a");
        b.etat.verbesGroupe2[j] = QStringLiteral("a");
        b.etat.verbesGroupe3[j] = QStringLiteral("g");
        // Nineteen letters, a through s, one per exercise.
        b.etat.exosJoueur[j] = QStringLiteral("abcdefghijklmnopqrs");
        b.etat.niveauJoueur[j] = 3;
    }
    // Every notion is chosen for both players.
    b.etat.notionsChoisies[1].fill(1);
    b.etat.notionsChoisies[2].fill(1);
    b.etat.nomVainqueur = b.etat.nomJoueur1;
    b.etat.scoreVainqueur = 4200;
}

struct Ligne {
    const char* nom;
    Fabrique fabrique;
};

// Rows come in a fixed order: tests take the row index from the data columns and call fenetres()
// again with it, so both calls must give the same list.
inline QList<Ligne> fenetres() {
    QList<Ligne> l = {
        {"accueil", [](BancDEssai& b) { return std::make_unique<accueil>(*b.ctx); }},
        {"salutrv", [](BancDEssai& b) { return std::make_unique<salutrv>(*b.ctx); }},
        {"frmAbout", [](BancDEssai& b) { return std::make_unique<frmAbout>(*b.ctx); }},
        {"parametres", [](BancDEssai& b) { return std::make_unique<parametres>(*b.ctx); }},
        {"Parametrage", [](BancDEssai& b) { return std::make_unique<Parametrage>(*b.ctx); }},
        {"choixtemps", [](BancDEssai& b) { return std::make_unique<choixtemps>(*b.ctx, true); }},
        {"groupe10", [](BancDEssai& b) { return std::make_unique<groupe10>(*b.ctx); }},
        {"groupe20", [](BancDEssai& b) { return std::make_unique<groupe20>(*b.ctx); }},
        {"groupe30", [](BancDEssai& b) { return std::make_unique<groupe30>(*b.ctx); }},
        {"choixExo", [](BancDEssai& b) { return std::make_unique<choixExo>(*b.ctx); }},
        {"param3", [](BancDEssai& b) { return std::make_unique<param3>(*b.ctx); }},
        {"tempolino", [](BancDEssai& b) { return std::make_unique<tempolino>(*b.ctx); }},
        {"aide", [](BancDEssai& b) { return std::make_unique<aide>(*b.ctx); }},
        {"texteaide",
         [](BancDEssai& b) {
             return std::make_unique<texteaide>(*b.ctx, QStringLiteral("\\1.doc"), 7920, 4740);
         }},
        {"imprimerc",
         [](BancDEssai& b) {
             // This row builds no window of its own. It notes one error on the bench's record and
             // returns null, which fenetreDe resolves to that record's window.
             b.erreurs->noteErreur(1, QStringLiteral("Ecris le verbe"), 0, 1);
             return std::unique_ptr<QWidget>();
         }},
        {"Conjugueur",
         [](BancDEssai& b) {
             auto w = std::make_unique<Conjugueur>(*b.ctx);
             w->chercher(QStringLiteral("payer"));
             return w;
         }},
        {"victoire", [](BancDEssai& b) { return std::make_unique<victoire>(*b.ctx); }},
        {"classement", [](BancDEssai& b) { return std::make_unique<classement>(*b.ctx); }},
        {"SuiviEleves", [](BancDEssai& b) { return std::make_unique<SuiviEleves>(*b.ctx); }},
        {"FicheExercices", [](BancDEssai& b) { return std::make_unique<FicheExercices>(*b.ctx); }},
        {"BoutonsEleves",
         [](BancDEssai& b) {
             ClasseDEssai donnees(b);
             return std::make_unique<BoutonsEleves>(*b.ctx, *donnees.classes.classe(donnees.classe),
                                                    donnees.classes.eleves(donnees.classe));
         }},
        {"MaClasse",
         [](BancDEssai& b) {
             // The class data is made on the heap and parented to the window, so it lives as long
             // as the window and is deleted with it.
             auto* donnees = new ClasseDEssai(b);
             auto w = std::make_unique<MaClasse>(*b.ctx, donnees->classes);
             donnees->setParent(w.get());
             return w;
         }},
        {"TravailDeLaSemaine",
         [](BancDEssai& b) {
             // Same lifetime as for MaClasse: the window owns the class data through setParent,
             // and the week's work points at that class.
             auto* donnees = new ClasseDEssai(b);
             TravailSemaine t;
             t.classe = donnees->classe;
             auto w = std::make_unique<TravailDeLaSemaine>(*b.ctx, donnees->classes, t);
             donnees->setParent(w.get());
             return w;
         }},
    };
    static const char* const exercices[] = {
        "exercice 1",  "exercice 2",  "exercice 3",  "exercice 4",  "exercice 5",
        "exercice 6",  "exercice 7",  "exercice 8",  "exercice 9",  "exercice 10",
        "exercice 11", "exercice 12", "exercice 13", "exercice 14", "exercice 15",
        "exercice 16", "exercice 17", "exercice 18", "exercice 19"};
    // Each row captures n by value. The first player's exercise list becomes the single letter of
    // exercise n, so n = 4 gives "d".
    for (int n = 1; n <= 19; ++n)
        l.append({exercices[n - 1], [n](BancDEssai& b) {
                      b.etat.exosJoueur[1] = QString(QChar(u'a' + n - 1));
                      // The predicate accepts any exercise, so the draw is limited only by the
                      // one-letter list.
                      TirageExercice::tirer(b.etat, b.q, b.p, [](int) { return true; });
                      std::unique_ptr<QWidget> w =
                          RegistreExercices::fabrique(n)(*b.ctx, nullptr, b.statut());
                      return w;
                  }});
    return l;
}

// The window a row builds: its own, or the error-record window the bench keeps.
inline QWidget* fenetreDe(BancDEssai& b, const std::unique_ptr<QWidget>& propre) {
    // A null own window means the row was the imprimerc row.
    return propre ? propre.get() : static_cast<QWidget*>(b.erreurs.get());
}
} // namespace FenetresDuJeu
