#include "Francais.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installerFrancais()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Lives as long as the program: the application keeps only a pointer to it.
    static QTranslator traductionQt;
    if (!traductionQt.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traductionQt);
}
