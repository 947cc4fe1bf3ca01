#include "exercises/e16_mot_de_temps/JugementExercice16.h"

#include "state/Question.h"

namespace {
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

bool JugementExercice16::estJuste(const QString& tempsDemande, const QString& choix) {
    const QString juste = motJuste(tempsDemande);
    return !juste.isEmpty() && choix == juste;
}

QString JugementExercice16::phrase(const QString& sujet, const QString& reponseAttendue,
                                   const QString& complement) {
    const QString blanc = QString(26, QLatin1Char(' ')) + QStringLiteral(", ");
    // No space after an elided subject.
    const QString apresSujet = sujet.endsWith(QLatin1Char('\'')) ? QString() : QStringLiteral(" ");
    const QString debut = sujet + apresSujet + reponseAttendue + QStringLiteral(" ");
    const bool nom = !sujet.isEmpty() && QStringLiteral("SAM").contains(sujet.at(0));
    return blanc + (nom ? debut : debut.toLower()) + complement;
}

QString JugementExercice16::raison(const QString& infinitif, const QString& tempsDemande) {
    return QStringLiteral("le verbe ") + infinitif.toUpper() + QStringLiteral(" est conjugué ") +
           tempsDemande;
}
