#pragma once

#include <QString>

// The sound back-end, kept out of the program's start: Qt Multimedia and what it brings
// (the sound server's client, the decoders, some twenty libraries) live in a module of
// their own, loaded once the first window is on screen or when a sound is first wanted.
class LecteurSon {
public:
    virtual ~LecteurSon() = default;
    // Plays a WAV file asynchronously; a new sound replaces the one playing.
    virtual void jouer(const QString& chemin) = 0;
};

// The module's one entry point: a new player, owned by the caller.
using CreerLecteurSon = LecteurSon* (*)();
inline constexpr const char* fabriqueLecteurSon = "tempolino_creerLecteurSon";
// The module's file, beside the program, without its extension.
inline constexpr const char* moduleLecteurSon = "tempolino_son";
