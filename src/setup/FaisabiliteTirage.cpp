/*
 * Applies the draw's suitability rules so that game start can check that at least one chosen
 * exercise can ever be asked. convient judges one exercise against one tense label. possible tries
 * each tense code through Temps::libelle. lettresPossibles filters the exercise letters, and refus
 * builds the pupil's message only when that filter leaves nothing.
 */
#include "FaisabiliteTirage.h"

#include "state/Question.h"

#include <QList>

namespace {
int numeroDeLettre(QChar lettre) {
    // 'a' gives 1 and 's' gives 19; any other character gives 0, which callers skip.
    const int n = lettre.unicode() - 96;
    return n >= 1 && n <= 19 ? n : 0;
}

// "l'exercice 13" or "les exercices 8, 9 et 13".
QString exercices(const QList<int>& numeros) {
    if (numeros.size() == 1) return QStringLiteral("l'exercice %1").arg(numeros.first());
    QString t = QStringLiteral("les exercices ");
    for (qsizetype i = 0; i < numeros.size(); ++i) {
        // Items are separated by ", " and the last one by " et ", so {8, 9, 13} gives "8, 9 et
        // 13".
        if (i > 0)
            t += i + 1 == numeros.size() ? QStringLiteral(" et ") : QStringLiteral(", ");
        t += QString::number(numeros.at(i));
    }
    return t;
}
} // namespace

bool FaisabiliteTirage::convient(int numExercice, const QString& tempsDemande) {
    if (numExercice == 5) return Temps::estCompose(tempsDemande);
    if (numExercice == 8 || numExercice == 9 || numExercice == 13)
        return tempsDemande != Temps::imperatif;
    return true;
}

bool FaisabiliteTirage::possible(int numExercice, const QString& codesTemps) {
    // With no tense at all the generator leaves the tense empty, and the draw judges that.
    if (codesTemps.isEmpty()) return convient(numExercice, QString());
    for (QChar c : codesTemps) {
        const QString libelle = Temps::libelle(QString(c));
        // Codes without a label are ignored, and one suitable tense is enough.
        if (!libelle.isEmpty() && convient(numExercice, libelle)) return true;
    }
    return false;
}

QString FaisabiliteTirage::lettresPossibles(const QString& exos, const QString& codesTemps) {
    QString lettres;
    for (QChar c : exos) {
        const int n = numeroDeLettre(c);
        if (n != 0 && possible(n, codesTemps)) lettres += c;
    }
    return lettres;
}

QString FaisabiliteTirage::refus(const QString& nom, const QString& exos,
                                 const QString& codesTemps) {
    // No message when nothing is chosen, which DebutPartie reports on its own, or when at least
    // one exercise can be drawn.
    if (exos.isEmpty() || !lettresPossibles(exos, codesTemps).isEmpty()) return QString();
    // Each exercise once, in increasing order, under the reason the draw refuses it.
    QList<int> sansCompose;
    QList<int> sansImperatif;
    for (int n = 1; n <= 19; ++n) {
        // Letter 96 + n is exercise n. Exercise 5 goes under the compound-tense reason, and every
        // other chosen one goes under the imperative reason.
        if (!exos.contains(QChar(char16_t(96 + n)))) continue;
        (n == 5 ? sansCompose : sansImperatif) << n;
    }
    QString raisons;
    if (!sansCompose.isEmpty())
        raisons += QStringLiteral("\r\n ") + exercices(sansCompose) +
                   QStringLiteral(" demande un temps composé (passé composé, plus-que-parfait, "
                                  "futur antérieur ou passé antérieur) ;");
    if (!sansImperatif.isEmpty())
        raisons += QStringLiteral("\r\n ") + exercices(sansImperatif) +
                   (sansImperatif.size() == 1 ? QStringLiteral(" ne se pose pas à l'impératif ;")
                                              : QStringLiteral(" ne se posent pas à l'impératif ;"));
    // Drops the trailing " ;" of the last reason so that the list ends with a full stop.
    raisons.chop(2);
    raisons += QLatin1Char('.');
    return QStringLiteral("Avec les temps choisis pour ") + nom +
           QStringLiteral(", aucun de ses exercices ne peut être posé :") + raisons +
           QStringLiteral("\r\n\r\n Ferme cette fenêtre et coche d'autres temps, ou clique sur "
                          "« Choix des exercices » pour en choisir d'autres.");
}
