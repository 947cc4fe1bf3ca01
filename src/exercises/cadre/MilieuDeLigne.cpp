/*
 * Decides whether a subject or noun group opens with a common word and, if so, lowers its first
 * letter so it can sit in the middle of a line. premierMot isolates and lower-cases the first
 * word, commenceParMotCommun looks it up in the fixed set, and ecrire lowers only the first letter
 * when that lookup succeeds.
 */
#include "exercises/cadre/MilieuDeLigne.h"

#include <QSet>

namespace {
// The words that open the program's subjects and noun groups and are not names: a closed
// list, where names are many and new ones may come.
const QSet<QString>& motsCommuns() {
    // Built once on the first call and shared afterwards; every entry is lower-case and elided
    // words keep their apostrophe, matching what premierMot returns.
    static const QSet<QString> mots{
        QStringLiteral("je"),       QStringLiteral("j'"),          QStringLiteral("tu"),
        QStringLiteral("il"),       QStringLiteral("elle"),        QStringLiteral("on"),
        QStringLiteral("nous"),     QStringLiteral("vous"),        QStringLiteral("ils"),
        QStringLiteral("elles"),    QStringLiteral("moi"),         QStringLiteral("toi"),
        QStringLiteral("lui"),      QStringLiteral("eux"),         QStringLiteral("le"),
        QStringLiteral("la"),       QStringLiteral("les"),         QStringLiteral("l'"),
        QStringLiteral("un"),       QStringLiteral("une"),         QStringLiteral("des"),
        QStringLiteral("du"),       QStringLiteral("ce"),          QStringLiteral("cet"),
        QStringLiteral("cette"),    QStringLiteral("ces"),         QStringLiteral("mon"),
        QStringLiteral("ma"),       QStringLiteral("mes"),         QStringLiteral("ton"),
        QStringLiteral("ta"),       QStringLiteral("tes"),         QStringLiteral("son"),
        QStringLiteral("sa"),       QStringLiteral("ses"),         QStringLiteral("notre"),
        QStringLiteral("nos"),      QStringLiteral("votre"),       QStringLiteral("vos"),
        QStringLiteral("leur"),     QStringLiteral("leurs"),       QStringLiteral("quelqu'un"),
        QStringLiteral("quelques-uns"), QStringLiteral("quelques-unes"),
        QStringLiteral("certains"), QStringLiteral("certaines"),   QStringLiteral("tout"),
        QStringLiteral("toute"),    QStringLiteral("tous"),        QStringLiteral("toutes"),
        QStringLiteral("chacun"),   QStringLiteral("chacune"),     QStringLiteral("plusieurs"),
    };
    return mots;
}

// The first word, an elided one with its apostrophe ("L'" of "L'élève", "Quelqu'un" whole).
QString premierMot(const QString& texte) {
    // Only a space ends the word, after trimming the ends.
    const QString t = texte.trimmed();
    const qsizetype blanc = t.indexOf(QLatin1Char(' '));
    QString mot = blanc < 0 ? t : t.left(blanc);
    // A trailing comma is dropped, so "Elle," is looked up as "elle".
    if (mot.endsWith(QLatin1Char(','))) mot.chop(1);
    // The whole lowered word is tried first so that "Quelqu'un" stays whole; any other word with
    // an apostrophe is cut after it, so "J'ai" gives "j'" and "L'élève" gives "l'".
    const qsizetype apostrophe = mot.indexOf(QLatin1Char('\''));
    if (apostrophe >= 0 && !motsCommuns().contains(mot.toLower()))
        mot = mot.left(apostrophe + 1);
    return mot.toLower();
}
} // namespace

bool MilieuDeLigne::commenceParMotCommun(const QString& texte) {
    return motsCommuns().contains(premierMot(texte));
}

// Returns the text unchanged when it does not open with a common word, so names keep their
// capital. Otherwise only the first letter, after any leading non-letters, is lowered: "Les
// enfants" gives "les enfants" and "J'" gives "j'". The words after it are left as written.
QString MilieuDeLigne::ecrire(const QString& texte) {
    if (!commenceParMotCommun(texte)) return texte;
    QString t = texte;
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t.at(i).isLetter()) {
            t[i] = t.at(i).toLower();
            break;
        }
    return t;
}
