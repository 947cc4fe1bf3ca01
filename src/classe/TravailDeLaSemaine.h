#pragma once

#include "suivi/Classes.h"

#include <QDialog>
#include <array>

struct Contexte;
class QCheckBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;

// The work of the week as the teacher sets it: from which day, the tenses, the verb groups
// (all their families) and the exercises, for the whole class or some pupils, and whether
// the pupils may change it. Saved through Classes; the pupils' setup starts from it.
class TravailDeLaSemaine : public QDialog {
    Q_OBJECT
public:
    // travail: the one to change (id 0 for a new one, which starts next Monday or today).
    TravailDeLaSemaine(Contexte& ctx, Classes& classes, const TravailSemaine& travail,
                       QWidget* parent = nullptr);

    // The choices the boxes make, in the pupils' choice names.
    ChoixEleve choix() const;
    // What the work says, in one line: « à partir du lundi 4 : présent et imparfait, 1er et
    // 2e groupes ».
    static QString resume(const TravailSemaine& travail);

    QDateEdit* depuisEdit = nullptr;
    std::array<QCheckBox*, 11> tempsBox{};
    std::array<QCheckBox*, 3> groupesBox{};
    QListWidget* exosListe = nullptr; // the nineteen exercises, each with its box
    QCheckBox* toutesLaClasseBox = nullptr;
    QListWidget* elevesListe = nullptr;
    QCheckBox* verrouBox = nullptr;
    QLabel* resumeLb = nullptr;
    QPushButton* enregistrerBtn = nullptr;
    QPushButton* annulerBtn = nullptr;

Q_SIGNALS:
    void enregistre();

private:
    void enregistrer();
    TravailSemaine travailDesBoites() const;
    bool unExerciceCoche() const;

    Contexte& ctx_;
    Classes& classes_;
    TravailSemaine travail_;
};
