#include "texteaide.h"

#include "help/Contexte.h"

void afficherAide(Contexte&, const QString&, int, int, QWidget*)
{
    // The viewer comes with the help documents.
}
