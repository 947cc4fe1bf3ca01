#include "DisponibiliteExos.h"

#include "Familles.h"
#include "state/EtatJeu.h"

bool DisponibiliteExos::disponible(int numero, const std::array<int, 21>& n, const QString& temps,
                                   const QString& groupes) {
    auto coche = [&n](int a) { return n[size_t(a)] == 1; };
    switch (numero) {
    case 3:
    case 10:
        return coche(3); // infinitive
    case 4:
        return temps.size() >= 2;
    case 5: // a compound tense
        return coche(9) || coche(11) || coche(12) || coche(13);
    case 6:
        return coche(5); // past participle
    case 7:
        return coche(4); // present participle
    case 8:              // not the imperative alone, nor the subjunctive alone
        return temps != QLatin1String("c") && temps != QLatin1String("b");
    case 9:
        return temps != QLatin1String("c");
    case 11:
    case 19:
        return groupes.size() >= 2;
    case 14:
        return coche(3) && coche(5);
    case 16: // future and present, with imperfect or passé composé
        return coche(7) && coche(6) && (coche(8) || coche(9));
    default:
        return true; // 1, 2, 12, 13, 15, 17, 18
    }
}

QString DisponibiliteExos::groupesGarnis(const EtatJeu& etat, int j) {
    QString garnis;
    for (QChar g : etat.groupesJoueur[j]) {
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
        int& v = etat.choixExos[j][size_t(numero - 1)];
        if (disponible(numero, etat.notionsChoisies[j], etat.tempsJoueur[j], garnis)) {
            if (v == 3) v = 1;
        } else {
            v = 3;
        }
    }
}
