#pragma once

#include <QDateTime>
#include <QDialog>
#include <array>

class QPushButton;
class QTextEdit;
class Plateforme;
class TexteRiche;
struct EtatJeu;

// The error records of the two players, held for the whole run. The levels window writes
// their headings, exercises append the pupil's mistakes with noteErreur(), and the board
// shows a player's record from its "Erreurs" menu, from where it can be printed.
class imprimerc : public QDialog {
    Q_OBJECT
public:
    explicit imprimerc(Plateforme& plateforme, QWidget* parent = nullptr);

    // rtb(1), rtb(2): the rich-text records of player 1 and player 2.
    QTextEdit* rtb(int joueur);
    TexteRiche* texteRiche(int joueur);

    // Appends a line: couleur 1 red, 2 blue, other black; poids 1 bold.
    void noteErreur(int joueur, const QString& texte, int couleur, int poids);

    // Starts a player's record afresh with its heading: today's date, the level as the
    // levels window shows it ("CP".."ADO"), the time, and the player's name.
    void ecrireEnTete(int joueur, const QString& niveau, const QString& nom);
    // The heading text itself, with CR LF line breaks.
    static QString texteEnTete(const QDateTime& instant, const QString& niveau, const QString& nom);

    // Shows player k's record modally; returns when "Suite" is pressed.
    void afficherErreurs(const EtatJeu& etat, int joueur);

    // The record that the print button prints (1 or 2).
    int coco() const { return coco_; }

    // The buttons exist once the window has been shown (or a record written).
    QPushButton* Command1 = nullptr; // print
    QPushButton* Command7 = nullptr; // "Enregistrer en PDF…"
    QPushButton* Command2 = nullptr; // "Suite"
    QPushButton* Command5 = nullptr; // player 1
    QPushButton* Command6 = nullptr; // player 2

    void setVisible(bool visible) override;

protected:
    void reject() override;

private:
    void construire();
    void montrerJoueur(int joueur);
    void imprimer();
    void enregistrerPdf();

    Plateforme& plateforme_;
    std::array<TexteRiche*, 3> rtb_{};
    int coco_ = 1;
    std::array<QString, 3> noms_; // the players' names as last shown
    bool place_ = false;
};
