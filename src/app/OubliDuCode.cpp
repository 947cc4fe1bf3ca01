/*
 * Handles the command-line option that takes the teacher's code off a progress book, before any
 * window exists. demande only scans the arguments. executer decides between three outcomes and
 * returns the exit code: 0 when there is nothing to forget or the code was forgotten, and 1 when
 * the book could not be read or changed. Messages go to the two streams the caller gives.
 */
#include "app/OubliDuCode.h"

#include "suivi/CarnetSuivi.h"
#include "suivi/Classes.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <cstring>

const char* const OubliDuCode::option = "--oublier-code";

bool OubliDuCode::demande(int argc, char* argv[]) {
    // Starts at 1 to skip the program's own name; only an argument exactly equal to the option
    // matches.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

int OubliDuCode::executer(const QString& cheminCarnet, QTextStream& sortie, QTextStream& erreurs) {
    // The native form is used only in the messages; the file checks and the book itself get the
    // path as given.
    const QString chemin = QDir::toNativeSeparators(cheminCarnet);
    // No book yet: nothing to forget, and no book is made for it.
    if (!QFileInfo::exists(cheminCarnet)) {
        sortie << QStringLiteral("Aucun code de l'enseignant n'est enregistré pour ce compte "
                                 "(pas de carnet de suivi dans « %1 ») : il n'y a rien à "
                                 "oublier.\n")
                      .arg(chemin);
        return 0;
    }
    // The book is opened only once the file is known to exist, so this path never creates one.
    CarnetSuivi carnet(cheminCarnet, nullptr);
    Classes classes(carnet);
    const bool defini = classes.codeDefini();
    // Checked before trusting defini: a book that cannot be read makes codeDefini false too, and
    // that must end in failure (exit 1), not in "nothing to forget".
    if (!classes.derniereErreur().isEmpty()) {
        erreurs << QStringLiteral("Le code de l'enseignant n'a pas pu être oublié : %1\n"
                                  "Carnet de suivi : %2\n")
                       .arg(classes.derniereErreur(), chemin);
        return 1;
    }
    if (!defini) {
        sortie << QStringLiteral("Aucun code de l'enseignant n'est enregistré dans le carnet de "
                                 "suivi « %1 » : il n'y a rien à oublier.\n")
                      .arg(chemin);
        return 0;
    }
    // derniereErreur is read again here, since oublierCode may leave a different reason from the
    // earlier check.
    if (!classes.oublierCode()) {
        erreurs << QStringLiteral("Le code de l'enseignant n'a pas pu être oublié : %1\n"
                                  "Carnet de suivi : %2\n")
                       .arg(classes.derniereErreur(), chemin);
        return 1;
    }
    sortie << QStringLiteral("Le code de l'enseignant a été oublié (carnet de suivi « %1 »).\n"
                             "Les classes, les élèves et leurs réponses sont gardés. Un nouveau "
                             "code sera demandé à la prochaine ouverture de « Ma classe ».\n")
                  .arg(chemin);
    return 0;
}
