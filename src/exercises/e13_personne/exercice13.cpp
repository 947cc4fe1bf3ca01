/*
 * Builds the person window: six radio buttons in one exclusive QButtonGroup, with the button's id
 * and the loop index both equal to the person. The constructor draws a subject that differs from
 * the last four and stores its person in person_. personne_ holds the person chosen, aucune until
 * an option is turned on; each option reports to choisir through its toggled signal. Judging
 * compares the two values, and montrerCorrection leaves only the right option enabled.
 */
#include "exercises/e13_personne/exercice13.h"
#include "exercises/cadre/SansRepetition.h"

#include "exercises/cadre/HabillageExercice.h"
#include "exercises/e13_personne/JugementExercice13.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace HabillageExercice;
using Fenetres::enPixels;
using Fenetres::placer;

namespace {
// The last subjects of this exercise that are not drawn again (Niveau I has twelve).
constexpr int sujetsRetenus = 4;
// Kept as a constant because lignesErreur repeats it after the label shows the correction text.
const QString texteConsigne = QStringLiteral("Coche la personne correspondant à ce groupe sujet.");

// Rows of the window, in twips.
constexpr int hautConsigne = 120;
constexpr int hautSeparateur = 600;
constexpr int hautPronom = 720;
constexpr int hautPersonnes = 2040;
constexpr int hautBoutons = 3720;
} // namespace

exercice13::exercice13(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 13, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, fondGris);

    // The label is sized to its text before centrer, since centring uses its width.
    consigne0_ = etiquette(this, QStringLiteral("consigne0"), 14.25, grisFonce, true);
    consigne0_->setText(texteConsigne);
    ajuster(consigne0_);
    consigne0_->move(0, enPixels(hautConsigne));
    centrer(consigne0_);

    // The separator is the second frame of the array Frame1; the first holds the options.
    Frame1->setObjectName(QStringLiteral("Frame11"));
    placer(Frame1, 0, hautSeparateur, largeurFenetre, 75);

    pronom = etiquette(this, QStringLiteral("pronom"), 26.25, blanc);
    pronom->setWordWrap(true);
    pronom->setAlignment(Qt::AlignCenter);
    placer(pronom, 120, hautPronom, largeurFenetre - 240, 1260);

    cadrePersonnes = new QGroupBox(QStringLiteral("Personnes"), this);
    cadrePersonnes->setObjectName(QStringLiteral("Frame10"));
    cadrePersonnes->setFont(arialGras(12));
    placer(cadrePersonnes, 300, hautPersonnes, largeurFenetre - 600, 1500);
    // An exclusive group lets only one option be on, and the id given with each button is the
    // person.
    groupe_ = new QButtonGroup(this);
    // i runs 1..6 as the person. Example: i = 5 sits in the right column at x 4020, row (5 - 1) %
    // 3 = 1, so y 720.
    for (int i = 1; i <= 6; ++i) {
        auto* o = new QRadioButton(JugementExercice13::libelle(i), cadrePersonnes);
        o->setObjectName(QStringLiteral("Option1%1").arg(i));
        o->setFont(arialGras(12));
        colorerTexte(o, bleuPur());
        // The singular on the left, the plural on the right.
        placer(o, i <= 3 ? 240 : 4020, 360 + ((i - 1) % 3) * 360, 3600, 330);
        groupe_->addButton(o, i);
        // The array is zero-based, and Option1(i) subtracts one from the person.
        option1_[size_t(i - 1)] = o;
        // Only the option turned on calls choisir; the signal from the option turned off is
        // ignored.
        connect(o, &QRadioButton::toggled, this, [this, i](bool coche) {
            if (coche) choisir(i);
        });
    }

    placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    placer(Command2, 840, hautBoutons + 90, 1335, 450);
    placer(sourire, 6300, hautBoutons - 300, 870, 870);
    placer(Command1, 7500, hautBoutons, 735, 615);

    // The subject draw reads the tense: in the present it never gives the imperative's
    // subjects.
    Question& q = ctx.q;
    q.tempsDemande = Temps::present;
    // Both values are reset before the draw; person_ gets the drawn person afterwards.
    person_ = 0;
    personne_ = JugementExercice13::aucune;
    placerFenetre();
    Moteur m = ctx.moteur();
    SansRepetition::tirer(
        ctx.etat, QStringLiteral("sujets13"), sujetsRetenus, [&m] { tirerSujet(m); },
        [&q] { return q.sujet; });
    // Only the displayed text is reshaped; q.sujet stays as drawn, and the repetition check
    // compares that form.
    pronom->setText(JugementExercice13::sujetAffiche(q.sujet));
    person_ = q.numPersonne;
}

// Every option goes back to blue before the chosen one turns red, so at most one is red.
void exercice13::choisir(int i) {
    for (QRadioButton* o : option1_)
        colorerTexte(o, bleuPur());
    personne_ = i;
    colorerTexte(Option1(i), rouge());
}

bool exercice13::reponseDonnee() const {
    return personne_ != JugementExercice13::aucune;
}

QString exercice13::texteRienRepondu() const {
    return QStringLiteral("Tu as oublié d'indiquer une personne.");
}

QString exercice13::titreRienRepondu() const {
    return QStringLiteral("Attention !");
}

// estJuste refuses aucune, so no answer is never right.
bool exercice13::juger() {
    return JugementExercice13::estJuste(personne_, person_);
}

// libelle gives an empty string for aucune.
QList<CadreExercice::LigneErreur> exercice13::lignesErreur() const {
    return {
        {texteConsigne, 0, 1},
        {pronom->text(), 0, 0},
        {QStringLiteral("Ta réponse :        ") + JugementExercice13::libelle(personne_), 1, 1},
        {QStringLiteral("Correction:         ") + JugementExercice13::libelle(person_), 2, 0},
    };
}

void exercice13::montrerCorrection() {
    colorerTexte(consigne0_, bleuPur());
    consigne0_->setText(QStringLiteral("    Voici la correction. "));
    ajuster(consigne0_);
    centrer(consigne0_);
    // Only the right option stays usable, selected and red.
    groupe_->setExclusive(false);
    for (QRadioButton* o : option1_) {
        o->setChecked(false);
        colorerTexte(o, bleuPur());
        o->setEnabled(false);
    }
    groupe_->setExclusive(true);
    // A person outside 1..6 leaves every option disabled and none selected.
    if (person_ < 1 || person_ > 6) return;
    QRadioButton* juste = Option1(person_);
    juste->setEnabled(true);
    juste->setFocus();
    // Checking emits toggled, so choisir runs and personne_ becomes person_.
    juste->setChecked(true);
    colorerTexte(juste, rouge());
}

void exercice13::finirCorrection() {
    colorerTexte(consigne0_, blancPur());
}

// Index 0..5 is the person minus one.
QStringList exercice13::choixProposes() const {
    QStringList l;
    for (const QRadioButton* o : option1_)
        l << o->text();
    return l;
}

CadreExercice::Reponse exercice13::reponseJuste() const {
    // The option the correction leaves usable: the subject's person.
    Reponse r;
    // Example: person 4 gives choice 3.
    if (person_ >= 1 && person_ <= 6) r.choix << person_ - 1;
    return r;
}

void exercice13::donnerReponse(const Reponse& reponse) {
    if (reponse.choix.isEmpty()) return; // an option chosen stays so until another is
    // click() goes through toggled and choisir, like a pupil's click; an index out of range is
    // ignored.
    const int i = reponse.choix.last();
    if (i >= 0 && i < int(option1_.size())) option1_[size_t(i)]->click();
}
