/*
 * Builds and drives the window of exercise 8. The constructor lays out a heading, four clickable
 * subject boxes and the sentence, draws the candidates with CandidatsExercice8::tirer, then places
 * the boxes by a random rotation. A click stores the box index and draws a link from that
 * position's marker to the sentence's marker; the link is painted on a drawing layer through
 * dessin and dessiner. mode_, the position of box 3, is the shared state that lets cliquer and
 * montrerCorrection turn a box index into a screen position. Judging compares the chosen
 * candidate's form with candidate 0's.
 */
#include "exercises/e08_relier_sujet/exercice8.h"

#include "exercises/cadre/CalqueDessin.h"
#include "exercises/cadre/HabillageExercice.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"
#include "state/ui/ZoneCliquable.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace HabillageExercice;
using Fenetres::enPixels;
using Fenetres::placer;

namespace {
const QString texteConsigne = QStringLiteral("Clique sur le sujet qui convient pour la phrase:");

// Rows of the window, in twips.
constexpr int hautConsigne = 120;
constexpr int hautSeparateur = 570;
constexpr int hautBoutons = 3840;
constexpr int gaucheBoites = 75;
constexpr int largeurBoites = 2640;

// The coloured markers: one by each box position, one by the sentence.
struct Marque {
    int gauche;
    int haut;
    int diametre;
    quint32 couleur;
};
// Entries 0 to 3 follow box positions 0 to 3, whose tops hautBoite puts at 750, 1500, 2250 and
// 3000. Each marker stands a little lower, at 855, 1635, 2400 and 3180. Entry 4 is the sentence's
// marker, where every link ends.
constexpr Marque marques[5] = {
    {2745, 855, 255, 0x000000FF},  // Shape1(0), red
    {2745, 1635, 255, 0x00FF0000}, // Shape2, blue
    {2745, 2400, 255, 0x0000C000}, // Shape3, green
    {2745, 3180, 255, 0x0000FFFF}, // Shape1(1), yellow
    {3525, 2010, 180, grisFonce},  // Shape4, at the sentence
};
// The link runs from x 2880, among the box markers (2745 to 3000), to the left edge of the
// sentence marker at 3525. Its end height is 2100, which is that marker's vertical centre (2010 +
// 180 / 2).
constexpr int lienGauche = 2880;
constexpr int lienDroite = 3525;
constexpr int lienBas = 2100;
} // namespace

exercice8::exercice8(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 8, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, fondGris);

    consigne = etiquette(this, QStringLiteral("consigne"), 14.25, blanc, true);
    consigne->setAlignment(Qt::AlignCenter);
    consigne->setText(texteConsigne);
    ajuster(consigne);
    consigne->move(0, enPixels(hautConsigne));
    centrer(consigne);
    placer(Frame1, 0, hautSeparateur, largeurFenetre, 75);

    for (int k = 0; k < CandidatsExercice8::nombre; ++k) {
        auto* l = new ZoneCliquable(this);
        l->setObjectName(QStringLiteral("pronom%1").arg(k));
        l->setTextFormat(Qt::PlainText);
        l->setFont(arialGras(12));
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setLineWidth(1);
        l->setAutoFillBackground(true);
        colorer(l, QPalette::Window, blancPur());
        colorerTexte(l, noirPur());
        // Each box reports its index k, which is its candidate number, not the position the
        // rotation gives it.
        connect(l, &ZoneCliquable::clique, this, [this, k] { cliquer(k); });
        pronom_[size_t(k)] = l;
    }

    phrase = etiquette(this, QStringLiteral("phrase"), 18, noir);
    phrase->setWordWrap(true);
    phrase->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placer(phrase, 3825, 1740, 5520, 1275);

    placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    placer(Command2, 840, hautBoutons + 90, 1335, 450);
    placer(sourire, 7560, hautBoutons - 300, 870, 870);
    placer(Command1, 8700, hautBoutons, 735, 615);

    calque_ = new CalqueDessin(this, [this](QPainter& p) { dessiner(p); });

    // Loading.
    ligneVisible_ = false;
    couleurLigne_ = Fenetres::couleurBGR(grisFonce);
    // The value 4 means no box is chosen yet. lignesErreur relies on it to leave the answer blank.
    choixEleve_ = 4;
    placerFenetre();
    Moteur m = ctx.moteur();
    tirage_ = CandidatsExercice8::tirer(m);
    phrase->setText(tirage_.phrase);
    for (int k = 0; k < CandidatsExercice8::nombre; ++k) {
        ZoneCliquable* l = pronom_[size_t(k)];
        const QString& sujet = tirage_.candidats[size_t(k)].sujet;
        l->setText(sujet);
        const bool deuxLignes = CandidatsExercice8::surDeuxLignes(sujet);
        l->setWordWrap(deuxLignes);
        l->setAlignment(deuxLignes ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        // One-line boxes are 345 twips high. A subject of 24 characters or more gets 660 twips and
        // wraps.
        l->resize(enPixels(largeurBoites), enPixels(deuxLignes ? 660 : 345));
    }
    // The boxes are shuffled by rotation: the right one can be at any position.
    const int r = ctx.p.tirage(4) - 1;
    for (int i = 0; i < CandidatsExercice8::nombre; ++i) {
        const int p = CandidatsExercice8::position(i, r);
        pronom_[size_t(i)]->move(enPixels(gaucheBoites),
                                 enPixels(CandidatsExercice8::hautBoite(p)));
        // mode_ = (r + 3) mod 4, so r is congruent to mode_ - 3. Box 0 therefore sits at (mode_ +
        // 1) mod 4. With r = 2, mode_ is 1 and box 0 is at position 2.
        if (i == 3) mode_ = p;
    }
}

QLabel* exercice8::pronom(int k) const {
    // at rejects an index outside 0 to 3 instead of reading past the array.
    return pronom_.at(size_t(k));
}

void exercice8::relier(int position) {
    // The visible line also serves as the answered flag that reponseDonnee reads.
    ligneVisible_ = true;
    // The start height comes from the box position; for example, position 2 starts at 2505 twips.
    departLigne_ = CandidatsExercice8::departLien(position);
    // Repainting the layer makes dessiner draw the line at its new start.
    calque_->update();
}

void exercice8::cliquer(int i) {
    // Once answered, the line shows the correction and stays where it is.
    if (etape() != Etape::Question) return;
    // mode_ - 3 recovers the rotation used in the constructor, so the line starts at box i's real
    // position. With mode_ = 1 and i = 0, ((0 - 2) % 4 + 4) % 4 gives 2.
    relier(CandidatsExercice8::position(i, mode_ - 3));
    choixEleve_ = i;
    Command1->setFocus();
}

bool exercice8::reponseDonnee() const {
    return ligneVisible_;
}

QString exercice8::texteRienRepondu() const {
    return QStringLiteral("Tu as oublié de relier la phrase à un pronom.");
}

QString exercice8::titreRienRepondu() const {
    return QStringLiteral("Attention !");
}

bool exercice8::juger() {
    return CandidatsExercice8::estJuste(tirage_.candidats, choixEleve_);
}

QList<CadreExercice::LigneErreur> exercice8::lignesErreur() const {
    const QString tiret = QStringLiteral(" - ");
    // When choixEleve_ is still 4, no box is read, since pronom(4) would be out of range.
    const QString choisi =
        choixEleve_ < CandidatsExercice8::nombre ? pronom(choixEleve_)->text() : QString();
    return {
        {texteConsigne, 0, 1},
        {QStringLiteral("_____________ ") + phrase->text(), 0, 0},
        {QStringLiteral("Parmi les choix : ") + pronom(0)->text() + tiret + pronom(1)->text() +
             tiret + pronom(2)->text() + tiret + pronom(3)->text(),
         0, 0},
        {QStringLiteral("Ta réponse :        ") + choisi, 1, 1},
        {QStringLiteral("Correction:         ") + pronom(0)->text(), 2, 0},
    };
}

void exercice8::montrerCorrection() {
    couleurLigne_ = rouge();
    // The correction links box 0's position, (mode_ + 1) mod 4, in red, replacing the pupil's
    // line.
    relier((mode_ + 1) % 4);
    colorerTexte(consigne, rouge());
    consigne->setText(QStringLiteral("Voici la correction :"));
    ajuster(consigne);
    centrer(consigne);
    // pronom(0) always holds the right subject, whatever its position on screen.
    colorerTexte(pronom(0), rouge());
    sourire->hide();
}

// The line stays drawn but turns black, and the heading and the right subject get their normal
// colours back.
void exercice8::finirCorrection() {
    colorerTexte(consigne, blancPur());
    colorerTexte(pronom(0), noirPur());
    couleurLigne_ = noirPur();
    calque_->update();
}

namespace {
// Twips to pixels at the display factor, without rounding: a drawing, not a widget.
qreal px(int twips) {
    // The result is kept fractional, so markers and line are positioned to sub-pixel precision at
    // any zoom.
    return twips * Fenetres::zoom() / Fenetres::twipsParPixel;
}
} // namespace

exercice8::Dessin exercice8::dessin() const {
    Dessin d;
    for (size_t k = 0; k < d.marques.size(); ++k) {
        const Marque& m = marques[k];
        // Width and height are both the diameter, so each ellipse is a circle.
        d.marques[k] = QRectF(px(m.gauche), px(m.haut), px(m.diametre), px(m.diametre));
    }
    // departLigne_ is 0 until relier runs, but dessiner draws no line before then.
    d.lien = QLineF(px(lienGauche), px(departLigne_), px(lienDroite), px(lienBas));
    return d;
}

void exercice8::dessiner(QPainter& p) const {
    const Dessin d = dessin();
    for (size_t k = 0; k < d.marques.size(); ++k) {
        const QColor c = Fenetres::couleurBGR(marques[k].couleur);
        // The outline is a darker shade (factor 130) of the fill colour, one scaled pixel wide.
        p.setPen(QPen(c.darker(130), Fenetres::pixels(1)));
        p.setBrush(c);
        p.drawEllipse(d.marques[k]);
    }
    // The markers are always drawn; the link only after a click or the correction.
    if (!ligneVisible_) return;
    p.setPen(QPen(couleurLigne_, Fenetres::pixels(2)));
    p.drawLine(d.lien);
}

QStringList exercice8::choixProposes() const {
    QStringList l;
    // The list follows box index, not screen order, so its first entry is the right subject.
    for (const ZoneCliquable* p : pronom_)
        l << p->text();
    return l;
}

CadreExercice::Reponse exercice8::reponseJuste() const {
    // The box the correction links: the first subject drawn.
    return {{}, {0}};
}

void exercice8::donnerReponse(const Reponse& reponse) {
    if (reponse.choix.isEmpty()) return; // a drawn link cannot be taken back
    // Only the last choice counts, as each click replaces the line.
    const int i = reponse.choix.last();
    // Indices outside 0 to 3 are ignored.
    if (i >= 0 && i < CandidatsExercice8::nombre) appuyerSur(pronom_[size_t(i)]);
}
