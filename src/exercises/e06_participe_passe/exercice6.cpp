/*
 * Sets up the shared participle window for exercise 6 through ExerciceParticipe's settings and
 * caps the box at 30 characters. It places the window before asking the question. Judging and
 * correction both use the plain participePasse.
 */
#include "exercises/e06_participe_passe/exercice6.h"

#include "exercises/e06_participe_passe/JugementExercice6.h"
#include "help/Contexte.h"

#include <QLineEdit>

exercice6::exercice6(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : ExerciceParticipe(
          ctx, 6, parent, std::move(afficherStatut),
          {0x00C0FFFF, 15.75, 0x00404040, QStringLiteral("Ecris le participe passé du verbe:")}) {
    verbepp->setMaxLength(30);
    verbepp->setToolTip(QStringLiteral("Ecris ici le verbe"));
    placerFenetre();
    poserQuestion();
}

bool exercice6::juger() {
    return JugementExercice6::estJuste(ctx().q, verbepp->text());
}

QString exercice6::correction() const {
    return ctx().q.participePasse;
}
