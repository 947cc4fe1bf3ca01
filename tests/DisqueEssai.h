#pragma once

// A way to the disk for the store that counts replacements and can fail like a full disk
// (after a number of bytes) or a protected file or folder (at opening). Tests run as root
// on the build machines, where file permissions stop nothing: this is how they meet a
// store that cannot be written.
#include "state/AccesDisque.h"

#include <QSaveFile>

struct DisqueEssai : AccesDisque {
    int ouvertures = 0;
    int remplacements = 0;
    qint64 octetsPossibles = -1; // -1: as many as asked
    bool refuserOuverture = false;

    bool ouvrir(QSaveFile& f) override {
        ++ouvertures;
        return !refuserOuverture && AccesDisque::ouvrir(f);
    }
    bool ecrire(QSaveFile& f, const QByteArray& octets) override {
        if (octetsPossibles < 0 || octets.size() <= octetsPossibles)
            return AccesDisque::ecrire(f, octets);
        // The first bytes really reach the temporary file, then the disk is full.
        AccesDisque::ecrire(f, octets.left(octetsPossibles));
        return false;
    }
    bool valider(QSaveFile& f) override {
        const bool ok = AccesDisque::valider(f);
        if (ok) ++remplacements;
        return ok;
    }
};
