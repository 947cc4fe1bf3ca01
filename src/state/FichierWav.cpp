#include "state/FichierWav.h"

#include <QFile>

#include <algorithm>

namespace {
quint32 mot32(const char* p)
{
    const auto* o = reinterpret_cast<const unsigned char*>(p);
    return quint32(o[0]) | quint32(o[1]) << 8 | quint32(o[2]) << 16 | quint32(o[3]) << 24;
}
quint16 mot16(const char* p)
{
    const auto* o = reinterpret_cast<const unsigned char*>(p);
    return quint16(o[0] | o[1] << 8);
}

// The format tags a WAV file names its samples with.
constexpr quint16 pcm = 1;
constexpr quint16 virguleFlottante = 3;
constexpr quint16 extensible = 0xFFFE;
} // namespace

FichierWav FichierWav::lire(const QString& chemin)
{
    QFile fichier(chemin);
    // The game's sounds weigh a few hundred kilobytes; a file far larger is not one of them.
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() > 64 * 1024 * 1024)
        return {};
    return depuis(fichier.readAll());
}

FichierWav FichierWav::depuis(const QByteArray& contenu)
{
    const qsizetype taille = contenu.size();
    const char* octets = contenu.constData();
    if (taille < 12 || !contenu.startsWith("RIFF") || contenu.mid(8, 4) != "WAVE")
        return {};
    FichierWav son;
    quint16 etiquette = 0;
    int alignement = 0;
    bool formatLu = false;
    qsizetype debutDonnees = -1;
    qsizetype tailleDonnees = 0;
    // The file is a list of chunks (identifier, size, contents, padded to an even size);
    // only the format and the samples matter here, in whatever order they come.
    for (qsizetype i = 12; i + 8 <= taille;) {
        const QByteArray id = contenu.mid(i, 4);
        const qsizetype n = qsizetype(mot32(octets + i + 4));
        const qsizetype contenuDebut = i + 8;
        const qsizetype disponible = std::min(n, taille - contenuDebut);
        if (id == "fmt " && disponible >= 16) {
            const char* f = octets + contenuDebut;
            etiquette = mot16(f);
            son.canaux = mot16(f + 2);
            son.frequence = int(mot32(f + 4));
            alignement = mot16(f + 12);
            son.bitsParEchantillon = mot16(f + 14);
            // An "extensible" file names its real format in the first two bytes of its
            // sub-format.
            if (etiquette == extensible && disponible >= 26)
                etiquette = mot16(f + 24);
            formatLu = true;
        } else if (id == "data" && debutDonnees < 0) {
            debutDonnees = contenuDebut;
            tailleDonnees = std::max<qsizetype>(disponible, 0);
        }
        if (n > taille)
            break;
        i = contenuDebut + n + (n & 1);
    }
    son.flottant = etiquette == virguleFlottante;
    const int bits = son.bitsParEchantillon;
    const bool formatJouable =
        formatLu && (etiquette == pcm ? (bits == 8 || bits == 16 || bits == 32)
                                      : (son.flottant && bits == 32));
    if (!formatJouable || son.canaux < 1 || son.canaux > 8 || son.frequence < 1000 ||
        son.frequence > 384000 || alignement != son.canaux * bits / 8 || debutDonnees < 0)
        return {};
    son.echantillons = contenu.mid(debutDonnees, tailleDonnees - tailleDonnees % alignement);
    if (son.echantillons.isEmpty())
        return {};
    return son;
}
