// A small program for the incidents journal's test: it opens the journal given, writes
// warnings to it, then dies the way it is told.
#include "state/JournalIncidents.h"

#include <QByteArray>
#include <QString>

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>

[[gnu::noinline]] void planterParUneEcriture(int* adresse)
{
    int* volatile ici = adresse;
    *ici = 1;
}

[[gnu::noinline]] void planterParUnSignal(int signal)
{
    std::raise(signal);
}

// essai_plantage <journal> <segv|abort|fatal|fpe|bus|ill> [avertissements en plus]
int main(int argc, char* argv[])
{
    if (argc < 3)
        return 64;
    // The crashes asked for leave no core file behind.
    const rlimit aucun{0, 0};
    setrlimit(RLIMIT_CORE, &aucun);
    const int enPlus = argc > 3 ? std::atoi(argv[3]) : 0;
    // With warnings to write first, a small journal that turns over several times.
    if (!JournalIncidents::ouvrir(QString::fromLocal8Bit(argv[1]),
                                  enPlus > 0 ? 2000 : JournalIncidents::tailleParDefaut))
        return 65;
    for (int i = 0; i < enPlus; ++i)
        qWarning("Avertissement numéro %d, pour remplir le journal de quelques lignes.", i);
    const QByteArray maniere = argv[2];
    qWarning("Avertissement avant l'arrêt : %s", maniere.constData());
    if (maniere == "segv")
        planterParUneEcriture(nullptr);
    else if (maniere == "abort")
        std::abort();
    else if (maniere == "fatal")
        qFatal("Erreur fatale demandée");
    else if (maniere == "fpe")
        planterParUnSignal(SIGFPE);
    else if (maniere == "bus")
        planterParUnSignal(SIGBUS);
    else if (maniere == "ill")
        planterParUnSignal(SIGILL);
    return 0;
}
