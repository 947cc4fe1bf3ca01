#pragma once

#include <QByteArray>
#include <QString>

// A sound of the game read into memory: its samples as they are to be played and how to
// play them. Plain WAV files only (PCM in 8, 16 or 32 bits, or 32-bit floating point), which
// is what the game ships; anything else reads as no sound, and the game stays silent.
struct FichierWav {
    int canaux = 0;
    int frequence = 0;
    int bitsParEchantillon = 0;
    bool flottant = false;
    // Whole frames only: a cut file gives the frames it holds.
    QByteArray echantillons;

    bool valide() const { return canaux > 0 && frequence > 0 && !echantillons.isEmpty(); }

    // The file at chemin; an invalid sound when it is missing or not a WAV we can play.
    static FichierWav lire(const QString& chemin);
    // The same from the file's bytes.
    static FichierWav depuis(const QByteArray& contenu);
};
