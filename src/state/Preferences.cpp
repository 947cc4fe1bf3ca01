#include "Preferences.h"

#include "Magasin.h"

namespace {
// A switch reads as its default unless the store holds a clear 0 or 1.
bool lireInterrupteur(const Magasin& m, const QString& cle, bool defaut)
{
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

QString cleLecture(int joueur)
{
    return QStringLiteral("lecture") + QString::number(joueur);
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
    return z == 100 || z == 125 || z == 150 || z == 200 ? z : 0;
}

void Preferences::ecrireZoom(Magasin& m, int pourcent)
{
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
    return lireInterrupteur(m, cleLecture(joueur), false);
}

void Preferences::ecrireLecture(Magasin& m, int joueur, bool actif)
{
    ecrireInterrupteur(m, cleLecture(joueur), actif);
}
