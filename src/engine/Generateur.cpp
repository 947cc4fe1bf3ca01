#include "engine/Assemblage.h"
#include "engine/Famille.h"
#include "engine/TexteFixe.h"
#include "engine/FamillesGroupe1.h"
#include "engine/FamillesGroupe2.h"
#include "engine/FamillesGroupe3.h"
#include "engine/Moteur.h"

namespace {
// A family that refuses the tense drawn (devoir at the imperative...) makes the
// generator try again; after this many refusals the present tense is taken, which
// every family has.
constexpr int essaisMaximum = 60;

int joueur(const Moteur& m)
{
    return m.etat.joueurCourant == 2 ? 2 : 1;
}

const QString& codesFamilles(const Moteur& m, QChar groupe)
{
    const int j = joueur(m);
    if (groupe == QLatin1Char('b'))
        return m.etat.verbesGroupe2[j];
    if (groupe == QLatin1Char('c'))
        return m.etat.verbesGroupe3[j];
    return m.etat.verbesGroupe1[j];
}

} // namespace

void viderPieces(Question& q)
{
    q.participeEnS = 0;
    q.deuxReponses = 0;
    q.pronomReflechi.clear();
    q.participe.clear();
    q.auxiliaire.clear();
    q.pronomInfinitif.clear();
    q.terminaison.clear();
    q.voyelleRadical.clear();
    q.radical.clear();
    q.finRadical.clear();
    q.infinitif.clear();
    q.complement.clear();
    q.autreTerminaison.clear();
    q.autreReponse.clear();
}

namespace {

// One attempt; false when the family asked for a new question.
bool essayer(Moteur& m)
{
    Question& q = m.q;
    m.p.reinitialiserHasard();
    if (q.modeCorrection == 0)
        viderPieces(q);
    if (q.garderTemps == 0) {
        tirerGroupe(m);
        if (q.quatreTemps == 1 || q.presentSeul == 1) {
            // A new tense: the imperative's person wording of an earlier question must
            // not stay behind.
            q.personneImperatif.clear();
            if (q.quatreTemps == 1)
                q.tempsDemande = Temps::libelle(lettreAuHasard(m.p, QStringLiteral("defg")));
            else
                q.tempsDemande = Temps::present;
        } else {
            tirerTemps(m);
        }
    }
    tirerSujet(m);
    if (q.codeGroupe.isEmpty())
        return true;
    const QChar groupe = q.codeGroupe.at(0);
    if (q.garderTemps == 0) {
        if (groupe != QLatin1Char('a'))
            m.p.reinitialiserHasard();
        q.codeVerbe = lettreAuHasard(m.p, codesFamilles(m, groupe));
    }
    if (q.codeVerbe.isEmpty())
        return true;
    if (ProcedureFamille famille = procedureFamille(groupe, q.codeVerbe.at(0)))
        return famille(m);
    return true;
}

void terminer(Moteur& m)
{
    Question& q = m.q;
    if (accordAChoisir(q)) {
        const QString candidats = candidatsAccord(q);
        m.p.reinitialiserHasard();
        q.codeAccord = lettreAuHasard(m.p, candidats);
        appliquerAccord(q);
    }
    assemblerReponse(q);
}
} // namespace

bool accordAChoisir(const Question& q)
{
    return q.accordEtre == 1 && q.typeAuxiliaire == 2 && !q.participe.isEmpty();
}

ProcedureFamille procedureFamille(QChar groupe, QChar code)
{
    const EntreeFamille* e = entreeFamille(groupe, code);
    return e ? e->procedure : nullptr;
}

const EntreeFamille* entreeFamille(QChar groupe, QChar code)
{
    const std::vector<EntreeFamille>* listes[3] = {nullptr, nullptr, nullptr};
    if (groupe == QLatin1Char('a'))
        listes[0] = &famillesGroupe1();
    else if (groupe == QLatin1Char('b'))
        listes[0] = &famillesGroupe2();
    else if (groupe == QLatin1Char('c')) {
        listes[0] = &famillesGroupe3Ir();
        listes[1] = &famillesGroupe3Re();
    }
    for (const auto* liste : listes) {
        if (!liste)
            continue;
        for (const EntreeFamille& e : *liste)
            if (QLatin1Char(e.code) == code)
                return &e;
    }
    return nullptr;
}

void tirerGroupe(Moteur& m)
{
    // A group checked on the tense window whose family selection ended empty has no verb
    // to give: it is left out of the draw (unless every group is in that case).
    const QString& groupes = m.etat.groupesJoueur[joueur(m)];
    bool tousGarnis = true;
    for (QChar g : groupes)
        tousGarnis = tousGarnis && !codesFamilles(m, g).isEmpty();
    if (tousGarnis) {
        m.q.codeGroupe = lettreAuHasard(m.p, groupes);
        return;
    }
    QString garnis;
    for (QChar g : groupes)
        if (!codesFamilles(m, g).isEmpty())
            garnis += g;
    m.q.codeGroupe = lettreAuHasard(m.p, garnis.isEmpty() ? groupes : garnis);
}

void tirerTemps(Moteur& m)
{
    Question& q = m.q;
    q.personneImperatif.clear();
    q.numPersonne = 0;
    q.auxiliaire.clear();
    q.participe.clear();
    q.radical.clear();
    q.terminaison.clear();
    if (q.garderTemps == 0)
        q.tempsDemande = Temps::libelle(lettreAuHasard(m.p, m.etat.tempsJoueur[joueur(m)]));
}

void tirerSujet(Moteur& m)
{
    Question& q = m.q;
    m.p.reinitialiserHasard();
    const int j = joueur(m);
    const int nombre = m.etat.difficulteJoueur[j] == Difficulte::NiveauI ? 12 : 37;
    poserSujet(m.etat, q, q.modeCorrection == 0 ? m.p.tirage(nombre) : q.numSujet);
}

void poserSujet(const EtatJeu& etat, Question& q, int numSujet)
{
    q.accordSujet = {};
    const int j = etat.joueurCourant == 2 ? 2 : 1;
    q.nbSujets[j] = etat.difficulteJoueur[j] == Difficulte::NiveauI ? 12 : 37;
    q.numSujet = numSujet;
    if (q.numSujet < 1 || q.numSujet > Sujets::nombre)
        q.numSujet = 1;
    if (q.tempsDemande == Temps::imperatif) {
        const int remplacant = Sujets::sujet(q.numSujet).aLImperatif;
        if (remplacant != 0)
            q.numSujet = remplacant;
    }
    const Sujet& s = Sujets::sujet(q.numSujet);
    q.sujet = texteFixe(s.texte);
    q.numPersonne = s.personne;
    q.accordSujet[0][0] = s.ms;
    q.accordSujet[1][0] = s.fs;
    q.accordSujet[0][1] = s.mp;
    q.accordSujet[1][1] = s.fp;
}

void genererQuestion(Moteur& m)
{
    for (int essai = 0; essai < essaisMaximum; ++essai) {
        if (essayer(m)) {
            terminer(m);
            return;
        }
    }
    // Every attempt was refused (only possible when the tense is kept): the present.
    m.q.tempsDemande = Temps::present;
    m.q.personneImperatif.clear();
    const int garder = m.q.garderTemps;
    m.q.garderTemps = 1;
    essayer(m);
    m.q.garderTemps = garder;
    terminer(m);
}

void genererQuestion(EtatJeu& etat, Question& q, Plateforme& p)
{
    Moteur m{etat, q, p};
    genererQuestion(m);
}
