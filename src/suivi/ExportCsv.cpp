/*
 * Builds a spreadsheet file from judged answers. entete gives the heading line, ligne turns one
 * answer into one line by passing its fields through champ, and texte joins them. The octets forms
 * encode the text in UTF-8 after the byte-order mark. Two of them stream answers from the book
 * through a callback, so only the growing bytes are held. They return an empty array when the book
 * cannot be read, and for the connection form also when arreter asks to stop.
 */
#include "suivi/ExportCsv.h"

#include "engine/Catalogue.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/StatistiquesSuivi.h"

#include <QSqlError>
#include <QStringList>

namespace {
// The UTF-8 byte-order mark, put in front of every file octets returns.
const QByteArray marqueUtf8 = QByteArrayLiteral("\xEF\xBB\xBF");
}

QString ExportCsv::champ(const QString& texte) {
    QString t = texte;
    // The emptiness test comes first because front() needs a character. For example, "-3" becomes
    // "'-3" and "=A1" becomes "'=A1".
    if (!t.isEmpty() && QStringLiteral("=+-@\t\r").contains(t.front()))
        t.prepend(QLatin1Char('\''));
    // A field with none of these characters is written bare. One that began with a carriage return
    // also keeps it after its apostrophe, so it is quoted as well.
    if (!t.contains(QLatin1Char(';')) && !t.contains(QLatin1Char('"')) &&
        !t.contains(QLatin1Char('\n')) && !t.contains(QLatin1Char('\r')))
        return t;
    // Inner quotes are doubled inside the surrounding quotes: ab"c is written "ab""c".
    t.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString ExportCsv::entete() {
    return QStringLiteral("élève;niveau;date;heure;exercice;infinitif;groupe;famille;"
                          "temps;personne;sujet;résultat;réponse donnée;"
                          "réponse attendue;secondes;n° d'exercice;code du groupe;"
                          "code de la famille\n");
}

// Group and family are put into words only when each is a single code, since the family's name
// needs its group's code. Otherwise the codes themselves are written. The tense is named only when
// one is set, and the person only when it is above zero.
QString ExportCsv::ligne(const ReponseJugee& r) {
    // Every field passes through champ, numbers and dates too: none of them can start with
    // a sign today (the time an answer took is never negative), and a field that could
    // would still be read as text rather than run.
    const QStringList champs{
        champ(r.eleve),
        champ(r.niveau),
        champ(r.instant.date().toString(QStringLiteral("dd/MM/yyyy"))),
        champ(r.instant.time().toString(QStringLiteral("HH:mm:ss"))),
        champ(StatistiquesSuivi::nomExercice(r.exercice)),
        champ(r.infinitif),
        champ(r.groupe.size() == 1 ? Catalogue::nomGroupe(r.groupe.front()) : r.groupe),
        champ(r.groupe.size() == 1 && r.famille.size() == 1
                  ? Catalogue::nomFamille(r.groupe.front(), r.famille.front())
                  : r.famille),
        champ(r.temps.isEmpty() ? QString() : StatistiquesSuivi::nomTemps(r.temps)),
        champ(r.personne > 0 ? QString::number(r.personne) : QString()),
        champ(r.sujet),
        r.juste ? QStringLiteral("juste") : QStringLiteral("faux"),
        champ(r.reponse),
        champ(r.attendue),
        champ(QString::number(r.secondes, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','))),
        // The codes the program keeps, for whoever sorts or filters by them.
        champ(QString::number(r.exercice)),
        champ(r.groupe),
        champ(r.famille),
    };
    // Eighteen fields joined by semicolons, in the heading's order, and one line break at the end.
    return champs.join(QLatin1Char(';')) + QLatin1Char('\n');
}

QString ExportCsv::texte(const QList<ReponseJugee>& reponses) {
    QString csv = entete();
    for (const ReponseJugee& r : reponses)
        csv += ligne(r);
    return csv;
}

QByteArray ExportCsv::octets(const QList<ReponseJugee>& reponses) {
    return marqueUtf8 + texte(reponses).toUtf8();
}

QByteArray ExportCsv::octets(CarnetSuivi& carnet, const QString& eleve, const QDateTime& depuis) {
    // The heading is written before the book is read, and each answer's line is added as parcourir
    // hands it over.
    QByteArray octets = marqueUtf8 + entete().toUtf8();
    if (!carnet.parcourir(eleve, depuis,
                          [&octets](const ReponseJugee& r) { octets += ligne(r).toUtf8(); }))
        return QByteArray();
    return octets;
}

QByteArray ExportCsv::octets(const QSqlDatabase& base, const QString& eleve,
                             const QDateTime& depuis, const std::function<bool()>& arreter) {
    QByteArray octets = marqueUtf8 + entete().toUtf8();
    const QSqlError erreur = CarnetSuivi::parcourirDans(
        base, eleve, depuis, [&octets](const ReponseJugee& r) { octets += ligne(r).toUtf8(); },
        arreter);
    // arreter is asked once more after the read. A stop request, even with no driver error, yields
    // an empty array rather than a cut-off file.
    if (erreur.isValid() || (arreter && arreter())) return QByteArray();
    return octets;
}
