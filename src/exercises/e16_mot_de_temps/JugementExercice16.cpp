/*
 * Judges exercise 16 from one table that pairs four tenses with a time word, and builds its
 * sentence. motJuste looks the tense up in the table, and motsJustes adds Aujourd'hui for the
 * passé composé. estJuste, motsDeLaCorrection and raison all work from that list, and phrase
 * builds the sentence the window shows.
 */
#include "exercises/e16_mot_de_temps/JugementExercice16.h"

#include "exercises/cadre/HabillageExercice.h"
#include "exercises/cadre/MilieuDeLigne.h"
#include "state/Question.h"

namespace {
// Each row holds a pointer to a tense name, and motJuste compares the string it points to.
struct MotDuTemps {
    const QString* temps;
    const char* mot;
};
// One row per tense the exercise asks.
const MotDuTemps mots[] = {
    {&Temps::present, "Aujourd'hui"},
    {&Temps::futur, "Demain"},
    {&Temps::imparfait, "Hier"},
    {&Temps::passeCompose, "Hier"},
};
} // namespace

QString JugementExercice16::motJuste(const QString& tempsDemande) {
    for (const MotDuTemps& m : mots)
        if (tempsDemande == *m.temps) return QString::fromUtf8(m.mot);
    return {};
}

QStringList JugementExercice16::motsJustes(const QString& tempsDemande) {
    const QString juste = motJuste(tempsDemande);
    if (juste.isEmpty()) return {};
    // The passé composé gives [Hier, Aujourd'hui], Hier first, so index 0 is always motJuste's
    // word.
    if (tempsDemande == Temps::passeCompose) return {juste, QStringLiteral("Aujourd'hui")};
    return {juste};
}

bool JugementExercice16::estJuste(const QString& tempsDemande, const QString& choix) {
    return motsJustes(tempsDemande).contains(choix);
}

QString JugementExercice16::motsDeLaCorrection(const QString& tempsDemande) {
    QStringList mots = motsJustes(tempsDemande);
    for (QString& m : mots)
        m = m.toUpper();
    // The passé composé gives "HIER ou AUJOURD'HUI"; an unknown tense gives an empty string.
    return mots.join(QStringLiteral(" ou "));
}

QString JugementExercice16::phrase(const QString& sujet, const QString& reponseAttendue,
                                   const QString& complement) {
    // The blank is 26 spaces; exercice16 measures that same width to lay its list over it.
    const QString blanc = QString(26, QLatin1Char(' ')) + QStringLiteral(", ");
    // No space after an elided word: the subject ("j'ai") nor the reflexive pronoun the
    // engine's pieces leave apart ("elle s'est enfuie").
    return blanc + HabillageExercice::accoleApresApostrophe(
                       MilieuDeLigne::ecrire(sujet) + QStringLiteral(" ") +
                       reponseAttendue.toLower() + QStringLiteral(" ") + complement);
}

QString JugementExercice16::raison(const QString& infinitif, const QString& tempsDemande) {
    QString texte = QStringLiteral("le verbe ") + infinitif.toUpper() +
                    QStringLiteral(" est conjugué ") + tempsDemande;
    const QStringList justes = motsJustes(tempsDemande);
    // Only the passé composé has two words, so only it gets the list appended.
    if (justes.size() > 1) texte += QStringLiteral(" : ") + justes.join(QStringLiteral(" ou "));
    return texte;
}
