// Prints the full conjugation of the verbs the engine knows, one form per line,
// tab-separated: group, family, infinitive, tense, person, subject, expected answer and
// the second admitted answer when there is one. Without arguments every verb; with
// infinitives as arguments (se lever, abriter...) only those verbs.

#include "engine/Catalogue.h"
#include "engine/ExportConjugaison.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    // No QCoreApplication: the export needs no event loop, and the process starts faster.
    QList<VerbeCatalogue> verbes;
    if (argc <= 1) {
        verbes = verbesAExporter();
    } else {
        QStringList inconnus;
        for (int i = 1; i < argc; ++i) {
            const QString infinitif = QString::fromLocal8Bit(argv[i]);
            const QList<VerbeCatalogue> trouves = Catalogue::chercher(infinitif);
            if (trouves.isEmpty()) inconnus << infinitif;
            for (const VerbeCatalogue& v : trouves)
                if (!verbes.contains(v)) verbes << v;
        }
        if (!inconnus.isEmpty()) {
            for (const QString& infinitif : inconnus) {
                const QByteArray message = QStringLiteral("Verbe inconnu : « %1 ». Aucun verbe de "
                                                          "Tempolino ne porte cet infinitif.\n")
                                               .arg(infinitif)
                                               .toLocal8Bit();
                std::fwrite(message.constData(), 1, size_t(message.size()), stderr);
            }
            return 2;
        }
    }
    const QByteArray texte = texteDeConjugaison(verbes);
    return std::fwrite(texte.constData(), 1, size_t(texte.size()), stdout) == size_t(texte.size())
               ? 0
               : 1;
}
