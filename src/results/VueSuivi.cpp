/*
 * Draws the page of charts. attendre clears the figures and sets the waiting state; montrer stores
 * the figures and clears that state. Each asks for a repaint, and paintEvent draws either the
 * waiting notice or the charts on a white background.
 */
#include "results/VueSuivi.h"

#include "state/ui/Fenetres.h"
#include "results/GraphiquesSuivi.h"

#include <QPainter>

VueSuivi::VueSuivi(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("vueSuivi"));
    setMinimumSize(Fenetres::pixels(QSize(500, 350)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void VueSuivi::montrer(const StatistiquesSuivi& stats, const QString& eleve,
                       const QString& periode) {
    stats_ = stats;
    eleve_ = eleve;
    periode_ = periode;
    // Ends the waiting state, even for a page with no answers.
    enCalcul_ = false;
    update();
}

void VueSuivi::attendre(const QString& eleve, const QString& periode) {
    stats_ = StatistiquesSuivi({});
    eleve_ = eleve;
    periode_ = periode;
    enCalcul_ = true;
    update();
}

void VueSuivi::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (enCalcul_)
        GraphiquesSuivi::dessinerCalcul(p, QRectF(rect()), eleve_, periode_);
    else
        GraphiquesSuivi::dessiner(p, QRectF(rect()), stats_, eleve_, periode_);
}
