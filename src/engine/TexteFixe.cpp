#include "engine/TexteFixe.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <atomic>
#include <deque>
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

// Every text converted so far, for every thread, keyed by the literal's address, in an
// open-addressing table read without a lock: a question asks for a few dozen texts, so
// the look-up must cost next to nothing. Entries are only ever added; a key is written
// after its text, so whoever sees the key sees the text. A full table is copied into one
// twice its size and left in place for readers still on it (a few hundred kilobytes once
// in the program's life).
struct Case {
    std::atomic<const char*> cle{nullptr};
    std::atomic<const QString*> texte{nullptr};
};

struct Table {
    explicit Table(size_t taille) : masque(taille - 1), cases(new Case[taille]) {}
    size_t masque;
    Case* cases;
};

size_t melange(const char* p)
{
    return size_t((std::uintptr_t(p) * 0x9E3779B97F4A7C15ULL) >> 29);
}

struct Textes {
    std::mutex verrou;
    Reserve reserve;
    std::deque<QString> textes; // never moved: the table points into it
    size_t occupees = 0;
    std::atomic<Table*> table{new Table(1024)};
};

Textes& textes()
{
    // Never destroyed: texts handed out may be copied into objects that outlive main().
    static Textes* t = new Textes;
    return *t;
}

const QString* chercherDans(const Table& t, const char* utf8)
{
    for (size_t i = melange(utf8) & t.masque;; i = (i + 1) & t.masque) {
        const char* cle = t.cases[i].cle.load(std::memory_order_acquire);
        if (cle == utf8)
            return t.cases[i].texte.load(std::memory_order_relaxed);
        if (!cle)
            return nullptr;
    }
}

void placer(Table& t, const char* utf8, const QString* texte)
{
    size_t i = melange(utf8) & t.masque;
    while (t.cases[i].cle.load(std::memory_order_relaxed))
        i = (i + 1) & t.masque;
    t.cases[i].texte.store(texte, std::memory_order_relaxed);
    t.cases[i].cle.store(utf8, std::memory_order_release);
}

const QString& ajouter(Textes& t, const char* utf8)
{
    const std::lock_guard<std::mutex> garde(t.verrou);
    Table* table = t.table.load(std::memory_order_relaxed);
    if (const QString* deja = chercherDans(*table, utf8))
        return *deja;
    t.textes.push_back(t.reserve.garder(QString::fromUtf8(utf8)));
    const QString* texte = &t.textes.back();
    if (++t.occupees * 4 > (table->masque + 1) * 3) {
        auto* grande = new Table((table->masque + 1) * 2);
        for (size_t i = 0; i <= table->masque; ++i)
            if (const char* cle = table->cases[i].cle.load(std::memory_order_relaxed))
                placer(*grande, cle, table->cases[i].texte.load(std::memory_order_relaxed));
        t.table.store(grande, std::memory_order_release);
        table = grande;
    }
    placer(*table, utf8, texte);
    return *texte;
}

} // namespace

const QString& texteFixe(const char* utf8)
{
    static const QString vide;
    if (!utf8 || !*utf8)
        return vide;
    Textes& t = textes();
    if (const QString* texte = chercherDans(*t.table.load(std::memory_order_acquire), utf8))
        return *texte;
    return ajouter(t, utf8);
}

QString texteDurable(const QString& texte)
{
    Textes& t = textes();
    const std::lock_guard<std::mutex> garde(t.verrou);
    return t.reserve.garder(texte);
}

namespace {
// The 128 ASCII characters, each followed by a null.
struct Ascii {
    char16_t t[128][2];
};
constexpr Ascii ascii = [] {
    Ascii a{};
    for (int i = 0; i < 128; ++i)
        a.t[i][0] = char16_t(i);
    return a;
}();
} // namespace

QString lettre(QChar c)
{
    if (c.unicode() < 128)
        return QString::fromRawData(reinterpret_cast<const QChar*>(ascii.t[c.unicode()]), 1);
    return QString(c);
}
