#include "Parametrage.h"

#include "Apparence.h"
#include "DefautsNiveau.h"
#include "help/Contexte.h"
#include "help/imprimerc.h"
#include "state/Magasin.h"
#include "state/ui/Fenetres.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>

using namespace Fenetres;
using Apparence::nomIndexe;

namespace {
QString vraiFaux(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}
} // namespace

Parametrage::Parametrage(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx) {
    setObjectName(QStringLiteral("Parametrage"));
    Fenetres::legende(this, QStringLiteral(" Cycle - Niveau"));
    setModal(true);

    const std::array<quint32, 2> couleurs{0x00FF0000, 0x0000C000};
    const std::array<const char*, 2> tetes{"tetebleue.ico", "teteverte.ico"};
    for (int n = 1; n <= 2; ++n) {
        // The second column starts past the one-player width, so that it is out of sight.
        const int x0 = n == 1 ? 120 : 3420;
        auto* nom = new QLabel(QStringLiteral("Joueur %1").arg(n), this);
        nom->setObjectName(nomIndexe("Label2", n - 1));
        nom->setTextFormat(Qt::PlainText);
        nom->setFont(Apparence::arial(15.75, true));
        nom->setFrameShape(QFrame::Box);
        nom->setAlignment(Qt::AlignCenter);
        Apparence::couleurFond(nom, Qt::white);
        Apparence::couleurTexte(nom, couleurBGR(couleurs[size_t(n - 1)]));
        placer(nom, x0 + 30, 120, 2820, 480);
        Label2[size_t(n - 1)] = nom;

        auto* cadre = new QGroupBox(QStringLiteral("Niveau - Cycle"), this);
        cadre->setObjectName(nomIndexe("Frame1", n));
        placer(cadre, x0, 720, 2880, 1260);
        Frame1[size_t(n)] = cadre;
        auto* curseur = new QSlider(Qt::Horizontal, cadre);
        curseur->setObjectName(nomIndexe("Slider1", n));
        curseur->setRange(1, 6);
        curseur->setPageStep(1);
        curseur->setTickPosition(QSlider::TicksBelow);
        curseur->setTickInterval(1);
        curseur->setToolTip(QStringLiteral("Déplace le curseur pour afficher ton niveau"));
        placer(curseur, 120, 270, 2640, 330);
        Slider1[size_t(n)] = curseur;
        // The pupil reads where each level is before moving the slider; the ticks are
        // placed under their names once the window is laid out.
        for (int v = 1; v <= 6; ++v) {
            auto* g = new QLabel(DefautsNiveau::nomNiveau(v), cadre);
            g->setObjectName(QStringLiteral("Graduation%1_%2").arg(n).arg(v));
            g->setTextFormat(Qt::PlainText);
            g->setFont(Apparence::arial(8.25, false));
            g->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            Graduation[size_t(n)][size_t(v)] = g;
        }
        auto* niveau = new QLabel(cadre);
        niveau->setObjectName(nomIndexe("Label1", n));
        niveau->setFont(Apparence::arial(20.25, true));
        niveau->setAlignment(Qt::AlignCenter);
        placer(niveau, 120, 825, 2640, 405);
        Label1[size_t(n)] = niveau;
        connect(curseur, &QSlider::valueChanged, niveau,
                [niveau](int v) { niveau->setText(DefautsNiveau::nomNiveau(v)); });
        // Touching a level means the pupil wants that level's defaults.
        curseur->installEventFilter(this);
        connect(curseur, &QSlider::actionTriggered, this, [this] { Check1->setChecked(true); });

        auto* difficultes = new QGroupBox(QStringLiteral("Difficultés"), this);
        difficultes->setObjectName(nomIndexe("Frame2", n));
        placer(difficultes, x0, 2040, 2880, 960);
        Frame2[size_t(n)] = difficultes;
        auto& options = n == 1 ? Option1 : Option2;
        auto* groupe = new QButtonGroup(difficultes);
        for (int i = 1; i <= 2; ++i) {
            auto* o = new QRadioButton(
                i == 1 ? QStringLiteral("Niveau I") : QStringLiteral("Niveau II"), difficultes);
            o->setObjectName(nomIndexe(n == 1 ? "Option1" : "Option2", i));
            o->setToolTip(i == 1 ? QStringLiteral("Niveau simple")
                                 : QStringLiteral("Niveau difficile"));
            placer(o, 240, 270 + (i - 1) * 330, 1700, 300);
            groupe->addButton(o);
            options[size_t(i)] = o;
        }
        auto* tete = new QLabel(difficultes);
        tete->setObjectName(n == 1 ? QStringLiteral("Image1") : QStringLiteral("Image2"));
        tete->setPixmap(
            image(ctx_.etat.cheminAppli, QString::fromLatin1(tetes[size_t(n - 1)]), Fenetres::pixels(QSize(32, 32))));
        placer(tete, 2160, 300, 480, 480);
        (n == 1 ? Image1 : Image2) = tete;
    }

    Frame4 = new QFrame(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setFrameShape(QFrame::VLine);
    placer(Frame4, 3330, 120, 45, 2880);

    Frame3 = new QGroupBox(QStringLiteral("Réglages"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    // The yellow caption stands on a dark band: on the window's light grey it could not
    // be read.
    Frame3->setStyleSheet(QStringLiteral(
        "QGroupBox::title { color: #ffff00; background-color: #000080; padding: 0px 3px; }"));
    Check1 = new QPushButton(QStringLiteral("Comme la dernière fois"), Frame3);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setCheckable(true);
    Check1->setAutoDefault(false);
    connect(Check1, &QPushButton::toggled, this, [this](bool coche) {
        Check1->setText(coche ? QStringLiteral("Par défaut")
                              : QStringLiteral("Comme la dernière fois"));
    });

    Command1 = new QPushButton(QStringLiteral("Paramétrages"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Pour continuer"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Parametrage::confirmer);
    Retour = new QPushButton(QStringLiteral("Retour"), this);
    Retour->setObjectName(QStringLiteral("Retour"));
    Retour->setToolTip(QStringLiteral("Revenir aux prénoms"));
    Retour->setAutoDefault(false);
    connect(Retour, &QPushButton::clicked, this, &Parametrage::reject);
}

void Parametrage::placerGraduations() {
    for (int n = 1; n <= 2; ++n) {
        const QSlider* s = Slider1[size_t(n)];
        // Where the style draws each tick: the handle's middle at that value.
        QStyleOptionSlider o;
        o.initFrom(s);
        o.orientation = s->orientation();
        o.minimum = s->minimum();
        o.maximum = s->maximum();
        o.tickPosition = s->tickPosition();
        o.tickInterval = s->tickInterval();
        const int longueur = s->style()->pixelMetric(QStyle::PM_SliderLength, &o, s);
        const int course = s->style()->pixelMetric(QStyle::PM_SliderSpaceAvailable, &o, s);
        const int pas = course / (s->maximum() - s->minimum());
        const int haut = s->geometry().bottom() + 1;
        for (int v = 1; v <= 6; ++v) {
            const int milieu =
                s->x() + longueur / 2 +
                QStyle::sliderPositionFromValue(s->minimum(), s->maximum(), v, course);
            QLabel* g = Graduation[size_t(n)][size_t(v)];
            g->setGeometry(milieu - pas / 2, haut, pas, g->sizeHint().height());
        }
    }
}

bool Parametrage::parDefaut() const {
    return Check1->isChecked();
}

void Parametrage::showEvent(QShowEvent* e) {
    activer();
    QDialog::showEvent(e);
}

void Parametrage::activer() {
    EtatJeu& etat = ctx_.etat;
    const Magasin& m = ctx_.magasin;
    // After a game, joueurCourant may be one past the last player: no flag is ever
    // written for a player 3, so the frame stays hidden then.
    Frame3->setVisible(m.lire(Magasin::sectionParametres,
                              Magasin::cleUtilisation(etat.joueurCourant)) == QLatin1String("1"));
    const bool deux = etat.nbJoueurs == 2;
    // The line parts the two columns; alone, it would stand at the window's right edge.
    Frame4->setVisible(deux);
    if (deux) {
        fixerTaille(this, 6390 - 90, 4650 - 405);
        placer(Frame3, 1800, 3060, 2790, 600);
        placer(Command1, 1905, 3720, 2580, 420);
        placer(Retour, 4605, 3720, 1260, 420);
    } else {
        fixerTaille(this, 3480 - 90, 4650 - 405);
        placer(Frame3, 165, 3060, 3160, 600);
        placer(Command1, 225, 3720, 1620, 420);
        placer(Retour, 1965, 3720, 1200, 420);
    }
    placer(Check1, 120, 240, Frame3->width() * twipsParPixel - 240, 300);
    placerGraduations();
    centrerFenetre(this, ctx_.p);
    // Back from the names window: the levels are as the pupil left them.
    if (garderReglages_) {
        garderReglages_ = false;
        Fenetres::texteBrut(Label2[0], etat.nomJoueur1);
        Fenetres::texteBrut(Label2[1], etat.nomJoueur2);
        return;
    }

    for (int n = 1; n <= 2; ++n) {
        const bool niveauI =
            m.lire(Magasin::sectionReglages, Magasin::cleSouvniv(n)) == QLatin1String("True");
        auto& options = n == 1 ? Option1 : Option2;
        options[niveauI ? 1 : 2]->setChecked(true);
        // The level the player had last time; a new player starts at the first level,
        // from where the slider is moved up.
        int niveau = m.lireNombre(Magasin::sectionReglages, Magasin::cleSouvslid(n), 1);
        if (niveau < 1 || niveau > 6) niveau = 1;
        Slider1[size_t(n)]->setValue(niveau);
        Label1[size_t(n)]->setText(DefautsNiveau::nomNiveau(niveau));
        etat.niveauMemo[n] = niveau;
    }
    Fenetres::texteBrut(Label2[0], etat.nomJoueur1);
    Fenetres::texteBrut(Label2[1], etat.nomJoueur2);
}

void Parametrage::confirmer() {
    EtatJeu& etat = ctx_.etat;
    Magasin& m = ctx_.magasin;
    // One replacement of the store file for the whole action.
    Magasin::Lot lot(m);
    const std::array<int, 3> niveau{0, Slider1[1]->value(), Slider1[2]->value()};
    for (int i = 1; i <= etat.nbJoueurs && i <= 2; ++i)
        etat.niveauJoueur[i] = niveau[size_t(i)];

    // Both records get a heading, whether one or two play.
    ctx_.erreurs.ecrireEnTete(1, Label1[1]->text(), etat.nomJoueur1);
    ctx_.erreurs.ecrireEnTete(2, Label1[2]->text(), etat.nomJoueur2);

    for (int n = 1; n <= 2; ++n)
        if (etat.niveauMemo[n] != niveau[size_t(n)]) {
            etat.reglagesFaits[n] = 0;
            etat.exosChoisis[n] = 0;
        }
    // The defaults run the first time in a run, when a level changes, or when "Par défaut"
    // is switched; coming back here from the pawns window otherwise keeps the tenses,
    // groups and exercises the pupil has just chosen.
    const bool parDefautChange = parDefaut() != parDefautConfirme_;
    defautsRecalcules_ =
        etat.reglagesFaits[1] == 0 || etat.reglagesFaits[2] == 0 || parDefautChange;
    if (defautsRecalcules_) {
        DefautsNiveau::calculerDefauts(etat, m, niveau[1], niveau[2]);
        etat.reglagesFaits[1] = 1;
        etat.reglagesFaits[2] = 1;
    }
    parDefautConfirme_ = parDefaut();

    for (int n = 1; n <= 2; ++n) {
        etat.niveauMemo[n] = niveau[size_t(n)];
        const bool niveauI = (n == 1 ? Option1 : Option2)[1]->isChecked();
        etat.difficulteJoueur[n] = niveauI ? Difficulte::NiveauI : Difficulte::NiveauII;
        m.ecrire(Magasin::sectionReglages, Magasin::cleSouvniv(n), vraiFaux(niveauI));
        m.ecrire(Magasin::sectionReglages, Magasin::cleSouvslid(n),
                 Magasin::espace(niveau[size_t(n)]));
    }
    lot.valider(); // saved before the next window opens
    Q_EMIT suite();
    cacher();
}

void Parametrage::cacher() {
    hide();
    // Hidden until setup starts again, which may never come: its window and the surface it
    // is painted on (half a megabyte at 150 %) go back to the system, and are made again
    // if it shows. Done once the click that hid it is over.
    QTimer::singleShot(0, this, [this] {
        if (isHidden()) destroy();
    });
}

bool Parametrage::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && (objet == Slider1[1] || objet == Slider1[2]))
        Check1->setChecked(true);
    return QDialog::eventFilter(objet, e);
}

void Parametrage::reject() {
    // Nothing is confirmed nor stored; the sliders wait here as they are.
    garderReglages_ = true;
    Q_EMIT retour();
    cacher();
}
