#pragma once

#include "engine/CauseErreur.h"
#include "exercises/cadre/TableExercices.h"
#include "help/ExplicationErreur.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QFrame;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class ExplicationErreur;
struct Contexte;

// What every exercise window shares. The frame times the exercise, carries the check
// button (the pencil), the "Aide"/"Suite" button, the thumbs-up and its one-second close,
// the separator and the keyboard or mouse picture; it writes a wrong answer into the
// player's error record, shows the correction in one of the two ways (in the window with
// a "Suite" button, or in the correction table), adds the time to the player's score and
// puts the exercise's question flags back when the window unloads.
//
// An exercise window derives from it and supplies only its question, its widgets and its
// judging, through the virtual functions below.
class CadreExercice : public QDialog {
    Q_OBJECT
public:
    using AfficheurStatut = std::function<void(const QString&)>;

    enum class Etape {
        Question,    // waiting for the answer
        Fermeture,   // right: the thumbs-up shows, the window closes in a second
        Corrigee,    // wrong: the correction shows in the window, "Suite" closes it
        SousLaTable, // wrong: the correction table is open over the window
        Dechargee,   // unloaded: the score is counted
    };

    // One line of the error record: colour 1 red, 2 blue, other black; weight 1 bold.
    struct LigneErreur {
        QString texte;
        int couleur = 0;
        int poids = 0;
    };

    static const QString texteRegardeCorrection; // the board's status line after a wrong answer
    static const QString infobulleAide;          // "Aide" after "Suite"
    static const QString infobulleSuite;

    ~CadreExercice() override;

    const GenreExercice& genre() const { return genre_; }
    Etape etape() const { return etape_; }
    // Times of day in seconds: the start with its fractions, the end rounded when unloading.
    double debutExercice() const { return debutExercice_; }
    double finExercice() const { return finExercice_; }

    // Appends a line to the current player's error record.
    void noteErreur(const QString& texte, int couleur, int poids);

    // Leaving by the window's own buttons only: Escape and the window manager do not
    // skip an exercise. done() unloads (and counts the time) once.
    void done(int resultat) override;
    void reject() override {}

    // A bold Arial font of that point size, the lettering of the exercises.
    static QFont arialGras(qreal points);

    // --- An answer given on purpose: the tests and the robot player answer right, or wrong
    // in a chosen way, through the window's own controls ---
    // What the pupil answers: the text typed in the answer box, or the controls picked
    // (words, boxes, list items, options, slider marks) by their place in choixProposes().
    struct Reponse {
        QString texte;
        QList<int> choix;
        bool operator==(const Reponse&) const = default;
    };
    // The captions of the controls the pupil picks among, in order; empty for a window
    // answered by typing.
    virtual QStringList choixProposes() const { return {}; }
    // The answer the window shows as its correction, in the terms of its own controls.
    virtual Reponse reponseJuste() const = 0;
    // Other answers that are right as well, in the same terms (a "Je" said masculine only,
    // "Aujourd'hui" before a passé composé); none for most windows.
    virtual QList<Reponse> autresReponsesJustes() const { return {}; }
    // Sets the window's controls to that answer as the pupil would (typing, clicking,
    // choosing in a list), earlier choices undone; a window of one choice keeps the last
    // one given, and an empty answer leaves nothing chosen. Checking is left to the pencil.
    virtual void donnerReponse(const Reponse& reponse) = 0;

    // The common controls.
    QPushButton* Command1 = nullptr; // the pencil: check the answer
    QPushButton* Command2 = nullptr; // "&Aide", or "Suite" after a correction in the window
    QTimer* Timer1 = nullptr;        // closes the window a second after a right answer
    QLabel* sourire = nullptr;       // the thumbs-up
    QFrame* Frame1 = nullptr;        // separator under the instruction
    QLabel* iconeSaisie = nullptr;   // Picture3 (keyboard) or Picture7 (mouse)
    QToolButton* boutonLecture = nullptr; // the speaker: reads the exercise aloud

    // Why the typed answer just judged wrong is wrong (exercises answered by typing), with
    // its code for the progress book; "autre" with an empty sentence before any judging or
    // for an answer given with the mouse.
    const CauseErreur::Diagnostic& diagnostic() const { return diagnostic_; }
    // Under an in-window correction: the pupil's answer, the right one and the sentence
    // (null before a wrong typed answer, and with the correction table, which shows them).
    ExplicationErreur* explication() const { return explication_; }

    // What the speaker reads, piece by piece: the texts the window shows, in reading order
    // (top to bottom, left to right), a piece ending where the pupil answers (a text box, a
    // list), which is read as a short pause. Only what is visible is read: never a
    // correction before the answer is judged, never the pupil's own typing.
    QStringList morceauxALire() const;
    void lireAVoixHaute();
    // The right answer in words: the text expected, or the captions of the controls to pick.
    QString texteReponseJuste() const;
    // Reads the exercise as it opens when the player asked for it (once).
    void lireALOuverture();

protected:
    CadreExercice(Contexte& ctx, int numero, QWidget* parent, AfficheurStatut afficherStatut);

    // --- What each exercise supplies ---
    // Has the pupil answered at all? When not, the message below is shown and nothing
    // else happens.
    virtual bool reponseDonnee() const = 0;
    virtual QString texteRienRepondu() const = 0;
    virtual QString titreRienRepondu() const = 0;
    // The judging of the answer given.
    virtual bool juger() = 0;
    // The record lines of a wrong answer, in order.
    virtual QList<LigneErreur> lignesErreur() const = 0;
    // What the window shows of the correction: in the window (heading, right answer in
    // red), or, with the correction table, what stays visible under it.
    virtual void montrerCorrection() = 0;
    // "Suite" pressed, or the correction table closed: colours back before unloading.
    virtual void finirCorrection() {}
    // With the correction table: the window's top (twips) while the table is open.
    virtual int hautSousLaTable() const { return 5000; }
    // Around the help viewer.
    virtual void avantAide() {}
    virtual void apresAide();
    // The text box of the exercises answered by typing, which gets the focus.
    virtual QWidget* zoneReponse() const { return nullptr; }

    // --- Services for the exercises ---
    // A press and release of the left button in the middle of a control, the way the pupil
    // clicks the words and boxes that are not buttons.
    static void appuyerSur(QWidget* controle);
    // Typing in a text box: what was there goes, the text comes as far as the box takes it.
    static void ecrire(QLineEdit* boite, const QString& texte);
    // A drop-down list's items, and the choice of the answer's last item in it (none when
    // the answer is empty).
    static QStringList elements(const QComboBox* liste);
    static void choisirDansListe(QComboBox* liste, const Reponse& reponse);
    Contexte& ctx() const { return ctx_; }
    // The common placement: centred, 250 twips lower.
    void placerFenetre();
    // The board's status line.
    void afficherStatut(const QString& texte) const;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void verifier();
    void noterDansLeCarnet(bool juste);
    void bonneReponse();
    void mauvaiseReponse();
    void corrigerDansLaFenetre();
    void corrigerParLaTable();
    Explication explicationDuDiagnostic() const;
    void montrerExplication();
    void lireLExplication(const Explication& e);
    void boutonAideOuSuite();
    void finDuSourire();
    void decharger();
    void compterEtRemettre();
    void donnerFocus();
    void placerBoutonLecture();

    Contexte& ctx_;
    const GenreExercice& genre_;
    AfficheurStatut afficherStatut_;
    Etape etape_ = Etape::Question;
    double debutExercice_ = 0;
    double finExercice_ = 0;
    bool compte_ = false;
    bool aideOuverte_ = false;
    bool fermerApresAide_ = false;
    bool luALOuverture_ = false;
    CauseErreur::Diagnostic diagnostic_;
    ExplicationErreur* explication_ = nullptr;
    bool questionAnnoncee_ = false;
};
