#include "exercises/cadre/NoteSuivi.h"

#include "state/EtatJeu.h"
#include "state/Question.h"

namespace {
// The text after the line's label ("Ta réponse :", "Correction :"), without the blanks
// that align it.
QString apresEtiquette(const QString& ligne) {
    const qsizetype deuxPoints = ligne.indexOf(QLatin1Char(':'));
    return (deuxPoints < 0 ? ligne : ligne.mid(deuxPoints + 1)).trimmed();
}

// The school levels 1..6 as the levels window names them.
QString nomNiveau(int niveau) {
    static const char* const noms[] = {"CP", "CE1", "CE2", "CM1", "CM2", "ADO"};
    return niveau >= 1 && niveau <= 6 ? QString::fromLatin1(noms[niveau - 1]) : QString();
}

bool parmi(int exercice, std::initializer_list<int> liste) {
    return std::find(liste.begin(), liste.end(), exercice) != liste.end();
}
} // namespace

// Exercises 10, 11, 15 and 18 build their own sets of words or sentences: the question
// record does not describe what they ask. Exercises 6 and 7 ask for a participle, whatever
// tense the record holds; exercise 8 asks four verbs in one tense.
bool NoteSuivi::porteSurLeVerbe(int exercice) {
    return parmi(exercice, {1, 2, 3, 4, 5, 6, 7, 9, 14, 16, 19});
}

bool NoteSuivi::porteSurLeTemps(int exercice) {
    return parmi(exercice, {1, 2, 3, 4, 5, 8, 9, 16});
}

bool NoteSuivi::porteSurLeSujet(int exercice) {
    return parmi(exercice, {1, 2, 3, 4, 5, 9, 12, 13, 17});
}

QString NoteSuivi::reponseDonnee(const QList<CadreExercice::LigneErreur>& lignes) {
    for (const CadreExercice::LigneErreur& l : lignes)
        if (l.couleur == 1) return apresEtiquette(l.texte);
    return QString();
}

QString NoteSuivi::reponseAttendue(const QList<CadreExercice::LigneErreur>& lignes) {
    for (const CadreExercice::LigneErreur& l : lignes)
        if (l.couleur == 2) return apresEtiquette(l.texte).simplified();
    return QString();
}

ReponseJugee NoteSuivi::reponse(const EtatJeu& etat, const Question& q, const QDateTime& instant,
                                int exercice, const QList<CadreExercice::LigneErreur>& lignes,
                                bool juste, double secondes) {
    const int j = etat.joueurCourant == 2 ? 2 : 1;
    ReponseJugee r;
    r.eleve = etat.nomJoueur(j).trimmed();
    r.niveau = nomNiveau(etat.niveauJoueur[size_t(j)]);
    r.instant = instant;
    r.exercice = exercice;
    if (porteSurLeVerbe(exercice)) {
        r.infinitif = q.infinitif;
        r.groupe = q.codeGroupe;
        r.famille = q.codeVerbe;
    }
    if (porteSurLeTemps(exercice)) r.temps = q.tempsDemande;
    if (porteSurLeSujet(exercice)) {
        r.personne = q.numPersonne;
        r.sujet = q.sujet.trimmed();
    }
    r.juste = juste;
    r.reponse = reponseDonnee(lignes);
    r.attendue = reponseAttendue(lignes);
    // An exercise that runs over midnight still counts its own time.
    r.secondes = secondes < 0 ? secondes + 86400 : secondes;
    return r;
}
