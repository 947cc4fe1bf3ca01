#pragma once

#include "fiches/DocumentFiche.h"
#include "fiches/SelectionFiche.h"

#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
struct Contexte;

// "Fiche d'exercices": the teacher starts from a player's choices or ticks tenses and
// verbs, picks the exercise and the number of sentences, and previews, prints or saves
// the sheet as PDF. The sentences are drawn once and kept until a choice changes or
// "Autres phrases" is clicked, so that the sheet printed is the one previewed.
class FicheExercices : public QDialog {
    Q_OBJECT
public:
    static const QString titre;
    static const QString texteChoixLibres;

    explicit FicheExercices(Contexte& ctx, QWidget* parent = nullptr);
    // Opens the window modally over parent.
    static void ouvrir(Contexte& ctx, QWidget* parent);

    QComboBox* joueurCb = nullptr;
    std::array<QCheckBox*, 11> tempsBox{};
    QTreeWidget* verbesArbre = nullptr;
    QCheckBox* pronominauxBox = nullptr;
    QCheckBox* niveauIBox = nullptr;
    QComboBox* genreCb = nullptr;
    QSpinBox* nombreSb = nullptr;
    QLabel* avertissementLb = nullptr;
    QPushButton* apercuBt = nullptr;
    QPushButton* imprimerBt = nullptr;
    QPushButton* pdfBt = nullptr;
    QPushButton* autresBt = nullptr;
    QPushButton* fermerBt = nullptr;

    // The choices as the boxes show them.
    SelectionFiche selection() const;
    // Shows a selection in the boxes.
    void montrer(const SelectionFiche& s);
    int genre() const;
    // The sheet of the current choices, drawn at the first need; none when the choices
    // give no sentence (the teacher is told why).
    const DocumentFiche* fiche();

private:
    void changerJoueur();
    void oublierFiche();
    void apercu();
    void imprimer();
    void enregistrerPdf();
    QTreeWidgetItem* famille(int groupe, int k) const;

    Contexte& ctx_;
    std::optional<DocumentFiche> fiche_;
};
