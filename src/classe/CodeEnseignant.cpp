/*
 * Asks for the teacher's code through the platform's text prompts. demander checks a typed code
 * against Classes or, when none is set yet, hands over to choisir, which has a new code typed
 * twice and stores it with definirCode. Both give up and return false after essais rounds or as
 * soon as a prompt is cancelled. demanderSiDefini lets everything through while no code exists.
 */
#include "classe/CodeEnseignant.h"

#include "state/Plateforme.h"
#include "suivi/Classes.h"

namespace CodeEnseignant {

namespace {
// A mistyped code may be typed again, a few times.
constexpr int essais = 3;

// A code of the wrong form or a confirmation that differs uses up one of the three rounds; a
// storage failure ends everything at once, showing the store's own message.
bool choisir(Plateforme& p, Classes& classes) {
    for (int i = 0; i < essais; ++i) {
        const std::optional<QString> code = p.demanderTexte(
            QStringLiteral("Choisissez le code de l'enseignant : de 4 à 8 chiffres.\n"
                           "Il sera demandé avant de changer les réglages de la classe."),
            titre, QString(), true);
        // A cancelled prompt returns false at once, without using the remaining rounds.
        if (!code) return false;
        if (!Classes::codeValide(*code)) {
            p.afficherMessage(QStringLiteral("Le code doit compter de 4 à 8 chiffres, sans "
                                             "lettre ni espace."),
                              titre, Plateforme::Icone::Exclamation);
            continue;
        }
        const std::optional<QString> encore =
            p.demanderTexte(QStringLiteral("Tapez le même code une seconde fois."), titre, QString(), true);
        if (!encore) return false;
        if (*encore != *code) {
            p.afficherMessage(QStringLiteral("Les deux codes tapés ne sont pas les mêmes."), titre,
                              Plateforme::Icone::Exclamation);
            continue;
        }
        if (!classes.definirCode(*code)) {
            p.afficherMessage(classes.derniereErreur(), titre, Plateforme::Icone::Exclamation);
            return false;
        }
        return true;
    }
    return false;
}
} // namespace

bool demander(Plateforme& p, Classes& classes, const QString& pourquoi) {
    if (!classes.codeDefini()) return choisir(p, classes);
    // Three wrong codes in a row return false; the first right one returns true.
    for (int i = 0; i < essais; ++i) {
        const std::optional<QString> code = p.demanderTexte(
            QStringLiteral("Tapez le code de l'enseignant ") + pourquoi + QStringLiteral("."), titre,
            QString(), true);
        if (!code) return false;
        if (classes.verifierCode(*code)) return true;
        p.afficherMessage(QStringLiteral("Ce n'est pas le bon code."), titre,
                          Plateforme::Icone::Exclamation);
    }
    return false;
}

bool demanderSiDefini(Plateforme& p, Classes& classes, const QString& pourquoi) {
    // Short-circuits: without a code nothing is asked and the answer is true.
    return !classes.codeDefini() || demander(p, classes, pourquoi);
}

} // namespace CodeEnseignant
