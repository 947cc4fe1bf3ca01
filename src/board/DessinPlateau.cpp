#include "DessinPlateau.h"

#include "plateau.h"
#include "state/ui/Fenetres.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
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

QFont police(int pixelsTwips, bool gras = true) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelsTwips);
    f.setBold(gras);
    return f;
}

void texteContoure(QPainter& p, const QRectF& r, const QString& texte, const QFont& f,
                   const QColor& remplissage, const QColor& contour, double epaisseur) {
    QPainterPath chemin;
    const QFontMetricsF m(f);
    const double x = r.center().x() - m.horizontalAdvance(texte) / 2.0;
    const double y = r.center().y() + (m.ascent() - m.descent()) / 2.0;
    chemin.addText(QPointF(x, y), f, texte);
    p.setPen(QPen(contour, epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chemin);
    p.setPen(Qt::NoPen);
    p.setBrush(remplissage);
    p.drawPath(chemin);
}

void fond(QPainter& p) {
    QLinearGradient herbe(0, 0, 0, DessinPlateau::hauteur);
    herbe.setColorAt(0, QColor(0xc8, 0xef, 0xb0));
    herbe.setColorAt(1, QColor(0x98, 0xd8, 0x84));
    p.fillRect(QRectF(0, 0, DessinPlateau::largeur, DessinPlateau::hauteur), herbe);

    // A few flowers in the free corners of the meadow.
    const QPointF fleurs[] = {{3700, 2350}, {7300, 3050}, {1700, 3900}, {1650, 6500},
                              {3500, 6400}, {7600, 6300}, {9800, 6450}, {10000, 1400},
                              {8000, 850},  {3300, 5100}, {7750, 4350}, {600, 4200}};
    const QColor petales[] = {QColor(0xff, 0xff, 0xff), QColor(0xff, 0xe0, 0x66),
                              QColor(0xff, 0xb3, 0xd1)};
    int i = 0;
    for (const QPointF& f : fleurs) {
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

void titre(QPainter& p) {
    const QRectF zone(3450, 150, 4750, 800);
    const QFont f = police(640);
    p.save();
    p.translate(45, 45);
    texteContoure(p, zone, QStringLiteral("TEMPOLINO"), f, QColor(0, 0, 0, 70), QColor(0, 0, 0, 0),
                  0);
    p.restore();
    texteContoure(p, zone, QStringLiteral("TEMPOLINO"), f, QColor(0xff, 0xd1, 0x1a), encre, 40);
}

void chemin(QPainter& p) {
    QPainterPath trace;
    trace.moveTo(centreDepart());
    for (int c = 1; c <= Plateau::caseArrivee; ++c) {
        // The road follows the hops: one axis at a time, as the pawns move.
        const QPointF precedent = trace.currentPosition();
        const QPointF m = centre(c);
        if (Plateau::saut(c, 1).vertical())
            trace.lineTo(precedent.x(), m.y());
        else
            trace.lineTo(m.x(), precedent.y());
        trace.lineTo(m);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(bordRoute, 520, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trace);
    p.setPen(QPen(route, 420, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trace);
    // Little dashes down the middle of the road show the way to go.
    QPen tirets(QColor(0xe8, 0xc9, 0x84), 40, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
    tirets.setDashPattern({2.5, 4});
    p.setPen(tirets);
    p.drawPath(trace);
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
void coinJoueurs(QPainter& p) {
    const QRectF zone(3600, 3980, 4100, 1900);
    QPen bord(QColor(0x7a, 0xb8, 0x6a), 30, Qt::DashLine);
    p.setPen(bord);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(zone, 250, 250);
}
} // namespace

DessinPlateau::DessinPlateau(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture11"));
    Fenetres::placer(this, 0, 0, largeur, hauteur);
}

void DessinPlateau::peindre(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(Fenetres::zoom() / Fenetres::twipsParPixel, Fenetres::zoom() / Fenetres::twipsParPixel);
    fond(p);
    titre(p);
    coinJoueurs(p);
    chemin(p);
    depart(p);
    for (int c = 1; c < Plateau::caseArrivee; ++c) {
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
    caseArrivee(p);
    for (int c = 1; c <= Plateau::caseArrivee; ++c)
        numero(p, c);
    legende(p);
}

void DessinPlateau::paintEvent(QPaintEvent* e) {
    const qreal ratio = devicePixelRatioF();
    const QSize taille = size() * ratio;
    if (cache_.size() != taille || cache_.devicePixelRatio() != ratio ||
        zoomDuCache_ != Fenetres::zoom()) {
        cache_ = QPixmap(taille);
        cache_.setDevicePixelRatio(ratio);
        cache_.fill(Qt::white);
        QPainter dessin(&cache_);
        peindre(dessin);
        zoomDuCache_ = Fenetres::zoom();
    }
    QPainter p(this);
    const QRect zone = e->rect();
    p.drawPixmap(zone, cache_,
                 QRectF(zone.topLeft() * ratio, zone.size() * ratio).toAlignedRect());
}

QPixmap DessinPlateau::dessin() {
    QPixmap pix(Fenetres::enPixels(largeur), Fenetres::enPixels(hauteur));
    pix.fill(Qt::white);
    QPainter p(&pix);
    peindre(p);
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
