/*
 * Builds exercise 1's window, fills it from the context's current question, and implements
 * CadreExercice's hooks for judging, error lines, correction and given answers. Labels are sized
 * to their text by ajuster, and their left edges come from DispositionExercice1::calculer inside
 * disposer. The constructor creates and places the widgets, clears the second line, then calls
 * poserQuestion, which ends in disposer. Each change to the text box calls ajusterSaisie, which
 * resizes the box and runs disposer again. The complement's text moves between complementlb and
 * Label1 depending on the layout chosen.
 */
#include "exercises/e01_conjuguer/Exercice1.h"

#include "exercises/e01_conjuguer/DispositionExercice1.h"
#include "exercises/e01_conjuguer/JugementExercice1.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

using Fenetres::enPixels;
using Fenetres::enTwips;

namespace {
constexpr quint32 fondGris = 0x00C0C0C0;
constexpr quint32 grisFonce = 0x00404040;
constexpr quint32 bleu = 0x00FF0000;

// Rows of the window, in twips.
constexpr int hautConsigne = 105;
constexpr int hautSecondeLigne = 450;
constexpr int hautFrame = 840;
constexpr int hautPhrase = 1080;
constexpr int hauteurPhrase = 450;
constexpr int hautLabel1 = 1560;
constexpr int hautBoutons = 1860;

// A palette is copied, one role changed and set back whole, so the widget's other colours are
// kept.
void colorer(QWidget* w, QPalette::ColorRole role, const QColor& couleur) {
    QPalette pal = w->palette();
    pal.setColor(role, couleur);
    w->setPalette(pal);
}

// The label is parented to the window, which owns it. Plain text keeps a subject or complement
// from being read as markup.
QLabel* etiquette(QWidget* parent, const QString& nom, qreal points, quint32 couleur) {
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setFont(CadreExercice::arialGras(points));
    l->setContentsMargins(0, 0, 0, 0);
    l->setMargin(0);
    colorer(l, QPalette::WindowText, Fenetres::couleurBGR(couleur));
    return l;
}

// An auto-sized label: as wide as its text in its own font (an empty text is 0 wide).
void ajuster(QLabel* l, int hautTwips) {
    // Keeps x and converts the top from twips; it must run after setText, since the width comes
    // from the current text.
    const QFontMetrics m(l->font());
    l->setGeometry(l->x(), enPixels(hautTwips), m.horizontalAdvance(l->text()), m.height());
}

// Widgets are sized in pixels, but DispositionExercice1 works in twips.
int largeurTwips(const QWidget* w) {
    return enTwips(w->width());
}
} // namespace

Exercice1::Exercice1(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 1, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Fenetres::couleurBGR(fondGris));
    setPalette(fond);

    consigne_[0] = etiquette(this, QStringLiteral("consigne0"), 12, grisFonce);
    consigne_[1] = etiquette(this, QStringLiteral("consigne1"), 12, bleu);
    consigne_[2] = etiquette(this, QStringLiteral("consigne2"), 12, grisFonce);
    Label2 = etiquette(this, QStringLiteral("Label2"), 12, grisFonce);
    personne = etiquette(this, QStringLiteral("personne"), 12, bleu);

    // Right-aligned so the subject ends against the text box.
    pronomLb = etiquette(this, QStringLiteral("pronomLb"), 14.25, 0);
    pronomLb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ecrisVerbeTxt = new QLineEdit(this);
    ecrisVerbeTxt->setObjectName(QStringLiteral("ecrisVerbeTxt"));
    // Room for the subject typed before the longest form (Annie, Corinne et Jeanne ont
    // grimpé): the judging admits it.
    ecrisVerbeTxt->setMaxLength(JugementExercice1::longueurMaximale());
    ecrisVerbeTxt->setFont(arialGras(14.25));
    ecrisVerbeTxt->setToolTip(QStringLiteral("Ecris ici le verbe"));
    // Placed at x 0 and 60 twips above the label row; disposer sets its real left edge.
    Fenetres::placer(ecrisVerbeTxt, 0, hautPhrase - 60, largeurTexte, hauteurPhrase);
    complementlb = etiquette(this, QStringLiteral("complementlb"), 14.25, 0);
    Label1 = etiquette(this, QStringLiteral("Label1"), 14.25, 0);

    // Widgets shared with the frame are positioned in twips for this window's size.
    Fenetres::placer(Frame1, 0, hautFrame, largeurFenetre, 75);
    Fenetres::placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    Fenetres::placer(Command2, 840, hautBoutons + 90, 1335, 450);
    Fenetres::placer(sourire, 9390, hautBoutons - 300, 870, 870);
    Fenetres::placer(Command1, 10560, hautBoutons, 735, 615);

    // Loading: the instruction's second line and the moved complement start empty.
    personne->clear();
    Label2->clear();
    Label1->clear();
    placerFenetre();
    poserQuestion();
    // Connected after the question is laid out. From here on, every text change, including setText
    // in montrerCorrection, resizes the box.
    connect(ecrisVerbeTxt, &QLineEdit::textChanged, this, &Exercice1::ajusterSaisie);
}

void Exercice1::ajusterSaisie() {
    // The box grows with what is typed, so that the pupil sees the whole answer, and the
    // sentence is laid out again around it; it keeps its first width at least and never
    // passes the window's edge.
    QStyleOptionFrame option;
    // Initialised from the box so the style sizes it with the box's own state and font.
    option.initFrom(ecrisVerbeTxt);
    const QMargins marges = ecrisVerbeTxt->textMargins() + ecrisVerbeTxt->contentsMargins();
    const int texte = QFontMetrics(ecrisVerbeTxt->font()).horizontalAdvance(ecrisVerbeTxt->text()) +
                      4 + 1 + marges.left() + marges.right(); // the line's inner margin, the cursor
    // The style turns the content width into the whole widget width, frame included.
    const int besoin = ecrisVerbeTxt->style()
                           ->sizeFromContents(QStyle::CT_LineEdit, &option,
                                              QSize(texte, ecrisVerbeTxt->height()), ecrisVerbeTxt)
                           .width();
    // The cap depends on the subject's current width; with a 2000-twip subject it is
    // 11535-240-2000-80 = 9215 twips.
    const int plusLarge = enPixels(DispositionExercice1::largeurSaisieMaximale(
        largeurFenetre, largeurTwips(pronomLb)));
    // The width is clamped between the first width (3300 twips) and the cap, so a short answer
    // never shrinks the box.
    const int largeur = std::max(enPixels(largeurTexte), std::min(besoin, plusLarge));
    // An unchanged width skips the re-layout.
    if (largeur == ecrisVerbeTxt->width()) return;
    ecrisVerbeTxt->resize(largeur, ecrisVerbeTxt->height());
    // A complement pushed below is brought back first, so disposer measures it again and may
    // return it to the sentence line once the box shrinks.
    if (complementlb->text().isEmpty() && !Label1->text().isEmpty()) {
        complementlb->setText(Label1->text());
        Label1->clear();
    }
    disposer();
}

void Exercice1::poserQuestion() {
    const Question& q = ctx().q;
    pronomLb->setText(JugementExercice1::sujetAffiche(q));
    if (q.tempsDemande == Temps::imperatif) {
        personne->setText(q.personneImperatif);
        Label2->setText(QStringLiteral("à la "));
    }
    consigne_[0]->setText(QStringLiteral("Conjugue le verbe "));
    consigne_[1]->setText(q.infinitif);
    consigne_[2]->setText(q.tempsDemande);
    complementlb->setText(q.complement);
    // Comes after all texts are set, because ajuster measures the current text.
    disposer();
}

void Exercice1::disposer() {
    // Every width must be measured before it is read into Largeurs below.
    for (QLabel* l : consigne_)
        ajuster(l, hautConsigne);
    ajuster(Label2, hautSecondeLigne);
    ajuster(personne, hautSecondeLigne);
    ajuster(pronomLb, hautPhrase);
    ajuster(complementlb, hautPhrase);

    DispositionExercice1::Largeurs l;
    l.fenetre = largeurFenetre;
    l.pronom = largeurTwips(pronomLb);
    l.texte = largeurTwips(ecrisVerbeTxt);
    l.complement = largeurTwips(complementlb);
    for (int i = 0; i < 3; ++i)
        l.consigne[i] = largeurTwips(consigne_[size_t(i)]);
    l.label2 = largeurTwips(Label2);
    const DispositionExercice1 d = DispositionExercice1::calculer(l);

    pronomLb->move(enPixels(d.gauchePronom), pronomLb->y());
    ecrisVerbeTxt->move(enPixels(d.gaucheTexte), ecrisVerbeTxt->y());
    // Label1 takes the text, and complementlb is emptied and measured again at width 0.
    if (d.complementDessous) {
        Label1->setText(complementlb->text());
        complementlb->clear();
        ajuster(complementlb, hautPhrase);
        ajuster(Label1, hautLabel1);
        // Under the sentence, from where the text box starts; a long complement is moved
        // back to the left so that its end stays inside the window.
        const int marge = enPixels(120);
        // Starts under the text box, but moves left far enough that Label1's right edge stays a
        // margin inside the window, and never goes left of the margin.
        const int gauche =
            std::max(marge, std::min(enPixels(d.gaucheTexte),
                                     enPixels(largeurFenetre) - marge - Label1->width()));
        Label1->move(gauche, Label1->y());
    } else {
        complementlb->move(enPixels(d.gaucheComplement), complementlb->y());
    }
    for (int i = 0; i < 3; ++i)
        consigne_[size_t(i)]->move(enPixels(d.gaucheConsigne[i]), consigne_[size_t(i)]->y());
    Label2->move(enPixels(d.gaucheLabel2), Label2->y());
    personne->move(enPixels(d.gauchePersonne), personne->y());
}

// An answer made only of blanks counts as nothing written.
bool Exercice1::reponseDonnee() const {
    return !JugementExercice1::sansEspacesAutour(ecrisVerbeTxt->text()).isEmpty();
}

QString Exercice1::texteRienRepondu() const {
    return QStringLiteral("Tu n'as rien écrit !  Recommence.");
}

QString Exercice1::titreRienRepondu() const {
    return QStringLiteral("Attention");
}

bool Exercice1::juger() {
    return JugementExercice1::estJuste(ctx().q, ecrisVerbeTxt->text());
}

// Each line carries its text, a colour code and a third value. NoteSuivi reads colour 1 as the
// given answer and colour 2 as the expected one, taking the text after the colon. The 25
// underscores mark where the verb goes.
QList<CadreExercice::LigneErreur> Exercice1::lignesErreur() const {
    const QString espace = QStringLiteral(" ");
    return {
        {consigne_[0]->text() + espace + consigne_[1]->text() + espace + consigne_[2]->text() +
             espace + Label2->text() + espace + personne->text(),
         0, 1},
        {QString(9, QLatin1Char(' ')) + pronomLb->text() + QString(25, QLatin1Char('_')) +
             complementlb->text() + espace + Label1->text(),
         0, 0},
        {QStringLiteral("Ta réponse :       ") + ecrisVerbeTxt->text(), 1, 1},
        {QStringLiteral("Correction :       ") + ctx().q.reponseAttendue, 2, 0},
    };
}

void Exercice1::montrerCorrection() {
    // The answer is shown in red until finirCorrection sets it back to black.
    colorer(ecrisVerbeTxt, QPalette::Text, QColor(255, 0, 0));
    // The expected answer may be longer than what a pupil may type.
    ecrisVerbeTxt->setMaxLength(
        qMax(JugementExercice1::longueurMaximale(), int(ctx().q.reponseAttendue.size())));
    // This also emits textChanged, so ajusterSaisie widens the box to show the whole correction.
    ecrisVerbeTxt->setText(ctx().q.reponseAttendue);
}

void Exercice1::finirCorrection() {
    colorer(ecrisVerbeTxt, QPalette::Text, QColor(0, 0, 0));
}

void Exercice1::avantAide() {
    Command2->setToolTip(infobulleAide);
}

QWidget* Exercice1::zoneReponse() const {
    return ecrisVerbeTxt;
}

// Blanks around the expected answer are removed; the second member is left empty.
CadreExercice::Reponse Exercice1::reponseJuste() const {
    return {JugementExercice1::sansEspacesAutour(ctx().q.reponseAttendue), {}};
}

void Exercice1::donnerReponse(const Reponse& reponse) {
    ecrire(ecrisVerbeTxt, reponse.texte);
}
