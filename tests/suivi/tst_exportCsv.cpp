// The CSV export as a spreadsheet opens it: a cell a pupil typed (a name, an answer) that a
// spreadsheet would run as a formula is written as text, with an apostrophe in front; every
// other text comes out exactly as typed, with the quoting the format needs.
#include "suivi/ExportCsv.h"

#include <QtTest>

namespace {
ReponseJugee reponse(const QString& eleve, const QString& donnee) {
    ReponseJugee r;
    r.eleve = eleve;
    r.niveau = QStringLiteral("CE2");
    r.instant = QDateTime(QDate(2026, 12, 7), QTime(9, 0, 30));
    r.exercice = 1;
    r.infinitif = QStringLiteral("finir");
    r.temps = QStringLiteral("au FUTUR");
    r.personne = 4;
    r.sujet = QStringLiteral("Nous");
    r.juste = false;
    r.reponse = donnee;
    r.attendue = QStringLiteral("finirons");
    r.secondes = 4.3;
    return r;
}
} // namespace

class TestExportCsv : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellules_data() {
        QTest::addColumn<QString>("cellule");
        QTest::addColumn<QString>("ecrite"); // as it stands in the file

        // Would be run by a spreadsheet.
        QTest::newRow("égal") << "=1+1" << "'=1+1";
        QTest::newRow("plus") << "+cmd" << "'+cmd";
        QTest::newRow("moins") << "-1+1" << "'-1+1";
        QTest::newRow("arobase") << "@sum(1)" << "'@sum(1)";
        QTest::newRow("commande") << "=cmd|' /C calc'!A0" << "'=cmd|' /C calc'!A0";
        QTest::newRow("tabulation") << "\t=1+1" << "'\t=1+1";
        QTest::newRow("retour chariot, donc entre guillemets") << "\r=1+1" << "\"'\r=1+1\"";
        QTest::newRow("formule avec point-virgule") << "=A1;B1" << "\"'=A1;B1\"";
        QTest::newRow("formule avec guillemets") << "=\"x\"" << "\"'=\"\"x\"\"\"";
        QTest::newRow("seulement le signe") << "-" << "'-";

        // Kept exactly.
        QTest::newRow("prénom accentué") << "Zoé" << "Zoé";
        QTest::newRow("vide") << "" << "";
        QTest::newRow("signe plus loin") << "a=b+c-d@e" << "a=b+c-d@e";
        QTest::newRow("trait d'union au milieu") << "Marie-Lou" << "Marie-Lou";
        QTest::newRow("blanc d'abord") << " =1" << " =1";
        QTest::newRow("apostrophe d'abord") << "'chantons" << "'chantons";
        QTest::newRow("chiffres") << "1+1" << "1+1";
        QTest::newRow("point-virgule") << "il; \"finira\"" << "\"il; \"\"finira\"\"\"";
        QTest::newRow("saut de ligne") << "ligne\nsuite" << "\"ligne\nsuite\"";
        QTest::newRow("tabulation au milieu") << "a\tb" << "a\tb";
    }
    // The cell as a pupil's name and as their answer: the whole line, every other field
    // (date, numbers, the expected answer) as it always was.
    void cellules() {
        QFETCH(QString, cellule);
        QFETCH(QString, ecrite);
        QCOMPARE(ExportCsv::champ(cellule), ecrite);
        const QString texte = ExportCsv::texte({reponse(cellule, cellule)});
        const QString entete = QStringLiteral(
            "élève;niveau;date;heure;exercice;infinitif;groupe;famille;temps;personne;sujet;"
            "résultat;réponse donnée;réponse attendue;secondes;n° d'exercice;code du groupe;"
            "code de la famille\n");
        QCOMPARE(texte, entete + ecrite +
                            QStringLiteral(";CE2;07/12/2026;09:00:30;1. Conjuguer;finir;;;Futur;4;"
                                           "Nous;faux;") +
                            ecrite + QStringLiteral(";finirons;4,3;1;;\n"));
    }
};

QTEST_GUILESS_MAIN(TestExportCsv)
#include "tst_exportCsv.moc"
