/*
 * Builds exercise 5's window and runs one question. The constructor lays out the instruction, the
 * infinitive, the two sentence labels, the auxiliary list and the frame's buttons. poserQuestion
 * then fills them from the context's shared question, and it writes reponseAttendue there before
 * building the sentence. The sentence is split around the list: phrase_[0] holds its start, and
 * phrase_[1], which lies over the list's row, opens with enough spaces to clear the list. Judging,
 * the right answers and the correction text come from JugementExercice5, through the CadreExercice
 * overrides below.
 */
#include "exercises/e05_auxiliaire/exercice5.h"

#include "exercises/cadre/HabillageExercice.h"
#include "exercises/e05_auxiliaire/JugementExercice5.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QPushButton>
#include <algorithm>

using namespace HabillageExercice;
using Fenetres::enPixels;

namespace {
constexpr quint32 fondVert = 0x00C0FFC0;
constexpr quint32 gris = 0x00808080;

// Rows and columns of the window, in twips.
constexpr int hautConsigne = 150;
constexpr int hautFrame = 660;
constexpr int hautPhrase = 960;
constexpr int gauchePhrase = 1185;
constexpr int largeurPhrase = 10260;
constexpr int hauteurPhrase = 1050;
constexpr int largeurListe = 1725;
constexpr int hauteurListe = 480;
constexpr int ecartListe = 160;
constexpr int ecartConsigne = 80;
constexpr int hautBoutons = 1890;

const QString texteConsigne =
    QStringLiteral("Dans cette phrase, indique l'auxiliaire qui se conjugue avec le verbe :");
} // namespace

exercice5::exercice5(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 5, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, fondVert);

    consigne = etiquette(this, QStringLiteral("consigne"), 14.25, gris);
    consigne->setText(texteConsigne);
    Label1 = etiquette(this, QStringLiteral("Label1"), 14.25, bleu, true);

    // phrase_[0] is given no place here: poserQuestion moves it once its text is known, because
    // the list's left edge depends on its width.
    phrase_[0] = etiquette(this, QStringLiteral("phrase0"), 14.25, 0);
    phrase_[1] = etiquette(this, QStringLiteral("phrase1"), 14.25, 0);
    phrase_[1]->setWordWrap(true);
    phrase_[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The rest of the sentence lies over the list's row: clicks go through to the list.
    phrase_[1]->setAttribute(Qt::WA_TransparentForMouseEvents);
    Fenetres::placer(phrase_[1], gauchePhrase, hautPhrase, largeurPhrase, hauteurPhrase);

    choixAux = new QComboBox(this);
    choixAux->setObjectName(QStringLiteral("choixAux"));
    choixAux->setEditable(false);
    choixAux->setFont(arialGras(15.75));

    Fenetres::placer(Frame1, 0, hautFrame, largeurFenetre, 75);
    Fenetres::placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    Fenetres::placer(Command2, 840, hautBoutons + 90, 1335, 450);
    Fenetres::placer(sourire, 9600, hautBoutons - 330, 870, 870);
    Fenetres::placer(Command1, 10800, hautBoutons, 735, 615);

    placerFenetre();
    poserQuestion();
}

void exercice5::poserQuestion() {
    Question& q = ctx().q;
    Label1->setText(q.infinitif);
    ajuster(consigne, hautConsigne);
    ajuster(Label1, hautConsigne);
    // d is the width the instruction and the infinitive leave free. With an 8000-twip instruction
    // and a 1000-twip infinitive, d = 2880. The instruction then starts at 1440 - 80 = 1360, and
    // the infinitive at 1360 + 8000 + 80 = 9440.
    const int d = largeurFenetre - (largeurTwips(consigne) + largeurTwips(Label1));
    const int gaucheConsigne = d / 2 - ecartConsigne;
    consigne->move(enPixels(gaucheConsigne), consigne->y());
    Label1->move(enPixels(gaucheConsigne + largeurTwips(consigne) + ecartConsigne), Label1->y());

    // The participle shown carries the agreement the engine chose.
    q.reponseAttendue = JugementExercice5::verbeSansAuxiliaire(q);
    phrase_[0]->setText(JugementExercice5::debutPhrase(q));
    choixAux->addItem(JugementExercice5::auxiliaire(0));
    choixAux->addItem(JugementExercice5::auxiliaire(1));
    // No item is selected, so reponseDonnee stays false until the pupil picks one.
    choixAux->setCurrentIndex(-1);

    phrase_[0]->move(enPixels(gauchePhrase), 0);
    ajuster(phrase_[0], hautPhrase);
    // The list starts just after the beginning of the sentence. If phrase_[0] is 2000 twips wide,
    // the list's left edge is 1185 + 2000 + 160 = 3345.
    const int gaucheListe = gauchePhrase + largeurTwips(phrase_[0]) + ecartListe;
    // The list is taller than a line of the sentence: when the sentence wraps, its second
    // line would slip under the list, so the list rises until it ends where that line starts.
    const int hautSecondeLigne =
        hautPhrase + Fenetres::enTwips(QFontMetrics(phrase_[1]->font()).lineSpacing());
    // If a line of the sentence spans 330 twips, the second line starts at 1290, and the list's
    // top is min(900, 1290 - 480) = 810.
    const int hautListe = std::min(hautPhrase - 60, hautSecondeLigne - hauteurListe);
    Fenetres::placer(choixAux, gaucheListe, hautListe, largeurListe, hauteurListe);
    // Keeps the list above phrase_[1], which overlaps its row.
    choixAux->raise();
    // phrase_[1] starts at the same left edge as phrase_[0], so its spaces must cover both widths
    // plus the margin. With 2000 and 1725 twips, (2000 + 1725 + 300) / 75 = 53 spaces.
    const int espaces =
        JugementExercice5::nombreEspaces(largeurTwips(phrase_[0]), largeurTwips(choixAux));
    phrase_[1]->setText(JugementExercice5::finPhrase(q, espaces));
}

bool exercice5::reponseDonnee() const {
    return choixAux->currentIndex() >= 0;
}

QString exercice5::texteRienRepondu() const {
    return QStringLiteral("Tu n'as rien choisi !\r\n\r\n Recommence.");
}

QString exercice5::titreRienRepondu() const {
    return QStringLiteral("Attention");
}

bool exercice5::juger() {
    // The choice is kept in lower case for the "Ta réponse" row of lignesErreur. The judging
    // itself uses the item's index.
    choixEleve_ = choixAux->currentText().toLower();
    return JugementExercice5::estJuste(ctx().q, choixAux->currentIndex());
}

QList<CadreExercice::LigneErreur> exercice5::lignesErreur() const {
    const Question& q = ctx().q;
    // The sentence row puts a blank where the list stands. The correction row gives the right
    // auxiliary, then the whole sentence with that auxiliary conjugated.
    return {
        {texteConsigne + QString(5, QLatin1Char(' ')) + q.infinitif.toUpper(), 0, 1},
        {QString(9, QLatin1Char(' ')) + phrase_[0]->text() + QStringLiteral(" ________________ ") +
             phrase_[1]->text(),
         0, 0},
        {QStringLiteral("Ta réponse :        ") + choixEleve_, 1, 1},
        {QStringLiteral("Correction :         ") + JugementExercice5::correction(q) +
             QStringLiteral("     ") + JugementExercice5::phraseConjuguee(q),
         2, 0},
    };
}

void exercice5::montrerCorrection() {
    // After this, the list holds only the right auxiliary at index 0, so choixProposes and
    // reponseJuste see that single item.
    choixAux->clear();
    choixAux->addItem(JugementExercice5::correction(ctx().q));
    choixAux->setCurrentIndex(0);
    colorer(choixAux, QPalette::ButtonText, QColor(255, 0, 0));
    colorer(choixAux, QPalette::Text, QColor(255, 0, 0));
    consigne->setText(QStringLiteral("Voici la correction :") + QString(22, QLatin1Char(' ')));
    colorer(consigne, QPalette::WindowText, QColor(255, 0, 0));
    ajuster(consigne, hautConsigne);
    // The sentence as French writes it: the elision comes back before the list, and the
    // whole sentence with its auxiliary follows the heading instead of the infinitive.
    const Question& q = ctx().q;
    phrase_[0]->setText(JugementExercice5::debutPhraseCorrigee(q));
    ajuster(phrase_[0], hautPhrase);
    Label1->setText(JugementExercice5::phraseConjuguee(q));
    ajuster(Label1, hautConsigne);
    // Both x and width are already in pixels here, so no twip conversion is needed, unlike the
    // placing in poserQuestion.
    Label1->move(consigne->x() + consigne->width(), Label1->y());
}

void exercice5::finirCorrection() {
    // Turns the instruction, which montrerCorrection coloured red, white.
    colorer(consigne, QPalette::WindowText, Fenetres::couleurBGR(blanc));
}

QStringList exercice5::choixProposes() const {
    return elements(choixAux);
}

CadreExercice::Reponse exercice5::reponseJuste() const {
    Reponse r;
    // The list's items and the correction both come from JugementExercice5::auxiliaire, so an
    // exact match finds the item.
    const int i = choixProposes().indexOf(JugementExercice5::correction(ctx().q));
    if (i >= 0) r.choix << i;
    return r;
}

// The other auxiliary, where the verb takes both and the participle agrees with it.
QList<CadreExercice::Reponse> exercice5::autresReponsesJustes() const {
    const Reponse juste = reponseJuste();
    QList<Reponse> autres;
    // Skips the item reponseJuste gives and keeps any other item that estJuste admits, such as the
    // second auxiliary of a verb that takes both. Each such item becomes a Reponse with an empty
    // first member and that single index.
    for (int i = 0; i < choixAux->count(); ++i)
        if (!juste.choix.contains(i) && JugementExercice5::estJuste(ctx().q, i))
            autres << Reponse{{}, {i}};
    return autres;
}

void exercice5::donnerReponse(const Reponse& reponse) {
    choisirDansListe(choixAux, reponse);
}
