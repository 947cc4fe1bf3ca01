#include "suivi/ExportCsv.h"

#include "suivi/CarnetSuivi.h"

#include <QSaveFile>
#include <QStringList>

namespace {
QString champ(const QString& texte) {
    if (!texte.contains(QLatin1Char(';')) && !texte.contains(QLatin1Char('"')) &&
        !texte.contains(QLatin1Char('\n')) && !texte.contains(QLatin1Char('\r')))
        return texte;
    QString t = texte;
    t.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}
} // namespace

QString ExportCsv::entete() {
    return QStringLiteral("élève;niveau;date;heure;exercice;infinitif;groupe;famille;"
                          "temps;personne;sujet;résultat;réponse donnée;"
                          "réponse attendue;secondes\n");
}

QString ExportCsv::texte(const QList<ReponseJugee>& reponses) {
    QString csv = entete();
    for (const ReponseJugee& r : reponses)
        csv += ligne(r);
    return csv;
}

QString ExportCsv::ligne(const ReponseJugee& r) {
    const QStringList champs{
        champ(r.eleve),
        champ(r.niveau),
        r.instant.date().toString(QStringLiteral("dd/MM/yyyy")),
        r.instant.time().toString(QStringLiteral("HH:mm:ss")),
        QString::number(r.exercice),
        champ(r.infinitif),
        champ(r.groupe),
        champ(r.famille),
        champ(r.temps),
        r.personne > 0 ? QString::number(r.personne) : QString(),
        champ(r.sujet),
        r.juste ? QStringLiteral("juste") : QStringLiteral("faux"),
        champ(r.reponse),
        champ(r.attendue),
        QString::number(r.secondes, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')),
    };
    return champs.join(QLatin1Char(';')) + QLatin1Char('\n');
}

namespace {
bool ecrireOctets(const QString& chemin, const QByteArray& octets) {
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) return false;
    fichier.write("\xEF\xBB\xBF");
    fichier.write(octets);
    return fichier.commit();
}
} // namespace

bool ExportCsv::ecrire(const QString& chemin, const QList<ReponseJugee>& reponses) {
    return ecrireOctets(chemin, texte(reponses).toUtf8());
}

bool ExportCsv::ecrire(const QString& chemin, CarnetSuivi& carnet, const QString& eleve,
                       const QDateTime& depuis) {
    QByteArray octets = entete().toUtf8();
    if (!carnet.parcourir(eleve, depuis,
                          [&octets](const ReponseJugee& r) { octets += ligne(r).toUtf8(); }))
        return false;
    return ecrireOctets(chemin, octets);
}
