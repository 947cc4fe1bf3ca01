#include "exercises/e07_participe_present/exercice7.h"
#include "exercises/cadre/SansRepetition.h"

#include "exercises/e07_participe_present/JugementExercice7.h"
#include "engine/Moteur.h"
#include "help/Contexte.h"

#include <QLineEdit>

namespace {
// Asks the generator for a present-tense question before the window is built; the flag
// goes back to 0 when the window unloads.
Contexte& questionAuPresent(Contexte& ctx) {
    ctx.q.presentSeul = 1;
    Moteur m = ctx.moteur();
    SansRepetition::question(m);
    return ctx;
}
} // namespace

exercice7::exercice7(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : ExerciceParticipe(
          questionAuPresent(ctx), 7, parent, std::move(afficherStatut),
          {0x0000FFFF, 14.25, 0x00000000, QStringLiteral("Ecris le participe présent du verbe:")}) {
    verbepp->clear();
    placerFenetre();
    poserQuestion();
}

bool exercice7::juger() {
    return JugementExercice7::estJuste(ctx().q, verbepp->text());
}

QString exercice7::correction() const {
    return JugementExercice7::participePresent(ctx().q);
}
