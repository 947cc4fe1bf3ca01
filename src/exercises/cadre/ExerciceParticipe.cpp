/*
 * Lays out, in twips on fixed rows, a window where an infinitive is turned into its past
 * participle in one text box. The derived exercise calls poserQuestion once the context's question
 * is ready, and supplies correction(), which the record lines, the in-window correction and
 * reponseJuste all share.
 */
#include "exercises/cadre/ExerciceParticipe.h"

#include "exercises/cadre/HabillageExercice.h"
#include "exercises/e06_participe_passe/JugementExercice6.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace HabillageExercice;

namespace {

// Rows of the window, in twips.
constexpr int hautConsigne = 150;
constexpr int hautPhrase = 720;
constexpr int hautFrame = 1380;
constexpr int hautTexte = 1620;
constexpr int largeurTexte = 5400;
constexpr int hauteurTexte = 600;
constexpr int hautBoutons = 2730;
} // namespace

ExerciceParticipe::ExerciceParticipe(Contexte& ctx, int numero, QWidget* parent,
                                     AfficheurStatut afficherStatut, const Apparence& apparence)
    : CadreExercice(ctx, numero, parent, std::move(afficherStatut)),
      texteConsigne_(apparence.consigne) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, apparence.fond);

    consigne = etiquette(this, QStringLiteral("consigne"), apparence.pointsConsigne,
                         apparence.couleurConsigne);
    consigne->setText(texteConsigne_);
    centrer(consigne, hautConsigne);

    phrase = etiquette(this, QStringLiteral("phrase"), 20.25, bleu);

    verbepp = new QLineEdit(this);
    verbepp->setObjectName(QStringLiteral("verbepp"));
    verbepp->setFont(arialGras(20.25));
    verbepp->setAlignment(Qt::AlignHCenter);
    // Centred: (8385 - 5400) / 2 gives a left edge of 1492 twips.
    Fenetres::placer(verbepp, (largeurFenetre - largeurTexte) / 2, hautTexte, largeurTexte,
                     hauteurTexte);

    Fenetres::placer(Frame1, 0, hautFrame, largeurFenetre, 75);
    Fenetres::placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    Fenetres::placer(Command2, 840, hautBoutons + 90, 1335, 450);
    // Its top is 330 twips above the button row, so the 870-twip picture ends at 3270, inside the
    // pencil's 2730 to 3345 span.
    Fenetres::placer(sourire, 6300, hautBoutons - 330, 870, 870);
    Fenetres::placer(Command1, 7440, hautBoutons, 735, 615);
}

void ExerciceParticipe::poserQuestion() {
    phrase->setText(ctx().q.infinitif);
    // centrer sizes the label to its text before centring it, so it must follow setText; a longer
    // infinitive would otherwise keep the old width.
    centrer(phrase, hautPhrase);
}

bool ExerciceParticipe::reponseDonnee() const {
    return JugementExercice6::reponseDonnee(verbepp->text());
}

QString ExerciceParticipe::texteRienRepondu() const {
    return QStringLiteral("Tu n'as rien écrit ! Recommence.");
}

QString ExerciceParticipe::titreRienRepondu() const {
    return QStringLiteral("Attention");
}

QList<CadreExercice::LigneErreur> ExerciceParticipe::lignesErreur() const {
    return {
        {texteConsigne_ + QString(6, QLatin1Char(' ')) + ctx().q.infinitif.toUpper(), 0, 1},
        {QStringLiteral("Ta réponse :        ") + verbepp->text(), 1, 1},
        {QStringLiteral("Correction:         ") + correction(), 2, 0},
    };
}

void ExerciceParticipe::montrerCorrection() {
    consigne->setText(QStringLiteral("Voici la correction :"));
    colorer(consigne, QPalette::WindowText, QColor(255, 0, 0));
    centrer(consigne, hautConsigne);
    colorer(verbepp, QPalette::Text, QColor(255, 0, 0));
    const QString juste = correction();
    // QLineEdit cuts setText to maxLength, so the limit is raised first when the participle is
    // longer than what the pupil could type.
    verbepp->setMaxLength(qMax(verbepp->maxLength(), int(juste.size())));
    verbepp->setText(juste);
}

void ExerciceParticipe::finirCorrection() {
    colorer(consigne, QPalette::WindowText, Fenetres::couleurBGR(blanc));
}

QWidget* ExerciceParticipe::zoneReponse() const {
    return verbepp;
}

CadreExercice::Reponse ExerciceParticipe::reponseJuste() const {
    // A typed answer: the text is the participle and no control is picked.
    return {correction(), {}};
}

void ExerciceParticipe::donnerReponse(const Reponse& reponse) {
    // Replaces whatever the box holds, as far as its length limit allows.
    ecrire(verbepp, reponse.texte);
}
