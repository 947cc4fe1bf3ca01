/*
 * Finds the personal pronouns that can stand for a subject and judges the pupil's pick against
 * them. pronomsAdmis reads the person and the agreement flags, and estJuste and correction work on
 * its result. tirerSujetNonPronom draws subjects until their number passes the pronouns, in a
 * bounded loop, and sets the subject when the loop runs out.
 */
#include "exercises/e17_pronom_personnel/PronomsExercice17.h"

#include "engine/Moteur.h"

namespace {
// Subjects 1 to 9 are Je, Tu, Il, Elle, Nous, Vous, Ils, Elles and On.
constexpr int dernierPronom = 9;
constexpr int essaisMaximum = 200;
} // namespace

PronomsExercice17::PronomsAdmis
PronomsExercice17::pronomsAdmis(int numPersonne,
                                const std::array<std::array<int, 2>, 2>& accordSujet) {
    // A flag counts only when it equals exactly 1.
    const bool masculinSingulier = accordSujet[0][0] == 1;
    const bool femininSingulier = accordSujet[1][0] == 1;
    const bool masculinPluriel = accordSujet[0][1] == 1;
    const bool femininPluriel = accordSujet[1][1] == 1;
    PronomsAdmis a;
    switch (numPersonne) {
    case 1:
        a.premier = QStringLiteral("je");
        break;
    case 2:
        a.premier = QStringLiteral("tu");
        break;
    case 3:
        // A subject that admits both singular genders gets il, because the masculine is tested
        // first.
        if (masculinSingulier)
            a.premier = QStringLiteral("il");
        else if (femininSingulier)
            a.premier = QStringLiteral("elle");
        break;
    case 4:
        a.premier = QStringLiteral("nous");
        break;
    case 5:
        a.premier = QStringLiteral("vous");
        break;
    case 6:
        // A plural of both genders admits two pronouns, the only case that fills second and
        // liaison.
        if (masculinPluriel && femininPluriel) {
            a.premier = QStringLiteral("ils");
            a.second = QStringLiteral("elles");
            a.liaison = QStringLiteral("ou");
        } else if (masculinPluriel) {
            a.premier = QStringLiteral("ils");
        } else if (femininPluriel) {
            a.premier = QStringLiteral("elles");
        }
        break;
    // Any other person, and persons 3 or 6 with no matching flag, leave all three strings empty.
    default:
        break;
    }
    return a;
}

bool PronomsExercice17::estJuste(const QString& choix, const PronomsAdmis& admis) {
    // An empty choice is refused first: with one pronoun second is empty and would otherwise match
    // it.
    if (choix.isEmpty()) return false;
    return choix == admis.premier || choix == admis.second;
}

QString PronomsExercice17::correction(const PronomsAdmis& admis) {
    // One pronoun gives "il" followed by two spaces; two give "ils ou elles".
    return admis.premier + QStringLiteral(" ") + admis.liaison + QStringLiteral(" ") + admis.second;
}

void PronomsExercice17::tirerSujetNonPronom(Moteur& m) {
    Question& q = m.q;
    for (int essai = 0; essai < essaisMaximum; ++essai) {
        q.tempsDemande.clear();
        tirerSujet(m);
        // Subject numbers above 9 are the subjects that are not pronouns.
        if (q.numSujet > dernierPronom) return;
    }
    // The chance source kept giving pronouns: the subject is set rather than drawn.
    const int mode = q.modeCorrection;
    // With modeCorrection at 1 and numSujet at 10, tirerSujet takes that subject; the caller's
    // mode is then put back.
    q.modeCorrection = 1;
    q.numSujet = dernierPronom + 1;
    tirerSujet(m);
    q.modeCorrection = mode;
}
