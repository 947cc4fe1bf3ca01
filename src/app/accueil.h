#pragma once

#include <QWidget>

struct Contexte;
class QLabel;
class QPushButton;
class DessinEnFond;
class ZoneCliquable;

// The welcome window: the title, the start button, the credits head, the help about the
// game and the maker's addresses.
class accueil : public QWidget {
    Q_OBJECT
public:
    explicit accueil(Contexte& ctx, QWidget* parent = nullptr);

    ZoneCliquable* Picture2 = nullptr; // start button
    ZoneCliquable* Picture1 = nullptr; // the head: credits
    QLabel* Label2 = nullptr;          // title shadow
    QLabel* Label3 = nullptr;          // title
    QLabel* Label5 = nullptr;
    QLabel* lblPlatform = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* Command1 = nullptr;   // "Qu'est-ce que TEMPOLINO ?"
    QPushButton* Command2 = nullptr;   // "Suivi des élèves", for the teacher
    QPushButton* Command3 = nullptr;   // "Fiche d'exercices", for the teacher
    QPushButton* Command4 = nullptr;   // "Conjugueur": every tense of any verb
    QPushButton* Command5 = nullptr;   // "Ma classe": the classes, for the teacher
    QPushButton* Command6 = nullptr;   // "Suivi de la classe": the whole class, live
    QLabel* Label7 = nullptr;
    ZoneCliquable* Label9 = nullptr;   // mail address
    QLabel* Label8 = nullptr;
    ZoneCliquable* Label6 = nullptr;   // web page
    QPushButton* boutonSon = nullptr;    // sound on or off
    QPushButton* boutonTaille = nullptr; // display size

Q_SIGNALS:
    // Each time the window becomes active: the start of a run.
    void activee();
    // The start button was released.
    void commencer();
    // The head was clicked.
    void credits();
    // Another display size was chosen: the window is built again at that size.
    void tailleChoisie();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void charger(DessinEnFond& bouton, DessinEnFond& tete);
    void montrerSon(bool actif);
    Contexte& ctx_;
};
