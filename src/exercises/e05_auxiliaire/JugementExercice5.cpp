#include "exercises/e05_auxiliaire/JugementExercice5.h"

#include "engine/FormesAdmises.h"
#include "state/Question.h"

namespace {
constexpr int largeurEspace = 75; // twips of one space of the sentence's font
constexpr int marge = 300;        // the list's own margin and the gap before the bracket
} // namespace

QString JugementExercice5::auxiliaire(int index) {
    if (index == 0) return QStringLiteral("avoir");
    if (index == 1) return QStringLiteral("être");
    return QString();
}

QString JugementExercice5::verbeSansAuxiliaire(const Question& q) {
    return q.radical + q.voyelleRadical + q.finRadical + q.terminaison + q.participe;
}

namespace {
// A word as it is written before a consonant: the elision before the auxiliary (j'ai,
// m'étais) would tell avoir from être.
QString sujetSansElision(const QString& sujet) {
    return sujet == QLatin1String("J'") ? QStringLiteral("Je") : sujet;
}

// The reflexive pronoun keeps the trailing space of its consonant form ("me ").
QString pronomSansElision(const QString& pronom) {
    const QString p = pronom.trimmed();
    if (p == QLatin1String("m'")) return QStringLiteral("me ");
    if (p == QLatin1String("t'")) return QStringLiteral("te ");
    if (p == QLatin1String("s'")) return QStringLiteral("se ");
    return pronom;
}
} // namespace

QString JugementExercice5::debutPhrase(const Question& q) {
    return sujetSansElision(q.sujet) + QStringLiteral(" ") + pronomSansElision(q.pronomReflechi) +
           QStringLiteral(" ( ");
}

QString JugementExercice5::debutPhraseCorrigee(const Question& q) {
    return q.sujet + QStringLiteral(" ") + q.pronomReflechi + QStringLiteral(" ( ");
}

QString JugementExercice5::phraseConjuguee(const Question& q) {
    QString debut = q.sujet + QStringLiteral(" ") + q.pronomReflechi + q.auxiliaire;
    debut.replace(QStringLiteral("' "), QStringLiteral("'"));
    return QString(debut + verbeSansAuxiliaire(q) + QStringLiteral(" ") + q.complement).simplified();
}

int JugementExercice5::nombreEspaces(int largeurDebut, int largeurListe) {
    return qMax(0, (largeurDebut + largeurListe + marge) / largeurEspace);
}

QString JugementExercice5::finPhrase(const Question& q, int espaces) {
    return QString(espaces, QLatin1Char(' ')) + QStringLiteral(" ) ") + verbeSansAuxiliaire(q) +
           QStringLiteral(" ") + q.complement;
}

bool JugementExercice5::estJuste(const Question& q, int index) {
    if (index != 0 && index != 1) return false;
    if (index == q.typeAuxiliaire - 1) return true;
    // A verb conjugated with avoir or être alike: the other auxiliary is right too when
    // the participle as shown agrees as it asks (with avoir no agreement, with être one the
    // subject admits): "Tu ( ) accouru" takes either, "Toutes ( ) accouru" avoir only.
    const int autre = FormesAdmises::autreAuxiliaire(q);
    if (autre != index + 1) return false;
    const QString participe = verbeSansAuxiliaire(q);
    if (autre == 1) return participe == q.participePasse;
    for (int k : FormesAdmises::accordsAvecEtre(q)) {
        Question avecEtre = q;
        avecEtre.accordEtre = 1;
        if (participe == FormesAdmises::participeAccorde(avecEtre, k)) return true;
    }
    return false;
}

QString JugementExercice5::correction(const Question& q) {
    return auxiliaire(q.typeAuxiliaire - 1);
}
