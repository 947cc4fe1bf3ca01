#include "app/Application.h"
#include "app/Francais.h"
#include "state/ui/StyleLisible.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication appli(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tempolino"));
    QApplication::setApplicationVersion(QStringLiteral("27.9.2000"));
    installerFrancais();
    StyleLisible::installer();
    Application tempolino;
    if (!tempolino.demarrer())
        return 0;
    return QApplication::exec();
}
