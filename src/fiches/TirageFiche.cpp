/*
 * Draws the sentences of a worksheet in two passes. tirer first runs the game's generator, up to
 * essaisParPhrase draws per sentence wanted, and keeps each valid sentence whose
 * infinitive-and-tense key is new. It then fills what is left from pairesPossibles, dropping the
 * pairs already taken and conjugating each remaining pair with a randomly drawn subject.
 * codesTempsPossibles narrows the selection's tenses to those the exercise accepts, and both
 * passes rely on that narrowing. avertissement turns the Resultat into the teacher's message.
 */
#include "fiches/TirageFiche.h"

#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "setup/FaisabiliteTirage.h"
#include "state/Plateforme.h"

#include <QSet>

namespace {
// A verb of a family the generator can reach: a family with several sub-lists leaves
// its pronominal verbs out unless pronominal verbs are chosen.
bool atteignable(const VerbeCatalogue& v, bool pronominaux) {
    // Example: with pronominaux false, a verb whose sousListe is 's' is left out when
    // lettresTirees holds two letters, but kept when it holds one.
    return pronominaux || v.sousListe != QLatin1Char('s') || v.lettresTirees.size() <= 1;
}

// A sentence counts only if it has a non-blank expected answer and an infinitive, and if
// FaisabiliteTirage accepts its tense for this exercise.
bool phraseValable(const Question& q, int genre) {
    return !q.reponseAttendue.trimmed().isEmpty() && !q.infinitif.isEmpty() &&
           FaisabiliteTirage::convient(genre, q.tempsDemande);
}
} // namespace

QString TirageFiche::cle(const QString& infinitif, const QString& temps) {
    // Example: "chanter" and "au PRÉSENT" give "chanter|au PRÉSENT". The subject plays no part, so
    // two persons of one verb in one tense share a key.
    return infinitif + QLatin1Char('|') + temps;
}

QString TirageFiche::codesTempsPossibles(const SelectionFiche& selection, int genre) {
    QString codes;
    for (QChar c : selection.codesTemps) {
        const QString libelle = Temps::libelle(QString(c));
        // A code with no label is dropped, and a repeated code keeps only its first place: with
        // all three accepted, codes "pfp" give "pf".
        if (!libelle.isEmpty() && FaisabiliteTirage::convient(genre, libelle) && !codes.contains(c))
            codes += c;
    }
    return codes;
}

QList<TirageFiche::Paire> TirageFiche::pairesPossibles(const SelectionFiche& selection,
                                                       int genre) {
    QList<Paire> paires;
    const QString codesTemps = codesTempsPossibles(selection, genre);
    // No tense the exercise accepts means no pair at all, so the catalogue is not walked.
    if (codesTemps.isEmpty()) return paires;
    const EtatJeu etat = selection.etat(genre);
    QSet<QString> vues;
    for (int groupe = 1; groupe <= 3; ++groupe) {
        // Groups 1, 2 and 3 are looked up in the catalogue as letters 'a', 'b' and 'c'.
        const QChar lettre(char16_t(u'a' + groupe - 1));
        QString familles;
        for (QChar c : selection.codesFamilles(groupe))
            if (!familles.contains(c)) familles += c;
        for (QChar code : familles) {
            for (const VerbeCatalogue& v : Catalogue::verbesDeLaFamille(lettre, code)) {
                if (!atteignable(v, selection.pronominaux)) continue;
                for (QChar t : codesTemps) {
                    const QString temps = Temps::libelle(QString(t));
                    const QString k = cle(v.infinitif, temps);
                    // An infinitive can appear in several families or groups; only its first
                    // successful pair is counted.
                    if (vues.contains(k)) continue;
                    Question q;
                    // Subject 1 only tests that the pair gives a valid sentence, and the Question
                    // is dropped. The key is stored only on success, so a later verb with the same
                    // infinitive still gets its try.
                    if (!Catalogue::conjuguer(etat, q, v, temps, 1) || !phraseValable(q, genre))
                        continue;
                    vues.insert(k);
                    paires << Paire{v, temps};
                }
            }
        }
    }
    return paires;
}

TirageFiche::Resultat TirageFiche::tirer(const SelectionFiche& selection, int genre, int nombre,
                                         Plateforme& p) {
    Resultat r;
    // Example: nombre 5 gives 10, and nombre 100 gives 40.
    r.demandees = qBound(minimum, nombre, maximum);
    QList<Paire> restantes = pairesPossibles(selection, genre);
    r.possibles = int(restantes.size());
    // Example: 20 asked with 12 possible pairs aims at 12.
    const int cible = qMin(r.demandees, r.possibles);
    // The sheet stays empty, and avertissement then reports that no sentence can be written.
    if (cible == 0) return r;

    SelectionFiche pourLeTirage = selection;
    // The generator draws only among tenses the exercise accepts, so fewer of its draws are thrown
    // away.
    pourLeTirage.codesTemps = codesTempsPossibles(selection, genre);
    EtatJeu etat = pourLeTirage.etat(genre);
    QSet<QString> prises;
    // The game's own draw first: its weights between groups, families and tenses.
    for (int essai = 0; essai < cible * essaisParPhrase && r.phrases.size() < cible; ++essai) {
        Question q;
        genererQuestion(etat, q, p);
        if (!phraseValable(q, genre) || prises.contains(cle(q))) continue;
        prises.insert(cle(q));
        r.phrases << q;
    }
    // Counted before the catalogue adds its sentences.
    r.tireesParLeGenerateur = int(r.phrases.size());

    // The pairs left, taken at random from the catalogue, each with a drawn subject.
    restantes.removeIf([&prises](const Paire& paire) {
        return prises.contains(cle(paire.verbe.infinitif, paire.temps));
    });
    // The subject drawn for a catalogue pair ranges over 12 when niveauI is set, otherwise over
    // Sujets::nombre.
    const int sujets = selection.niveauI ? 12 : Sujets::nombre;
    while (r.phrases.size() < cible && !restantes.isEmpty()) {
        // The draw is taken as 1..size, so one is subtracted to get a list index.
        const int i = p.tirage(int(restantes.size())) - 1;
        // takeAt removes the pair, so each pair is tried at most once, and the loop ends when
        // pairs run out even short of the target.
        const Paire paire = restantes.takeAt(i);
        Question q;
        // A pair that fails to conjugate or gives an invalid sentence is simply skipped.
        if (!Catalogue::conjuguer(etat, q, paire.verbe, paire.temps, p.tirage(sujets)) ||
            !phraseValable(q, genre))
            continue;
        prises.insert(cle(q));
        r.phrases << q;
    }
    return r;
}

QString TirageFiche::avertissement(const Resultat& r) {
    // A full sheet needs no warning.
    if (r.complete()) return QString();
    if (r.phrases.isEmpty())
        return QStringLiteral("Avec ces choix, aucune phrase ne peut être écrite pour cet "
                              "exercice : cochez d'autres temps ou d'autres verbes.");
    const int n = int(r.phrases.size());
    // Singular wording for one sentence, plural with the count otherwise.
    const QString combien = n == 1 ? QStringLiteral("une seule phrase peut être écrite")
                                   : QStringLiteral("%1 phrases seulement peuvent être écrites")
                                         .arg(n);
    // combien already has its number filled in, so the first arg here fills this text's %1 with n
    // and the second fills %2 with the number asked.
    return QStringLiteral("Avec ces choix, ") + combien +
           QStringLiteral(" sans donner deux fois le même verbe au même temps : la fiche en "
                          "compte %1 au lieu de %2. Cochez d'autres temps ou d'autres verbes "
                          "pour en avoir plus.")
               .arg(n)
               .arg(r.demandees);
}
