#include "JournalIncidents.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int signaux[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr const char* nomsDesSignaux[] = {"SIGSEGV", "SIGABRT", "SIGBUS", "SIGFPE", "SIGILL"};
constexpr int nombreDeSignaux = int(std::size(signaux));
// A message longer than this is cut: one runaway text must not push everything else out.
constexpr qsizetype longueurMessageMax = 4000;

// What the crash handler reads: plain values, all set before it is installed.
volatile sig_atomic_t descripteur = -1;
char cheminEnOctets[1024];
struct sigaction anciennesActions[nombreDeSignaux];
stack_t anciennePile;
// A stack of its own for the crash handler: a crash by stack overflow leaves none.
alignas(16) char pileDeSecours[64 * 1024];

// The rest, used by the message handler (any thread) under the lock.
struct Etat {
    std::mutex verrou;
    bool ouvert = false;
    QString chemin;
    QByteArray octets;
    qint64 tailleMaximale = 0;
    qint64 taille = 0;
    QtMessageHandler precedent = nullptr;
};

Etat& etat()
{
    static Etat e;
    return e;
}

// A warning given while a warning is being written goes to the error output only.
thread_local bool dansLeJournal = false;

// All of it, resumed after an interruption or a partial write. Safe in a crash handler.
void toutEcrire(int fd, const char* texte, size_t n)
{
    while (n > 0) {
        const ssize_t ecrit = ::write(fd, texte, n);
        if (ecrit < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        texte += ecrit;
        n -= size_t(ecrit);
    }
}

void ecrireTexte(int fd, const char* texte)
{
    toutEcrire(fd, texte, std::strlen(texte));
}

// The digits of n, at least largeur of them, written backwards from fin; returns the
// first. Safe in a crash handler.
char* chiffres(char* fin, unsigned long long n, int largeur)
{
    do {
        *--fin = char('0' + n % 10);
        n /= 10;
        --largeur;
    } while (n > 0 || largeur > 0);
    return fin;
}

void ecrireNombre(int fd, unsigned long long n)
{
    char tampon[24];
    char* fin = tampon + sizeof tampon;
    char* debut = chiffres(fin, n, 1);
    toutEcrire(fd, debut, size_t(fin - debut));
}

// The time in UTC as the message lines give it ("2026-12-14T08:30:05Z"), worked out by hand:
// the C library's conversions may take a lock, which a crash handler must not.
void ecrireDate(int fd)
{
    timespec maintenant{};
    ::clock_gettime(CLOCK_REALTIME, &maintenant);
    const long long secondes = maintenant.tv_sec;
    long long jours = secondes / 86400;
    const long long dansLeJour = secondes % 86400;
    // Days since 1970-01-01 to a date of the proleptic Gregorian calendar.
    jours += 719468;
    const long long ere = jours / 146097;
    const long long jourDeLEre = jours - ere * 146097;
    const long long anDeLEre =
        (jourDeLEre - jourDeLEre / 1460 + jourDeLEre / 36524 - jourDeLEre / 146096) / 365;
    const long long jourDeLAn = jourDeLEre - (365 * anDeLEre + anDeLEre / 4 - anDeLEre / 100);
    const long long moisDecale = (5 * jourDeLAn + 2) / 153;
    const long long jour = jourDeLAn - (153 * moisDecale + 2) / 5 + 1;
    const long long mois = moisDecale < 10 ? moisDecale + 3 : moisDecale - 9;
    const long long annee = anDeLEre + ere * 400 + (mois <= 2 ? 1 : 0);
    char date[] = "0000-00-00T00:00:00Z";
    chiffres(date + 4, (unsigned long long)annee, 4);
    chiffres(date + 7, (unsigned long long)mois, 2);
    chiffres(date + 10, (unsigned long long)jour, 2);
    chiffres(date + 13, (unsigned long long)(dansLeJour / 3600), 2);
    chiffres(date + 16, (unsigned long long)(dansLeJour / 60 % 60), 2);
    chiffres(date + 19, (unsigned long long)(dansLeJour % 60), 2);
    toutEcrire(fd, date, sizeof date - 1);
}

// Only what is safe in a signal handler: write, backtrace_symbols_fd (its unwinder is
// loaded when the journal opens), signal and raise.
void surPlantage(int signal)
{
    const char* nom = "?";
    for (int i = 0; i < nombreDeSignaux; ++i)
        if (signaux[i] == signal)
            nom = nomsDesSignaux[i];
    const int fd = descripteur;
    if (fd >= 0) {
        ecrireDate(fd);
        ecrireTexte(fd, " [");
        ecrireNombre(fd, (unsigned long long)::getpid());
        ecrireTexte(fd, "] arrêt brutal : signal ");
        ecrireNombre(fd, (unsigned long long)signal);
        ecrireTexte(fd, " (");
        ecrireTexte(fd, nom);
        ecrireTexte(fd, "), le programme était ici :\n");
        void* adresses[64];
        const int n = ::backtrace(adresses, 64);
        ::backtrace_symbols_fd(adresses, n, fd);
        ecrireTexte(fd, "fin de la trace\n");
    }
    ecrireTexte(STDERR_FILENO, "Tempolino s'est arrêté brutalement (");
    ecrireTexte(STDERR_FILENO, nom);
    ecrireTexte(STDERR_FILENO, ").");
    if (fd >= 0) {
        ecrireTexte(STDERR_FILENO, " Ce qui s'est passé est noté dans : ");
        ecrireTexte(STDERR_FILENO, cheminEnOctets);
    }
    ecrireTexte(STDERR_FILENO, "\n");
    // The signal's own ending then follows, as if nothing had been caught.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Under the lock: the full file becomes the earlier copy and a new one begins, on the same
// descriptor number, so that the crash handler always writes to the current file.
void tourner(Etat& e)
{
    const QByteArray ancien = QByteArray(e.octets + ".1");
    if (::rename(e.octets.constData(), ancien.constData()) != 0)
        return;
    const int nouveau = ::open(e.octets.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (nouveau < 0)
        return;
    ::dup3(nouveau, descripteur, O_CLOEXEC);
    ::close(nouveau);
    e.taille = 0;
}

const char* nomDuType(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "débogage";
    case QtInfoMsg:
        return "information";
    case QtWarningMsg:
        return "avertissement";
    case QtCriticalMsg:
        return "erreur";
    case QtFatalMsg:
        return "erreur fatale";
    }
    return "message";
}

void surMessage(QtMsgType type, const QMessageLogContext& contexte, const QString& message)
{
    Etat& e = etat();
    // Debugging and information messages are for developers at their terminal.
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !dansLeJournal) {
        dansLeJournal = true;
        QByteArray ligne = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8();
        ligne += " [" + QByteArray::number(qint64(::getpid())) + "] ";
        ligne += nomDuType(type);
        ligne += " : ";
        if (contexte.category && std::strcmp(contexte.category, "default") != 0) {
            ligne += contexte.category;
            ligne += " : ";
        }
        QByteArray texte = message.left(longueurMessageMax).toUtf8();
        // One line per message: a message of several lines keeps its lines indented.
        texte.replace('\n', "\n    ");
        ligne += texte;
        ligne += '\n';
        {
            std::lock_guard<std::mutex> garde(e.verrou);
            if (descripteur >= 0) {
                if (e.taille > 0 && e.taille + ligne.size() > e.tailleMaximale)
                    tourner(e);
                toutEcrire(descripteur, ligne.constData(), size_t(ligne.size()));
                e.taille += ligne.size();
            }
        }
        dansLeJournal = false;
    }
    if (e.precedent)
        e.precedent(type, contexte, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, contexte, message)));
}

} // namespace

QString JournalIncidents::cheminParDefaut()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/journal.txt");
}

QString JournalIncidents::chemin()
{
    Etat& e = etat();
    std::lock_guard<std::mutex> garde(e.verrou);
    return e.ouvert ? e.chemin : cheminParDefaut();
}

bool JournalIncidents::ouvrir(const QString& chemin, qint64 tailleMaximale)
{
    fermer();
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    const QByteArray octets = QFile::encodeName(chemin);
    struct stat infos {};
    if (::stat(octets.constData(), &infos) == 0 && infos.st_size >= tailleMaximale)
        ::rename(octets.constData(), QByteArray(octets + ".1").constData());
    const int fd = ::open(octets.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const qint64 taille = ::fstat(fd, &infos) == 0 ? qint64(infos.st_size) : 0;

    Etat& e = etat();
    {
        std::lock_guard<std::mutex> garde(e.verrou);
        e.ouvert = true;
        e.chemin = chemin;
        e.octets = octets;
        e.tailleMaximale = tailleMaximale;
        e.taille = taille;
        descripteur = fd;
    }
    std::snprintf(cheminEnOctets, sizeof cheminEnOctets, "%s", octets.constData());
    // The first backtrace loads the unwinder, which a crash handler could not do.
    void* adresse[1];
    ::backtrace(adresse, 1);
    stack_t pile{};
    pile.ss_sp = pileDeSecours;
    pile.ss_size = sizeof pileDeSecours;
    ::sigaltstack(&pile, &anciennePile);
    struct sigaction action {};
    action.sa_handler = surPlantage;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (int i = 0; i < nombreDeSignaux; ++i)
        ::sigaction(signaux[i], &action, &anciennesActions[i]);
    e.precedent = qInstallMessageHandler(surMessage);
    return true;
}

void JournalIncidents::fermer()
{
    Etat& e = etat();
    if (!e.ouvert)
        return;
    qInstallMessageHandler(e.precedent);
    for (int i = 0; i < nombreDeSignaux; ++i)
        ::sigaction(signaux[i], &anciennesActions[i], nullptr);
    ::sigaltstack(&anciennePile, nullptr);
    std::lock_guard<std::mutex> garde(e.verrou);
    ::close(descripteur);
    descripteur = -1;
    e.ouvert = false;
    e.chemin.clear();
    e.precedent = nullptr;
}
