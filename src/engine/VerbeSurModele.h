#pragma once

#include "engine/VerbeCatalogue.h"

#include <QString>
#include <QStringList>

#include <optional>

// A first-group verb the program has no row for (télécharger), conjugated on the model
// its ending gives: -cer like avancer, -ger like manger, -éger like protéger, -ayer like
// payer, -oyer and -uyer like nettoyer, -eler and -eter like jeter or appeler (the few that
// take a grave accent instead, like acheter or geler), e + consonant + er like lever,
// é + consonant + er like céder, the rest like aimer. aller and the compounds of envoyer
// are irregular and have no model. The ending alone decides: whether the word is a French
// verb at all is for the caller to check (premier ends in -ier too).
struct VerbeSurModele {
    VerbeCatalogue verbe; // ligne -1, with avoir, the stem pieces of its family
    QString modele;       // the program's verb it is conjugated like

    // Nothing when the text is not an infinitive in -er of lower-case letters, or names
    // an irregular verb.
    static std::optional<VerbeSurModele> construire(const QString& infinitif);

    // A few conjugated forms (the past participle, "il" at the present and the imparfait)
    // a word list can be asked for, to tell a verb from a word that only looks like one.
    QStringList formesTemoins() const;
};
