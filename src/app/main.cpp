#include "app/Application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication appli(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tempolino"));
    QApplication::setApplicationVersion(QStringLiteral("27.9.2000"));
    Application tempolino;
    if (!tempolino.demarrer())
        return 0;
    return QApplication::exec();
}
