#pragma once

#include "suivi/Classes.h"

#include <QDialog>
#include <optional>

struct Contexte;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class TravailDeLaSemaine;

// "Ma classe": the teacher's classes and their pupils. Create a class (name, level), add,
// rename and remove pupils, import a class list, choose the class whose pupils click their
// names on this computer, set the work of the week, archive a class at the end of the year.
// Opened after the teacher's code.
class MaClasse : public QDialog {
    Q_OBJECT
public:
    static const QString titre;

    // Asks the teacher's code (chosen at the first use), then shows the window.
    static void ouvrir(Contexte& ctx, QWidget* parent);

    MaClasse(Contexte& ctx, Classes& classes, QWidget* parent = nullptr);

    // The class shown, 0 when there is none.
    qint64 classeCourante() const;
    // The pupil selected in the list, 0 when none.
    qint64 eleveCourant() const;

    void nouvelleClasse();
    void renommerClasse();
    void archiverClasse();
    void ajouterEleve();
    void renommerEleve();
    void retirerEleve();
    void importer();
    // The work of the week's window, for a new work or the class's latest.
    TravailDeLaSemaine* ouvrirTravail();

    QComboBox* classesCb = nullptr;
    QComboBox* niveauCb = nullptr;
    QPushButton* nouvelleBtn = nullptr;
    QPushButton* renommerClasseBtn = nullptr;
    QPushButton* archiverBtn = nullptr;
    QCheckBox* posteBox = nullptr;
    QListWidget* elevesListe = nullptr;
    QLabel* nombreLb = nullptr;
    QPushButton* ajouterBtn = nullptr;
    QPushButton* renommerBtn = nullptr;
    QPushButton* retirerBtn = nullptr;
    QPushButton* importerBtn = nullptr;
    QLabel* travailLb = nullptr;
    QPushButton* travailBtn = nullptr;
    QPushButton* aideBtn = nullptr;
    QPushButton* fermerBtn = nullptr;
    QPushButton* serveurBtn = nullptr; // "Serveur de l'école…"

private:
    void remplirClasses(qint64 garder);
    void remplirEleves();
    void signaler(const QString& texte);
    std::optional<Eleve> eleveSelectionne();
    // Asks a first name and an initial: "Léa B." or "Léa".
    bool demanderNom(const QString& question, const QString& valeur, QString& prenom,
                     QString& initiale);

    Contexte& ctx_;
    Classes& classes_;
};
