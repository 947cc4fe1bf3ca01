#include "exercises/e01_conjuguer/JugementExercice1.h"

#include "engine/Assemblage.h"
#include "engine/Catalogue.h"
#include "engine/ExportConjugaison.h"
#include "engine/FormesAdmises.h"
#include "exercises/cadre/PrefixeSubjonctif.h"
#include "state/Question.h"

#include <algorithm>
#include <span>

namespace {

// The text as it is compared: blanks made single and outer ones removed, the typographic
// apostrophe of some keyboards read as the plain one, letter case ignored.
QString normalise(const QString& texte) {
    QString t = texte.simplified();
    t.replace(QChar(0x2019), QLatin1Char('\''));
    return JugementExercice1::majuscules(t);
}

// A subject compared with its elisions written either way: "J' AI" and "J'AI" alike.
QString sansBlancApresApostrophe(QString texte) {
    texte.replace(QStringLiteral("' "), QStringLiteral("'"));
    return texte;
}

// "Je" (or "que je") as French writes it before this form: "J'" before a vowel. The
// subject the engine elided before its own answer may stand before a form with the
// other auxiliary (j'ai accouru, je suis accouru).
QString elidePour(const QString& sujet, const QString& forme) {
    const bool mot = sujet.size() == 2 || (sujet.size() > 2 && sujet.at(sujet.size() - 3) == u' ');
    if (!mot) return sujet;
    const bool voyelle = commenceParVoyelle(forme.toLower());
    if (voyelle && sujet.endsWith(u"JE")) return sujet.chopped(1) + u'\'';
    if (!voyelle && sujet.endsWith(u"J'")) return sujet.chopped(1) + u'E';
    return sujet;
}

// The subjects a pupil may write before the form, normalised.
QStringList sujetsPermis(const Question& q, const QString& forme) {
    QStringList sujets;
    for (const QString& s : {JugementExercice1::sujetAffiche(q), q.sujet}) {
        const QString n = elidePour(sansBlancApresApostrophe(normalise(s)), forme);
        if (!n.isEmpty() && !sujets.contains(n)) sujets << n;
    }
    return sujets;
}

// The typed text is the form, preceded by nothing or by a subject the sentence shows; the
// subject is set apart by a blank or ends with its apostrophe.
bool formeEtSujet(const QString& tape, const QString& forme, const QStringList& sujets) {
    if (forme.isEmpty()) return false;
    if (tape == forme) return true;
    if (!tape.endsWith(forme)) return false;
    QString debut = tape.chopped(forme.size());
    if (debut.endsWith(QLatin1Char(' ')))
        debut.chop(1);
    else if (!debut.endsWith(QLatin1Char('\'')))
        return false; // "DÉCHANTE" is not "CHANTE", nor "ENDORS" "DORS"
    return sujets.contains(sansBlancApresApostrophe(debut));
}

} // namespace

QString JugementExercice1::sansEspacesAutour(const QString& texte) {
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte.at(debut) == QLatin1Char(' '))
        ++debut;
    while (fin > debut && texte.at(fin - 1) == QLatin1Char(' '))
        --fin;
    return texte.mid(debut, fin - debut);
}

QString JugementExercice1::majuscules(const QString& texte) {
    return texte.toUpper();
}

QString JugementExercice1::sujetAffiche(const Question& q) {
    if (q.tempsDemande != Temps::subjonctif) return q.sujet;
    PrefixeSubjonctif prefixe{QStringLiteral(" Que")};
    prefixe.prefixeSubjonctif(q.sujet);
    // French writes the elided "Qu'" against the subject: "Qu'il", not "Qu' il".
    QString sujet = prefixe.sujetPrecede(q.sujet);
    sujet.replace(QStringLiteral("' "), QStringLiteral("'"));
    return sujet;
}

QStringList JugementExercice1::reponsesAdmises(const Question& q) {
    QStringList admises;
    auto ajouter = [&admises](const QString& forme) {
        const QString f = sansEspacesAutour(forme);
        if (!f.isEmpty() && !admises.contains(f)) admises << f;
    };
    ajouter(q.reponseAttendue);
    if (q.typeAuxiliaire == 2 && !q.participe.isEmpty()) {
        // With être the participle agrees with the subject: each agreement the subject
        // admits is right, whichever one the engine happened to draw ("On" also in the
        // plural, standing for "nous").
        const QString debut = q.reponseAttendue.left(QString(q.pronomReflechi + q.auxiliaire).size());
        const QString tige =
            q.radical + q.voyelleRadical + q.finRadical + q.terminaison + q.participeBase;
        for (int k : FormesAdmises::accordsAvecEtre(q)) {
            const bool duSujet = q.accordSujet[size_t(k % 2)][size_t(k / 2)] == 1;
            if (duSujet)
                ajouter(debut + tige + q.suffixesAccord[size_t(k)]);
            else if (q.accordEtre == 1)
                ajouter(debut + FormesAdmises::participeAccorde(q, k));
        }
    }
    if (q.deuxReponses == 1 && !q.autreTerminaison.isEmpty()) ajouter(q.autreReponse);
    // A verb conjugated with avoir or être alike (tu as accouru, tu es accouru).
    for (const QString& forme : FormesAdmises::formesAvecLAutreAuxiliaire(q)) ajouter(forme);
    return admises;
}

bool JugementExercice1::estJuste(const Question& q, const QString& tape) {
    const QString t = normalise(tape);
    if (t.isEmpty()) return false;
    if (q.typeAuxiliaire != 1 && q.typeAuxiliaire != 2) return false;
    for (const QString& admise : reponsesAdmises(q)) {
        const QString forme = normalise(admise);
        if (formeEtSujet(t, forme, sujetsPermis(q, forme))) return true;
    }
    return false;
}

int JugementExercice1::longueurMaximale() {
    static const int longueur = [] {
        qsizetype sujet = 0;
        for (int n = 1; n <= Sujets::nombre; ++n)
            for (const QString& temps : {Temps::present, Temps::subjonctif}) {
                Question q;
                q.sujet = Sujets::texte(n);
                q.tempsDemande = temps;
                sujet = std::max(sujet, sujetAffiche(q).size());
            }
        // A form's length depends on its person and agreement only: one subject per
        // person that takes the longest agreement (Je and Tu feminine, On plural for
        // "nous", Nous, Vous, Elles).
        static const int sujetsLesPlusLongs[] = {1, 2, 9, 5, 6, 8};
        static const int sujetsImperatif[] = {2, 5, 6};
        const EtatJeu etat = etatDeConjugaison();
        qsizetype forme = 0;
        Question q;
        for (const VerbeCatalogue& v : Catalogue::tousLesVerbes())
            for (const QString& temps : tempsDeConjugaison()) {
                Catalogue::ConjugaisonDuTemps conjugaison(etat, q, v, temps);
                const bool imperatif = temps == Temps::imperatif;
                for (int s : imperatif ? std::span<const int>(sujetsImperatif)
                                       : std::span<const int>(sujetsLesPlusLongs))
                    if (conjugaison.conjuguer(s))
                        for (const QString& f : reponsesAdmises(q)) forme = std::max(forme, f.size());
            }
        return int(sujet + 1 + forme);
    }();
    return longueur;
}
