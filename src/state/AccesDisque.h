#pragma once

#include <QByteArray>

class QSaveFile;

// The way to the disk of everything the program writes whole (the settings store, the
// documents the user saves), one step per call, so that a test can make one step fail as
// a full disk, a write-protected file or folder would (tests run with rights that no file
// permission stops). The program uses this class as it is.
class AccesDisque {
public:
    virtual ~AccesDisque() = default;

    // Opens the temporary file that will replace the target.
    virtual bool ouvrir(QSaveFile& fichier);
    // Writes the whole text; false when any byte could not be written.
    virtual bool ecrire(QSaveFile& fichier, const QByteArray& octets);
    // Puts the new file in the old one's place in one step.
    virtual bool valider(QSaveFile& fichier);
};
