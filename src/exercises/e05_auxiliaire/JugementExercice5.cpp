#include "exercises/e05_auxiliaire/JugementExercice5.h"

#include "state/Question.h"

namespace {
constexpr int largeurEspace = 75; // twips of one space of the sentence's font
constexpr int marge = 300;        // the list's own margin and the gap before the bracket
} // namespace

QString JugementExercice5::auxiliaire(int index) {
    if (index == 0) return QStringLiteral("avoir");
    if (index == 1) return QStringLiteral("être");
    return QString();
}

QString JugementExercice5::verbeSansAuxiliaire(const Question& q) {
    return q.radical + q.voyelleRadical + q.finRadical + q.terminaison + q.participe;
}

QString JugementExercice5::debutPhrase(const Question& q) {
    return q.sujet + QStringLiteral(" ") + q.pronomReflechi + QStringLiteral(" ( ");
}

int JugementExercice5::nombreEspaces(int largeurDebut, int largeurListe) {
    return qMax(0, (largeurDebut + largeurListe + marge) / largeurEspace);
}

QString JugementExercice5::finPhrase(const Question& q, int espaces) {
    return QString(espaces, QLatin1Char(' ')) + QStringLiteral(" ) ") + verbeSansAuxiliaire(q) +
           QStringLiteral(" ") + q.complement;
}

bool JugementExercice5::estJuste(const Question& q, int index) {
    return (index == 0 || index == 1) && index == q.typeAuxiliaire - 1;
}

QString JugementExercice5::correction(const Question& q) {
    return auxiliaire(q.typeAuxiliaire - 1);
}
