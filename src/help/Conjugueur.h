#pragma once

#include "help/TablesConjugaison.h"

#include <QDialog>
#include <optional>

class QCompleter;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStringListModel;
struct Contexte;

// "Conjugueur": a pupil, a parent or a teacher types a verb and reads every tense and
// mode of it at once, laid out and coloured like the correction table; the tables are
// printed or kept as PDF. The search and the tables are worked out by RechercheVerbe and
// TablesConjugaison; the window only shows them.
class Conjugueur : public QDialog {
    Q_OBJECT
public:
    static const QString titre;
    static const QString texteImprimer;
    static const QString texteEnregistrerPdf;

    explicit Conjugueur(Contexte& ctx, QWidget* parent = nullptr);
    // Opens the window modally over parent; returns once it is closed.
    static void ouvrir(Contexte& ctx, QWidget* parent);

    // Looks up the text as if typed and asked for: the tables of the verb it names, or
    // the message and the close verbs.
    void chercher(const QString& texte);

    QLineEdit* verbeTxt = nullptr;
    QCompleter* completion = nullptr;
    QPushButton* chercherBtn = nullptr;
    QLabel* messageLb = nullptr;
    QWidget* variantesZone = nullptr;    // the other verbs of the same infinitive
    QWidget* suggestionsZone = nullptr;  // the close verbs of an unknown word
    QLabel* infinitifLb = nullptr;
    QLabel* descriptionLb = nullptr;
    QScrollArea* defilement = nullptr;
    QPushButton* imprimerBtn = nullptr;
    QPushButton* pdfBtn = nullptr;
    QPushButton* fermerBtn = nullptr;

    // The tables shown, if any.
    const std::optional<TablesConjugaison>& tables() const { return tables_; }
    // The label of a row's form (tense label as the engine names it, row 0..5), or of its
    // other possibility; null when not shown.
    QLabel* forme(const QString& temps, int ligne, bool autre = false) const;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void montrerVerbe(const VerbeCatalogue& verbe, const QList<VerbeCatalogue>& variantes);
    void viderTables();
    QFrame* cadreDuTableau(const TablesConjugaison::Tableau& tableau);
    void remplirBoutons(QWidget* zone, QHBoxLayout* rangee, const QStringList& noms,
                        const QList<VerbeCatalogue>& verbes, const QString& actuel);
    void proposer(const QString& texte);
    void imprimer();
    void enregistrerPdf();

    Contexte& ctx_;
    QStringListModel* propositions_ = nullptr;
    QWidget* feuille_ = nullptr;      // the yellow sheet inside the scroll area
    QGridLayout* grille_ = nullptr;
    QHBoxLayout* rangeeVariantes_ = nullptr;
    QHBoxLayout* rangeeSuggestions_ = nullptr;
    std::optional<TablesConjugaison> tables_;
};
