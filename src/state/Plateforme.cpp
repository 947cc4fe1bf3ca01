/*
 * Builds integer and character draws on top of aleatoire. Voice callbacks wait in a list until
 * direVoix releases them.
 */
#include "Plateforme.h"

#include <cmath>

int Plateforme::tirage(int n)
{
    if (n <= 0)
        return 0;
    double r = aleatoire();
    // With n = 6 and r = 0.999, floor(5.994) + 1 = 6. The clamp keeps k within 1..n even if r were
    // to reach 1.
    int k = static_cast<int>(std::floor(r * n)) + 1;
    return k > n ? n : (k < 1 ? 1 : k);
}

QString Plateforme::caractereAuHasard(const QString& s)
{
    if (s.isEmpty())
        return QString();
    return s.mid(tirage(int(s.size())) - 1, 1);
}

void Plateforme::attendreVoix(QObject* garde, std::function<void(bool)> suite)
{
    attenteVoix_.append({QPointer<QObject>(garde), std::move(suite)});
}

void Plateforme::direVoix(bool francaise)
{
    // The list is emptied before any call, so a suite that asks again is queued for the next
    // direVoix, not run in this one.
    const auto enAttente = std::exchange(attenteVoix_, {});
    for (const auto& [garde, suite] : enAttente)
        if (garde)
            suite(francaise);
}
