// A measured run of "Suivi des élèves" on the book of CarnetGeant.h (1 000 000 answers,
// 600 000 of Zoé's): the real window, offscreen, opened on Zoé, then "tout" chosen; it
// prints the program's peak memory (VmHWM) before the window and once the page is drawn,
// the time from the choice to the figures, and the longest the window's event loop went
// without running meanwhile (what a teacher would feel as a freeze). With --csv, the
// answers of "tout" are then exported (on the statistics' thread: the longest pause is
// printed as well) and the peak read again.
//
// With --classe, "Suivi de la classe" is measured instead, for a class of 30 pupils of that
// book (Zoé and 29 classmates, 620 000 of its answers): the time from opening the window to
// the grid shown, over "cette semaine" and over "tout".
//
//   memoire_suivi [--csv | --classe] [book]   (the book is made there, by a separate run,
//                                              when missing)

#include "BancDEssai.h"
#include "CarnetGeant.h"
#include "results/SuiviDeLaClasse.h"
#include "results/SuiviEleves.h"
#include "suivi/Classes.h"
#include "results/VueSuivi.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {
// A line of /proc/self/status, in MB.
double memoire(const char* cle) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith(cle))
            return ligne.mid(int(qstrlen(cle))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Runs the event loop until the work is done, noting the longest gap between two ticks
// of a 10 ms timer.
qint64 attendre(const std::function<bool()>& enCours, qint64& plusLonguePause) {
    QElapsedTimer chrono, tic;
    chrono.start();
    tic.start();
    plusLonguePause = 0;
    QTimer battement;
    QObject::connect(&battement, &QTimer::timeout, [&] {
        plusLonguePause = std::max(plusLonguePause, tic.restart());
    });
    battement.start(10);
    while (enCours())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qint64 duree = chrono.elapsed();
    plusLonguePause = std::max(plusLonguePause, tic.elapsed());
    return duree;
}

qint64 attendrePage(SuiviEleves& w, qint64& plusLonguePause) {
    return attendre([&w] { return w.calculEnCours(); }, plusLonguePause);
}
} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && qstrcmp(argv[1], "--construire") == 0) {
        QCoreApplication appli(argc, argv);
        return CarnetGeant::construire(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication appli(argc, argv);
    QStringList args = appli.arguments().mid(1);
    const bool csv = args.removeAll(QStringLiteral("--csv")) > 0;
    const bool classe = args.removeAll(QStringLiteral("--classe")) > 0;
    QTemporaryDir dossier;
    const QString chemin =
        args.isEmpty() ? dossier.filePath(QStringLiteral("suivi.sqlite")) : args.first();
    if (!QFileInfo::exists(chemin)) {
        // Made by another run of this program, so that making it weighs nothing here.
        std::printf("Écriture du carnet de mesure (%d réponses)…\n", CarnetGeant::nombreReponses);
        std::fflush(stdout);
        if (QProcess::execute(appli.applicationFilePath(),
                              {QStringLiteral("--construire"), chemin}) != 0) {
            std::fprintf(stderr, "Le carnet de mesure n'a pas pu être écrit.\n");
            return 1;
        }
    }

    BancDEssai banc;
    CarnetSuivi carnet(chemin, &banc.p);
    banc.ctx->carnet = &carnet;
    banc.etat.nomJoueur1 = CarnetGeant::zoe;
    // The book's last day, so that "cette semaine" has answers too.
    banc.p.instant = QDateTime(CarnetGeant::premierJour.addDays(
                                   qint64(CarnetGeant::nombreReponses) *
                                   CarnetGeant::secondesEntreDeux / 86400),
                               QTime(18, 0));
    const double avant = memoire("VmHWM:");

    qint64 pause = 0;
    if (classe) {
        Classes classes(carnet);
        qint64 id = 0;
        for (const Classe& c : classes.classes())
            if (c.nom == QStringLiteral("Mesure")) id = c.id;
        if (id == 0) {
            id = classes.creerClasse(QStringLiteral("Mesure"), QStringLiteral("CE2")).value_or(0);
            classes.ajouterEleve(id, CarnetGeant::zoe);
            for (int i = 1; i <= 29; ++i)
                classes.ajouterEleve(id, QStringLiteral("Élève %1").arg(i));
        }
        if (classes.eleves(id).size() != 30) {
            std::fprintf(stderr, "La classe de mesure n'a pas pu être faite.\n");
            return 1;
        }
        QElapsedTimer chrono;
        chrono.start();
        SuiviDeLaClasse c(*banc.ctx);
        c.show();
        const qint64 cetteSemaine =
            chrono.elapsed() + attendre([&c] { return c.calculEnCours(); }, pause);
        std::printf("Suivi de la classe, 30 élèves, %d réponses dans le carnet\n",
                    CarnetGeant::nombreReponses);
        std::printf("« cette semaine » : grille en %lld ms depuis l'ouverture, plus longue pause "
                    "%lld ms\n", cetteSemaine, pause);
        c.periodeCb->setCurrentIndex(2);
        const qint64 tout = attendre([&c] { return c.calculEnCours(); }, pause);
        std::printf("« tout » : grille en %lld ms, plus longue pause %lld ms, %d élèves\n", tout,
                    pause, int(c.tableau().lignes().size()));
        return 0;
    }
    SuiviEleves w(*banc.ctx);
    w.show();
    const qint64 semaine = attendrePage(w, pause);
    const qint64 pauseSemaine = pause;
    w.periodeCb->setCurrentIndex(2);
    const qint64 tout = attendrePage(w, pause);
    w.vue->grab();
    const double apres = memoire("VmHWM:");
    std::printf("Suivi de %s, %d réponses sur %d dans le carnet\n",
                qPrintable(CarnetGeant::zoe), w.vue->statistiques().total(),
                CarnetGeant::nombreReponses);
    std::printf("mémoire de pointe (VmHWM) avant la fenêtre : %.1f Mo\n", avant);
    std::printf("mémoire de pointe (VmHWM) page « tout » affichée : %.1f Mo\n", apres);
    std::printf("« cette semaine » : chiffres en %lld ms, plus longue pause de la fenêtre %lld ms\n",
                semaine, pauseSemaine);
    std::printf("« tout » : chiffres en %lld ms, plus longue pause de la fenêtre %lld ms\n", tout,
                pause);
    if (csv) {
        const QString fichier = dossier.filePath(QStringLiteral("zoe.csv"));
        banc.p.fichiersChoisis = {fichier};
        w.exporterCsv->click();
        const qint64 duree = attendre([&w] { return w.exportEnCours(); }, pause);
        std::printf("export CSV de « tout » : %lld ms, plus longue pause de la fenêtre %lld ms, "
                    "%.1f Mo, mémoire de pointe %.1f Mo\n",
                    duree, pause, QFileInfo(fichier).size() / 1048576.0, memoire("VmHWM:"));
    }
    return 0;
}
