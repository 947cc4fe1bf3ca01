// The display size: every window and everything in it at 100, 125, 150 and 200 %, with no
// text cut; "Automatique" for the screens classrooms have; the board in full screen.
#include "FenetresDuJeu.h"

#include "board/Affichage.h"
#include "board/DessinPlateau.h"
#include "exercises/e08_relier_sujet/exercice8.h"
#include "exercises/e18_nom_du_pronom/exercice18.h"
#include "state/Preferences.h"
#include "state/ui/Fenetres.h"
#include "state/ui/FeuilleDeStyle.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QDir>
#include <QtTest>

namespace {
// The widest line of a label's text in its own font.
int largeurTexte(const QLabel* l) {
    int plus = 0;
    for (const QString& ligne : l->text().split(QLatin1Char('\n')))
        plus = std::max(plus, l->fontMetrics().horizontalAdvance(ligne));
    return plus;
}

// The texts of a window that do not fit in their widget.
QStringList textesCoupes(QWidget* fenetre) {
    QStringList coupes;
    for (QLabel* l : fenetre->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(fenetre) || l->text().trimmed().isEmpty() || l->wordWrap() ||
            l->textFormat() == Qt::RichText)
            continue;
        const int place = l->contentsRect().width() - 2 * l->margin();
        if (largeurTexte(l) > place + 1)
            coupes << QStringLiteral("%1 \"%2\" %3 > %4")
                          .arg(l->objectName(), l->text().left(30))
                          .arg(largeurTexte(l))
                          .arg(place);
    }
    for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(fenetre) || b->text().trimmed().isEmpty()) continue;
        QString texte = b->text();
        texte.remove(QLatin1Char('&'));
        const int besoin = b->fontMetrics().horizontalAdvance(texte);
        // Boxes and round buttons have their indicator before the text.
        const int indicateur = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)
                                   ? b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b)
                                   : 0;
        if (besoin + indicateur > b->width() + 1)
            coupes << QStringLiteral("%1 \"%2\" %3 > %4")
                          .arg(b->objectName(), texte.left(30))
                          .arg(besoin + indicateur)
                          .arg(b->width());
    }
    return coupes;
}

QSize tailleA(int rang, double facteur, QStringList* coupes = nullptr) {
    Fenetres::definirZoom(facteur);
    BancDEssai b;
    FenetresDuJeu::preparerJoueurs(b);
    // A screen on which every window fits at every size: measured here is the window
    // itself, not the room a smaller screen leaves it.
    b.p.ecran = b.p.disponible = QSize(3840, 2160);
    // The classroom's choice, which the board reads when it opens.
    Preferences::ecrireZoom(*b.magasin, int(std::lround(facteur * 100)));
    std::unique_ptr<QWidget> propre = FenetresDuJeu::fenetres()[rang].fabrique(b);
    QWidget* fenetre = FenetresDuJeu::fenetreDe(b, propre);
    fenetre->show();
    QCoreApplication::processEvents();
    // The board is measured without its menu bar, whose height follows its font.
    auto* principale = qobject_cast<QMainWindow*>(fenetre);
    const QSize t = principale ? principale->centralWidget()->size() : fenetre->size();
    if (coupes) *coupes = textesCoupes(fenetre);
    // For a look by eye: TEMPOLINO_CAPTURES=<folder> keeps every window at every size as a
    // picture (run under Xvfb with QT_QPA_PLATFORM=xcb to see them as a desktop shows them).
    const QString captures = qEnvironmentVariable("TEMPOLINO_CAPTURES");
    if (!captures.isEmpty() && coupes) {
        QDir().mkpath(captures);
        fenetre->grab().save(QDir(captures).filePath(
            QStringLiteral("%1-%2.png")
                .arg(QString::fromLatin1(FenetresDuJeu::fenetres()[rang].nom).replace(QLatin1Char(' '), QLatin1Char('_')))
                .arg(std::lround(facteur * 100))));
    }
    fenetre->hide();
    return t;
}
// What a window leaves out of the screen's free area, title bar counted (the offscreen
// platform draws none; a desktop adds one above the window's client area), and the widgets
// it cuts: outside the window, or outside the scrolled content it was given.
QStringList horsDeLEcran(QWidget* fenetre, const QRect& zone) {
    QStringList fautes;
    // The title bar a desktop puts above the client area, where the platform's frame is
    // thinner than one.
    const QRect client = fenetre->geometry();
    QRect cadre = fenetre->frameGeometry();
    cadre.setTop(std::min(cadre.top(), client.top() - Fenetres::hauteurBarreDeTitre));
    if (!zone.contains(cadre))
        fautes << QStringLiteral("fenêtre %1,%2 %3x%4 hors de %5,%6 %7x%8")
                      .arg(cadre.x()).arg(cadre.y()).arg(cadre.width()).arg(cadre.height())
                      .arg(zone.x()).arg(zone.y()).arg(zone.width()).arg(zone.height());
    // The surface the window's widgets lie on: the window, or the scrolled content, which
    // must then be reachable whole through its scroll bars.
    QWidget* surface = fenetre;
    if (auto* defilement = fenetre->findChild<QScrollArea*>(QStringLiteral("tempolino_defilement"))) {
        surface = defilement->widget();
        const QSize vue = defilement->viewport()->size();
        const int horizontal = defilement->horizontalScrollBar()->maximum();
        const int vertical = defilement->verticalScrollBar()->maximum();
        if (vue.width() + horizontal < surface->width() || vue.height() + vertical < surface->height())
            fautes << QStringLiteral("défilement %1x%2 de %3x%4 (barres %5, %6): le coin n'est pas atteint")
                          .arg(vue.width()).arg(vue.height())
                          .arg(surface->width()).arg(surface->height())
                          .arg(horizontal).arg(vertical);
    }
    // The content of a scrolled window is still laid out as designed (the texts of each
    // window at each size are checked above).
    for (QWidget* w : surface == fenetre ? QList<QWidget*>() : surface->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(surface) || w->size().isEmpty()) continue;
        // What a pupil uses: buttons, boxes, lists (texts come and go with animations).
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) &&
            !qobject_cast<QComboBox*>(w) && !qobject_cast<QGroupBox*>(w))
            continue;
        // A scrolled list or text shows its own content through its own bars.
        bool defile = false;
        for (QWidget* a = w->parentWidget(); a && a != surface; a = a->parentWidget())
            defile = defile || qobject_cast<QAbstractScrollArea*>(a);
        if (defile) continue;
        const QRect r(w->mapTo(surface, QPoint(0, 0)), w->size());
        if (!surface->rect().adjusted(-1, -1, 1, 1).contains(r))
            fautes << QStringLiteral("%1 (%2) %3,%4 %5x%6 hors de %7x%8")
                          .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                          .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                          .arg(surface->width()).arg(surface->height());
    }
    return fautes;
}

// The controls of a window that lie over one another: buttons, boxes, sliders, lists and
// frames, what the keyboard reaches, and (with textes) the texts and pictures beside them,
// each pair that is not one inside the other. Without textes, texts may lie over texts and
// controls: an exercise's sentence flows round the list set in its blank, a title lies on
// its shadow.
QStringList chevauchements(QWidget* fenetre, bool textes = true) {
    QList<QWidget*> elements;
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(fenetre) || w->size().isEmpty()) continue;
        const auto* l = qobject_cast<QLabel*>(w);
        const bool montre = l && (!l->text().trimmed().isEmpty() || !l->pixmap().isNull()) &&
                            (textes || (w->focusPolicy() & Qt::TabFocus));
        if (montre || qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) ||
            qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QGroupBox*>(w))
            elements << w;
    }
    // What shows of a widget: its rectangle cut by those of the widgets it lies in.
    const auto montre = [fenetre](QWidget* w) {
        QRect r(w->mapTo(fenetre, QPoint(0, 0)), w->size());
        for (QWidget* p = w->parentWidget(); p && p != fenetre; p = p->parentWidget())
            r &= QRect(p->mapTo(fenetre, QPoint(0, 0)), p->size());
        return r;
    };
    QStringList fautes;
    for (int i = 0; i < elements.size(); ++i)
        for (int j = i + 1; j < elements.size(); ++j) {
            QWidget* a = elements[i];
            QWidget* b = elements[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            if (montre(a).intersects(montre(b)))
                fautes << QStringLiteral("%1 sur %2").arg(a->objectName(), b->objectName());
        }
    return fautes;
}

// The screens of the sweep, each with the desktop's panel taking a strip of it.
struct EcranDeClasse {
    const char* nom;
    QSize taille;
};
constexpr EcranDeClasse ecransDeClasse[] = {
    {"1024x768", {1024, 768}},
    {"1366x768", {1366, 768}},
    {"1920x1080", {1920, 1080}},
    {"3840x2160", {3840, 2160}},
};
} // namespace

class TestAffichage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Fenetres::definirZoom(1.0); }

    // Style sheets follow the display size: every point size and pixel width in them, and
    // nothing else (a number in a name, a unit that begins a longer word).
    void feuilleAuZoom_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("feuille");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("points") << 1.5 << QStringLiteral("font: bold 18pt \"Arial\";")
                                << QStringLiteral("font: bold 27.00pt \"Arial\";");
        QTest::newRow("fraction") << 2.0 << QStringLiteral("font: 10.5pt") << QStringLiteral("font: 21.00pt");
        QTest::newRow("pixels") << 1.5 << QStringLiteral("border: 2px solid; padding:4px}")
                                << QStringLiteral("border: 3px solid; padding:6px}");
        QTest::newRow("au même zoom") << 1.0 << QStringLiteral("font: 12pt; border: 1px")
                                      << QStringLiteral("font: 12.00pt; border: 1px");
        QTest::newRow("mot plus long") << 2.0 << QStringLiteral("QLabel#l12ptx { width: 3pts }")
                                       << QStringLiteral("QLabel#l12ptx { width: 3pts }");
        QTest::newRow("nombre dans un nom") << 2.0 << QStringLiteral("QPushButton#Command1 { }")
                                            << QStringLiteral("QPushButton#Command1 { }");
        QTest::newRow("point sans chiffre") << 2.0 << QStringLiteral("a 1.pt b 3.px")
                                            << QStringLiteral("a 1.pt b 3.px");
        QTest::newRow("deux points") << 2.0 << QStringLiteral("1.2.3pt") << QStringLiteral("1.4.60pt");
        QTest::newRow("vide") << 2.0 << QString() << QString();
    }
    void feuilleAuZoom() {
        QFETCH(double, zoom);
        QFETCH(QString, feuille);
        QFETCH(QString, attendu);
        Fenetres::definirZoom(zoom);
        QCOMPARE(FeuilleDeStyle::auZoom(feuille), attendu);
    }

    void automatique_data() {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<int>("zoom");
        QTest::newRow("800 x 600") << QSize(800, 600) << 100;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << 125;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 150;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 200;
    }
    void automatique() {
        QFETCH(QSize, ecran);
        QFETCH(int, zoom);
        QCOMPARE(Affichage::zoomAutomatique(ecran), zoom);
        // Through the store with nothing chosen: "Automatique" is the default.
        BancDEssai b;
        b.p.ecran = ecran;
        b.p.disponible = ecran;
        QCOMPARE(Preferences::zoom(*b.magasin), 0);
        QCOMPARE(Affichage::facteurNormal(*b.ctx), zoom / 100.0);
        // The board at that factor fits the screen, title bar included (a screen too small
        // for the board even at 100 % keeps the design size)...
        const QSize t = Affichage::tailleDeConception() * (zoom / 100.0);
        if (zoom > 100) {
            QVERIFY(t.width() <= ecran.width());
            QVERIFY(t.height() + Affichage::hauteurBarreDeTitre <= ecran.height());
        }
        // ...and at the next factor it would not.
        if (zoom < 200) {
            const int suivant = zoom == 100 ? 125 : zoom == 125 ? 150 : 200;
            const QSize plus = Affichage::tailleDeConception() * (suivant / 100.0);
            QVERIFY(plus.width() > ecran.width() ||
                    plus.height() + Affichage::hauteurBarreDeTitre > ecran.height());
        }
    }

    // A size chosen by the classroom wins over "Automatique" and is kept in its own section.
    void tailleChoisie() {
        BancDEssai b;
        b.p.disponible = QSize(3840, 2160);
        Preferences::ecrireZoom(*b.magasin, 125);
        QCOMPARE(Affichage::facteurNormal(*b.ctx), 1.25);
        QCOMPARE(b.magasin->lire(Preferences::section, QStringLiteral("zoom")), QStringLiteral("125"));
        b.magasin->ecrire(Preferences::section, QStringLiteral("zoom"), QStringLiteral("333"));
        QCOMPARE(Affichage::facteurNormal(*b.ctx), 2.0);
    }

    void chaqueFenetre_data() {
        QTest::addColumn<int>("rang");
        QTest::addColumn<int>("zoom");
        const QList<FenetresDuJeu::Ligne> l = FenetresDuJeu::fenetres();
        for (int i = 0; i < l.size(); ++i)
            for (const int z : Fenetres::zooms)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 %").arg(QLatin1String(l[i].nom)).arg(z)))
                    << i << z;
    }
    void chaqueFenetre() {
        QFETCH(int, rang);
        QFETCH(int, zoom);
        const QSize conception = tailleA(rang, 1.0);
        QStringList coupes;
        const QSize t = tailleA(rang, zoom / 100.0, &coupes);
        QVERIFY2(std::abs(t.width() - conception.width() * zoom / 100.0) <= 1.0 &&
                     std::abs(t.height() - conception.height() * zoom / 100.0) <= 1.0,
                 qPrintable(QStringLiteral("%1x%2 at 100 %, %3x%4")
                                .arg(conception.width())
                                .arg(conception.height())
                                .arg(t.width())
                                .arg(t.height())));
        QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QStringLiteral("; "))));
    }

    // Every window at every display size (the setup windows, "Retour" included, for one or
    // two players): no control lies over another.
    void sansChevauchement_data() {
        QTest::addColumn<int>("rang");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("joueurs");
        QTest::addColumn<bool>("textes");
        const QList<FenetresDuJeu::Ligne> l = FenetresDuJeu::fenetres();
        const QStringList reglages{"parametres", "Parametrage", "choixtemps", "groupe10",
                                   "groupe20",   "groupe30",    "choixExo",   "param3"};
        for (int i = 0; i < l.size(); ++i) {
            // The other windows do not change with the number of players.
            const int premier = reglages.contains(QLatin1String(l[i].nom)) ? 1 : 2;
            for (const int z : Fenetres::zooms)
                for (int joueurs = premier; joueurs <= 2; ++joueurs)
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 % %3 joueur(s)")
                                                 .arg(QLatin1String(l[i].nom)).arg(z).arg(joueurs)))
                        << i << z << joueurs << (premier == 1);
        }
    }
    void sansChevauchement() {
        QFETCH(int, rang);
        QFETCH(int, zoom);
        QFETCH(int, joueurs);
        QFETCH(bool, textes);
        Fenetres::definirZoom(zoom / 100.0);
        BancDEssai b;
        FenetresDuJeu::preparerJoueurs(b);
        b.etat.nbJoueurs = joueurs;
        b.p.ecran = b.p.disponible = QSize(3840, 2160);
        std::unique_ptr<QWidget> propre = FenetresDuJeu::fenetres()[rang].fabrique(b);
        QWidget* fenetre = FenetresDuJeu::fenetreDe(b, propre);
        fenetre->show();
        QCoreApplication::processEvents();
        const QStringList fautes = chevauchements(fenetre, textes);
        fenetre->hide();
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral("; "))));
    }

    // Every window inside the screen's free area at every display size, whatever the screen:
    // a panel at the top with "Automatique", on the left with a chosen size.
    void dansLEcran_data() {
        QTest::addColumn<int>("rang");
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QRect>("zone");
        QTest::addColumn<int>("zoom");
        const QList<FenetresDuJeu::Ligne> l = FenetresDuJeu::fenetres();
        for (int i = 0; i < l.size(); ++i)
            for (const EcranDeClasse& e : ecransDeClasse)
                for (const int z : {100, 125, 150, 200, 0}) {
                    const QRect zone = z == 0 ? QRect(0, 28, e.taille.width(), e.taille.height() - 28)
                                              : QRect(48, 0, e.taille.width() - 48, e.taille.height());
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3")
                                                 .arg(QLatin1String(l[i].nom), QLatin1String(e.nom),
                                                      z ? QStringLiteral("%1 %").arg(z)
                                                        : QStringLiteral("Automatique"))))
                        << i << e.taille << zone << z;
                }
    }
    void dansLEcran() {
        QFETCH(int, rang);
        QFETCH(QSize, ecran);
        QFETCH(QRect, zone);
        QFETCH(int, zoom);
        BancDEssai b;
        FenetresDuJeu::preparerJoueurs(b);
        b.p.ecran = ecran;
        b.p.origineDisponible = zone.topLeft();
        b.p.disponible = zone.size();
        Preferences::ecrireZoom(*b.magasin, zoom);
        Affichage::appliquer(*b.ctx);
        std::unique_ptr<QWidget> propre = FenetresDuJeu::fenetres()[rang].fabrique(b);
        QWidget* fenetre = FenetresDuJeu::fenetreDe(b, propre);
        fenetre->show();
        QCoreApplication::processEvents();
        const QStringList fautes = horsDeLEcran(fenetre, zone);
        fenetre->hide();
        QVERIFY2(fautes.isEmpty(), qPrintable(QStringLiteral("à %1 %: ").arg(std::lround(Fenetres::zoom() * 100)) +
                                              fautes.join(QStringLiteral("; "))));
    }

    // What exercises draw between their widgets follows the display size: exercise 8's dots
    // stand by their boxes and by the sentence, and its link joins the box clicked to the
    // sentence; exercise 18's arrow leaves from under the pronoun and points at the choices.
    void dessinsAuZoom_data() {
        QTest::addColumn<int>("zoom");
        for (const int z : Fenetres::zooms)
            QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(z))) << z;
    }
    void dessinsAuZoom() {
        QFETCH(int, zoom);
        Fenetres::definirZoom(zoom / 100.0);
        const qreal pres = Fenetres::pixels(4);
        {
            BancDEssai b;
            FenetresDuJeu::preparerJoueurs(b);
            b.etat.exosJoueur[1] = QStringLiteral("h");
            TirageExercice::tirer(b.etat, b.q, b.p, [](int) { return true; });
            exercice8 w(*b.ctx);
            w.show();
            QCoreApplication::processEvents();
            const exercice8::Dessin d = w.dessin();
            for (int k = 0; k < 4; ++k) {
                // The dot of the box's position, just right of the box, at its height.
                const QRect boite = w.pronom(k)->geometry();
                int position = -1;
                for (int p = 0; p < 4; ++p)
                    if (boite.contains(boite.left() + 1, int(d.marques[size_t(p)].center().y())))
                        position = p;
                QVERIFY2(position >= 0, qPrintable(QStringLiteral("boîte %1 (%2,%3 %4x%5): aucun point à sa hauteur")
                                                       .arg(k).arg(boite.x()).arg(boite.y()).arg(boite.width()).arg(boite.height())));
                const qreal ecart = d.marques[size_t(position)].left() - (boite.right() + 1);
                QVERIFY2(ecart >= -1 && ecart <= pres, qPrintable(QString::number(ecart)));
                // The link from that dot to the sentence's.
                QTest::mouseClick(w.pronom(k), Qt::LeftButton);
                QVERIFY(w.ligneVisible());
                const QLineF lien = w.dessin().lien;
                QVERIFY(d.marques[size_t(position)].contains(lien.p1()));
                QVERIFY(d.marques[4].adjusted(-1, -1, 1, 1).contains(lien.p2()));
            }
            // The sentence's dot, just left of the sentence, at its height.
            const QRect phrase = w.phrase->geometry();
            QVERIFY(phrase.top() <= d.marques[4].center().y() && d.marques[4].center().y() <= phrase.bottom());
            const qreal avant = phrase.left() - d.marques[4].right();
            QVERIFY2(avant >= 0 && avant <= 3 * pres, qPrintable(QString::number(avant)));
        }
        {
            BancDEssai b;
            FenetresDuJeu::preparerJoueurs(b);
            exercice18 w(*b.ctx);
            w.show();
            QCoreApplication::processEvents();
            const QPolygonF f = w.fleche();
            const QRect pronom = w.promo->geometry();
            const QRect choix = w.cadreChoix->geometry();
            QVERIFY(pronom.left() <= f.first().x() && f.first().x() <= pronom.right());
            QVERIFY(f.first().y() > pronom.bottom() && f.first().y() <= pronom.bottom() + 1 + 2 * pres);
            QVERIFY(f.last().x() < choix.left() && f.last().x() >= choix.left() - 2 * pres);
            QVERIFY(choix.top() <= f.last().y() && f.last().y() <= choix.bottom());
        }
    }

    // Full screen: the board fills a 1920 x 1080 screen at the largest factor that keeps its
    // proportions, centred; the exercises opened over it take the same factor.
    void pleinEcran() {
        BancDEssai b;
        FenetresDuJeu::preparerJoueurs(b);
        b.p.ecran = QSize(1920, 1080);
        Preferences::ecrirePleinEcran(*b.magasin, true);
        const double f = Affichage::facteurPlateau(*b.ctx);
        QCOMPARE(f, std::min(1920.0 / Affichage::tailleDeConception().width(),
                             1080.0 / Affichage::tailleDeConception().height()));
        tempolino t(*b.ctx);
        QCOMPARE(Fenetres::zoom(), f);
        QVERIFY(t.mnplein->isChecked());
        QCOMPARE(t.Picture11->width(), Fenetres::enPixels(DessinPlateau::largeur));
        QVERIFY(std::abs(t.Picture11->width() - DessinPlateau::largeur / 15.0 * f) <= 1.0);

        // Leaving full screen from the menu: the chosen size comes back.
        b.p.disponible = QSize(1920, 1080);
        t.mnplein->trigger();
        QVERIFY(!t.mnplein->isChecked());
        QCOMPARE(Fenetres::zoom(), 1.5);
        QVERIFY(std::abs(t.Picture11->width() - Fenetres::enPixels(DessinPlateau::largeur)) <= 1);
        QCOMPARE(b.magasin->lire(Preferences::section, QStringLiteral("pleinecran")), QStringLiteral("0"));
    }

    // The board's "Affichage" menu changes the open board's size at once.
    void menuAffichage() {
        BancDEssai b;
        FenetresDuJeu::preparerJoueurs(b);
        Fenetres::definirZoom(1.0);
        tempolino t(*b.ctx);
        t.show();
        const QSize avant = t.Picture11->size();
        const QRect pion = t.pion[1]->geometry();
        QAction* deuxCents = t.mnzoom.at(3);
        QCOMPARE(deuxCents->text(), QStringLiteral("200 %"));
        deuxCents->trigger();
        QCOMPARE(Fenetres::zoom(), 2.0);
        QCOMPARE(b.magasin->lire(Preferences::section, QStringLiteral("zoom")), QStringLiteral("200"));
        QVERIFY(std::abs(t.Picture11->width() - 2 * avant.width()) <= 1);
        QVERIFY(std::abs(t.Picture11->height() - 2 * avant.height()) <= 1);
        QVERIFY(std::abs(t.pion[1]->x() - 2 * pion.x()) <= 1);
        QVERIFY(std::abs(t.pion[1]->width() - 2 * pion.width()) <= 1);
        // And back: not a pixel lost on the way.
        t.mnzoom.at(0)->trigger();
        QCOMPARE(t.Picture11->size(), avant);
        QCOMPARE(t.pion[1]->geometry(), pion);
    }
};

QTEST_MAIN(TestAffichage)
#include "tst_affichage.moc"
