/*
 * Builds and drives exercise 9's window: a three-part heading, a row of clickable word labels for
 * a freshly drawn sentence, and the tense under the separator. tirerQuestion draws the question
 * while avoiding the imperative. It adds the subjunctive prefix when needed, then creates the word
 * labels and places them with PhraseExercice9::disposition. A label's background fill is its
 * selection state. cliquer and the correction set it; reponse, juger and donnerReponse read it.
 * Words are numbered from 1 in the window, while Reponse::choix counts from 0.
 */
#include "exercises/e09_groupe_sujet/exercice9.h"
#include "exercises/cadre/SansRepetition.h"

#include "exercises/cadre/HabillageExercice.h"
#include "exercises/e09_groupe_sujet/PhraseExercice9.h"
#include "exercises/cadre/MilieuDeLigne.h"
#include "exercises/cadre/PrefixeSubjonctif.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"
#include "state/ui/ZoneCliquable.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace HabillageExercice;
using Fenetres::enPixels;
using Fenetres::enTwips;
using Fenetres::placer;

namespace {
// Rows of the window, in twips.
constexpr int hautConsigne = 105;
constexpr int hautSeparateur = 480;
constexpr int hautLabel1 = 570;
constexpr int hautBoutons = 2100;
} // namespace

exercice9::exercice9(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 9, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, fondGris);

    consigne_[0] = etiquette(this, QStringLiteral("consigne0"), 14.25, blanc, true);
    consigne_[1] = etiquette(this, QStringLiteral("consigne1"), 14.25, bleu, true);
    consigne_[2] = etiquette(this, QStringLiteral("consigne2"), 14.25, blanc, true);
    consigne_[0]->setText(QStringLiteral("Clique avec la souris sur le"));
    consigne_[1]->setText(QStringLiteral("groupe sujet"));
    consigne_[2]->setText(QStringLiteral("de cette phrase"));
    // The total width includes an 80-twip gap after each piece, the last one too, and the row is
    // centred on that total.
    int largeur = 0;
    for (QLabel* l : consigne_) {
        ajuster(l);
        largeur += l->width() + enPixels(80);
    }
    int gauche = (width() - largeur) / 2;
    for (QLabel* l : consigne_) {
        l->move(gauche, enPixels(hautConsigne));
        gauche += l->width() + enPixels(80);
    }
    placer(Frame1, 0, hautSeparateur, largeurFenetre, 75);

    // The subjunctive's prefix stands on the sentence's line, before the subject, in the
    // words' size: "Qu'" is written against the word it is elided before.
    ifque = etiquette(this, QStringLiteral("ifque"), 14.25, noir, true);
    ifque->hide();
    Label1 = etiquette(this, QStringLiteral("Label1"), 9, noir);
    Label1->setAlignment(Qt::AlignCenter);
    // Only the height is fixed here; tirerQuestion centres Label1 once its text is set.
    Label1->move(0, enPixels(hautLabel1));

    placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    placer(Command2, 840, hautBoutons + 90, 1335, 450);
    placer(sourire, 9600, hautBoutons - 300, 870, 870);
    placer(Command1, 10800, hautBoutons, 735, 615);

    tirerQuestion();
}

void exercice9::tirerQuestion() {
    Question& q = ctx().q;
    Moteur m = ctx().moteur();
    // The board's question is replaced; a sentence without subject is never shown.
    SansRepetition::question(m);
    // Up to essaisSansImperatif - 1 further draws are tried while the drawn tense is the
    // imperative.
    for (int essai = 1; essai < essaisSansImperatif && q.tempsDemande == Temps::imperatif; ++essai)
        genererQuestion(m);
    if (q.tempsDemande == Temps::imperatif) {
        // Only the imperative is chosen: the same kind of verb, in the present.
        const int garder = q.garderTemps;
        q.tempsDemande = Temps::present;
        q.personneImperatif.clear();
        q.garderTemps = 1;
        genererQuestion(m);
        q.garderTemps = garder;
    }

    QString prefixe;
    if (q.tempsDemande == Temps::subjonctif) {
        PrefixeSubjonctif p{QStringLiteral(" Il faut que")};
        prefixe = p.prefixeSubjonctif(q.sujet);
        // When the prefix leaves the subject uncapitalised, q.sujet itself is rewritten. Judging,
        // the correction and the error lines then all use that form.
        if (p.sujetMajuscule == 0) q.sujet = MilieuDeLigne::ecrire(q.sujet);
    }
    // "Il faut qu'" or "Que", without the blanks around it.
    const QString prefixeVu = prefixe.trimmed();
    ifque->setText(prefixeVu);
    ajuster(ifque);
    ifque->setVisible(!prefixeVu.isEmpty());

    const QStringList mots =
        PhraseExercice9::mots(PhraseExercice9::phrase(q.sujet, q.reponseAttendue, q.complement));
    nombreMots_ = int(mots.size());
    nombreMotsSujet_ = PhraseExercice9::nombreMotsSujet(q.sujet);
    // At least nombreLabels labels are created; those beyond the sentence's words stay hidden and
    // add no width.
    const int nombre = qMax(nombreLabels, nombreMots_);
    // The line's pieces: the prefix (when there is one), then the words.
    const int avant = prefixeVu.isEmpty() ? 0 : 1;
    QStringList morceaux;
    QList<int> largeurs;
    if (avant) {
        // Its letters' own width: the label is a little wider, for the lean of the italic,
        // and the subject would stand that much apart from "qu'".
        morceaux << prefixeVu;
        largeurs << enTwips(QFontMetrics(ifque->font()).horizontalAdvance(prefixeVu));
    }
    morceaux << mots;
    for (int k = 0; k < nombre; ++k) {
        auto* l = new ZoneCliquable(this);
        l->setObjectName(QStringLiteral("labeler%1").arg(k + 1));
        l->setTextFormat(Qt::PlainText);
        l->setFont(arialGras(14.25));
        l->setAutoFillBackground(false);
        colorerTexte(l, noirPur());
        l->hide();
        // Labels report 1-based word numbers, matching labeler, selectionne and juger.
        connect(l, &ZoneCliquable::clique, this, [this, k] { cliquer(k + 1); });
        labeler_.push_back(l);
        if (k < nombreMots_) {
            l->setText(mots.at(k));
            ajuster(l);
            l->show();
            largeurs << enTwips(l->width());
        }
    }
    // Passing the pieces lets disposition keep "qu'" against the subject, and move the pair to a
    // new line together.
    const QList<QPoint> coins = PhraseExercice9::disposition(largeurs, largeurFenetre, morceaux);
    if (avant) ifque->move(enPixels(coins.at(0).x()), enPixels(coins.at(0).y()));
    for (int k = 0; k < nombreMots_; ++k)
        labeler_[size_t(k)]->move(enPixels(coins.at(k + avant).x()),
                                  enPixels(coins.at(k + avant).y()));

    // The tense shown is the question's final one, after any fallback to the present.
    Label1->setText(QStringLiteral("Le verbe est conjugué ") + q.tempsDemande);
    ajuster(Label1);
    centrer(Label1);
    placerFenetre();
}

QLabel* exercice9::labeler(int k) const {
    // k is 1-based, so word 1 is labeler_[0].
    return labeler_.at(size_t(k - 1));
}

bool exercice9::selectionne(int k) const {
    // Selection has no separate state: the label's background fill is the selection.
    return labeler(k)->autoFillBackground();
}

void exercice9::selectionner(int k, bool oui, const QColor& couleur) {
    QLabel* l = labeler(k);
    l->setAutoFillBackground(oui);
    // The colour is only set when selecting; deselecting just stops the fill.
    if (oui) colorer(l, QPalette::Window, couleur);
    l->update();
}

void exercice9::cliquer(int k) {
    // At any time, even under the correction: it only changes the colours.
    selectionner(k, !selectionne(k), blancPur());
}

QString exercice9::reponse() const {
    QStringList choisis;
    // Words are collected in sentence order, so the text follows the sentence whatever order they
    // were clicked in.
    for (int k = 1; k <= nombreMots_; ++k)
        if (selectionne(k)) choisis << labeler(k)->text();
    return PhraseExercice9::reponse(choisis);
}

bool exercice9::reponseDonnee() const {
    // With nothing selected, reponse is empty, and the "forgot" message is shown instead of
    // judging.
    return !reponse().isEmpty();
}

QString exercice9::texteRienRepondu() const {
    return QStringLiteral("Tu as oublié de colorier le sujet de la phrase.");
}

QString exercice9::titreRienRepondu() const {
    return QStringLiteral("Attention !");
}

bool exercice9::juger() {
    QList<int> choisis;
    for (int k = 1; k <= nombreMots_; ++k)
        if (selectionne(k)) choisis << k;
    // The text check catches wrong or missing words; the position check catches the right text
    // picked elsewhere. In "nous nous levions", selecting only word 2 matches the subject "nous"
    // as text, but gives {2} instead of {1}.
    return PhraseExercice9::estJuste(reponse(), ctx().q.sujet) &&
           PhraseExercice9::sujetColorie(choisis, nombreMotsSujet_);
}

QList<CadreExercice::LigneErreur> exercice9::lignesErreur() const {
    const Question& q = ctx().q;
    const QString espace = QStringLiteral(" ");
    return {
        {QStringLiteral("Clique avec la souris sur le") + espace + QStringLiteral("groupe sujet") +
             espace + QStringLiteral("de cette phrase") + QStringLiteral(" :"),
         0, 1},
        {QString(12, QLatin1Char(' ')) +
             accoleApresApostrophe(q.sujet + espace + q.reponseAttendue.trimmed() + espace +
                                   q.complement + espace),
         0, 0},
        {QStringLiteral("Ta réponse :        ") + reponse(), 1, 1},
        {QStringLiteral("Correction :         ") + q.sujet, 2, 0},
    };
}

void exercice9::montrerCorrection() {
    // Every label is cleared first, hidden ones included, so that only the subject's words end up
    // red.
    for (int k = 1; k <= int(labeler_.size()); ++k)
        selectionner(k, false, blancPur());
    // qMin keeps the loop within the sentence if the subject counts more words than were shown.
    for (int k = 1; k <= qMin(nombreMotsSujet_, nombreMots_); ++k)
        selectionner(k, true, rouge());
    consigne_[0]->hide();
    consigne_[2]->hide();
    colorerTexte(consigne_[1], rouge());
    consigne_[1]->setText(QStringLiteral("Voici la correction. "));
    ajuster(consigne_[1]);
    // Alone on its line, the heading is centred.
    centrer(consigne_[1]);
}

void exercice9::finirCorrection() {
    // Shows again the two heading pieces that montrerCorrection hid.
    consigne_[0]->show();
    consigne_[2]->show();
}

QStringList exercice9::choixProposes() const {
    QStringList l;
    for (int k = 1; k <= nombreMots_; ++k)
        l << labeler(k)->text();
    return l;
}

CadreExercice::Reponse exercice9::reponseJuste() const {
    // The words the correction shows on red: the first ones, those of the subject.
    Reponse r;
    for (int k = 1; k <= qMin(nombreMotsSujet_, nombreMots_); ++k)
        r.choix << k - 1;
    return r;
}

void exercice9::donnerReponse(const Reponse& reponse) {
    for (int k = 1; k <= nombreMots_; ++k)
        if (selectionne(k) != reponse.choix.contains(k - 1)) appuyerSur(labeler(k));
}
