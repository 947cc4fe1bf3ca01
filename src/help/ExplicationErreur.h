#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

class QLabel;

// What a pupil who typed a wrong answer reads under the correction: their own answer
// first, then the right one, then the sentence that says why it is wrong.
struct Explication {
    QString reponse; // the pupil's answer, as typed
    QString juste;   // the right answer
    QString phrase;  // why the answer is wrong, for a child

    bool vide() const { return phrase.isEmpty(); }
    // The first line and the second as shown ("Ta réponse : …", "La bonne réponse : …").
    QString ligneReponse() const;
    QString ligneJuste() const;
    // What is read aloud: the right answer and the sentence (the pupil's own answer is
    // never read, as nothing the pupil types is).
    QStringList aLire() const;
};

// The three lines on a white panel, as wide as it is given, as tall as its wrapped text.
class ExplicationErreur : public QFrame {
    Q_OBJECT
public:
    ExplicationErreur(const Explication& explication, int largeur, QWidget* parent = nullptr);

    QLabel* reponseLb = nullptr;
    QLabel* justeLb = nullptr;
    QLabel* phraseLb = nullptr;

    // The property that keeps a label out of what an exercise reads aloud.
    static constexpr const char* nonLu = "tempolino_nonLu";
};
