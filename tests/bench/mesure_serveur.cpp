// A measured run of the progress book on a school's server: a real PostgreSQL started in a
// temporary folder (fsync on, as a school's server runs), on this machine.
//
// 1. Recording an answer with thirty writers: thirty threads, each a pupil's computer with
//    its own connection and outbox, record an answer every 100 ms (a whole class answering
//    at once, far faster than children type); the time of each CarnetSuivi::noter (the
//    outbox's write and the sending), then the same without an outbox (straight to the
//    server). Prints the mean, p50, p95 and p99.
// 2. The outbox sending 10 000 answers that waited while the server was away: the time
//    from the server's return to an empty outbox.
//
//   mesure_serveur [answers per writer, 200 by default]
//   (TEMPOLINO_SANS_FSYNC=1: the server without fsync, to tell the disk's share)

#include "ServeurPostgres.h"
#include "suivi/CarnetSuivi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {
ReponseJugee reponse(const QString& eleve, int numero) {
    ReponseJugee r;
    r.cle = CarnetSuivi::nouvelleCle();
    r.eleve = eleve;
    r.niveau = QStringLiteral("CM1");
    r.instant = QDateTime(QDate(2026, 12, 14), QTime(9, 0)).addSecs(numero);
    r.exercice = 1 + numero % 7;
    r.infinitif = numero % 2 ? QStringLiteral("finir") : QStringLiteral("aller");
    r.groupe = QStringLiteral("b");
    r.famille = QStringLiteral("a");
    r.temps = QStringLiteral("au FUTUR");
    r.personne = 1 + numero % 6;
    r.sujet = QStringLiteral("Nous");
    r.juste = numero % 4 != 0;
    r.reponse = QStringLiteral("finirons");
    r.attendue = QStringLiteral("finirons");
    r.secondes = 4.5;
    return r;
}

double centile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void trenteEcrivains(ServeurPostgres& serveur, const QTemporaryDir& dossier, bool boite,
                     int parEcrivain) {
    const ConnexionCarnet lieu = serveur.connexion(serveur.nouvelleBase());
    { CarnetSuivi carnet(lieu, nullptr); carnet.version(); }
    std::vector<double> durees;
    QMutex verrou;
    QList<QThread*> fils;
    for (int i = 0; i < 30; ++i)
        fils << QThread::create([&, i] {
            ConnexionCarnet c = lieu;
            if (boite)
                c.boiteDEnvoi = dossier.filePath(QStringLiteral("%1/boite-%2.sqlite")
                                                     .arg(lieu.base)
                                                     .arg(i));
            CarnetSuivi carnet(c, nullptr);
            carnet.noter(reponse(QStringLiteral("Échauffement %1").arg(i), 0));
            std::vector<double> miennes;
            QThread::msleep(3 * i); // the writers out of step, as children are
            for (int n = 0; n < parEcrivain; ++n) {
                const ReponseJugee r = reponse(QStringLiteral("Élève %1").arg(i), n);
                QElapsedTimer t;
                t.start();
                carnet.noter(r);
                const double ms = double(t.nsecsElapsed()) / 1e6;
                miennes.push_back(ms);
                QThread::msleep(ulong(std::max(0.0, 100.0 - ms)));
            }
            QMutexLocker l(&verrou);
            durees.insert(durees.end(), miennes.begin(), miennes.end());
        });
    QElapsedTimer total;
    total.start();
    for (QThread* f : fils)
        f->start();
    for (QThread* f : fils) {
        f->wait();
        delete f;
    }
    double somme = 0;
    for (double d : durees)
        somme += d;
    const double moyenne = durees.empty() ? 0 : somme / double(durees.size());
    std::printf("noter, 30 écrivains, %s : %zu réponses en %.1f s ; moyenne %.2f ms, "
                "p50 %.2f ms, p95 %.2f ms, p99 %.2f ms\n",
                boite ? "avec la boîte d'envoi" : "directement au serveur", durees.size(),
                double(total.elapsed()) / 1000.0, moyenne, centile(durees, 0.50),
                centile(durees, 0.95), centile(durees, 0.99));
}

void dixMilleEnAttente(ServeurPostgres& serveur, const QTemporaryDir& dossier) {
    const ConnexionCarnet lieu = serveur.connexion(serveur.nouvelleBase());
    { CarnetSuivi carnet(lieu, nullptr); carnet.version(); }
    const QString boite = dossier.filePath(QStringLiteral("attente/boite.sqlite"));
    {
        // The server away: a port nothing listens on.
        ConnexionCarnet absent = lieu;
        absent.hote = QStringLiteral("127.0.0.1");
        absent.port = ServeurPostgres::portLibre();
        absent.boiteDEnvoi = boite;
        CarnetSuivi carnet(absent, nullptr);
        for (int n = 0; n < 10000; ++n)
            carnet.noter(reponse(QStringLiteral("Élève %1").arg(n % 30), n));
        std::printf("boîte d'envoi remplie : %d réponses en attente\n", carnet.enAttente());
    }
    ConnexionCarnet present = lieu;
    present.boiteDEnvoi = boite;
    CarnetSuivi carnet(present, nullptr);
    QElapsedTimer t;
    t.start();
    const bool vide = carnet.ecrireEnAttente();
    const qint64 ms = t.elapsed();
    const int recues =
        ServeurPostgres::valeurSur(lieu, QStringLiteral("SELECT count(*) FROM reponses")).toInt();
    std::printf("boîte d'envoi, 10 000 réponses envoyées en %.2f s (%s ; %d sur le serveur)\n",
                double(ms) / 1000.0, vide ? "boîte vide" : "il en reste", recues);
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication appli(argc, argv);
    const int parEcrivain = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
    QTemporaryDir dossier;
    ServeurPostgres serveur;
    const bool fsyncs = !qEnvironmentVariableIsSet("TEMPOLINO_SANS_FSYNC");
    std::printf("serveur PostgreSQL local, fsync %s\n", fsyncs ? "actif" : "coupé");
    if (!serveur.demarrer(fsyncs)) {
        std::fprintf(stderr, "le serveur PostgreSQL n'a pas démarré\n");
        return 1;
    }
    trenteEcrivains(serveur, dossier, true, parEcrivain);
    trenteEcrivains(serveur, dossier, false, parEcrivain);
    dixMilleEnAttente(serveur, dossier);
    return 0;
}
