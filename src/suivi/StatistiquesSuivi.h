#pragma once

#include "suivi/ReponseJugee.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

// What the teacher reads from a pupil's answers over a span: the share of right answers by
// tense and by kind of exercise, day by day, and the verbs most often missed with the
// wrong answers given.
class StatistiquesSuivi {
public:
    struct Taux {
        QString libelle;
        int justes = 0;
        int total = 0;
        // Right answers in percent, rounded to the nearest whole number (0 when none).
        int pourcent() const { return total > 0 ? (200 * justes + total) / (2 * total) : 0; }
        bool operator==(const Taux&) const = default;
    };
    struct Jour {
        QDate jour;
        int justes = 0;
        int total = 0;
        int pourcent() const { return total > 0 ? (200 * justes + total) / (2 * total) : 0; }
        bool operator==(const Jour&) const = default;
    };
    struct VerbeManque {
        QString infinitif;
        int erreurs = 0;
        QStringList reponsesFausses; // distinct, in the order they were given
        bool operator==(const VerbeManque&) const = default;
    };

    static constexpr int nbVerbesManques = 10;
    static constexpr int nbReponsesParVerbe = 5;

    explicit StatistiquesSuivi(const QList<ReponseJugee>& reponses);
    // The same figures, summed by the book itself over the pupil's answers from that day on
    // (all when invalid), so that no answer is brought into memory. abandonner is asked
    // between two sums: when it says yes, what is returned is not to be shown. An
    // unreadable file gives no answer at all.
    static StatistiquesSuivi lire(const QSqlDatabase& base, const QString& eleve,
                                  const QDate& depuis,
                                  const std::function<bool()>& abandonner = {});

    // Short names of the tenses and modes, the way the tense window writes them
    // ("Présent", "Passé composé"); the label itself when unknown.
    static QString nomTemps(const QString& libelle);
    // The tense's place in the tense window's order (unknown ones last).
    static int rangTemps(const QString& libelle);
    // "7. Participe présent" for exercise 7: its number and what it asks, in words.
    static QString nomExercice(int numero);
    // The exercises whose answer is a form of the verb typed by the pupil (conjugated,
    // infinitive, participles): only they count in the missed verbs, since a wrong answer
    // elsewhere (a subject, a tense) says nothing of the verb.
    static constexpr int exercicesFormeDuVerbe[] = {1, 3, 6, 7, 14};
    static bool demandeUneFormeDuVerbe(int exercice);

    int justes() const { return justes_; }
    int total() const { return total_; }
    int pourcent() const { return Taux{QString(), justes_, total_}.pourcent(); }
    // Tenses in the tense window's order; only those asked.
    const QList<Taux>& parTemps() const { return parTemps_; }
    // Exercises by number; only those played.
    const QList<Taux>& parExercice() const { return parExercice_; }
    // Days with answers, oldest first.
    const QList<Jour>& parJour() const { return parJour_; }
    // The ten verbs most often missed, most missed first (then by infinitive).
    const QList<VerbeManque>& verbesManques() const { return verbesManques_; }

private:
    // The ten most missed verbs of a tally, in the order the page shows them.
    static QList<VerbeManque> lesPlusManques(QList<VerbeManque> verbes);

    int justes_ = 0;
    int total_ = 0;
    QList<Taux> parTemps_;
    QList<Taux> parExercice_;
    QList<Jour> parJour_;
    QList<VerbeManque> verbesManques_;
};
