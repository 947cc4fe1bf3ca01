#pragma once

#include <QString>

// The names the save-file question offers: a fixed beginning and end of ours ("Erreurs de ",
// " du 12-12-2026.pdf") around a part that comes from outside (a pupil's name, a verb).
// That part loses the characters a file name cannot hold, and is shortened between two
// characters as read (grapheme clusters, never inside an accented letter) so that the whole
// name fits the 255 bytes a file system allows for a name; the beginning and the end, with
// the date and the extension, are always kept.
namespace NomFichierPropose {
inline constexpr int octetsMax = 255;

// debut + the cleaned and shortened nom + fin; siVide stands for a nom of which nothing is
// left.
QString composer(const QString& debut, const QString& nom, const QString& fin,
                 const QString& siVide = QString());
} // namespace NomFichierPropose
