/*
 * Builds the welcome window at a fixed size in twips. It holds a shadowed title, a start picture,
 * a credits picture, the help button, the sound and display-size switches, the teacher's tools in
 * three rows, and a frame with the contact links. It tells the screen flow what happens through
 * signals: commencer when the start picture is released, credits, tailleChoisie once a new size is
 * saved, and activee on each show and activation. The two pictures are decoded in the background
 * while the constructor runs, and charger collects them at the very end. The window deletes itself
 * when closed.
 */
#include "accueil.h"

#include "app/Coordonnees.h"
#include "board/Affichage.h"
#include "state/Preferences.h"
#include "help/Conjugueur.h"
#include "help/Contexte.h"
#include "help/texteaide.h"
#include "fiches/FicheExercices.h"
#include "classe/MaClasse.h"
#include "results/SuiviDeLaClasse.h"
#include "results/SuiviEleves.h"
#include "state/ui/DessinEnFond.h"
#include "state/ui/Fenetres.h"
#include "state/ui/ZoneCliquable.h"

#include <QEvent>
#include <QActionGroup>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

using namespace Fenetres;

namespace {
// Plain text, so a label's text is never read as rich text; its colour goes through the palette's
// WindowText role.
QLabel* etiquette(QWidget* parent, const QString& texte, const QColor& couleur)
{
    auto* l = new QLabel(texte, parent);
    l->setTextFormat(Qt::PlainText);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, couleur);
    l->setPalette(pal);
    return l;
}
// Buttons of equal width across a row (twips), 75 twips apart.
void placerEnRangee(std::initializer_list<QWidget*> boutons, int gauche, int haut, int largeur,
                    int hauteur)
{
    // Each button's width comes from what is left after the gaps. For a row 5010 wide with 2
    // buttons, chacun = (5010 - 75) / 2 = 2467, giving x = 180 and 2722. A single button takes the
    // full 5010.
    constexpr int ecart = 75;
    const int n = int(boutons.size());
    const int chacun = (largeur - (n - 1) * ecart) / n;
    int x = gauche;
    for (QWidget* b : boutons) {
        placer(b, x, haut, chacun, hauteur);
        x += chacun + ecart;
    }
}
} // namespace

// The customize hint drops the default window decorations and the title hint brings the title bar
// back.
accueil::accueil(Contexte& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ctx_(ctx)
{
    setObjectName(QStringLiteral("accueil"));
    // Each close() in the flow therefore destroys this window, and the flow's pointer to it
    // becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    Fenetres::legende(this, QStringLiteral("Tempolino"));
    // Three rows under the addresses hold the teacher's tools.
    fixerTaille(this, 5370, 6690);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, couleurBGR(0x00804000)); // deep blue
    setPalette(fond);

    // Same text twice: this grey copy sits 30 twips right and below. The coloured copy made next
    // is drawn over it with a see-through background, so the grey shows as a shadow.
    Label2 = etiquette(this, QStringLiteral("TEMPOLINO"), couleurBGR(0x00808080));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(arial(26.25, true));
    Label2->setAlignment(Qt::AlignCenter);
    placer(Label2, 330, 270, 4710, 780);
    Label3 = etiquette(this, QStringLiteral("TEMPOLINO"), couleurBGR(0x0000FFFF));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(arial(26.25, true));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setAttribute(Qt::WA_TranslucentBackground);
    placer(Label3, 300, 240, 4710, 780);

    Picture2 = new ZoneCliquable(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    placer(Picture2, 1335, 1200, 2700, 1020);
    Picture2->setToolTip(QStringLiteral("Pour commencer une partie"));
    Picture2->setAccessibleName(QStringLiteral("Commencer une partie"));

    Picture1 = new ZoneCliquable(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setToolTip(QStringLiteral("Mes coordonnées"));
    Picture1->setAccessibleName(QStringLiteral("Mes coordonnées"));
    placer(Picture1, 4500, 1380, 600, 600);
    // The two pictures are drawn on another core while the rest of the window is built.
    DessinEnFond bouton(ctx_.etat.cheminAppli, QStringLiteral("bouton1.jpg"), Picture2->size());
    DessinEnFond tete(ctx_.etat.cheminAppli, QStringLiteral("tete.ico"), Picture1->size());

    Command1 = new QPushButton(QStringLiteral("Qu'est-ce que TEMPOLINO ?"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    placer(Command1, 1035, 2400, 3300, 420);

    // The classroom's two switches, each side of the help button: the sound, and the
    // display size (the same choices as the board's "Affichage" menu).
    boutonSon = new QPushButton(QStringLiteral("Son"), this);
    boutonSon->setObjectName(QStringLiteral("boutonSon"));
    boutonSon->setCheckable(true);
    placer(boutonSon, 120, 2400, 855, 420);
    // Set before the toggled connection, so showing the stored state does not write the preference
    // back. Inside the handler, montrerSon sets the same value again, which emits nothing more.
    montrerSon(ctx_.p.sonActif);
    connect(boutonSon, &QPushButton::toggled, this, [this](bool actif) {
        ctx_.p.sonActif = actif;
        Preferences::ecrireSon(ctx_.magasin, actif);
        montrerSon(actif);
    });
    boutonTaille = new QPushButton(QStringLiteral("Taille"), this);
    boutonTaille->setObjectName(QStringLiteral("boutonTaille"));
    boutonTaille->setToolTip(QStringLiteral("Taille de l'affichage"));
    placer(boutonTaille, 4395, 2400, 855, 420);
    auto* tailles = new QMenu(boutonTaille);
    tailles->setObjectName(QStringLiteral("tailles"));
    auto* groupe = new QActionGroup(tailles);
    // A stored value of 0 stands for "Automatique", matching that action's data. The group is
    // exclusive, so only the action equal to the stored choice is checked.
    const int choisi = Preferences::zoom(ctx_.magasin);
    for (const int z : Fenetres::zooms) {
        QAction* a = tailles->addAction(QString::number(z) + QStringLiteral(" %"));
        a->setData(z);
        a->setCheckable(true);
        a->setChecked(z == choisi);
        groupe->addAction(a);
    }
    QAction* automatique = tailles->addAction(QStringLiteral("Automatique"));
    automatique->setData(0);
    automatique->setCheckable(true);
    automatique->setChecked(choisi == 0);
    groupe->addAction(automatique);
    // The size is saved and applied before tailleChoisie. FluxEcrans receives that signal queued,
    // so this handler returns before the window is closed and built again at the new size.
    connect(groupe, &QActionGroup::triggered, this, [this](QAction* a) {
        Preferences::ecrireZoom(ctx_.magasin, a->data().toInt());
        Affichage::appliquer(ctx_);
        Q_EMIT tailleChoisie();
    });
    boutonTaille->setMenu(tailles);

    Command2 = new QPushButton(SuiviEleves::titre, this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Les réponses de chaque élève, pour l'enseignant"));
    Command3 = new QPushButton(FicheExercices::titre, this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(QStringLiteral("Des phrases à imprimer pour la classe, avec leur corrigé"));
    // The teacher's tools share the row under the addresses, side by side; a tool added to
    // the list takes its share of the row.
    Command4 = new QPushButton(Conjugueur::titre, this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(QStringLiteral("Tous les temps d'un verbe, à lire ou à imprimer"));
    Command5 = new QPushButton(MaClasse::titre, this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setToolTip(QStringLiteral("Les classes et leurs élèves, le travail de la semaine"));
    Command6 = new QPushButton(SuiviDeLaClasse::titre, this);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setToolTip(QStringLiteral("Toute la classe sur un écran, en direct"));
    // Rows 465 twips apart and 390 high; the last ends at 6555, inside the window's 6690 height.
    placerEnRangee({Command5, Command6}, 180, 5235, 5010, 390);
    placerEnRangee({Command2, Command3}, 180, 5700, 5010, 390);
    placerEnRangee({Command4}, 180, 6165, 5010, 390);

    Label5 = etiquette(this, QStringLiteral("Utilisez un affichage en 800 X 600"), Qt::white);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setAlignment(Qt::AlignCenter);
    placer(Label5, 300, 2970, 4770, 285);
    // The game runs on Linux desktops; the hint names the platform it is built for.
    lblPlatform = etiquette(this, QStringLiteral("Pour Linux (Debian 12 et suivants)"), Qt::white);
    lblPlatform->setObjectName(QStringLiteral("lblPlatform"));
    lblPlatform->setAlignment(Qt::AlignCenter);
    placer(lblPlatform, 300, 3255, 4770, 285);
    // Left empty here and filled in charger.
    lblVersion = etiquette(this, QString(), couleurBGR(0x0080FFFF));
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignCenter);
    placer(lblVersion, 300, 3540, 4770, 285);

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAutoFillBackground(true);
    QPalette clair = Frame1->palette();
    clair.setColor(QPalette::Window, couleurBGR(0x00FFF0E0));
    clair.setColor(QPalette::WindowText, Qt::black);
    Frame1->setPalette(clair);
    placer(Frame1, 180, 3960, 5010, 1140);
    Label7 = etiquette(Frame1, QStringLiteral("adresse Email :"), Qt::black);
    Label7->setObjectName(QStringLiteral("Label7"));
    placer(Label7, 120, 120, 1500, 255);
    Label9 = new ZoneCliquable(Frame1);
    Label9->setObjectName(QStringLiteral("Label9"));
    texteBrut(Label9, Coordonnees::courriel);
    placer(Label9, 1680, 120, 3200, 255);
    Label8 = etiquette(Frame1, QStringLiteral("Site de téléchargement ou mise à jour:"), Qt::black);
    Label8->setObjectName(QStringLiteral("Label8"));
    placer(Label8, 120, 465, 4700, 255);
    Label6 = new ZoneCliquable(Frame1);
    Label6->setObjectName(QStringLiteral("Label6"));
    texteBrut(Label6, Coordonnees::siteWeb);
    placer(Label6, 120, 765, 4700, 255);
    // Both clickable addresses get the same link colour, after their text is set.
    for (QLabel* l : {static_cast<QLabel*>(Label9), static_cast<QLabel*>(Label6)}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, couleurBGR(0x00FF0000));
        l->setPalette(pal);
    }

    // Pressing swaps in the pressed picture. Releasing reloads the normal picture from disk, plays
    // the sound and only then asks the flow to start.
    connect(Picture2, &ZoneCliquable::appuye, this,
            [this] { Picture2->setPixmap(image(ctx_.etat.cheminAppli, QStringLiteral("bouton2.jpg"), Picture2->size())); });
    connect(Picture2, &ZoneCliquable::relache, this, [this] {
        Picture2->setPixmap(image(ctx_.etat.cheminAppli, QStringLiteral("bouton1.jpg"), Picture2->size()));
        ctx_.p.jouerSon(QStringLiteral("ReelWin.wav"));
        Q_EMIT commencer();
    });
    // The head picture leads to the credits; FluxEcrans closes this window and opens them.
    connect(Picture1, &ZoneCliquable::clique, this, &accueil::credits);
    connect(Command1, &QPushButton::clicked, this, [this] {
        afficherAide(ctx_, QStringLiteral("about.doc"), 8280, 5985, this);
    });
    connect(Command2, &QPushButton::clicked, this, [this] { SuiviEleves::ouvrir(ctx_, this); });
    connect(Command3, &QPushButton::clicked, this, [this] { FicheExercices::ouvrir(ctx_, this); });
    connect(Command4, &QPushButton::clicked, this, [this] { Conjugueur::ouvrir(ctx_, this); });
    connect(Command5, &QPushButton::clicked, this, [this] { MaClasse::ouvrir(ctx_, this); });
    connect(Command6, &QPushButton::clicked, this, [this] { SuiviDeLaClasse::ouvrir(ctx_, this); });
    // The mail address is given as a mailto address, so the platform opens a mail program rather
    // than a browser.
    connect(Label9, &ZoneCliquable::clique, this, [this] {
        ctx_.p.ouvrirAdresse(QUrl(QStringLiteral("mailto:") + Coordonnees::courriel));
    });
    connect(Label6, &ZoneCliquable::clique, this,
            [this] { ctx_.p.ouvrirAdresse(QUrl(Coordonnees::siteWeb)); });

    charger(bouton, tete);
}

void accueil::montrerSon(bool actif)
{
    boutonSon->setChecked(actif);
    // Off reads at a glance: the word is struck through.
    QFont f = boutonSon->font();
    // Off shows as struck-through text; the tooltip names the action the next click performs.
    f.setStrikeOut(!actif);
    boutonSon->setFont(f);
    boutonSon->setToolTip(actif ? QStringLiteral("Couper le son") : QStringLiteral("Remettre le son"));
}

void accueil::charger(DessinEnFond& bouton, DessinEnFond& tete)
{
    // The winner's score is cleared and the random source is reset before a phrase is drawn for
    // exercise 18 from 24 choices.
    ctx_.etat.scoreVainqueur = 0;
    ctx_.p.reinitialiserHasard();
    Picture2->setPixmap(bouton.image());
    Picture1->setPixmap(tete.image());
    ctx_.etat.phraseExo18 = ctx_.p.tirage(24);
    ctx_.q.modeCorrection = 0;
    // Centred only here, after the fixed size and every child are in place.
    centrerFenetre(this, ctx_.p);
    lblVersion->setText(Coordonnees::version);
}

void accueil::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Emitted on every show as well as on activation (see event), so whatever listens must
    // tolerate running more than once for one opening.
    Q_EMIT activee();
}

bool accueil::event(QEvent* e)
{
    // Each time the window becomes active again, for example after a tool window closes, activee
    // is emitted again.
    if (e->type() == QEvent::WindowActivate)
        Q_EMIT activee();
    return QWidget::event(e);
}
