#pragma once

// What the judging sweeps share: questions drawn by the real generator with a seeded
// random source (the seed is printed with every failure, so that a failing case can be
// drawn again), and every form the engine gives the same verb in other persons and other
// tenses, to be offered as wrong answers.
#include "engine/Catalogue.h"
#include "engine/ExportConjugaison.h"
#include "engine/Moteur.h"
#include "state/EtatJeu.h"
#include "state/PlateformeScriptee.h"

#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace BalayageVerbes {

// The seed of every sweep; TEMPOLINO_GRAINE chooses another one.
inline quint32 graine() {
    bool ok = false;
    const quint32 g = qEnvironmentVariable("TEMPOLINO_GRAINE").toUInt(&ok);
    return ok ? g : 20261213u;
}

// The game's kind of random source (a uniform generator), seeded; draws the test queues
// itself still come first.
class HasardReel : public PlateformeScriptee {
public:
    explicit HasardReel(quint32 g) : hasard_(g) {}
    double aleatoire() override {
        if (!tirages.empty()) return PlateformeScriptee::aleatoire();
        return hasard_.generateDouble();
    }

private:
    QRandomGenerator hasard_;
};

// A player who may get any verb of one family in one tense, at Niveau II, pronominal
// verbs included.
inline EtatJeu etatPour(QChar groupe, QChar famille, QChar temps, int exercice) {
    EtatJeu etat;
    etat.joueurCourant = 1;
    etat.difficulteJoueur[1] = Difficulte::NiveauII;
    etat.notionsChoisies[1][17] = 1;
    etat.exoCourant = exercice;
    etat.groupesJoueur[1] = QString(groupe);
    etat.tempsJoueur[1] = QString(temps);
    etat.verbesGroupe1[1] = etat.verbesGroupe2[1] = etat.verbesGroupe3[1] = QString(famille);
    return etat;
}

// Every family of every group.
struct Famille {
    QChar groupe;
    QChar code;
};
inline QList<Famille> familles() {
    QList<Famille> toutes;
    for (QChar g : QStringLiteral("abc"))
        for (QChar c : codesDesFamilles(g))
            toutes << Famille{g, c};
    return toutes;
}

inline const QString tousLesTemps = QStringLiteral("abcdefghijk");

// The question's verb conjugated again, as the correction table does it (same verb, same
// complement), in this tense for this subject; one record per agreement the subject may
// take with être. A tense the verb has not gives no record.
inline QList<Question> conjuguer(const EtatJeu& etat, const Question& q, const QString& temps,
                                 int sujet) {
    QList<Question> formes;
    for (double accord : {0.1, 0.3, 0.6, 0.9}) {
        EtatJeu e = etat;
        PlateformeScriptee p;
        p.tirages.push_back(accord);
        Question c = q;
        c.modeCorrection = 1;
        c.garderTemps = 1;
        c.tempsDemande = temps;
        c.numSujet = sujet;
        genererQuestion(e, c, p);
        // A tense the verb has not (devoir at the imperative) comes back in the present.
        if (c.reponseAttendue.isEmpty() || c.tempsDemande != temps) continue;
        if (!formes.isEmpty() && formes.last().reponseAttendue == c.reponseAttendue) continue;
        formes << c;
    }
    return formes;
}

// The verb of an infinitive conjugated by the catalogue in a tense (its code letter) for
// a subject, as the game's draw of it in that exercise leaves the record (first agreement
// the subject admits); an empty record for an unknown verb.
inline Question conjugue(const QString& infinitif, const QString& codeTemps, int sujet,
                         int exercice = 1) {
    const EtatJeu etat = etatPour(QLatin1Char('a'), QLatin1Char('a'), QLatin1Char('d'), exercice);
    Question q;
    const QList<VerbeCatalogue> verbes = Catalogue::chercher(infinitif);
    if (!verbes.isEmpty())
        Catalogue::conjuguer(etat, q, verbes.first(), Temps::libelle(codeTemps), sujet);
    return q;
}

// What a pupil could be told apart by: blanks made single, letter case ignored.
inline QString cle(const QString& forme) {
    return forme.simplified().toUpper();
}

// The answers of a record: the expected one and the second admitted form.
inline QStringList reponsesDe(const Question& c) {
    QStringList r{c.reponseAttendue};
    if (c.deuxReponses == 1 && !c.autreTerminaison.isEmpty()) r << c.autreReponse;
    return r;
}

// The answers admitted for the question: its own, and with être each agreement its
// subject admits.
inline QStringList admises(const EtatJeu& etat, const Question& q) {
    QStringList a = reponsesDe(q);
    for (const Question& c : conjuguer(etat, q, q.tempsDemande, q.numSujet))
        for (const QString& f : reponsesDe(c))
            if (!a.contains(f)) a << f;
    return a;
}

// Every form of the verb, every tense, every person and agreement (subjects 1 to 9 give
// each person with each gender and number), with each record's second form.
inline QStringList toutesLesFormes(const EtatJeu& etat, const Question& q) {
    QStringList formes;
    QSet<QString> vues;
    for (QChar t : tousLesTemps)
        for (int sujet = 1; sujet <= 9; ++sujet)
            for (const Question& c : conjuguer(etat, q, Temps::libelle(QString(t)), sujet))
                for (const QString& f : reponsesDe(c))
                    if (!vues.contains(f)) {
                        vues.insert(f);
                        formes << f;
                    }
    return formes;
}

// The forms of the verb that differ from every admitted answer.
inline QStringList autresFormes(const QStringList& formes, const QStringList& admises) {
    QSet<QString> cles;
    for (const QString& a : admises)
        cles.insert(cle(a));
    QStringList autres;
    for (const QString& f : formes)
        if (!cles.contains(cle(f))) autres << f;
    return autres;
}

// Draws `parTemps` questions for every family in every tense of `temps` and hands each
// to `examiner` with its game state; `nom` names the case for a failure message, seed
// included.
inline void balayer(int exercice, const QString& temps, int parTemps,
                    const std::function<void(const EtatJeu&, const Question&, const QString&)>&
                        examiner,
                    const std::function<void(Question&)>& preparer = {}) {
    HasardReel p(graine());
    for (const Famille& f : familles())
        for (QChar t : temps)
            for (int i = 0; i < parTemps; ++i) {
                EtatJeu etat = etatPour(f.groupe, f.code, t, exercice);
                Question q;
                if (preparer) preparer(q);
                genererQuestion(etat, q, p);
                if (q.reponseAttendue.isEmpty()) continue;
                const QString nom = QStringLiteral("graine %1, famille %2/%3, %4, %5 (%6): ")
                                        .arg(graine())
                                        .arg(f.groupe)
                                        .arg(f.code)
                                        .arg(q.tempsDemande, q.infinitif, q.sujet);
                examiner(etat, q, nom);
            }
}

} // namespace BalayageVerbes

namespace BalayageVerbes {
// For an exercise that judges a typed text: every admitted text is right, as typed, in
// capitals and between blanks; every other form of the verb is wrong. Returns the faults.
inline QStringList verifierTexte(const std::function<bool(const QString&)>& juger,
                                 const QStringList& admisesTexte, const QStringList& formes,
                                 const QString& nom) {
    QStringList fautes;
    for (const QString& a : admisesTexte)
        for (const QString& tape : QStringList{a, a.toUpper(), QStringLiteral(" ") + a + QStringLiteral("  ")})
            if (!juger(tape)) fautes << nom + tape + QStringLiteral(" refusé");
    for (const QString& autre : autresFormes(formes, admisesTexte))
        if (juger(autre)) fautes << nom + autre + QStringLiteral(" accepté");
    return fautes;
}

// The faults as a failure message, the first ones in full.
inline QByteArray message(const QStringList& fautes) {
    return (QStringLiteral("%1 fautes, dont :\n").arg(fautes.size()) +
            fautes.mid(0, 30).join(QLatin1Char('\n')))
        .toUtf8();
}
} // namespace BalayageVerbes
