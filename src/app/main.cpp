#include "app/Coordonnees.h"
#include "app/Application.h"
#include "app/Francais.h"
#include "app/OubliDuCode.h"
#include "state/JournalIncidents.h"
#include "state/ui/LectureAVoixHaute.h"
#include "state/ui/StyleLisible.h"
#include "suivi/CarnetSuivi.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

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
    // The journal's folder is named after the program; opened before the display, whose
    // failure is already worth a line in it.
    QApplication::setApplicationName(QStringLiteral("Tempolino"));
    JournalIncidents::ouvrir(JournalIncidents::cheminParDefaut());
    // An adult's repair at the account's terminal: no window, no display needed.
    if (OubliDuCode::demande(argc, argv)) {
        QCoreApplication console(argc, argv);
        QTextStream sortie(stdout);
        QTextStream erreurs(stderr);
        return OubliDuCode::executer(CarnetSuivi::cheminParDefaut(), sortie, erreurs);
    }
    QApplication appli(argc, argv);
    QApplication::setApplicationVersion(Coordonnees::numeroVersion);
    installerFrancais();
    StyleLisible::installer();
    int code = 0;
    {
        Application tempolino;
        if (tempolino.demarrer())
            code = QApplication::exec();
    }
    // Everything the program keeps is on disk now: the store at each change, the progress
    // book closed by the application. A reading thread stuck in the speech service (with no
    // sound device speech-dispatcher never answers) would hold the process at its very end,
    // so the process ends without taking anything else apart.
    if (LectureAVoixHaute::filsEncoreEnCours() > 0) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
