#pragma once

#include <QDialog>
#include <array>

struct Contexte;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The tense window of one player (joueurCourant): verb groups, impersonal modes, tenses
// and modes, pronominal verbs; each group leads to its particular-verb window.
class choixtemps : public QDialog {
    Q_OBJECT
public:
    // parDefaut: the levels window's box says "Par défaut" (stored choices not reused).
    choixtemps(Contexte& ctx, bool parDefaut, QWidget* parent = nullptr);

    // The box of notion a (0..17), named as in the window ("groupe1", "IPresent"...).
    QCheckBox* boite(int notion) const { return boites_[size_t(notion)]; }
    // The "Choix" button of group g (1..3).
    QPushButton* boutonGroupe(int groupe) const;

    QPushButton* Command1 = nullptr; // first group's particular verbs
    QPushButton* Command3 = nullptr; // second group's
    QPushButton* Command4 = nullptr; // third group's
    QPushButton* Command2 = nullptr; // "&Suite"
    QPushButton* Retour = nullptr;   // back to the window before, nothing confirmed
    QLabel* Label20 = nullptr;       // player's name on the player's colour
    QLabel* Label1 = nullptr;        // bottom line
    QCheckBox* revoirBox = nullptr;  // "Revoir mes erreurs"
    QCheckBox* lectureBox = nullptr; // "Lire les consignes à voix haute"
    QLabel* Picture1 = nullptr;      // player's head

    // The eighteen boxes as they are, notion by notion.
    std::array<bool, 18> coches() const;
    // Before the window shows: the boxes the pupil left when going back, in place of the
    // stored or in-memory choices.
    void reprendre(const std::array<bool, 18>& coches);

Q_SIGNALS:
    // A valid choice was confirmed and stored; the window is closed.
    void suite();
    // The pupil asked for the particular verbs of group g; the window is closed.
    void choixVerbes(int groupe);
    // "Retour" or Escape: the pupil goes back without confirming; the window is closed.
    void retour();

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void activer();
    void changementGroupe(int groupe, bool coche);
    // A group ticked again by the pupil: its families stored at unticking, or the level's.
    void ramenerFamilles(int groupe, int j);
    void ouvrirGroupe(int groupe);
    void lireNotions();
    void confirmer();

    Contexte& ctx_;
    bool parDefaut_;
    bool active_ = false;
    bool activation_ = false; // the window is setting its boxes, not the pupil
    std::array<QCheckBox*, 18> boites_{};
    std::array<QGroupBox*, 7> cadres_{};
    std::array<bool, 18> repris_{};
    bool reprise_ = false;
};
