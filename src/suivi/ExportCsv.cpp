#include "suivi/ExportCsv.h"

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

QString ExportCsv::texte(const QList<ReponseJugee>& reponses) {
    QString csv = QStringLiteral("élève;niveau;date;heure;exercice;infinitif;groupe;famille;"
                                 "temps;personne;sujet;résultat;réponse donnée;"
                                 "réponse attendue;secondes\n");
    for (const ReponseJugee& r : reponses) {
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
        csv += champs.join(QLatin1Char(';')) + QLatin1Char('\n');
    }
    return csv;
}

bool ExportCsv::ecrire(const QString& chemin, const QList<ReponseJugee>& reponses) {
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) return false;
    fichier.write("\xEF\xBB\xBF");
    fichier.write(texte(reponses).toUtf8());
    return fichier.commit();
}
