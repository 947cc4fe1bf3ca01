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

QByteArray TexteIni::nomEchappe(const QString& nom) {
    QByteArray resultat;
    resultat.reserve(nom.size() * 3 / 2);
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
    return resultat;
}

QByteArray TexteIni::valeurEchappee(const QString& valeur) {
    // A text beginning with '@' would be taken for a typed value ("@Invalid()",
    // "@ByteArray(...)"): the reader turns "@@" back into "@".
    const QString texte = valeur.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + valeur : valeur;

    QByteArray resultat;
    resultat.reserve(texte.size() * 3 / 2);
    bool guillemets = false;
    // After a \x or \0 escape a hexadecimal digit would be read as part of it.
    bool echapperChiffreSuivant = false;
    QStringEncoder versUtf8(QStringEncoder::Utf8);
    for (const QChar qc : texte) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=') guillemets = true;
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
            } else {
                resultat += QByteArray(versUtf8(QStringView(&qc, 1)));
            }
        }
    }
    if (guillemets || resultat.startsWith(' ') || resultat.endsWith(' ')) {
        resultat.prepend('"');
        resultat += '"';
    }
    return resultat;
}

QByteArray TexteIni::ecrire(const Sections& sections) {
    QByteArray texte;
    bool premiere = true;
    for (auto s = sections.cbegin(); s != sections.cend(); ++s) {
        if (s.value().isEmpty()) continue;
        if (!premiere) texte += '\n';
        premiere = false;
        // Keys outside any section go under [General]; a section really called
        // "General" is told apart by a '%'.
        if (s.key().isEmpty())
            texte += "[General]\n";
        else if (s.key() == QLatin1String("General"))
            texte += "[%General]\n";
        else
            texte += '[' + nomEchappe(s.key()) + "]\n";
        for (auto c = s.value().cbegin(); c != s.value().cend(); ++c)
            texte += nomEchappe(c.key()) + '=' + valeurEchappee(c.value()) + '\n';
    }
    return texte;
}
