#include "engine/ExportConjugaison.h"

#include "engine/Moteur.h"
#include "state/EtatJeu.h"
#include "state/PlateformeScriptee.h"

#include <QSet>
#include <algorithm>
#include <vector>

namespace {

// Wide enough for the longest verb list of any family.
constexpr int pasIndice = 400;
// Enough values to reach every letter of a sub-list text ("sae" has three).
constexpr int pasSousListe = 6;
// One subject per person 1 to 6: Je, Tu, Il, Nous, Vous, Ils. At the imperative only
// Tu, Nous and Vous have a form.
const int sujetsDesPersonnes[] = {1, 2, 3, 5, 6, 7};
// The tenses in the order of the tense table.
const char* const ordreDesTemps = "defghijkcba";

// A game state where only this family can come up, pronominal verbs included.
EtatJeu etatPourFamille(QChar groupe, QChar code) {
    EtatJeu etat;
    etat.joueurCourant = 1;
    etat.difficulteJoueur[1] = Difficulte::NiveauII;
    etat.notionsChoisies[1][17] = 1;
    etat.exoCourant = 1; // pronouns written as in a sentence: m'abrite
    etat.groupesJoueur[1] = QString(groupe);
    etat.tempsJoueur[1] = QStringLiteral("d");
    etat.verbesGroupe1[1] = etat.verbesGroupe2[1] = etat.verbesGroupe3[1] = QString(code);
    return etat;
}

// One draw of the family with the given values for its own draws; returns the record
// and how many values the family took.
Question tirerAvec(EtatJeu& etat, QChar groupe, QChar code, const std::vector<double>& valeurs,
                   int* consommes = nullptr) {
    PlateformeScriptee p;
    Question q;
    q.garderTemps = 1; // group, family and tense are set here, not drawn
    q.tempsDemande = Temps::present;
    q.codeGroupe = QString(groupe);
    q.codeVerbe = QString(code);
    p.tirages.push_back(0.0); // subject 1
    for (double r : valeurs)
        p.tirages.push_back(r);
    const int avant = int(p.tirages.size());
    Moteur m{etat, q, p};
    genererQuestion(m);
    if (consommes) *consommes = avant - int(p.tirages.size()) - 1;
    q.garderTemps = 0;
    return q;
}

} // namespace

QString codesDesFamilles(QChar groupe) {
    QString codes;
    for (char c = 0x21; c < 0x7f; ++c)
        if (procedureFamille(groupe, QLatin1Char(c))) codes += QLatin1Char(c);
    return codes;
}

QList<Question> verbesDeLaFamille(QChar groupe, QChar code) {
    QList<Question> verbes;
    if (!procedureFamille(groupe, code)) return verbes;
    EtatJeu etat = etatPourFamille(groupe, code);

    // How many draws the family makes: the values it leaves in the queue tell.
    int nombreTirages = 0;
    tirerAvec(etat, groupe, code, std::vector<double>(16, 0.5), &nombreTirages);
    nombreTirages = std::clamp(nombreTirages, 0, 3);

    // Every draw but the last picks among few choices (the sub-list); the last one is
    // the verb's index, stepped finely enough to reach every row.
    std::vector<std::vector<double>> combinaisons{{}};
    for (int t = 0; t < nombreTirages; ++t) {
        const int pas = t == nombreTirages - 1 ? pasIndice : pasSousListe;
        std::vector<std::vector<double>> suivantes;
        for (const auto& debut : combinaisons)
            for (int i = 0; i < pas; ++i) {
                auto v = debut;
                v.push_back((i + 0.5) / pas);
                suivantes.push_back(v);
            }
        combinaisons = std::move(suivantes);
    }

    QSet<QString> vus;
    for (const auto& valeurs : combinaisons) {
        const Question q = tirerAvec(etat, groupe, code, valeurs);
        if (q.infinitif.isEmpty()) continue;
        const QString cle = q.infinitif + QLatin1Char('|') + q.codeAuxiliaire;
        if (vus.contains(cle)) continue;
        vus.insert(cle);
        verbes.append(q);
    }
    return verbes;
}

QStringList conjugaisonDuVerbe(const Question& verbe) {
    QStringList lignes;
    if (verbe.codeGroupe.isEmpty() || verbe.codeVerbe.isEmpty()) return lignes;
    EtatJeu etat = etatPourFamille(verbe.codeGroupe.at(0), verbe.codeVerbe.at(0));
    PlateformeScriptee p;
    for (const char* c = ordreDesTemps; *c; ++c) {
        const QString temps = Temps::libelle(QString(QLatin1Char(*c)));
        const bool imperatif = temps == Temps::imperatif;
        for (int sujet : sujetsDesPersonnes) {
            if (imperatif && sujet != 2 && sujet != 5 && sujet != 6) continue;
            Question q = verbe;
            q.modeCorrection = 1;
            q.garderTemps = 1;
            q.tempsDemande = temps;
            q.numSujet = sujet;
            p.tirages.clear();
            p.tirages.push_back(0.0); // the first agreement the subject admits
            Moteur m{etat, q, p};
            genererQuestion(m);
            QStringList champs{q.codeGroupe,
                               q.codeVerbe,
                               q.infinitif,
                               q.tempsDemande,
                               QString::number(q.numPersonne),
                               q.sujet,
                               q.reponseAttendue};
            // payer: paie or paye; payons has one form only, shown once.
            if (q.deuxReponses == 1 && !q.autreTerminaison.isEmpty() &&
                q.autreReponse != q.reponseAttendue)
                champs << q.autreReponse;
            lignes << champs.join(QLatin1Char('\t'));
        }
    }
    return lignes;
}

QStringList exporterConjugaison(const QString& groupes) {
    QStringList lignes;
    QSet<QString> dejaEcrites;
    for (QChar groupe : groupes) {
        for (QChar code : codesDesFamilles(groupe)) {
            for (const Question& verbe : verbesDeLaFamille(groupe, code)) {
                // rentrer with avoir and with être share their simple tenses: once is enough.
                for (const QString& ligne : conjugaisonDuVerbe(verbe)) {
                    if (dejaEcrites.contains(ligne)) continue;
                    dejaEcrites.insert(ligne);
                    lignes << ligne;
                }
            }
        }
    }
    return lignes;
}
