/*
 * Keeps, per named list, the last elements remembered, so a draw can be checked against recent
 * ones. A question's entry is its infinitive, tense, subject number and subject text joined with
 * '|'.
 */
#include "MemoireQuestions.h"

#include "Question.h"

QString MemoireQuestions::cle(const Question& q) {
    return q.infinitif + QLatin1Char('|') + q.tempsDemande + QLatin1Char('|') +
           QString::number(q.numSujet) + QLatin1Char('|') + q.sujet;
}

bool MemoireQuestions::contient(const QString& liste, const QString& element) const {
    const auto l = listes_.constFind(liste);
    return l != listes_.constEnd() && l->contains(element);
}

void MemoireQuestions::retenir(const QString& liste, const QString& element, int taille) {
    QStringList& l = listes_[liste];
    // Removing first moves a repeated element to the newest end instead of holding it twice. The
    // oldest elements are dropped from the front, and a taille of zero or less empties the list.
    l.removeAll(element);
    l.append(element);
    while (l.size() > qMax(0, taille))
        l.removeFirst();
}
