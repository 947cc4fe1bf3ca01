#pragma once

#include <QChar>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>

// The engine's tables are UTF-8 literals. Each one becomes UTF-16 once, on first use, in
// storage that lives as long as the program, and is handed out as a QString over that
// storage (QString::fromRawData): copying it, assigning it or letting it go then touches
// no reference count and allocates nothing, which is most of what a question does with
// its stems, endings and complements.
inline const QString& texteFixe(const char* utf8);

// The same for a text worked out once and kept for the program's life (a row's
// infinitive, its participles): a copy in the lasting storage, shared the same way.
QString texteDurable(const QString& texte);

// a + b. When both are texts that live as long as the program (literals, texteFixe,
// texteDurable, lettre), the joined text is worked out once and kept the same way: a
// pronominal infinitive or an agreed participle is then asked for again and again
// without a new allocation each time. Other texts are simply joined.
QString texteJoint(const QString& a, const QString& b);

// cible = texte, left alone when cible already is that very text (same block, same
// characters, same length): a verb's own fields come back unchanged from one form to the
// next, and the copy is a call into Qt.
inline void poser(QString& cible, const QString& texte)
{
    QStringPrivate& a = cible.data_ptr();
    const QStringPrivate& b = texte.data_ptr();
    if (a.ptr == b.ptr && a.size == b.size && a.d == b.d)
        return;
    // Neither owns its characters (a lasting text, an empty one): where they are and how
    // many is all there is to copy, no count to keep.
    if (!a.d && !b.d) {
        a.ptr = b.ptr;
        a.size = b.size;
        return;
    }
    cible = texte;
}

// cible emptied (a null text, as QString::clear leaves it), without a call when it owns
// nothing.
inline void vider(QString& cible)
{
    QStringPrivate& a = cible.data_ptr();
    if (!a.ptr)
        return;
    if (!a.d) {
        a.ptr = nullptr;
        a.size = 0;
        return;
    }
    cible.clear();
}

// True for a text whose characters are never freed: a literal, or one handed out by the
// functions above.
inline bool texteDuProgramme(const QString& t)
{
    return const_cast<QString&>(t).data_ptr().d_ptr() == nullptr;
}

// Equal texts; a label copied from a constant shares its characters, which settles it
// without reading them.
inline bool memeTexte(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// A text of one character, shared: the letters the draws pick (group, family, sub-list,
// agreement).
namespace TexteFixeDetail {
// The 128 ASCII characters, each followed by a null.
struct LettresAscii {
    char16_t t[128][2];
};
extern const LettresAscii ascii;
} // namespace TexteFixeDetail
inline QString lettre(QChar c)
{
    // What fromRawData makes, built here: the letters are asked for several times a form.
    if (c.unicode() < 128)
        return QString(QStringPrivate(nullptr, const_cast<char16_t*>(TexteFixeDetail::ascii.t[c.unicode()]), 1));
    return QString(c);
}

// How texteFixe finds a text: a question asks for a few dozen, so the look-up is written
// here to be inlined, and only a text not yet converted leaves it.
namespace TexteFixeDetail {
// An open-addressing table keyed by the literal's address, read without a lock. Entries
// are only ever added; a key is written after its text, so whoever sees the key sees the
// text. A full table is replaced by one twice its size, the old one left for readers
// still on it.
struct Case {
    std::atomic<const char*> cle{nullptr};
    std::atomic<const QString*> texte{nullptr};
};
struct Table {
    std::size_t masque;
    Case* cases;
};
extern std::atomic<const Table*> table;
extern const QString vide;

inline std::size_t melange(const char* p)
{
    return std::size_t((std::uintptr_t(p) * 0x9E3779B97F4A7C15ULL) >> 29);
}
// Converts and records a literal not found in the table.
const QString& ajouter(const char* utf8);
} // namespace TexteFixeDetail

inline const QString& texteFixe(const char* utf8)
{
    using namespace TexteFixeDetail;
    if (!utf8 || !*utf8)
        return vide;
    if (const Table* t = table.load(std::memory_order_acquire)) {
        for (std::size_t i = melange(utf8) & t->masque;; i = (i + 1) & t->masque) {
            const char* cle = t->cases[i].cle.load(std::memory_order_acquire);
            if (cle == utf8)
                return *t->cases[i].texte.load(std::memory_order_relaxed);
            if (!cle)
                break;
        }
    }
    return ajouter(utf8);
}
