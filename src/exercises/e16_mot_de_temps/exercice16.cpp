/*
 * Builds the window of exercise 16. A question is drawn at one of four tenses, and its sentence is
 * shown with a blank under a combo box of three time words. reponseDonnee needs an item chosen,
 * and juger stores that item and judges it with JugementExercice16. montrerCorrection shows the
 * reason and narrows the combo to the right word; finirCorrection turns the colours back and hides
 * the reason.
 */
#include "exercises/e16_mot_de_temps/exercice16.h"
#include "exercises/cadre/SansRepetition.h"

#include "exercises/cadre/HabillageExercice.h"
#include "exercises/e01_conjuguer/JugementExercice1.h"
#include "exercises/e16_mot_de_temps/JugementExercice16.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace HabillageExercice;
using Fenetres::enPixels;

namespace {

// Places, in twips.
constexpr int hautConsigne = 150;
constexpr int hautFrame = 690;
constexpr int gauchePhrase = 300;
constexpr int hautPhrase = 1020;
constexpr int hauteurPhrase = 780; // room for a second line
constexpr int hautRaison = 1890;
constexpr int hautBoutons = 2670;
} // namespace

exercice16::exercice16(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 16, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, fondGris);

    consigne = etiquette(this, QStringLiteral("consigne"), 14.25, blanc);
    Label1 = etiquette(this, QStringLiteral("Label1"), 15.75, grisFonce);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    Fenetres::placer(Label1, gauchePhrase, hautPhrase, largeurFenetre - 2 * gauchePhrase,
                     hauteurPhrase);
    choixPron = listeDeroulante(this, QStringLiteral("choixPron"), 15.75);
    Label2 = etiquette(this, QStringLiteral("Label2"), 12, bleu);
    // The reason label stays hidden until montrerCorrection fills it.
    Label2->hide();

    Fenetres::placer(Frame1, 0, hautFrame, largeurFenetre, 75);
    Fenetres::placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    Fenetres::placer(Command2, 840, hautBoutons + 90, 1335, 450);
    Fenetres::placer(sourire, largeurFenetre - 2200, hautBoutons - 300, 870, 870);
    Fenetres::placer(Command1, largeurFenetre - 1000, hautBoutons, 735, 615);

    placerFenetre();
    choixPron->addItems(
        {QStringLiteral("Hier"), QStringLiteral("Aujourd'hui"), QStringLiteral("Demain")});
    // With no item current, reponseDonnee stays false until the pupil picks one.
    choixPron->setCurrentIndex(-1);

    // A question of its own, at one of the four tenses a time word tells apart; the flag
    // goes down again when the window unloads.
    ctx.q.quatreTemps = 1;
    Moteur m = ctx.moteur();
    // The sentence below, the judging and the correction all read ctx.q after this draw.
    SansRepetition::question(m);

    consigne->setText(QStringLiteral("Mets le mot qui convient devant cette phrase"));
    ajuster(consigne, 0, hautConsigne);
    centrer(consigne);
    Label1->setText(
        JugementExercice16::phrase(ctx.q.sujet, ctx.q.reponseAttendue, ctx.q.complement));

    // The list stands over the blank at the start of the sentence; should it be wider
    // than the blank, the sentence moves right so that its comma stays visible.
    const int blanc26 =
        QFontMetrics(Label1->font()).horizontalAdvance(QString(26, QLatin1Char(' ')));
    const int largeurListe = qMax(blanc26, choixPron->sizeHint().width());
    // The list sits 4 pixels above the sentence's top, at its left edge.
    choixPron->setGeometry(enPixels(gauchePhrase), enPixels(hautPhrase) - 4, largeurListe,
                           choixPron->sizeHint().height());
    // If the blank measures 200 pixels and the list needs 230, the sentence moves 30 pixels right;
    // when the list is narrower, largeurListe equals blanc26 and the sentence stays put.
    Label1->move(Label1->x() + largeurListe - blanc26, Label1->y());
    // The width is then cut so that the right margin stays gauchePhrase.
    Label1->resize(width() - Label1->x() - enPixels(gauchePhrase), Label1->height());
    // Raised so that the list is drawn over the sentence's blank.
    choixPron->raise();
}

bool exercice16::reponseDonnee() const {
    // Index -1 means no item is chosen.
    return choixPron->currentIndex() >= 0;
}

QString exercice16::texteRienRepondu() const {
    return QStringLiteral("Tu n'as rien choisi !\r\n\r\n Recommence.");
}

QString exercice16::titreRienRepondu() const {
    return QStringLiteral("Attention");
}

bool exercice16::juger() {
    // The choice is kept for lignesErreur, which shows it in capitals.
    choixEleve_ = choixPron->currentText();
    return JugementExercice16::estJuste(ctx().q.tempsDemande, choixEleve_);
}

QList<CadreExercice::LigneErreur> exercice16::lignesErreur() const {
    const Question& q = ctx().q;
    return {
        {QStringLiteral("Mets le mot qui convient devant cette phrase"), 0, 1},
        {QString(18, QLatin1Char('_')) + JugementExercice1::sansEspacesAutour(Label1->text()), 0,
         0},
        {QStringLiteral("Ta réponse :        ") + choixEleve_.toUpper(), 1, 1},
        {QStringLiteral("Correction:         Il fallait choisir :  ") +
             JugementExercice16::motsDeLaCorrection(q.tempsDemande) + QStringLiteral("     car ") +
             JugementExercice16::raison(q.infinitif, q.tempsDemande),
         2, 0},
    };
}

void exercice16::montrerCorrection() {
    const Question& q = ctx().q;
    Label2->setText(JugementExercice16::raison(q.infinitif, q.tempsDemande));
    ajuster(Label2, gauchePhrase, hautRaison);
    Label2->show();
    colorerTexte(consigne, rouge());
    colorerTexte(choixPron, rouge());
    consigne->setText(QStringLiteral(" Voici la correction "));
    ajuster(consigne, 0, hautConsigne);
    centrer(consigne);
    // The combo keeps only motJuste's word, even at the passé composé; Label2's reason lists both
    // words.
    seulChoix(choixPron, JugementExercice16::motJuste(q.tempsDemande));
}

void exercice16::finirCorrection() {
    colorerTexte(consigne, Fenetres::couleurBGR(blanc));
    colorerTexte(choixPron, Fenetres::couleurBGR(blanc));
    Label2->hide();
}

QWidget* exercice16::zoneReponse() const {
    return choixPron;
}

QStringList exercice16::choixProposes() const {
    return elements(choixPron);
}

CadreExercice::Reponse exercice16::reponseJuste() const {
    Reponse r;
    // This is the index of the first right word among the combo's items; -1 leaves choix empty.
    const int i = choixProposes().indexOf(JugementExercice16::motJuste(ctx().q.tempsDemande));
    if (i >= 0) r.choix << i;
    return r;
}

QList<CadreExercice::Reponse> exercice16::autresReponsesJustes() const {
    QList<Reponse> autres;
    const QStringList mots = JugementExercice16::motsJustes(ctx().q.tempsDemande);
    // mid(1) skips the word that reponseJuste gives. Only the passé composé leaves one,
    // Aujourd'hui, which is index 1 among Hier, Aujourd'hui, Demain.
    for (const QString& mot : mots.mid(1)) {
        const int i = choixProposes().indexOf(mot);
        if (i >= 0) autres << Reponse{{}, {i}};
    }
    return autres;
}

void exercice16::donnerReponse(const Reponse& reponse) {
    choisirDansListe(choixPron, reponse);
}
