#pragma once

#include "help/Contexte.h"
#include "help/imprimerc.h"
#include "state/EtatJeu.h"
#include "state/Magasin.h"
#include "state/Question.h"
#include "state/ui/PlateformeQt.h"
#include "suivi/CarnetSuivi.h"

#include <memory>

class FluxEcrans;

// The running program: owns the game state, the question record, the platform, the
// settings store, the error records and the pupils' progress book for the whole run, and
// the screen flow.
class Application {
public:
    Application();
    ~Application();

    // Checks the screen and shows the welcome window; false when the program must end.
    bool demarrer();

private:
    EtatJeu etat_;
    Question question_;
    PlateformeQt plateforme_;
    Magasin magasin_;
    imprimerc erreurs_;
    CarnetSuivi carnet_;
    Contexte contexte_;
    std::unique_ptr<FluxEcrans> flux_;
};
