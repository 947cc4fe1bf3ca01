/*
 * Supplies the steps every verb family shares: drawing a sub-list and a row, setting the auxiliary
 * fields, choosing the ending list for the requested tense and filling the record's pieces, then
 * placing the reflexive pronoun. executerFamille drives one family: a new question draws its row
 * through famille.tirer, a correction finds it again with famille.retrouver, and famille.conjuguer
 * then fills the record. Each tense lookup goes through blocDuTemps, which calls
 * BlocDetail::calculer on a miss. calculer first matches character addresses against the Temps
 * constants and only then compares text. appliquerTemps and listePourTemps map each block to the
 * same list.
 */
#include "engine/Famille.h"

#include "engine/Assemblage.h"
#include "engine/TexteFixe.h"

namespace {
// Each list is indexed by numPersonne - 1, so entry 0 is person 1 and entry 5 is person 6.
const Six presentG1{"e", "es", "e", "ons", "ez", "ent"};
const Six futurG1{"erai", "eras", "era", "erons", "erez", "eront"};
const Six imparfaitG1{"ais", "ais", "ait", "ions", "iez", "aient"};
const Six passeSimpleG1{"ai", "as", "a", "âmes", "âtes", "èrent"};
const Six subjonctifG1{"e", "es", "e", "ions", "iez", "ent"};
const Six conditionnelG1{"erais", "erais", "erait", "erions", "eriez", "eraient"};
// The imperative lists give two slots to each ending: persons 1 and 2 read "e", 3 and 4 read
// "ons", and 5 and 6 read "ez".
const Six imperatifG1{"e", "e", "ons", "ons", "ez", "ez"};
const Six imperatifProG1{"e-toi", "e-toi", "ons-nous", "ons-nous", "ez-vous", "ez-vous"};
} // namespace

const TableTerminaisons terminaisonsPremierGroupe{
    &presentG1,    &futurG1,        &imparfaitG1, &passeSimpleG1,
    &subjonctifG1, &conditionnelG1, &imperatifG1, &imperatifProG1};

bool pronominauxChoisis(const Moteur& m)
{
    // Any player other than 2 reads player 1's notions.
    const int j = m.etat.joueurCourant == 2 ? 2 : 1;
    return m.etat.notionsChoisies[j][17] == 1;
}

void fixerAuxiliaire(Question& q, QChar sousListe)
{
    q.codeAuxiliaire = lettre(sousListe);
    // Only 'a' gives avoir (type 1). Any other letter, 's' included, gives être (type 2) and sets
    // accordEtre; for 'a', accordEtre is left as it was.
    q.typeAuxiliaire = sousListe == QLatin1Char('a') ? 1 : 2;
    if (sousListe != QLatin1Char('a'))
        q.accordEtre = 1;
}

QString tirerSousListe(Moteur& m, const QString& listesDeLaFamille)
{
    QString choix = listesDeLaFamille;
    // 's' is removed only when another letter remains, so "as" becomes "a", while a family whose
    // only list is "s" still draws it.
    if (!pronominauxChoisis(m) && choix.size() > 1)
        choix.remove(QLatin1Char('s'));
    m.p.reinitialiserHasard();
    const QString s = lettreAuHasard(m.p, choix);
    // An empty draw returns an empty text and leaves the auxiliary fields untouched.
    if (!s.isEmpty())
        fixerAuxiliaire(m.q, s.at(0));
    return s;
}

QString lettreAuHasard(Plateforme& p, const QString& s)
{
    if (s.isEmpty())
        return QString();
    // tirage(n) is read as 1..n, hence the -1: for "aes", a draw of 2 gives 'e'.
    return lettre(s.at(p.tirage(int(s.size())) - 1));
}

int tirerIndice(Moteur& m, int n)
{
    m.p.reinitialiserHasard();
    // For n <= 0 the result is 0 without a draw, but the reseed has already happened.
    return n <= 0 ? 0 : m.p.tirage(n) - 1;
}

const QString& six(const Six& liste, int numPersonne)
{
    // A person outside 1..6 gives the shared empty text instead of reading past the array.
    if (numPersonne < 1 || numPersonne > 6)
        return TexteFixeDetail::vide;
    return texteFixe(liste[numPersonne - 1]);
}

namespace {
// The labels a question carries are copies of the Temps constants, which share their
// characters: comparing where the characters are settles most look-ups without reading
// them. The length too: a shorter text over the same characters is another text.
bool memeEndroit(const QString& t, const QString& libelle)
{
    return t.constData() == libelle.constData() && t.size() == libelle.size();
}

// The compound tense's marker (1..4) of a label that is one of the compound constants
// itself; 0 otherwise.
int marqueurAuMemeEndroit(const QString& t)
{
    if (memeEndroit(t, Temps::passeCompose))
        return 1;
    if (memeEndroit(t, Temps::futurAnterieur))
        return 2;
    if (memeEndroit(t, Temps::plusQueParfait))
        return 3;
    if (memeEndroit(t, Temps::passeAnterieur))
        return 4;
    return 0;
}

int marqueurDuTemps(const QString& t)
{
    const int marqueur = marqueurAuMemeEndroit(t);
    // A copy stored elsewhere falls back to Temps::marqueurCompose, which reads the characters.
    return marqueur != 0 ? marqueur : Temps::marqueurCompose(t);
}
} // namespace

std::atomic<std::uint64_t> BlocDetail::dernier{0};

Bloc BlocDetail::calculer(const QString& t)
{
    if (memeEndroit(t, Temps::present))
        return Bloc::Present;
    if (memeEndroit(t, Temps::futur))
        return Bloc::Futur;
    if (memeEndroit(t, Temps::imparfait))
        return Bloc::Imparfait;
    if (memeEndroit(t, Temps::passeSimple))
        return Bloc::PasseSimple;
    if (memeEndroit(t, Temps::subjonctif))
        return Bloc::Subjonctif;
    if (memeEndroit(t, Temps::conditionnel))
        return Bloc::Conditionnel;
    if (memeEndroit(t, Temps::imperatif))
        return Bloc::Imperatif;
    if (marqueurAuMemeEndroit(t) != 0)
        return Bloc::Compose;
    // Text comparison comes only after every address test, so a copy of a constant never reaches
    // it.
    if (t == Temps::present)
        return Bloc::Present;
    if (t == Temps::futur)
        return Bloc::Futur;
    if (t == Temps::imparfait)
        return Bloc::Imparfait;
    if (t == Temps::passeSimple)
        return Bloc::PasseSimple;
    if (t == Temps::subjonctif)
        return Bloc::Subjonctif;
    if (t == Temps::conditionnel)
        return Bloc::Conditionnel;
    if (t == Temps::imperatif)
        return Bloc::Imperatif;
    if (marqueurDuTemps(t) != 0)
        return Bloc::Compose;
    return Bloc::Inconnu;
}

const Six* listePourTemps(const TableTerminaisons& t, const QString& tempsDemande,
                          bool pronominal)
{
    switch (blocDuTemps(tempsDemande)) {
    case Bloc::Present: return t.present;
    case Bloc::Futur: return t.futur;
    case Bloc::Imparfait: return t.imparfait;
    case Bloc::PasseSimple: return t.passeSimple;
    case Bloc::Subjonctif: return t.subjonctif;
    case Bloc::Conditionnel: return t.conditionnel;
    case Bloc::Imperatif:
        // A pronominal verb falls back to the plain imperative when the table has no pronominal
        // list.
        return (pronominal && t.imperatifPronominal) ? t.imperatifPronominal : t.imperatif;
    case Bloc::Compose:
    case Bloc::Inconnu: break;
    }
    return nullptr;
}

void tempsCompose(Question& q, int typeAuxiliaire)
{
    conjuguerAuxiliaire(q, marqueurDuTemps(q.tempsDemande), typeAuxiliaire);
    poser(q.auxiliaire, q.formeAuxiliaire);
    q.terminaison.clear();
    poser(q.participe, q.participeBase);
}

void marquerImperatif(Question& q)
{
    q.sujet.clear();
    q.personneImperatif = Sujets::personneImperatif(q.numPersonne);
}

bool appliquerTemps(Question& q, const TableTerminaisons& t, bool pronominal)
{
    const Six* liste = nullptr;
    switch (blocDuTemps(q.tempsDemande)) {
    case Bloc::Present: liste = t.present; break;
    case Bloc::Futur: liste = t.futur; break;
    case Bloc::Imparfait: liste = t.imparfait; break;
    case Bloc::PasseSimple: liste = t.passeSimple; break;
    case Bloc::Subjonctif: liste = t.subjonctif; break;
    case Bloc::Conditionnel: liste = t.conditionnel; break;
    case Bloc::Imperatif:
        liste = (pronominal && t.imperatifPronominal) ? t.imperatifPronominal : t.imperatif;
        // A table with no imperative refuses the tense, and the caller asks for a new question.
        if (!liste)
            return false;
        marquerImperatif(q);
        break;
    case Bloc::Compose:
        // This returns before the clearing below, so auxiliaire and participe keep what
        // tempsCompose set.
        tempsCompose(q, q.typeAuxiliaire);
        return true;
    case Bloc::Inconnu:
        return true; // an empty tense: no block matches, the pieces stay empty
    }
    if (!liste)
        return false;
    // A simple tense empties both pieces, so a record that last held a compound tense carries
    // neither into this form.
    q.auxiliaire.clear();
    q.participe.clear();
    poser(q.terminaison, six(*liste, q.numPersonne));
    return true;
}

void finirPronominal(Question& q, int exoCourant, const QString& infinitifNu)
{
    const QString pronom = pronomSe(q, infinitifNu);
    // The infinitive's pronoun is chosen on the bare infinitive, and the form's pronoun is chosen
    // later on the form's first letter.
    q.infinitif = texteJoint(pronom, infinitifNu);
    poser(q.infinitifSimple, infinitifNu);
    // At the imperative no reflexive pronoun is set, and pronomReflechi stays as the procedure
    // left it.
    if (blocDuTemps(q.tempsDemande) == Bloc::Imperatif)
        return;
    // The form's first letter chooses the pronoun: it is that of its first piece that
    // is not empty, so the form need not be joined here.
    const QString* forme = &q.participe;
    for (const QString* morceau : {&q.auxiliaire, &q.radical, &q.voyelleRadical, &q.finRadical,
                                   &q.terminaison})
        if (!morceau->isEmpty()) {
            forme = morceau;
            break;
        }
    pronomSe(q, *forme);
    q.pronomReflechi = pronomReflechiPour(q.numPersonne, *forme, exoCourant);
}

bool executerFamille(Moteur& m, const FamilleVerbes& famille)
{
    Question& q = m.q;
    const bool nouveau = q.modeCorrection == 0;
    // In correction mode the row already in the record is found again instead of being drawn.
    const int ligne = nouveau ? famille.tirer(m) : famille.retrouver(q);
    if (ligne == FamilleVerbes::refus)
        return false;
    return famille.conjuguer(q, m.etat.exoCourant, ligne, nouveau);
}
