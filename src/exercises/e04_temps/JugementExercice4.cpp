#include "exercises/e04_temps/JugementExercice4.h"

#include "exercises/e01_conjuguer/JugementExercice1.h"
#include "exercises/cadre/PrefixeSubjonctif.h"
#include "engine/Moteur.h"
#include "state/Question.h"

namespace {
constexpr int premiereNotion = 6;
constexpr int derniereNotion = 16;
constexpr int longueurCentree = 50;

// One row per tense notion, in the list's order.
constexpr const char* libelles[] = {
    "au Présent",              // 6
    "au futur",                // 7
    "à l'Imparfait",           // 8
    "au Passé composé",        // 9
    "au Passé simple",         // 10
    "au Plus que parfait",     // 11
    "au Futur antérieur",      // 12
    "au Passé antérieur",      // 13
    "à l'Impératif présent",   // 14
    "au Subjonctif présent",   // 15
    "au Conditionnel présent", // 16
};

bool presentOuPasseSimple(const Question& q) {
    return (q.tempsDemande == Temps::present || q.tempsDemande == Temps::passeSimple) &&
           q.numPersonne >= 1 && q.numPersonne <= 3;
}
} // namespace

QString JugementExercice4::libelle(int notion) {
    if (notion < premiereNotion || notion > derniereNotion) return QString();
    return QString::fromUtf8(libelles[notion - premiereNotion]);
}

QStringList JugementExercice4::libellesChoisis(const std::array<int, 21>& notions) {
    QStringList l;
    for (int n = premiereNotion; n <= derniereNotion; ++n)
        if (notions[size_t(n)] == 1) l << libelle(n);
    return l;
}

QString JugementExercice4::sujetAffiche(const Question& q) {
    if (q.tempsDemande != Temps::subjonctif) return q.sujet;
    PrefixeSubjonctif prefixe{QStringLiteral("Que")};
    prefixe.prefixeSubjonctif(q.sujet);
    return prefixe.sujetPrecede(q.sujet);
}

QString JugementExercice4::phrase(const Question& q, const QString& sujet) {
    const QString espace = QStringLiteral(" ");
    if (q.tempsDemande != Temps::imperatif)
        return sujet + espace + JugementExercice1::sansEspacesAutour(q.reponseAttendue) + espace +
               q.complement + espace;
    // The stem in lower case and the rest of the form; the sentence's first letter is a
    // capital even for a verb whose whole form is its ending (va, sois).
    QString verbe =
        q.radical.toLower() + JugementExercice1::sansEspacesAutour(q.voyelleRadical + q.finRadical +
                                                                   q.terminaison + q.participe);
    if (!verbe.isEmpty()) verbe[0] = verbe.at(0).toUpper();
    return verbe + espace + q.complement + espace;
}

bool JugementExercice4::aGauche(const QString& phrase) {
    return phrase.size() > longueurCentree;
}

bool JugementExercice4::presentEtPasseSimpleConfondus(EtatJeu& etat, const Question& q,
                                                      Plateforme& p) {
    if (!presentOuPasseSimple(q) || q.reponseAttendue.isEmpty()) return false;
    Question autre = q;
    autre.tempsDemande = q.tempsDemande == Temps::present ? Temps::passeSimple : Temps::present;
    autre.modeCorrection = 1;
    autre.garderTemps = 1;
    genererQuestion(etat, autre, p);
    // A verb without a passé simple (traire) comes back in the present: that is no second
    // tense with the same form.
    return autre.tempsDemande != q.tempsDemande && autre.reponseAttendue == q.reponseAttendue;
}

QStringList JugementExercice4::reponsesAdmises(const Question& q, bool confondus) {
    if (confondus && presentOuPasseSimple(q))
        return {Temps::present.toLower(), Temps::passeSimple.toLower()};
    return {q.tempsDemande.toLower()};
}

QString JugementExercice4::correction(const Question& q, bool confondus) {
    // The tense asked comes first: it is the one the correction table shows. When the other
    // tense has the very same form, the correction says it was right too.
    if (confondus && presentOuPasseSimple(q)) {
        const QString autre = q.tempsDemande == Temps::present ? Temps::passeSimple : Temps::present;
        return q.tempsDemande.toLower() + QStringLiteral(" ou ") + autre.toLower();
    }
    return q.tempsDemande.toLower();
}

QString JugementExercice4::choixEleve(const QString& libelleChoisi) {
    return libelleChoisi.toLower();
}

bool JugementExercice4::estJuste(const QString& choixEleve, const QStringList& admises) {
    return !choixEleve.isEmpty() && admises.contains(choixEleve);
}
