// The help viewer: its size and button follow the document's area, every document of the
// program is shipped and shows, and a missing one gives an empty view in a window that
// still closes.
#include "help/Contexte.h"
#include "help/DocumentsAide.h"
#include "help/TexteRiche.h"
#include "help/imprimerc.h"
#include "help/texteaide.h"
#include "state/PlateformeScriptee.h"
#include "state/Ressources.h"
#include "state/ui/Fenetres.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using Fenetres::enPixels;

class TstTexteAide : public QObject {
    Q_OBJECT

    struct Monde {
        // Members are built in declaration order and destroyed in reverse, so the temporary folder
        // exists before the store is given a path in it, and it is removed only after the store,
        // the error printer and the context are gone.
        QTemporaryDir dossier;
        EtatJeu etat;
        Question q;
        PlateformeScriptee p;
        std::unique_ptr<Magasin> magasin;
        std::unique_ptr<imprimerc> erreurs;
        std::unique_ptr<Contexte> ctx;
        Monde() {
            // chaqueDocumentSeCharge resolves document paths from this folder, so the help
            // documents are expected beside the test binary.
            etat.cheminAppli = QCoreApplication::applicationDirPath();
            magasin = std::make_unique<Magasin>(dossier.filePath(QStringLiteral("zolma.ini")));
            erreurs = std::make_unique<imprimerc>(p);
            ctx = std::make_unique<Contexte>(Contexte{etat, q, p, *magasin, *erreurs});
        }
    };

    // Opens the viewer modally; `regarder` runs on the open window, then the test presses
    // "Quitter". Returns false when no viewer showed up.
    static bool ouvrir(Contexte& ctx, const QString& doc, int largeur, int hauteur,
                       const std::function<void(texteaide*)>& regarder) {
        // The zero-delay timer fires from the first event loop that runs after it is armed, which
        // here is meant to be the viewer's modal loop. If no texteaide is the active modal widget
        // at that moment, vu stays false.
        bool vu = false;
        QTimer::singleShot(0, [&] {
            auto* viewer = qobject_cast<texteaide*>(QApplication::activeModalWidget());
            if (!viewer) return;
            vu = true;
            // A failed QVERIFY or QCOMPARE inside regarder returns only from that lambda. The
            // failure is still recorded, and the lines below still close the window so that
            // afficherAide can return.
            regarder(viewer);
            QTest::mouseClick(viewer->Command1, Qt::LeftButton);
            // Should the button fail, the test still ends.
            if (viewer->isVisible()) viewer->reject();
        });
        afficherAide(ctx, doc, largeur, hauteur);
        return vu;
    }

private Q_SLOTS:
    void miseEnPage_data();
    void miseEnPage();
    void fenetreDuTemps();
    void chaqueDocumentSeCharge_data();
    void chaqueDocumentSeCharge();
    void documentAbsent();
    void entreeFerme();
};

void TstTexteAide::miseEnPage_data() {
    QTest::addColumn<int>("largeurAide");
    QTest::addColumn<int>("hauteurAide");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<int>("boutonGauche");
    QTest::addColumn<int>("boutonHaut");

    // In every row the window is 360 wider and 1100 taller than the document area, the button's
    // top is 220 below the area's height, and its left is (largeur − 3000) / 2 rounded down. For
    // this row: 7695 + 360 = 8055, 3510 + 1100 = 4610, 3510 + 220 = 3730 and (8055 − 3000) / 2 =
    // 2527.
    QTest::newRow("15.doc") << 7695 << 3510 << 8055 << 4610 << 2527 << 3730;
    QTest::newRow("1.doc") << 7920 << 4740 << 8280 << 5840 << 2640 << 4960;
    QTest::newRow("Le subjonctif présent.doc") << 10755 << 7380 << 11115 << 8480 << 4057 << 7600;
    QTest::newRow("about.doc") << 8280 << 5985 << 8640 << 7085 << 2820 << 6205;
}

void TstTexteAide::miseEnPage() {
    QFETCH(int, largeurAide);
    QFETCH(int, hauteurAide);
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(int, boutonGauche);
    QFETCH(int, boutonHaut);
    // The layout is computed from the two sizes alone, so it is checked here without opening any
    // window.
    const texteaide::MiseEnPage m = texteaide::miseEnPage(largeurAide, hauteurAide);
    QCOMPARE(m.largeur, largeur);
    QCOMPARE(m.hauteur, hauteur);
    QCOMPARE(m.boutonGauche, boutonGauche);
    QCOMPARE(m.boutonHaut, boutonHaut);
}

void TstTexteAide::fenetreDuTemps() {
    Monde monde;
    // These sizes are those of the first miseEnPage row, so the expected window size and button
    // position below are that row's values passed through enPixels.
    const bool vu = ouvrir(*monde.ctx, QStringLiteral("\\15.doc"), 7695, 3510, [&monde](texteaide* v) {
        QCOMPARE(v->objectName(), QStringLiteral("texteaide"));
        QCOMPARE(v->windowTitle(), QStringLiteral("Aide"));
        QVERIFY(v->isModal());
        QCOMPARE(v->size(), QSize(enPixels(8055), enPixels(4610)));
        // At the top of the screen's free area, its title bar counted, centred across it.
        const QRect zone = monde.p.rectangleDisponible();
        QCOMPARE(v->geometry().top() - Fenetres::hauteurBarreDeTitre, zone.top());
        // One pixel of tolerance allows for an odd difference between the two widths when
        // centring.
        QVERIFY(std::abs(v->frameGeometry().center().x() - zone.center().x()) <= 1);
        QCOMPARE(v->Command1->pos(), QPoint(enPixels(2527), enPixels(3730)));
        QCOMPARE(v->Command1->text(), QStringLiteral("Quitter"));
        QVERIFY(v->Command1->isDefault());
        QVERIFY(v->Command1->font().bold());
        QCOMPARE(v->Command1->font().pointSizeF(), 15.75);
        QCOMPARE(v->RichTextBox1->geometry(),
                 QRect(enPixels(150), enPixels(90), enPixels(7695), enPixels(3510)));
        QVERIFY(v->RichTextBox1->isReadOnly());
        QVERIFY(v->documentCharge());
        QVERIFY(v->RichTextBox1->toPlainText().contains(QStringLiteral("temps")));
        // The button fits in the window, under the document.
        QVERIFY(v->rect().contains(v->Command1->geometry()));
        QVERIFY(v->Command1->y() > v->RichTextBox1->geometry().bottom());
    });
    QVERIFY(vu);
    // The viewer is unloaded once closed.
    QVERIFY(monde.erreurs->findChildren<texteaide*>().isEmpty());
    // No top-level texteaide may remain either, so a closed viewer is not left hidden somewhere.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<texteaide*>(w));
}

void TstTexteAide::chaqueDocumentSeCharge_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    // A failed QCOMPARE stops this data function before any row is added, so a change in the
    // number of documents fails here instead of quietly testing fewer of them.
    QCOMPARE(DocumentsAide::nombre(), 23);
    for (int i = 0; i < DocumentsAide::nombre(); ++i) {
        const DocumentAide& d = DocumentsAide::tous()[i];
        // Each row is named after its document and carries the area size the registry gives it.
        QTest::newRow(d.nom) << QString::fromUtf8(d.nom) << d.largeur << d.hauteur;
    }
}

void TstTexteAide::chaqueDocumentSeCharge() {
    QFETCH(QString, nom);
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    Monde monde;
    const QString chemin = Ressources::cheminRessource(monde.etat.cheminAppli, nom);
    // The file must exist under the program folder before the viewer is tried, and the failure
    // message prints the path that was looked for.
    QVERIFY2(QFileInfo(chemin).isFile(), qPrintable(chemin));
    const DocumentAide* d = DocumentsAide::trouver(nom);
    QVERIFY(d);
    QCOMPARE(QString::fromUtf8(d->nom), nom);

    const bool vu = ouvrir(*monde.ctx, nom, largeur, hauteur, [&](texteaide* v) {
        QVERIFY(v->documentCharge());
        // More than 50 characters after trimming rules out a document that opened but shows next
        // to nothing.
        QVERIFY(v->RichTextBox1->toPlainText().trimmed().size() > 50);
        QCOMPARE(v->RichTextBox1->size(), QSize(enPixels(largeur), enPixels(hauteur)));
    });
    QVERIFY(vu);
}

void TstTexteAide::documentAbsent() {
    Monde monde;
    // The name is not in the registry, so the viewer loads nothing. It still gets the 15.doc
    // window size because it is given the same area.
    QVERIFY(!DocumentsAide::trouver(QStringLiteral("\\absent.doc")));
    const bool vu =
        ouvrir(*monde.ctx, QStringLiteral("\\absent.doc"), 7695, 3510, [](texteaide* v) {
            QVERIFY(!v->documentCharge());
            QVERIFY(v->RichTextBox1->document()->isEmpty());
            QVERIFY(v->RichTextBox1->isVisible());
            QVERIFY(v->Command1->isVisible());
            QCOMPARE(v->size(), QSize(enPixels(8055), enPixels(4610)));
        });
    QVERIFY(vu);
    // No message box storm either.
    QVERIFY(monde.p.messages.isEmpty());

    // A program folder that does not exist at all gives the same.
    monde.etat.cheminAppli = monde.dossier.filePath(QStringLiteral("nulle-part"));
    QVERIFY(ouvrir(*monde.ctx, QStringLiteral("\\1.doc"), 7920, 4740,
                   [](texteaide* v) { QVERIFY(v->RichTextBox1->document()->isEmpty()); }));
}

void TstTexteAide::entreeFerme() {
    // "Quitter" is the default button: Enter closes the viewer.
    Monde monde;
    bool ferme = false;
    QTimer::singleShot(0, [&] {
        auto* v = qobject_cast<texteaide*>(QApplication::activeModalWidget());
        QVERIFY(v);
        // Return sent to the dialog goes to its default button. If the viewer is still open
        // afterwards, rejecting it lets afficherAide return, so the test reports the failure
        // instead of waiting.
        QTest::keyClick(v, Qt::Key_Return);
        ferme = !v->isVisible();
        if (!ferme) v->reject();
    });
    afficherAide(*monde.ctx, QStringLiteral("\\1.doc"), 7920, 4740);
    QVERIFY(ferme);
}

QTEST_MAIN(TstTexteAide)
#include "tst_texteaide.moc"
