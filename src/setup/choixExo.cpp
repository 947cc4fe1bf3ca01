/*
 * Dialog for one player's choice of the 19 exercises. Each exercise holds 0 when unticked, 1 when
 * ticked and 3 when the chosen notions rule it out. activer loads these values on the first
 * showing, from the stored choices when they are reusable, and merges in any values handed over by
 * reprendre. A click writes to etat.choixExos at once. confirmer writes every box into etat and
 * the store, and reject puts back the values held when the dialog was activated. The player is 2
 * when joueurCourant is 2 and 1 otherwise.
 */
#include "choixExo.h"

#include "Apparence.h"
#include "ChoixStockes.h"
#include "DisponibiliteExos.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

using namespace Fenetres;

namespace {
const QColor bleu = couleurBGR(0x00FF0000);
const QColor rouge = couleurBGR(0x000000FF);
const QColor noir = couleurBGR(0x00000000);
} // namespace

const std::array<const char*, 19> choixExo::libelles{
    " 1  - Ecrire le VERBE d'une phrase au TEMPS demandé",
    " 2  - Trouver le VERBE d'une phrase",
    " 3  - Ecrire le VERBE d'une phrase à l'INFINITIF",
    " 4  - Trouver, dans une phrase, le TEMPS du VERBE",
    " 5  - Avec quel AUXILIAIRE (Avoir ou être) se conjugue un verbe ",
    " 6  - Ecrire le PARTICIPE PASSÉ d'un verbe",
    " 7  - Ecrire le PARTICIPE PRÉSENT d'un verbe",
    " 8  - Relier un PRONOM PERSONNEL à un verbe conjugué",
    " 9  - Trouver le GROUPE SUJET d'une phrase",
    "10 - Trouver l'INTRUS parmi des verbes à l'INFINITIF",
    "11 - Trouver les VERBES d'un GROUPE donné",
    "12 - Trouver le GENRE et le NOMBRE d'un GROUPE SUJET",
    "13 - Trouver  la PERSONNE d'un GROUPE SUJET",
    "14 - Ecrire l'INFINITIF d'un verbe à partir du PARTICIPE PASSÉ",
    "15 - Trouver le TEMPS d'un COMPLÉMENT de temps",
    "16 - Trouver le TEMPS d'une phrase ( Hier, Demain, Aujourd'hui)",
    "17 - Trouver le PRONOM PERSONNEL associé à un Groupe Sujet",
    "18 - Quel NOM pour remplacer un PRONOM PERSONNEL ",
    "19 - Trouver le GROUPE d'un VERBE",
};

choixExo::choixExo(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx) {
    setObjectName(QStringLiteral("choixExo"));
    setModal(true);
    // Taller than the boxes alone: the colours' legend stands between them and the buttons.
    fixerTaille(this, 8175 - 90, 7125 - 405 + 600);
    // Read once here, so the caption and pawn picture stay those of the player current at
    // construction.
    const int j = ctx_.etat.joueurCourant == 2 ? 2 : 1;

    Label1 = new QLabel(QStringLiteral("Choix des exercices"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Apparence::arial(18, true));
    Label1->setAlignment(Qt::AlignCenter);
    Apparence::couleurTexte(Label1, Qt::white);
    Apparence::couleurFond(Label1, couleurBGR(0x00800000));
    placer(Label1, 1800, 120, 4200, 540);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Pion du joueur"));
    Picture1->setPixmap(image(
        ctx_.etat.cheminAppli,
        j == 2 ? QStringLiteral("teteverte.ico") : QStringLiteral("tetebleue.ico"), Fenetres::pixels(QSize(32, 32))));
    placer(Picture1, 7320, 120, 540, 540);
    Fenetres::legende(this, QString(23, QLatin1Char(' ')) +
                   QStringLiteral("Paramétrages des exercices pour   :   ") +
                   ctx_.etat.nomJoueur(j));

    // Boxes are indexed 0..18, while DisponibiliteExos::raison takes the exercise number k + 1.
    for (int k = 0; k < 19; ++k) {
        auto* b = new QCheckBox(QString::fromUtf8(libelles[size_t(k)]), this);
        b->setObjectName(Apparence::nomIndexe("Check1", k));
        b->setFont(Apparence::arial(12, true));
        b->setToolTip(k == 4 ? QStringLiteral("En bleu  l'exercice apparaîtra, en rouge non.")
                             : QStringLiteral("En bleu l'exercice apparaîtra, en rouge non."));
        // The boxes reach the window's right edge: the longest captions (exercises 5
        // and 17) need the whole width not to lose their last word.
        placer(b, 240, 840 + k * 270, 7815, 270);
        // A click of the pupil: blue when checked, red when not.
        connect(b, &QCheckBox::clicked, this, [this, k](bool coche) {
            // The click writes only to memory. reject can undo it with avant_, and the store
            // changes only in confirmer.
            ctx_.etat.choixExos[ctx_.etat.joueurCourant == 2 ? 2 : 1][size_t(k)] = coche ? 1 : 0;
            colorer(k);
        });
        // A disabled box takes no click; the window hears it and says why.
        b->installEventFilter(this);
        Check1[size_t(k)] = b;
    }

    const std::array<const char*, 3> legendes{
        "En bleu : l'exercice apparaîtra.", "En rouge : il n'apparaîtra pas.",
        "En noir : pas possible avec les notions choisies (clique dessus pour savoir pourquoi)."};
    const std::array<QColor, 3> couleurs{bleu, rouge, noir};
    const std::array<QRect, 3> places{{{240, 6030, 3600, 270},
                                       {3960, 6030, 3840, 270},
                                       {240, 6300, 7560, 270}}};
    for (size_t i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf8(legendes[i]), this);
        l->setObjectName(Apparence::nomIndexe("Legende", int(i)));
        l->setTextFormat(Qt::PlainText);
        l->setFont(Apparence::arial(9, true));
        Apparence::couleurTexte(l, couleurs[i]);
        placer(l, places[i].x(), places[i].y(), places[i].width(), places[i].height());
        Legende[i] = l;
    }

    Command2 = new QPushButton(QStringLiteral("&Tout sélectionner"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Sélectionner les 19 exercices"));
    Command2->setAutoDefault(false);
    placer(Command2, 240, 6660, 2160, 450);
    Command3 = new QPushButton(QStringLiteral("&Tout désélectionner"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(QStringLiteral("Aucun exercice n'est sélectionné"));
    Command3->setAutoDefault(false);
    placer(Command3, 2520, 6660, 2160, 450);
    Retour = new QPushButton(QStringLiteral("Retour"), this);
    Retour->setObjectName(QStringLiteral("Retour"));
    Retour->setToolTip(QStringLiteral("Revenir aux pions sans changer les exercices"));
    Retour->setAutoDefault(false);
    placer(Retour, 6420, 6660, 1380, 450);
    connect(Retour, &QPushButton::clicked, this, &choixExo::reject);
    Command1 = new QPushButton(QStringLiteral("&Suite"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Pour continuer"));
    // Enter goes on, as in the other setup windows.
    Command1->setDefault(true);
    placer(Command1, 4920, 6660, 1380, 450);

    // Both buttons share one handler, and disabled boxes are skipped so that value 3 survives.
    // setChecked does not emit clicked, so etat.choixExos is not updated here; confirmer reads the
    // boxes themselves.
    for (QPushButton* b : {Command2, Command3}) {
        const bool coche = b == Command2;
        connect(b, &QPushButton::clicked, this, [this, coche] {
            for (int k = 0; k < 19; ++k)
                if (Check1[size_t(k)]->isEnabled()) {
                    Check1[size_t(k)]->setChecked(coche);
                    colorer(k);
                }
        });
    }
    connect(Command1, &QPushButton::clicked, this, &choixExo::confirmer);
    setTabOrder(Command1, Retour);
    centrerFenetre(this, ctx_.p);
}

void choixExo::showEvent(QShowEvent* e) {
    // activer runs only on the first showing of this dialog; later showings keep the boxes as they
    // are.
    if (!active_) {
        active_ = true;
        activer();
    }
    QDialog::showEvent(e);
}

void choixExo::activer() {
    EtatJeu& etat = ctx_.etat;
    Magasin& m = ctx_.magasin;
    const int j = etat.joueurCourant == 2 ? 2 : 1;
    // Stored choices are dropped when the player's notions differ from those they were stored
    // with; reutilisable then decides whether any are used.
    if (ChoixStockes::notionsChangees(m, etat, j)) ChoixStockes::oublier(m, j);
    const bool stocke = ChoixStockes::reutilisable(m, j);
    for (int k = 0; k < 19; ++k) {
        if (stocke) etat.choixExos[j][size_t(k)] = ChoixStockes::lireExo(m, j, k);
        // avant_ records the value after the store load but before the merge of handed-over
        // values, so reject returns to that.
        avant_[size_t(k)] = etat.choixExos[j][size_t(k)];
        int v = etat.choixExos[j][size_t(k)];
        // Ticks left before going back hold while the exercise is still available.
        if (reprise_ && v != 3 && repris_[size_t(k)] != 3) v = repris_[size_t(k)];
        etat.choixExos[j][size_t(k)] = v;
        montrer(k, v);
    }
}

// Uses the same encoding as confirmer but reads only the boxes, for handing to another instance
// through reprendre.
std::array<int, 19> choixExo::valeurs() const {
    std::array<int, 19> v{};
    for (size_t k = 0; k < 19; ++k)
        v[k] = !Check1[k]->isEnabled() ? 3 : Check1[k]->isChecked() ? 1 : 0;
    return v;
}

// Must be called before the first showing, because activer reads reprise_ only once.
void choixExo::reprendre(const std::array<int, 19>& valeurs) {
    repris_ = valeurs;
    reprise_ = true;
}

bool choixExo::eventFilter(QObject* objet, QEvent* e) {
    // A press on a disabled box shows why the exercise is unavailable. Returning true stops the
    // event there.
    if (e->type() == QEvent::MouseButtonPress) {
        for (int k = 0; k < 19; ++k)
            if (objet == Check1[size_t(k)] && !Check1[size_t(k)]->isEnabled()) {
                ctx_.p.afficherMessage(DisponibiliteExos::raison(k + 1),
                                       QStringLiteral("Exercice non disponible"),
                                       Plateforme::Icone::Information);
                return true;
            }
    }
    return QDialog::eventFilter(objet, e);
}

void choixExo::montrer(int k, int valeur) {
    QCheckBox* b = Check1[size_t(k)];
    // Enabled state is set before colorer, which chooses the colour from it.
    b->setEnabled(valeur != 3);
    b->setChecked(valeur == 1);
    // A box the notions forbid tells why under the pointer too.
    if (valeur == 3)
        b->setToolTip(DisponibiliteExos::raison(k + 1));
    colorer(k);
}

void choixExo::colorer(int k) {
    QCheckBox* b = Check1[size_t(k)];
    // Black for unavailable, blue for ticked and red for unticked, matching the legend under the
    // boxes.
    Apparence::couleurTexte(b, !b->isEnabled() ? noir : b->isChecked() ? bleu : rouge);
}

void choixExo::confirmer() {
    EtatJeu& etat = ctx_.etat;
    // One replacement of the store file for the whole action.
    Magasin::Lot lot(ctx_.magasin);
    const int j = etat.joueurCourant == 2 ? 2 : 1;
    int sansExercice = 0;
    for (int k = 0; k < 19; ++k) {
        const QCheckBox* b = Check1[size_t(k)];
        const int v = !b->isEnabled() ? 3 : b->isChecked() ? 1 : 0;
        etat.choixExos[j][size_t(k)] = v;
        ChoixStockes::ecrireExo(ctx_.magasin, j, k, v);
        // Unticked and unavailable exercises count alike.
        if (v != 1) ++sansExercice;
    }
    etat.exosChoisis[j] = 1;
    // With no exercise ticked, etat has already been updated, but the dialog stays open and suite
    // is not emitted.
    if (sansExercice == 19) {
        ctx_.p.afficherMessage(
            QStringLiteral("Il n'y a aucun exercice de choisi !\r\n\r\n Recommence."),
            QStringLiteral("Attention"), Plateforme::Icone::Question);
        return;
    }
    lot.valider(); // saved before the next window opens
    Q_EMIT suite();
    // suite is emitted before the dialog closes.
    accept();
}

void choixExo::reject() {
    // Nothing the pupil ticked here is kept in the game's memory or the store: the pawns
    // window and the game see the choices confirmed before. The flow keeps the boxes for
    // when the pupil comes back.
    const int j = ctx_.etat.joueurCourant == 2 ? 2 : 1;
    // Undoes the clicks written to memory since activation; the boxes themselves keep their ticks.
    ctx_.etat.choixExos[j] = avant_;
    Q_EMIT retour();
    QDialog::reject();
}
