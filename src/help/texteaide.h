#pragma once

#include <QString>

class QWidget;
struct Contexte;

// Shows the help document docAide ("\1.doc", "about.doc"...) modally in a viewer of
// largeurAide x hauteurAide twips.
void afficherAide(Contexte& ctx, const QString& docAide, int largeurAide, int hauteurAide,
                  QWidget* parent = nullptr);
