/*
 * Window-free helpers of exercise 9. They build the sentence text, split it into words and count
 * the subject's words. They also compute twip positions for words of given widths, wrapping lines
 * and keeping elided words attached. Finally they judge a selection both by its text and by which
 * word numbers were picked.
 */
#include "exercises/e09_groupe_sujet/PhraseExercice9.h"

namespace {
constexpr int premiereGauche = 820;
constexpr int ecart = 80;
constexpr int margeDroite = 100;
constexpr int gaucheLigneSuivante = 80;
constexpr int premierHaut = 1245;
constexpr int interligne = 400;
} // namespace

QString PhraseExercice9::phrase(const QString& sujet, const QString& reponseAttendue,
                                const QString& complement) {
    const QChar espace = QLatin1Char(' ');
    // The trailing space after the complement does no harm: mots drops the empty pieces.
    return sujet + espace + reponseAttendue.trimmed() + espace + complement + espace;
}

QStringList PhraseExercice9::mots(const QString& phrase) {
    return phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

int PhraseExercice9::nombreMotsSujet(const QString& sujet) {
    if (sujet.isEmpty()) return 1;
    // A trailing space of the subject is not counted: "Le chat noir" gives 3, and "Le chat noir "
    // also 3. An empty subject still counts 1.
    return 1 + int(sujet.left(sujet.size() - 1).count(QLatin1Char(' ')));
}

QList<QPoint> PhraseExercice9::disposition(const QList<int>& largeurs, int largeurFenetre,
                                           const QStringList& mots) {
    const auto elide = [&mots](int i) {
        return i >= 0 && i < mots.size() && mots.at(i).endsWith(QLatin1Char('\''));
    };
    QList<QPoint> coins;
    int gauche = premiereGauche;
    int haut = premierHaut;
    for (int i = 0; i < largeurs.size(); ++i) {
        // Each word starts after the previous one plus an 80-twip gap, with no gap after an elided
        // word. A word at 820 of width 300 puts the next at 1200.
        if (i > 0) gauche = coins.last().x() + largeurs.at(i - 1) + (elide(i - 1) ? 0 : ecart);
        // A word that does not fit starts a new line (never the first of its line); an
        // elided word goes along with it, as French never leaves "s'" at the end of a line.
        if (gauche + largeurs.at(i) + margeDroite > largeurFenetre &&
            gauche != gaucheLigneSuivante && i > 0) {
            haut += interligne;
            gauche = gaucheLigneSuivante;
            // If the word before is elided and not already at a line start, it moves down with
            // this word, and this word follows right after it. With "s'" 150 twips wide, "s'" goes
            // to 80 and the word to 230.
            if (elide(i - 1) && coins.last().x() != gaucheLigneSuivante && i > 1) {
                coins.last() = QPoint(gaucheLigneSuivante, haut);
                gauche += largeurs.at(i - 1);
            }
        }
        coins << QPoint(gauche, haut);
    }
    return coins;
}

QString PhraseExercice9::reponse(const QStringList& selectionnes) {
    QString j;
    for (const QString& mot : selectionnes)
        j += (j.endsWith(QLatin1Char('\'')) ? QString() : QStringLiteral(" ")) + mot;
    return j;
}

bool PhraseExercice9::estJuste(const QString& reponse, const QString& sujet) {
    // Only outer spaces are ignored; case, accents and inner spacing must match exactly.
    return reponse.trimmed() == sujet.trimmed();
}

bool PhraseExercice9::sujetColorie(const QList<int>& selectionnes, int nombreMotsSujet) {
    QList<int> sujet;
    for (int k = 1; k <= nombreMotsSujet; ++k)
        sujet << k;
    // The selection must be exactly words 1 to n in ascending order, so extra or missing words
    // fail. A count of 0 or less always fails.
    return !sujet.isEmpty() && selectionnes == sujet;
}
