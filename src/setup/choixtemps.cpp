#include "choixtemps.h"

#include "Apparence.h"
#include "ChoixStockes.h"
#include "DefautsNiveau.h"
#include "DisponibiliteExos.h"
#include "Familles.h"
#include "Notions.h"
#include "help/Contexte.h"
#include "state/Magasin.h"
#include "state/Preferences.h"
#include "state/ui/Fenetres.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Fenetres;

namespace {
const QString toolTipTemps = QStringLiteral("des questions sur ce temps apparaîtront");
const QString toolTipNotion = QStringLiteral("des questions sur cette notion apparaîtront");

// Where each box stands: its frame (0..5, or -1 for the window) and its row there.
struct Place {
    int cadre;
    int rang;
};
constexpr std::array<Place, 18> places{{
    {0, 0},
    {1, 0},
    {2, 0}, // groups
    {3, 0},
    {3, 1},
    {3, 2}, // impersonal modes
    {4, 0},
    {4, 1},
    {4, 2},
    {4, 3},
    {4, 4},
    {4, 5},
    {4, 6},
    {4, 7}, // indicative
    {5, 0},
    {5, 1},
    {5, 2},  // other modes
    {-1, 0}, // pronominal verbs
}};
} // namespace

choixtemps::choixtemps(Contexte& ctx, bool parDefaut, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx),
      parDefaut_(parDefaut) {
    setObjectName(QStringLiteral("choixtemps"));
    setModal(true);
    // A band at the bottom holds the player's reading-aloud choice.
    fixerTaille(this, 6480 - 90, 7125 - 405 + 420 + 390);

    Label20 = new QLabel(this);
    Label20->setObjectName(QStringLiteral("Label20"));
    Label20->setFont(Apparence::arial(15.75, true));
    Label20->setFrameShape(QFrame::Box);
    Label20->setAlignment(Qt::AlignCenter);
    placer(Label20, 1560, 120, 3600, 480);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Pion du joueur"));
    placer(Picture1, 5400, 90, 540, 540);

    // Frames: the three groups, impersonal modes, indicative, other modes.
    const std::array<QRect, 6> geometrie{{
        {120, 720, 3000, 1020},
        {120, 1800, 3000, 1020},
        {120, 2880, 3000, 1020},
        {120, 4020, 3000, 1260},
        {3240, 720, 3030, 2760},
        {3240, 3600, 3030, 1260},
    }};
    const std::array<const char*, 6> titres{
        "", "", "", "Modes impersonnels", "Mode Indicatif", "Autres modes"};
    for (int c = 0; c < 6; ++c) {
        auto* cadre = new QGroupBox(QString::fromUtf8(titres[size_t(c)]), this);
        cadre->setObjectName(Apparence::nomIndexe("Frame", c + 1));
        const QRect& r = geometrie[size_t(c)];
        placer(cadre, r.x(), r.y(), r.width(), r.height());
        cadres_[size_t(c)] = cadre;
    }

    const std::array<const char*, 3> ordinaux{"premier", "deuxième", "troisième"};
    for (const Notions::Ligne& l : Notions::lignes) {
        const Place pl = places[size_t(l.notion)];
        QWidget* parentBoite = pl.cadre >= 0 ? static_cast<QWidget*>(cadres_[size_t(pl.cadre)])
                                             : static_cast<QWidget*>(this);
        auto* b = new QCheckBox(QString::fromUtf8(l.libelle), parentBoite);
        b->setObjectName(QString::fromUtf8(l.nom));
        if (l.notion <= 2) {
            b->setToolTip(QStringLiteral("Sélection des verbes du ") +
                          QString::fromUtf8(ordinaux[size_t(l.notion)]) +
                          QStringLiteral(" groupe"));
            placer(b, 120, 270, 2760, 300);
        } else if (l.notion <= 5) {
            b->setToolTip(toolTipNotion);
            placer(b, 240, 270 + pl.rang * 300, 2640, 300);
        } else if (l.notion <= 16) {
            b->setToolTip(toolTipTemps);
            placer(b, 240, 270 + pl.rang * 300, 2640, 300);
        } else {
            b->setToolTip(QStringLiteral("Les verbes comme:  se demander, s'amuser ..."));
            placer(b, 3360, 5010, 2880, 300);
        }
        boites_[size_t(l.notion)] = b;
    }

    Command1 = new QPushButton(QStringLiteral("Choix verbes  particuliers"), cadres_[0]);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command3 = new QPushButton(QStringLiteral("Choix verbes particuliers"), cadres_[1]);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4 = new QPushButton(QStringLiteral("Choix"), cadres_[2]);
    Command4->setObjectName(QStringLiteral("Command4"));
    for (int g = 1; g <= 3; ++g) {
        QPushButton* b = boutonGroupe(g);
        b->setAutoDefault(false);
        placer(b, 240, 600, 2520, 360);
        // On load the button follows its group box, unchecked at first.
        b->setEnabled(false);
        connect(b, &QPushButton::clicked, this, [this, g] { ouvrirGroupe(g); });
        connect(boites_[size_t(g - 1)], &QCheckBox::toggled, this,
                [this, g](bool coche) { changementGroupe(g, coche); });
    }

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    placer(Label1, 120, 5520, 6150, 330);

    Command2 = new QPushButton(QStringLiteral("&Suite"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Pour continuer"));
    Command2->setDefault(true);
    placer(Command2, 2445, 5970, 1500, 480);
    connect(Command2, &QPushButton::clicked, this, &choixtemps::confirmer);
    Retour = new QPushButton(QStringLiteral("Retour"), this);
    Retour->setObjectName(QStringLiteral("Retour"));
    Retour->setToolTip(QStringLiteral("Revenir à la fenêtre d'avant"));
    Retour->setAutoDefault(false);
    placer(Retour, 4125, 5970, 1500, 480);
    connect(Retour, &QPushButton::clicked, this, &choixtemps::reject);

    // The verbs the pupil missed in earlier games come back, about one question in two of
    // the exercises that conjugate. It needs the progress book, where those answers are.
    revoirBox = new QCheckBox(QStringLiteral("Revoir mes erreurs"), this);
    revoirBox->setObjectName(QStringLiteral("revoirBox"));
    revoirBox->setToolTip(QStringLiteral(
        "Les verbes manqués lors des parties précédentes reviennent dans les exercices"));
    placer(revoirBox, 120, 6570, 6150, 390);
    revoirBox->setVisible(ctx_.carnet != nullptr);
    connect(revoirBox, &QCheckBox::toggled, this, [this](bool oui) {
        Preferences::ecrireRevoir(ctx_.magasin, ctx_.etat.joueurCourant == 2 ? 2 : 1, oui);
    });

    // For pupils who read slowly (CP, CE1): each exercise is read aloud as it opens.
    lectureBox = new QCheckBox(QStringLiteral("Lire les consignes à voix haute"), this);
    lectureBox->setObjectName(QStringLiteral("lectureBox"));
    placer(lectureBox, 120, 6960, 6150, 390);
    lectureBox->setVisible(false);
    ctx_.p.quandVoixConnue(lectureBox, [box = lectureBox](bool francaise) { box->setVisible(francaise); });
    connect(lectureBox, &QCheckBox::toggled, this, [this](bool oui) {
        Preferences::ecrireLecture(ctx_.magasin, ctx_.etat.joueurCourant == 2 ? 2 : 1, oui);
    });

    centrerFenetre(this, ctx_.p);
}

QPushButton* choixtemps::boutonGroupe(int groupe) const {
    return groupe == 1 ? Command1 : groupe == 2 ? Command3 : Command4;
}

void choixtemps::showEvent(QShowEvent* e) {
    if (!active_) {
        active_ = true;
        activer();
    }
    QDialog::showEvent(e);
}

void choixtemps::activer() {
    EtatJeu& etat = ctx_.etat;
    const int j = etat.joueurCourant == 2 ? 2 : 1;
    etat.scoreJoueur[1] = 0;
    etat.scoreJoueur[2] = 0;

    const QString nom = etat.nomJoueur(j);
    Label1->setText(nom + QStringLiteral("  sélectionne les notions que tu connais."));
    Fenetres::texteBrut(Label20, etat.enTeteChoix[0]);
    Apparence::couleurFond(Label20, couleurBGR(quint32(etat.enTeteChoix[1].toUInt())));
    etat.decalJoueur = EtatJeu::decalDe(j);
    Picture1->setPixmap(image(
        etat.cheminAppli,
        j == 2 ? QStringLiteral("teteverte.ico") : QStringLiteral("tetebleue.ico"), Fenetres::pixels(QSize(32, 32))));
    Fenetres::legende(this, QString(36, QLatin1Char(' ')) + QStringLiteral("Paramétrages pour   :   ") +
                   nom);

    {
        const QSignalBlocker calme(lectureBox);
        lectureBox->setChecked(Preferences::lecture(ctx_.magasin, j));
        const QSignalBlocker calme2(revoirBox);
        revoirBox->setChecked(Preferences::revoir(ctx_.magasin, j));
    }

    if (parDefaut_) ChoixStockes::oublier(ctx_.magasin, j);
    const bool stocke = ChoixStockes::reutilisable(ctx_.magasin, j);
    activation_ = true;
    for (int a = 0; a < 18; ++a) {
        if (reprise_)
            boites_[size_t(a)]->setChecked(repris_[size_t(a)]);
        else if (stocke)
            boites_[size_t(a)]->setChecked(ChoixStockes::lireNotion(ctx_.magasin, j, a));
        else if (etat.notionsChoisies[j][size_t(a)] == 1)
            boites_[size_t(a)]->setChecked(true);
    }
    activation_ = false;
}

std::array<bool, 18> choixtemps::coches() const {
    std::array<bool, 18> c{};
    for (size_t a = 0; a < 18; ++a)
        c[a] = boites_[a]->isChecked();
    return c;
}

void choixtemps::reprendre(const std::array<bool, 18>& coches) {
    repris_ = coches;
    reprise_ = true;
}

void choixtemps::changementGroupe(int groupe, bool coche) {
    EtatJeu& etat = ctx_.etat;
    Magasin& m = ctx_.magasin;
    // One replacement of the store file for the whole action.
    Magasin::Lot lot(m);
    const int j = etat.joueurCourant == 2 ? 2 : 1;
    if (coche) {
        const bool stocke = ChoixStockes::reutilisable(m, j);
        if (stocke) {
            ChoixStockes::ecrireNotion(m, j, groupe - 1, true);
            etat.notionsChoisies[j][size_t(groupe - 1)] = 1;
            for (int k = Familles::premier(groupe); k <= Familles::dernier(groupe); ++k)
                Familles::choix(etat, groupe, j, k) = ChoixStockes::lireFamille(m, groupe, j, k);
        }
        // Ticked by the pupil, a group brings back its families: those stored when it was
        // unticked, or else the level's. Without this the group would come back empty and
        // "&Suite" would find no verb although the group is ticked. While the window sets
        // its boxes on activation, the families in memory are this run's and stay.
        if (!activation_ && Familles::codesCoches(etat, groupe, j).isEmpty())
            ramenerFamilles(groupe, j);
        // The code text follows the flags, so that "&Suite" judges the families the group
        // really has.
        if (stocke || !activation_)
            Familles::codes(etat, groupe, j) = Familles::codesCoches(etat, groupe, j);
        // Without reuse, the particular-verb window shows the family flags when it opens.
    } else {
        // The selection is stored first, so that checking the group again brings it back.
        ChoixStockes::ecrireNotion(m, j, groupe - 1, false);
        ChoixStockes::ecrireFamilles(m, etat, groupe, j);
        for (int k = Familles::premier(groupe); k <= Familles::dernier(groupe); ++k)
            Familles::choix(etat, groupe, j, k) = 0;
        Familles::codes(etat, groupe, j).clear();
    }
    boutonGroupe(groupe)->setEnabled(coche);
}

void choixtemps::ramenerFamilles(int groupe, int j) {
    EtatJeu& etat = ctx_.etat;
    bool stockees = false;
    for (int k = Familles::premier(groupe); k <= Familles::dernier(groupe); ++k) {
        const int f = ChoixStockes::lireFamille(ctx_.magasin, groupe, j, k);
        Familles::choix(etat, groupe, j, k) = f;
        stockees = stockees || f == 1;
    }
    if (stockees) return;
    for (int k = Familles::premier(groupe); k <= Familles::dernier(groupe); ++k)
        Familles::choix(etat, groupe, j, k) =
            DefautsNiveau::famille(etat.niveauJoueur[j], groupe, k) ? 1 : 0;
    // The particular-verb window reads the store while choices are reused.
    ChoixStockes::ecrireFamilles(ctx_.magasin, etat, groupe, j);
}

void choixtemps::lireNotions() {
    std::array<bool, 18> coches{};
    for (int a = 0; a < 18; ++a)
        coches[size_t(a)] = boites_[size_t(a)]->isChecked();
    Notions::lireNotions(ctx_.etat, ctx_.etat.joueurCourant == 2 ? 2 : 1, coches);
}

void choixtemps::ouvrirGroupe(int groupe) {
    lireNotions();
    Q_EMIT choixVerbes(groupe);
    accept();
}

void choixtemps::confirmer() {
    EtatJeu& etat = ctx_.etat;
    Magasin& m = ctx_.magasin;
    // One replacement of the store file for the whole action.
    Magasin::Lot lot(m);
    const int j = etat.joueurCourant == 2 ? 2 : 1;
    const QString attention = QStringLiteral("Attention");
    const QString aucunVerbe = QStringLiteral("Aucun verbe n'a été sélectionné.");
    if (etat.verbesGroupe1[j].isEmpty() && etat.verbesGroupe2[j].isEmpty() &&
        etat.verbesGroupe3[j].isEmpty()) {
        ctx_.p.afficherMessage(aucunVerbe, attention, Plateforme::Icone::Question);
        return;
    }
    bool unGroupe = false;
    bool desVerbes = false;
    for (int g = 1; g <= 3; ++g)
        if (boites_[size_t(g - 1)]->isChecked()) {
            unGroupe = true;
            desVerbes = desVerbes || !Familles::codes(etat, g, j).isEmpty();
        }
    if (!unGroupe) {
        ctx_.p.afficherMessage(QStringLiteral("Tu n'as pas choisi de groupe pour les verbes."),
                               attention, Plateforme::Icone::Question);
        return;
    }
    // Families left only in groups that are not checked would give the game nothing to
    // draw from: the pupil must pick verbs in a checked group.
    if (!desVerbes) {
        ctx_.p.afficherMessage(aucunVerbe, attention, Plateforme::Icone::Question);
        return;
    }

    bool unTemps = false;
    for (int a = Notions::premierTemps; a <= Notions::dernierTemps; ++a)
        unTemps = unTemps || boites_[size_t(a)]->isChecked();
    if (!unTemps) boites_[size_t(Notions::premierTemps)]->setChecked(true);

    lireNotions();
    DisponibiliteExos::appliquer(etat, j);

    for (int a = 0; a < 18; ++a)
        ChoixStockes::ecrireNotion(m, j, a, boites_[size_t(a)]->isChecked());
    for (int g = 1; g <= 3; ++g)
        ChoixStockes::ecrireFamilles(m, etat, g, j);
    lot.valider(); // saved before the next window opens
    Q_EMIT suite();
    accept();
}

void choixtemps::reject() {
    // The boxes are neither read into the game nor stored: the flow keeps them for when
    // the pupil comes back.
    Q_EMIT retour();
    QDialog::reject();
}
