#include "AccesDisque.h"

#include <QSaveFile>

#include <unistd.h>

bool AccesDisque::ouvrir(QSaveFile& fichier) {
    // Unbuffered: a full disk shows in the write itself. With Qt's buffer the error only
    // comes when commit() flushes, and Qt 6.4 then renames the cut file over the store
    // all the same.
    return fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool AccesDisque::ecrire(QSaveFile& fichier, const QByteArray& octets) {
    if (fichier.write(octets) != octets.size()) return false;
    // File systems that allocate late report a full disk only when the data go down.
    return ::fsync(fichier.handle()) == 0;
}

bool AccesDisque::valider(QSaveFile& fichier) {
    return fichier.commit();
}
