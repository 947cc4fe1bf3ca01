/*
 * Builds exercise 18's window: the pronoun and the rest of its sentence on one row, three radio
 * options in a group box, and a red arrow painted from the pronoun to that box. The constructor
 * takes its item from the shared counter ctx.etat.phraseExo18 and advances it. justesse_ holds the
 * clicked option's index, -1 until a click, and bono_ holds the right one. The CadreExercice
 * overrides judge by comparing these two indices, build the error lines from the option texts, and
 * show the correction by checking and colouring the right option.
 */
#include "exercises/e18_nom_du_pronom/exercice18.h"

#include "exercises/cadre/CalqueDessin.h"
#include "exercises/cadre/HabillageExercice.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

using namespace HabillageExercice;
using Fenetres::enPixels;

namespace {

// Places, in twips.
constexpr int hautConsigne = 150;
constexpr int hautSeparateur = 690;
constexpr int gauchePromo = 450;
constexpr int hautPhrase = 930;
constexpr int gaucheChoix = 1500;
constexpr int hautChoix = 1590;
constexpr int largeurChoix = 6000;
// Tall enough for the three options: the last one starts at 180 + 2 × 450 = 1080 and ends at 1470,
// under the 1560 of the box.
constexpr int hauteurChoix = 1560;
constexpr int hautBoutons = 3570;
} // namespace

exercice18::exercice18(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 18, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, fondGris);
    placerFenetre();

    // The separator of this window is Frame2: Frame1 is the frame of the three choices.
    Frame1->setObjectName(QStringLiteral("Frame2"));
    Fenetres::placer(Frame1, 0, hautSeparateur, largeurFenetre, 75);

    consigne = etiquette(this, QStringLiteral("consigne"), 14.25, blanc, true);
    promo = etiquette(this, QStringLiteral("promo"), 18, bleu);
    phrase = etiquette(this, QStringLiteral("phrase"), 18, noir);

    cadreChoix = new QGroupBox(this);
    cadreChoix->setObjectName(QStringLiteral("Frame1"));
    cadreChoix->setFont(arialGras(12));
    Fenetres::placer(cadreChoix, gaucheChoix, hautChoix, largeurChoix, hauteurChoix);
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(cadreChoix);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        o->setFont(arialGras(12));
        // Each option starts 450 twips below the one before it, 300 twips in from the box's left;
        // its width is only provisional until it is resized to its text below.
        Fenetres::placer(o, 300, 180 + i * 450, largeurChoix - 450, 390);
        // i is captured by value, so each button reports its own index.
        connect(o, &QRadioButton::clicked, this, [this, i] {
            // Under the correction the right option stays chosen.
            if (etape() != Etape::Question) {
                // Radio buttons sharing the group box exclude each other, so checking the right
                // option unchecks the one just clicked; justesse_ is left alone and keeps the
                // pupil's answer for the error lines.
                option1_[size_t(bono_)]->setChecked(true);
                return;
            }
            justesse_ = i;
        });
        option1_[size_t(i)] = o;
    }

    Fenetres::placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    Fenetres::placer(Command2, 840, hautBoutons + 90, 1335, 450);
    Fenetres::placer(sourire, largeurFenetre - 2200, hautBoutons - 300, 870, 870);
    Fenetres::placer(Command1, largeurFenetre - 1000, hautBoutons, 735, 615);

    // The item of this opening; the next opening, of either player, shows the next one.
    int& numero = ctx.etat.phraseExo18;
    item_ = PhrasesExercice18::phrase(numero);
    // The item is read before the counter moves, e.g. a counter at 24 shows item 24 and leaves 1
    // for the next opening.
    numero = PhrasesExercice18::suivante(numero);

    promo->setText(item_.pronom);
    ajuster(promo, gauchePromo, hautPhrase);
    phrase->setText(item_.suite);
    // The rest of the sentence starts on the pixel just past the pronoun's right edge; the move
    // then sets that pixel position exactly and takes the pronoun's top.
    ajuster(phrase, Fenetres::enTwips(promo->geometry().right() + 1), hautPhrase);
    phrase->move(promo->geometry().right() + 1, promo->y());
    consigne->setText(QStringLiteral("Quel nom peut remplacer le pronom personnel ") +
                      QStringLiteral(" : ") + item_.pronom);
    ajuster(consigne, 0, hautConsigne);
    centrer(consigne);
    for (size_t i = 0; i < option1_.size(); ++i) {
        QRadioButton* o = option1_[i];
        o->setText(item_.choix[i]);
        // A click anywhere on an option chooses it: the button is as wide as its text.
        o->resize(o->sizeHint().width(), o->height());
    }
    // juste is already an option index, because the options were filled in table order.
    bono_ = item_.juste;
    // The drawing layer calls dessinerFleche to paint the arrow over the window's widgets.
    new CalqueDessin(this, [this](QPainter& p) { dessinerFleche(p); });
}

QPolygonF exercice18::fleche() const {
    const qreal x = promo->geometry().center().x();
    const qreal haut = promo->geometry().bottom() + Fenetres::pixels(4);
    const qreal y = cadreChoix->geometry().center().y();
    const qreal pointe = cadreChoix->x() - Fenetres::pixels(3);
    // Three points give two segments: down from 4 px under the pronoun's centre to the box's
    // vertical middle, then right to 3 px before the box.
    return QPolygonF({QPointF(x, haut), QPointF(x, y), QPointF(pointe, y)});
}

void exercice18::dessinerFleche(QPainter& p) const {
    // Line1 to Line4: a red arrow from the pronoun down to the choices.
    const QPolygonF f = fleche();
    p.setPen(QPen(QColor(255, 0, 0), Fenetres::pixels(2)));
    p.drawPolyline(f);
    const QPointF pointe = f.last();
    const qreal recul = Fenetres::pixels(8);
    const qreal ecart = Fenetres::pixels(6);
    // The last segment runs rightwards, so stepping 8 px back and 6 px up or down from the tip
    // gives the two barbs of the head.
    p.drawLine(pointe - QPointF(recul, ecart), pointe);
    p.drawLine(pointe - QPointF(recul, -ecart), pointe);
}

bool exercice18::reponseDonnee() const {
    return justesse_ >= 0;
}

QString exercice18::texteRienRepondu() const {
    return QStringLiteral("Tu as oublié de choisir un NOM.");
}

QString exercice18::titreRienRepondu() const {
    return QStringLiteral("Attention !");
}

bool exercice18::juger() {
    // Compares option indices, not texts.
    return justesse_ == bono_;
}

QList<CadreExercice::LigneErreur> exercice18::lignesErreur() const {
    return {
        {consigne->text(), 0, 1},
        {QStringLiteral("Dans la phrase    :        ") + item_.pronom + QStringLiteral(" ") +
             item_.suite,
         0, 0},
        {PhrasesExercice18::choixEnLigne(item_), 0, 0},
        {QStringLiteral("Ta réponse :        ") + option1_[size_t(justesse_)]->text(), 1, 1},
        {QStringLiteral("Correction :         ") + option1_[size_t(bono_)]->text(), 2, 0},
    };
}

void exercice18::montrerCorrection() {
    colorerTexte(consigne, rouge());
    consigne->setText(QStringLiteral("    Voici la correction. "));
    ajuster(consigne, 0, hautConsigne);
    centrer(consigne);
    // Checking the right option unchecks the pupil's through the group's exclusivity; its text
    // turns red as well.
    QRadioButton* juste = option1_[size_t(bono_)];
    colorerTexte(juste, rouge());
    juste->setChecked(true);
}

void exercice18::finirCorrection() {
    // Only the heading's colour is restored; the right option keeps its red text.
    colorerTexte(consigne, Fenetres::couleurBGR(blanc));
}

QStringList exercice18::choixProposes() const {
    QStringList l;
    // In option order, so a position in this list is the index used by reponseJuste and
    // donnerReponse.
    for (const QRadioButton* o : option1_)
        l << o->text();
    return l;
}

CadreExercice::Reponse exercice18::reponseJuste() const {
    return {{}, {bono_}};
}

void exercice18::donnerReponse(const Reponse& reponse) {
    if (reponse.choix.isEmpty()) return; // an option chosen stays so until another is
    // When several choices are given, the last one wins; the click goes through the same handler
    // as a pupil's, so under the correction it is undone, and an out-of-range index is ignored.
    const int i = reponse.choix.last();
    if (i >= 0 && i < int(option1_.size())) option1_[size_t(i)]->click();
}
