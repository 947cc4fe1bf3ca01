#include "exercises/e04_temps/exercice4.h"

#include "exercises/cadre/HabillageExercice.h"
#include "exercises/e04_temps/JugementExercice4.h"
#include "help/Contexte.h"
#include "help/TableCorrection.h"
#include "state/ui/Fenetres.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>

using namespace HabillageExercice;

namespace {
constexpr quint32 fondJaune = 0x0000FFFF;

// Rows of the window, in twips.
constexpr int hautLabel1 = 150;
constexpr int hautFrame = 630;
constexpr int hautPhrase = 780;
constexpr int largeurPhrase = 8955;
constexpr int hauteurPhrase = 1185;
constexpr int hautListe = 2070;
constexpr int largeurListe = 4500;
constexpr int hauteurListe = 480;
constexpr int hautBoutons = 2880;
// The correction table's top (twips) and the gap left under it.
constexpr int hautTable = 200;
constexpr int ecartSousLaTable = 50;

const QString texteConsigne = QStringLiteral("Indique à quel temps est le verbe de cette phrase");
} // namespace

exercice4::exercice4(Contexte& ctx, QWidget* parent, AfficheurStatut afficherStatut)
    : CadreExercice(ctx, 4, parent, std::move(afficherStatut)) {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    fond(this, fondJaune);

    Label1 = etiquette(this, QStringLiteral("Label1"), 14.25, 0);
    Label1->setText(texteConsigne);
    centrer(Label1, hautLabel1);

    phrase = etiquette(this, QStringLiteral("phrase"), 18, 0);
    phrase->setWordWrap(true);
    Fenetres::placer(phrase, (largeurFenetre - largeurPhrase) / 2, hautPhrase, largeurPhrase,
                     hauteurPhrase);

    choixtemps = new QComboBox(this);
    choixtemps->setObjectName(QStringLiteral("choixtemps"));
    choixtemps->setEditable(false);
    choixtemps->setFont(arialGras(14.25));
    choixtemps->setToolTip(QStringLiteral("fais ton choix"));
    Fenetres::placer(choixtemps, (largeurFenetre - largeurListe) / 2, hautListe, largeurListe,
                     hauteurListe);

    Fenetres::placer(Frame1, 0, hautFrame, largeurFenetre, 75);
    Fenetres::placer(iconeSaisie, 150, hautBoutons + 60, 510, 510);
    Fenetres::placer(Command2, 840, hautBoutons + 90, 1335, 450);
    Fenetres::placer(sourire, 7500, hautBoutons - 330, 870, 870);
    Fenetres::placer(Command1, 8640, hautBoutons, 735, 615);

    const int joueur = ctx.etat.joueurCourant == 2 ? 2 : 1;
    choixtemps->addItems(JugementExercice4::libellesChoisis(ctx.etat.notionsChoisies[joueur]));
    choixtemps->setCurrentIndex(-1);
    placerFenetre();
    poserQuestion();
}

void exercice4::poserQuestion() {
    Question& q = ctx().q;
    // The subjunctive's "Que" becomes part of the subject, in the window and the record.
    q.sujet = JugementExercice4::sujetAffiche(q);
    const QString texte = accoleApresApostrophe(JugementExercice4::phrase(q, q.sujet));
    phrase->setText(texte);
    phrase->setAlignment((JugementExercice4::aGauche(texte) ? Qt::AlignLeft : Qt::AlignHCenter) |
                         Qt::AlignTop);
    // The longest sentences take three lines at the usual size and their last line would
    // be cut by the box: the letters get smaller until the whole sentence fits.
    for (qreal points = 18; points >= 12; points -= 0.75) {
        phrase->setFont(arialGras(points));
        if (phrase->heightForWidth(phrase->width()) <= phrase->height()) break;
    }
    confondus_ = JugementExercice4::presentEtPasseSimpleConfondus(ctx().etat, q, ctx().p);
}

bool exercice4::reponseDonnee() const {
    return choixtemps->currentIndex() >= 0;
}

QString exercice4::texteRienRepondu() const {
    return QStringLiteral("Tu n'as rien choisi !   Recommence.");
}

QString exercice4::titreRienRepondu() const {
    return QStringLiteral("Attention");
}

bool exercice4::juger() {
    choixEleve_ = JugementExercice4::choixEleve(choixtemps->currentText());
    return JugementExercice4::estJuste(choixEleve_,
                                       JugementExercice4::reponsesAdmises(ctx().q, confondus_));
}

QList<CadreExercice::LigneErreur> exercice4::lignesErreur() const {
    return {
        {texteConsigne + QStringLiteral(" :"), 0, 1},
        {QString(16, QLatin1Char(' ')) + phrase->text(), 0, 0},
        {QStringLiteral("Ta réponse :        ") + choixEleve_.toUpper(), 1, 1},
        {QStringLiteral("Correction :         ") +
             JugementExercice4::correction(ctx().q, confondus_),
         2, 0},
    };
}

void exercice4::montrerCorrection() {
    const Question& q = ctx().q;
    choixtemps->clear();
    choixtemps->addItem(q.tempsDemande);
    choixtemps->setCurrentIndex(0);
    colorer(choixtemps, QPalette::ButtonText, QColor(255, 0, 0));
    colorer(choixtemps, QPalette::Text, QColor(255, 0, 0));
    Label1->setText(QStringLiteral("Correction : le verbe ") + q.infinitif +
                    QStringLiteral(" est conjugué :"));
    colorer(Label1, QPalette::WindowText, QColor(255, 0, 0));
    centrer(Label1, hautLabel1);
    Command2->setToolTip(infobulleSuite);
    afficherStatut(texteRegardeCorrection);
}

int exercice4::hautSousLaTable() const {
    // The table's height follows its rows, built here on a copy of the question, which the
    // table will build again for itself when it shows.
    Question copie = ctx().q;
    Moteur m{ctx().etat, copie, ctx().p};
    const TableCorrection t = TableCorrection::construire(m);
    // The table's own title bar stands above its rows: the window goes under both.
    return hautTable + Fenetres::enTwips(Fenetres::hauteurBarreDeTitre) + t.hauteur +
           ecartSousLaTable;
}

QStringList exercice4::choixProposes() const {
    return elements(choixtemps);
}

CadreExercice::Reponse exercice4::reponseJuste() const {
    // The tense the correction shows, as the list writes it.
    Reponse r;
    const QStringList choix = choixProposes();
    for (int i = 0; i < choix.size() && r.choix.isEmpty(); ++i)
        if (choix.at(i).compare(ctx().q.tempsDemande, Qt::CaseInsensitive) == 0) r.choix << i;
    return r;
}

void exercice4::donnerReponse(const Reponse& reponse) {
    choisirDansListe(choixtemps, reponse);
}
