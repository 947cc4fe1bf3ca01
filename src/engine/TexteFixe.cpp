#include "engine/TexteFixe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <atomic>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

namespace {

// UTF-16 storage that is never given back: the texts it holds are the engine's tables,
// needed until the program ends. Blocks are only ever added, so a text never moves.
class Reserve {
public:
    // A lasting copy of texte, as a QString over it (terminated by a null, as Qt likes).
    QString garder(const QString& texte)
    {
        const qsizetype n = texte.size();
        if (n == 0)
            return QString();
        if (libre_ < n + 1) {
            const qsizetype taille = std::max<qsizetype>(n + 1, 16384);
            blocs_.push_back(std::make_unique<char16_t[]>(size_t(taille)));
            courant_ = blocs_.back().get();
            libre_ = taille;
        }
        char16_t* debut = courant_;
        std::copy_n(reinterpret_cast<const char16_t*>(texte.constData()), n, debut);
        debut[n] = 0;
        courant_ += n + 1;
        libre_ -= n + 1;
        return QString::fromRawData(reinterpret_cast<const QChar*>(debut), n);
    }

private:
    std::vector<std::unique_ptr<char16_t[]>> blocs_;
    char16_t* courant_ = nullptr;
    qsizetype libre_ = 0;
};

struct Textes {
    std::mutex verrou;
    Reserve reserve;
    std::deque<QString> textes; // never moved: the table points into it
    size_t occupees = 0;
    // Tables replaced by a larger one, kept for readers that may still be on them.
    std::vector<const TexteFixeDetail::Table*> anciennes;
};

Textes& textes()
{
    // Never destroyed: texts handed out may be copied into objects that outlive main().
    static Textes* t = new Textes;
    return *t;
}

using TexteFixeDetail::Case;
using TexteFixeDetail::Table;
using TexteFixeDetail::melange;

Table* nouvelleTable(size_t taille)
{
    return new Table{taille - 1, new Case[taille]};
}

void placer(const Table& t, const char* utf8, const QString* texte)
{
    size_t i = melange(utf8) & t.masque;
    while (t.cases[i].cle.load(std::memory_order_relaxed))
        i = (i + 1) & t.masque;
    t.cases[i].texte.store(texte, std::memory_order_relaxed);
    t.cases[i].cle.store(utf8, std::memory_order_release);
}

} // namespace

namespace TexteFixeDetail {

constinit std::atomic<const Table*> table{nullptr};
const QString vide;

const QString& ajouter(const char* utf8)
{
    Textes& t = textes();
    const std::lock_guard<std::mutex> garde(t.verrou);
    const Table* courante = table.load(std::memory_order_relaxed);
    if (!courante) {
        courante = nouvelleTable(4096);
        table.store(courante, std::memory_order_release);
    }
    for (size_t i = melange(utf8) & courante->masque;; i = (i + 1) & courante->masque) {
        const char* cle = courante->cases[i].cle.load(std::memory_order_relaxed);
        if (cle == utf8)
            return *courante->cases[i].texte.load(std::memory_order_relaxed);
        if (!cle)
            break;
    }
    t.textes.push_back(t.reserve.garder(QString::fromUtf8(utf8)));
    const QString* texte = &t.textes.back();
    // At most three quarters full: a text is found in a step or two. The whole export
    // asks for some 2 400 texts, which the first table holds.
    if (++t.occupees * 4 > (courante->masque + 1) * 3) {
        const Table* grande = nouvelleTable((courante->masque + 1) * 2);
        for (size_t i = 0; i <= courante->masque; ++i)
            if (const char* cle = courante->cases[i].cle.load(std::memory_order_relaxed))
                placer(*grande, cle, courante->cases[i].texte.load(std::memory_order_relaxed));
        t.anciennes.push_back(courante);
        table.store(grande, std::memory_order_release);
        courante = grande;
    }
    placer(*courante, utf8, texte);
    return *texte;
}

} // namespace TexteFixeDetail

QString texteDurable(const QString& texte)
{
    Textes& t = textes();
    const std::lock_guard<std::mutex> garde(t.verrou);
    return t.reserve.garder(texte);
}

namespace TexteFixeDetail {
constinit const LettresAscii ascii = [] {
    LettresAscii a{};
    for (int i = 0; i < 128; ++i)
        a.t[i][0] = char16_t(i);
    return a;
}();
} // namespace TexteFixeDetail

namespace {
// Where the two texts' characters live and how many: the same pair of lasting texts
// always gives the same key, and no other pair can.
struct Paire {
    const QChar* a;
    qsizetype na;
    const QChar* b;
    qsizetype nb;
    bool operator==(const Paire&) const = default;
};
struct HachagePaire {
    size_t operator()(const Paire& p) const noexcept
    {
        const size_t h = std::hash<const void*>{}(p.a) * 0x9E3779B97F4A7C15ULL;
        return h ^ (std::hash<const void*>{}(p.b) + size_t(p.na) * 31 + size_t(p.nb));
    }
};
} // namespace

QString texteJoint(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty() || !texteDuProgramme(a) || !texteDuProgramme(b))
        return a + b;
    // One table per thread: no lock on the way, and a joined text is kept once per
    // thread that asks for it (a handful of threads at most).
    thread_local std::unordered_map<Paire, QString, HachagePaire> joints;
    // The same few joins come back form after form (a verb's pronominal infinitive, its
    // agreed participle): the last ones are looked at before the table.
    struct Recent {
        Paire cle{};
        QString texte;
    };
    thread_local std::array<Recent, 8> recents;
    const Paire cle{a.constData(), a.size(), b.constData(), b.size()};
    Recent& recent = recents[HachagePaire{}(cle) & (recents.size() - 1)];
    if (recent.cle == cle)
        return recent.texte;
    auto [it, nouveau] = joints.try_emplace(cle);
    if (nouveau)
        it->second = texteDurable(a + b);
    recent.cle = cle;
    recent.texte = it->second;
    return it->second;
}
