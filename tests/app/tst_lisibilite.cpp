// Every window of the program as a pupil sees it: captions without outer blanks, and every
// text standing out from what it is drawn on by a contrast ratio of at least 4.5.
#include "BancDEssai.h"

#include "app/accueil.h"
#include "app/frmAbout.h"
#include "app/salutrv.h"
#include "board/tempolino.h"
#include "board/tirageExercice.h"
#include "exercises/RegistreExercices.h"
#include "help/aide.h"
#include "help/texteaide.h"
#include "results/classement.h"
#include "results/victoire.h"
#include "setup/Parametrage.h"
#include "setup/choixExo.h"
#include "setup/choixtemps.h"
#include "setup/groupe10.h"
#include "setup/groupe20.h"
#include "setup/groupe30.h"
#include "setup/param3.h"
#include "setup/parametres.h"
#include "state/ui/Contraste.h"
#include "state/ui/PlateformeQt.h"

#include <QAbstractButton>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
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

// The texts of a shown window that a pupil reads: visible labels and buttons with a text.
QList<QWidget*> textes(QWidget* fenetre) {
    QList<QWidget*> l;
    for (QLabel* e : fenetre->findChildren<QLabel*>())
        if (e->isVisibleTo(fenetre) && !e->text().trimmed().isEmpty() && e->width() > 2 &&
            e->height() > 2)
            l << e;
    for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(fenetre) && !b->text().trimmed().isEmpty()) l << b;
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

using Fabrique = std::function<std::unique_ptr<QWidget>(BancDEssai&)>;

// The choices a CE2 player gets by default, so every window has something to show.
void preparerJoueurs(BancDEssai& b) {
    b.etat.nbJoueurs = 2;
    b.etat.nomJoueur1 = QStringLiteral("Alizé");
    b.etat.nomJoueur2 = QStringLiteral("Mohamed");
    for (int j = 1; j <= 2; ++j) {
        b.etat.groupesJoueur[j] = QStringLiteral("abc");
        b.etat.tempsJoueur[j] = QStringLiteral("abcdefghijk");
        b.etat.verbesGroupe1[j] = QStringLiteral("a");
        b.etat.verbesGroupe2[j] = QStringLiteral("a");
        b.etat.verbesGroupe3[j] = QStringLiteral("g");
        b.etat.exosJoueur[j] = QStringLiteral("abcdefghijklmnopqrs");
        b.etat.niveauJoueur[j] = 3;
    }
    b.etat.notionsChoisies[1].fill(1);
    b.etat.notionsChoisies[2].fill(1);
    b.etat.nomVainqueur = b.etat.nomJoueur1;
    b.etat.scoreVainqueur = 4200;
}

struct Ligne {
    const char* nom;
    Fabrique fabrique;
};

QList<Ligne> fenetres() {
    QList<Ligne> l = {
        {"accueil", [](BancDEssai& b) { return std::make_unique<accueil>(*b.ctx); }},
        {"salutrv", [](BancDEssai& b) { return std::make_unique<salutrv>(*b.ctx); }},
        {"frmAbout", [](BancDEssai& b) { return std::make_unique<frmAbout>(*b.ctx); }},
        {"parametres", [](BancDEssai& b) { return std::make_unique<parametres>(*b.ctx); }},
        {"Parametrage", [](BancDEssai& b) { return std::make_unique<Parametrage>(*b.ctx); }},
        {"choixtemps", [](BancDEssai& b) { return std::make_unique<choixtemps>(*b.ctx, true); }},
        {"groupe10", [](BancDEssai& b) { return std::make_unique<groupe10>(*b.ctx); }},
        {"groupe20", [](BancDEssai& b) { return std::make_unique<groupe20>(*b.ctx); }},
        {"groupe30", [](BancDEssai& b) { return std::make_unique<groupe30>(*b.ctx); }},
        {"choixExo", [](BancDEssai& b) { return std::make_unique<choixExo>(*b.ctx); }},
        {"param3", [](BancDEssai& b) { return std::make_unique<param3>(*b.ctx); }},
        {"tempolino", [](BancDEssai& b) { return std::make_unique<tempolino>(*b.ctx); }},
        {"aide", [](BancDEssai& b) { return std::make_unique<aide>(*b.ctx); }},
        {"texteaide",
         [](BancDEssai& b) {
             return std::make_unique<texteaide>(*b.ctx, QStringLiteral("\\1.doc"), 7920, 4740);
         }},
        {"imprimerc",
         [](BancDEssai& b) {
             b.erreurs->noteErreur(1, QStringLiteral("Ecris le verbe"), 0, 1);
             return std::unique_ptr<QWidget>();
         }},
        {"victoire", [](BancDEssai& b) { return std::make_unique<victoire>(*b.ctx); }},
        {"classement", [](BancDEssai& b) { return std::make_unique<classement>(*b.ctx); }},
    };
    static const char* const exercices[] = {
        "exercice 1",  "exercice 2",  "exercice 3",  "exercice 4",  "exercice 5",
        "exercice 6",  "exercice 7",  "exercice 8",  "exercice 9",  "exercice 10",
        "exercice 11", "exercice 12", "exercice 13", "exercice 14", "exercice 15",
        "exercice 16", "exercice 17", "exercice 18", "exercice 19"};
    for (int n = 1; n <= 19; ++n)
        l.append({exercices[n - 1], [n](BancDEssai& b) {
                      b.etat.exosJoueur[1] = QString(QChar(u'a' + n - 1));
                      TirageExercice::tirer(b.etat, b.q, b.p, [](int) { return true; });
                      std::unique_ptr<QWidget> w =
                          RegistreExercices::fabrique(n)(*b.ctx, nullptr, b.statut());
                      return w;
                  }});
    return l;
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
        const QList<Ligne> l = fenetres();
        for (int i = 0; i < l.size(); ++i) QTest::newRow(l[i].nom) << i;
    }
    void chaqueFenetre() {
        QFETCH(int, rang);
        BancDEssai b;
        preparerJoueurs(b);
        std::unique_ptr<QWidget> propre = fenetres()[rang].fabrique(b);
        QWidget* fenetre = propre ? propre.get() : static_cast<QWidget*>(b.erreurs.get());
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));

        QCOMPARE(fenetre->windowTitle(), fenetre->windowTitle().trimmed());

        const QImage image = fenetre->grab().toImage();
        const qreal ratio = fenetre->devicePixelRatioF();
        const QList<QWidget*> l = textes(fenetre);
        QVERIFY(!l.isEmpty());
        for (QWidget* w : l) {
            const QRect r(w->mapTo(fenetre, QPoint(0, 0)) * ratio, w->size() * ratio);
            const QImage zone = image.copy(r.intersected(image.rect()));
            if (zone.isNull()) continue;
            const double rapport = rapportDessine(zone);
            QVERIFY2(rapport >= Contraste::rapportMinimal - 0.05,
                     qPrintable(nomDe(w) + QStringLiteral(" : ") + QString::number(rapport)));
        }
        fenetre->hide();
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
