#pragma once

#include "suivi/TableauClasse.h"

#include <QDialog>

class CalculStatistiques;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;
struct Contexte;

// "Suivi de la classe": the whole class on one screen for the teacher, live. One row a
// pupil, one column a tense, each cell the share of right answers over the span chosen,
// written and coloured; the last time each pupil answered; the pupils stuck right now at
// the top, marked and named above the grid. A click on a pupil opens "Suivi des élèves"
// on them.
//
// The figures are summed on the statistics' thread (CalculStatistiques) and asked again
// every delaiRafraichissementMs, so that another computer's or another copy's answers
// show up while the window is open; a page already being summed is never asked twice, and
// the sums are made again only when the book was written meanwhile (or after
// delaiMaximumMs, for the pupils stuck a while ago). On a school's server, the window
// listens to the server's notifications instead (LISTEN, see DialecteSql::canalReponses):
// an answer written by any computer of the school brings a new page at once.
class SuiviDeLaClasse : public QDialog {
    Q_OBJECT
public:
    static const QString titre;
    static const QString texteAucuneClasse;
    static constexpr int delaiRafraichissementMs = 2000;

    explicit SuiviDeLaClasse(Contexte& ctx, QWidget* parent = nullptr);
    ~SuiviDeLaClasse() override;
    static void ouvrir(Contexte& ctx, QWidget* parent);

    QComboBox* classesCb = nullptr;
    QComboBox* periodeCb = nullptr;
    // "À aider maintenant : …", hidden when no pupil is stuck.
    QLabel* avisBloques = nullptr;
    // Said instead of the grid when there is no class.
    QLabel* avisVide = nullptr;
    QTableWidget* grille = nullptr;
    QPushButton* fermer = nullptr;

    // What the grid shows now.
    const TableauClasse& tableau() const { return tableau_; }
    // A page is being summed.
    bool calculEnCours() const;
    // The server tells the window of each answer (a school's server reached).
    bool ecouteLeServeur() const { return ecoute_; }
    // The cell's text for a rate: "75 %", or "—" when the pupil did not answer in that tense.
    static QString texteTaux(const StatistiquesSuivi::Taux& t);
    // "aujourd'hui à 10:42", "hier à 16:05", "le 03/12/2026", "jamais".
    static QString texteActivite(const QDateTime& derniere, const QDate& aujourdhui);
    // The mark in front of a stuck pupil's name.
    static const QString marqueBloque;

    // Sums the page again now (the timer does it by itself).
    void rafraichir();
    // At least this often the page is summed again though no one wrote: a pupil stuck a
    // while ago is no longer stuck now.
    static constexpr int delaiMaximumMs = 60000;

Q_SIGNALS:
    // A page has been put in the grid.
    void pageMontree();

private:
    void remplirClasses();
    void montrer(const TableauClasse& tableau);
    void ouvrirEleve(int ligne);
    // siChange: only when the book has been written since the last page.
    void demander(bool siChange);
    void ecouterLeServeur();
    void montrerTableau(const TableauClasse& tableau);

    Contexte& ctx_;
    CalculStatistiques* calcul_ = nullptr;
    QTimer* minuterie_ = nullptr;
    TableauClasse tableau_;
    // When the last page was asked for without condition (the platform's clock).
    QDateTime dernierCalculComplet_;
    // The names asked for, in the class's order.
    QStringList eleves_;
    // The row whose pupil's window is about to open (-1: none).
    int ligneDemandee_ = -1;
    // The connection the server's notifications come through (empty: none).
    QString connexionEcoute_;
    bool ecoute_ = false;
    // A notification came while a page was being summed: another page follows it.
    bool nouvelles_ = false;
};
