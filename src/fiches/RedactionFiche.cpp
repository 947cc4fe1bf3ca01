/*
 * Turns one drawn Question into the printed line of a worksheet for exercise 1, 3 or 5: the words
 * around the blank, the hint in brackets, the accepted answers and the length of the blank. ligne
 * picks ligneConjuguer, ligneInfinitif or ligneAuxiliaire by genre, and these take subjects,
 * answers and sentence parts from JugementExercice1 or JugementExercice5. corrige writes the
 * answer-key line from the same LigneFiche. joint and nomDuTemps tidy the game's strings into the
 * way French is written on paper.
 */
#include "fiches/RedactionFiche.h"

#include "exercises/e01_conjuguer/JugementExercice1.h"
#include "exercises/e05_auxiliaire/JugementExercice5.h"
#include "state/Question.h"

#include <algorithm>

namespace {
const QString espace = QStringLiteral(" ");

// The person an imperative is asked at, as a teacher writes it: "2e personne du singulier".
QString personneImperatif(const Question& q) {
    // When the question has no imperative person of its own, the person is derived from
    // numPersonne.
    QString p = q.personneImperatif.isEmpty() ? Sujets::personneImperatif(q.numPersonne)
                                              : q.personneImperatif;
    // "2 ème personne" becomes "2e personne" and "1 ère" becomes "1re".
    p.replace(QStringLiteral(" ème"), QStringLiteral("e"));
    p.replace(QStringLiteral(" ère"), QStringLiteral("re"));
    return p.simplified();
}

QString entreParentheses(const QStringList& morceaux) {
    return QStringLiteral("(") + morceaux.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// The subject as the sentence shows it, ready to stand before the next word.
QString avantLeVerbe(const Question& q) {
    // An imperative shows no subject, so nothing comes before the blank.
    if (q.tempsDemande == Temps::imperatif) return QString();
    const QString sujet = RedactionFiche::joint(JugementExercice1::sujetAffiche(q));
    // An elided subject ends in an apostrophe and touches the blank directly; an empty subject
    // adds nothing.
    if (sujet.isEmpty() || sujet.endsWith(QLatin1Char('\''))) return sujet;
    // The subject stays on the line of its blank.
    return sujet + QChar(QChar::Nbsp);
}

LigneFiche ligneConjuguer(const Question& q) {
    LigneFiche l;
    l.avant = avantLeVerbe(q);
    l.apres = espace + RedactionFiche::joint(q.complement);
    QStringList indication{q.infinitif, RedactionFiche::nomDuTemps(q.tempsDemande)};
    // Only the imperative adds the person to the hint, since its sentence shows no subject.
    if (q.tempsDemande == Temps::imperatif) indication << personneImperatif(q);
    l.indication = entreParentheses(indication);
    for (const QString& r : JugementExercice1::reponsesAdmises(q))
        l.reponses << RedactionFiche::joint(r);
    l.blanc = RedactionFiche::longueurBlanc(l.reponses);
    return l;
}

LigneFiche ligneInfinitif(const Question& q) {
    LigneFiche l;
    const QString verbe = RedactionFiche::joint(q.reponseAttendue);
    QString phrase;
    // With no subject, the sentence starts with the verb, its first letter capitalised.
    if (q.tempsDemande == Temps::imperatif)
        phrase = verbe.left(1).toUpper() + verbe.mid(1);
    else
        phrase = RedactionFiche::joint(avantLeVerbe(q) + verbe);
    phrase += espace + RedactionFiche::joint(q.complement);
    // "Infinitif :" goes to the next line with its blank, never without it.
    l.avant = phrase + QStringLiteral("  Infinitif") + QChar(QChar::Nbsp) + QLatin1Char(':') +
              QChar(QChar::Nbsp);
    l.indication = entreParentheses({RedactionFiche::nomDuTemps(q.tempsDemande)});
    // The one accepted answer is the infinitive itself.
    l.reponses << q.infinitif;
    l.blanc = RedactionFiche::longueurBlanc(l.reponses);
    return l;
}

LigneFiche ligneAuxiliaire(const Question& q) {
    LigneFiche l;
    // Written as before a consonant, so that no elision tells avoir from être.
    QString debut = JugementExercice5::debutPhrase(q).simplified();
    // The beginning may end in "(", which is dropped so that " (" appears only once.
    if (debut.endsWith(QLatin1Char('('))) debut.chop(1);
    l.avant = debut.simplified() + QStringLiteral(" (");
    l.apres = QStringLiteral(") ") +
              RedactionFiche::joint(JugementExercice5::verbeSansAuxiliaire(q) + espace +
                                    q.complement);
    l.indication = entreParentheses({q.infinitif, RedactionFiche::nomDuTemps(q.tempsDemande)});
    l.reponses << JugementExercice5::correction(q);
    // The key adds the whole conjugated sentence after the auxiliary.
    l.complementCorrige = JugementExercice5::phraseConjuguee(q);
    // The same blank for both auxiliaries: its length must not tell the answer.
    l.blanc = RedactionFiche::longueurBlanc({JugementExercice5::auxiliaire(0),
                                             JugementExercice5::auxiliaire(1)});
    return l;
}
} // namespace

// Any genre other than 3 or 5 gets exercise 1's words, here as in consigne and nomExercice.
QString RedactionFiche::titre(int genre) {
    switch (genre) {
    case 3:
        return QStringLiteral("Trouve l'infinitif");
    case 5:
        return QStringLiteral("Choisis l'auxiliaire");
    default:
        return QStringLiteral("Conjugue les verbes");
    }
}

QString RedactionFiche::consigne(int genre) {
    switch (genre) {
    case 3:
        return QStringLiteral("Écris l'infinitif du verbe de chaque phrase.");
    case 5:
        return QStringLiteral("Écris dans les parenthèses l'auxiliaire qui convient : avoir "
                              "ou être.");
    default:
        return QStringLiteral("Écris le verbe entre parenthèses au temps demandé.");
    }
}

QString RedactionFiche::nomExercice(int genre) {
    switch (genre) {
    case 3:
        return QStringLiteral("Trouver l'infinitif (exercice 3)");
    case 5:
        return QStringLiteral("Choisir l'auxiliaire (exercice 5)");
    default:
        return QStringLiteral("Écrire le verbe au temps demandé (exercice 1)");
    }
}

QString RedactionFiche::nomDuTemps(const QString& tempsDemande) {
    QString t = tempsDemande.simplified();
    // Only the first matching article is removed: "à l'IMPARFAIT" becomes "imparfait".
    for (const QString& article : {QStringLiteral("au "), QStringLiteral("à l'")})
        if (t.startsWith(article)) {
            t.remove(0, article.size());
            break;
        }
    t = t.toLower();
    // The replacement runs after lowering, so it matches whatever case the tense came in.
    t.replace(QStringLiteral("plus que parfait"), QStringLiteral("plus-que-parfait"));
    return t;
}

QString RedactionFiche::joint(const QString& texte) {
    QString t = texte.simplified();
    // simplified() leaves at most one space after an apostrophe, which this removes: "J' ai"
    // becomes "J'ai".
    t.replace(QStringLiteral("' "), QStringLiteral("'"));
    return t;
}

int RedactionFiche::longueurBlanc(const QStringList& reponses) {
    // Example: a longest answer of 9 characters gives 72 / 5 = 14. Four characters give 6, raised
    // to 10; 20 characters give 32, capped at 28; an empty list gives 10.
    qsizetype plusLongue = 0;
    for (const QString& r : reponses)
        plusLongue = std::max(plusLongue, r.size());
    // A seven-year-old writes wider than print.
    return std::clamp(int(plusLongue) * 8 / 5, 10, 28);
}

LigneFiche RedactionFiche::ligne(const Question& q, int genre) {
    switch (genre) {
    case 3:
        return ligneInfinitif(q);
    case 5:
        return ligneAuxiliaire(q);
    default:
        return ligneConjuguer(q);
    }
}

QString RedactionFiche::corrige(const LigneFiche& l) {
    // Example: answers {x, y} with a full sentence s give "x ou y — s".
    QString t = l.reponses.join(QStringLiteral(" ou "));
    if (!l.complementCorrige.isEmpty())
        t += QStringLiteral(" — ") + l.complementCorrige;
    return t;
}
