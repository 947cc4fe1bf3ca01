#include "engine/Assemblage.h"

#include "engine/Famille.h"
#include "engine/TexteFixe.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {
bool estLeCode(const QString& texte, char16_t code)
{
    return texte.size() == 1 && texte.front().unicode() == code;
}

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
    if (marqueur >= 1 && marqueur <= 4 && (type == 1 || type == 2) && q.numPersonne >= 1 &&
        q.numPersonne <= 6) {
        // Every compound form asks for one: the 48 texts looked up once.
        static const auto formes = [] {
            std::array<QString, 2 * 4 * 6> f;
            for (size_t i = 0; i < f.size(); ++i)
                f[i] = texteFixe(auxiliaires[i / 24][(i / 6) % 4][i % 6]);
            return f;
        }();
        poser(q.formeAuxiliaire, formes[size_t((type - 1) * 24 + (marqueur - 1) * 6 + q.numPersonne - 1)]);
    } else {
        q.formeAuxiliaire.clear();
    }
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

bool jeSElideDevant(const QString& sujet, const QString& forme)
{
    // Two letters read in place: every form passes here.
    return sujet.size() == 2 && sujet.at(0) == u'J' && sujet.at(1) == u'e' && commenceParVoyelle(forme);
}

void elisionJe(Question& q, const QString& texte)
{
    if (jeSElideDevant(q.sujet, texte))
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
    // The codes admitted, as one of the sixteen texts they can make (no text built).
    static const char* const codes[16] = {"",   "1",   "2",   "12",  "3",   "13",
                                          "23", "123", "4",   "14",  "24",  "124",
                                          "34", "134", "234", "1234"};
    unsigned admis = 0;
    if (q.accordSujet[0][0]) {
        q.suffixesAccord[0].clear();
        admis |= 1;
    }
    if (q.accordSujet[1][0]) {
        q.suffixesAccord[1] = QStringLiteral("e");
        admis |= 2;
    }
    if (q.accordSujet[0][1]) {
        q.suffixesAccord[2] = q.participeEnS ? QString() : QStringLiteral("s");
        admis |= 4;
    }
    if (q.accordSujet[1][1]) {
        q.suffixesAccord[3] = QStringLiteral("es");
        admis |= 8;
    }
    return admis ? texteFixe(codes[admis]) : QString();
}

void appliquerAccord(Question& q)
{
    // The agreed participle is the same text every time a verb comes back: kept once.
    if (estLeCode(q.codeAccord, u'2'))
        q.participe = texteJoint(q.participe, QStringLiteral("e"));
    else if (estLeCode(q.codeAccord, u'3'))
        q.participe = texteJoint(q.participe, q.participeEnS ? QString() : QStringLiteral("s"));
    else if (estLeCode(q.codeAccord, u'4'))
        q.participe = texteJoint(q.participe, QStringLiteral("es"));
}

namespace {
// One piece written at o; the end of what is written.
inline char16_t* copier(char16_t* o, const QString& morceau)
{
    qsizetype k = morceau.size();
    const char16_t* p = morceau.data_ptr().data();
    for (; k >= 4; k -= 4, p += 4, o += 4)
        std::memcpy(o, p, 4 * sizeof(char16_t));
    for (; k > 0; --k)
        *o++ = *p++;
    return o;
}

// The pieces written one after the other into cible. A record is conjugated again and
// again (a game's questions, a table, the export): its answer keeps the buffer it owns
// when that is large enough, instead of a new one for every form.
template <class... Morceaux> void joindreDans(QString& cible, const Morceaux&... morceaux)
{
    const qsizetype n = (morceaux.size() + ...);
    QStringPrivate& d = cible.data_ptr();
    if (cible.isDetached() && cible.capacity() - d.freeSpaceAtBegin() >= n) {
        // What QString::resize does when nothing moves, without leaving the line.
        d.size = n;
        d.data()[n] = u'\0';
    } else {
        // Room for the longer answers that follow (a pronominal verb in a compound tense),
        // so that the buffer is seldom made again.
        cible = QString(std::max<qsizetype>(n, 40), Qt::Uninitialized);
        cible.resize(n);
    }
    if (n == 0)
        return;
    // The pieces are a few letters each: copied here rather than by a call apiece, four
    // characters at a time while there are that many, the seven pieces written out in line.
    char16_t* o = cible.data_ptr().data();
    ((o = copier(o, morceaux)), ...);
}
} // namespace

void assemblerReponse(Question& q)
{
    if (blocDuTemps(q.tempsDemande) == Bloc::Imperatif)
        q.pronomReflechi.clear();
    joindreDans(q.reponseAttendue, q.pronomReflechi, q.auxiliaire, q.radical, q.voyelleRadical,
                q.finRadical, q.terminaison, q.participe);
    if (q.deuxReponses == 1)
        joindreDans(q.autreReponse, q.pronomReflechi, q.auxiliaire, q.radical, q.voyelleRadical,
                    q.finRadical, q.autreTerminaison, q.participe);
    // The elision follows the form actually said: j'ai, je suis, j'irai, je me lève.
    elisionJe(q, q.reponseAttendue);
}
