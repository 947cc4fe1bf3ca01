#include "victoire.h"

#include "classement.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
// Window and controls, in twips. The greeting starts above the window and the name
// below it, so both come into view by sliding.
constexpr int largeurFenetre = 9000;
constexpr int hauteurFenetre = 2690;
constexpr int caseArrivee = 57;

constexpr int departSalut = -1000;
constexpr int arriveeSalut = 100;
constexpr int departNom = 2690;
constexpr int arriveeNom = 750;
constexpr int pasGlissement = 10;
constexpr int pauseGlissement = 10; // ms after each position shown

constexpr quint32 couleurSalut = 0x00404040;
constexpr quint32 couleurJoueur1 = 0x00FF0000; // blue
constexpr quint32 couleurJoueur2 = 0x0000FF00; // green
} // namespace

victoire::victoire(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx) {
    setObjectName(QStringLiteral("victoire"));
    setAccessibleName(QStringLiteral("Victoire"));
    setModal(true);
    construire();
    trouverVainqueur();
    Fenetres::centrerFenetre(this, ctx_.p);
}

void victoire::construire() {
    Fenetres::fixerTaille(this, largeurFenetre, hauteurFenetre);
    setAutoFillBackground(true);
    QPalette fond = palette();
    // The system's highlighted-text colour, as the window was designed.
    fond.setColor(QPalette::Window, fond.color(QPalette::HighlightedText));
    setPalette(fond);

    label1_ = new QLabel(QStringLiteral("Le vainqueur est :"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAttribute(Qt::WA_TranslucentBackground);
    label1_->setFont(Fenetres::arial(36));
    QPalette p1 = label1_->palette();
    p1.setColor(QPalette::WindowText, Fenetres::couleurBGR(couleurSalut));
    label1_->setPalette(p1);
    Fenetres::placer(label1_, 240, departSalut, 8520, 900);

    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setTextFormat(Qt::PlainText);
    label3_->setFont(Fenetres::arial(72));

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setAccessibleName(QStringLiteral("Coupe du vainqueur"));
    Fenetres::placer(image1_, 240, 1200, 480, 480);

    suite_ = new QPushButton(QStringLiteral("Suite"), this);
    suite_->setObjectName(QStringLiteral("Command1"));
    suite_->setFont(Fenetres::arial(14));
    suite_->setDefault(true);
    Fenetres::placer(suite_, 7560, 2040, 1200, 480);
    connect(suite_, &QPushButton::clicked, this, &victoire::suite);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, &victoire::pasSalut);
    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    connect(timer2_, &QTimer::timeout, this, &victoire::pasNom);

    placerLabel1(departSalut);
    placerLabel3(departNom);
}

void victoire::trouverVainqueur() {
    EtatJeu& etat = ctx_.etat;
    // The winner is the pawn on the last square; the board opens this window right after
    // the winning move, so that is also the current player.
    vainqueur_ = etat.joueurCourant == 2 ? 2 : 1;
    if (etat.nbJoueurs == 2) {
        if (etat.caseJoueur[1] == caseArrivee) vainqueur_ = 1;
        if (etat.caseJoueur[2] == caseArrivee) vainqueur_ = 2;
    } else {
        vainqueur_ = 1;
    }

    etat.nomVainqueur = etat.nomJoueur(vainqueur_);
    etat.scoreVainqueur = etat.scoreJoueur[vainqueur_];

    Fenetres::texteBrut(label3_, etat.nomVainqueur);
    label3_->adjustSize();
    // At this size a name of seven wide letters is wider than the window: the window
    // grows so that the name is read whole and stops short of "Suite".
    const int margeSuite = width() - suite_->x();
    const int largeurUtile = Fenetres::enPixels(960) + label3_->width() + Fenetres::enPixels(120);
    if (largeurUtile + margeSuite > width()) {
        setFixedWidth(largeurUtile + margeSuite);
        suite_->move(largeurUtile, suite_->y());
    }
    QPalette p3 = label3_->palette();
    p3.setColor(QPalette::WindowText,
                Fenetres::couleurBGR(vainqueur_ == 1 ? couleurJoueur1 : couleurJoueur2));
    label3_->setPalette(p3);

    nomIcone_ = vainqueur_ == 1 ? QStringLiteral("tetebleue") : QStringLiteral("teteverte");
    image1_->setPixmap(
        Fenetres::image(etat.cheminAppli, nomIcone_ + QStringLiteral(".ico"), Fenetres::pixels(QSize(32, 32))));
}

void victoire::placerLabel1(int haut) {
    hautLabel1_ = haut;
    label1_->move(label1_->x(), Fenetres::enPixels(haut));
}

void victoire::placerLabel3(int haut) {
    hautLabel3_ = haut;
    label3_->move(Fenetres::enPixels(960), Fenetres::enPixels(haut));
}

void victoire::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (animationLancee_) return;
    animationLancee_ = true;
    placerLabel1(departSalut);
    placerLabel3(departNom);
    timer1_->start(ctx_.p.dureeReelle(1));
}

// One step of the greeting's slide. The steps are timer ticks rather than a loop with
// pauses, so the window keeps painting and the game never freezes.
void victoire::pasSalut() {
    if (!salutAffiche_) {
        salutAffiche_ = true;
        label1_->setText(ctx_.etat.nbJoueurs == 2 ? QStringLiteral("Quel exploit !")
                                                  : QStringLiteral("         Bravo !"));
        placerLabel1(departSalut);
        timer1_->setInterval(ctx_.p.dureeReelle(pauseGlissement));
        return;
    }
    placerLabel1(std::min(hautLabel1_ + pasGlissement, arriveeSalut));
    if (hautLabel1_ >= arriveeSalut) {
        timer1_->stop();
        timer2_->start(ctx_.p.dureeReelle(1));
    }
}

void victoire::pasNom() {
    if (!nomEnMouvement_) {
        nomEnMouvement_ = true;
        placerLabel3(departNom);
        timer2_->setInterval(ctx_.p.dureeReelle(pauseGlissement));
        return;
    }
    placerLabel3(std::max(hautLabel3_ - pasGlissement, arriveeNom));
    if (hautLabel3_ <= arriveeNom) timer2_->stop();
}

void victoire::suite() {
    timer1_->stop();
    timer2_->stop();
    // The victory window goes away first; the leaderboard and the question follow, and
    // the caller reads rejouer() once this window's own loop has returned.
    done(QDialog::Accepted);

    classement tableau(ctx_, parentWidget());
    tableau.exec();

    rejouer_ = ctx_.p.demanderOuiNon(QStringLiteral("Voulez-vous rejouer une partie ?"),
                                     QStringLiteral("Rejoue-t-on ?"), Plateforme::Icone::Question);
    if (rejouer_) {
        // The next victory is scored on the new game alone.
        ctx_.etat.scoreJoueur[1] = 0;
        ctx_.etat.scoreJoueur[2] = 0;
        ctx_.etat.scoreVainqueur = 0;
    }
}

void victoire::keyPressEvent(QKeyEvent* event) {
    // No close box: "Suite" is the only way on.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void victoire::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
