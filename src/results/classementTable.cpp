#include "classementTable.h"

#include "state/Magasin.h"
#include "state/NomJoueur.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <memory>

namespace {
const QString motPoints = QStringLiteral("pointu");
// The table is read under these spellings and written under the ones above; the store
// does not tell them apart.
const QString motPointsLu = QStringLiteral("Pointu");
const QString motNom = QStringLiteral("nomu");
const QString motDate = QStringLiteral("datef");
const QString motDateLu = QStringLiteral("Datef");
const QString motHeure = QStringLiteral("heuref");

constexpr const char* nomsNiveaux[ClassementTable::nbNiveaux] = {"CP",  "CE1", "CE2",
                                                                 "CM1", "CM2", "ADO"};
} // namespace

int ClassementTable::pointsPourScore(int score) {
    if (score <= 0) return 0;
    // A time under 100 would give a million points or more, which six digits cannot
    // hold: such a result counts as the best the table can show.
    return std::min(100000000 / score, pointsMax);
}

QString ClassementTable::sixChiffres(int points) {
    if (points < 0) return QString();
    return QStringLiteral("%1").arg(std::min(points, pointsMax), 6, 10, QLatin1Char('0'));
}

QString ClassementTable::affichagePoints(int points) {
    if (points < 0) return QString();
    const int p = std::min(points, pointsMax);
    if (p < 1000) return QString::number(p);
    return QString::number(p / 1000) + QLatin1Char(' ') +
           QStringLiteral("%1").arg(p % 1000, 3, 10, QLatin1Char('0'));
}

int ClassementTable::lirePoints(const QString& texte) {
    QString chiffres = texte;
    chiffres.remove(QLatin1Char(' '));
    if (chiffres.isEmpty() || chiffres.size() > 6) return -1;
    for (const QChar c : chiffres)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    return chiffres.toInt();
}

QString ClassementTable::texteNettoye(const QString& texte, int longueurMax) {
    return NomJoueur::couper(NomJoueur::sansControles(texte), longueurMax);
}

QString ClassementTable::dateCourte(const QDateTime& instant) {
    return QLocale(QLocale::French).toString(instant.date(), QLocale::ShortFormat);
}

QString ClassementTable::heureCourte(const QDateTime& instant) {
    return instant.time().toString(QStringLiteral("h:mm"));
}

QString ClassementTable::nomNiveau(int niveau) {
    return QString::fromLatin1(nomsNiveaux[niveauValide(niveau) - 1]);
}

QString ClassementTable::titre(int niveau) {
    return QString(42, QLatin1Char(' ')) + QStringLiteral("Classement des ") + nomNiveau(niveau);
}

int ClassementTable::niveauValide(int niveau) {
    return std::clamp(niveau, 1, nbNiveaux);
}

ClassementTable ClassementTable::lire(const Magasin& magasin, int niveau) {
    const int n = niveauValide(niveau);
    const QString& section = Magasin::sectionClassement;
    ClassementTable table;
    for (int i = 0; i < nbPlaces; ++i) {
        PlaceClassement& place = table.places[i];
        place.points = lirePoints(magasin.lire(section, Magasin::cleClassement(n, motPointsLu, i)));
        if (place.libre()) continue; // a place without valid points is free, whatever else it holds
        place.nom = texteNettoye(magasin.lire(section, Magasin::cleClassement(n, motNom, i)),
                                 longueurNomMax);
        place.date = texteNettoye(magasin.lire(section, Magasin::cleClassement(n, motDateLu, i)),
                                  longueurDateMax);
        place.heure = texteNettoye(magasin.lire(section, Magasin::cleClassement(n, motHeure, i)),
                                   longueurDateMax);
    }
    return table;
}

void ClassementTable::enregistrer(Magasin& magasin, int niveau) const {
    const int n = niveauValide(niveau);
    const QString& section = Magasin::sectionClassement;
    // The forty values reach the disk in one replacement.
    Magasin::Lot lot(magasin);
    for (int i = 0; i < nbPlaces; ++i) {
        const PlaceClassement& place = places[i];
        magasin.ecrire(section, Magasin::cleClassement(n, motPoints, i), sixChiffres(place.points));
        magasin.ecrire(section, Magasin::cleClassement(n, motNom, i), place.nom);
        magasin.ecrire(section, Magasin::cleClassement(n, motDate, i), place.date);
        magasin.ecrire(section, Magasin::cleClassement(n, motHeure, i), place.heure);
    }
}

void ClassementTable::ranger() {
    std::stable_sort(places.begin(), places.end(),
                     [](const PlaceClassement& a, const PlaceClassement& b) {
                         return a.points > b.points; // free places (-1) sink to the end
                     });
}

int ClassementTable::proposer(const PlaceClassement& candidat) {
    if (candidat.libre() || candidat.points <= places[nbPlaces - 1].points) return -1;
    int rang = nbPlaces - 1;
    places[rang] = candidat;
    // The newcomer climbs above every lower result and stays below equal ones: the
    // earlier result keeps the better row.
    while (rang > 0 && places[rang - 1].points < places[rang].points) {
        std::swap(places[rang - 1], places[rang]);
        --rang;
    }
    return rang;
}

ClassementTable::Ouverture ClassementTable::ouvrir(Magasin& magasin, int niveau, int scoreVainqueur,
                                                   const QString& nomVainqueur,
                                                   const QDateTime& maintenant,
                                                   ClassementTable& table) {
    Ouverture ouverture;
    const int n = niveauValide(niveau);
    ouverture.points = pointsPourScore(scoreVainqueur);
    ouverture.resultatPropose = ouverture.points > 0;
    PlaceClassement candidat;
    if (ouverture.resultatPropose) {
        candidat.points = ouverture.points;
        // The name as the board and the victory window show it; the names already in
        // the table keep the spelling they were stored with.
        candidat.nom = texteNettoye(NomJoueur::recaser(nomVainqueur), longueurNomMax);
        candidat.date = dateCourte(maintenant);
        candidat.heure = heureCourte(maintenant);
    }

    // The entry is made on the table as the store holds it at the moment of the save, so
    // that a result another copy of the program saved since this one started stays in
    // it; the rank is the one found the last time the entry was made.
    auto rang = std::make_shared<int>(-1);
    magasin.appliquer([n, candidat, rang](Magasin& m) {
        ClassementTable stockee = lire(m, n);
        // A stored table is normally in order already; ranking first makes sure the result
        // competes with the true tenth place even when the store was edited by hand.
        stockee.ranger();
        *rang = stockee.proposer(candidat);
        stockee.enregistrer(m, n);
    });

    table = lire(magasin, n);
    table.ranger();
    if (ouverture.resultatPropose) {
        ouverture.rang = *rang;
        ouverture.entre = ouverture.rang >= 0;
        ouverture.refus = !ouverture.entre;
    }
    return ouverture;
}
