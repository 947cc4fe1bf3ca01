/*
 * Answers questions about a word list file by scanning it: parcourir reads the whole file anew at
 * each call and hands each line, without its line ending, to a callback that can stop the scan.
 * commeEcrit looks for an exact lower-case match, else an accent-free one; contientUnDe stops at
 * the first exact match of any word given.
 */
#include "help/ListeDeMots.h"

#include "help/RechercheVerbe.h"

#include <QFile>

#include <functional>

namespace {

// Calls chaqueLigne with each line of the file until it returns false.
void parcourir(const QString& chemin, const std::function<bool(QByteArrayView)>& chaqueLigne) {
    QFile f(chemin);
    // An unreadable file never calls the callback, so commeEcrit answers empty and contientUnDe
    // false.
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray tout = f.readAll();
    qsizetype debut = 0;
    while (debut < tout.size()) {
        qsizetype fin = tout.indexOf('\n', debut);
        if (fin < 0) fin = tout.size();
        QByteArrayView ligne(tout.constData() + debut, fin - debut);
        // A CRLF line loses its carriage return so it can compare equal to the word.
        if (ligne.endsWith('\r')) ligne.chop(1);
        if (!chaqueLigne(ligne)) return;
        // A file with no final newline still yields its last line, since fin becomes the size.
        debut = fin + 1;
    }
}

} // namespace

QString ListeDeMots::cheminParDefaut() {
    return QStringLiteral("/usr/share/dict/french");
}

ListeDeMots::ListeDeMots(const QString& chemin) : chemin_(chemin) {}

QString ListeDeMots::commeEcrit(const QString& texte) const {
    const QString minuscules = texte.toLower();
    const QByteArray exact = minuscules.toUtf8();
    const QString plie = RechercheVerbe::plier(minuscules);
    QString trouve;
    parcourir(chemin_, [&](QByteArrayView ligne) {
        // An exact match ends the scan at once, even over an accent-free match kept earlier.
        if (ligne == exact) {
            trouve = minuscules;
            return false;
        }
        // An accented letter takes two bytes: only lines of a length that may fold to the
        // text are decoded.
        if (trouve.isEmpty() && ligne.size() >= plie.size() && ligne.size() <= 2 * plie.size()) {
            const QString mot = QString::fromUtf8(ligne);
            // The list word must itself be lower case, so a capitalised entry that folds the same
            // is skipped.
            if (RechercheVerbe::plier(mot) == plie && mot == mot.toLower()) trouve = mot;
        }
        return true;
    });
    return trouve;
}

bool ListeDeMots::contientUnDe(const QStringList& mots) const {
    QList<QByteArray> cherches;
    for (const QString& m : mots) cherches << m.toUtf8();
    bool trouve = false;
    parcourir(chemin_, [&](QByteArrayView ligne) {
        for (const QByteArray& m : cherches)
            if (ligne == m) trouve = true;
        return !trouve;
    });
    return trouve;
}
