#pragma once

#include "suivi/StatistiquesSuivi.h"

#include <QWidget>

// The progress page in the window, drawn again at every size.
class VueSuivi : public QWidget {
    Q_OBJECT
public:
    explicit VueSuivi(QWidget* parent = nullptr);
    void montrer(const StatistiquesSuivi& stats, const QString& eleve, const QString& periode);
    // "Calcul en cours…" under the pupil and the span until montrer.
    void attendre(const QString& eleve, const QString& periode);
    bool enCalcul() const { return enCalcul_; }
    const StatistiquesSuivi& statistiques() const { return stats_; }
    QSize sizeHint() const override { return QSize(1000, 700); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    StatistiquesSuivi stats_{{}};
    QString eleve_;
    QString periode_;
    bool enCalcul_ = false;
};
