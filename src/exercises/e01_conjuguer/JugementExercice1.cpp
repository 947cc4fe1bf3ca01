#include "exercises/e01_conjuguer/JugementExercice1.h"

#include "state/Question.h"

#include <QStringList>

QString JugementExercice1::sansEspacesAutour(const QString& texte) {
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte.at(debut) == QLatin1Char(' '))
        ++debut;
    while (fin > debut && texte.at(fin - 1) == QLatin1Char(' '))
        --fin;
    return texte.mid(debut, fin - debut);
}

QString JugementExercice1::majuscules(const QString& texte) {
    return texte.toUpper();
}

bool JugementExercice1::estJuste(const Question& q, const QString& tape) {
    const QString t = majuscules(sansEspacesAutour(tape));
    if (t.isEmpty()) return false;
    if (q.typeAuxiliaire != 1 && q.typeAuxiliaire != 2) return false;

    // The start: reflexive pronoun and auxiliary ("me suis ", "ai "; nothing for a simple
    // tense of a plain verb). Texts shorter than a length are taken whole by left/right.
    const QString attendue = majuscules(q.reponseAttendue);
    const qsizetype h = QString(q.pronomReflechi + q.auxiliaire).size();
    if (t.left(h) != attendue.left(h)) return false;

    // The end, for each form that is admitted.
    QStringList fins;
    if (q.typeAuxiliaire == 2 && !q.participe.isEmpty()) {
        const QString tige =
            q.radical + q.voyelleRadical + q.finRadical + q.terminaison + q.participeBase;
        for (int k = 0; k <= 3; ++k)
            if (q.accordSujet[size_t(k % 2)][size_t(k / 2)] == 1)
                fins << majuscules(tige + q.suffixesAccord[size_t(k)]);
    } else {
        const qsizetype l = QString(q.pronomReflechi + q.radical + q.voyelleRadical + q.finRadical +
                                    q.terminaison + q.participe)
                                .size();
        fins << attendue.right(l);
        if (q.deuxReponses == 1) {
            const qsizetype m = QString(q.pronomReflechi + q.radical + q.voyelleRadical +
                                        q.finRadical + q.autreTerminaison + q.participe)
                                    .size();
            fins << majuscules(q.autreReponse).right(m);
        }
    }
    for (const QString& fin : fins)
        if (t.right(fin.size()) == fin) return true;
    return false;
}
