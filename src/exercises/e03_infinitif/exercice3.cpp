/*
 * Shows exercise 3: the question's sentence with its conjugated verb, and a line edit where the
 * pupil types the infinitive, judged by JugementExercice3::estJuste. poserQuestion sets the
 * sentence from the Contexte's question and overwrites q.sujet with the subject as shown.
 * montrerCorrection writes the infinitive in red into the same edit. reponseJuste and
 * donnerReponse pass the answer as text.
 */
#include "exercises/e03_infinitif/exercice3.h"

#include "exercises/cadre/HabillageExercice.h"
#include "exercises/e01_conjuguer/JugementExercice1.h"
#include "exercises/e03_infinitif/JugementExercice3.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace HabillageExercice;

namespace {
// Colour values in the same BGR form as blanc, which finirCorrection passes to
// Fenetres::couleurBGR.
constexpr quint32 fondBleu = 0x00FF0000;
constexpr quint32 grisClair = 0x00E0E0E0;

// Rows of the window, in twips.
constexpr int hautConsigne = 150;
constexpr int hautFrame = 660;
constexpr int hautPhrase = 810;
constexpr int largeurPhrase = 9570;
constexpr int hauteurPhrase = 1230;
constexpr int hautTexte = 2190;
constexpr int largeurTexte = 4200;
constexpr int hauteurTexte = 510;
constexpr int hautBoutons = 3030;

const QString texteConsigne = QStringLiteral("Ecris le verbe de cette phrase à l'infinitif");
} // namespace

exercice3::exercice3(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 3, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, fondBleu);

    consigne = etiquette(this, QStringLiteral("consigne"), 14.25, grisClair);
    consigne->setText(texteConsigne);
    centrer(consigne, hautConsigne);

    phrase = etiquette(this, QStringLiteral("phrase"), 15.75, blanc);
    phrase->setWordWrap(true);
    // The label is centred across the window's width. Word wrap lets a long sentence take more
    // than one line inside its box.
    Fenetres::placer(phrase, (largeurFenetre - largeurPhrase) / 2, hautPhrase, largeurPhrase,
                     hauteurPhrase);

    verbeInf = new QLineEdit(this);
    verbeInf->setObjectName(QStringLiteral("verbeInf"));
    // The pupil may type at most 20 characters; montrerCorrection raises this limit for a longer
    // infinitive.
    verbeInf->setMaxLength(20);
    verbeInf->setFont(arialGras(15.75));
    verbeInf->setToolTip(QStringLiteral("Ecris ici le verbe"));
    Fenetres::placer(verbeInf, (largeurFenetre - largeurTexte) / 2, hautTexte, largeurTexte,
                     hauteurTexte);

    Fenetres::placer(Frame1, 0, hautFrame, largeurFenetre, 75);
    Fenetres::placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    Fenetres::placer(Command2, 840, hautBoutons + 90, 1335, 450);
    Fenetres::placer(sourire, 8000, hautBoutons - 330, 870, 870);
    Fenetres::placer(Command1, 9180, hautBoutons, 735, 615);

    placerFenetre();
    poserQuestion();
}

void exercice3::poserQuestion() {
    Question& q = ctx().q;
    // The subjunctive's "Que" becomes part of the subject, in the window and the record.
    q.sujet = JugementExercice3::sujetAffiche(q);
    phrase->setText(accoleApresApostrophe(JugementExercice3::phrase(q, q.sujet)));
    // aGauche measures the sentence before accoleApresApostrophe joins its elisions, so the
    // alignment rests on the unjoined length.
    phrase->setAlignment(
        (JugementExercice3::aGauche(q, q.sujet) ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop);
}

bool exercice3::reponseDonnee() const {
    // The trimming here is the one estJuste applies, so an answer counts as given exactly when
    // estJuste has text to compare.
    return !JugementExercice1::sansEspacesAutour(verbeInf->text()).isEmpty();
}

QString exercice3::texteRienRepondu() const {
    return QStringLiteral("Tu n'as rien écrit.");
}

QString exercice3::titreRienRepondu() const {
    return QStringLiteral("Attention !");
}

bool exercice3::juger() {
    return JugementExercice3::estJuste(ctx().q, verbeInf->text());
}

QList<CadreExercice::LigneErreur> exercice3::lignesErreur() const {
    return {
        {texteConsigne, 0, 1},
        {QString(6, QLatin1Char(' ')) + phrase->text(), 0, 0},
        {QStringLiteral("Ta réponse :        ") + verbeInf->text(), 1, 1},
        {QStringLiteral("Correction:         ") + ctx().q.infinitif, 2, 0},
    };
}

void exercice3::montrerCorrection() {
    consigne->setText(QStringLiteral("Voici la correction :"));
    colorer(consigne, QPalette::WindowText, QColor(255, 0, 0));
    centrer(consigne, hautConsigne);
    colorer(verbeInf, QPalette::Text, QColor(255, 0, 0));
    // The infinitive may be longer than what a pupil may type.
    verbeInf->setMaxLength(qMax(20, int(ctx().q.infinitif.size())));
    // This must follow setMaxLength, because a QLineEdit cuts any text set into it down to its
    // maximum length.
    verbeInf->setText(ctx().q.infinitif);
}

void exercice3::finirCorrection() {
    // Only the colour changes back; the consigne keeps the correction's text.
    colorer(consigne, QPalette::WindowText, Fenetres::couleurBGR(blanc));
}

QWidget* exercice3::zoneReponse() const {
    return verbeInf;
}

CadreExercice::Reponse exercice3::reponseJuste() const {
    // The infinitive as text, with no numbered choices; donnerReponse writes that text into the
    // edit.
    return {ctx().q.infinitif, {}};
}

void exercice3::donnerReponse(const Reponse& reponse) {
    ecrire(verbeInf, reponse.texte);
}
