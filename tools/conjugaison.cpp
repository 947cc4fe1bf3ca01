// Prints the full conjugation of the verbs the engine knows, one form per line,
// tab-separated: group, family, infinitive, tense, person, subject, expected answer and
// the second admitted answer when there is one. Without arguments every verb; arguments
// name infinitives (se lever, abriter...) or groups ("a", "b", "c", "ab"...), and only
// those verbs are printed, in the order given. --help and --version as every command.

#include "engine/Catalogue.h"
#include "engine/ExportConjugaison.h"

#include <QCommandLineParser>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// A text made of the group letters only: no infinitive looks like that.
bool estUnChoixDeGroupes(const QString& texte) {
    if (texte.isEmpty()) return false;
    for (QChar c : texte)
        if (c != QLatin1Char('a') && c != QLatin1Char('b') && c != QLatin1Char('c')) return false;
    return true;
}

void ecrire(std::FILE* flux, const QByteArray& texte) {
    std::fwrite(texte.constData(), 1, size_t(texte.size()), flux);
}

// The whole export builds its catalogue and texts in some 600 KB of fresh memory. Touched
// page after page, each page is a trip into the kernel (on a virtual machine it costs as
// much as a few hundred forms); asked for in one go, the same pages cost a fraction of that.
// The heap keeps them: the catalogue's lists come from it, and nothing is given back.
void reserverLaMemoire() {
#ifdef MADV_POPULATE_WRITE
    constexpr size_t taille = 600 * 1024;
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 24);
    char* bloc = static_cast<char*>(std::malloc(taille));
    if (!bloc) return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t debut = (std::uintptr_t(bloc) + page - 1) & ~(page - 1);
    const std::uintptr_t fin = (std::uintptr_t(bloc) + taille) & ~(page - 1);
    // An older kernel refuses the request: the pages then come one by one, as before.
    madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_POPULATE_WRITE);
    std::free(bloc);
#endif
}

// Written out as it is made, by pieces of whole lines.
void ecrireSurLaSortie(const char* texte, size_t n) {
    std::fwrite(texte, 1, n, stdout);
}

const char* const texteAide =
    "Utilisation : tempolino-conjugaison [OPTION]... [INFINITIF | GROUPES]...\n"
    "Écrit la conjugaison complète des verbes que connaît Tempolino, à tous les temps et\n"
    "modes, une forme par ligne. Les champs sont séparés par une tabulation : groupe,\n"
    "famille, infinitif, temps, personne, sujet, réponse attendue, et la seconde réponse\n"
    "admise quand il y en a une.\n"
    "\n"
    "Sans argument, tous les verbes des trois groupes.\n"
    "  INFINITIF      un verbe du jeu, avec ou sans son pronom : payer, \"se lever\",\n"
    "                 abriter (qui donne s'abriter) ; seuls les verbes nommés sont écrits,\n"
    "                 dans l'ordre des arguments\n"
    "  GROUPES        une ou plusieurs des lettres a (premier groupe), b (deuxième groupe)\n"
    "                 et c (troisième groupe), par exemple ab\n"
    "\n"
    "Options :\n"
    "  -h, --help     affiche cette aide et s'arrête\n"
    "  -v, --version  affiche la version et s'arrête\n"
    "  --             tout ce qui suit est un infinitif ou des groupes\n"
    "\n"
    "Code de retour : 0 quand tout est écrit ; 2 quand un argument n'est l'infinitif\n"
    "d'aucun verbe du jeu ou n'est pas une option connue (rien n'est alors écrit).\n"
    "Voir aussi : man tempolino-conjugaison\n";

// Once everything is written, the process ends without taking apart what it built: the
// catalogue and its texts go with the process.
[[noreturn]] void finir() {
    std::_Exit(std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1);
}
} // namespace

int main(int argc, char* argv[]) {
    // No QCoreApplication: the export needs no event loop, and the process starts faster.
    if (argc <= 1) {
        // Every verb, read where the catalogue keeps them.
        reserverLaMemoire();
        ecrireConjugaison(verbesDuCatalogueAExporter(), ecrireSurLaSortie);
        finir();
    }
    // Arguments are read only when there are some: the whole export above never builds
    // the parser.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser analyse;
    const QCommandLineOption aide({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("affiche cette aide et s'arrête"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("affiche la version et s'arrête"));
    analyse.addOption(aide);
    analyse.addOption(version);
    analyse.parse(arguments);
    if (analyse.isSet(aide)) {
        std::fputs(texteAide, stdout);
        finir();
    }
    if (analyse.isSet(version)) {
        std::fputs("tempolino-conjugaison (Tempolino) " TEMPOLINO_VERSION "\n", stdout);
        finir();
    }
    if (!analyse.unknownOptionNames().isEmpty()) {
        const QString nom = analyse.unknownOptionNames().first();
        ecrire(stderr, (QStringLiteral("Option inconnue : « ") +
                        (nom.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nom +
                        QStringLiteral(" ». « tempolino-conjugaison --help » donne les options.\n"))
                           .toLocal8Bit());
        return 2;
    }
    QList<VerbeCatalogue> verbes;
    QStringList inconnus;
    for (const QString& argument : analyse.positionalArguments()) {
        const QList<VerbeCatalogue> trouves = estUnChoixDeGroupes(argument)
                                                  ? verbesAExporter(argument)
                                                  : Catalogue::chercher(argument);
        if (trouves.isEmpty()) inconnus << argument;
        for (const VerbeCatalogue& v : trouves)
            if (!verbes.contains(v)) verbes << v;
    }
    if (!inconnus.isEmpty()) {
        for (const QString& infinitif : inconnus)
            ecrire(stderr, QStringLiteral("Verbe inconnu : « %1 ». Aucun verbe de Tempolino ne "
                                          "porte cet infinitif.\n")
                               .arg(infinitif)
                               .toLocal8Bit());
        return 2;
    }
    ecrireConjugaison(verbes, ecrireSurLaSortie);
    finir();
}
