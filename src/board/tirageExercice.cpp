/*
 * Picks the exercise and question for a turn by drawing one of the current player's playable
 * letters, filling the question from the review list or the generator, and retrying until the pair
 * suits and is not a recent repeat. The draw falls back to exercise 1 when no attempt succeeds.
 */
#include "tirageExercice.h"

#include "engine/Moteur.h"
#include "setup/FaisabiliteTirage.h"
#include "state/EtatJeu.h"
#include "state/Plateforme.h"
#include "state/Question.h"

int TirageExercice::numeroDeLettre(QChar lettre) {
    // 'a' is code 97, so it gives 1 and 's' gives 19; capitals, digits and other characters fall
    // outside 1..19 and give 0.
    const int n = lettre.unicode() - 96;
    return n >= 1 && n <= 19 ? n : 0;
}

QString TirageExercice::lettresJouables(const QString& exos,
                                        const std::function<bool(int)>& existe) {
    QString lettres;
    for (QChar c : exos) {
        const int n = numeroDeLettre(c);
        // An empty existe keeps every valid letter; a letter listed twice is kept twice, so it is
        // drawn twice as often.
        if (n != 0 && (!existe || existe(n))) lettres += c;
    }
    return lettres;
}

TirageExercice::Resultat TirageExercice::tirer(EtatJeu& etat, Question& q, Plateforme& p,
                                               const std::function<bool(int)>& existe,
                                               const QList<PaireRevision>& revision) {
    Resultat r;
    // Any current player other than 2 counts as player 1.
    const int joueur = etat.joueurCourant == 2 ? 2 : 1;
    const QString lettres = lettresJouables(etat.exosJoueur[joueur], existe);
    MemoireQuestions& memoire = etat.memoireQuestions[size_t(joueur)];
    p.reinitialiserHasard();
    if (!lettres.isEmpty()) {
        while (r.essais < essaisMax) {
            const int position = p.tirage(int(lettres.size()));
            // The drawn position is used as running from 1 to the count, hence the minus one.
            const int n = numeroDeLettre(lettres.at(position - 1));
            etat.numExercice = n;
            etat.exoCourant = n;
            bool revue = false;
            // When the review pair cannot be asked, the generator supplies the question instead.
            if (n <= 7 && !revision.isEmpty()) {
                if (const auto paire = ListeRevision::tirer(revision, p))
                    revue = ListeRevision::poser(*paire, etat, q, p);
            }
            if (!revue) genererQuestion(etat, q, p);
            ++r.essais;
            // A question asked lately is drawn again; after half the attempts a repeat is
            // taken, so that few choices still give a question.
            const bool nouvelle = !memoire.contient(q) || r.essais > essaisMax / 2;
            // With essaisMax at 60, attempts 31 onward accept a repeat, so only feasibility can
            // still reject.
            if (FaisabiliteTirage::convient(n, q.tempsDemande) && nouvelle) {
                r.numExercice = n;
                r.revision = revue;
                memoire.retenir(q);
                return r;
            }
        }
    }
    // No letter to draw from, or the chosen exercises never suit the tenses drawn.
    r.repli = true;
    r.numExercice = exerciceDeRepli;
    etat.numExercice = exerciceDeRepli;
    etat.exoCourant = exerciceDeRepli;
    // The fallback question is neither checked for feasibility nor for repeats, and essais can
    // reach 61.
    genererQuestion(etat, q, p);
    ++r.essais;
    memoire.retenir(q);
    return r;
}
