#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The text of the store's INI file, written by the program itself so that it can be put
// on disk in one piece (see Magasin). It is the text Qt's own INI writer produces for
// the same values, byte for byte, so stores written before and after read back
// identically with QSettings: sections in order, keys in order, names escaped with
// %XX / %UXXXX and '/' as '\', values quoted when they hold ',' ';' '=' or outer
// blanks, control characters escaped, a leading '@' doubled, everything else in UTF-8.
class TexteIni {
public:
    // section -> key -> value. The empty section holds keys outside any section.
    using Sections = QMap<QString, QMap<QString, QString>>;

    static QByteArray ecrire(const Sections& sections);

    // One name (section or key) in its escaped form.
    static QByteArray nomEchappe(const QString& nom);
    // One text value in its escaped form.
    static QByteArray valeurEchappee(const QString& valeur);
};
