/*
 * Shows exercise 2: the question's sentence as one clickable label per word, which the pupil
 * colours white by clicking, then judges through JugementExercice2. poserQuestion fills and places
 * the labels from the Contexte's question. Whether a word is coloured lives only in its label's
 * opaque background, which juger, joindreChoix, montrerCorrection and donnerReponse all read. Word
 * numbers run from 1 on the labels and from 0 in a Reponse.
 */
#include "exercises/e02_trouver_verbe/exercice2.h"

#include "exercises/cadre/HabillageExercice.h"
#include "exercises/e02_trouver_verbe/JugementExercice2.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"
#include "state/ui/ZoneCliquable.h"

#include <QFontMetrics>
#include <QFrame>
#include <QPushButton>

using namespace HabillageExercice;
using Fenetres::enPixels;

namespace {
// A colour value in BGR order, turned into a QColor by Fenetres::couleurBGR for the underline.
constexpr quint32 rougeBGR = 0x000000FF;

// Rows of the window, in twips.
constexpr int hautConsigne = 150;
constexpr int hautLabel1 = 600;
constexpr int hautFrame = 990;
constexpr int hautBoutons = 2130;

const QString texteConsigne = QStringLiteral("Clique sur le verbe de cette phrase");
const QString debutConsigne = QStringLiteral("Clique sur le ");
const QString motSouligne = QStringLiteral("verbe");
} // namespace

exercice2::exercice2(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 2, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, fondGris);

    consigne = etiquette(this, QStringLiteral("consigne"), 14.25, blanc, true);
    consigne->setText(texteConsigne);
    centrer(consigne, hautConsigne);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setAutoFillBackground(true);
    colorer(Line1, QPalette::Window, Fenetres::couleurBGR(rougeBGR));
    // The underline is measured in the consigne's font, after its text is set and centred. It
    // starts past the width of "Clique sur le ", sits half a descent below the baseline, spans the
    // width of "verbe" and is 2 pixels high.
    const QFontMetrics m(consigne->font());
    Line1->setGeometry(consigne->x() + m.horizontalAdvance(debutConsigne),
                       consigne->y() + m.ascent() + m.descent() / 2 + 1,
                       m.horizontalAdvance(motSouligne), 2);

    Label1 = etiquette(this, QStringLiteral("Label1"), 9.75, grisFonce);

    Fenetres::placer(Frame1, 0, hautFrame, largeurFenetre, 75);
    Fenetres::placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    Fenetres::placer(Command2, 840, hautBoutons + 90, 1335, 450);
    Fenetres::placer(sourire, 8000, hautBoutons - 330, 870, 870);
    Fenetres::placer(Command1, 9180, hautBoutons, 735, 615);

    poserQuestion();
    placerFenetre();
}

void exercice2::poserQuestion() {
    Question& q = ctx().q;
    // The subjunctive's "Que" becomes part of the subject, in the window and the record.
    q.sujet = JugementExercice2::sujetAffiche(q);
    // phrase and motsDuSujet take the prefixed subject, so the verb's word numbers count the words
    // of "Que" as well.
    const QString phrase = JugementExercice2::phrase(q, q.sujet);
    mots_ = JugementExercice2::mots(phrase);
    NombredeMotdanspron = JugementExercice2::motsDuSujet(q, q.sujet);
    NombredeMotdansAecrire = JugementExercice2::motsDuVerbe(q);

    // At least 17 labels are made. Those past the sentence's words stay hidden and empty, and only
    // shown labels give a width, so placer returns exactly one place per word.
    const int n = qMax(nombreEtiquettes, int(mots_.size()));
    QList<int> largeurs;
    for (int k = 1; k <= n; ++k) {
        auto* l = etiquette<ZoneCliquable>(this, QStringLiteral("labeler%1").arg(k), 14.25, 0);
        l->setAutoFillBackground(false);
        l->hide();
        // k is captured by value, so each label reports its own 1-based number.
        connect(l, &ZoneCliquable::clique, this, [this, k] { cliquer(k); });
        labeler_ << l;
        if (k <= mots_.size()) {
            l->setText(mots_.at(k - 1));
            ajuster(l, 0);
            largeurs << largeurTwips(l);
            l->show();
        }
    }
    const QList<JugementExercice2::Place> places =
        JugementExercice2::placer(largeurs, largeurFenetre, mots_);
    for (int k = 1; k <= places.size(); ++k)
        labeler(k)->move(enPixels(places.at(k - 1).gauche), enPixels(places.at(k - 1).haut));

    Label1->setText(QStringLiteral("Ce verbe étant conjugué ") + q.tempsDemande);
    centrer(Label1, hautLabel1);
}

QLabel* exercice2::labeler(int k) const {
    return k >= 1 && k <= labeler_.size() ? labeler_.at(k - 1) : nullptr;
}

bool exercice2::estColorie(int k) const {
    const QLabel* l = labeler(k);
    return l && l->autoFillBackground();
}

void exercice2::colorier(int k, const QColor& couleur) {
    QLabel* l = labeler(k);
    if (!l) return;
    colorer(l, QPalette::Window, couleur);
    l->setAutoFillBackground(true);
    l->update();
}

void exercice2::effacer(int k) {
    QLabel* l = labeler(k);
    if (!l) return;
    l->setAutoFillBackground(false);
    l->update();
}

void exercice2::cliquer(int k) {
    // Once the correction shows, the words stay as they are.
    if (ctx().etat.reponseFausse != 0) return;
    // A click toggles the word: an opaque label turns transparent, and a transparent one gets a
    // white background.
    if (estColorie(k))
        effacer(k);
    else
        colorier(k, QColor(255, 255, 255));
}

QString exercice2::joindreChoix() const {
    QStringList choisis;
    // Labels are read in their own order, so the joined text follows the sentence whatever order
    // the words were clicked in.
    for (int k = 1; k <= labeler_.size(); ++k)
        if (estColorie(k)) choisis << labeler(k)->text();
    return JugementExercice2::joindre(ctx().q, choisis);
}

bool exercice2::reponseDonnee() const {
    return !joindreChoix().isEmpty();
}

QString exercice2::texteRienRepondu() const {
    return QStringLiteral("Tu as oublié de colorier le verbe.");
}

QString exercice2::titreRienRepondu() const {
    return QStringLiteral("Attention !");
}

bool exercice2::juger() {
    // joint_ is kept for lignesErreur. The text must match the verb and the coloured words must
    // sit at the verb's own positions; the same words coloured elsewhere fail.
    joint_ = joindreChoix();
    QList<int> colories;
    for (int k = 1; k <= labeler_.size(); ++k)
        if (estColorie(k)) colories << k;
    return JugementExercice2::estJuste(ctx().q, joint_) &&
           JugementExercice2::verbeColorie(colories, NombredeMotdanspron, NombredeMotdansAecrire);
}

QList<CadreExercice::LigneErreur> exercice2::lignesErreur() const {
    const Question& q = ctx().q;
    const QString espace = QStringLiteral(" ");
    // The words as French writes them, an elided one against the next ("Qu'il s'endorme").
    return {
        {texteConsigne + QStringLiteral(" :"), 0, 1},
        {QString(12, QLatin1Char(' ')) +
             accoleApresApostrophe(q.sujet + espace + q.reponseAttendue.trimmed() + espace +
                                   q.complement + espace),
         0, 0},
        {QStringLiteral("Ta réponse :        ") + accoleApresApostrophe(joint_), 1, 1},
        {QStringLiteral("Correction :         ") + accoleApresApostrophe(q.reponseAttendue), 2, 0},
    };
}

void exercice2::montrerCorrection() {
    Line1->hide();
    for (int k = 1; k <= labeler_.size(); ++k)
        effacer(k);
    // The pupil's colours are cleared first, then the words right after the subject's are coloured
    // red: the same range verbeColorie demands.
    for (int k = NombredeMotdanspron + 1; k <= NombredeMotdanspron + NombredeMotdansAecrire; ++k)
        colorier(k, QColor(255, 0, 0));
    consigne->setText(QStringLiteral("    Voici la correction. "));
    colorer(consigne, QPalette::WindowText, QColor(255, 0, 0));
    centrer(consigne, hautConsigne);
}

void exercice2::finirCorrection() {
    // Only the underline hidden by montrerCorrection is restored.
    Line1->show();
}

QStringList exercice2::choixProposes() const {
    return mots_;
}

CadreExercice::Reponse exercice2::reponseJuste() const {
    // The words the correction colours: the verb's, right after the subject's.
    Reponse r;
    // Indices are 0-based: a subject of 2 words and a verb of 1 give choix {2}, which is the third
    // label.
    for (int k = NombredeMotdanspron + 1; k <= NombredeMotdanspron + NombredeMotdansAecrire; ++k)
        if (k <= nombreDeMots()) r.choix << k - 1;
    return r;
}

void exercice2::donnerReponse(const Reponse& reponse) {
    for (int k = 1; k <= nombreDeMots(); ++k)
        if (estColorie(k) != reponse.choix.contains(k - 1)) appuyerSur(labeler(k));
}
