#include "FeuilleDeStyle.h"

#include "Fenetres.h"

namespace {
bool chiffre(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
// A letter, a digit or an underscore: a unit followed by one is part of a longer word.
bool dansUnMot(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The size written at i ("18pt", "1.5pt", "2px"): its length, 0 when there is none. The
// fraction is taken when a unit follows it, as a reader of the sheet would.
qsizetype tailleEn(const QString& f, qsizetype i)
{
    qsizetype j = i;
    while (j < f.size() && chiffre(f[j]))
        ++j;
    if (j == i)
        return 0;
    const auto unite = [&f](qsizetype k) {
        if (k + 2 > f.size() || f[k] != QLatin1Char('p') ||
            (f[k + 1] != QLatin1Char('t') && f[k + 1] != QLatin1Char('x')))
            return qsizetype(0);
        return k + 2 < f.size() && dansUnMot(f[k + 2]) ? qsizetype(0) : k + 2;
    };
    if (j + 1 < f.size() && f[j] == QLatin1Char('.') && chiffre(f[j + 1])) {
        qsizetype k = j + 1;
        while (k < f.size() && chiffre(f[k]))
            ++k;
        if (const qsizetype fin = unite(k))
            return fin - i;
    }
    const qsizetype fin = unite(j);
    return fin ? fin - i : 0;
}
} // namespace

QString FeuilleDeStyle::auZoom(const QString& feuille)
{
    QString resultat;
    resultat.reserve(feuille.size() + 16);
    for (qsizetype i = 0; i < feuille.size();) {
        // Tried at every digit, as a search through the sheet would.
        const qsizetype n = chiffre(feuille[i]) ? tailleEn(feuille, i) : 0;
        if (n == 0) {
            resultat += feuille[i++];
            continue;
        }
        const QStringView taille = QStringView(feuille).mid(i, n);
        const double valeur = taille.first(n - 2).toDouble();
        // Point sizes keep their fractions; pixel widths (borders) stay whole.
        resultat += taille.endsWith(QLatin1String("pt"))
                        ? QString::number(Fenetres::points(valeur), 'f', 2) + QStringLiteral("pt")
                        : QString::number(Fenetres::pixels(int(valeur))) + QStringLiteral("px");
        i += n;
    }
    return resultat;
}
