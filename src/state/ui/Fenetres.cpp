#include "Fenetres.h"

#include "state/NomJoueur.h"
#include "ZoneCliquable.h"

#include "state/Plateforme.h"
#include "state/Ressources.h"
#include "state/ui/StyleLisible.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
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

void Fenetres::centrerFenetre(QWidget* fenetre, Plateforme& plateforme)
{
    StyleLisible::installer();
    const QSize ecran = plateforme.tailleEcran() * twipsParPixel;
    const QSize taille = fenetre->frameGeometry().size() * twipsParPixel;
    const QPoint p = positionCentree(ecran, taille);
    fenetre->move(enPixels(p.x()), enPixels(p.y()));
}

void Fenetres::legende(QWidget* fenetre, const QString& titre)
{
    StyleLisible::installer();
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
