#include "Fenetres.h"

#include "state/NomJoueur.h"
#include "ZoneCliquable.h"

#include "state/Plateforme.h"
#include "state/Ressources.h"
#include "state/ui/StyleLisible.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QStyle>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

namespace {
double facteur_ = 1.0;
// The program's own font at the design size, taken before the first change of factor.
QFont policeDeConception_;
bool policeNotee_ = false;
} // namespace

double Fenetres::zoom()
{
    return facteur_;
}

void Fenetres::definirZoom(double facteur)
{
    if (facteur <= 0)
        facteur = 1.0;
    if (facteur == facteur_ && policeNotee_)
        return;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (!policeNotee_) {
            policeDeConception_ = QApplication::font();
            policeNotee_ = true;
        }
        // Buttons, boxes and lists that keep the default font grow with the windows.
        QFont f = policeDeConception_;
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * facteur);
        else if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * facteur))));
        QApplication::setFont(f);
    }
    facteur_ = facteur;
}

// Truncated like the design's own division by 15, so the design size is kept to the pixel.
int Fenetres::enPixels(int twips)
{
    const double p = twips * facteur_ / twipsParPixel;
    return int(p + (p >= 0 ? 1e-9 : -1e-9));
}

int Fenetres::enTwips(int pixels)
{
    return int(std::lround(pixels * twipsParPixel / facteur_));
}

int Fenetres::pixels(int pixelsDeConception)
{
    return int(std::lround(pixelsDeConception * facteur_));
}

QSize Fenetres::pixels(QSize tailleDeConception)
{
    return QSize(pixels(tailleDeConception.width()), pixels(tailleDeConception.height()));
}

qreal Fenetres::points(qreal pointsDeConception)
{
    return pointsDeConception * facteur_;
}

int Fenetres::zoomAutomatique(QSize conception, QSize disponible)
{
    int choisi = zooms[0];
    for (const int z : zooms)
        if (conception.width() * z <= disponible.width() * 100 &&
            conception.height() * z <= disponible.height() * 100)
            choisi = z;
    return choisi;
}

void Fenetres::reechelonner(QWidget* fenetre, double ancien, double nouveau)
{
    if (!fenetre || ancien <= 0 || nouveau <= 0 || ancien == nouveau)
        return;
    // Every widget keeps its geometry and font at the design size, noted the first time,
    // so that going back and forth between factors never drifts by a pixel.
    QList<QWidget*> tous = fenetre->findChildren<QWidget*>();
    tous.prepend(fenetre);
    for (QWidget* w : tous) {
        QVariant g = w->property("tempolino_geometrie");
        if (!g.isValid()) {
            const QRectF r(w->geometry());
            g = QRectF(r.x() / ancien, r.y() / ancien, r.width() / ancien, r.height() / ancien);
            w->setProperty("tempolino_geometrie", g);
        }
        const QRectF r = g.toRectF();
        const QRect nouvelle(int(r.x() * nouveau), int(r.y() * nouveau),
                             int(std::lround(r.width() * nouveau)),
                             int(std::lround(r.height() * nouveau)));
        if (w->testAttribute(Qt::WA_SetFont)) {
            QVariant pt = w->property("tempolino_points");
            if (!pt.isValid()) {
                pt = w->font().pointSizeF() / ancien;
                w->setProperty("tempolino_points", pt);
            }
            if (pt.toDouble() > 0) {
                QFont f = w->font();
                f.setPointSizeF(pt.toDouble() * nouveau);
                w->setFont(f);
            }
        }
        const bool fixe = w->minimumSize() == w->maximumSize();
        if (w == fenetre) {
            if (fixe)
                w->setFixedSize(nouvelle.size());
            else
                w->resize(nouvelle.size());
        } else {
            if (fixe)
                w->setFixedSize(nouvelle.size());
            w->setGeometry(nouvelle);
        }
    }
}

QColor Fenetres::couleurBGR(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QPoint Fenetres::positionCentree(QSize ecran, QSize fenetre)
{
    return QPoint((ecran.width() - fenetre.width()) / 2,
                  (ecran.height() - fenetre.height()) / 2 + 250);
}

namespace {
const QString nomDefilement = QStringLiteral("tempolino_defilement");
const char* const proprieteTaille = "tempolino_tailleContenu";
const char* const proprieteAjustee = "tempolino_tailleAjustee";
const char* const proprieteFixe = "tempolino_tailleFixe";

bool tailleFixe(const QWidget* w)
{
    return w->minimumSize() == w->maximumSize();
}

void donnerTaille(QWidget* w, QSize taille, bool fixe)
{
    if (fixe)
        w->setFixedSize(taille);
    else
        w->resize(taille);
}

// What the window manager adds around the client area: the real frame once there is one,
// and at least a title bar before.
QMargins cadreDe(const QWidget* fenetre)
{
    const QRect client = fenetre->geometry();
    const QRect cadre = fenetre->frameGeometry();
    QMargins m(client.left() - cadre.left(), client.top() - cadre.top(),
               cadre.right() - client.right(), cadre.bottom() - client.bottom());
    if (!(fenetre->windowFlags() & Qt::FramelessWindowHint))
        m.setTop(std::max(m.top(), Fenetres::hauteurBarreDeTitre));
    return m;
}

// Direct children that belong to the window's surface (not its menu bar, not the dialogs
// and menus that only have it as their owner).
QList<QWidget*> enfantsDeSurface(QWidget* parent)
{
    QList<QWidget*> l;
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow())
            l << w;
    return l;
}

// Moves a surface's widgets, and its layout if it has one, to another, each where it was
// and shown or hidden as it was.
void deplacerEnfants(QWidget* de, QWidget* vers)
{
    struct Enfant {
        QWidget* w;
        QRect geometrie;
        bool cache;
    };
    QList<Enfant> enfants;
    for (QWidget* w : enfantsDeSurface(de))
        enfants.append({w, w->geometry(), w->isHidden()});
    if (QLayout* l = de->layout())
        vers->setLayout(l);
    for (const Enfant& e : enfants) {
        if (e.w->parentWidget() != vers)
            e.w->setParent(vers);
        e.w->setGeometry(e.geometrie);
        e.w->setVisible(!e.cache);
    }
}

QScrollArea* defilementDe(QWidget* fenetre)
{
    if (auto* principale = qobject_cast<QMainWindow*>(fenetre)) {
        auto* d = qobject_cast<QScrollArea*>(principale->centralWidget());
        return d && d->objectName() == nomDefilement ? d : nullptr;
    }
    return fenetre->findChild<QScrollArea*>(nomDefilement, Qt::FindDirectChildrenOnly);
}

// Puts the window's content, at its full size, in a scrolled area that fills the room.
void envelopper(QWidget* fenetre, QSize taille, QSize place)
{
    auto* defilement = new QScrollArea;
    defilement->setObjectName(nomDefilement);
    defilement->setFrameShape(QFrame::NoFrame);
    // Scroll bars where the content does not fit, each taking room from the other side.
    const int barre = defilement->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, defilement);
    bool large = taille.width() > place.width();
    bool haut = taille.height() > place.height();
    large = large || (haut && taille.width() + barre > place.width());
    haut = haut || (large && taille.height() + barre > place.height());
    const QSize ajustee(std::min(taille.width() + (haut ? barre : 0), place.width()),
                        std::min(taille.height() + (large ? barre : 0), place.height()));

    const bool fixe = tailleFixe(fenetre);
    if (auto* principale = qobject_cast<QMainWindow*>(fenetre)) {
        QWidget* contenu = principale->takeCentralWidget();
        defilement->setWidget(contenu);
        principale->setCentralWidget(defilement);
        defilement->show();
    } else {
        auto* contenu = new QWidget;
        contenu->setObjectName(QStringLiteral("tempolino_contenu"));
        deplacerEnfants(fenetre, contenu);
        if (fixe)
            contenu->setFixedSize(taille);
        else
            contenu->resize(taille);
        defilement->setWidget(contenu);
        auto* colonne = new QVBoxLayout(fenetre);
        colonne->setContentsMargins(0, 0, 0, 0);
        colonne->addWidget(defilement);
        defilement->show();
    }
    defilement->setProperty(proprieteTaille, taille);
    defilement->setProperty(proprieteFixe, fixe);
    fenetre->setProperty(proprieteAjustee, ajustee);
    if (fixe)
        fenetre->setFixedSize(ajustee);
    else {
        fenetre->setMinimumSize(0, 0);
        fenetre->resize(ajustee);
    }
}
} // namespace

void Fenetres::retirerDefilement(QWidget* fenetre)
{
    QScrollArea* defilement = defilementDe(fenetre);
    if (!defilement)
        return;
    const QSize taille = defilement->property(proprieteTaille).toSize();
    const bool fixe = defilement->property(proprieteFixe).toBool();
    // A window given a new size since keeps that one: its program changed its design.
    const bool redimensionnee = fenetre->size() != fenetre->property(proprieteAjustee).toSize();
    const QSize actuelle = fenetre->size();
    QWidget* contenu = defilement->takeWidget();
    if (auto* principale = qobject_cast<QMainWindow*>(fenetre)) {
        principale->takeCentralWidget(); // the scrolled area, deleted here and now
        principale->setCentralWidget(contenu);
        contenu->show();
        delete defilement;
        if (fixe)
            fenetre->setFixedSize(redimensionnee ? actuelle : taille);
        principale->adjustSize();
        return;
    }
    delete fenetre->layout();
    delete defilement;
    deplacerEnfants(contenu, fenetre);
    delete contenu;
    donnerTaille(fenetre, redimensionnee ? actuelle : taille, fixe);
}

namespace {
void placerDans(QWidget* fenetre, const QRect& zone, int hautTwips)
{
    // A board filling the screen is placed by the window manager.
    if (fenetre->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))
        return;
    Fenetres::retirerDefilement(fenetre);
    const QMargins cadre = cadreDe(fenetre);
    const QSize place = zone.size().shrunkBy(cadre);
    QSize taille = fenetre->size();
    if (taille.width() > place.width() || taille.height() > place.height()) {
        const QSize minimum = fenetre->minimumSizeHint().expandedTo(fenetre->minimumSize());
        if (fenetre->layout() && !tailleFixe(fenetre) && minimum.width() <= place.width() &&
            minimum.height() <= place.height()) {
            fenetre->resize(taille.boundedTo(place));
            taille = fenetre->size();
        } else if (fenetre->isVisible()) {
            envelopper(fenetre, taille, place);
            taille = fenetre->size();
        } else {
            // Wrapped when it shows, once its program has finished laying it out; placed
            // now as it will be then.
            taille = taille.boundedTo(place);
        }
    }
    const QSize encombrement = taille.grownBy(cadre);
    const QPoint centre = Fenetres::positionCentree(
        QSize(Fenetres::enTwips(zone.width()), Fenetres::enTwips(zone.height())),
        QSize(Fenetres::enTwips(encombrement.width()), Fenetres::enTwips(encombrement.height())));
    const int x = zone.left() + Fenetres::enPixels(centre.x());
    const int y = zone.top() + Fenetres::enPixels(hautTwips >= 0 ? hautTwips : centre.y());
    // Kept inside the area, the title bar first when the window only just fits.
    const int xMax = zone.left() + zone.width() - encombrement.width();
    const int yMax = zone.top() + zone.height() - encombrement.height();
    // A window moves by its frame's corner; a frame already there but thinner than a title
    // bar leaves the difference above it.
    const int fin = fenetre->geometry().top() - fenetre->frameGeometry().top();
    const int dessus = fin > 0 ? cadre.top() - fin : 0;
    fenetre->move(std::max(zone.left(), std::min(x, xMax)),
                  std::max(zone.top(), std::min(y, yMax)) + dessus);
}

// Places its window again each time it shows: its size may have changed since it was built
// (a longer sentence, a second player), and a window hidden and shown again is placed anew.
class Placement final : public QObject {
public:
    Placement(QWidget* fenetre, Plateforme& plateforme)
        : QObject(fenetre), fenetre_(fenetre), plateforme_(plateforme)
    {
        setObjectName(QStringLiteral("tempolino_placement"));
        fenetre->installEventFilter(this);
    }
    int hautTwips = -1;
    void placer() { placerDans(fenetre_, plateforme_.rectangleDisponible(), hautTwips); }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet == fenetre_ && e->type() == QEvent::Show && !e->spontaneous())
            placer();
        return false;
    }

private:
    QWidget* fenetre_;
    Plateforme& plateforme_;
};
} // namespace

void Fenetres::centrerFenetre(QWidget* fenetre, Plateforme& plateforme, int hautTwips)
{
    StyleLisible::installer();
    auto* placement = dynamic_cast<Placement*>(
        fenetre->findChild<QObject*>(QStringLiteral("tempolino_placement"),
                                     Qt::FindDirectChildrenOnly));
    if (!placement)
        placement = new Placement(fenetre, plateforme);
    placement->hautTwips = hautTwips;
    placement->placer();
}

namespace {
// Two parts of a window on one line: they share more than half the height of the taller (a
// button beside a tall group is read after the group, not inside it).
bool memeLigne(const QRect& a, const QRect& b)
{
    const int commun = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return commun > std::max(a.height(), b.height()) / 2;
}

bool tabulable(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The controls of a part of a window in reading order: its parts line by line from the top,
// each line from the left, a part read whole before the next.
void enOrdreDeLecture(QWidget* conteneur, QList<QWidget*>& ordre)
{
    // What shows now is read in its order; what is hidden (a correction's button) comes after.
    QList<QWidget*> parties;
    QList<QWidget*> cachees;
    for (QObject* o : conteneur->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            (w->isHidden() ? cachees : parties) << w;
    std::stable_sort(parties.begin(), parties.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    QList<QList<QWidget*>> lignes;
    for (QWidget* w : parties) {
        const auto aCote = [w](const QWidget* autre) { return memeLigne(autre->geometry(), w->geometry()); };
        if (!lignes.isEmpty() && std::any_of(lignes.last().cbegin(), lignes.last().cend(), aCote))
            lignes.last() << w;
        else
            lignes.append(QList<QWidget*>{w});
    }
    if (!cachees.isEmpty())
        lignes.append(cachees);
    for (QList<QWidget*>& ligne : lignes) {
        std::stable_sort(ligne.begin(), ligne.end(),
                         [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        for (QWidget* w : ligne) {
            if (tabulable(w))
                ordre << w;
            // A control is one stop (its own parts are its business); a frame, a group or a
            // scrolled area holds controls of its own.
            if (!tabulable(w) || qobject_cast<QScrollArea*>(w) || w->inherits("QGroupBox"))
                enOrdreDeLecture(qobject_cast<QScrollArea*>(w) && qobject_cast<QScrollArea*>(w)->widget()
                                     ? qobject_cast<QScrollArea*>(w)->widget()
                                     : w,
                                 ordre);
        }
    }
}

// Puts the keyboard's way through each window in reading order as the window shows.
class OrdreDeLecture : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(objet); w && w->isWindow())
                Fenetres::ordonnerTabulation(w);
        return false;
    }
};
} // namespace

void Fenetres::ordonnerTabulation(QWidget* fenetre)
{
    QList<QWidget*> ordre;
    enOrdreDeLecture(fenetre, ordre);
    for (int k = 1; k < ordre.size(); ++k)
        QWidget::setTabOrder(ordre[k - 1], ordre[k]);
}

void Fenetres::legende(QWidget* fenetre, const QString& titre)
{
    StyleLisible::installer();
    static QPointer<OrdreDeLecture> ordre;
    if (!ordre && qApp) {
        ordre = new OrdreDeLecture(qApp);
        qApp->installEventFilter(ordre);
    }
    fenetre->setWindowTitle(titre.trimmed());
}

void Fenetres::placer(QWidget* w, int gauche, int haut, int largeur, int hauteur)
{
    w->setGeometry(enPixels(gauche), enPixels(haut), enPixels(largeur), enPixels(hauteur));
}

void Fenetres::fixerTaille(QWidget* w, int largeur, int hauteur)
{
    w->setFixedSize(enPixels(largeur), enPixels(hauteur));
}

namespace {
// Drawn for the screen's own pixels, so a picture stays sharp at every factor and on
// high-density screens.
QImage dessiner(QSvgRenderer& rendu, QSize taille, qreal densite)
{
    QImage dessin(taille * densite, QImage::Format_ARGB32_Premultiplied);
    dessin.fill(Qt::transparent);
    {
        // Painted through a view of the same pixels: what Qt attaches to an image painted
        // on (its path buffers, a hundred kilobytes after a detailed picture) goes with the
        // view, not with a picture kept for the whole game.
        QImage vue(dessin.bits(), dessin.width(), dessin.height(), dessin.bytesPerLine(),
                   dessin.format());
        vue.setDevicePixelRatio(densite);
        QPainter peintre(&vue);
        rendu.render(&peintre, QRectF(QPointF(0, 0), QSizeF(taille)));
    }
    dessin.setDevicePixelRatio(densite);
    return dessin;
}
} // namespace

QImage Fenetres::dessinSvg(const QString& chemin, QSize taille, qreal densite)
{
    QSvgRenderer rendu(chemin);
    return rendu.isValid() ? dessiner(rendu, taille, densite) : QImage();
}

QPixmap Fenetres::image(const QString& cheminAppli, const QString& nom, QSize taille)
{
    const QString chemin = Ressources::cheminRessource(cheminAppli, nom);
    if (chemin.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer rendu(chemin);
        if (rendu.isValid()) {
            const QSize t = taille.isEmpty() ? pixels(rendu.defaultSize()) : taille;
            return QPixmap::fromImage(dessiner(rendu, t, qApp ? qApp->devicePixelRatio() : 1.0));
        }
    } else if (QFileInfo::exists(chemin)) {
        QPixmap pix(chemin);
        if (!pix.isNull())
            return taille.isEmpty() ? (facteur_ == 1.0 ? pix : pix.scaled(pixels(pix.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation)) : pix.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // Missing picture: a light grey square with a question mark, so a window still works.
    const QSize t = taille.isEmpty() ? pixels(QSize(32, 32)) : taille;
    QPixmap pix(t);
    pix.fill(QColor(230, 230, 230));
    QPainter peintre(&pix);
    peintre.drawText(pix.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return pix;
}

QFont Fenetres::arial(qreal points, bool gras)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(Fenetres::points(points));
    f.setBold(gras);
    return f;
}

void Fenetres::colorerTexte(QWidget* w, const QColor& couleur)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, couleur);
    pal.setColor(QPalette::Text, couleur);
    pal.setColor(QPalette::ButtonText, couleur);
    w->setPalette(pal);
}

void Fenetres::texteBrut(QLabel* label, const QString& texte)
{
    label->setTextFormat(Qt::PlainText);
    if (auto* zone = qobject_cast<ZoneCliquable*>(label))
        zone->setText(NomJoueur::sansFormatage(texte));
    else
        label->setText(NomJoueur::sansFormatage(texte));
}

QString Fenetres::infoBulleBrute(const QString& texte)
{
    return QStringLiteral("<p style=\"white-space:pre\">") +
           NomJoueur::sansFormatage(texte).toHtmlEscaped() + QStringLiteral("</p>");
}

QString Fenetres::libelleBrut(const QString& texte)
{
    QString t = NomJoueur::sansFormatage(texte);
    t.replace(QLatin1Char('&'), QLatin1String("&&"));
    return t;
}

bool Fenetres::ecranAccepte(int largeurPixels)
{
    return largeurPixels > 640;
}
