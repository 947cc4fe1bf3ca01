/*
 * Builds and judges exercise 2 without widgets. sujetAffiche and phrase make the sentence, mots
 * cuts it into clickable words, and nombreDeMots gives how many of them the subject and the verb
 * take. placer lays the words out in twips, and joindre, estJuste and verbeColorie judge the
 * coloured words. The counts from motsDuSujet and motsDuVerbe must agree with the cutting done by
 * mots, because verbeColorie checks word numbers, not text.
 */
#include "exercises/e02_trouver_verbe/JugementExercice2.h"

#include "exercises/e01_conjuguer/JugementExercice1.h"
#include "exercises/cadre/PrefixeSubjonctif.h"
#include "state/Question.h"

namespace {
constexpr int gauchePremierMot = 820;
constexpr int gaucheNouvelleLigne = 80;
constexpr int ecartMots = 80;
constexpr int hautPremiereLigne = 1245;
constexpr int ecartLignes = 400;

bool estSeparateur(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('-');
}

bool imperatif(const Question& q) {
    return q.tempsDemande == Temps::imperatif;
}
} // namespace

QString JugementExercice2::sujetAffiche(const Question& q) {
    if (q.tempsDemande != Temps::subjonctif) return q.sujet;
    PrefixeSubjonctif prefixe{QStringLiteral("Que")};
    prefixe.prefixeSubjonctif(q.sujet);
    return prefixe.sujetPrecede(q.sujet);
}

QString JugementExercice2::phrase(const Question& q, const QString& sujet) {
    const QString verbe = JugementExercice1::sansEspacesAutour(q.reponseAttendue);
    const QString espace = QStringLiteral(" ");
    if (imperatif(q)) {
        QString s = verbe + espace + q.complement + espace;
        // s always holds at least the space put after the verb, so index 0 exists even for an
        // empty verb.
        s[0] = s.at(0).toUpper();
        return s;
    }
    return sujet + espace + verbe + espace + q.complement + espace;
}

QStringList JugementExercice2::mots(const QString& phrase) {
    QStringList liste;
    qsizetype debut = 0;
    // Starting at 1 keeps a separator in first position inside the first word. Each cut word takes
    // its separator, then a space is chopped and a hyphen kept: "Lève-toi la main " gives "Lève-",
    // "toi", "la", "main". Two separators in a row give an empty word.
    for (qsizetype i = 1; i < phrase.size(); ++i) {
        if (!estSeparateur(phrase.at(i))) continue;
        QString mot = phrase.mid(debut, i - debut + 1);
        if (mot.endsWith(QLatin1Char(' '))) mot.chop(1);
        liste << mot;
        debut = i + 1;
    }
    // A sentence that does not end with its separator keeps its last word all the same.
    if (debut < phrase.size()) liste << phrase.mid(debut);
    return liste;
}

int JugementExercice2::nombreDeMots(const QString& texte) {
    if (texte.isEmpty()) return 0;
    int n = 1;
    // Stopping before the last character means a trailing space or hyphen adds no word: "Que je"
    // and "Que je " both count 2.
    for (qsizetype i = 0; i + 1 < texte.size(); ++i)
        if (estSeparateur(texte.at(i))) ++n;
    return n;
}

int JugementExercice2::motsDuSujet(const Question& q, const QString& sujet) {
    return imperatif(q) ? 0 : nombreDeMots(sujet);
}

int JugementExercice2::motsDuVerbe(const Question& q) {
    return nombreDeMots(q.reponseAttendue);
}

QList<JugementExercice2::Place>
JugementExercice2::placer(const QList<int>& largeurs, int largeurFenetre, const QStringList& mots) {
    QList<Place> places;
    int gauche = gauchePremierMot;
    int haut = hautPremiereLigne;
    // Each word starts after the previous one's width plus the gap; the gap is dropped after an
    // elided word. In a window of 10140, widths 8000 and 1500 give 820, then 820+8000+80=8900.
    // That word would end at 10400, so it moves to 80 at top 1645. The first word never moves to a
    // new line, however wide.
    for (int i = 0; i < largeurs.size(); ++i) {
        if (i > 0) {
            const bool elide = i - 1 < mots.size() && mots.at(i - 1).endsWith(QLatin1Char('\''));
            gauche = places.last().gauche + largeurs.at(i - 1) + (elide ? 0 : ecartMots);
        }
        if (gauche + largeurs.at(i) > largeurFenetre && i > 0) {
            gauche = gaucheNouvelleLigne;
            haut += ecartLignes;
        }
        places << Place{gauche, haut};
    }
    return places;
}

QString JugementExercice2::joindre(const Question& q, const QStringList& choisis) {
    const bool colles = imperatif(q) && q.codeAuxiliaire == QLatin1String("s");
    QString joint;
    for (const QString& mot : choisis)
        joint += (colles ? QString() : QStringLiteral(" ")) + mot;
    return joint;
}

bool JugementExercice2::estJuste(const Question& q, const QString& joint) {
    const QString choisi = JugementExercice1::sansEspacesAutour(joint);
    const QString verbe = JugementExercice1::sansEspacesAutour(q.reponseAttendue);
    if (choisi.isEmpty() || verbe.isEmpty()) return false;
    if (imperatif(q)) return choisi.compare(verbe, Qt::CaseInsensitive) == 0;
    return choisi == verbe;
}

bool JugementExercice2::verbeColorie(const QList<int>& colories, int motsDuSujet, int motsDuVerbe) {
    QList<int> verbe;
    for (int k = motsDuSujet + 1; k <= motsDuSujet + motsDuVerbe; ++k)
        verbe << k;
    // The coloured numbers must be exactly motsDuSujet+1 to motsDuSujet+motsDuVerbe, ascending.
    // Subject "Que nous" (2 words) and verb "nous levions" (2 words) need {3, 4}. A verb of zero
    // words is never right.
    return !verbe.isEmpty() && colories == verbe;
}
