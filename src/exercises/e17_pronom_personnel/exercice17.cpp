/*
 * Builds the window of exercise 17. A subject that is not a personal pronoun is drawn and shown,
 * and the pupil picks, from eight pronouns, the one that replaces it. The admitted pronouns are
 * worked out once, into admis_, right after the draw, and juger, the error lines, the correction
 * and reponseJuste all read them. montrerCorrection replaces the list's items with those pronouns.
 */
#include "exercises/e17_pronom_personnel/exercice17.h"
#include "exercises/cadre/SansRepetition.h"

#include "exercises/cadre/HabillageExercice.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace HabillageExercice;

namespace {
// The last subjects of this exercise that are not drawn again (Niveau I has twelve).
constexpr int sujetsRetenus = 4;
constexpr quint32 grisMoyen = 0x00808080;

// Rows of the window, in twips.
constexpr int hautConsigne = 150;
constexpr int hautFrame = 690;
constexpr int hautSujet = 900;
constexpr int hautListe = 1800;
constexpr int largeurListe = 2700;
constexpr int hautBoutons = 2790;
} // namespace

exercice17::exercice17(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 17, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, fondGris);

    consigne = etiquette(this, QStringLiteral("consigne"), 14.25, grisMoyen, true);
    Label1 = etiquette(this, QStringLiteral("Label1"), 20.25, bleu);
    choixPron = listeDeroulante(this, QStringLiteral("choixPron"), 20.25);
    // The list is centred: its left edge is (largeurFenetre - 2700) / 2.
    Fenetres::placer(choixPron, (largeurFenetre - largeurListe) / 2, hautListe, largeurListe, 600);

    Fenetres::placer(Frame1, 0, hautFrame, largeurFenetre, 75);
    Fenetres::placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    Fenetres::placer(Command2, 840, hautBoutons + 90, 1335, 450);
    Fenetres::placer(sourire, largeurFenetre - 2200, hautBoutons - 300, 870, 870);
    Fenetres::placer(Command1, largeurFenetre - 1000, hautBoutons, 735, 615);

    // A subject of its own, never a personal pronoun.
    Moteur m = ctx.moteur();
    // The level is read from slot 2 for player 2 and from slot 1 for any other player; the second
    // lambda names the drawn subject.
    SansRepetition::tirer(
        ctx.etat, QStringLiteral("sujets17"),
        // Niveau I has only three such subjects: the last two are not drawn again.
        ctx.etat.difficulteJoueur[ctx.etat.joueurCourant == 2 ? 2 : 1] == Difficulte::NiveauI
            ? 2
            : sujetsRetenus,
        [&m] { PronomsExercice17::tirerSujetNonPronom(m); }, [&ctx] { return ctx.q.sujet; });
    // Computed after the draw, from the person and the agreements of the subject it left in ctx.q.
    admis_ = PronomsExercice17::pronomsAdmis(ctx.q.numPersonne, ctx.q.accordSujet);

    consigne->setText(QStringLiteral("A quel pronom personnel correspond ce groupe sujet :"));
    ajuster(consigne, 0, hautConsigne);
    centrer(consigne);
    Label1->setText(ctx.q.sujet);
    ajuster(Label1, 0, hautSujet);
    centrer(Label1);
    choixPron->addItems({QStringLiteral("je"), QStringLiteral("tu"), QStringLiteral("il"),
                         QStringLiteral("elle"), QStringLiteral("nous"), QStringLiteral("vous"),
                         QStringLiteral("ils"), QStringLiteral("elles")});
    // With no item current, reponseDonnee stays false until the pupil picks one.
    choixPron->setCurrentIndex(-1);
    placerFenetre();
}

bool exercice17::reponseDonnee() const {
    return choixPron->currentIndex() >= 0;
}

QString exercice17::texteRienRepondu() const {
    return QStringLiteral("Tu n'as rien choisi !\r\n\r\n Recommence.");
}

QString exercice17::titreRienRepondu() const {
    return QStringLiteral("Attention");
}

bool exercice17::juger() {
    // The choice is kept for lignesErreur, which shows it in capitals.
    choixEleve_ = choixPron->currentText();
    return PronomsExercice17::estJuste(choixEleve_, admis_);
}

QList<CadreExercice::LigneErreur> exercice17::lignesErreur() const {
    return {
        {consigne->text() + QStringLiteral("   ") + Label1->text(), 0, 1},
        {QStringLiteral("Ta réponse :        ") + choixEleve_.toUpper(), 1, 1},
        {QStringLiteral("Correction :         ") + PronomsExercice17::correction(admis_), 2, 0},
    };
}

void exercice17::montrerCorrection() {
    colorerTexte(consigne, rouge());
    colorerTexte(choixPron, rouge());
    consigne->setText(QStringLiteral(" Voici la correction "));
    ajuster(consigne, 0, hautConsigne);
    centrer(consigne);
    choixPron->clear();
    // The list now holds only the admitted pronouns, and index 0 shows admis_.premier.
    choixPron->addItems({admis_.premier, admis_.second});
    choixPron->setCurrentIndex(0);
}

void exercice17::finirCorrection() {
    colorerTexte(consigne, blancPur());
}

QWidget* exercice17::zoneReponse() const {
    return choixPron;
}

QStringList exercice17::choixProposes() const {
    return elements(choixPron);
}

CadreExercice::Reponse exercice17::reponseJuste() const {
    // The first pronoun the correction shows.
    Reponse r;
    // choixProposes reads the list's current items, which montrerCorrection replaces; before that,
    // premier is searched among the eight pronouns.
    const int i = choixProposes().indexOf(admis_.premier);
    if (i >= 0) r.choix << i;
    return r;
}

void exercice17::donnerReponse(const Reponse& reponse) {
    choisirDansListe(choixPron, reponse);
}
