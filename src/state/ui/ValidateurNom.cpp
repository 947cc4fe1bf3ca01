#include "ValidateurNom.h"

#include "state/NomJoueur.h"

#include <algorithm>

QValidator::State ValidateurNom::validate(QString& texte, int& position) const
{
    if (NomJoueur::longueur(texte) > NomJoueur::longueurMax) {
        texte = NomJoueur::couper(texte);
        position = std::min(position, int(texte.size()));
    }
    return Acceptable;
}
