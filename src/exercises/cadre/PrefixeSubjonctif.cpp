#include "exercises/cadre/PrefixeSubjonctif.h"

#include "exercises/cadre/MilieuDeLigne.h"

QString PrefixeSubjonctif::prefixeSubjonctif(const QString& sujet) {
    sujetMajuscule = 0;
    const QChar premier = sujet.isEmpty() ? QChar() : sujet.at(0);
    // Only capital vowels elide: the subjects of the program all begin with a capital,
    // and a subject already lowered keeps the full "Que".
    if (!sujet.isEmpty() && QStringLiteral("AEIOUY").contains(premier)) {
        prefixeQue.chop(1);
        prefixeQue += QStringLiteral("' ");
    } else {
        prefixeQue = QStringLiteral("Que ");
    }
    // A name keeps its capital after "que" (Que Michaël, Qu'Éric); a common word loses it.
    if (!sujet.isEmpty() && !MilieuDeLigne::commenceParMotCommun(sujet)) sujetMajuscule = 1;
    return prefixeQue;
}

QString PrefixeSubjonctif::sujetPrecede(const QString& sujet) const {
    return prefixeQue + (sujetMajuscule == 1 ? sujet : MilieuDeLigne::ecrire(sujet));
}
