/*
 * Maps the asset names the program uses to files under its own folder, and lists every such name.
 * cheminRessource() strips leading slashes and backslashes from a name, then chooses the subfolder
 * by lowercased extension: sounds in sons/, help in aide/ as HTML, pictures in images/.
 * nomsUtilises() builds its list from fixed names plus generated dice and GIF series.
 */
#include "Ressources.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
bool estImage(const QString& ext)
{
    // Compared with the extension already lowercased by the caller, so "DE1.BMP" counts as a
    // picture.
    static const QStringList images{QStringLiteral("jpg"), QStringLiteral("bmp"),
                                    QStringLiteral("ico"), QStringLiteral("gif"),
                                    QStringLiteral("wmf"), QStringLiteral("png"),
                                    QStringLiteral("svg")};
    return images.contains(ext);
}
} // namespace

QString Ressources::cheminRessource(const QString& cheminAppli, const QString& nom)
{
    QString n = nom;
    // Every leading separator goes, so "\1.doc" becomes "1.doc" before its parts are read.
    while (n.startsWith(QLatin1Char('\\')) || n.startsWith(QLatin1Char('/')))
        n.remove(0, 1);
    const QFileInfo info(n);
    const QString base = info.completeBaseName();
    const QString ext = info.suffix().toLower();
    // Exactly one '/' separates the folder from what follows, whether or not the caller gave one.
    const QString dossier = cheminAppli.endsWith(QLatin1Char('/')) ? cheminAppli
                                                                    : cheminAppli + QLatin1Char('/');
    if (ext == QLatin1String("wav"))
        return dossier + QStringLiteral("sons/") + n;
    // The base name keeps everything before the last dot, so "\1.doc" gives aide/1.html.
    if (ext == QLatin1String("doc") || ext == QLatin1String("html"))
        return dossier + QStringLiteral("aide/") + base + QStringLiteral(".html");
    if (estImage(ext)) {
        // A PNG of the same base wins for any picture but an SVG when it exists; otherwise the SVG
        // path is returned even if missing, so "de1.bmp" gives images/de1.png or images/de1.svg.
        const QString png = dossier + QStringLiteral("images/") + base + QStringLiteral(".png");
        if (ext != QLatin1String("svg") && QFileInfo::exists(png))
            return png;
        return dossier + QStringLiteral("images/") + base + QStringLiteral(".svg");
    }
    return dossier + n;
}

QString Ressources::dossierProgramme()
{
    return QCoreApplication::applicationDirPath();
}

QStringList Ressources::nomsUtilises()
{
    QStringList noms{
        QStringLiteral("bouton1.jpg"),   QStringLiteral("bouton2.jpg"),
        QStringLiteral("ReelWin.wav"),   QStringLiteral("tetebleue.ico"),
        QStringLiteral("teteverte.ico"), QStringLiteral("tetebleue1.ico"),
        QStringLiteral("teteverte1.ico"), QStringLiteral("de.wav"),
        QStringLiteral("pp.wav"),        QStringLiteral("boing.wav"),
        QStringLiteral("frog.wav"),      QStringLiteral("Belltree.wav"),
        QStringLiteral("chute.wav"),     QStringLiteral("ahoo.wav"),
        QStringLiteral("Clapping.wav"),  QStringLiteral("w.wav"),
        QStringLiteral("pouce.gif"),     QStringLiteral("pouce1.gif"),
        QStringLiteral("crayon.gif"),    QStringLiteral("crayon1.gif"),
        QStringLiteral("temps0.wmf"),    QStringLiteral("temps1.wmf"),
        QStringLiteral("temps2.wmf"),    QStringLiteral("tete.ico"),
    };
    // Adds de1.bmp to de12.bmp.
    for (int i = 1; i <= 12; ++i)
        noms << QStringLiteral("de%1.bmp").arg(i);
    // Two letters times two prefixes times eight numbers add 32 names, etb1.gif to dtv8.gif, for
    // 68 names in all.
    for (const char* sens : {"e", "d"})
        for (const char* qui : {"tb", "tv"})
            for (int i = 1; i <= 8; ++i)
                noms << QStringLiteral("%1%2%3.gif").arg(QLatin1String(sens), QLatin1String(qui)).arg(i);
    return noms;
}
