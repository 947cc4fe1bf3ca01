#include "engine/Catalogue.h"

#include "engine/Assemblage.h"
#include "engine/Famille.h"
#include "engine/FamillesGroupe1.h"
#include "engine/FamillesGroupe2.h"
#include "engine/FamillesGroupe3.h"
#include "engine/Moteur.h"
#include "engine/TexteFixe.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

QList<const EntreeFamille*> entreesDuGroupe(QChar groupe)
{
    QList<const EntreeFamille*> entrees;
    const auto ajouter = [&entrees](const std::vector<EntreeFamille>& liste) {
        for (const EntreeFamille& e : liste)
            entrees << &e;
    };
    if (groupe == QLatin1Char('a'))
        ajouter(famillesGroupe1());
    else if (groupe == QLatin1Char('b'))
        ajouter(famillesGroupe2());
    else if (groupe == QLatin1Char('c')) {
        ajouter(famillesGroupe3Ir());
        ajouter(famillesGroupe3Re());
    }
    return entrees;
}

// A row as the catalogue describes it: its names come from conjugating it once.
// rangs[i]: row i's place among the rows of its sub-list; tailles[letter]: how many rows
// that sub-list has.
VerbeCatalogue decrire(QChar groupe, const EntreeFamille& e, int ligne, const QString& lettresTirees,
                       const std::vector<int>& rangs, const QHash<QChar, int>& tailles)
{
    const FamilleVerbes& f = *e.famille;
    VerbeCatalogue v;
    v.groupe = groupe;
    v.famille = QLatin1Char(e.code);
    v.ligne = ligne;
    v.sousListe = f.sousListe(ligne);
    v.lettresTirees = lettresTirees;
    if (f.tireUnIndice()) {
        v.rang = rangs[size_t(ligne)];
        v.tailleSousListe = tailles.value(v.sousListe);
    }
    Question q;
    f.conjuguer(q, 0, ligne, true);
    v.infinitif = q.infinitif;
    v.infinitifSimple = q.infinitifSimple;
    v.complement = q.complement;
    v.codeAuxiliaire = q.codeAuxiliaire;
    v.typeAuxiliaire = q.typeAuxiliaire;
    v.participePasse = q.participePasse;
    return v;
}

struct Tables {
    QHash<QString, QList<VerbeCatalogue>> parFamille; // key: group + code
    // Each verb once per auxiliary, in the order of the tables: where parFamille keeps it
    // (a list is filled once, within its reserve, so its verbs never move).
    QList<const VerbeCatalogue*> tous;
};

QString cle(QChar groupe, QChar code)
{
    return QString(groupe) + code;
}

Tables construire()
{
    Tables t;
    t.tous.reserve(1024);
    for (QChar groupe : {QLatin1Char('a'), QLatin1Char('b'), QLatin1Char('c')}) {
        for (const EntreeFamille* e : entreesDuGroupe(groupe)) {
            QList<VerbeCatalogue>& rangees = t.parFamille[cle(groupe, QLatin1Char(e->code))];
            if (!e->famille)
                continue;
            const FamilleVerbes& f = *e->famille;
            const int n = f.nombreVerbes();
            // Each row's place in its sub-list, in one pass over the table.
            std::vector<int> rangs(static_cast<size_t>(n));
            QHash<QChar, int> tailles;
            for (int ligne = 0; ligne < n; ++ligne)
                rangs[size_t(ligne)] = tailles[f.sousListe(ligne)]++;
            const QString lettresTirees = f.lettresTirees();
            rangees.reserve(n);
            for (int ligne = 0; ligne < n; ++ligne)
                rangees << decrire(groupe, *e, ligne, lettresTirees, rangs, tailles);
            // A row repeated in the table (agrandir) is one verb: the first of its
            // infinitive and auxiliary within the family stands for it.
            for (int ligne = 0; ligne < n; ++ligne) {
                const VerbeCatalogue& v = rangees.at(ligne);
                bool vu = false;
                for (int avant = 0; avant < ligne && !vu; ++avant)
                    vu = rangees.at(avant).memeVerbe(v);
                if (!vu)
                    t.tous << &v;
            }
        }
    }
    return t;
}

const Tables& tables()
{
    // Kept until the program ends, without being taken apart at exit.
    static const Tables* t = new Tables(construire());
    return *t;
}

// The French order costs the collator's start; only the list in that order needs it.
QList<VerbeCatalogue> enOrdreFrancais(QList<VerbeCatalogue> verbes)
{
    QCollator francais{QLocale(QLocale::French)};
    std::stable_sort(verbes.begin(), verbes.end(),
                     [&francais](const VerbeCatalogue& a, const VerbeCatalogue& b) {
                         if (const int c = francais.compare(a.infinitifSimple, b.infinitifSimple))
                             return c < 0;
                         // lever before se lever; rentrer with avoir before with être
                         if (const int c = francais.compare(a.infinitif, b.infinitif))
                             return c < 0;
                         return a.codeAuxiliaire < b.codeAuxiliaire;
                     });
    return verbes;
}

// Trimmed, inner blanks collapsed, lower case, straight apostrophe.
QString normaliser(const QString& texte)
{
    QString t = texte.simplified().toLower();
    t.replace(QChar(0x2019), QLatin1Char('\''));
    t.replace(QStringLiteral("' "), QStringLiteral("'"));
    return t;
}

} // namespace

namespace Catalogue {

QString codesFamilles(QChar groupe)
{
    QString codes;
    for (const EntreeFamille* e : entreesDuGroupe(groupe))
        codes += QLatin1Char(e->code);
    return codes;
}

QString nomFamille(QChar groupe, QChar code)
{
    const EntreeFamille* e = entreeFamille(groupe, code);
    return e ? QString::fromUtf8(e->nom) : QString();
}

QString nomGroupe(QChar groupe)
{
    if (groupe == QLatin1Char('a')) return QStringLiteral("1er groupe");
    if (groupe == QLatin1Char('b')) return QStringLiteral("2e groupe");
    if (groupe == QLatin1Char('c')) return QStringLiteral("3e groupe");
    return QString();
}

const QList<VerbeCatalogue>& verbesDeLaFamille(QChar groupe, QChar code)
{
    static const QList<VerbeCatalogue> aucun;
    const auto it = tables().parFamille.constFind(cle(groupe, code));
    return it == tables().parFamille.cend() ? aucun : it.value();
}

const QList<VerbeCatalogue>& tousLesVerbes()
{
    static const QList<VerbeCatalogue> tous = [] {
        QList<VerbeCatalogue> verbes;
        verbes.reserve(tables().tous.size());
        for (const VerbeCatalogue* v : tables().tous)
            verbes << *v;
        return enOrdreFrancais(std::move(verbes));
    }();
    return tous;
}

QList<VerbeCatalogue> chercher(const QString& infinitif)
{
    const QString texte = normaliser(infinitif);
    QList<VerbeCatalogue> trouves;
    if (texte.isEmpty())
        return trouves;
    // In the order of the tables: rentrer with avoir, then with être.
    for (const VerbeCatalogue* v : tables().tous)
        if (v->infinitif == texte)
            trouves << *v;
    if (!trouves.isEmpty())
        return trouves;
    // Without its pronoun, or with a pronoun written another way (se abriter).
    QString nu = texte;
    bool pronominal = false;
    for (const QString& pronom : {QStringLiteral("se "), QStringLiteral("s'")}) {
        if (nu.startsWith(pronom)) {
            nu = nu.mid(pronom.size());
            pronominal = true;
            break;
        }
    }
    for (const VerbeCatalogue* v : tables().tous)
        if (v->infinitifSimple == nu && (!pronominal || v->codeAuxiliaire == QLatin1String("s")))
            trouves << *v;
    return trouves;
}

bool conjuguer(const EtatJeu& etat, Question& q, const VerbeCatalogue& verbe,
               const QString& tempsDemande, int numSujet, QChar accord)
{
    return ConjugaisonDuTemps(etat, q, verbe, tempsDemande).conjuguer(numSujet, accord);
}

ConjugaisonDuTemps::ConjugaisonDuTemps(const EtatJeu& etat, Question& q,
                                       const VerbeCatalogue& verbe, const QString& tempsDemande)
    : etat_(etat), q_(q), verbe_(verbe)
{
    const EntreeFamille* e = entreeFamille(verbe.groupe, verbe.famille);
    if (!e || !e->famille)
        return;
    famille_ = e->famille;
    // What the draws of a new question leave before the subject: the group, the tense, the
    // family. The pieces emptied each time do not touch them, nor does any family.
    q.codeGroupe = lettre(verbe.groupe);
    poser(q.tempsDemande, tempsDemande);
    q.codeVerbe = lettre(verbe.famille);
    poserNombreDeSujets(etat, q);
    imperatif_ = blocDuTemps(q.tempsDemande) == Bloc::Imperatif;
}

bool ConjugaisonDuTemps::conjuguer(int numSujet, QChar accord)
{
    if (!conjuguerLesMorceaux(numSujet, accord))
        return false;
    assemblerReponse(q_);
    return true;
}

bool ConjugaisonDuTemps::conjuguerLesMorceaux(int numSujet, QChar accord)
{
    if (!famille_)
        return false;
    Question& q = q_;
    // The pieces emptied, the subject set, then the verb conjugated. The verb's stem,
    // complement and infinitive are written again by its family in any case.
    viderPiecesDeLaForme(q);
    q.personneImperatif.clear();
    poserLeSujet(q, numSujet, imperatif_);
    if (verbe_.ligne < 0) {
        // A verb on a model: its stem goes into the record as a correction's would, and
        // the family's rules do the rest.
        if (verbe_.codeAuxiliaire.isEmpty())
            return false;
        fixerAuxiliaire(q, verbe_.codeAuxiliaire.front());
        poser(q.radical, verbe_.radical);
        poser(q.finRadical, verbe_.finRadical);
        poser(q.syllabeDoublable, verbe_.syllabeDoublable);
        q.consonneDoublee = verbe_.syllabeDoublable.right(1);
        q.complement.clear();
        if (!famille_->conjuguer(q, etat_.exoCourant, -1, false))
            return false;
    } else if (!famille_->conjuguer(q, etat_.exoCourant, verbe_.ligne, true)) {
        return false;
    }
    if (accordAChoisir(q)) {
        const QString candidats = candidatsAccord(q);
        q.codeAccord = !accord.isNull() && candidats.contains(accord) ? lettre(accord)
                       : candidats.isEmpty()                          ? QString()
                                                                      : lettre(candidats.front());
        appliquerAccord(q);
    }
    return true;
}

} // namespace Catalogue
