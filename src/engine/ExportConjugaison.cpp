#include "engine/ExportConjugaison.h"

#include "engine/Assemblage.h"
#include "engine/Catalogue.h"
#include "state/EtatJeu.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

// One subject per person 1 to 6: Je, Tu, Il, Nous, Vous, Ils. At the imperative only
// Tu, Nous and Vous have a form.
const int sujetsDesPersonnes[] = {1, 2, 3, 5, 6, 7};
const int sujetsImperatif[] = {2, 5, 6};
// The tenses in the order of the tense table.
const char* const ordreDesTemps = "defghijkcba";

} // namespace

EtatJeu etatDeConjugaison() {
    EtatJeu etat;
    etat.joueurCourant = 1;
    etat.difficulteJoueur[1] = Difficulte::NiveauII;
    etat.notionsChoisies[1][17] = 1;
    etat.exoCourant = 1;
    return etat;
}

const QList<QString>& tempsDeConjugaison() {
    static const QList<QString> temps = [] {
        QList<QString> t;
        for (const char* c = ordreDesTemps; *c; ++c)
            t << Temps::libelle(QString(QLatin1Char(*c)));
        return t;
    }();
    return temps;
}

QList<int> sujetsDeConjugaison(const QString& temps) {
    if (temps == Temps::imperatif) return {std::begin(sujetsImperatif), std::end(sujetsImperatif)};
    return {std::begin(sujetsDesPersonnes), std::end(sujetsDesPersonnes)};
}

namespace {
bool aUneAutreForme(const Question& q) {
    return q.deuxReponses == 1 && !q.autreTerminaison.isEmpty() && q.autreReponse != q.reponseAttendue;
}
} // namespace

QString autreFormeAdmise(const Question& q) {
    return aUneAutreForme(q) ? q.autreReponse : QString();
}

namespace {

// Calls forme(t, q) for each form of the verb: t the index of its tense in tempsDeConjugaison(), q
// the record the game's draw of that verb, tense and subject leaves.
// With enMorceaux the record keeps the answer in its pieces (see
// ConjugaisonDuTemps::conjuguerLesMorceaux).
template <bool enMorceaux = false, class Forme>
void pourChaqueForme(const VerbeCatalogue& verbe, Forme forme) {
    static const EtatJeu etat = etatDeConjugaison();
    const QList<QString>& temps = tempsDeConjugaison();
    Question q;
    for (qsizetype t = 0; t < temps.size(); ++t) {
        // What the tense and the verb fix is written once, then subject after subject.
        Catalogue::ConjugaisonDuTemps conjugaison(etat, q, verbe, temps.at(t));
        const auto faire = [&](int sujet) {
            if (enMorceaux ? conjugaison.conjuguerLesMorceaux(sujet) : conjugaison.conjuguer(sujet))
                forme(t, q);
        };
        if (temps.at(t) == Temps::imperatif)
            for (int sujet : sujetsImperatif) faire(sujet);
        else
            for (int sujet : sujetsDesPersonnes) faire(sujet);
    }
}

// The export's text, built in UTF-8 straight from the records: no line is made as a
// QString and converted afterwards.
class Sortie {
public:
    explicit Sortie(std::function<void(const char*, size_t)> ecrire) : ecrire_(std::move(ecrire)) {}
    ~Sortie() { vider(); }

    // Room for n more bytes: the writes below check nothing, a line asks for its room
    // once.
    void place(size_t n) {
        if (size_t(tampon_.get() + capacite_ - fin_) >= n) return;
        const size_t utilise = size_t(fin_ - tampon_.get());
        const size_t capacite = std::max(capacite_ * 2, utilise + n + seuil);
        auto nouveau = std::make_unique_for_overwrite<char[]>(capacite);
        if (utilise) std::memcpy(nouveau.get(), tampon_.get(), utilise);
        tampon_ = std::move(nouveau);
        capacite_ = capacite;
        fin_ = tampon_.get() + utilise;
    }
    // The most a text may take in UTF-8.
    static size_t placePour(const QString& t) { return size_t(t.size()) * 3; }

    void octets(const char* p, size_t n) {
        std::memcpy(fin_, p, n);
        fin_ += n;
    }
    void octets(std::string_view s) { octets(s.data(), s.size()); }
    void octet(char c) { *fin_++ = c; }
    // A person is one digit.
    void nombre(int n) {
        if (n >= 0 && n <= 9)
            *fin_++ = char('0' + n);
        else
            fin_ = std::to_chars(fin_, fin_ + 12, n).ptr;
    }
    // Empty pieces are many (no pronoun, no auxiliary...): they cost a test, nothing more.
    void texte(const QString& t) {
        if (!t.isEmpty()) fin_ = versUtf8(fin_, reinterpret_cast<const char16_t*>(t.constData()), t.size());
    }

    // Where the line being written began, and what has been written of it.
    size_t debutLigne() const { return size_t(fin_ - tampon_.get()); }
    std::string_view depuis(size_t debut) const {
        return {tampon_.get() + debut, size_t(fin_ - tampon_.get()) - debut};
    }
    void effacerDepuis(size_t debut) { fin_ = tampon_.get() + debut; }
    // Hands over what is written, whole lines only (called between lines).
    void passerLaMain() {
        if (size_t(fin_ - tampon_.get()) >= seuil) vider();
    }

private:
    // Written out by pieces of this size: the buffer stays small and warm.
    static constexpr size_t seuil = 1 << 14;

    void vider() {
        const size_t n = size_t(fin_ - tampon_.get());
        if (n) ecrire_(tampon_.get(), n);
        fin_ = tampon_.get();
    }

    static char* versUtf8(char* o, const char16_t* u, qsizetype n) {
        const char16_t* const finU = u + n;
        while (u < finU) {
            // Most of a line is plain ASCII: four characters at a time while they are.
            if constexpr (std::endian::native == std::endian::little) {
                if (finU - u >= 4) {
                    std::uint64_t quatre;
                    std::memcpy(&quatre, u, sizeof quatre);
                    if ((quatre & 0xFF80FF80FF80FF80ULL) == 0) {
                        const auto octets = std::uint32_t((quatre & 0xFF) | ((quatre >> 8) & 0xFF00) |
                                                          ((quatre >> 16) & 0xFF0000) |
                                                          ((quatre >> 24) & 0xFF000000));
                        std::memcpy(o, &octets, sizeof octets);
                        o += 4;
                        u += 4;
                        continue;
                    }
                }
            }
            char32_t c = *u++;
            if (c < 0x80) {
                *o++ = char(c);
                continue;
            }
            if (c < 0x800) {
                *o++ = char(0xC0 | (c >> 6));
            } else {
                if (c >= 0xD800 && c < 0xDC00 && u < finU && *u >= 0xDC00 && *u < 0xE000) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(*u++) - 0xDC00);
                    *o++ = char(0xF0 | (c >> 18));
                    *o++ = char(0x80 | ((c >> 12) & 0x3F));
                } else {
                    if (c >= 0xD800 && c < 0xE000) c = 0xFFFD; // a lone surrogate
                    *o++ = char(0xE0 | (c >> 12));
                }
                *o++ = char(0x80 | ((c >> 6) & 0x3F));
            }
            *o++ = char(0x80 | (c & 0x3F));
        }
        return o;
    }

    std::function<void(const char*, size_t)> ecrire_;
    std::unique_ptr<char[]> tampon_;
    size_t capacite_ = 0;
    char* fin_ = nullptr;
};

std::string utf8(const QString& texte) {
    const QByteArray b = texte.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}

// The tense labels in UTF-8, each followed by its tab.
const std::vector<std::string>& libellesUtf8() {
    static const std::vector<std::string> temps = [] {
        std::vector<std::string> t;
        for (const QString& libelle : tempsDeConjugaison()) t.push_back(utf8(libelle) + '\t');
        return t;
    }();
    return temps;
}

} // namespace

QString codesDesFamilles(QChar groupe) {
    QString codes = Catalogue::codesFamilles(groupe);
    std::sort(codes.begin(), codes.end());
    return codes;
}

namespace {
// A family's verbs to export, where the catalogue keeps them, added to verbes.
void ajouterVerbesAExporter(QChar groupe, QChar code, QList<const VerbeCatalogue*>& verbes) {
    const QList<VerbeCatalogue>& lignes = Catalogue::verbesDeLaFamille(groupe, code);
    if (lignes.isEmpty()) return;
    // The order of the draw: sub-list after sub-list as the draw names them, each in the
    // order of its rows.
    QString ordre = lignes.first().lettresTirees;
    for (const VerbeCatalogue& v : lignes)
        if (!ordre.contains(v.sousListe)) ordre += v.sousListe;
    // A verb comes once per infinitive and auxiliary (a row may be repeated in a table).
    const auto dejaPris = [&verbes, debut = verbes.size()](const VerbeCatalogue& v) {
        for (qsizetype i = debut; i < verbes.size(); ++i)
            if (verbes[i]->memeVerbe(v)) return true;
        return false;
    };
    for (QChar lettre : ordre)
        for (const VerbeCatalogue& v : lignes)
            if (v.sousListe == lettre && !dejaPris(v)) verbes << &v;
}

QList<VerbeCatalogue> copies(const QList<const VerbeCatalogue*>& verbes) {
    QList<VerbeCatalogue> c;
    c.reserve(verbes.size());
    for (const VerbeCatalogue* v : verbes) c << *v;
    return c;
}
} // namespace

QList<VerbeCatalogue> verbesAExporter(QChar groupe, QChar code) {
    QList<const VerbeCatalogue*> verbes;
    ajouterVerbesAExporter(groupe, code, verbes);
    return copies(verbes);
}

QList<const VerbeCatalogue*> verbesDuCatalogueAExporter(const QString& groupes) {
    QList<const VerbeCatalogue*> verbes;
    verbes.reserve(1024);
    for (QChar groupe : groupes)
        for (QChar code : codesDesFamilles(groupe)) ajouterVerbesAExporter(groupe, code, verbes);
    return verbes;
}

QList<VerbeCatalogue> verbesAExporter(const QString& groupes) {
    return copies(verbesDuCatalogueAExporter(groupes));
}

QList<Question> verbesDeLaFamille(QChar groupe, QChar code) {
    QList<Question> records;
    const EtatJeu etat = etatDeConjugaison();
    for (const VerbeCatalogue& v : verbesAExporter(groupe, code)) {
        Question q;
        Catalogue::conjuguer(etat, q, v, Temps::present, 1);
        records << q;
    }
    return records;
}

QStringList conjugaisonDuVerbe(const VerbeCatalogue& verbe) {
    QStringList lignes;
    const QChar tab = QLatin1Char('\t');
    const QString debut = QString(verbe.groupe) + tab + verbe.famille + tab + verbe.infinitif + tab;
    pourChaqueForme(verbe, [&](qsizetype t, const Question& q) {
        QString ligne = debut + tempsDeConjugaison().at(t) + tab + QString::number(q.numPersonne) + tab +
                        q.sujet + tab + q.reponseAttendue;
        // payer: paie or paye; payons has one form only, shown once.
        const QString autre = autreFormeAdmise(q);
        if (!autre.isEmpty()) ligne += tab + autre;
        lignes << ligne;
    });
    return lignes;
}

void ecrireConjugaison(const QList<VerbeCatalogue>& verbes,
                       const std::function<void(const char*, size_t)>& ecrire) {
    QList<const VerbeCatalogue*> adresses;
    adresses.reserve(verbes.size());
    for (const VerbeCatalogue& v : verbes) adresses << &v;
    ecrireConjugaison(adresses, ecrire);
}

void ecrireConjugaison(const QList<const VerbeCatalogue*>& verbes,
                       const std::function<void(const char*, size_t)>& ecrire) {
    Sortie sortie(ecrire);
    // Only verbs of one infinitive can share lines (rentrer with avoir and with être):
    // only their lines are remembered.
    QHash<QString, int> combien;
    combien.reserve(verbes.size());
    for (const VerbeCatalogue* verbe : verbes) ++combien[verbe->infinitif];
    const std::vector<std::string>& temps = libellesUtf8();
    static const qsizetype imperatif = tempsDeConjugaison().indexOf(Temps::imperatif);
    static const QString aucun;
    static const QString jeElide = QStringLiteral("J'");
    std::unordered_set<std::string> dejaEcrites;
    for (const VerbeCatalogue* v : verbes) {
        const VerbeCatalogue& verbe = *v;
        const bool partage = combien.value(verbe.infinitif) > 1;
        const std::string prefixe =
            utf8(QString(verbe.groupe) + QLatin1Char('\t') + verbe.famille + QLatin1Char('\t') +
                 verbe.infinitif + QLatin1Char('\t'));
        pourChaqueForme<true>(verbe, [&](qsizetype t, const Question& q) {
            const std::string& libelle = temps[size_t(t)];
            // The answer is written from its pieces, as the record would join them: the
            // imperative says no reflexive pronoun before its verb, "Je" is elided before
            // a vowel, and the second answer differs by its ending alone.
            const QString& pronom = t == imperatif ? aucun : q.pronomReflechi;
            const qsizetype autour = pronom.size() + q.auxiliaire.size() + q.radical.size() +
                                     q.voyelleRadical.size() + q.finRadical.size() +
                                     q.participe.size();
            const bool avecAutre = q.deuxReponses == 1 && !q.autreTerminaison.isEmpty() &&
                                   q.autreTerminaison != q.terminaison;
            const QString* premier = &q.participe;
            for (const QString* morceau : {&pronom, &q.auxiliaire, &q.radical, &q.voyelleRadical,
                                           &q.finRadical, &q.terminaison})
                if (!morceau->isEmpty()) {
                    premier = morceau;
                    break;
                }
            const QString& sujet = jeSElideDevant(q.sujet, *premier) ? jeElide : q.sujet;
            const auto forme = [&](const QString& terminaison) {
                sortie.texte(pronom);
                sortie.texte(q.auxiliaire);
                sortie.texte(q.radical);
                sortie.texte(q.voyelleRadical);
                sortie.texte(q.finRadical);
                sortie.texte(terminaison);
                sortie.texte(q.participe);
            };
            // The whole line's room at once: group, family, infinitive, tense, person
            // (at most 11 characters), subject, answers, three tabs and the end of line.
            sortie.place(prefixe.size() + libelle.size() + 11 +
                         3 * size_t(sujet.size() + autour + q.terminaison.size() +
                                    (avecAutre ? autour + q.autreTerminaison.size() : 0)) +
                         4);
            const size_t ligne = sortie.debutLigne();
            sortie.octets(prefixe);
            sortie.octets(libelle);
            sortie.nombre(q.numPersonne);
            sortie.octet('\t');
            sortie.texte(sujet);
            sortie.octet('\t');
            forme(q.terminaison);
            if (avecAutre) {
                sortie.octet('\t');
                forme(q.autreTerminaison);
            }
            if (partage && !dejaEcrites.emplace(sortie.depuis(ligne)).second) {
                sortie.effacerDepuis(ligne);
                return;
            }
            sortie.octet('\n');
            sortie.passerLaMain();
        });
    }
}

QByteArray texteDeConjugaison(const QList<VerbeCatalogue>& verbes) {
    QByteArray texte;
    texte.reserve(qsizetype(verbes.size()) * 63 * 64);
    ecrireConjugaison(verbes, [&texte](const char* p, size_t n) { texte.append(p, qsizetype(n)); });
    return texte;
}

QStringList exporterConjugaison(const QString& groupes) {
    return QString::fromUtf8(texteDeConjugaison(verbesAExporter(groupes)))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
