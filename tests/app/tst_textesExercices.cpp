// Every text an exercise window shows lies whole inside the window, whatever question is
// drawn and at every display size: many questions of each kind, through the real windows.
// TEMPOLINO_QUESTIONS=<n> draws n questions per kind and size instead of the usual few.
#include "FenetresDuJeu.h"
#include "TexteVisible.h"

#include "state/ui/Fenetres.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QtTest>

namespace {
int questionsParTaille() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("TEMPOLINO_QUESTIONS", &ok);
    return ok && n > 0 ? n : 12;
}

// The width a line of text takes in a font: what the pen advances, or what the letters
// cover when they lean past it.
int largeurLigne(const QFontMetrics& fm, const QString& ligne) {
    return std::max(fm.horizontalAdvance(ligne), fm.boundingRect(ligne).width());
}

QString decrire(const QWidget* w, const QString& texte) {
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), texte.left(40));
}

// The texts of a window that do not fit: a label or button out of the window, a line wider
// than its label, a wrapped text taller than its label, a word wider than its label.
QStringList textesDebordants(QWidget* fenetre) {
    QWidget* surface = fenetre;
    if (auto* d = fenetre->findChild<QScrollArea*>(QStringLiteral("tempolino_defilement")))
        surface = d->widget();
    QStringList fautes;
    const QRect dedans = surface->rect();
    for (QLabel* l : surface->findChildren<QLabel*>()) {
        const QString texte = TexteVisible::etiquette(l);
        if (!l->isVisibleTo(surface) || texte.trimmed().isEmpty()) continue;
        const QRect r(l->mapTo(surface, QPoint(0, 0)), l->size());
        if (!dedans.contains(r))
            fautes << decrire(l, texte) +
                          QStringLiteral(" %1,%2 %3x%4 hors de la fenêtre %5x%6")
                              .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                              .arg(dedans.width()).arg(dedans.height());
        const QRect place = l->contentsRect().marginsRemoved(
            QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
        const QFontMetrics fm = l->fontMetrics();
        if (l->wordWrap()) {
            for (const QString& mot : texte.split(QRegularExpression(QStringLiteral("\\s+")),
                                                  Qt::SkipEmptyParts))
                if (largeurLigne(fm, mot) > place.width() + 1)
                    fautes << decrire(l, texte) + QStringLiteral(" : « %1 » plus large que %2")
                                                      .arg(mot).arg(place.width());
            const int hauteur = l->heightForWidth(l->width());
            if (hauteur > l->height() + 1)
                fautes << decrire(l, texte) +
                              QStringLiteral(" haut de %1 pour %2").arg(hauteur).arg(l->height());
        } else {
            const QStringList lignes = texte.split(QLatin1Char('\n'));
            int plus = 0;
            for (const QString& ligne : lignes)
                plus = std::max(plus, largeurLigne(fm, ligne));
            if (plus > place.width() + 1)
                fautes << decrire(l, texte) +
                              QStringLiteral(" large de %1 pour %2").arg(plus).arg(place.width());
            if (lignes.size() * fm.height() > place.height() + 2)
                fautes << decrire(l, texte) + QStringLiteral(" haut de %1 pour %2")
                                                  .arg(lignes.size() * fm.height())
                                                  .arg(place.height());
        }
    }
    for (QAbstractButton* b : surface->findChildren<QAbstractButton*>()) {
        const QString texte = TexteVisible::libelle(b->text());
        if (!b->isVisibleTo(surface) || texte.trimmed().isEmpty()) continue;
        const QRect r(b->mapTo(surface, QPoint(0, 0)), b->size());
        if (!dedans.contains(r))
            fautes << decrire(b, texte) + QStringLiteral(" hors de la fenêtre");
        // Boxes and round buttons have their indicator before the text.
        const int indicateur = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)
                                   ? b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b)
                                   : 0;
        const int besoin = largeurLigne(b->fontMetrics(), texte) + indicateur;
        if (besoin > b->width() + 1)
            fautes << decrire(b, texte) +
                          QStringLiteral(" large de %1 pour %2").arg(besoin).arg(b->width());
    }
    return fautes;
}
} // namespace

class TestTextesExercices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Fenetres::definirZoom(1.0); }

    void dansLaFenetre_data() {
        QTest::addColumn<int>("exercice");
        QTest::addColumn<int>("zoom");
        for (int n = 1; n <= 19; ++n)
            for (const int z : Fenetres::zooms)
                QTest::newRow(qPrintable(QStringLiteral("exercice %1 à %2 %").arg(n).arg(z))) << n << z;
    }
    void dansLaFenetre() {
        QFETCH(int, exercice);
        QFETCH(int, zoom);
        Fenetres::definirZoom(zoom / 100.0);
        BancDEssai b;
        FenetresDuJeu::preparerJoueurs(b);
        // Room for every window whole: what is checked is the window, not the screen.
        b.p.ecran = b.p.disponible = QSize(3840, 2160);
        b.etat.exosJoueur[1] = QString(QChar(u'a' + exercice - 1));
        // Seeded per kind and size, so a failure is found again by running the same row.
        QRandomGenerator hasard(quint32(exercice * 1000 + zoom));
        QStringList fautes;
        const int n = questionsParTaille();
        for (int i = 0; i < n && fautes.size() < 5; ++i) {
            b.p.tirages.clear();
            for (int k = 0; k < 64; ++k)
                b.p.tirages.push_back(hasard.generateDouble());
            TirageExercice::tirer(b.etat, b.q, b.p, [](int) { return true; });
            std::unique_ptr<QWidget> w =
                RegistreExercices::fabrique(exercice)(*b.ctx, nullptr, b.statut());
            w->show();
            for (const QString& f : textesDebordants(w.get()))
                fautes << QStringLiteral("question %1 : %2").arg(i).arg(f);
            w->hide();
        }
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(TestTextesExercices)
#include "tst_textesExercices.moc"
