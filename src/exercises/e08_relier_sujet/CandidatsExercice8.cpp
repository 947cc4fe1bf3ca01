#include "exercises/e08_relier_sujet/CandidatsExercice8.h"

#include "engine/Assemblage.h"
#include "exercises/cadre/HabillageExercice.h"
#include "exercises/e01_conjuguer/JugementExercice1.h"

namespace {
constexpr int departs[4] = {960, 1755, 2505, 3255};

CandidatExercice8 candidat(const Question& q) {
    return {q.sujet, q.auxiliaire + q.terminaison, q.auxiliaire + q.terminaison + q.participe,
            q.numPersonne, q.numSujet};
}

// When no draw of the engine fits, a subject of the table with a person not yet shown;
// its form stays empty, so that it is never the right one.
CandidatExercice8 sujetDeSecours(Moteur& m, const Question& phrase,
                                  const CandidatsExercice8::Candidats& c, int k) {
    for (int n = 1; n <= Sujets::nombre; ++n) {
        const Sujet& s = Sujets::sujet(n);
        bool libre = !CandidatsExercice8::memeForme(m, phrase, n);
        for (int j = 0; j < k; ++j)
            libre = libre && c[size_t(j)].personne != s.personne;
        if (libre)
            return {Sujets::texte(n), QStringLiteral("#%1").arg(k), QStringLiteral("#%1").arg(k),
                    s.personne, n};
    }
    return {};
}
} // namespace

bool CandidatsExercice8::tempsAdmis(const QString& tempsDemande) {
    return tempsDemande != Temps::subjonctif && tempsDemande != Temps::imperatif;
}

bool CandidatsExercice8::convient(const Candidats& c, int k) {
    for (int j = 0; j < k; ++j) {
        const CandidatExercice8& a = c[size_t(j)];
        const CandidatExercice8& b = c[size_t(k)];
        if (a.cle == b.cle || a.sujet == b.sujet || a.personne == b.personne) return false;
    }
    return true;
}

bool CandidatsExercice8::memeForme(Moteur& m, const Question& phrase, int numSujet) {
    Question c = phrase;
    c.modeCorrection = 1;
    c.garderTemps = 1;
    c.numSujet = numSujet;
    Moteur autre{m.etat, c, m.p};
    genererQuestion(autre);
    const QString montree = JugementExercice1::majuscules(phrase.reponseAttendue.simplified());
    for (const QString& forme : JugementExercice1::reponsesAdmises(c))
        if (JugementExercice1::majuscules(forme.simplified()) == montree) return true;
    return false;
}

CandidatsExercice8::Tirage CandidatsExercice8::tirer(Moteur& m) {
    Question& q = m.q;
    Tirage t;
    q.garderTemps = 0;
    genererQuestion(m);
    for (int essai = 1; essai < essaisParCandidat && !tempsAdmis(q.tempsDemande); ++essai)
        genererQuestion(m);
    if (!tempsAdmis(q.tempsDemande)) {
        // Only the subjunctive or the imperative is chosen: the same kind of verb, in the
        // present.
        q.tempsDemande = Temps::present;
        q.personneImperatif.clear();
        q.garderTemps = 1;
        genererQuestion(m);
    }
    t.phrase = HabillageExercice::accoleApresApostrophe(q.reponseAttendue.trimmed() +
                                                        QLatin1Char(' ') + q.complement) +
               QLatin1Char(' ');
    t.candidats[0] = candidat(q);
    const Question phrase = q;
    t.question = phrase;
    // The other candidates keep the tense, the group and the family.
    q.garderTemps = 1;
    for (int k = 1; k < nombre; ++k) {
        bool trouve = false;
        for (int essai = 0; essai < essaisParCandidat && !trouve; ++essai) {
            genererQuestion(m);
            t.candidats[size_t(k)] = candidat(q);
            trouve = convient(t.candidats, k) && !memeForme(m, phrase, q.numSujet);
        }
        if (!trouve) t.candidats[size_t(k)] = sujetDeSecours(m, phrase, t.candidats, k);
        // Drawn with a verb of its own, a wrong subject may be elided where the sentence's
        // verb would not have it, or the reverse: written for the sentence's verb, its form
        // says nothing.
        CandidatExercice8& c = t.candidats[size_t(k)];
        c.sujet = sujetDevant(c.sujet, phrase.reponseAttendue);
    }
    return t;
}

QString CandidatsExercice8::sujetDevant(const QString& sujet, const QString& forme) {
    if (sujet != QLatin1String("Je") && sujet != QLatin1String("J'")) return sujet;
    return jeSElideDevant(QStringLiteral("Je"), forme) ? QStringLiteral("J'")
                                                        : QStringLiteral("Je");
}

int CandidatsExercice8::position(int i, int r) {
    return ((r + i) % 4 + 4) % 4;
}

int CandidatsExercice8::hautBoite(int position) {
    return 750 * (position + 1);
}

int CandidatsExercice8::departLien(int position) {
    return departs[qBound(0, position, 3)];
}

bool CandidatsExercice8::surDeuxLignes(const QString& sujet) {
    return sujet.size() >= 24;
}

bool CandidatsExercice8::estJuste(const Candidats& c, int choixEleve) {
    if (choixEleve < 0 || choixEleve >= nombre) return false;
    return c[size_t(choixEleve)].forme == c[0].forme;
}
