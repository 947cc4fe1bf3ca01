#pragma once

#include "suivi/Periode.h"
#include "suivi/StatistiquesSuivi.h"

#include <QDialog>
#include <QDateTime>

class CalculStatistiques;
class QComboBox;
class QLabel;
class QPushButton;
class VueSuivi;
struct Contexte;

// "Suivi des élèves": the teacher picks a pupil among those the progress book knows and a
// span, and reads the page of charts; the answers go out as a CSV file for a spreadsheet
// or as a PDF report, and a pupil's history can be deleted after a confirmation.
// The page's figures are summed by the book on a thread of their own (CalculStatistiques):
// the window says "Calcul en cours…" meanwhile and never waits for the book; only the
// figures, never the answers, are kept. The CSV file is made on that thread too: the
// button says "Export en cours…" and the choices wait until the file is written.
class SuiviEleves : public QDialog {
    Q_OBJECT
public:
    static const QString titre;
    static const QString texteExporterCsv;
    static const QString texteExportEnCours;
    static const QString texteRapportPdf;
    static const QString texteEffacer;
    static const QString texteFermer;
    static const QString texteEchecEffacer;
    static const QString texteCarnetPlusRecent;
    // The books set aside because they were damaged (full paths, all in one folder).
    static QString texteCarnetsMisDeCote(const QStringList& fichiers);

    // Opens on that pupil when the book knows them (the pupil of the game on otherwise),
    // over that span.
    explicit SuiviEleves(Contexte& ctx, QWidget* parent = nullptr, const QString& eleve = {},
                         Periode::Choix periode = Periode::Semaine);
    // Opens the window modally over parent.
    static void ouvrir(Contexte& ctx, QWidget* parent, const QString& eleve = {},
                       Periode::Choix periode = Periode::Semaine);

    QComboBox* eleveCb = nullptr;
    QComboBox* periodeCb = nullptr;
    VueSuivi* vue = nullptr;
    QPushButton* exporterCsv = nullptr;
    QPushButton* rapportPdf = nullptr;
    QPushButton* effacer = nullptr;
    QPushButton* fermer = nullptr;
    // What the teacher must know about the book itself (set aside, newer); hidden otherwise.
    QLabel* avisCarnet = nullptr;

    // The page's figures are being summed ("Calcul en cours…" shown, the exports waiting).
    bool calculEnCours() const;
    // The CSV file is being made.
    bool exportEnCours() const;
    // The confirmation asked before deleting a pupil's history.
    static QString texteConfirmation(const QString& eleve);

Q_SIGNALS:
    // The figures asked last are on the page.
    void pageMontree();
    // The CSV file asked for has been written, or the user told why not.
    void exportTermine();

private:
    // The teacher's code, when one was chosen, before what pupils must not do alone.
    bool codeDonne(const QString& pourquoi);
    void remplirEleves(const QString& garder);
    void recharger();
    void montrerStatistiques(const StatistiquesSuivi& stats);
    QDateTime debutPeriode() const;
    void montrerEtatDuCarnet();
    void exporterEnCsv();
    void terminerExport(const QByteArray& octets);
    // The choices and buttons while the CSV file is being made.
    void montrerExport(bool enCours);
    void exporterEnPdf();
    void effacerHistorique();
    QString eleve() const;
    QString periode() const;
    // The file name offered: "suivi-Zoé.csv" (see state/NomFichierPropose).
    QString nomPropose(const QString& extension) const;
    void signalerEchec(const QString& texte);

    Contexte& ctx_;
    // Sums the figures away from the window's thread; null without a book.
    CalculStatistiques* calcul_ = nullptr;
    // The pupil and the span the page being summed is for.
    QString eleveDemande_;
    QString periodeDemandee_;
    // Where the CSV file being made goes.
    QString cheminCsv_;
};
