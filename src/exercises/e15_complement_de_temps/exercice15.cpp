/*
 * Builds the window of exercise 15, draws a time complement and lets the pupil mark its time on a
 * slider that starts with no handle. A click on the slider, a click on a caption and the arrow
 * keys all end in deplacer while enQuestion holds. deplacer shows the handle, and montrerSelection
 * then highlights the chosen caption and loads its picture. The frame's hooks read the slider
 * afterwards: reponseDonnee asks whether a mark shows, juger compares it with the drawn time, and
 * montrerCorrection moves it to the right mark.
 */
#include "exercises/e15_complement_de_temps/exercice15.h"
#include "exercises/cadre/SansRepetition.h"

#include "exercises/e15_complement_de_temps/ComplementsExercice15.h"
#include "exercises/e15_complement_de_temps/CurseurTemps.h"
#include "exercises/cadre/HabillageExercice.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"
#include "state/ui/ZoneCliquable.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

using namespace HabillageExercice;
using Fenetres::enPixels;
namespace C15 = ComplementsExercice15;

namespace {

// Places, in twips.
constexpr int hautConsigne = 120;
constexpr int hauteurConsigne = 750;
constexpr int hautLigne1 = 930;
constexpr int hautComplement = 1140;
constexpr int hautCurseur = 1950;
constexpr int hauteurCurseur = 1500;
constexpr int gaucheCurseur = 1500;
constexpr int gaucheLibelles = 2100;
// The captions stand at hautCurseur + i × 525, that is at 1950, 2475 and 3000 twips, one beside
// each mark.
constexpr int ecartLibelles = 525;
constexpr int gauchePicture1 = 4800;
constexpr int cotePicture1 = 1560;
constexpr int hautBoutons = 3690;
} // namespace

exercice15::exercice15(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 15, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, fondGris);
    bouj_ = 0; // no time chosen yet

    // This window is separated by two lines rather than the frame's separator.
    Frame1->hide();
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line2 = new QFrame(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    for (QFrame* l : {Line1, Line2}) {
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Plain);
        colorer(l, QPalette::WindowText, Fenetres::couleurBGR(blanc));
    }
    Fenetres::placer(Line1, 0, hautLigne1, largeurFenetre, 15);
    // The second line is 60 twips below the first, so the two make a double rule across the full
    // width.
    Fenetres::placer(Line2, 0, hautLigne1 + 60, largeurFenetre, 15);

    consigne = etiquette(this, QStringLiteral("consigne"), 14.25, blanc, true);
    consigne->setWordWrap(true);
    consigne->setAlignment(Qt::AlignCenter);
    Fenetres::placer(consigne, 300, hautConsigne, largeurFenetre - 600, hauteurConsigne);

    verbe_ = etiquette(this, QStringLiteral("verbe0"), 18, noir);
    verbe_->setFrameShape(QFrame::Box);
    // A framed label indents its text by default, which would push the end of the longest
    // complements out of the box; the spaces around the text are margin enough.
    verbe_->setIndent(0);

    Slider1 = new CurseurTemps(this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setAccessibleName(QStringLiteral("Ta réponse : le moment, du passé au futur"));
    // Marks 1..nombreTemps stand for times 0..2 as t + 1; a page step of 1 lets a click on the
    // groove move only one mark.
    Slider1->setRange(1, C15::nombreTemps);
    Slider1->setPageStep(1);
    Slider1->setTickPosition(QSlider::TicksBothSides);
    Slider1->setTickInterval(1);
    // Position 1, the past, at the top.
    Slider1->setInvertedAppearance(true);
    // With the controls inverted as well, the keys and the wheel move in the same direction as the
    // inverted picture.
    Slider1->setInvertedControls(true);
    Fenetres::placer(Slider1, gaucheCurseur, hautCurseur, 450, hauteurCurseur);

    for (int i = 0; i < C15::nombreTemps; ++i) {
        auto* l = new ZoneCliquable(this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setTextFormat(Qt::PlainText);
        l->setFont(arialGras(18));
        l->setText(C15::libelle(i + 1));
        ajuster(l, gaucheLibelles, hautCurseur + i * ecartLibelles);
        // A caption acts only during the question, and i + 1 turns its 0-based index into a slider
        // mark.
        connect(l, &ZoneCliquable::clique, this, [this, i] {
            if (enQuestion()) deplacer(i + 1);
        });
        label1_[size_t(i)] = l;
    }

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Fenetres::placer(Picture1, gauchePicture1, hautCurseur - 60, cotePicture1, cotePicture1);

    Fenetres::placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    Fenetres::placer(Command2, 840, hautBoutons + 90, 1335, 450);
    Fenetres::placer(sourire, largeurFenetre - 2200, hautBoutons - 300, 870, 870);
    Fenetres::placer(Command1, largeurFenetre - 1000, hautBoutons, 735, 615);

    // The draw: a time, then one of its complements.
    C15::Tirage tirage;
    // tirage is captured by reference, so the draw that SansRepetition::tirer runs leaves its
    // result here; the second lambda hands back the drawn complement.
    SansRepetition::tirer(
        ctx.etat, QStringLiteral("complements15"), 5, [&] { tirage = C15::tirer(ctx.p); },
        [&tirage] { return tirage.complement; });
    // The correction text is fixed now from the time 0..2, so that lignesErreur can use it later.
    TtpS_ = tirage.temps;
    copoi_ = C15::correction(TtpS_);
    valer_ = tirage.complement;
    consigne->setText(
        QStringLiteral("Déplace le curseur pour indiquer le temps de ce complément de temps :"));
    verbe_->setText(QStringLiteral(" ") + valer_ + QStringLiteral(" "));
    // ajuster sizes the label to its text, the frame width is then added on both sides, and
    // centrer comes last so that it centres the final width.
    ajuster(verbe_, 0, hautComplement);
    // The box's lines take a pixel on each side.
    verbe_->resize(verbe_->width() + 2 * verbe_->frameWidth(),
                   verbe_->height() + 2 * verbe_->frameWidth());
    centrer(verbe_);

    placerFenetre();
    // This first call runs with position 0: no caption is highlighted and no picture is loaded.
    montrerSelection();

    // QSlider itself still emits valueChanged, for example for keys while it has focus or for a
    // drag once a handle shows. During the question such moves go through deplacer; afterwards the
    // slider is put back on TtpS_ + 1.
    connect(Slider1, &QSlider::valueChanged, this, [this](int) {
        if (enQuestion()) {
            deplacer(Slider1->value());
        } else {
            // After the correction the slider stays on the right time.
            Slider1->montrerPosition(TtpS_ + 1);
        }
    });
    connect(Slider1, &CurseurTemps::marqueDesignee, this, [this](int position) {
        if (enQuestion()) deplacer(position);
    });
    // These shortcuts work even while the slider has no focus; from position 0 either key gives
    // mark 1.
    auto* haut = new QShortcut(QKeySequence(Qt::Key_Up), this);
    connect(haut, &QShortcut::activated, this, [this] {
        if (enQuestion()) deplacer(C15::monter(Slider1->position()));
    });
    auto* bas = new QShortcut(QKeySequence(Qt::Key_Down), this);
    connect(bas, &QShortcut::activated, this, [this] {
        if (enQuestion()) deplacer(C15::descendre(Slider1->position()));
    });
}

bool exercice15::enQuestion() const {
    // Input counts only at the question step and only while no wrong answer is recorded in the
    // state.
    return ctx().etat.reponseFausse == 0 && etape() == Etape::Question;
}

void exercice15::deplacer(int position) {
    bouj_ = position;
    // montrerPosition blocks signals, so the valueChanged handler does not call deplacer again.
    Slider1->montrerPosition(position);
    montrerSelection();
}

void exercice15::montrerSelection() {
    const int position = Slider1->position();
    // The highlight is green while reponseFausse is 0 and red once it is not.
    const QColor surligne = ctx().etat.reponseFausse == 0 ? QColor(0, 255, 0) : QColor(255, 0, 0);
    for (int i = 0; i < C15::nombreTemps; ++i) {
        ZoneCliquable* l = label1_[size_t(i)];
        // Position 0 matches no index, so every caption loses its fill; turning autofill off
        // removes an earlier highlight.
        const bool choisi = i == position - 1;
        l->setAutoFillBackground(choisi);
        if (choisi) colorer(l, QPalette::Window, surligne);
    }
    // No time chosen yet: no picture either.
    image_ = position > 0 ? C15::image(position) : QString();
    if (image_.isEmpty())
        Picture1->clear();
    else
        Picture1->setPixmap(Fenetres::image(ctx().etat.cheminAppli, image_, Picture1->size()));
}

bool exercice15::reponseDonnee() const {
    // False until deplacer or montrerPosition has shown a mark.
    return Slider1->aUnePosition();
}

QString exercice15::texteRienRepondu() const {
    return QStringLiteral("Tu as oublié de déplacer le curseur.");
}

QString exercice15::titreRienRepondu() const {
    return QStringLiteral("Attention !");
}

bool exercice15::juger() {
    // Compares the slider's mark (1..3) with the drawn time (0..2); the two are on different
    // scales and estJuste relates them.
    return C15::estJuste(Slider1->position(), TtpS_);
}

QList<CadreExercice::LigneErreur> exercice15::lignesErreur() const {
    // Reads the pupil's mark; montrerCorrection moves the slider to TtpS_ + 1.
    const QString tempo = C15::reponse(Slider1->position());
    return {
        {consigne->text() + QStringLiteral(" ") + verbe_->text(), 0, 1},
        {QStringLiteral("Ta réponse :        ") + tempo, 1, 1},
        {QStringLiteral("Correction :         ") + copoi_, 2, 0},
    };
}

void exercice15::montrerCorrection() {
    // tempo_ keeps the pupil's answer text, read before the slider is moved.
    tempo_ = C15::reponse(Slider1->position());
    colorerTexte(consigne, QColor(255, 0, 0));
    consigne->setText(QStringLiteral("    Voici la correction. "));
    // For the future, t = 2, the handle goes to mark 3, the bottom one.
    Slider1->montrerPosition(TtpS_ + 1);
    montrerSelection();
}

QStringList exercice15::choixProposes() const {
    QStringList l;
    for (const ZoneCliquable* m : label1_)
        l << m->text();
    return l;
}

// choix holds TtpS_, 0..2, which is also the index in label1_ of the caption for mark TtpS_ + 1,
// so donnerReponse presses that caption.
CadreExercice::Reponse exercice15::reponseJuste() const {
    // The mark the correction moves the slider to.
    return {{}, {TtpS_}};
}

void exercice15::donnerReponse(const Reponse& reponse) {
    if (reponse.choix.isEmpty()) return; // a time shown cannot be taken back
    // Only the last choice counts, and an index outside 0..2 is ignored.
    const int i = reponse.choix.last();
    if (i >= 0 && i < int(label1_.size())) appuyerSur(label1_[size_t(i)]);
}
