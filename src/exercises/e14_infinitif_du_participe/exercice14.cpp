/*
 * Shows the board's past participle and collects the infinitive typed in a text box.
 * JugementExercice14 judges the typed text against ctx().q. The correction writes q.infinitif, in
 * red, into the same box. Whenever Label1's text changes, disposerReponse lays out the label and
 * the box again, because the box starts after the label's right edge.
 */
#include "exercises/e14_infinitif_du_participe/exercice14.h"

#include "exercises/cadre/HabillageExercice.h"
#include "exercises/e14_infinitif_du_participe/JugementExercice14.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace HabillageExercice;
using Fenetres::enPixels;

namespace {
// In blue-green-red order the low byte holds red.
constexpr quint32 rougeBGR = 0x000000FF;

// Rows of the window, in twips.
constexpr int hautConsigne = 150;
constexpr int hautFrame = 690;
constexpr int hautReponse = 960;
constexpr int hauteurReponse = 660;
constexpr int gaucheLabel1 = 300;
constexpr int largeurReponse = 4200;
constexpr int hautBoutons = 1950;
} // namespace

exercice14::exercice14(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 14, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, fondGris);

    consigne = etiquette(this, QStringLiteral("consigne"), 14.25, blanc, true);
    Partpa = etiquette(this, QStringLiteral("Partpa"), 14.25, bleu, true);
    Label1 = etiquette(this, QStringLiteral("Label1"), 15.75, rougeBGR);
    verbepp = new QLineEdit(this);
    verbepp->setObjectName(QStringLiteral("verbepp"));
    // The pupil may type at most 20 characters; montrerCorrection raises this limit when needed.
    verbepp->setMaxLength(20);
    verbepp->setFont(arialGras(21.75));
    verbepp->setToolTip(QStringLiteral("Ecris ici le verbe"));

    Fenetres::placer(Frame1, 0, hautFrame, largeurFenetre, 75);
    Fenetres::placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    Fenetres::placer(Command2, 840, hautBoutons + 90, 1335, 450);
    Fenetres::placer(sourire, largeurFenetre - 2200, hautBoutons - 300, 870, 870);
    Fenetres::placer(Command1, largeurFenetre - 1000, hautBoutons, 735, 615);

    placerFenetre();

    // The instruction and the participle read as one line, centred.
    consigne->setText(QStringLiteral("Voici le participe passé d'un verbe  : "));
    Partpa->setText(ctx.q.participePasse);
    ajuster(consigne, 0, hautConsigne);
    ajuster(Partpa, 0, hautConsigne);
    // Both labels are sized first so that their joint width centres them. Example: in a 600-pixel
    // window with a 400-pixel line, consigne starts at 100 and Partpa right after it.
    const int ligne = consigne->width() + Partpa->width();
    consigne->move((width() - ligne) / 2, consigne->y());
    Partpa->move(consigne->x() + consigne->width(), consigne->y());

    Label1->setText(QStringLiteral("Trouve son  INFINITIF"));
    disposerReponse();
}

// Label1, then the text box after it on the same line.
void exercice14::disposerReponse() {
    // The label sits 120 twips below the box's top. right() + 1 is the first pixel past the label,
    // converted to twips, so the box starts 150 twips after the label's text.
    ajuster(Label1, gaucheLabel1, hautReponse + 120);
    Fenetres::placer(verbepp, Fenetres::enTwips(Label1->geometry().right() + 1) + 150, hautReponse,
                     largeurReponse, hauteurReponse);
}

bool exercice14::reponseDonnee() const {
    return JugementExercice14::reponseDonnee(verbepp->text());
}

QString exercice14::texteRienRepondu() const {
    return QStringLiteral("Tu n'as rien écrit !\r\n\r\n Recommence.");
}

QString exercice14::titreRienRepondu() const {
    return QStringLiteral("Attention");
}

// Any infinitive JugementExercice14 admits is right, though the correction shows only q.infinitif.
bool exercice14::juger() {
    return JugementExercice14::estJuste(ctx().q, verbepp->text());
}

QList<CadreExercice::LigneErreur> exercice14::lignesErreur() const {
    // Four spaces separate the instruction, the participle and the label on one line of the
    // report.
    const QString quatre(4, QLatin1Char(' '));
    return {
        {consigne->text() + quatre + Partpa->text() + QStringLiteral(".") + quatre + Label1->text(),
         0, 1},
        {QStringLiteral("Ta réponse :        ") + verbepp->text(), 1, 1},
        {QStringLiteral("Correction:         ") + ctx().q.infinitif, 2, 0},
    };
}

void exercice14::montrerCorrection() {
    // The new text changes the label's width, so the box is moved to follow it.
    Label1->setText(QStringLiteral(" son INFINITIF est : "));
    disposerReponse();
    colorerTexte(verbepp, QColor(255, 0, 0));
    // The infinitive with its pronoun may be longer than what a pupil may type.
    verbepp->setMaxLength(qMax(20, int(ctx().q.infinitif.size())));
    verbepp->setText(ctx().q.infinitif);
}

QWidget* exercice14::zoneReponse() const {
    return verbepp;
}

// A text answer with no choices.
CadreExercice::Reponse exercice14::reponseJuste() const {
    return {ctx().q.infinitif, {}};
}

void exercice14::donnerReponse(const Reponse& reponse) {
    ecrire(verbepp, reponse.texte);
}
