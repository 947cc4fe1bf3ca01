#pragma once

#include "engine/TexteFixe.h"
#include "engine/UneFois.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

// Where a family's rows are, found without walking its table: the rows of each sub-list
// in table order (the index draw picks among them) and the rows of each stem (the
// correction table finds its verb again by its stem). Built once, on first use.
class IndexFamille {
public:
    // sousListe(i) gives row i's sub-list letter, radical(i) its stem.
    template <class SousListe, class Radical>
    const IndexFamille& construire(int nombre, SousListe sousListe, Radical radical) const
    {
        fait_.faire([&] {
            for (int i = 0; i < nombre; ++i) {
                parSousListe_[rang(sousListe(i))] << i;
                parRadical_[radical(i)] << i;
            }
        });
        return *this;
    }

    const QList<int>& sousListe(char lettre) const { return parSousListe_[rang(lettre)]; }
    const QList<int>& radical(const QString& radical) const
    {
        static const QList<int> aucune;
        const auto it = parRadical_.constFind(radical);
        return it == parRadical_.cend() ? aucune : it.value();
    }

private:
    static int rang(char lettre) { return lettre == 's' ? 0 : lettre == 'e' ? 2 : 1; }

    UneFois fait_;
    mutable QList<int> parSousListe_[3];
    mutable QHash<QString, QList<int>> parRadical_;
};

// What a row gives whatever the tense, worked out once per row: its infinitive without
// pronoun and its past participle.
struct FormesFixes {
    QString infinitifNu;
    QString participePasse;
    // The row's stem and complement as texteFixe gives them: at hand without a look-up
    // per form.
    QString radical;
    QString complement;
};

class FormesDesLignes {
public:
    // formes(k) works out row k; nombre rows in all.
    template <class Formes> const FormesFixes& ligne(int nombre, int i, Formes formes) const
    {
        fait_.faire([&] {
            lignes_.reserve(size_t(nombre));
            for (int k = 0; k < nombre; ++k) {
                const FormesFixes f = formes(k);
                lignes_.push_back({texteDurable(f.infinitifNu), texteDurable(f.participePasse),
                                   f.radical, f.complement});
            }
        });
        return lignes_[size_t(i)];
    }

private:
    UneFois fait_;
    mutable std::vector<FormesFixes> lignes_;
};
