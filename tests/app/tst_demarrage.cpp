// What the program does before the welcome window shows: only what that window needs.
// Run in a process of its own, so that nothing an earlier test did is already loaded.
#include "BancDEssai.h"
#include "PartieDeTest.h"
#include "app/FluxEcrans.h"
#include "app/accueil.h"
#include "help/imprimerc.h"
#include "state/ui/Fenetres.h"

#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

namespace {
// The picture decoders Qt has loaded into this process so far.
QStringList decodeursCharges() {
    QFile cartes(QStringLiteral("/proc/self/maps"));
    if (!cartes.open(QIODevice::ReadOnly))
        return {QStringLiteral("(carte de la mémoire illisible)")};
    QStringList charges;
    for (const QByteArray& ligne : cartes.readAll().split('\n')) {
        const int i = ligne.indexOf("/imageformats/");
        if (i >= 0 && !charges.contains(QString::fromLocal8Bit(ligne.mid(i))))
            charges << QString::fromLocal8Bit(ligne.mid(i));
    }
    return charges;
}
} // namespace

class TestDemarrage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Fenetres::definirZoom(1.0); }

    void accueilSansLeReste() {
        BancDEssai a;
        FluxEcrans flux(*a.ctx);
        QVERIFY(flux.demarrer());
        QWidget* accueil = flux.fenetreAccueil();
        QVERIFY(accueil && accueil->isVisible());
        // Painted whole, its framed group included.
        QVERIFY(!accueil->findChildren<QGroupBox*>().isEmpty());
        QVERIFY(!accueil->grab().isNull());

        // Its pictures are drawings and bitmaps Qt reads by itself; a decoder library
        // (GIF, JPEG, TIFF, WebP…) costs the start a dozen libraries.
        QVERIFY2(decodeursCharges().isEmpty(), qPrintable(decodeursCharges().join(QLatin1Char('\n'))));

        // The error records are made when the first one is written, not before.
        QVERIFY(a.erreurs->findChildren<QTextEdit*>().isEmpty());
        QVERIFY(!a.erreurs->Command2);
        a.erreurs->noteErreur(1, QStringLiteral("chanter"), 1, 0);
        QVERIFY(a.erreurs->rtb(1)->toPlainText().contains(QStringLiteral("chanter")));
        QCOMPARE(a.erreurs->findChildren<QTextEdit*>().size(), 2);
        QVERIFY(a.erreurs->Command2);
        QCOMPARE(a.erreurs->Command2->text(), QStringLiteral("Suite"));
        accueil->close();
    }

    // Nor on the way to the board, nor in a message box: their standard pictures (the menu
    // bar's "more" arrow, the boxes' signs) are drawn by our style, where Qt's own would be
    // read from picture files and bring every decoder in, mid-game.
    void plateauEtMessagesSansDecodeurs() {
        PartieDeTest r;
        tempolino* plateau = jusquAuPlateau(r, {QStringLiteral("Zoe")}, {3});
        QVERIFY(plateau && plateau->isVisible());
        QVERIFY(!plateau->grab().isNull());
        QVERIFY2(decodeursCharges().isEmpty(), qPrintable(decodeursCharges().join(QLatin1Char('\n'))));

        // The arrow the menu bar shows when its menus do not fit, drawn.
        auto* plus = plateau->menuBar()->findChild<QToolButton*>();
        QVERIFY(plus);
        const QImage fleche = plus->icon().pixmap(QSize(16, 16)).toImage();
        QVERIFY(!fleche.isNull());
        QVERIFY(fleche.pixelColor(8, 8).alpha() > 0 || fleche.pixelColor(11, 8).alpha() > 0);

        for (const auto signe : {QMessageBox::Information, QMessageBox::Question, QMessageBox::Warning,
                                 QMessageBox::Critical}) {
            QMessageBox boite(signe, QStringLiteral("Tempolino"), QStringLiteral("Attention !"));
            const QImage image = boite.iconPixmap().toImage();
            QVERIFY(!image.isNull());
            // A filled sign, not an empty square: its middle is painted.
            QVERIFY(image.pixelColor(image.width() / 2, image.height() * 3 / 5).alpha() == 255);
            // …on a clear ground: nothing left in the corners.
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        }
        QVERIFY2(decodeursCharges().isEmpty(), qPrintable(decodeursCharges().join(QLatin1Char('\n'))));
    }

    // A size chosen on the welcome window ("Taille") before the first mistake: the record
    // window, made later, takes that size whole, its buttons inside it.
    void recordsALaTailleChoisie() {
        BancDEssai a;
        Fenetres::definirZoom(1.5);
        a.erreurs->noteErreur(1, QStringLiteral("chanter"), 1, 0);
        const QRect fenetre(QPoint(0, 0), a.erreurs->size());
        QCOMPARE(a.erreurs->width(), Fenetres::enPixels(8700));
        for (QWidget* w : {static_cast<QWidget*>(a.erreurs->Command1), static_cast<QWidget*>(a.erreurs->Command2),
                           static_cast<QWidget*>(a.erreurs->Command7), static_cast<QWidget*>(a.erreurs->rtb(1))})
            QVERIFY2(fenetre.contains(w->geometry()), qPrintable(w->objectName()));
    }
};

QTEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
