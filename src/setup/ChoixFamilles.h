#pragma once

#include "Familles.h"

#include <QDialog>
#include <array>

struct Contexte;
class QCheckBox;
class QLabel;
class QPushButton;

// What the three particular-verb windows share: one box per family of a group, for
// joueurCourant, and "Retour", which writes the flags, the code text and the store.
class ChoixFamilles : public QDialog {
    Q_OBJECT
public:
    // The box of family k (an index of the group).
    QCheckBox* boite(int k) const { return boites_[size_t(k)]; }
    int groupe() const { return groupe_; }

    QPushButton* Retour = nullptr;
    QPushButton* ToutSelectionner = nullptr;   // absent on the second group's window
    QPushButton* ToutDeselectionner = nullptr; // absent on the second group's window
    // What the colours of the rows mean: red ending, blue model verb, and on the first
    // group's window the general case on yellow.
    std::array<QLabel*, 3> Legende{};

Q_SIGNALS:
    // Flags stored; the window is closed and the tense window comes back.
    void retour();

protected:
    ChoixFamilles(Contexte& ctx, int groupe, QWidget* parent);
    // A box for family k, placed in twips.
    QCheckBox* ajouterBoite(int k, const QString& legende, int gauche, int haut, int largeur);
    // The boxes take the stored or in-memory flags; then the window is centred.
    void charger();
    // A row of the first or second group: "Les verbes en ", the ending in red, the example
    // in blue (the general case on yellow).
    void ajouterLigneTerminaison(const Familles::LigneTerminaison& l, int haut,
                                 QLabel*& terminaison, QLabel*& exemple);
    // The legend of the rows' colours from haut (twips): one line, and a second for the
    // general case.
    void ajouterLegende(int haut, bool casGeneral);
    void ajouterBoutonsTout(const QString& tout, const QString& rien);
    void toutCocher(bool coche);
    void confirmerRetour();
    void reject() override;

    Contexte& ctx_;

private:
    int groupe_;
    std::array<QCheckBox*, 104> boites_{};
};
