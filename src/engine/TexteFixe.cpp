#include "engine/TexteFixe.h"

#include <array>
#include <unordered_map>

const QString& texteFixe(const char* utf8)
{
    static const QString vide;
    if (!utf8 || !*utf8)
        return vide;
    // Keyed by the literal's address; an unordered_map keeps its values in place, so a
    // reference given out stays good while other texts are added.
    thread_local std::unordered_map<const char*, QString> textes;
    auto it = textes.find(utf8);
    if (it == textes.end())
        it = textes.emplace(utf8, QString::fromUtf8(utf8)).first;
    return it->second;
}

QString lettre(QChar c)
{
    static const std::array<QString, 128> ascii = [] {
        std::array<QString, 128> t;
        for (int i = 0; i < 128; ++i)
            t[size_t(i)] = QString(QChar(i));
        return t;
    }();
    return c.unicode() < 128 ? ascii[c.unicode()] : QString(c);
}
