#include "DessinPlateau.h"

#include "plateau.h"
#include "state/ui/Fenetres.h"

#include <QPaintEvent>
#include <QPainter>
#include <QHash>
#include <QPainterPath>
#include <QRegion>
#include <QRadialGradient>
#include <cmath>

namespace {
// The drawing is made in twips, the unit of the squares' table.
const QColor encre(0x2d, 0x2a, 0x4a);
const QColor route(0xfb, 0xee, 0xc8);
const QColor bordRoute(0xd9, 0xb8, 0x74);

// Plain squares take turns in five soft colours, so a pupil can count them by eye.
const QColor couleursCases[] = {
    QColor(0x8e, 0xcd, 0xf8), QColor(0xff, 0xd9, 0x6b), QColor(0xf9, 0xa8, 0xc9),
    QColor(0xc3, 0xae, 0xf0), QColor(0x9b, 0xe6, 0xb4),
};

QPointF centre(int c) {
    const QPoint p = Plateau::position(c);
    return QPointF(p.x() + Plateau::taillePion / 2.0, p.y() + Plateau::taillePion / 2.0);
}

QRectF tuile(int c) {
    const QPointF m = centre(c);
    const double d = DessinPlateau::coteCase / 2.0;
    return QRectF(m.x() - d, m.y() - d, 2 * d, 2 * d);
}

// Centre of the start pad, between the pawns' places on it.
QPointF centreDepart() {
    return QPointF((4260 + 4785 + Plateau::taillePion) / 2.0, 3120 + Plateau::taillePion / 2.0);
}

// The part of the board a paint asks for: the pixels to draw again, and the scale from
// twips to those pixels.
struct Zone {
    QRegion pixels;
    double echelle;
    // Whether a piece of the drawing within r (twips) reaches the zone, a pixel wider each
    // side for its smoothed edges.
    bool voit(const QRectF& r) const {
        return pixels.intersects(QRectF(r.x() * echelle, r.y() * echelle, r.width() * echelle,
                                        r.height() * echelle)
                                     .toAlignedRect()
                                     .adjusted(-2, -2, 2, 2));
    }
};

QFont police(int pixelsTwips, bool gras = true) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelsTwips);
    f.setBold(gras);
    return f;
}

// The outline of a text centred in r, worked out once: the board's few words come back at
// every repaint that reaches them.
const QPainterPath& contourTexte(const QRectF& r, const QString& texte, const QFont& f) {
    static QHash<QString, QPainterPath> faits;
    const QString cle = QStringLiteral("%1|%2|%3,%4,%5,%6")
                            .arg(texte, f.key())
                            .arg(r.x())
                            .arg(r.y())
                            .arg(r.width())
                            .arg(r.height());
    auto it = faits.find(cle);
    if (it == faits.end()) {
        QPainterPath chemin;
        const QFontMetricsF m(f);
        const double x = r.center().x() - m.horizontalAdvance(texte) / 2.0;
        const double y = r.center().y() + (m.ascent() - m.descent()) / 2.0;
        chemin.addText(QPointF(x, y), f, texte);
        it = faits.insert(cle, chemin);
    }
    return *it;
}

void texteContoure(QPainter& p, const QRectF& r, const QString& texte, const QFont& f,
                   const QColor& remplissage, const QColor& contour, double epaisseur) {
    const QPainterPath& chemin = contourTexte(r, texte, f);
    p.setPen(QPen(contour, epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chemin);
    p.setPen(Qt::NoPen);
    p.setBrush(remplissage);
    p.drawPath(chemin);
}

void fond(QPainter& p, const Zone& zone) {
    QLinearGradient herbe(0, 0, 0, DessinPlateau::hauteur);
    herbe.setColorAt(0, QColor(0xc8, 0xef, 0xb0));
    herbe.setColorAt(1, QColor(0x98, 0xd8, 0x84));
    // The gradient is set on the whole board, so a part filled alone matches the whole.
    const QRectF plateau(0, 0, DessinPlateau::largeur, DessinPlateau::hauteur);
    for (const QRect& r : zone.pixels) {
        const QRectF enTwips(r.x() / zone.echelle, r.y() / zone.echelle, r.width() / zone.echelle,
                             r.height() / zone.echelle);
        p.fillRect(enTwips.adjusted(-20, -20, 20, 20) & plateau, herbe);
    }

    // A few flowers in the free corners of the meadow.
    const QPointF fleurs[] = {{3700, 2350}, {7300, 3050}, {1700, 3900}, {1650, 6500},
                              {3500, 6400}, {7600, 6300}, {9800, 6450}, {10000, 1400},
                              {8000, 850},  {3300, 5100}, {7750, 4350}, {600, 4200}};
    const QColor petales[] = {QColor(0xff, 0xff, 0xff), QColor(0xff, 0xe0, 0x66),
                              QColor(0xff, 0xb3, 0xd1)};
    int i = 0;
    for (const QPointF& f : fleurs) {
        if (!zone.voit(QRectF(f.x() - 110, f.y() - 110, 220, 220))) {
            ++i;
            continue;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(petales[i++ % 3]);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            p.drawEllipse(QPointF(f.x() + 55 * std::cos(a), f.y() + 55 * std::sin(a)), 45, 45);
        }
        p.setBrush(QColor(0xff, 0x9f, 0x1c));
        p.drawEllipse(f, 35, 35);
    }
}

void titre(QPainter& p, const Zone& visible) {
    const QRectF zone(3450, 150, 4750, 800);
    const QFont f = police(640);
    // The letters, their outline and their shadow: the pawns of the top row pass just
    // under them.
    if (!visible.voit(contourTexte(zone, QStringLiteral("TEMPOLINO"), f).boundingRect().adjusted(
            -30, -30, 75, 75)))
        return;
    p.save();
    p.translate(45, 45);
    texteContoure(p, zone, QStringLiteral("TEMPOLINO"), f, QColor(0, 0, 0, 70), QColor(0, 0, 0, 0),
                  0);
    p.restore();
    texteContoure(p, zone, QStringLiteral("TEMPOLINO"), f, QColor(0xff, 0xd1, 0x1a), encre, 40);
}

// The road's straight pieces, from the start pad through every square's centre: it follows
// the hops, one axis at a time, as the pawns move.
QList<QLineF> troncons() {
    QList<QLineF> t;
    QPointF precedent = centreDepart();
    for (int c = 1; c <= Plateau::caseArrivee; ++c) {
        const QPointF m = centre(c);
        const QPointF coude = Plateau::saut(c, 1).vertical() ? QPointF(precedent.x(), m.y())
                                                             : QPointF(m.x(), precedent.y());
        for (const QPointF& fin : {coude, m}) {
            if (fin != precedent)
                t << QLineF(precedent, fin);
            precedent = fin;
        }
    }
    return t;
}

// Drawn piece by piece, each piece only where it shows: round ends join the pieces as one
// road, and the dashes carry on from one piece to the next.
void chemin(QPainter& p, const Zone& zone) {
    static const QList<QLineF> pieces = troncons();
    const auto visible = [&zone](const QLineF& l, double demiLargeur) {
        return zone.voit(QRectF(l.p1(), l.p2()).normalized().adjusted(
            -demiLargeur, -demiLargeur, demiLargeur, demiLargeur));
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(bordRoute, 520, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QLineF& l : pieces)
        if (visible(l, 270))
            p.drawLine(l);
    p.setPen(QPen(route, 420, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QLineF& l : pieces)
        if (visible(l, 270))
            p.drawLine(l);
    // Little dashes down the middle of the road show the way to go.
    constexpr double epaisseurTiret = 40;
    QPen tirets(QColor(0xe8, 0xc9, 0x84), epaisseurTiret, Qt::CustomDashLine, Qt::RoundCap,
                Qt::RoundJoin);
    tirets.setDashPattern({2.5, 4});
    double parcouru = 0;
    for (const QLineF& l : pieces) {
        if (visible(l, 270)) {
            tirets.setDashOffset(parcouru / epaisseurTiret);
            p.setPen(tirets);
            p.drawLine(l);
        }
        parcouru += l.length();
    }
}

void depart(QPainter& p) {
    const QPointF m = centreDepart();
    const QRectF pad(m.x() - 700, m.y() - 390, 1400, 780);
    p.setPen(QPen(encre, 35));
    QLinearGradient g(pad.topLeft(), pad.bottomLeft());
    g.setColorAt(0, QColor(0xff, 0xff, 0xff));
    g.setColorAt(1, QColor(0xdf, 0xf3, 0xff));
    p.setBrush(g);
    p.drawRoundedRect(pad, 200, 200);
    texteContoure(p, QRectF(pad.left(), pad.bottom() + 20, pad.width(), 300),
                  QStringLiteral("DÉPART"), police(230), QColor(0x2f, 0x80, 0xed), Qt::white, 50);
}

// A curved arrow that springs forward: the sign of a jump square.
void signeBond(QPainter& p, const QRectF& r) {
    const QPointF a(r.left() + r.width() * 0.22, r.bottom() - r.height() * 0.22);
    const QPointF b(r.right() - r.width() * 0.2, r.bottom() - r.height() * 0.3);
    const QPointF c(r.center().x(), r.top() - r.height() * 0.05);
    QPainterPath arc;
    arc.moveTo(a);
    arc.quadTo(c, b);
    for (const auto& [couleur, epaisseur] :
         {std::pair{encre, 150.0}, std::pair{QColor(Qt::white), 80.0}}) {
        p.setPen(QPen(couleur, epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
    }
    // The arrow's head, pointing where the hop lands.
    QPolygonF tete;
    tete << QPointF(b.x() + 40, b.y() + 60) << QPointF(b.x() - 170, b.y() - 10)
         << QPointF(b.x() + 10, b.y() - 190);
    p.setPen(QPen(encre, 35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(tete);
}

void trou(QPainter& p, const QRectF& r) {
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, QColor(0x05, 0x03, 0x10));
    g.setColorAt(0.7, QColor(0x1c, 0x16, 0x2e));
    g.setColorAt(1, QColor(0x4a, 0x3b, 0x2a));
    p.setPen(QPen(QColor(0x6b, 0x4f, 0x2e), r.width() * 0.06));
    p.setBrush(g);
    p.drawEllipse(r);
}

void caseNormale(QPainter& p, int c) {
    const QRectF r = tuile(c);
    const QColor couleur = couleursCases[c % int(std::size(couleursCases))];
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, couleur.lighter(118));
    g.setColorAt(1, couleur);
    p.setPen(QPen(encre, 35));
    p.setBrush(g);
    p.drawRoundedRect(r, 150, 150);
}

void caseBond(QPainter& p, int c) {
    const QRectF r = tuile(c);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xff, 0xd6, 0x3a));
    g.setColorAt(1, QColor(0xff, 0x8a, 0x00));
    p.setPen(QPen(encre, 45));
    p.setBrush(g);
    p.drawRoundedRect(r, 150, 150);
    signeBond(p, r.adjusted(60, 80, -60, -40));
}

void caseChute(QPainter& p, int c) {
    const QRectF r = tuile(c);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xff, 0x6b, 0x6b));
    g.setColorAt(1, QColor(0xc9, 0x1f, 0x37));
    p.setPen(QPen(encre, 45));
    p.setBrush(g);
    p.drawRoundedRect(r, 150, 150);
    trou(p, r.adjusted(120, 170, -120, -90));
}

void caseArrivee(QPainter& p) {
    const int c = Plateau::caseArrivee;
    const QRectF r = tuile(c).adjusted(-50, -50, 50, 50);
    p.setPen(QPen(QColor(0xb8, 0x86, 0x0b), 80));
    p.setBrush(QColor(0xff, 0xd7, 0x00));
    p.drawRoundedRect(r, 180, 180);
    // A chequered flag cloth inside the golden frame.
    const QRectF interieur = r.adjusted(90, 90, -90, -90);
    const int n = 5;
    const double pas = interieur.width() / n;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            p.setBrush((i + j) % 2 ? QColor(0x22, 0x22, 0x22) : QColor(Qt::white));
            p.drawRect(QRectF(interieur.left() + i * pas, interieur.top() + j * pas, pas, pas));
        }
    p.setPen(QPen(encre, 35));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 180, 180);

    // "ARRIVÉE" with a star, in the free grass beside the finish.
    const QRectF etiquette(r.right() + 80, r.top() + 60, 1500, 380);
    texteContoure(p, etiquette, QStringLiteral("ARRIVÉE"), police(280), QColor(0xe6, 0x39, 0x46),
                  Qt::white, 60);
    QPolygonF etoile;
    const QPointF m(etiquette.center().x(), etiquette.bottom() + 230);
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5;
        const double rayon = k % 2 ? 90 : 210;
        etoile << QPointF(m.x() + rayon * std::cos(a), m.y() + rayon * std::sin(a));
    }
    p.setPen(QPen(encre, 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xff, 0xd7, 0x00));
    p.drawPolygon(etoile);
}

void numero(QPainter& p, int c) {
    const QRectF r = tuile(c);
    const QPointF m(r.left() + 70, r.top() + 70);
    const double rayon = 150;
    p.setPen(QPen(encre, 25));
    p.setBrush(Qt::white);
    p.drawEllipse(m, rayon, rayon);
    p.setPen(encre);
    p.setFont(police(c >= 10 ? 170 : 190));
    p.drawText(QRectF(m.x() - rayon, m.y() - rayon, 2 * rayon, 2 * rayon), Qt::AlignCenter,
               QString::number(c));
}

void legende(QPainter& p) {
    const QRectF cadre(9000, 3500, 2550, 1800);
    p.setPen(QPen(encre, 30));
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawRoundedRect(cadre, 200, 200);

    const double cote = 560;
    const QRectF bond(cadre.left() + 150, cadre.top() + 180, cote, cote);
    QLinearGradient g1(bond.topLeft(), bond.bottomLeft());
    g1.setColorAt(0, QColor(0xff, 0xd6, 0x3a));
    g1.setColorAt(1, QColor(0xff, 0x8a, 0x00));
    p.setPen(QPen(encre, 35));
    p.setBrush(g1);
    p.drawRoundedRect(bond, 110, 110);
    signeBond(p, bond.adjusted(40, 60, -40, -30));

    const QRectF chute(cadre.left() + 150, cadre.top() + 1000, cote, cote);
    QLinearGradient g2(chute.topLeft(), chute.bottomLeft());
    g2.setColorAt(0, QColor(0xff, 0x6b, 0x6b));
    g2.setColorAt(1, QColor(0xc9, 0x1f, 0x37));
    p.setPen(QPen(encre, 35));
    p.setBrush(g2);
    p.drawRoundedRect(chute, 110, 110);
    trou(p, chute.adjusted(90, 120, -90, -70));

    p.setPen(encre);
    p.setFont(police(200));
    p.drawText(QRectF(bond.right() + 120, bond.top() - 40, 1600, cote + 80),
               Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Tu sautes plus loin !"));
    p.drawText(QRectF(chute.right() + 120, chute.top() - 40, 1600, cote + 80),
               Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Tu tombes et tu recules !"));
}

// The pupils' corner with the names and the die.
void coinJoueurs(QPainter& p, const Zone& zone) {
    const QRectF coin(3600, 3980, 4100, 1900);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(coin, 250, 250);
    // The dashed border, only when the zone reaches it: the die rolls inside the corner, and
    // dashing the whole outline again for each of its faces is most of what a throw costs.
    const QRect dedans = QRectF(coin.adjusted(120, 120, -120, -120).topLeft() * zone.echelle,
                                coin.adjusted(120, 120, -120, -120).bottomRight() * zone.echelle)
                             .toAlignedRect()
                             .adjusted(3, 3, -3, -3);
    if (dedans.contains(zone.pixels.boundingRect()))
        return;
    p.setPen(QPen(QColor(0x7a, 0xb8, 0x6a), 30, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(coin, 250, 250);
}
} // namespace

DessinPlateau::DessinPlateau(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture11"));
    Fenetres::placer(this, 0, 0, largeur, hauteur);
}

void DessinPlateau::peindre(QPainter& p, const QRegion& zonePixels) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Zone zone{zonePixels, Fenetres::zoom() / Fenetres::twipsParPixel};
    p.scale(zone.echelle, zone.echelle);
    fond(p, zone);
    titre(p, zone);
    // Generous bounds: a piece drawn beyond the zone is clipped away.
    if (zone.voit(QRectF(3550, 3930, 4200, 2000)))
        coinJoueurs(p, zone);
    chemin(p, zone);
    if (zone.voit(QRectF(centreDepart() - QPointF(760, 450), QSizeF(1520, 1300))))
        depart(p);
    for (int c = 1; c < Plateau::caseArrivee; ++c) {
        if (!zone.voit(tuile(c).adjusted(-120, -120, 120, 120)))
            continue;
        switch (Plateau::genre(c)) {
        case Plateau::Genre::Bond:
            caseBond(p, c);
            break;
        case Plateau::Genre::Chute:
            caseChute(p, c);
            break;
        case Plateau::Genre::Normale:
            caseNormale(p, c);
            break;
        }
    }
    {
        // The finish, its name and its star beside it.
        const QRectF r = tuile(Plateau::caseArrivee).adjusted(-150, -150, 150, 150);
        if (zone.voit(r.united(QRectF(r.right(), r.top(), 1800, 1200))))
            caseArrivee(p);
    }
    for (int c = 1; c <= Plateau::caseArrivee; ++c)
        if (zone.voit(QRectF(tuile(c).topLeft() - QPointF(130, 130), QSizeF(400, 400))))
            numero(p, c);
    if (zone.voit(QRectF(8950, 3450, 2650, 1900)))
        legende(p);
}

void DessinPlateau::paintEvent(QPaintEvent* e) {
    // A pawn's step asks for two small places, its old and its new one, often far apart:
    // each piece of the drawing is tested against them, not against the rectangle that
    // holds both.
    QPainter p(this);
    peindre(p, e->region());
}

QPixmap DessinPlateau::dessin(const QRect& zone) {
    QPixmap pix(Fenetres::enPixels(largeur), Fenetres::enPixels(hauteur));
    pix.fill(Qt::white);
    QPainter p(&pix);
    const QRect voulue = zone.isNull() ? pix.rect() : zone;
    p.setClipRect(voulue);
    peindre(p, QRegion(voulue));
    return pix;
}

QPixmap DessinPlateau::imageTrou(int taille) {
    QPixmap pix(taille, taille);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    trou(p, QRectF(taille * 0.04, taille * 0.18, taille * 0.92, taille * 0.7));
    return pix;
}
