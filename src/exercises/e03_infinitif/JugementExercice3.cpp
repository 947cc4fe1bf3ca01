#include "exercises/e03_infinitif/JugementExercice3.h"

#include "engine/FormesAdmises.h"
#include "exercises/e01_conjuguer/JugementExercice1.h"
#include "exercises/cadre/PrefixeSubjonctif.h"
#include "state/Question.h"

namespace {
constexpr int longueurCentree = 50;

QString phraseAvecSujet(const Question& q, const QString& sujet) {
    const QString espace = QStringLiteral(" ");
    return sujet + espace + JugementExercice1::sansEspacesAutour(q.reponseAttendue).toLower() +
           espace + q.complement + espace;
}
} // namespace

QString JugementExercice3::sujetAffiche(const Question& q) {
    if (q.tempsDemande != Temps::subjonctif) return q.sujet;
    PrefixeSubjonctif prefixe{QStringLiteral(" Que")};
    prefixe.prefixeSubjonctif(q.sujet);
    return prefixe.sujetPrecede(q.sujet);
}

QString JugementExercice3::phrase(const Question& q, const QString& sujet) {
    if (q.tempsDemande != Temps::imperatif) return phraseAvecSujet(q, sujet);
    const QString verbe = JugementExercice1::sansEspacesAutour(q.reponseAttendue);
    const QString espace = QStringLiteral(" ");
    return verbe.left(1).toUpper() + verbe.mid(1).toLower() + espace + q.complement + espace;
}

bool JugementExercice3::aGauche(const Question& q, const QString& sujet) {
    return phraseAvecSujet(q, sujet).size() > longueurCentree;
}

bool JugementExercice3::estJuste(const Question& q, const QString& tape) {
    const QString t = JugementExercice1::sansEspacesAutour(tape).toUpper();
    if (t.isEmpty()) return false;
    // Each spelling of the infinitive is right: connaître or connaitre, s'asseoir or
    // s'assoir.
    const auto egal = [&t](const QString& infinitif) {
        if (infinitif.isEmpty()) return false;
        const QString rectifie = FormesAdmises::infinitifRectifie(infinitif);
        return t == infinitif.toUpper() || (!rectifie.isEmpty() && t == rectifie.toUpper());
    };
    if (egal(q.infinitif)) return true;
    // The bare infinitive is admitted only as the end of this verb's infinitive, so that
    // nothing left from another question can be taken for it.
    return !q.infinitifSimple.isEmpty() && q.infinitif.endsWith(q.infinitifSimple) &&
           egal(q.infinitifSimple);
}
