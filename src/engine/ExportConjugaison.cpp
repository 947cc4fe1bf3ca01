#include "engine/ExportConjugaison.h"

#include "engine/Catalogue.h"
#include "state/EtatJeu.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

// One subject per person 1 to 6: Je, Tu, Il, Nous, Vous, Ils. At the imperative only
// Tu, Nous and Vous have a form.
const int sujetsDesPersonnes[] = {1, 2, 3, 5, 6, 7};
const int sujetsImperatif[] = {2, 5, 6};
// The tenses in the order of the tense table.
const char* const ordreDesTemps = "defghijkcba";

} // namespace

EtatJeu etatDeConjugaison() {
    EtatJeu etat;
    etat.joueurCourant = 1;
    etat.difficulteJoueur[1] = Difficulte::NiveauII;
    etat.notionsChoisies[1][17] = 1;
    etat.exoCourant = 1;
    return etat;
}

const QList<QString>& tempsDeConjugaison() {
    static const QList<QString> temps = [] {
        QList<QString> t;
        for (const char* c = ordreDesTemps; *c; ++c)
            t << Temps::libelle(QString(QLatin1Char(*c)));
        return t;
    }();
    return temps;
}

QList<int> sujetsDeConjugaison(const QString& temps) {
    if (temps == Temps::imperatif) return {std::begin(sujetsImperatif), std::end(sujetsImperatif)};
    return {std::begin(sujetsDesPersonnes), std::end(sujetsDesPersonnes)};
}

QString autreFormeAdmise(const Question& q) {
    if (q.deuxReponses == 1 && !q.autreTerminaison.isEmpty() && q.autreReponse != q.reponseAttendue)
        return q.autreReponse;
    return {};
}

namespace {

// Calls ligne(text) for each line of the verb.
template <class Ligne> void pourChaqueLigne(const VerbeCatalogue& verbe, Ligne ligne) {
    static const EtatJeu etat = etatDeConjugaison();
    const QChar tab = QLatin1Char('\t');
    const QString debut = QString(verbe.groupe) + tab + verbe.famille + tab + verbe.infinitif + tab;
    Question q;
    for (const QString& temps : tempsDeConjugaison()) {
        for (int sujet : sujetsDeConjugaison(temps)) {
            if (!Catalogue::conjuguer(etat, q, verbe, temps, sujet)) continue;
            QString texte = debut + temps + tab + QString::number(q.numPersonne) + tab + q.sujet +
                            tab + q.reponseAttendue;
            // payer: paie or paye; payons has one form only, shown once.
            const QString autre = autreFormeAdmise(q);
            if (!autre.isEmpty()) texte += tab + autre;
            ligne(texte);
        }
    }
}

} // namespace

QString codesDesFamilles(QChar groupe) {
    QString codes = Catalogue::codesFamilles(groupe);
    std::sort(codes.begin(), codes.end());
    return codes;
}

QList<VerbeCatalogue> verbesAExporter(QChar groupe, QChar code) {
    const QList<VerbeCatalogue>& lignes = Catalogue::verbesDeLaFamille(groupe, code);
    if (lignes.isEmpty()) return {};
    // The order of the draw: sub-list after sub-list as the draw names them, each in the
    // order of its rows.
    QString ordre = lignes.first().lettresTirees;
    for (const VerbeCatalogue& v : lignes)
        if (!ordre.contains(v.sousListe)) ordre += v.sousListe;
    QList<VerbeCatalogue> verbes;
    QSet<QString> vus;
    for (QChar lettre : ordre)
        for (const VerbeCatalogue& v : lignes) {
            if (v.sousListe != lettre) continue;
            const QString cle = v.infinitif + QLatin1Char('|') + v.codeAuxiliaire;
            if (vus.contains(cle)) continue;
            vus.insert(cle);
            verbes << v;
        }
    return verbes;
}

QList<VerbeCatalogue> verbesAExporter(const QString& groupes) {
    QList<VerbeCatalogue> verbes;
    for (QChar groupe : groupes)
        for (QChar code : codesDesFamilles(groupe)) verbes << verbesAExporter(groupe, code);
    return verbes;
}

QList<Question> verbesDeLaFamille(QChar groupe, QChar code) {
    QList<Question> records;
    const EtatJeu etat = etatDeConjugaison();
    for (const VerbeCatalogue& v : verbesAExporter(groupe, code)) {
        Question q;
        Catalogue::conjuguer(etat, q, v, Temps::present, 1);
        records << q;
    }
    return records;
}

QStringList conjugaisonDuVerbe(const VerbeCatalogue& verbe) {
    QStringList lignes;
    pourChaqueLigne(verbe, [&lignes](const QString& ligne) { lignes << ligne; });
    return lignes;
}

QByteArray texteDeConjugaison(const QList<VerbeCatalogue>& verbes) {
    QByteArray texte;
    texte.reserve(qsizetype(verbes.size()) * 63 * 64);
    // Only verbs of one infinitive can share lines (rentrer with avoir and with être):
    // only their lines are remembered.
    QHash<QString, int> combien;
    for (const VerbeCatalogue& verbe : verbes) ++combien[verbe.infinitif];
    QSet<QString> dejaEcrites;
    for (const VerbeCatalogue& verbe : verbes) {
        const bool partage = combien.value(verbe.infinitif) > 1;
        pourChaqueLigne(verbe, [&](const QString& ligne) {
            if (partage) {
                if (dejaEcrites.contains(ligne)) return;
                dejaEcrites.insert(ligne);
            }
            texte += ligne.toUtf8();
            texte += '\n';
        });
    }
    return texte;
}

QStringList exporterConjugaison(const QString& groupes) {
    return QString::fromUtf8(texteDeConjugaison(verbesAExporter(groupes)))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
