#pragma once

#include "exercises/cadre/CadreExercice.h"
#include "exercises/e08_relier_sujet/CandidatsExercice8.h"

#include <QLineF>
#include <QRectF>
#include <array>

class CalqueDessin;
class QLabel;
class QPainter;
class ZoneCliquable;

// Exercise 8: a sentence without its subject, and four subjects in boxes on the left. The
// pupil clicks the subject that fits the conjugated verb, which draws a line from its box
// to the sentence, and checks. A wrong answer moves the line, in red, to the right box.
class exercice8 : public CadreExercice {
    Q_OBJECT
public:
    exercice8(Contexte& ctx, QWidget* parent = nullptr, AfficheurStatut afficherStatut = {});

    static constexpr int largeurFenetre = 9600;
    static constexpr int hauteurFenetre = 4590;

    QLabel* consigne = nullptr;
    QLabel* phrase = nullptr;
    // pronom(0) holds the right subject; the boxes are shuffled by rotation.
    QLabel* pronom(int k) const;

    const CandidatsExercice8::Candidats& candidats() const { return tirage_.candidats; }
    // The position (0..3) of pronom(3); the right box is at (mode + 1) mod 4.
    int mode() const { return mode_; }
    // The box clicked last, 4 while none is.
    int choixEleve() const { return choixEleve_; }

    // Line1, the link from a box to the sentence.
    bool ligneVisible() const { return ligneVisible_; }
    QColor couleurLigne() const { return couleurLigne_; }
    int departLigne() const { return departLigne_; } // twips

    // What the window draws over itself, in pixels at the display factor: the coloured dot by
    // each box position (0 to 3) and the one by the sentence (4), and the link, from the dot
    // of the box chosen to the one of the sentence.
    struct Dessin {
        std::array<QRectF, 5> marques;
        QLineF lien;
    };
    Dessin dessin() const;

    QStringList choixProposes() const override;
    Reponse reponseJuste() const override;
    void donnerReponse(const Reponse& reponse) override;
protected:
    bool reponseDonnee() const override;
    QString texteRienRepondu() const override;
    QString titreRienRepondu() const override;
    bool juger() override;
    QList<LigneErreur> lignesErreur() const override;
    void montrerCorrection() override;
    void finirCorrection() override;

private:
    void cliquer(int i);
    void relier(int position);
    void dessiner(QPainter& p) const;

    std::array<ZoneCliquable*, CandidatsExercice8::nombre> pronom_{};
    CandidatsExercice8::Tirage tirage_;
    int mode_ = 0;
    int choixEleve_ = 4;
    bool ligneVisible_ = false;
    QColor couleurLigne_;
    int departLigne_ = 0;
    CalqueDessin* calque_ = nullptr;
};
