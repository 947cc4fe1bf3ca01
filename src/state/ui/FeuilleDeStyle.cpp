#include "FeuilleDeStyle.h"

#include "Fenetres.h"

#include <QRegularExpression>

QString FeuilleDeStyle::auZoom(const QString& feuille)
{
    static const QRegularExpression taille(QStringLiteral("(\\d+(?:\\.\\d+)?)(pt|px)\\b"));
    QString resultat;
    qsizetype debut = 0;
    for (auto it = taille.globalMatch(feuille); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        resultat += feuille.mid(debut, m.capturedStart() - debut);
        const double valeur = m.captured(1).toDouble();
        // Point sizes keep their fractions; pixel widths (borders) stay whole.
        resultat += m.captured(2) == QLatin1String("pt")
                        ? QString::number(Fenetres::points(valeur), 'f', 2) + QStringLiteral("pt")
                        : QString::number(Fenetres::pixels(int(valeur))) + QStringLiteral("px");
        debut = m.capturedEnd();
    }
    resultat += feuille.mid(debut);
    return resultat;
}
