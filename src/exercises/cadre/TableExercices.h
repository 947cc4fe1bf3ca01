#pragma once

#include <QChar>
#include <QString>

// The nineteen kinds of exercise and what their windows share without any widget: the
// letter the player's exercise choice stores, the window's name, the title of its check
// box, where its question comes from, its help document, its thumbs-up picture, whether
// it is answered with the keyboard or the mouse, how it shows a correction and what it
// puts back when it closes.
enum class StyleCorrection {
    DansLaFenetre,     // the right answer shown in the window, then "Suite" (A)
    TableDeCorrection, // the correction table opened over the window (B)
};

// Question fields an exercise puts back to 0 when it unloads.
enum RemiseAZero : unsigned {
    AucuneRemise = 0,
    RemetAccordEtre = 1,
    RemetGarderTemps = 2,
    RemetPresentSeul = 4,
    RemetQuatreTemps = 8,
};

struct GenreExercice {
    int numero;           // 1..19
    char code;            // "a".."s"
    const char* fenetre;  // window name
    const char* titre;    // caption of the exercise's check box (UTF-8)
    const char* question; // where the question comes from (UTF-8)
    const char* docAide;  // help document ("\1.doc")
    int largeurAide;      // twips
    int hauteurAide;      // twips
    const char* pouce;    // thumbs-up picture
    bool clavier;         // answered by typing (else with the mouse)
    StyleCorrection style;
    bool sonErreur;        // plays the wrong-answer sound
    unsigned remises;      // RemiseAZero flags
    bool gardeAideSiJuste; // "Aide" stays usable while the thumbs-up shows

    QChar lettre() const { return QLatin1Char(code); }
    QString titreTexte() const { return QString::fromUtf8(titre); }
    // The keyboard or mouse picture's tooltip.
    QString infobulleSaisie() const;
    // The name of that picture box: Picture3 for typing, Picture7 for the mouse.
    QString nomIconeSaisie() const;
};

namespace TableExercices {
constexpr int nombre = 19;
// Kind n (1..19); nullptr outside that range.
const GenreExercice* genre(int n);
// Exercise number of a letter "a".."s" (character code minus 96); 0 for any other.
int numeroDeLettre(QChar lettre);
} // namespace TableExercices
