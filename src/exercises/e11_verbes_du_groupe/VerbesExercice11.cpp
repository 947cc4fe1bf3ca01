/*
 * Draws the nine infinitives of exercise 11 and writes the judging and record texts for them.
 * tirer comes first: it asks the engine for a new question per label and marks each infinitive
 * whose group code equals the target. Every other function reads the Verbes it returns; a Choix
 * has the same indices, label by label.
 */
#include "exercises/e11_verbes_du_groupe/VerbesExercice11.h"

#include <QStringList>

QString VerbesExercice11::ordinal(const QString& groupe) {
    if (groupe == QLatin1String("a")) return QStringLiteral("1 er");
    if (groupe == QLatin1String("b")) return QStringLiteral("2 ème");
    if (groupe == QLatin1String("c")) return QStringLiteral("3 ème");
    return {};
}

VerbesExercice11::Verbes VerbesExercice11::tirer(Moteur& m, const QString& groupeCible) {
    Verbes verbes;
    for (int i = 0; i < nombre; ++i) {
        QString texte;
        // Up to 40 draws; after the last one the text is kept even if it repeats an earlier label.
        for (int essai = 0; essai < essaisParVerbe; ++essai) {
            genererQuestion(m);
            texte = QLatin1Char(' ') + m.q.infinitif + QLatin1Char(' ');
            bool dejaVu = false;
            for (int j = 0; j < i; ++j)
                dejaVu = dejaVu || verbes[size_t(j)].texte == texte;
            if (!dejaVu) break;
        }
        // The group is that of the question whose infinitive was kept, the last one drawn.
        verbes[size_t(i)] = {texte, m.q.codeGroupe == groupeCible};
    }
    return verbes;
}

bool VerbesExercice11::estJuste(const Choix& choisis, const Verbes& verbes) {
    for (int i = 0; i < nombre; ++i)
        if (choisis[size_t(i)] != verbes[size_t(i)].duGroupe) return false;
    return true;
}

QString VerbesExercice11::listeChoisis(const Choix& choisis, const Verbes& verbes) {
    QString liste;
    for (int i = 0; i < nombre; ++i)
        if (choisis[size_t(i)]) liste += verbes[size_t(i)].texte + QStringLiteral(", ");
    // Each verb keeps its trailing ", ": choosing " finir " and " rougir " gives " finir ,  rougir
    // , ".
    return liste.isEmpty() ? QStringLiteral("Tu n'as choisi aucun verbe.") : liste;
}

QString VerbesExercice11::listeDuGroupe(const Verbes& verbes) {
    QString liste;
    for (const VerbeExercice11& v : verbes)
        if (v.duGroupe) liste += v.texte + QStringLiteral(", ");
    return liste.isEmpty() ? QStringLiteral("Aucun verbe n'était de ce groupe.") : liste;
}

QString VerbesExercice11::tous(const Verbes& verbes) {
    QStringList textes;
    for (const VerbeExercice11& v : verbes)
        textes << v.texte;
    return textes.join(QStringLiteral(", "));
}
