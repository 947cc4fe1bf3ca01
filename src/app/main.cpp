#include "app/Application.h"
#include "app/Francais.h"
#include "state/ui/StyleLisible.h"

#include <QApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char* argv[])
{
#ifdef __GLIBC__
    // The game's few helper threads (X events, D-Bus, sound, drawing the welcome pictures)
    // allocate little: they share the main heap instead of each keeping an arena of its own
    // with the pages it once touched (about 0.4 MB at the board).
    mallopt(M_ARENA_MAX, 1);
#endif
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
