// Prints the full conjugation of the verbs the engine knows, one form per line,
// tab-separated: group, family, infinitive, tense, person, subject, expected answer and
// the second admitted answer when there is one. Without arguments every verb; arguments
// name infinitives (se lever, abriter...) or groups ("a", "b", "c", "ab"...), and only
// those verbs are printed, in the order given.

#include "engine/Catalogue.h"
#include "engine/ExportConjugaison.h"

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
    QList<VerbeCatalogue> verbes;
    QStringList inconnus;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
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
