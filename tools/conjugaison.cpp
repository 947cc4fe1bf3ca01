// Prints the full conjugation of every verb the engine knows, one form per line,
// tab-separated: group, family, infinitive, tense, person, subject, expected answer and
// the second admitted answer when there is one. An optional argument restricts the
// groups ("a", "b", "c", e.g. "ab").

#include "engine/ExportConjugaison.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QString groupes = QStringLiteral("abc");
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1) {
        groupes.clear();
        for (QChar c : arguments.at(1))
            if (QStringLiteral("abc").contains(c) && !groupes.contains(c)) groupes += c;
        if (groupes.isEmpty()) {
            QTextStream(stderr) << "Groupes attendus : a, b ou c (par exemple « ab »).\n";
            return 2;
        }
    }
    QTextStream sortie(stdout);
    for (const QString& ligne : exporterConjugaison(groupes))
        sortie << ligne << '\n';
    return 0;
}
