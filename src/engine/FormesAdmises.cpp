#include "engine/FormesAdmises.h"

#include "engine/Assemblage.h"
#include "engine/Famille.h"

namespace {

// Each ending the rectifications change, with what they write instead. The circumflex
// goes from the i of the verbs in -aître and -oître (connaitre, accroitre); the e of
// asseoir and its compounds goes where it is not heard (assoir, rassoir, sursoir).
struct Rectification {
    const char16_t* fin;
    const char16_t* rectifiee;
};
constexpr Rectification rectifications[] = {
    {u"aître", u"aitre"},
    {u"oître", u"oitre"},
    {u"seoir", u"soir"},
};

} // namespace

QString FormesAdmises::infinitifRectifie(const QString& infinitif) {
    // Croître keeps its circumflex: "croitre" would be read as a form of croire.
    if (infinitif == u"croître" || infinitif.endsWith(u" croître")) return QString();
    for (const Rectification& r : rectifications) {
        const QString fin = QString::fromUtf16(r.fin);
        if (infinitif.endsWith(fin))
            return infinitif.chopped(fin.size()) + QString::fromUtf16(r.rectifiee);
    }
    return QString();
}

const QStringList& FormesAdmises::verbesAuxDeuxAuxiliaires() {
    // Each checked in the grammars: accourir takes avoir for the running and être for
    // having come, and current use no longer tells them apart (Littré, Trésor de la langue
    // française); apparaître and réapparaître take être nearly always today, avoir
    // remaining correct (Grevisse, Le Bon Usage; Office québécois de la langue
    // française). Verbs whose meaning changes with the auxiliary (monter, passer, sortir
    // with an object; demeurer, convenir) or where être tells a state rather than the
    // same event (disparaître, vieillir) are left out.
    static const QStringList verbes{QStringLiteral("accourir"), QStringLiteral("apparaître"),
                                    QStringLiteral("réapparaître")};
    return verbes;
}

bool FormesAdmises::deuxAuxiliaires(const Question& q) {
    return (q.typeAuxiliaire == 1 || q.typeAuxiliaire == 2) && !estPronominal(q) &&
           Temps::estCompose(q.tempsDemande) &&
           verbesAuxDeuxAuxiliaires().contains(q.infinitifSimple);
}

int FormesAdmises::autreAuxiliaire(const Question& q) {
    if (!deuxAuxiliaires(q)) return 0;
    return q.typeAuxiliaire == 1 ? 2 : 1;
}

QList<int> FormesAdmises::accordsAvecEtre(const Question& q) {
    QList<int> accords;
    for (int k = 0; k <= 3; ++k)
        if (q.accordSujet[size_t(k % 2)][size_t(k / 2)] == 1) accords << k;
    // "On" standing for "nous": schools admit the plural agreement (on est allés, on est
    // allées). Only the subject "On" itself: "Tout le monde" or "Chacun" never.
    if (q.sujet == u"On")
        for (int k : {2, 3})
            if (!accords.contains(k)) accords << k;
    return accords;
}

QString FormesAdmises::participeAccorde(const Question& q, int k) {
    if (q.accordEtre != 1) return q.participePasse; // a participle that never agrees
    switch (k) {
    case 1: return q.participePasse + u'e';
    case 2: return q.participeEnS == 1 ? q.participePasse : q.participePasse + u's';
    case 3: return q.participePasse + QStringLiteral("es");
    default: return q.participePasse;
    }
}

QStringList FormesAdmises::formesAvecLAutreAuxiliaire(const Question& q) {
    const int autre = autreAuxiliaire(q);
    if (autre == 0) return {};
    Question c = q;
    const QString auxiliaire = conjuguerAuxiliaire(c, Temps::marqueurCompose(q.tempsDemande), autre);
    if (auxiliaire.isEmpty()) return {};
    if (autre == 1) return {auxiliaire + q.participePasse};
    c.accordEtre = 1;
    QStringList formes;
    for (int k : accordsAvecEtre(q)) {
        const QString f = auxiliaire + participeAccorde(c, k);
        if (!formes.contains(f)) formes << f;
    }
    return formes;
}
