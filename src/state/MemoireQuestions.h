#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

struct Question;

// What one player was asked lately in this game, so that the same question does not come
// back turn after turn: the last verb + tense + subject triples the generator gave, and
// for each exercise that draws from a list of its own (subjects, sets of words, time
// complements) its last few items. A draw that repeats one is made again, a bounded
// number of times: a player whose choices leave few questions still gets one.
class MemoireQuestions {
public:
    // How many verb + tense + subject triples are remembered.
    static constexpr int questionsRetenues = 20;
    // How many times a draw is made again before a repeat is accepted.
    static constexpr int essaisSansRepetition = 20;
    // The list of the generator's triples, shared by every exercise.
    static inline const QString listeQuestions = QStringLiteral("questions");

    // The triple of a question: infinitive, tense and subject (number and text).
    static QString cle(const Question& q);

    bool contient(const QString& liste, const QString& element) const;
    // Remembers an element; the list keeps its last `taille` elements.
    void retenir(const QString& liste, const QString& element, int taille);

    bool contient(const Question& q) const { return contient(listeQuestions, cle(q)); }
    void retenir(const Question& q) { retenir(listeQuestions, cle(q), questionsRetenues); }

    void oublier() { listes_.clear(); }

private:
    QHash<QString, QStringList> listes_;
};
