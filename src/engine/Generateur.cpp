#include "engine/Assemblage.h"
#include "engine/Famille.h"
#include "engine/TexteFixe.h"
#include "engine/FamillesGroupe1.h"
#include "engine/FamillesGroupe2.h"
#include "engine/FamillesGroupe3.h"
#include "engine/Moteur.h"

#include <array>
#include <vector>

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

void viderPiecesDeLaForme(Question& q)
{
    q.participeEnS = 0;
    q.deuxReponses = 0;
    vider(q.pronomReflechi);
    vider(q.participe);
    vider(q.auxiliaire);
    vider(q.pronomInfinitif);
    vider(q.terminaison);
    vider(q.voyelleRadical);
    vider(q.finRadical);
    vider(q.autreTerminaison);
    vider(q.autreReponse);
}

void viderPieces(Question& q)
{
    viderPiecesDeLaForme(q);
    q.radical.clear();
    q.infinitif.clear();
    q.complement.clear();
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
    // Every question and every form of the catalogue asks for its family: a table by
    // group and code letter, filled once from the groups' lists (the first entry of a
    // code wins, as a walk through the lists would find it).
    using Entrees = std::array<std::array<const EntreeFamille*, 128>, 3>;
    static const Entrees entrees = [] {
        Entrees t{};
        const auto remplir = [&t](int g, const std::vector<EntreeFamille>& liste) {
            for (const EntreeFamille& e : liste) {
                const auto c = static_cast<unsigned char>(e.code);
                if (c < 128 && !t[size_t(g)][c])
                    t[size_t(g)][c] = &e;
            }
        };
        remplir(0, famillesGroupe1());
        remplir(1, famillesGroupe2());
        remplir(2, famillesGroupe3Ir());
        remplir(2, famillesGroupe3Re());
        return t;
    }();
    const char16_t g = groupe.unicode();
    if (g < u'a' || g > u'c' || code.unicode() >= 128)
        return nullptr;
    return entrees[size_t(g - u'a')][code.unicode()];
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

namespace {
// What a subject leaves in the record, worked out once per subject and per kind of tense
// (the imperative puts another subject in place of some): every form asks for one.
struct SujetPose {
    int numSujet = 1;
    int personne = 0;
    std::array<std::array<int, 2>, 2> accord{};
    QString texte;
};

// n: 1..Sujets::nombre.
const SujetPose& sujetPose(int n, bool imperatif)
{
    using Table = std::array<SujetPose, 2 * Sujets::nombre>;
    static const Table table = [] {
        Table t;
        for (int i = 1; i <= Sujets::nombre; ++i) {
            for (const bool imp : {false, true}) {
                SujetPose& p = t[size_t((imp ? Sujets::nombre : 0) + i - 1)];
                p.numSujet = i;
                if (imp && Sujets::sujet(i).aLImperatif != 0)
                    p.numSujet = Sujets::sujet(i).aLImperatif;
                const Sujet& s = Sujets::sujet(p.numSujet);
                p.personne = s.personne;
                p.accord[0][0] = s.ms;
                p.accord[1][0] = s.fs;
                p.accord[0][1] = s.mp;
                p.accord[1][1] = s.fp;
                p.texte = texteFixe(s.texte);
            }
        }
        return t;
    }();
    return table[size_t((imperatif ? Sujets::nombre : 0) + n - 1)];
}
} // namespace

void poserNombreDeSujets(const EtatJeu& etat, Question& q)
{
    const int j = etat.joueurCourant == 2 ? 2 : 1;
    q.nbSujets[j] = etat.difficulteJoueur[j] == Difficulte::NiveauI ? 12 : 37;
}

void poserLeSujet(Question& q, int numSujet, bool imperatif)
{
    const SujetPose& s =
        sujetPose(numSujet < 1 || numSujet > Sujets::nombre ? 1 : numSujet, imperatif);
    q.numSujet = s.numSujet;
    poser(q.sujet, s.texte);
    q.numPersonne = s.personne;
    q.accordSujet = s.accord;
}

void poserSujet(const EtatJeu& etat, Question& q, int numSujet)
{
    poserNombreDeSujets(etat, q);
    poserLeSujet(q, numSujet, blocDuTemps(q.tempsDemande) == Bloc::Imperatif);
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
