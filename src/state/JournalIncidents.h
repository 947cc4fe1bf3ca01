#pragma once

#include <QString>

// The program's own account of what went wrong, for a teacher to send with a question:
// its warnings (still printed on the error output as well) and, when it dies of a crash,
// where it was, written to a small file in the user's data folder beside the progress
// book. When the file grows past its size, it becomes the one earlier copy
// ("journal.txt.1") and a new one begins, so the two never hold more than twice the size.
//
// The message handler and the crash handler are the process's own, so the journal is
// opened once, by the program's main(); a test opens it on a file of its own.
class JournalIncidents {
public:
    static constexpr qint64 tailleParDefaut = 256 * 1024;

    // journal.txt in the user's data folder.
    static QString cheminParDefaut();
    // The file written to, or the default one while no journal is open.
    static QString chemin();

    // Opens (or creates) the file, moving it aside first when it is already full, and
    // sends the program's warnings and crashes there. False when it cannot be written:
    // the program then runs as before, with its messages on the error output only.
    static bool ouvrir(const QString& chemin, qint64 tailleMaximale = tailleParDefaut);
    // Gives the messages and the crash signals back to what handled them before.
    static void fermer();
};
