#include "TableCorrection.h"

namespace {
constexpr int largeurUneColonne = 5600;
constexpr int largeurDeuxColonnes = 9600;
constexpr int hautPremiereLigne = 735;
constexpr int pasLigne = 280;
constexpr int hauteurSansLigne = 1400;

bool estPlacee(const QString& tempsDemande, int numSujet) {
    // The imperative has only the persons of Tu, Nous and Vous.
    if (tempsDemande == Temps::imperatif) return numSujet == 2 || numSujet == 5 || numSujet == 6;
    return true;
}
} // namespace

QString TableCorrection::participeMarque(int numSujet, const QString& participeBase,
                                         bool participeEnS) {
    switch (numSujet) {
    case 1:
    case 2:
        return participeBase + QStringLiteral("(e)");
    case 4:
        return participeBase + QStringLiteral("e");
    case 5:
    case 6:
        // A participle already ending in "s" takes nothing for the masculine plural:
        // "assis(es)", since "assis(e)s" would read as "assiss" for boys.
        return participeBase + (participeEnS ? QStringLiteral("(es)") : QStringLiteral("(e)s"));
    case 8:
        return participeBase + QStringLiteral("es");
    default:
        return QString();
    }
}

TableCorrection TableCorrection::construire(Moteur& m) {
    Question& q = m.q;
    const int personneDemandee = q.numPersonne;
    const auto accordDemande = q.accordSujet;
    const QString temps = q.tempsDemande;

    TableCorrection t;
    // Two columns when the tense has a second form for the person asked or for any other:
    // ficeler has ficèle beside ficelle, but only ficelons.
    t.deuxColonnes = !q.autreTerminaison.isEmpty();

    int n = 0;
    for (int i = 1; i <= 16; ++i) {
        if (i == 9 && !t.deuxColonnes) break;
        const int c = i <= 8 ? 0 : 8;
        q.numSujet = i - c;
        const int numSujet = q.numSujet;
        genererQuestion(m);
        if (c == 0 && !q.autreTerminaison.isEmpty()) t.deuxColonnes = true;

        Ligne l;
        l.i = i;
        l.rouge = q.numPersonne == personneDemandee && q.accordSujet == accordDemande;
        l.sujet = q.sujet;
        if (!q.participe.isEmpty() &&
            (q.codeAuxiliaire == QLatin1String("e") || q.codeAuxiliaire == QLatin1String("s"))) {
            const QString marque = participeMarque(numSujet, q.participeBase, q.participeEnS == 1);
            if (!marque.isNull()) q.participe = marque;
        }
        const QChar blanc = QLatin1Char(' ');
        // A person without a second form shows its one form in the second column too.
        const bool autre = c == 8 && !q.autreTerminaison.isEmpty();
        l.verbe = blanc + q.pronomReflechi + blanc + q.auxiliaire + blanc + q.radical +
                  q.voyelleRadical + q.finRadical + (autre ? q.autreTerminaison : q.terminaison) +
                  q.participe;
        if (i == 8) t.hauteur = hauteurSansLigne + pasLigne * n;
        if (estPlacee(temps, numSujet)) {
            l.placee = true;
            l.haut = hautPremiereLigne + pasLigne * n;
            ++n;
        }
        t.lignes.push_back(l);
        if (i == 8) n = 0;
    }
    t.largeur = t.deuxColonnes ? largeurDeuxColonnes : largeurUneColonne;
    return t;
}
