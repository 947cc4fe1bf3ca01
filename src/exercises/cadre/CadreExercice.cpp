/*
 * Base dialog of every exercise window. The constructor builds the shared controls: the pencil
 * that checks, the Aide/Suite button, the thumbs-up, the input pictogram and the read-aloud
 * speaker. It also starts the clock and sets ctx_.etat.reponseFausse to 0. verifier drives the
 * question-specific hooks (reponseDonnee, juger, lignesErreur, montrerCorrection…) and notes the
 * result in the log. A right answer then shows the thumbs-up and a timer closes the window. A
 * wrong one shows the correction either in the window or under the conjugation table. etape_
 * decides which presses still count, and compterEtRemettre adds the time and clears question flags
 * once, from done or the destructor.
 */
#include "exercises/cadre/CadreExercice.h"

#include "exercises/cadre/NoteSuivi.h"
#include "exercises/cadre/TempsExercice.h"
#include "help/Contexte.h"
#include "help/aide.h"
#include "help/imprimerc.h"
#include "help/Pictogrammes.h"
#include "help/texteaide.h"
#include "state/Preferences.h"
#include "state/ui/Fenetres.h"
#include "suivi/CarnetSuivi.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

const QString CadreExercice::texteRegardeCorrection =
    QStringLiteral("Regarde la correction puis clique sur suite.");
const QString CadreExercice::infobulleAide =
    QStringLiteral("En cliquant sur ce bouton, la valeur de votre dé sera abaissée.");
const QString CadreExercice::infobulleSuite = QStringLiteral("Suite du jeu.");

namespace {
// Size of the pencil button in twips, converted with Fenetres::enPixels. cotePicto is used
// directly as pixels for the input pictogram.
constexpr int largeurCrayon = 735;
constexpr int hauteurCrayon = 615;
constexpr int cotePicto = 34;

// A transparent canvas, so each drawn pictogram has no background square.
QPixmap toile(QSize taille) {
    QPixmap pix(taille);
    pix.fill(Qt::transparent);
    return pix;
}

// A little keyboard: the windows answered by typing.
QPixmap clavier(QSize taille) {
    QPixmap pix = toile(taille);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal l = taille.width();
    const qreal h = taille.height();
    // The pen is a thirtieth of the width, never under 1 pixel. For the 34-pixel pictogram that is
    // about 1.13.
    p.setPen(QPen(QColor(50, 50, 50), qMax(1.0, l / 30)));
    p.setBrush(QColor(215, 215, 215));
    p.drawRoundedRect(QRectF(l * 0.04, h * 0.22, l * 0.92, h * 0.56), l * 0.06, l * 0.06);
    p.setBrush(Qt::white);
    const qreal touche = l * 0.12;
    // Two rows of six keys, each 0.12 of the width, stepped 0.135 apart. With a width of 34 the
    // first key starts at 3.4 and the sixth ends near 30.4, inside a body ending at 32.64.
    for (int rang = 0; rang < 2; ++rang)
        for (int i = 0; i < 6; ++i)
            p.drawRect(
                QRectF(l * 0.1 + i * l * 0.135, h * 0.3 + rang * h * 0.16, touche, h * 0.11));
    // The space bar, centred under the two rows.
    p.drawRect(QRectF(l * 0.28, h * 0.62, l * 0.44, h * 0.1));
    return pix;
}

// A little mouse: the windows answered by clicking.
QPixmap souris(QSize taille) {
    QPixmap pix = toile(taille);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal l = taille.width();
    const qreal h = taille.height();
    p.setPen(QPen(QColor(50, 50, 50), qMax(1.0, l / 30)));
    QPainterPath fil;
    // The cable runs from the top middle of the body, curving up to the top right corner.
    fil.moveTo(l * 0.5, h * 0.22);
    fil.cubicTo(l * 0.5, h * 0.05, l * 0.8, h * 0.12, l * 0.85, h * 0.02);
    p.drawPath(fil);
    p.setBrush(QColor(215, 215, 215));
    p.drawRoundedRect(QRectF(l * 0.27, h * 0.22, l * 0.46, h * 0.72), l * 0.22, l * 0.22);
    // The two lines split the upper part of the body into two buttons.
    p.drawLine(QPointF(l * 0.27, h * 0.48), QPointF(l * 0.73, h * 0.48));
    p.drawLine(QPointF(l * 0.5, h * 0.22), QPointF(l * 0.5, h * 0.48));
    return pix;
}
} // namespace

QFont CadreExercice::arialGras(qreal points) {
    return Fenetres::arial(points, true);
}

CadreExercice::CadreExercice(Contexte& ctx, int numero, QWidget* parent,
                             AfficheurStatut afficherStatut)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx),
      genre_(TableExercices::genre(numero) ? *TableExercices::genre(numero)
                                           : *TableExercices::genre(1)),
      afficherStatut_(std::move(afficherStatut)) {
    // The time starts as soon as the window loads.
    debutExercice_ = ctx_.p.secondesDepuisMinuit();
    // The board reads this flag once the window has closed; it starts at 0 here.
    ctx_.etat.reponseFausse = 0;

    setObjectName(QString::fromLatin1(genre_.fenetre));
    Fenetres::legende(this, genre_.titreTexte().trimmed());
    setModal(true);
    setAutoFillBackground(true);

    const QString& dossier = ctx_.etat.cheminAppli;
    // The icon is 8 pixels smaller than the button in each direction, leaving room for the
    // button's border.
    const QSize tailleCrayon(Fenetres::enPixels(largeurCrayon) - 8,
                             Fenetres::enPixels(hauteurCrayon) - 8);
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Clique ici pour obtenir la correction"));
    Command1->setAccessibleName(QStringLiteral("Vérifier ma réponse"));
    Command1->setAccessibleDescription(QStringLiteral("Le crayon : corrige la réponse que tu as donnée."));
    Command1->setCursor(Qt::PointingHandCursor);
    Command1->setIconSize(tailleCrayon);
    const QIcon crayon(Fenetres::image(dossier, QStringLiteral("crayon.gif"), tailleCrayon));
    const QIcon crayonEnfonce(
        Fenetres::image(dossier, QStringLiteral("crayon1.gif"), tailleCrayon));
    Command1->setIcon(crayon);
    // The icon swaps to the pressed pencil while the button is held down and swaps back on
    // release.
    connect(Command1, &QPushButton::pressed, this,
            [this, crayonEnfonce] { Command1->setIcon(crayonEnfonce); });
    connect(Command1, &QPushButton::released, this, [this, crayon] { Command1->setIcon(crayon); });
    // As the default button, the pencil is what Enter presses while a question waits.
    Command1->setDefault(true);
    Command1->resize(Fenetres::enPixels(largeurCrayon), Fenetres::enPixels(hauteurCrayon));
    connect(Command1, &QPushButton::clicked, this, &CadreExercice::verifier);

    Command2 = new QPushButton(QStringLiteral("&Aide"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setFont(arialGras(12));
    // Enter in a text box presses the pencil, never "Aide".
    Command2->setAutoDefault(false);
    Command2->resize(Fenetres::enPixels(1335), Fenetres::enPixels(450));
    connect(Command2, &QPushButton::clicked, this, &CadreExercice::boutonAideOuSuite);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One tick ends the thumbs-up. bonneReponse sets its interval before each start.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &CadreExercice::finDuSourire);

    sourire = new QLabel(this);
    sourire->setObjectName(QStringLiteral("sourire"));
    sourire->setScaledContents(true);
    // A 64 × 64 picture scaled to fill a 900-twip square, through setScaledContents.
    sourire->setPixmap(Fenetres::image(dossier, QString::fromLatin1(genre_.pouce), Fenetres::pixels(QSize(64, 64))));
    sourire->resize(Fenetres::enPixels(900), Fenetres::enPixels(900));
    sourire->setAccessibleName(QStringLiteral("Pouce levé : bonne réponse"));
    sourire->hide();

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::HLine);
    Frame1->setFrameShadow(QFrame::Sunken);
    // Takes the window's width at construction time.
    Frame1->resize(width(), Fenetres::enPixels(75));

    iconeSaisie = new QLabel(this);
    iconeSaisie->setObjectName(genre_.nomIconeSaisie());
    iconeSaisie->setToolTip(genre_.infobulleSaisie());
    iconeSaisie->setAccessibleName(genre_.clavier ? QStringLiteral("Réponds avec le clavier")
                                                  : QStringLiteral("Réponds avec la souris"));
    const QSize picto(cotePicto, cotePicto);
    iconeSaisie->setPixmap(genre_.clavier ? clavier(picto) : souris(picto));
    iconeSaisie->resize(picto);

    boutonLecture = new QToolButton(this);
    boutonLecture->setObjectName(QStringLiteral("boutonLecture"));
    boutonLecture->setToolTip(QStringLiteral("Écouter la consigne"));
    boutonLecture->setAccessibleName(QStringLiteral("Écouter la consigne"));
    // A light button with its own frame: it shows on the blue windows as on the grey ones.
    boutonLecture->setAutoRaise(false);
    {
        QPalette clair = boutonLecture->palette();
        clair.setColor(QPalette::Button, Qt::white);
        clair.setColor(QPalette::ButtonText, Qt::black);
        clair.setColor(QPalette::Window, Qt::white);
        boutonLecture->setPalette(clair);
        boutonLecture->setAutoFillBackground(true);
    }
    boutonLecture->setIconSize(Fenetres::pixels(QSize(26, 26)));
    boutonLecture->setIcon(QIcon(Pictogrammes::hautParleur(Fenetres::pixels(QSize(26, 26)))));
    boutonLecture->resize(Fenetres::pixels(QSize(32, 32)));
    boutonLecture->setFocusPolicy(Qt::TabFocus);
    // Without a French voice there is nothing to hear: no button at all. With one, the
    // voice gets ready while the pupil looks at the exercise.
    boutonLecture->setVisible(false);
    // The callback may come after the window is already showing. In that case the first reading
    // starts from here; otherwise showEvent starts it.
    ctx_.p.quandVoixConnue(this, [this](bool francaise) {
        boutonLecture->setVisible(francaise);
        if (!francaise) return;
        ctx_.p.preparerLecture();
        if (isVisible()) lireALOuverture();
    });
    connect(boutonLecture, &QToolButton::clicked, this, &CadreExercice::lireAVoixHaute);
}

// Collects the visible texts of labels and buttons as the speaker reads them, leaving out the
// window's own controls and widgets marked nonLu. Each answer box splits the text into pieces so
// the reading pauses there. For example, a label "Le chat", a box and a label "dort." give ["Le
// chat", "dort."].
QStringList CadreExercice::morceauxALire() const {
    struct Element {
        QRect place;
        QString texte; // empty: where the pupil answers
    };
    QList<Element> elements;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->isVisibleTo(this) || w == sourire || w == iconeSaisie || w == Command1 ||
            w == Command2 || w == boutonLecture || w->property(ExplicationErreur::nonLu).toBool())
            continue;
        // Positions are in dialog coordinates, so widgets inside frames compare with those placed
        // directly on the window.
        const QRect place(w->mapTo(this, QPoint(0, 0)), w->size());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const QString t = l->text().simplified();
            if (!t.isEmpty()) elements.append({place, t});
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
            // The pupil's own answer is never read: a pause stands in its place.
            elements.append({place, QString()});
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            QString t = b->text();
            t.remove(QLatin1Char('&'));
            if (!t.simplified().isEmpty()) elements.append({place, t.simplified()});
        }
    }
    // Reading order: lines from top to bottom (texts whose middles are within half a line
    // of each other share a line), each from left to right.
    std::sort(elements.begin(), elements.end(), [](const Element& a, const Element& b) {
        const int ya = a.place.center().y();
        const int yb = b.place.center().y();
        // The tolerance is half the smaller height, at least 8 pixels. Two 20-pixel labels whose
        // middles are 7 pixels apart share a line (tolerance 10), while 12 pixels apart they do
        // not.
        const int ligne = std::max(8, std::min(a.place.height(), b.place.height()) / 2);
        if (std::abs(ya - yb) > ligne) return ya < yb;
        return a.place.left() < b.place.left();
    });
    QStringList morceaux;
    QString courant;
    for (const Element& e : elements) {
        // An empty text marks an answer box: it closes the current piece. Two boxes in a row add
        // no empty piece.
        if (e.texte.isEmpty()) {
            if (!courant.isEmpty()) morceaux << courant;
            courant.clear();
            continue;
        }
        // Texts between two boxes are joined with single spaces.
        courant += (courant.isEmpty() ? QString() : QStringLiteral(" ")) + e.texte;
    }
    if (!courant.isEmpty()) morceaux << courant;
    return morceaux;
}

void CadreExercice::lireAVoixHaute() {
    ctx_.p.lireAVoixHaute(morceauxALire());
}

CadreExercice::~CadreExercice() {
    // A window destroyed without closing through its buttons still counts its time.
    compterEtRemettre();
}

// Sends a left press then a release at the widget's centre, so the widget reacts as to a real
// click; a button, for instance, emits clicked. A null widget is ignored.
void CadreExercice::appuyerSur(QWidget* controle) {
    if (!controle) return;
    const QPointF milieu = QRectF(controle->rect()).center();
    const QPointF global = controle->mapToGlobal(milieu);
    QMouseEvent appui(QEvent::MouseButtonPress, milieu, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(controle, &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, milieu, global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(controle, &relache);
}

void CadreExercice::ecrire(QLineEdit* boite, const QString& texte) {
    if (!boite) return;
    // The box gets the focus before its content is replaced, as when the pupil types in it.
    boite->setFocus();
    boite->clear();
    boite->insert(texte);
}

QStringList CadreExercice::elements(const QComboBox* liste) {
    QStringList l;
    // A null list stops the loop at once, so the result is empty.
    for (int i = 0; liste && i < liste->count(); ++i)
        l << liste->itemText(i);
    return l;
}

void CadreExercice::choisirDansListe(QComboBox* liste, const Reponse& reponse) {
    if (!liste) return;
    // The last index of reponse.choix is chosen. An empty choice or an index outside the list
    // gives -1, nothing chosen. For example, choix {2, 5} on a list of 4 items gives -1.
    const int i = reponse.choix.isEmpty() ? -1 : reponse.choix.last();
    liste->setCurrentIndex(i >= 0 && i < liste->count() ? i : -1);
}

void CadreExercice::placerFenetre() {
    Fenetres::centrerFenetre(this, ctx_.p);
}

void CadreExercice::afficherStatut(const QString& texte) const {
    if (afficherStatut_) afficherStatut_(texte);
}

void CadreExercice::noteErreur(const QString& texte, int couleur, int poids) {
    // The error is noted against the current player.
    ctx_.erreurs.noteErreur(ctx_.etat.joueurCourant, texte, couleur, poids);
}

void CadreExercice::verifier() {
    // Only a question waiting for its answer is checked: a second press of Enter during
    // the thumbs-up or under a correction changes nothing.
    if (etape_ != Etape::Question) return;
    // With nothing answered, the pupil gets a message and the focus goes back to the answer area.
    // No judgement and no log line are made.
    if (!reponseDonnee()) {
        ctx_.p.afficherMessage(texteRienRepondu(), titreRienRepondu(), Plateforme::Icone::Question);
        donnerFocus();
        return;
    }
    const bool juste = juger();
    // A typed answer judged wrong: its cause, from the answer the record line keeps.
    diagnostic_ = CauseErreur::Diagnostic();
    if (!juste && genre_.clavier)
        diagnostic_ = CauseErreur::diagnostiquer(ctx_.q, genre_.numero, NoteSuivi::reponseDonnee(lignesErreur()));
    // The log line is written before any correction runs, and so before corrigerParLaTable changes
    // ctx_.q.
    noterDansLeCarnet(juste);
    if (juste)
        bonneReponse();
    else
        mauvaiseReponse();
}

void CadreExercice::noterDansLeCarnet(bool juste) {
    if (!ctx_.carnet) return;
    // Seconds from the window's loading to this check.
    const double secondes = ctx_.p.secondesDepuisMinuit() - debutExercice_;
    ctx_.carnet->noter(NoteSuivi::reponse(ctx_.etat, ctx_.q, ctx_.p.maintenant(), genre_.numero,
                                          lignesErreur(), juste, secondes));
}

QString CadreExercice::texteReponseJuste() const {
    const Reponse juste = reponseJuste();
    // A text answer wins. Otherwise the names of the chosen items are given, with & removed. For
    // example, choix {0, 2} over ["&Manger", "boire", "finir"] gives "Manger, finir".
    if (!juste.texte.trimmed().isEmpty()) return juste.texte.simplified();
    const QStringList choix = choixProposes();
    QStringList textes;
    for (const int i : juste.choix)
        if (i >= 0 && i < choix.size()) textes << QString(choix.at(i)).remove(QLatin1Char('&')).simplified();
    // Exercise 11 may have no verb of the group to pick.
    return textes.isEmpty() ? QStringLiteral("aucun") : textes.join(QStringLiteral(", "));
}

void CadreExercice::bonneReponse() {
    // From here the pencil is ignored. boutonAideOuSuite still opens the help in this step unless
    // the kind disables the button.
    etape_ = Etape::Fermeture;
    ctx_.p.annoncer(QStringLiteral("Bonne réponse"));
    if (!genre_.gardeAideSiJuste) Command2->setEnabled(false);
    sourire->show();
    sourire->raise();
    // The thumbs-up stays for the time ctx_.p.dureeReelle gives for 1000 milliseconds. The timeout
    // then calls finDuSourire.
    Timer1->setInterval(ctx_.p.dureeReelle(1000));
    Timer1->start();
}

void CadreExercice::finDuSourire() {
    // Should the tick come while the help viewer is open, the window closes after it.
    if (aideOuverte_) {
        fermerApresAide_ = true;
        return;
    }
    sourire->hide();
    Timer1->stop();
    decharger();
}

void CadreExercice::mauvaiseReponse() {
    ctx_.p.annoncer(QStringLiteral("Mauvaise réponse : la bonne réponse est ") + texteReponseJuste());
    if (genre_.style == StyleCorrection::TableDeCorrection)
        corrigerParLaTable();
    else
        corrigerDansLaFenetre();
}

void CadreExercice::corrigerDansLaFenetre() {
    // In the Corrigee step the pencil is hidden and the second button becomes Suite, default and
    // focused, so Enter or a click moves on through boutonAideOuSuite.
    etape_ = Etape::Corrigee;
    if (genre_.sonErreur) ctx_.p.sonErreur();
    for (const LigneErreur& l : lignesErreur())
        noteErreur(l.texte, l.couleur, l.poids);
    // The flag that tells the board the answer was wrong.
    ctx_.etat.reponseFausse = 1;
    Command1->hide();
    Command1->setDefault(false);
    Command2->setText(QStringLiteral("Suite"));
    Command2->setToolTip(infobulleSuite);
    Command2->setDefault(true);
    Command2->setFocus();
    montrerCorrection();
    montrerExplication();
    // Wrong is told by a sign as well as by the red of the correction: a cross where the
    // pencil was.
    auto* croix = findChild<QLabel*>(QStringLiteral("marqueFaux"), Qt::FindDirectChildrenOnly);
    if (!croix) {
        croix = new QLabel(QStringLiteral("✘"), Command1->parentWidget());
        croix->setObjectName(QStringLiteral("marqueFaux"));
        croix->setAlignment(Qt::AlignCenter);
        croix->setFont(arialGras(24));
        croix->setToolTip(QStringLiteral("Mauvaise réponse"));
        croix->setAccessibleName(QStringLiteral("Mauvaise réponse"));
        QPalette rouge = croix->palette();
        rouge.setColor(QPalette::WindowText, QColor(200, 0, 0));
        croix->setPalette(rouge);
    }
    // The cross takes the place and size of the hidden pencil.
    croix->setGeometry(Command1->geometry());
    croix->show();
    afficherStatut(texteRegardeCorrection);
}

Explication CadreExercice::explicationDuDiagnostic() const {
    // No diagnosis phrase means no explanation.
    if (diagnostic_.phrase.isEmpty()) return {};
    return {diagnostic_.reponse, diagnostic_.juste, diagnostic_.phrase};
}

void CadreExercice::montrerExplication() {
    const Explication e = explicationDuDiagnostic();
    if (e.vide()) return;
    // The panel goes under what the window shows, and the window grows to hold it; the
    // scrolled area of a small screen is taken away first and made again if needed.
    Fenetres::retirerDefilement(this);
    // The panel is the window's width less a margin on each side and sits at the current bottom;
    // the window then grows by the panel's height plus one margin. For example, a 400 × 300 window
    // with a 10-pixel margin gets a 380-wide panel at (10, 300), and an 80-pixel panel makes the
    // window 400 × 390.
    const int marge = Fenetres::pixels(10);
    explication_ = new ExplicationErreur(e, width() - 2 * marge, this);
    explication_->move(marge, height());
    explication_->show();
    setFixedSize(width(), height() + explication_->height() + marge);
    Fenetres::centrerFenetre(this, ctx_.p);
    lireLExplication(e);
}

void CadreExercice::lireLExplication(const Explication& e) {
    // Read with the rest for a player who hears the exercises.
    if (e.vide() || !boutonLecture->isVisibleTo(this) ||
        !Preferences::lecture(ctx_.magasin, ctx_.etat.joueurCourant))
        return;
    ctx_.p.lireAVoixHaute(e.aLire());
}

void CadreExercice::corrigerParLaTable() {
    // Under the table the window shows neither Suite nor the cross. It shows the correction and
    // the help, then closes at the end of this method.
    etape_ = Etape::SousLaTable;
    for (const LigneErreur& l : lignesErreur())
        noteErreur(l.texte, l.couleur, l.poids);
    // The table conjugates the same verb in the same tense for every person.
    ctx_.q.modeCorrection = 1;
    ctx_.q.garderTemps = 1;
    Command2->hide();
    montrerCorrection();
    if (genre_.sonErreur) ctx_.p.sonErreur();
    ctx_.etat.reponseFausse = 1;
    Command1->hide();
    // The window is placed against the top that hautSousLaTable gives.
    Fenetres::centrerFenetre(this, ctx_.p, hautSousLaTable());
    const Explication e = explicationDuDiagnostic();
    lireLExplication(e);
    aide::montrer(ctx_, this, e);
    finirCorrection();
    Command1->show();
    Command2->show();
    decharger();
}

void CadreExercice::boutonAideOuSuite() {
    // In the Corrigee step the button is Suite: the pencil, the label and the tooltip go back to
    // Aide, the correction is finished and the window closes.
    if (etape_ == Etape::Corrigee) {
        if (auto* croix = findChild<QLabel*>(QStringLiteral("marqueFaux"))) croix->hide();
        Command1->show();
        Command2->setText(QStringLiteral("&Aide"));
        Command2->setToolTip(infobulleAide);
        finirCorrection();
        decharger();
        return;
    }
    // Help opens only while a question waits or during the thumbs-up. aideOuverte_ keeps a second
    // press from opening a second viewer.
    if (etape_ != Etape::Question && etape_ != Etape::Fermeture) return;
    if (aideOuverte_) return;
    avantAide();
    aideOuverte_ = true;
    afficherAide(ctx_, QString::fromLatin1(genre_.docAide), genre_.largeurAide, genre_.hauteurAide,
                 this);
    aideOuverte_ = false;
    // The timer ticked while the viewer was open: the window closes now instead of getting the
    // focus back.
    if (fermerApresAide_) {
        finDuSourire();
        return;
    }
    apresAide();
}

void CadreExercice::apresAide() {
    donnerFocus();
}

void CadreExercice::donnerFocus() {
    if (QWidget* zone = zoneReponse()) zone->setFocus();
}

void CadreExercice::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Where the pupil answers, named for a screen reader; what the box asks is its tooltip.
    for (QWidget* w : findChildren<QWidget*>()) {
        // Widgets already named and widgets that are neither a line edit nor a list are skipped.
        if (!w->accessibleName().isEmpty() || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)))
            continue;
        // The line edit inside an editable list is skipped, so only the list gets the name.
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) continue;
        w->setAccessibleName(qobject_cast<QComboBox*>(w) ? QStringLiteral("Ta réponse, à choisir dans la liste")
                                                          : QStringLiteral("Ta réponse"));
        if (!w->toolTip().isEmpty()) w->setAccessibleDescription(w->toolTip());
    }
    placerBoutonLecture();
    // The speaker has moved: the keyboard's way through the window follows it.
    Fenetres::ordonnerTabulation(this);
    if (etape_ == Etape::Question) donnerFocus();
    // The question, for a screen reader, once: what the speaker would read, a blank where
    // the pupil answers.
    if (etape_ == Etape::Question && !questionAnnoncee_) {
        questionAnnoncee_ = true;
        // The pieces are joined with " … ", so each answer place is heard as a pause.
        ctx_.p.annoncer(morceauxALire().join(QStringLiteral(" … ")));
    }
    lireALOuverture();
}

// The scan starts at the top right corner and tries rows downward, pas pixels apart, and within
// each row columns leftward, staying in the top right quarter. The first free spot wins; if none
// is free the button keeps the corner. For example, on a surface 600 wide with a 32-pixel button
// and a margin of 2, x runs from 566 down to 300.
void CadreExercice::placerBoutonLecture() {
    // The speaker stands in the top right corner (of the scrolled content when the window is
    // larger than the screen), or as near to it as it can without lying over a text or a
    // control of the window.
    QWidget* surface = boutonLecture->parentWidget();
    QList<QRect> occupes;
    for (QWidget* w : surface->findChildren<QWidget*>()) {
        if (w == boutonLecture || w->isWindow() || !w->isVisibleTo(surface) || w->size().isEmpty()) continue;
        const auto* l = qobject_cast<QLabel*>(w);
        // A label blocks only when it shows a text or a picture, so empty labels do not push the
        // speaker away.
        const bool montre = l && (!l->text().trimmed().isEmpty() || !l->pixmap().isNull());
        if (montre || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QComboBox*>(w) || w->inherits("QAbstractSlider") || w->inherits("QGroupBox"))
            occupes << QRect(w->mapTo(surface, QPoint(0, 0)), w->size());
    }
    const int marge = Fenetres::pixels(2);
    const int pas = Fenetres::pixels(4);
    const QSize t = boutonLecture->size();
    const auto libre = [&occupes](const QRect& r) {
        return std::none_of(occupes.begin(), occupes.end(), [&r](const QRect& o) { return o.intersects(r); });
    };
    QPoint place(surface->width() - t.width() - marge, marge);
    bool trouve = false;
    for (int y = marge; !trouve && y + t.height() <= surface->height() / 2; y += pas)
        for (int x = surface->width() - t.width() - marge; !trouve && x >= surface->width() / 2; x -= pas)
            if (libre(QRect(QPoint(x, y), t))) {
                place = QPoint(x, y);
                trouve = true;
            }
    boutonLecture->move(place);
    boutonLecture->raise();
}

void CadreExercice::lireALOuverture() {
    // A player who hears the exercises: read as soon as it opens, once.
    if (!luALOuverture_ && etape_ == Etape::Question && boutonLecture->isVisibleTo(this) &&
        Preferences::lecture(ctx_.magasin, ctx_.etat.joueurCourant)) {
        // The flag is set first, so showEvent and the voice callback, which can both reach here,
        // start only one reading.
        luALOuverture_ = true;
        // The zero-delay shot reads once the event loop runs again, after showEvent has finished
        // placing the window.
        QTimer::singleShot(0, this, &CadreExercice::lireAVoixHaute);
    }
}

void CadreExercice::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // When the window gets its activation back, for example after verifier's message, the focus
    // returns to the answer.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && etape_ == Etape::Question)
        donnerFocus();
}

void CadreExercice::decharger() {
    // Any reading stops before the window closes.
    ctx_.p.arreterLecture();
    accept();
}

void CadreExercice::done(int resultat) {
    // Every close through QDialog counts the time before the base class closes the dialog.
    compterEtRemettre();
    QDialog::done(resultat);
}

void CadreExercice::compterEtRemettre() {
    // done and then the destructor both call this; only the first call counts the time and clears
    // the flags.
    if (compte_) return;
    compte_ = true;
    // Dechargee makes verifier and boutonAideOuSuite ignore any later press.
    etape_ = Etape::Dechargee;
    Timer1->stop();
    finExercice_ = TempsExercice::finExercice(ctx_.p.secondesDepuisMinuit());
    TempsExercice::ajouteTemps(ctx_.etat, ctx_.etat.joueurCourant, debutExercice_, finExercice_,
                               ctx_.etat.reponseFausse);
    Question& q = ctx_.q;
    // Each bit in genre_.remises clears one question flag when this kind closes.
    if (genre_.remises & RemetAccordEtre) q.accordEtre = 0;
    if (genre_.remises & RemetGarderTemps) q.garderTemps = 0;
    if (genre_.remises & RemetPresentSeul) q.presentSeul = 0;
    if (genre_.remises & RemetQuatreTemps) q.quatreTemps = 0;
}
