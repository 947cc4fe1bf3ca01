// Every window of the program as a pupil sees it: captions without outer blanks, and every
// text standing out from what it is drawn on by a contrast ratio of at least 4.5.
#include "FenetresDuJeu.h"

#include "state/ui/Contraste.h"
#include "state/ui/PlateformeQt.h"
#include "state/ui/StyleLisible.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A text as drawn: the most frequent colour of its area is what it stands on; the pixel
// that stands out most from it is the text's own colour (the core of a stroke, where
// smoothing leaves the colour whole).
double rapportDessine(const QImage& zone) {
    QHash<QRgb, int> compte;
    for (int y = 0; y < zone.height(); ++y)
        for (int x = 0; x < zone.width(); ++x) ++compte[zone.pixel(x, y) | 0xFF000000u];
    QRgb fond = 0;
    int plus = -1;
    for (auto it = compte.cbegin(); it != compte.cend(); ++it)
        if (it.value() > plus) {
            plus = it.value();
            fond = it.key();
        }
    double meilleur = 1.0;
    for (auto it = compte.cbegin(); it != compte.cend(); ++it)
        meilleur = std::max(meilleur, Contraste::rapport(QColor(fond), QColor(it.key())));
    return meilleur;
}

// The texts of a shown window that a pupil reads: visible labels, boxes and round buttons.
QList<QWidget*> textes(QWidget* fenetre) {
    QList<QWidget*> l;
    for (QLabel* e : fenetre->findChildren<QLabel*>())
        if (e->isVisibleTo(fenetre) && !e->text().trimmed().isEmpty() && e->width() > 2 &&
            e->height() > 2)
            l << e;
    // Boxes and round buttons write on the window too; push buttons carry their own face.
    for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>())
        if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) &&
            b->isVisibleTo(fenetre) && !b->text().trimmed().isEmpty())
            l << b;
    return l;
}

QString nomDe(const QWidget* w) {
    const QString nom = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                  : w->objectName();
    QString texte;
    if (auto* l = qobject_cast<const QLabel*>(w)) texte = l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) texte = b->text();
    return nom + QStringLiteral(" \"") + texte.left(40) + QLatin1Char('"');
}

} // namespace

class TestLisibilite : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void contrasteDUneCouleur_data() {
        QTest::addColumn<QColor>("texte");
        QTest::addColumn<QColor>("fond");
        QTest::addColumn<bool>("change");
        // The pairs measured on the windows, then pairs that already read well.
        QTest::newRow("rouge sur bleu vif") << QColor(255, 0, 0) << QColor(0, 0, 255) << true;
        QTest::newRow("blanc sur gris clair") << QColor(255, 255, 255) << QColor(192, 192, 192) << true;
        QTest::newRow("saumon sur jaune") << QColor(255, 128, 128) << QColor(255, 255, 0) << true;
        QTest::newRow("gris sur gris") << QColor(128, 128, 128) << QColor(192, 192, 192) << true;
        QTest::newRow("jaune sur gris") << QColor(255, 255, 0) << QColor(192, 192, 192) << true;
        QTest::newRow("noir sur blanc") << QColor(0, 0, 0) << QColor(255, 255, 255) << false;
        QTest::newRow("jaune sur bleu nuit") << QColor(255, 255, 0) << QColor(0, 0, 128) << false;
    }
    void contrasteDUneCouleur() {
        QFETCH(QColor, texte);
        QFETCH(QColor, fond);
        QFETCH(bool, change);
        const QColor lisible = Contraste::lisible(texte, fond);
        QVERIFY2(Contraste::rapport(lisible, fond) >= Contraste::rapportMinimal,
                 qPrintable(lisible.name()));
        QCOMPARE(lisible != texte, change);
        // The same hue (greys stay grey), only lighter or darker.
        if (texte.hslHue() < 0) {
            QCOMPARE(lisible.hslSaturation(), 0);
        } else {
            QVERIFY2(std::abs(lisible.hslHue() - texte.hslHue()) <= 2, qPrintable(lisible.name()));
        }
    }

    // The nearest shade: red on light grey goes darker only as far as it must; a shade a
    // hundredth closer to the original red no longer reads.
    void laTeinteLaPlusProche() {
        const QColor fond(192, 192, 192);
        const QColor l = Contraste::lisible(QColor(255, 0, 0), fond);
        const QColor unPeuMoins = QColor::fromHslF(l.hslHueF(), l.hslSaturationF(),
                                                   std::min(1.0f, l.lightnessF() + 0.01f));
        QVERIFY(Contraste::rapport(unPeuMoins, fond) < Contraste::rapportMinimal);
    }

    void chaqueFenetre_data() {
        QTest::addColumn<int>("rang");
        const QList<FenetresDuJeu::Ligne> l = FenetresDuJeu::fenetres();
        for (int i = 0; i < l.size(); ++i) QTest::newRow(l[i].nom) << i;
    }
    void chaqueFenetre() {
        QFETCH(int, rang);
        BancDEssai b;
        FenetresDuJeu::preparerJoueurs(b);
        std::unique_ptr<QWidget> propre = FenetresDuJeu::fenetres()[rang].fabrique(b);
        QWidget* fenetre = FenetresDuJeu::fenetreDe(b, propre);
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));

        QCOMPARE(fenetre->windowTitle(), fenetre->windowTitle().trimmed());

        const QImage image = fenetre->grab().toImage();
        const qreal ratio = fenetre->devicePixelRatioF();
        const QList<QWidget*> l = textes(fenetre);
        for (QWidget* w : l) {
            // Only what is on the screen: a row scrolled out of a view is not drawn.
            const QRect vu = w->visibleRegion().boundingRect();
            if (vu.width() <= 2 || vu.height() <= 2) continue;
            const QRect r(w->mapTo(fenetre, vu.topLeft()) * ratio, vu.size() * ratio);
            const QImage zone = image.copy(r.intersected(image.rect()));
            if (zone.isNull()) continue;
            const double rapport = rapportDessine(zone);
            QVERIFY2(rapport >= Contraste::rapportMinimal - 0.05,
                     qPrintable(nomDe(w) + QStringLiteral(" : ") + QString::number(rapport) +
                                QLatin1Char(' ') + w->palette().color(w->foregroundRole()).name() +
                                QLatin1Char('/') + w->palette().color(w->backgroundRole()).name() +
                                QLatin1Char(' ') + QString::fromLatin1(w->style()->metaObject()->className())));
        }
        fenetre->hide();
    }

    // The button faces the style keeps are forgotten as a window or a dialog goes, not as
    // a menu closes; a window shown again draws its buttons as before.
    void facesOublieesAvecLaFenetre() {
        StyleLisible::installer();
        const QString temoin = QStringLiteral("tempolino-témoin");
        QPixmap face(16, 16);
        face.fill(Qt::red);
        QWidget fenetre;
        auto* bouton = new QPushButton(QStringLiteral("Suite"), &fenetre);
        bouton->resize(120, 40);
        fenetre.resize(200, 100);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        const QImage avant = fenetre.grab().toImage();

        QPixmapCache::insert(temoin, face);
        QMenu menu;
        menu.addAction(QStringLiteral("Son"));
        menu.popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.hide();
        QPixmap trouvee;
        QVERIFY(QPixmapCache::find(temoin, &trouvee));

        QDialog boite;
        boite.show();
        QVERIFY(QTest::qWaitForWindowExposed(&boite));
        boite.hide();
        QVERIFY(!QPixmapCache::find(temoin, &trouvee));

        QPixmapCache::insert(temoin, face);
        fenetre.hide();
        QVERIFY(!QPixmapCache::find(temoin, &trouvee));
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QCOMPARE(fenetre.grab().toImage(), avant);
    }

    // A message box shows its title without the blanks that once centred it.
    void boiteDeMessage() {
        PlateformeQt p(QCoreApplication::applicationDirPath());
        QString titre;
        QTimer::singleShot(0, [&titre] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                titre = m->windowTitle();
                m->accept();
            }
        });
        p.afficherMessage(QStringLiteral("Écris ton nom."),
                          QString(19, QLatin1Char(' ')) + QStringLiteral("Attention !"),
                          Plateforme::Icone::Question);
        QCOMPARE(titre, QStringLiteral("Attention !"));
    }
};

QTEST_MAIN(TestLisibilite)
#include "tst_lisibilite.moc"
