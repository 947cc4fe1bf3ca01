/*
 * Draws the pupil's progress page with QPainter into any rectangle. commencerPage() scales a fixed
 * 1000 x 700 page into the zone with its proportions kept, fills it white and writes the heading.
 * dessiner() then writes the overall rate and four panels in a 2 x 2 grid: panneau() draws each
 * frame and returns the inner rectangle that a chart helper fills. dessinerCalcul() draws only the
 * heading and a waiting message. Both wrap their work in save() and restore(), so the caller's
 * transform, pen and font come back unchanged.
 */
#include "results/GraphiquesSuivi.h"

#include "suivi/StatistiquesSuivi.h"

#include <QPainter>
#include <QPainterPath>

// Shown by dessiner() in place of the charts when stats.total() is 0.
const QString GraphiquesSuivi::texteVide =
    QStringLiteral("Aucune réponse n'a été enregistrée pour cette période.");
const QString GraphiquesSuivi::texteCalcul = QStringLiteral("Calcul en cours…");

namespace {
const QColor encre(40, 40, 60);
const QColor grille(215, 215, 225);
const QColor fondPanneau(248, 248, 252);

// The size is in page units, so text scales with the page like every other shape.
QFont police(int taille, bool gras = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(taille);
    f.setBold(gras);
    return f;
}

// Green when most answers are right, orange half-way, red below half.
QColor couleurTaux(int pourcent) {
    // 75 % and above is green, 50 to 74 % orange, and below 50 % red; 74 is therefore orange.
    if (pourcent >= 75) return QColor(46, 160, 67);
    if (pourcent >= 50) return QColor(240, 160, 30);
    return QColor(215, 60, 50);
}

QString pourcentTexte(int pourcent) {
    return QString::number(pourcent) + QStringLiteral(" %");
}

// A panel with its title; returns the room left for the drawing.
QRectF panneau(QPainter& p, const QRectF& r, const QString& titre) {
    p.setPen(QPen(grille, 1.5));
    p.setBrush(fondPanneau);
    p.drawRoundedRect(r, 8, 8);
    p.setPen(encre);
    p.setFont(police(17, true));
    p.drawText(r.adjusted(12, 6, -12, 0), Qt::AlignLeft | Qt::AlignTop, titre);
    // The title takes a band 34 units high. A 470 x 300 panel leaves 446 x 256 inside: 12 off each
    // side and 10 off the bottom.
    return r.adjusted(12, 34, -12, -10);
}

void rienIci(QPainter& p, const QRectF& r) {
    p.setPen(QColor(120, 120, 130));
    p.setFont(police(14));
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Pas encore de réponse."));
}

// Horizontal bars, one a line: the name, the bar, the rate and the count.
void barresHorizontales(QPainter& p, const QRectF& r,
                        const QList<StatistiquesSuivi::Taux>& taux) {
    if (taux.isEmpty()) return rienIci(p, r);
    // Lines are 30 units at most and shrink to share the height. With 12 rows in 256 units a line
    // is 21.33, so the font is int(12.8) = 12, held between 9 and 15.
    const qreal ligne = std::min<qreal>(30, r.height() / taux.size());
    const int taille = int(std::clamp<qreal>(ligne * 0.6, 9, 15));
    // The names' column as wide as the longest name, within reason.
    p.setFont(police(taille));
    qreal plusLong = 0;
    for (const StatistiquesSuivi::Taux& t : taux)
        plusLong = std::max<qreal>(plusLong, p.fontMetrics().horizontalAdvance(t.libelle));
    // The name column is the longest name plus 10, at least 120 and at most 45 % of the width
    // (200.7 for 446).
    const qreal colNom = std::clamp<qreal>(plusLong + 10, 120, r.width() * 0.45);
    const qreal colValeur = 110;
    // The bar gets what is left after the names and the 110-unit value column; with 200.7 for the
    // names that is 446 - 200.7 - 110 = 135.3.
    const qreal longueur = r.width() - colNom - colValeur;
    for (int i = 0; i < taux.size(); ++i) {
        const StatistiquesSuivi::Taux& t = taux[i];
        const qreal y = r.top() + i * ligne;
        p.setFont(police(taille));
        p.setPen(encre);
        p.drawText(QRectF(r.left(), y, colNom - 8, ligne), Qt::AlignRight | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(t.libelle, Qt::ElideRight, int(colNom - 8)));
        const QRectF fond(r.left() + colNom, y + ligne * 0.18, longueur, ligne * 0.64);
        p.setPen(Qt::NoPen);
        p.setBrush(grille);
        p.drawRect(fond);
        p.setBrush(couleurTaux(t.pourcent()));
        // The coloured part is the rate times the bar length: 60 % of 135.3 is 81.2, over the grey
        // background of the full length.
        p.drawRect(QRectF(fond.topLeft(), QSizeF(longueur * t.pourcent() / 100.0, fond.height())));
        p.setPen(encre);
        p.drawText(QRectF(fond.right() + 8, y, colValeur - 8, ligne),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   pourcentTexte(t.pourcent()) + QStringLiteral("  (%1/%2)").arg(t.justes).arg(t.total));
    }
}

// The lines at 0, 25, 50, 75 and 100 % across a chart, their values in the margin.
void grilleDesTaux(QPainter& p, const QRectF& r, const QRectF& trace, qreal marge,
                   const QString& unite) {
    p.setFont(police(11));
    for (int k = 0; k <= 4; ++k) {
        // k runs from 0 at the bottom to 4 at the top, in steps of a quarter of the height.
        const qreal y = trace.bottom() - trace.height() * k / 4;
        p.setPen(QPen(grille, 1));
        p.drawLine(QPointF(trace.left(), y), QPointF(trace.right(), y));
        p.setPen(encre);
        p.drawText(QRectF(r.left(), y - 8, marge, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(25 * k) + unite);
    }
}

// The rate of each day with answers, joined by a line.
void courbeDesJours(QPainter& p, const QRectF& r, const QList<StatistiquesSuivi::Jour>& jours) {
    if (jours.isEmpty()) return rienIci(p, r);
    // The 40-unit left inset holds the 36-unit margin of percentages, and the 26-unit bottom inset
    // holds the dates.
    const QRectF trace = r.adjusted(40, 10, -16, -26);
    grilleDesTaux(p, r, trace, 36, QStringLiteral(" %"));
    auto point = [&](int i) {
        // One day is drawn at the centre; otherwise days are spread evenly from the left edge to
        // the right edge.
        const qreal x = jours.size() == 1 ? trace.center().x()
                                          : trace.left() + trace.width() * i / (jours.size() - 1);
        return QPointF(x, trace.bottom() - trace.height() * jours[i].pourcent() / 100.0);
    };
    QPainterPath ligne;
    for (int i = 0; i < jours.size(); ++i)
        i == 0 ? ligne.moveTo(point(i)) : ligne.lineTo(point(i));
    p.setPen(QPen(QColor(40, 90, 200), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ligne);
    // Dates under the line: all of them when they fit, else every few.
    const int saut = std::max<int>(1, int(jours.size() / 8) + 1);
    for (int i = 0; i < jours.size(); ++i) {
        const QPointF c = point(i);
        p.setPen(QPen(QColor(40, 90, 200), 2));
        p.setBrush(couleurTaux(jours[i].pourcent()));
        p.drawEllipse(c, 5, 5);
        // The last day is always dated, even when it falls between steps.
        if (i % saut == 0 || i == jours.size() - 1) {
            p.setPen(encre);
            p.drawText(QRectF(c.x() - 30, trace.bottom() + 4, 60, 18), Qt::AlignCenter,
                       jours[i].jour.toString(QStringLiteral("dd/MM")));
        }
    }
}

void verbesManques(QPainter& p, const QRectF& r,
                   const QList<StatistiquesSuivi::VerbeManque>& verbes) {
    if (verbes.isEmpty()) {
        p.setPen(QColor(120, 120, 130));
        p.setFont(police(14));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("Aucun verbe manqué."));
        return;
    }
    // Lines are 26 units at most and shrink when many verbs must fit.
    const qreal ligne = std::min<qreal>(26, r.height() / verbes.size());
    for (int i = 0; i < verbes.size(); ++i) {
        const StatistiquesSuivi::VerbeManque& v = verbes[i];
        const QRectF l(r.left(), r.top() + i * ligne, r.width(), ligne);
        p.setPen(encre);
        p.setFont(police(14, true));
        // Singular only for exactly one error.
        const QString erreurs = v.erreurs > 1 ? QStringLiteral("%1 erreurs").arg(v.erreurs)
                                              : QStringLiteral("1 erreur");
        // The verb and its count take the left 45 %, and the wrong answers, in red and joined by
        // commas, start right where they end.
        p.drawText(l.adjusted(0, 0, -l.width() * 0.55, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(i + 1) + QStringLiteral(". ") + v.infinitif +
                       QStringLiteral(" : ") + erreurs);
        p.setPen(QColor(200, 40, 40));
        p.setFont(police(13));
        const QRectF reponses = l.adjusted(l.width() * 0.45, 0, 0, 0);
        p.drawText(reponses, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(v.reponsesFausses.join(QStringLiteral(", ")),
                                              Qt::ElideRight, int(reponses.width())));
    }
}
} // namespace

namespace {
// The page scaled into the zone, white, with the pupil and the span on top.
void commencerPage(QPainter& p, const QRectF& zone, const QString& eleve,
                   const QString& periode) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The smaller ratio wins: a 2000 x 700 zone gives min(2, 1) = 1, so the page keeps its size
    // and is offset 500 to the right to centre it.
    const qreal echelle = std::min(zone.width() / GraphiquesSuivi::largeur,
                                   zone.height() / GraphiquesSuivi::hauteur);
    p.translate(zone.center().x() - GraphiquesSuivi::largeur * echelle / 2,
                zone.center().y() - GraphiquesSuivi::hauteur * echelle / 2);
    p.scale(echelle, echelle);
    // Only the page is painted white; the rest of the zone is left as the caller had it.
    p.fillRect(QRectF(0, 0, GraphiquesSuivi::largeur, GraphiquesSuivi::hauteur), Qt::white);

    p.setPen(encre);
    p.setFont(police(26, true));
    // The pupil and the period share the same band, one aligned left and one aligned right.
    p.drawText(QRectF(20, 8, 960, 36), Qt::AlignLeft | Qt::AlignVCenter,
               eleve.isEmpty() ? QStringLiteral("Suivi des élèves")
                               : QStringLiteral("Suivi de ") + eleve);
    p.setFont(police(16));
    p.drawText(QRectF(20, 8, 960, 36), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Période : ") + periode);
}

// One line in the middle of the page, where the charts go.
void messageDePage(QPainter& p, const QString& texte) {
    p.setFont(police(20));
    // Centred in the page below the 60-unit heading band.
    p.drawText(QRectF(0, 60, GraphiquesSuivi::largeur, GraphiquesSuivi::hauteur - 60),
               Qt::AlignCenter, texte);
}
} // namespace

void GraphiquesSuivi::dessinerCalcul(QPainter& p, const QRectF& zone, const QString& eleve,
                                     const QString& periode) {
    p.save();
    commencerPage(p, zone, eleve, periode);
    messageDePage(p, texteCalcul);
    p.restore();
}

void GraphiquesSuivi::dessiner(QPainter& p, const QRectF& zone, const StatistiquesSuivi& stats,
                               const QString& eleve, const QString& periode) {
    p.save();
    commencerPage(p, zone, eleve, periode);
    // With no answer in the span, the heading and texteVide are all that is drawn.
    if (stats.total() == 0) {
        messageDePage(p, texteVide);
        p.restore();
        return;
    }
    p.setFont(police(17));
    p.drawText(QRectF(20, 46, 960, 26), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1 de réponses justes (%2 sur %3)")
                   .arg(pourcentTexte(stats.pourcent()))
                   .arg(stats.justes())
                   .arg(stats.total()));

    // Two columns 470 wide with a 20-unit gap, over two rows starting at 80 and at 395.
    barresHorizontales(p, panneau(p, QRectF(20, 80, 470, 300), QStringLiteral("Réussite par temps")),
                       stats.parTemps());
    barresHorizontales(p, panneau(p, QRectF(510, 80, 470, 300),
                                  QStringLiteral("Réussite par exercice")),
                       stats.parExercice());
    courbeDesJours(p, panneau(p, QRectF(20, 395, 470, 290), QStringLiteral("Progrès jour après jour")),
                   stats.parJour());
    verbesManques(p, panneau(p, QRectF(510, 395, 470, 290),
                             QStringLiteral("Verbes les plus souvent manqués")),
                  stats.verbesManques());
    p.restore();
}
