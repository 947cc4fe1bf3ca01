#include "exercises/e14_infinitif_du_participe/JugementExercice14.h"

#include "engine/Catalogue.h"
#include "engine/FormesAdmises.h"
#include "exercises/e01_conjuguer/JugementExercice1.h"
#include "state/Question.h"

#include <QHash>

using JugementExercice1::majuscules;
using JugementExercice1::sansEspacesAutour;

namespace {

// Pleuvoir has only its third person, so the program's tables, which conjugate every
// person, do not hold it; yet it is the first verb a pupil finds for "plu".
struct VerbeImpersonnel {
    const char16_t* participe;
    const char16_t* infinitif;
};
constexpr VerbeImpersonnel impersonnels[] = {{u"plu", u"pleuvoir"}};

void ajouter(QStringList& liste, const QString& infinitif) {
    for (const QString& f : {infinitif, FormesAdmises::infinitifRectifie(infinitif)}) {
        const QString m = majuscules(f);
        if (!m.isEmpty() && !liste.contains(m)) liste << m;
    }
}

// For each past participle of the program, the infinitives, in capitals, of every verb
// that has it (plu: plaire, se plaire, pleuvoir), each with its other spelling.
const QHash<QString, QStringList>& infinitifsDuParticipe() {
    static const QHash<QString, QStringList> table = [] {
        QHash<QString, QStringList> t;
        for (const VerbeCatalogue& v : Catalogue::tousLesVerbes()) {
            QStringList& liste = t[v.participePasse];
            ajouter(liste, v.infinitif);
            if (v.infinitif.endsWith(v.infinitifSimple)) ajouter(liste, v.infinitifSimple);
        }
        for (const VerbeImpersonnel& v : impersonnels)
            ajouter(t[QString::fromUtf16(v.participe)], QString::fromUtf16(v.infinitif));
        return t;
    }();
    return table;
}

} // namespace

bool JugementExercice14::reponseDonnee(const QString& tape) {
    return !sansEspacesAutour(tape).isEmpty();
}

QStringList JugementExercice14::infinitifsAdmis(const Question& q) {
    QStringList admis;
    for (const QString& forme : {q.infinitif, q.infinitifSimple})
        ajouter(admis, sansEspacesAutour(forme));
    for (const QString& autre : infinitifsDuParticipe().value(q.participePasse))
        if (!admis.contains(autre)) admis << autre;
    return admis;
}

bool JugementExercice14::estJuste(const Question& q, const QString& tape) {
    const QString t = majuscules(sansEspacesAutour(tape));
    if (t.isEmpty()) return false;
    return infinitifsAdmis(q).contains(t);
}
