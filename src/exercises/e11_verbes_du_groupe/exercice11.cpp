/*
 * Runs exercise 11's window: an instruction made of three labels, and nine clickable verb labels
 * in a three-by-three grid. On load it draws a group and keeps its code as the target, then fills
 * the labels from VerbesExercice11::tirer, which records in verbes_ whether each verb belongs to
 * that group. Which verbs are chosen is stored nowhere but in the labels: marquer paints a label's
 * background red or white, choisi reads that colour back, and choix, juger, lignesErreur and
 * donnerReponse all build on choisi. The correction clears every choice and writes the group's
 * verbs in red with a thick frame.
 */
#include "exercises/e11_verbes_du_groupe/exercice11.h"

#include "exercises/cadre/HabillageExercice.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"
#include "state/ui/ZoneCliquable.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace HabillageExercice;
using Fenetres::enPixels;
using Fenetres::placer;

namespace {
// Rows and columns of the window, in twips.
constexpr int hautConsigne = 150;
constexpr int hautSeparateur = 690;
constexpr int gauchesColonnes[3] = {360, 4020, 7680};
constexpr int hautsRangs[3] = {900, 1500, 2100};
constexpr int hautBoutons = 2760;

// Visible only because each verb label fills its background (setAutoFillBackground(true)).
void fondMot(QLabel* l, const QColor& couleur) {
    colorer(l, QPalette::Window, couleur);
}

// A chosen verb shows a tick and a thick frame besides its red background.
const QString coche = QStringLiteral("✔ ");
} // namespace

exercice11::exercice11(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 11, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, jaune);

    // Created in reading order; the group label's text is set only after the group is drawn.
    consigne_[0] = etiquette(this, QStringLiteral("consigne0"), 14.25, grisFonce, true);
    grop = etiquette(this, QStringLiteral("grop"), 14.25, bleu, true);
    consigne_[1] = etiquette(this, QStringLiteral("consigne1"), 14.25, grisFonce, true);
    consigne_[0]->setText(QStringLiteral("Clique avec la souris sur  les verbes du "));
    consigne_[1]->setText(QStringLiteral("groupe"));
    placer(Frame1, 0, hautSeparateur, largeurFenetre, 75);

    // Label i goes to column i / 3 and row i % 3: i = 5 lands at 4020 twips from the left and 2100
    // from the top.
    for (int i = 0; i < VerbesExercice11::nombre; ++i) {
        auto* v = new ZoneCliquable(this);
        v->setObjectName(QStringLiteral("verbe%1").arg(i));
        v->setTextFormat(Qt::PlainText);
        v->setFont(arialGras(15.75));
        v->setFrameStyle(QFrame::Box | QFrame::Plain);
        v->setLineWidth(1);
        v->setAlignment(Qt::AlignCenter);
        v->setAutoFillBackground(true);
        colorerTexte(v, noirPur());
        // Three columns of three, top to bottom.
        v->move(enPixels(gauchesColonnes[i / 3]), enPixels(hautsRangs[i % 3]));
        // i is captured by value, so each label toggles its own verb.
        connect(v, &ZoneCliquable::clique, this, [this, i] { cliquer(i); });
        verbe_[size_t(i)] = v;
    }

    placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    placer(Command2, 840, hautBoutons + 90, 1335, 450);
    placer(sourire, 9360, hautBoutons - 300, 870, 870);
    placer(Command1, 10440, hautBoutons, 735, 615);

    // Loading.
    for (ZoneCliquable* v : verbe_)
        fondMot(v, blancPur());
    Moteur m = ctx.moteur();
    tirerGroupe(m);
    // The target is read once here, before tirer draws nine more questions, each with its own
    // group.
    groupeCible_ = ctx.q.codeGroupe;
    grop->setText(VerbesExercice11::ordinal(groupeCible_));
    // Runs after the group label gets its text, since the centring depends on the three labels'
    // widths.
    alignerConsigne(50);
    verbes_ = VerbesExercice11::tirer(m, groupeCible_);
    for (int i = 0; i < VerbesExercice11::nombre; ++i) {
        verbe_[size_t(i)]->setText(verbes_[size_t(i)].texte);
        ajuster(verbe_[size_t(i)]);
    }
    placerFenetre();
}

// Sizes the three pieces, adds two gaps of ecart twips, and centres the whole; it starts at 0 when
// wider than the window. With widths 300, 60 and 70 pixels, a 5-pixel gap and a 760-pixel window,
// the total is 440, so the pieces start at 160, 465 and 530.
void exercice11::alignerConsigne(int ecart) {
    // The instruction reads as one line: consigne(0), the group, consigne(1).
    QLabel* morceaux[3] = {consigne_[0], grop, consigne_[1]};
    int largeur = 0;
    for (QLabel* l : morceaux) {
        ajuster(l);
        largeur += l->width();
    }
    largeur += 2 * enPixels(ecart);
    int gauche = qMax(0, (width() - largeur) / 2);
    for (QLabel* l : morceaux) {
        l->move(gauche, enPixels(hautConsigne));
        gauche += l->width() + enPixels(ecart);
    }
}

QLabel* exercice11::verbe(int i) const {
    return verbe_.at(size_t(i));
}

bool exercice11::choisi(int i) const {
    // The background colour is the only record of a choice; red text written by the correction
    // does not count, since it leaves the background white.
    return verbe_.at(size_t(i))->palette().color(QPalette::Window) == rouge();
}

VerbesExercice11::Choix exercice11::choix() const {
    VerbesExercice11::Choix c{};
    for (int i = 0; i < VerbesExercice11::nombre; ++i)
        c[size_t(i)] = choisi(i);
    return c;
}

void exercice11::cliquer(int i) {
    // Once the correction shows, the verbs no longer answer.
    if (ctx().etat.reponseFausse != 0) return;
    // Each click toggles: chosen becomes unchosen and back.
    marquer(i, !choisi(i));
}

void exercice11::marquer(int i, bool oui) {
    ZoneCliquable* v = verbe_[size_t(i)];
    fondMot(v, oui ? rouge() : blancPur());
    v->setLineWidth(oui ? 3 : 1);
    // The text is rebuilt from verbes_ each time, so ticks never stack.
    v->setText(oui ? coche + verbes_[size_t(i)].texte : verbes_[size_t(i)].texte);
    // Gives the choice as text, besides the colour and the frame.
    v->setAccessibleDescription(oui ? QStringLiteral("choisi") : QString());
    // The width changes with the tick.
    ajuster(v);
}

bool exercice11::juger() {
    return VerbesExercice11::estJuste(choix(), verbes_);
}

QList<CadreExercice::LigneErreur> exercice11::lignesErreur() const {
    const QString espace = QStringLiteral(" ");
    return {
        {consigne_[0]->text() + espace + grop->text() + espace + consigne_[1]->text(), 0, 1},
        {VerbesExercice11::tous(verbes_), 0, 0},
        {QStringLiteral("Ta réponse :        ") + VerbesExercice11::listeChoisis(choix(), verbes_),
         1, 1},
        {QStringLiteral("Correction:         ") + VerbesExercice11::listeDuGroupe(verbes_), 2, 0},
    };
}

// Every choice is cleared first, so after the correction choisi is false for every label and only
// the group's verbs stand out.
void exercice11::montrerCorrection() {
    for (int i = 0; i < VerbesExercice11::nombre; ++i) {
        marquer(i, false);
        // The verbs of the group: in red, and in a thick frame for whoever does not see red.
        if (verbes_[size_t(i)].duGroupe) {
            colorerTexte(verbe_[size_t(i)], rouge());
            verbe_[size_t(i)]->setLineWidth(3);
        }
    }
    colorerTexte(consigne_[0], rouge());
    colorerTexte(consigne_[1], rouge());
    consigne_[0]->setText(QStringLiteral("    Voici les verbes du "));
    // Centred again, since the first piece now has a different text.
    alignerConsigne(50);
}

void exercice11::finirCorrection() {
    colorerTexte(consigne_[0], blancPur());
}

// Plain texts in label order, so index i is label i, as in reponseJuste and donnerReponse.
QStringList exercice11::choixProposes() const {
    QStringList l;
    for (const auto& v : verbes_)
        l << v.texte;
    return l;
}

CadreExercice::Reponse exercice11::reponseJuste() const {
    // The verbs the correction writes in red: those of the group asked (maybe none).
    Reponse r;
    for (int i = 0; i < VerbesExercice11::nombre; ++i)
        if (verbes_[size_t(i)].duGroupe) r.choix << i;
    return r;
}

// Presses only the labels whose state differs from the one wanted, leaving the others as they are.
void exercice11::donnerReponse(const Reponse& reponse) {
    for (int i = 0; i < VerbesExercice11::nombre; ++i)
        if (choisi(i) != reponse.choix.contains(i)) appuyerSur(verbe_[size_t(i)]);
}
