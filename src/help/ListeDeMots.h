#pragma once

#include <QString>
#include <QStringList>

// A French word list, one word a line in UTF-8, as the system keeps it (the Debian package
// wfrench installs /usr/share/dict/french). Read from the disk at each question: the
// Conjugueur asks it only for a word the program does not know, and a list of 350 000
// words is read in a few milliseconds. A missing list knows no word.
class ListeDeMots {
public:
    static QString cheminParDefaut();

    explicit ListeDeMots(const QString& chemin = cheminParDefaut());

    // The word of the list that is this text once both are in lower case without accents
    // (telecharger finds télécharger); the text itself when the list has it as typed.
    // Empty when the list has no such word.
    QString commeEcrit(const QString& texte) const;
    // True when the list has at least one of the words, exactly as given.
    bool contientUnDe(const QStringList& mots) const;

private:
    QString chemin_;
};
