#include "ValidateurNom.h"

#include "state/NomJoueur.h"

#include <algorithm>

QValidator::State ValidateurNom::validate(QString& texte, int& position) const
{
    // Invisible marks pasted with a name go at once: the box itself would show it backwards.
    const QString propre = NomJoueur::sansFormatage(texte);
    if (propre.size() != texte.size()) {
        position = int(NomJoueur::sansFormatage(texte.left(position)).size());
        texte = propre;
    }
    if (NomJoueur::longueur(texte) > NomJoueur::longueurMax) {
        texte = NomJoueur::couper(texte);
        position = std::min(position, int(texte.size()));
    }
    return Acceptable;
}
