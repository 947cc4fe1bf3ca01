#include "TableCorrection.h"

#include "engine/Assemblage.h"
#include "engine/FormesAdmises.h"

#include <QRegularExpression>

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

TableCorrection::Forme TableCorrection::forme(const Question& q, int numSujet, bool autre) {
    Forme f;
    const QChar blanc = QLatin1Char(' ');
    f.pronom = blanc + q.pronomReflechi + blanc;
    f.auxiliaire = q.auxiliaire;
    f.radical = blanc + q.radical + q.voyelleRadical + q.finRadical;
    f.terminaison = autre ? q.autreTerminaison : q.terminaison;
    f.participe = q.participe;
    // A participle the engine does not make agree (nous nous sommes approprié ce jouet:
    // the object comes after) takes no mark either.
    if (!q.participe.isEmpty() && q.accordEtre == 1 &&
        (q.codeAuxiliaire == QLatin1String("e") || q.codeAuxiliaire == QLatin1String("s"))) {
        const QString marque = participeMarque(numSujet, q.participeBase, q.participeEnS == 1);
        if (!marque.isNull()) f.participe = marque;
    }
    return f;
}

TableCorrection::Forme TableCorrection::formeAutreAuxiliaire(const Question& q, int numSujet) {
    Forme f = forme(q, numSujet, false);
    const int autre = FormesAdmises::autreAuxiliaire(q);
    if (autre == 0) return f;
    Question c = q;
    f.auxiliaire = conjuguerAuxiliaire(c, Temps::marqueurCompose(q.tempsDemande), autre);
    f.participe = q.participeBase;
    if (autre == 2) {
        const QString marque = participeMarque(numSujet, q.participeBase, q.participeEnS == 1);
        if (!marque.isNull())
            f.participe = marque;
        else if (numSujet == 7 && q.participeEnS != 1)
            f.participe = q.participeBase + QLatin1Char('s');
    }
    return f;
}

QString TableCorrection::accoleApresApostrophe(const QString& sujet, const QString& verbe) {
    static const QRegularExpression apresApostrophe(QStringLiteral("' +"));
    QString texte = verbe;
    texte.replace(apresApostrophe, QStringLiteral("'"));
    if (sujet.endsWith(QLatin1Char('\''))) {
        qsizetype debut = 0;
        while (debut < texte.size() && texte.at(debut) == QLatin1Char(' ')) ++debut;
        texte.remove(0, debut);
    }
    return texte;
}

TableCorrection TableCorrection::construire(Moteur& m) {
    Question& q = m.q;
    const int personneDemandee = q.numPersonne;
    const auto accordDemande = q.accordSujet;
    const QString temps = q.tempsDemande;

    TableCorrection t;
    // Two columns when the tense has a second form for the person asked or for any other:
    // ficeler has ficèle beside ficelle, but only ficelons.
    t.deuxColonnes = !q.autreTerminaison.isEmpty() || FormesAdmises::autreAuxiliaire(q) != 0;

    int n = 0;
    for (int i = 1; i <= 16; ++i) {
        if (i == 9 && !t.deuxColonnes) break;
        const int c = i <= 8 ? 0 : 8;
        q.numSujet = i - c;
        const int numSujet = q.numSujet;
        genererQuestion(m);
        const bool autreAuxiliaire = FormesAdmises::autreAuxiliaire(q) != 0;
        if (c == 0 && (!q.autreTerminaison.isEmpty() || autreAuxiliaire)) t.deuxColonnes = true;

        Ligne l;
        l.i = i;
        l.rouge = q.numPersonne == personneDemandee && q.accordSujet == accordDemande;
        l.sujet = q.sujet;
        // A person without a second form shows its one form in the second column too.
        const Forme f = c == 8 && autreAuxiliaire
                            ? formeAutreAuxiliaire(q, numSujet)
                            : forme(q, numSujet, c == 8 && !q.autreTerminaison.isEmpty());
        // "Je" as the other auxiliary asks: je suis accouru beside j'ai accouru.
        if (c == 8 && autreAuxiliaire && numSujet == 1)
            l.sujet = jeSElideDevant(QStringLiteral("Je"), f.texte().trimmed())
                          ? QStringLiteral("J'")
                          : QStringLiteral("Je");
        q.participe = f.participe;
        l.verbe = f.texte();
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
