#include "exercises/e01_conjuguer/JugementExercice1.h"

#include "exercises/cadre/PrefixeSubjonctif.h"
#include "state/Question.h"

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

// The subjects a pupil may write before the form, normalised.
QStringList sujetsPermis(const Question& q) {
    QStringList sujets;
    for (const QString& s : {JugementExercice1::sujetAffiche(q), q.sujet}) {
        const QString n = sansBlancApresApostrophe(normalise(s));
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
        // admits is right, whichever one the engine happened to draw.
        const QString debut = q.reponseAttendue.left(QString(q.pronomReflechi + q.auxiliaire).size());
        const QString tige =
            q.radical + q.voyelleRadical + q.finRadical + q.terminaison + q.participeBase;
        for (int k = 0; k <= 3; ++k)
            if (q.accordSujet[size_t(k % 2)][size_t(k / 2)] == 1)
                ajouter(debut + tige + q.suffixesAccord[size_t(k)]);
    }
    if (q.deuxReponses == 1 && !q.autreTerminaison.isEmpty()) ajouter(q.autreReponse);
    return admises;
}

bool JugementExercice1::estJuste(const Question& q, const QString& tape) {
    const QString t = normalise(tape);
    if (t.isEmpty()) return false;
    if (q.typeAuxiliaire != 1 && q.typeAuxiliaire != 2) return false;
    const QStringList sujets = sujetsPermis(q);
    for (const QString& admise : reponsesAdmises(q))
        if (formeEtSujet(t, normalise(admise), sujets)) return true;
    return false;
}
