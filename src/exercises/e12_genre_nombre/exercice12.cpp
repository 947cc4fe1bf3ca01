/*
 * Builds the gender-and-number window, draws a subject that JugementExercice12 accepts, and works
 * out from it, once, the subject's accords, the boxes the correction ticks and the expected text.
 * The CadreExercice overrides then read the four check boxes through cochees() and compare them
 * with those stored values, so every judgement and correction depends on the draw made in the
 * constructor. Box index i is the same slot in JugementExercice12::Cases, in Reponse::choix and in
 * choixProposes().
 */
#include "exercises/e12_genre_nombre/exercice12.h"
#include "exercises/cadre/SansRepetition.h"

#include "exercises/cadre/HabillageExercice.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace HabillageExercice;
using Fenetres::enPixels;
using Fenetres::placer;

namespace {
// The last subjects of this exercise that are not drawn again (Niveau I has twelve, ten
// of which the exercise asks).
constexpr int sujetsRetenus = 4;
// Draws of a subject before the exercise takes "Il", which it always may ask.
constexpr int essaisSujet = 100;
// Subject number handed straight to poserSujet when the draws keep giving subjects the exercise
// does not ask.
constexpr int sujetDeRepli = 3;
// Kept apart from the label because lignesErreur repeats the instruction even after
// montrerCorrection has replaced the label's text.
const QString texteConsigne = QStringLiteral("Coche le genre et le nombre de ce groupe sujet.");

// Rows of the window, in twips.
constexpr int hautConsigne = 120;
constexpr int hautSeparateur = 600;
constexpr int hautPronom = 780;
constexpr int hautCadres = 2220;
constexpr int hautBoutons = 3540;

// The group box becomes a Qt child of parent, which deletes it; its object name is the frame name
// the window's other parts use.
QGroupBox* cadre(QWidget* parent, const QString& nom, const QString& titre) {
    auto* g = new QGroupBox(titre, parent);
    g->setObjectName(nom);
    g->setFont(CadreExercice::arialGras(12));
    return g;
}
} // namespace

exercice12::exercice12(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 12, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, fondGris);

    consigne0_ = etiquette(this, QStringLiteral("consigne0"), 15.75, blanc, true);
    consigne0_->setText(texteConsigne);
    ajuster(consigne0_);
    consigne0_->move(0, enPixels(hautConsigne));
    centrer(consigne0_);

    // In this window the separator is Frame3: Frame1 and Frame2 are the two frames of
    // boxes.
    Frame1->setObjectName(QStringLiteral("Frame3"));
    // A full-width strip, 75 twips high, under the instruction.
    placer(Frame1, 0, hautSeparateur, largeurFenetre, 75);

    // The label is wrapped and keeps 120 twips on each side, so a long noun group breaks onto a
    // second line instead of overflowing.
    pronom = etiquette(this, QStringLiteral("pronom"), 27.75, bleu);
    pronom->setWordWrap(true);
    pronom->setAlignment(Qt::AlignCenter);
    placer(pronom, 120, hautPronom, largeurFenetre - 240, 1320);

    cadreGenre = cadre(this, QStringLiteral("Frame1"), QStringLiteral("Genre"));
    cadreNombre = cadre(this, QStringLiteral("Frame2"), QStringLiteral("Nombre"));
    placer(cadreGenre, 600, hautCadres, 3480, 1140);
    placer(cadreNombre, 4620, hautCadres, 3480, 1140);
    // The order fixes the indices: 0 and 1 go in the "Genre" frame, 2 and 3 in "Nombre". Because
    // cochees() copies box i into Cases slot i, it must match the order of JugementExercice12's
    // Masculin, Feminin, Singulier and Pluriel.
    const char* textes[4] = {"Masculin ", "Féminin ", "Singulier", "Pluriel"};
    for (int i = 0; i < 4; ++i) {
        QGroupBox* parentCase = i < 2 ? cadreGenre : cadreNombre;
        auto* c = new QCheckBox(QString::fromUtf8(textes[i]), parentCase);
        c->setObjectName(QStringLiteral("Check1%1").arg(i));
        c->setFont(arialGras(12));
        colorerTexte(c, noirPur());
        // i % 2 sets the row within each frame: boxes 0 and 2 sit at 360 twips, boxes 1 and 3 at
        // 720.
        placer(c, 300, 360 + (i % 2) * 360, 2880, 330);
        check1_[size_t(i)] = c;
    }

    placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    placer(Command2, 840, hautBoutons + 90, 1335, 450);
    placer(sourire, 6600, hautBoutons - 300, 870, 870);
    placer(Command1, 7800, hautBoutons, 735, 615);

    // The subject draw reads the tense: in the present it never gives the imperative's
    // subjects.
    Question& q = ctx.q;
    q.tempsDemande = Temps::present;
    placerFenetre();
    Moteur m = ctx.moteur();
    // The second lambda gives the text the repetition check compares, so two draws of the same
    // subject count as one, whatever their number.
    SansRepetition::tirer(
        ctx.etat, QStringLiteral("sujets12"), sujetsRetenus,
        [&m, &q] {
            tirerSujet(m);
            // The counter starts at 1 because one draw is already made, so at most essaisSujet
            // draws happen in all, and the loop stops at the first subject sujetDemande accepts.
            for (int essai = 1; essai < essaisSujet && !JugementExercice12::sujetDemande(q.numSujet);
                 ++essai)
                tirerSujet(m);
            // If the last draw is still refused, the fallback subject replaces it, so the window
            // never shows a subject the exercise does not ask.
            if (!JugementExercice12::sujetDemande(q.numSujet)) poserSujet(m.etat, q, sujetDeRepli);
        },
        [&q] { return q.sujet; });
    pronom->setText(q.sujet);
    // Each value is built from the one before, and all three must be set before any judging or
    // correction reads them.
    accords_ = JugementExercice12::accordsEnseignes(q.numSujet, q.accordSujet);
    admises_ = JugementExercice12::admises(accords_);
    attendu_ = JugementExercice12::ecrire(admises_);
}

// A snapshot of the four boxes, in index order.
JugementExercice12::Cases exercice12::cochees() const {
    JugementExercice12::Cases c{};
    for (int i = 0; i < 4; ++i)
        c[size_t(i)] = check1_[size_t(i)]->isChecked();
    return c;
}

// Both checks must pass, so a tick in only one frame counts as no answer.
bool exercice12::reponseDonnee() const {
    const JugementExercice12::Cases c = cochees();
    return JugementExercice12::genreIndique(c) && JugementExercice12::nombreIndique(c);
}

// Gender is checked first, so with both frames empty the message names only the gender.
QString exercice12::texteRienRepondu() const {
    if (!JugementExercice12::genreIndique(cochees()))
        return QStringLiteral("Tu as oublié d'indiquer le GENRE.");
    return QStringLiteral("Tu as oublié d'indiquer le NOMBRE.");
}

QString exercice12::titreRienRepondu() const {
    return QStringLiteral("Attention !");
}

// The judgement uses the subject's accords, not the boxes the correction ticks.
bool exercice12::juger() {
    return JugementExercice12::estJuste(cochees(), accords_);
}

// The answer line writes the boxes ticked now with the same ecrire used for attendu_, so the two
// lines read alike.
QList<CadreExercice::LigneErreur> exercice12::lignesErreur() const {
    return {
        {texteConsigne, 0, 1},
        {pronom->text(), 0, 0},
        {QStringLiteral("Ta réponse :        ") + JugementExercice12::ecrire(cochees()).mots, 1, 1},
        {QStringLiteral("Correction:         ") + attendu_.mots, 2, 0},
    };
}

// Every box is cleared first so that only the admitted ones end ticked and red. Boxes left
// unticked keep their colour until avantAide.
void exercice12::montrerCorrection() {
    colorerTexte(consigne0_, rouge());
    consigne0_->setText(QStringLiteral("    Voici la correction. "));
    ajuster(consigne0_);
    centrer(consigne0_);
    for (QCheckBox* c : check1_)
        c->setChecked(false);
    for (int i = 0; i < 4; ++i) {
        if (!admises_[size_t(i)]) continue;
        check1_[size_t(i)]->setChecked(true);
        colorerTexte(check1_[size_t(i)], rouge());
    }
}

// Only the colour is restored; the instruction keeps its correction text.
void exercice12::finirCorrection() {
    colorerTexte(consigne0_, blancPur());
}

// Undoes the red that montrerCorrection gave the admitted boxes.
void exercice12::avantAide() {
    for (QCheckBox* c : check1_)
        colorerTexte(c, noirPur());
}

// The list is in box order, so choice i in a Reponse names box i.
QStringList exercice12::choixProposes() const {
    QStringList l;
    for (const QCheckBox* c : check1_)
        l << c->text();
    return l;
}

CadreExercice::Reponse exercice12::reponseJuste() const {
    // The boxes the correction ticks.
    Reponse r;
    for (int i = 0; i < 4; ++i)
        if (admises_[size_t(i)]) r.choix << i;
    return r;
}

// Example: with masculine, feminine and singular admitted, this returns {Masculin, Singulier} and
// {Feminin, Singulier}. With a single gender admitted, it returns an empty list.
QList<CadreExercice::Reponse> exercice12::autresReponsesJustes() const {
    // A subject of both genders is right with either gender alone, its number kept.
    QList<Reponse> autres;
    if (!admises_[JugementExercice12::Masculin] || !admises_[JugementExercice12::Feminin])
        return autres;
    for (int genre : {int(JugementExercice12::Masculin), int(JugementExercice12::Feminin)}) {
        Reponse r;
        r.choix << genre;
        for (int i = JugementExercice12::Singulier; i <= JugementExercice12::Pluriel; ++i)
            if (admises_[size_t(i)]) r.choix << i;
        autres << r;
    }
    return autres;
}

// Only boxes whose state differs are clicked, since a click toggles. With boxes 0 and 3 ticked and
// choices {0, 2}, boxes 2 and 3 are clicked.
void exercice12::donnerReponse(const Reponse& reponse) {
    for (int i = 0; i < 4; ++i)
        if (check1_[size_t(i)]->isChecked() != reponse.choix.contains(i)) check1_[size_t(i)]->click();
}
