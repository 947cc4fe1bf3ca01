#pragma once

#include <QString>

// The maker's details shown on the welcome and credits windows and in the about box.
namespace Coordonnees {
inline const QString titre = QStringLiteral("Tempolino");
// "Version 1.0.0": the program's version, the one the build and the package are given.
extern const QString version;
// "1.0.0".
extern const QString numeroVersion;
inline const QString description =
    QStringLiteral("Un jeu de l'oie pour apprendre à conjuguer les verbes.");
inline const QString auteur = QStringLiteral("l'équipe Tempolino");
inline const QString adressePostale = QStringLiteral("12 rue des Écoliers\n75005 Paris");
inline const QString courriel = QStringLiteral("contact@tempolino.fr");
inline const QString siteWeb = QStringLiteral("https://tempolino.fr");
inline const QString annees = QStringLiteral("2000 - 2026");
} // namespace Coordonnees
