#include "TexteIni.h"

#include <QStringEncoder>

namespace {
constexpr char chiffresHexa[] = "0123456789ABCDEF";

bool estChiffreHexa(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool estLettreOuChiffreAscii(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}
} // namespace

namespace {
void ajouterNom(QByteArray& resultat, const QString& nom) {
    for (const QChar qc : nom) {
        char16_t c = qc.unicode();
        if (c == u'/') {
            resultat += '\\';
        } else if (estLettreOuChiffreAscii(c) || c == u'_' || c == u'-' || c == u'.') {
            resultat += char(c);
        } else if (c <= 0xFF) {
            resultat += '%';
            resultat += chiffresHexa[c / 16];
            resultat += chiffresHexa[c % 16];
        } else {
            resultat += "%U";
            char quatre[4];
            for (int j = 3; j >= 0; --j) {
                quatre[j] = chiffresHexa[c % 16];
                c >>= 4;
            }
            resultat.append(quatre, 4);
        }
    }
}

void ajouterValeur(QByteArray& resultat, const QString& valeur) {
    // A text beginning with '@' would be taken for a typed value ("@Invalid()",
    // "@ByteArray(...)"): the reader turns "@@" back into "@".
    const bool arobase = valeur.startsWith(QLatin1Char('@'));
    // Quotes keep ',' from making a list, and outer blanks from being trimmed.
    bool guillemets = valeur.startsWith(QLatin1Char(' ')) || valeur.endsWith(QLatin1Char(' '));
    for (const QChar qc : valeur)
        if (qc == QLatin1Char(';') || qc == QLatin1Char(',') || qc == QLatin1Char('='))
            guillemets = true;

    if (guillemets) resultat += '"';
    if (arobase) resultat += '@';
    // After a \x or \0 escape a hexadecimal digit would be read as part of it.
    bool echapperChiffreSuivant = false;
    QStringEncoder versUtf8(QStringEncoder::Utf8);
    for (const QChar qc : valeur) {
        const char16_t c = qc.unicode();
        if (echapperChiffreSuivant && estChiffreHexa(c)) {
            resultat += "\\x" + QByteArray::number(uint(c), 16);
            continue;
        }
        echapperChiffreSuivant = false;
        switch (c) {
        case u'\0':
            resultat += "\\0";
            echapperChiffreSuivant = true;
            break;
        case u'\a': resultat += "\\a"; break;
        case u'\b': resultat += "\\b"; break;
        case u'\f': resultat += "\\f"; break;
        case u'\n': resultat += "\\n"; break;
        case u'\r': resultat += "\\r"; break;
        case u'\t': resultat += "\\t"; break;
        case u'\v': resultat += "\\v"; break;
        case u'"':
        case u'\\':
            resultat += '\\';
            resultat += char(c);
            break;
        default:
            if (c <= 0x1F) {
                resultat += "\\x" + QByteArray::number(uint(c), 16);
                echapperChiffreSuivant = true;
            } else if (c < 0x80) {
                resultat += char(c); // most of a store: no need for the encoder
            } else {
                // The encoder keeps the first half of a surrogate pair until the second.
                resultat += QByteArray(versUtf8(QStringView(&qc, 1)));
            }
        }
    }
    if (guillemets) resultat += '"';
}
} // namespace

QByteArray TexteIni::nomEchappe(const QString& nom) {
    QByteArray resultat;
    ajouterNom(resultat, nom);
    return resultat;
}

QByteArray TexteIni::valeurEchappee(const QString& valeur) {
    QByteArray resultat;
    ajouterValeur(resultat, valeur);
    return resultat;
}

QByteArray TexteIni::ecrire(const Sections& sections) {
    qsizetype taille = 0;
    for (const auto& cles : sections)
        for (auto c = cles.cbegin(); c != cles.cend(); ++c) taille += c.key().size() + c.value().size() + 8;
    QByteArray texte;
    texte.reserve(taille * 5 / 4 + 64);
    bool premiere = true;
    for (auto s = sections.cbegin(); s != sections.cend(); ++s) {
        if (s.value().isEmpty()) continue;
        if (!premiere) texte += '\n';
        premiere = false;
        // Keys outside any section go under [General]; a section really called
        // "General" is told apart by a '%'.
        if (s.key().isEmpty()) {
            texte += "[General]\n";
        } else if (s.key() == QLatin1String("General")) {
            texte += "[%General]\n";
        } else {
            texte += '[';
            ajouterNom(texte, s.key());
            texte += "]\n";
        }
        for (auto c = s.value().cbegin(); c != s.value().cend(); ++c) {
            ajouterNom(texte, c.key());
            texte += '=';
            ajouterValeur(texte, c.value());
            texte += '\n';
        }
    }
    return texte;
}
