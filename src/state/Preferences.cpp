/*
 * Reads and writes the classroom's choices in the store's preferences section. Switches are stored
 * as "1" or "0" and read back with a default for anything else. zoom accepts only the known sizes,
 * and each per-player key ends in the player number.
 */
#include "Preferences.h"

#include "Magasin.h"

namespace {
// A switch reads as its default unless the store holds a clear 0 or 1.
bool lireInterrupteur(const Magasin& m, const QString& cle, bool defaut)
{
    // The value is trimmed, so " 1" reads as on; "true" or any other text falls back to defaut.
    const QString v = m.lire(Preferences::section, cle).trimmed();
    if (v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("0"))
        return false;
    return defaut;
}

void ecrireInterrupteur(Magasin& m, const QString& cle, bool actif)
{
    m.ecrire(Preferences::section, cle, actif ? QStringLiteral("1") : QStringLiteral("0"));
}

QString cleJoueur(const char* nom, int joueur)
{
    // Any player number other than 2 is filed under 1: cleJoueur("lecture", 3) gives "lecture1".
    return QLatin1String(nom) + QString::number(joueur == 2 ? 2 : 1);
}
} // namespace

bool Preferences::son(const Magasin& m)
{
    return lireInterrupteur(m, QStringLiteral("son"), true);
}

void Preferences::ecrireSon(Magasin& m, bool actif)
{
    ecrireInterrupteur(m, QStringLiteral("son"), actif);
}

int Preferences::zoom(const Magasin& m)
{
    const int z = m.lireNombre(section, QStringLiteral("zoom"), 0);
    // Any other stored number, such as 110, reads as 0, the automatic size.
    return z == 100 || z == 125 || z == 150 || z == 200 ? z : 0;
}

void Preferences::ecrireZoom(Magasin& m, int pourcent)
{
    // Written as given, without the check that zoom applies when reading: writing 110 reads back
    // as 0.
    m.ecrire(section, QStringLiteral("zoom"), QString::number(pourcent));
}

bool Preferences::pleinEcran(const Magasin& m)
{
    return lireInterrupteur(m, QStringLiteral("pleinecran"), false);
}

void Preferences::ecrirePleinEcran(Magasin& m, bool actif)
{
    ecrireInterrupteur(m, QStringLiteral("pleinecran"), actif);
}

bool Preferences::lecture(const Magasin& m, int joueur)
{
    return lireInterrupteur(m, cleJoueur("lecture", joueur), false);
}

void Preferences::ecrireLecture(Magasin& m, int joueur, bool actif)
{
    ecrireInterrupteur(m, cleJoueur("lecture", joueur), actif);
}

bool Preferences::revoir(const Magasin& m, int joueur)
{
    return lireInterrupteur(m, cleJoueur("revoir", joueur), false);
}

void Preferences::ecrireRevoir(Magasin& m, int joueur, bool actif)
{
    ecrireInterrupteur(m, cleJoueur("revoir", joueur), actif);
}
