#pragma once

#include "suivi/StatistiquesSuivi.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The whole class on one page, for "Suivi de la classe": for each pupil the share of right
// answers by tense over a span, the last time they answered anything, and whether they are
// stuck right now (several wrong answers in a row, all in the last few minutes). Summed by
// the book in SQL, one pupil at a time, so that years of answers are never brought into
// memory.
class TableauClasse {
public:
    // A pupil is stuck after this many wrong answers in a row, all within the last minutes.
    static constexpr int fautesDeSuite = 4;
    static constexpr int minutesBlocage = 10;

    struct Ligne {
        QString eleve; // the name the pupil's answers are kept under
        QMap<QString, StatistiquesSuivi::Taux> parTemps; // by the book's tense label
        int justes = 0;
        int total = 0;
        QDateTime derniere; // invalid when the pupil never answered
        bool bloque = false;
        bool operator==(const Ligne&) const = default;
    };

    // The pupils' figures from that day on (all when invalid), "now" being maintenant.
    // abandonner is asked between two pupils. An unreadable book gives empty lines.
    static TableauClasse lire(const QSqlDatabase& base, const QStringList& eleves,
                              const QDate& depuis, const QDateTime& maintenant,
                              const std::function<bool()>& abandonner = {});

    // The stuck pupils first, then in the order the names were given.
    const QList<Ligne>& lignes() const { return lignes_; }
    // The tenses answered by at least one pupil, in the order of the tense window.
    const QStringList& temps() const { return temps_; }

private:
    QList<Ligne> lignes_;
    QStringList temps_;
};
