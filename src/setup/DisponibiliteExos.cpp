/*
 * Decides for each exercise whether the player's ticked notions, tense codes and filled groups
 * make it possible. It also gives the pupil a French reason when they do not, and writes the
 * outcome into choixExos. appliquer first computes the filled groups, then runs disponible for
 * exercises 1..19. raison covers exactly the numbers that disponible can refuse, so a refused
 * exercise always has a message.
 */
#include "DisponibiliteExos.h"

#include "Familles.h"
#include "state/EtatJeu.h"

bool DisponibiliteExos::disponible(int numero, const std::array<int, 21>& n, const QString& temps,
                                   const QString& groupes) {
    // Only a notion value of exactly 1 counts as ticked.
    auto coche = [&n](int a) { return n[size_t(a)] == 1; };
    switch (numero) {
    case 3:
    case 10:
        return coche(3); // infinitive
    case 4:
        // Counts tense codes, one letter each: "ab" passes, "a" does not.
        return temps.size() >= 2;
    case 5: // a compound tense
        return coche(9) || coche(11) || coche(12) || coche(13);
    case 6:
        return coche(5); // past participle
    case 7:
        return coche(4); // present participle
    case 8:              // not the imperative alone, nor the subjunctive alone
        // Only these exact single-code texts fail; a second code, as in "bc", makes the exercise
        // available.
        return temps != QLatin1String("c") && temps != QLatin1String("b");
    case 9:
        return temps != QLatin1String("c");
    case 11:
    case 19:
        // Counts filled groups, not ticked ones: two ticked groups with one of them empty give
        // size 1 and refuse the exercise.
        return groupes.size() >= 2;
    case 14:
        return coche(3) && coche(5);
    case 16: // future and present, with imperfect or passé composé
        return coche(7) && coche(6) && (coche(8) || coche(9));
    default:
        return true; // 1, 2, 12, 13, 15, 17, 18
    }
}

QString DisponibiliteExos::raison(int numero) {
    // %1 takes the number, so 14 gives "L'exercice 14 " before the reason.
    const QString debut = QStringLiteral("L'exercice %1 ").arg(numero);
    switch (numero) {
    case 3:
    case 10:
        return debut + QStringLiteral("demande l'infinitif : coche « Infinitif » dans le "
                                      "choix des temps.");
    case 4:
        return debut + QStringLiteral("demande au moins deux temps : coche un deuxième temps "
                                      "dans le choix des temps.");
    case 5:
        return debut + QStringLiteral("demande un temps composé : coche le passé composé, le "
                                      "plus-que-parfait, le futur antérieur ou le passé "
                                      "antérieur dans le choix des temps.");
    case 6:
        return debut + QStringLiteral("demande le participe passé : coche « Participe passé » "
                                      "dans le choix des temps.");
    case 7:
        return debut + QStringLiteral("demande le participe présent : coche « Participe "
                                      "présent » dans le choix des temps.");
    case 8:
        return debut + QStringLiteral("ne se fait pas avec l'impératif seul ni avec le "
                                      "subjonctif seul : coche un autre temps dans le choix "
                                      "des temps.");
    case 9:
        return debut + QStringLiteral("ne se fait pas avec l'impératif seul, qui n'a pas de "
                                      "sujet : coche un autre temps dans le choix des temps.");
    case 11:
    case 19:
        return debut + QStringLiteral("demande des verbes d'au moins deux groupes : coche un "
                                      "deuxième groupe et choisis-y des verbes dans le choix "
                                      "des temps.");
    case 14:
        return debut + QStringLiteral("demande l'infinitif et le participe passé : coche les "
                                      "deux dans le choix des temps.");
    case 16:
        return debut + QStringLiteral("demande le présent, le futur et l'imparfait ou le passé "
                                      "composé : coche-les dans le choix des temps.");
    default:
        // Empty exactly for the numbers disponible never refuses.
        return QString();
    }
}

QString DisponibiliteExos::groupesGarnis(const EtatJeu& etat, int j) {
    QString garnis;
    for (QChar g : etat.groupesJoueur[j]) {
        // 'a' gives group 1, 'b' 2 and 'c' 3; any other character falls outside 1..3 and is
        // skipped.
        const int groupe = g.unicode() - 'a' + 1;
        if (groupe >= 1 && groupe <= 3 && !Familles::codesCoches(etat, groupe, j).isEmpty())
            garnis += g;
    }
    return garnis;
}

void DisponibiliteExos::appliquer(EtatJeu& etat, int j) {
    // A group ticked with no family gives no verb: exercises 11 and 19 would have one
    // group only to ask about.
    const QString garnis = groupesGarnis(etat, j);
    for (int numero = 1; numero <= 19; ++numero) {
        // Exercise numero sits at index numero - 1.
        int& v = etat.choixExos[j][size_t(numero - 1)];
        if (disponible(numero, etat.notionsChoisies[j], etat.tempsJoueur[j], garnis)) {
            // Only the mark 3 is lifted. For example, exercise 5 marked 3 while no compound tense
            // was ticked becomes 1 once one is, while a 0 stays 0.
            if (v == 3) v = 1;
        } else {
            // This overwrites a 1 too; the exercise comes back as 1 when it is available again.
            v = 3;
        }
    }
}
