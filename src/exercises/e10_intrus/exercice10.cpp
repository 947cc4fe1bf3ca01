/*
 * Runs exercise 10's window: an instruction, four clickable words and a hidden explanation. On
 * load it draws a verb group, picks one of that group's sets without repeating the last two shown,
 * and fills the words through chosons, which keeps the odd word's index in bono_. A click paints
 * one word red and stores its index in justesse_; abcd_ records that a click happened, and juger
 * compares justesse_ with bono_. The correction clears the pupil's red, writes the odd word in red
 * and shows the explanation. justesse_ starts at 8, outside 0..3, so the code that reads it first
 * checks its range.
 */
#include "exercises/e10_intrus/exercice10.h"
#include "exercises/cadre/SansRepetition.h"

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
// Also the first line of the record written by lignesErreur, so the window and the record give the
// same instruction.
const QString texteConsigne = QStringLiteral("Colorie l'intrus en rouge.");

// Rows of the window, in twips.
constexpr int hautConsigne = 120;
constexpr int hautSeparateur = 570;
constexpr int gaucheMots = 1860;
// One row per word label, top to bottom; the four labels share the left edge gaucheMots.
constexpr int hautsMots[4] = {720, 1215, 1695, 2190};
constexpr int hautBoutons = 3240;

// Sets the palette's Window role; it only shows because each label fills its background
// (setAutoFillBackground(true)).
void fondMot(QLabel* l, const QColor& couleur) {
    colorer(l, QPalette::Window, couleur);
}
} // namespace

exercice10::exercice10(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 10, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, fondGris);

    consigne = etiquette(this, QStringLiteral("consigne"), 15.75, blanc, true);
    consigne->setAlignment(Qt::AlignCenter);
    consigne->move(0, enPixels(hautConsigne));
    placer(Frame1, 0, hautSeparateur, largeurFenetre, 75);

    for (int i = 0; i < 4; ++i) {
        auto* v = new ZoneCliquable(this);
        v->setObjectName(QStringLiteral("verbe%1").arg(i));
        v->setTextFormat(Qt::PlainText);
        v->setFont(arialGras(15.75));
        v->setAlignment(Qt::AlignCenter);
        v->setFrameStyle(QFrame::Box | QFrame::Plain);
        v->setLineWidth(1);
        v->setAutoFillBackground(true);
        // The system's window colours: black on white.
        fondMot(v, blancPur());
        colorerTexte(v, noirPur());
        v->move(enPixels(gaucheMots), enPixels(hautsMots[i]));
        // i is captured by value, so each label reports its own index 0..3 to cliquer.
        connect(v, &ZoneCliquable::clique, this, [this, i] { cliquer(i); });
        verbe_[size_t(i)] = v;
    }

    Label1 = etiquette(this, QStringLiteral("Label1"), 9.75, 0x000000FF);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    placer(Label1, 165, 2655, 4605, 495);

    placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    placer(Command2, 840, hautBoutons + 90, 1335, 450);
    placer(sourire, 3960, hautBoutons - 300, 870, 870);
    placer(Command1, 5280, hautBoutons, 735, 615);

    // Loading.
    Label1->hide();
    consigne->setText(texteConsigne);
    ajuster(consigne);
    centrer(consigne);
    // abcd_ 0 means nothing clicked yet; justesse_ 8 matches no label, so the record shows an
    // empty answer and the correction clears no background.
    abcd_ = 0;
    justesse_ = 8;
    Moteur m = ctx.moteur();
    // Runs before the draw below, which reads the group code from ctx.q to choose the range of
    // sets.
    tirerGroupe(m);
    placerFenetre();
    ctx.p.reinitialiserHasard();
    // A group's sets are few (five to eight): only the last two are not drawn again.
    SansRepetition::tirer(
        ctx.etat, QStringLiteral("series10"), 2,
        [this, &ctx] {
            // For group "c" the range is 17..21; a random value of 0.4 gives floor(17 + 0.4 * 5) =
            // 19.
            numeroSerie_ = IntrusExercice10::serieTiree(IntrusExercice10::plage(ctx.q.codeGroupe),
                                                        ctx.p.aleatoire());
        },
        [this] { return QString::number(numeroSerie_); });
    // serie falls back to set 1 for any number outside 1..21.
    const SerieIntrus& s = IntrusExercice10::serie(numeroSerie_);
    chosons(s.mot(0), s.mot(1), s.mot(2), s.mot(3), s.intrus, s.texteExplication());
}

// std::array::at throws std::out_of_range for an index outside 0..3.
QLabel* exercice10::verbe(int i) const {
    return verbe_.at(size_t(i));
}

void exercice10::chosons(const QString& mot0, const QString& mot1, const QString& mot2,
                         const QString& mot3, int intrus, const QString& korekxion) {
    const QString mots[4] = {mot0, mot1, mot2, mot3};
    for (int i = 0; i < 4; ++i) {
        verbe_[size_t(i)]->setText(IntrusExercice10::texteMot(mots[i]));
        ajuster(verbe_[size_t(i)]);
    }
    // Clamped so that verbe(bono_), used by the record and the correction, stays inside the four
    // labels: an intrus of 5 becomes 3, and -1 becomes 0.
    bono_ = qBound(0, intrus, 3);
    Label1->setText(korekxion);
}

void exercice10::cliquer(int i) {
    // Once the correction shows, the words no longer answer.
    if (ctx().etat.reponseFausse != 0) return;
    abcd_ = 1;
    // Every word goes back to white before the clicked one turns red, so at most one word is red
    // and a second click moves the choice.
    for (ZoneCliquable* v : verbe_)
        fondMot(v, blancPur());
    fondMot(verbe_[size_t(i)], rouge());
    // The last click alone is the answer.
    justesse_ = i;
}

// Stays false until the first click.
bool exercice10::reponseDonnee() const {
    return abcd_ != 0;
}

QString exercice10::texteRienRepondu() const {
    return QStringLiteral("Tu n'as rien choisi !");
}

QString exercice10::titreRienRepondu() const {
    return QStringLiteral("Attention");
}

bool exercice10::juger() {
    return justesse_ == bono_;
}

QList<CadreExercice::LigneErreur> exercice10::lignesErreur() const {
    QStringList mots;
    for (const ZoneCliquable* v : verbe_)
        mots << v->text();
    // Left empty while justesse_ still holds its load value 8.
    const QString choisi = justesse_ >= 0 && justesse_ < 4 ? verbe(justesse_)->text() : QString();
    return {
        {texteConsigne, 0, 1},
        {mots.join(QStringLiteral("    ")), 0, 0},
        {QStringLiteral("Ta réponse :        ") + choisi, 1, 1},
        {QStringLiteral("Correction:         ") + verbe(bono_)->text() + QStringLiteral("     (") +
             Label1->text() + QStringLiteral(")"),
         2, 0},
    };
}

void exercice10::montrerCorrection() {
    colorerTexte(consigne, bleuPur());
    consigne->setText(QStringLiteral("Voici la correction."));
    ajuster(consigne);
    centrer(consigne);
    Label1->show();
    // The pupil's red background is removed first, so the only red left is the odd word's text.
    if (justesse_ >= 0 && justesse_ < 4) fondMot(verbe(justesse_), blancPur());
    colorerTexte(verbe(bono_), rouge());
}

void exercice10::finirCorrection() {
    colorerTexte(verbe(bono_), blancPur());
}

// The texts in label order, so index i here is label i, the index used by reponseJuste and
// donnerReponse.
QStringList exercice10::choixProposes() const {
    QStringList l;
    for (const ZoneCliquable* v : verbe_)
        l << v->text();
    return l;
}

// The odd word's index is the only choice.
CadreExercice::Reponse exercice10::reponseJuste() const {
    return {{}, {bono_}};
}

void exercice10::donnerReponse(const Reponse& reponse) {
    // Only the last index counts, since at most one word can be red; an index outside the labels
    // is ignored.
    if (reponse.choix.isEmpty()) return; // a word coloured stays so until another is
    const int i = reponse.choix.last();
    if (i >= 0 && i < int(verbe_.size())) appuyerSur(verbe_[size_t(i)]);
}
