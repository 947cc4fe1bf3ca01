#include "engine/Assemblage.h"

#include "engine/TexteFixe.h"

namespace {
const char* const auxiliaires[2][4][6] = {
    {// avoir
     {"ai ", "as ", "a ", "avons ", "avez ", "ont "},
     {"aurai ", "auras ", "aura ", "aurons ", "aurez ", "auront "},
     {"avais ", "avais ", "avait ", "avions ", "aviez ", "avaient "},
     {"eus ", "eus ", "eut ", "eûmes ", "eûtes ", "eurent "}},
    {// être
     {"suis ", "es ", "est ", "sommes ", "êtes ", "sont "},
     {"serai ", "seras ", "sera ", "serons ", "serez ", "seront "},
     {"étais ", "étais ", "était ", "étions ", "étiez ", "étaient "},
     {"fus ", "fus ", "fut ", "fûmes ", "fûtes ", "furent "}},
};

const char* const pronomsConsonne[6] = {"me ", "te ", "se ", "nous ", "vous ", "se "};
const char* const pronomsVoyelleExo1[6] = {"m'", "t'", "s'", "nous ", "vous ", "s'"};
const char* const pronomsVoyelle[6] = {"m' ", "t' ", "s' ", "nous ", "vous ", "s' "};
} // namespace

QString conjuguerAuxiliaire(Question& q, int marqueur, int type)
{
    q.formeAuxiliaire.clear();
    if (marqueur >= 1 && marqueur <= 4 && (type == 1 || type == 2) && q.numPersonne >= 1 &&
        q.numPersonne <= 6)
        q.formeAuxiliaire = texteFixe(auxiliaires[type - 1][marqueur - 1][q.numPersonne - 1]);
    return q.formeAuxiliaire;
}

bool commenceParVoyelle(const QString& texte)
{
    if (texte.isEmpty())
        return false;
    switch (texte.front().unicode()) {
    case u'a': case u'e': case u'i': case u'o': case u'u': case u'y': case u'é':
        return true;
    default:
        return false;
    }
}

QString pronomSe(Question& q, const QString& texte)
{
    q.pronomInfinitif = commenceParVoyelle(texte) ? QStringLiteral("s'") : QStringLiteral("se ");
    return q.pronomInfinitif;
}

void elisionJe(Question& q, const QString& texte)
{
    if (q.sujet == QLatin1String("Je") && commenceParVoyelle(texte))
        q.sujet = QStringLiteral("J'");
}

QString pronomReflechiPour(int numPersonne, const QString& forme, int exoCourant)
{
    if (numPersonne < 1 || numPersonne > 6)
        return QString();
    const int i = numPersonne - 1;
    if (!commenceParVoyelle(forme))
        return texteFixe(pronomsConsonne[i]);
    return texteFixe(exoCourant == 1 ? pronomsVoyelleExo1[i] : pronomsVoyelle[i]);
}

QString candidatsAccord(Question& q)
{
    QString codes;
    if (q.accordSujet[0][0]) {
        q.suffixesAccord[0].clear();
        codes += QLatin1Char('1');
    }
    if (q.accordSujet[1][0]) {
        q.suffixesAccord[1] = QStringLiteral("e");
        codes += QLatin1Char('2');
    }
    if (q.accordSujet[0][1]) {
        q.suffixesAccord[2] = q.participeEnS ? QString() : QStringLiteral("s");
        codes += QLatin1Char('3');
    }
    if (q.accordSujet[1][1]) {
        q.suffixesAccord[3] = QStringLiteral("es");
        codes += QLatin1Char('4');
    }
    return codes;
}

void appliquerAccord(Question& q)
{
    if (q.codeAccord == QLatin1String("2"))
        q.participe += QStringLiteral("e");
    else if (q.codeAccord == QLatin1String("3"))
        q.participe += q.participeEnS ? QString() : QStringLiteral("s");
    else if (q.codeAccord == QLatin1String("4"))
        q.participe += QStringLiteral("es");
}

void assemblerReponse(Question& q)
{
    if (q.tempsDemande == Temps::imperatif)
        q.pronomReflechi.clear();
    q.reponseAttendue = q.pronomReflechi + q.auxiliaire + q.radical + q.voyelleRadical +
                        q.finRadical + q.terminaison + q.participe;
    if (q.deuxReponses == 1)
        q.autreReponse = q.pronomReflechi + q.auxiliaire + q.radical + q.voyelleRadical +
                         q.finRadical + q.autreTerminaison + q.participe;
    // The elision follows the form actually said: j'ai, je suis, j'irai, je me lève.
    elisionJe(q, q.reponseAttendue);
}
