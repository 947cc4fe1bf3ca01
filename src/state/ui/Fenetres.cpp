#include "Fenetres.h"

#include "state/Plateforme.h"
#include "state/Ressources.h"
#include "state/ui/StyleLisible.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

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

QPixmap Fenetres::image(const QString& cheminAppli, const QString& nom, QSize taille)
{
    const QString chemin = Ressources::cheminRessource(cheminAppli, nom);
    if (chemin.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer rendu(chemin);
        if (rendu.isValid()) {
            const QSize t = taille.isEmpty() ? rendu.defaultSize() : taille;
            QPixmap pix(t);
            pix.fill(Qt::transparent);
            QPainter peintre(&pix);
            rendu.render(&peintre);
            return pix;
        }
    } else if (QFileInfo::exists(chemin)) {
        QPixmap pix(chemin);
        if (!pix.isNull())
            return taille.isEmpty() ? pix : pix.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // Missing picture: a light grey square with a question mark, so a window still works.
    const QSize t = taille.isEmpty() ? QSize(32, 32) : taille;
    QPixmap pix(t);
    pix.fill(QColor(230, 230, 230));
    QPainter peintre(&pix);
    peintre.drawText(pix.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return pix;
}

QFont Fenetres::arial(qreal points, bool gras)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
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
    label->setText(texte);
}

bool Fenetres::ecranAccepte(int largeurPixels)
{
    return largeurPixels > 640;
}
