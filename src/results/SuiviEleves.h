#pragma once

#include "suivi/ReponseJugee.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QPushButton;
class VueSuivi;
struct Contexte;

// "Suivi des élèves": the teacher picks a pupil among those the progress book knows and a
// span, and reads the page of charts; the answers go out as a CSV file for a spreadsheet
// or as a PDF report, and a pupil's history can be deleted after a confirmation.
class SuiviEleves : public QDialog {
    Q_OBJECT
public:
    static const QString titre;
    static const QString texteExporterCsv;
    static const QString texteRapportPdf;
    static const QString texteEffacer;
    static const QString texteFermer;
    static const QString texteEchecEffacer;

    explicit SuiviEleves(Contexte& ctx, QWidget* parent = nullptr);
    // Opens the window modally over parent.
    static void ouvrir(Contexte& ctx, QWidget* parent);

    QComboBox* eleveCb = nullptr;
    QComboBox* periodeCb = nullptr;
    VueSuivi* vue = nullptr;
    QPushButton* exporterCsv = nullptr;
    QPushButton* rapportPdf = nullptr;
    QPushButton* effacer = nullptr;
    QPushButton* fermer = nullptr;

    // The answers the page is drawn from.
    const QList<ReponseJugee>& reponses() const { return reponses_; }
    // The confirmation asked before deleting a pupil's history.
    static QString texteConfirmation(const QString& eleve);

private:
    void remplirEleves(const QString& garder);
    void recharger();
    void exporterEnCsv();
    void exporterEnPdf();
    void effacerHistorique();
    QString eleve() const;
    QString periode() const;
    // The file name offered: "suivi-Zoé.csv" (see state/NomFichierPropose).
    QString nomPropose(const QString& extension) const;
    void signalerEchec(const QString& texte);

    Contexte& ctx_;
    QList<ReponseJugee> reponses_;
};
