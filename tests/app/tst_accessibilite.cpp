// What a screen reader finds in the program: every window's accessibility tree, as Qt hands
// it to the desktop's bus, names every control and every picture that means something in
// French; the keyboard goes through each window in reading order; and what appears on its
// own (the question, the judgement, a pawn's move) is announced.
#include "FenetresDuJeu.h"

#include "board/De.h"
#include "board/plateau.h"
#include "exercises/e01_conjuguer/Exercice1.h"
#include "exercises/e04_temps/exercice4.h"
#include "state/Ressources.h"
#include "state/ui/Fenetres.h"

#include <QAccessible>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QPushButton>
#include <QMainWindow>
#include <QRegularExpression>
#include <QtTest>
#include <deque>

namespace {
// Words of Qt's own English, or of a programmer's, that a French name never holds.
const QRegularExpression motAnglais(
    QStringLiteral("\\b(cancel|close|open|save|yes|no|apply|help|button|scroll|up|down|left|"
                   "right|clear|print|edit|file|the|and|of|to|with|picture|label|icon|"
                   "widget|frame|timer|combo|check|slider|text|null|undefined)\\b"),
    QRegularExpression::CaseInsensitiveOption);
// An identifier shown instead of a name: "Command1", "pion3", "ecrisVerbeTxt".
const QRegularExpression identifiant(QStringLiteral("^[A-Za-z][a-z]+[0-9]+$|^[a-z]+[A-Z][A-Za-z]*$"));

QString decrire(QAccessibleInterface* i) {
    QObject* o = i->object();
    return QStringLiteral("%1 (%2, rôle %3)")
        .arg(o ? o->objectName() : QStringLiteral("?"),
             o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("?"))
        .arg(int(i->role()));
}

// The roles of what a pupil uses or must see to understand a window.
bool parlant(QAccessibleInterface* i) {
    switch (i->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Graphic:
    case QAccessible::ButtonMenu:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
        return true;
    default:
        return i->state().focusable;
    }
}

// Every element of the tree under i that a screen reader could not name, or would name in
// English or by a programmer's identifier.
void parcourir(QAccessibleInterface* i, QStringList& fautes, int profondeur = 0) {
    if (!i || profondeur > 40) return;
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* e = i->child(k);
        if (!e || !e->isValid() || e->state().invisible) continue;
        const QString nom = e->text(QAccessible::Name).trimmed();
        if (parlant(e)) {
            if (nom.isEmpty())
                fautes << QStringLiteral("sans nom : ") + decrire(e);
            else if (motAnglais.match(nom).hasMatch() || identifiant.match(nom).hasMatch())
                fautes << QStringLiteral("nom « %1 » : ").arg(nom) + decrire(e);
        }
        // Rows of a list or a table are named by their own text; their cells are walked
        // like any element.
        parcourir(e, fautes, profondeur + 1);
    }
}

// The controls the Tab key reaches in a window, in the order it reaches them.
QList<QWidget*> ordreTab(QWidget* fenetre) {
    QList<QWidget*> ordre;
    QWidget* w = fenetre->nextInFocusChain();
    for (int garde = 0; w && w != fenetre && garde < 5000; ++garde, w = w->nextInFocusChain()) {
        if (w->window() != fenetre || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() ||
            !w->isVisibleTo(fenetre) || w->focusProxy() || w->size().isEmpty())
            continue;
        ordre << w;
    }
    return ordre;
}

// The ancestors of a and b (or themselves) that are children of the same widget.
std::pair<QWidget*, QWidget*> freres(QWidget* a, QWidget* b) {
    for (QWidget* x = a; x; x = x->parentWidget())
        for (QWidget* y = b; y; y = y->parentWidget())
            if (x->parentWidget() && x->parentWidget() == y->parentWidget()) return {x, y};
    return {a, b};
}

// True when b is read before a: above it, or on the same line and to its left. Controls are
// compared through the parts of the window holding them (a group is read whole).
bool luAvant(QWidget* b, QWidget* a) {
    if (a->isAncestorOf(b) || b->isAncestorOf(a)) return false;
    const auto [pa, pb] = freres(a, b);
    const QRect ra = pa->geometry();
    const QRect rb = pb->geometry();
    const int commun = std::min(ra.bottom(), rb.bottom()) - std::max(ra.top(), rb.top());
    if (commun > std::max(ra.height(), rb.height()) / 2) return rb.center().x() < ra.left();
    return rb.top() < ra.top();
}

// The chain is a ring: it is read from the control read first.
QList<QWidget*> depuisLeDebut(QList<QWidget*> ordre) {
    const auto debut = std::min_element(ordre.begin(), ordre.end(),
                                        [](QWidget* a, QWidget* b) { return luAvant(a, b); });
    std::rotate(ordre.begin(), debut, ordre.end());
    return ordre;
}

QString place(QWidget* w) {
    const QPoint p = w->mapTo(w->window(), QPoint(0, 0));
    return QStringLiteral("%1 (%2,%3)").arg(w->objectName()).arg(p.x()).arg(p.y());
}

// A game for the announcements: one player, the real exercise windows.
struct PartieAnnoncee {
    BancDEssai b;
    PartieAnnoncee() {
        b.etat.cheminAppli = Ressources::dossierProgramme();
        FenetresDuJeu::preparerJoueurs(b);
        b.etat.nbJoueurs = 1;
        b.etat.nomJoueur1 = QStringLiteral("Léa");
    }
};

// The picture of the die that gives each throw 1..6.
constexpr int imagePourLancer[] = {0, 10, 4, 6, 2, 12, 8};
} // namespace

class TestAccessibilite : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }
    void cleanup() { Fenetres::definirZoom(1.0); }

    void chaqueFenetre_data() {
        QTest::addColumn<int>("rang");
        const QList<FenetresDuJeu::Ligne> l = FenetresDuJeu::fenetres();
        for (int i = 0; i < l.size(); ++i) QTest::newRow(l[i].nom) << i;
    }

    // Every control and meaningful picture has a French name.
    void chaqueFenetre() {
        QFETCH(int, rang);
        BancDEssai b;
        FenetresDuJeu::preparerJoueurs(b);
        b.p.ecran = b.p.disponible = QSize(3840, 2160);
        std::unique_ptr<QWidget> propre = FenetresDuJeu::fenetres()[rang].fabrique(b);
        QWidget* fenetre = FenetresDuJeu::fenetreDe(b, propre);
        fenetre->show();
        QCoreApplication::processEvents();
        QAccessibleInterface* racine = QAccessible::queryAccessibleInterface(fenetre);
        QVERIFY(racine);
        QVERIFY2(!racine->text(QAccessible::Name).trimmed().isEmpty(), "fenêtre sans nom");
        QStringList fautes;
        parcourir(racine, fautes);
        fenetre->hide();
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral("\n"))));
    }

    void ordreDeLecture_data() { chaqueFenetre_data(); }

    // Tab goes from control to control as the pupil reads: top to bottom, left to right.
    void ordreDeLecture() {
        QFETCH(int, rang);
        BancDEssai b;
        FenetresDuJeu::preparerJoueurs(b);
        b.p.ecran = b.p.disponible = QSize(3840, 2160);
        std::unique_ptr<QWidget> propre = FenetresDuJeu::fenetres()[rang].fabrique(b);
        QWidget* fenetre = FenetresDuJeu::fenetreDe(b, propre);
        fenetre->show();
        QCoreApplication::processEvents();
        const QList<QWidget*> ordre = depuisLeDebut(ordreTab(fenetre));
        QStringList fautes;
        for (int k = 1; k < ordre.size(); ++k)
            if (luAvant(ordre[k], ordre[k - 1]))
                fautes << QStringLiteral("%1 puis %2").arg(place(ordre[k - 1]), place(ordre[k]));
        fenetre->hide();
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral("\n"))));
    }

    void marqueDeFocus_data() { chaqueFenetre_data(); }

    // Each control the Tab key reaches shows that it has the keyboard: its picture with the
    // focus differs from its picture without.
    void marqueDeFocus() {
        QFETCH(int, rang);
        BancDEssai b;
        FenetresDuJeu::preparerJoueurs(b);
        b.p.ecran = b.p.disponible = QSize(3840, 2160);
        std::unique_ptr<QWidget> propre = FenetresDuJeu::fenetres()[rang].fabrique(b);
        QWidget* fenetre = FenetresDuJeu::fenetreDe(b, propre);
        fenetre->show();
        QApplication::setActiveWindow(fenetre);
        QCoreApplication::processEvents();
        QStringList fautes;
        const QList<QWidget*> ordre = ordreTab(fenetre);
        // Each control as the pupil reaches it: Tab from the one before it.
        int atteints = 0;
        for (int k = 0; k < ordre.size(); ++k) {
            QWidget* w = ordre[k];
            QWidget* avant = ordre[(k + ordre.size() - 1) % ordre.size()];
            // A line of text shows its blinking cursor; a list its current row.
            if (w->inherits("QAbstractItemView") || w->inherits("QLineEdit") || w->inherits("QAbstractSpinBox") ||
                w->inherits("QTextEdit") || w->inherits("QPlainTextEdit"))
                continue;
            // Around the control, where a focus frame may be drawn.
            const QRect zone = QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size()).adjusted(-3, -3, 3, 3);
            // A window of one control (the board's die): without the focus, then Tab into it.
            if (avant == w) {
                w->clearFocus();
                fenetre->setFocus(Qt::OtherFocusReason);
            } else {
                avant->setFocus(Qt::OtherFocusReason);
            }
            QCoreApplication::processEvents();
            const QImage sans = fenetre->grab(zone).toImage();
            QTest::keyClick(avant == w ? fenetre : avant, Qt::Key_Tab);
            QCoreApplication::processEvents();
            // Tab passes over the round buttons of a group but the chosen one.
            if (QApplication::focusWidget() != w) continue;
            ++atteints;
            const QImage avec = fenetre->grab(zone).toImage();
            if (sans == avec) fautes << place(w);
        }
        fenetre->hide();
        QVERIFY(ordre.isEmpty() || atteints > 0);
        QVERIFY2(fautes.isEmpty(), qPrintable(QStringLiteral("sans marque de focus : ") + fautes.join(QStringLiteral(", "))));
    }

    // The reading-order rule itself, on a small window: a control below, or left on the
    // same line, is read first; a group is read whole.
    void regleDeLecture() {
        QWidget f;
        auto* haut = new QWidget(&f);
        haut->setGeometry(0, 0, 100, 20);
        auto* droite = new QWidget(&f);
        droite->setGeometry(150, 5, 100, 20);
        auto* bas = new QWidget(&f);
        bas->setGeometry(0, 60, 100, 20);
        QVERIFY(luAvant(haut, bas));
        QVERIFY(!luAvant(bas, haut));
        QVERIFY(luAvant(haut, droite));
        QVERIFY(!luAvant(droite, haut));
        QVERIFY(luAvant(droite, bas));
        auto* groupe = new QWidget(&f);
        groupe->setGeometry(300, 0, 100, 200);
        auto* dansLeGroupe = new QWidget(groupe);
        dansLeGroupe->setGeometry(0, 150, 100, 20);
        // A tall group that starts above a line is read whole before it, even what lies low
        // in the group.
        QVERIFY(luAvant(dansLeGroupe, bas));
        QVERIFY(!luAvant(bas, dansLeGroupe));
    }

    // The exercise's question and judgement, as a screen reader hears them.
    void annoncesExercice_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("juste");
        QTest::newRow("exercice 1, juste") << 1 << true;
        QTest::newRow("exercice 1, faux") << 1 << false;
        QTest::newRow("exercice 4, juste") << 4 << true;
        QTest::newRow("exercice 4, faux") << 4 << false;
    }
    void annoncesExercice() {
        QFETCH(int, numero);
        QFETCH(bool, juste);
        PartieAnnoncee partie;
        BancDEssai& b = partie.b;
        b.etat.exosJoueur[1] = QString(QChar(u'a' + numero - 1));
        TirageExercice::tirer(b.etat, b.q, b.p, [](int) { return true; });
        std::unique_ptr<QWidget> w = RegistreExercices::fabrique(numero)(*b.ctx, nullptr, b.statut());
        auto* cadre = qobject_cast<CadreExercice*>(w.get());
        QVERIFY(cadre);
        cadre->show();
        QCoreApplication::processEvents();
        // The question, once, as soon as the window shows: the instruction and what is asked.
        QCOMPARE(b.p.annonces.size(), 1);
        const QString question = b.p.annonces.first();
        if (numero == 1) {
            QVERIFY2(question.contains(b.q.infinitif), qPrintable(question));
            QVERIFY2(question.startsWith(QStringLiteral("Conjugue le verbe")), qPrintable(question));
        } else {
            QVERIFY2(question.startsWith(QStringLiteral("Indique à quel temps est le verbe")), qPrintable(question));
        }
        QVERIFY2(!question.contains(QStringLiteral("Correction")), qPrintable(question));

        // The right answer, from the question record.
        const QString attendue = numero == 1 ? b.q.reponseAttendue.simplified() : b.q.tempsDemande;
        if (juste) {
            cadre->donnerReponse(cadre->reponseJuste());
        } else if (numero == 1) {
            cadre->donnerReponse({QStringLiteral("zzz"), {}});
        } else {
            const QStringList choix = cadre->choixProposes();
            int faux = 0;
            while (choix.at(faux).compare(attendue, Qt::CaseInsensitive) == 0) ++faux;
            cadre->donnerReponse({QString(), {faux}});
            // The correction table of a wrong answer is closed by the pupil.
        }
        // A correction table opened over the window is closed as the pupil would.
        QTimer fermeTable;
        QObject::connect(&fermeTable, &QTimer::timeout, [] {
            if (auto* a = qobject_cast<aide*>(QApplication::activeModalWidget())) a->Command1->click();
        });
        fermeTable.start(5);
        QTest::mouseClick(cadre->Command1, Qt::LeftButton);
        fermeTable.stop();
        QCOMPARE(b.p.annonces.size(), 2);
        if (juste)
            QCOMPARE(b.p.annonces.last(), QStringLiteral("Bonne réponse"));
        else {
            const QString prefixe = QStringLiteral("Mauvaise réponse : la bonne réponse est ");
            QVERIFY2(b.p.annonces.last().startsWith(prefixe), qPrintable(b.p.annonces.last()));
            QCOMPARE(b.p.annonces.last().mid(prefixe.size()).toLower(), attendue.toLower());
            // Corrected in the window: a cross tells it is wrong, not only the red.
            if (cadre->etape() == CadreExercice::Etape::Corrigee) {
                auto* croix = cadre->findChild<QLabel*>(QStringLiteral("marqueFaux"));
                QVERIFY(croix && croix->isVisible());
                QCOMPARE(croix->text(), QStringLiteral("✘"));
            }
        }
    }

    // The two pawns differ by their shape, seen in grey: a square frame reaches the corners of
    // player 2's picture, player 1's ring leaves them clear.
    void pionsDeDeuxFormes() {
        PartieAnnoncee partie;
        partie.b.etat.nbJoueurs = 2;
        tempolino t(*partie.b.ctx);
        t.show();
        QCoreApplication::processEvents();
        const auto coinsSombres = [](const QLabel* pion) {
            const QImage image = pion->pixmap().toImage();
            const QImage gris = image.convertToFormat(QImage::Format_Grayscale8);
            const int c = std::min(gris.width(), gris.height());
            const int coin = std::max(2, c / 12);
            int sombres = 0;
            for (int y = 0; y < coin; ++y)
                for (int x = 0; x < coin; ++x)
                    for (const QPoint& p : {QPoint(x, y), QPoint(c - 1 - x, y), QPoint(x, c - 1 - y),
                                            QPoint(c - 1 - x, c - 1 - y)})
                        if (qAlpha(image.pixel(p)) > 128 && qGray(gris.pixel(p)) < 80) ++sombres;
            return sombres;
        };
        QCOMPARE(coinsSombres(t.pion[1]), 0);
        QVERIFY(coinsSombres(t.pion[2]) > 8);
    }

    // Each move of a pawn, said once it stops: a plain move, a jump, a wrong answer, a fall.
    void annoncesPlateau() {
        PartieAnnoncee partie;
        BancDEssai& b = partie.b;
        std::deque<bool> reponses;
        tempolino t(*b.ctx);
        t.definirExercices([](int n) { return n == 1; },
                           [&reponses](Contexte& c, int, QWidget*, const std::function<void(const QString&)>&) {
                               if (!reponses.empty() && !reponses.front()) c.etat.reponseFausse = 1;
                               if (!reponses.empty()) reponses.pop_front();
                           });
        t.show();
        QCoreApplication::processEvents();
        const struct {
            int lancer;
            bool juste;
            const char* annonce;
        } tours[] = {
            {4, true, "Léa avance de 4 cases, case 4."},
            {2, true, "Léa avance de 2 cases, case 6, et saute jusqu'à la case 10."},
            {5, false, "Léa reste sur la case 10."},
            {1, true, "Léa avance de 1 case, case 11."},
            {1, true, "Léa avance de 1 case, case 12, tombe dans un trou et revient à la case 8."},
        };
        for (const auto& tour : tours) {
            b.p.annonces.clear();
            b.p.tirages.clear();
            for (int i = 0; i < 13; ++i) b.p.forcer(1 + i % 12, 12);
            b.p.forcer(imagePourLancer[tour.lancer], 12);
            b.p.forcer(1, 1);
            reponses.push_back(tour.juste);
            QSignalSpy fin(&t, &tempolino::deplacementTermine);
            QTest::mouseClick(t.Picture1, Qt::LeftButton);
            if (fin.isEmpty()) QVERIFY(fin.wait(5000));
            QCOMPARE(b.p.annonces, QStringList{QString::fromUtf8(tour.annonce)});
            // The die says its face, the pawn its square.
            QCOMPARE(QAccessible::queryAccessibleInterface(t.Picture1)->text(QAccessible::Name),
                     QStringLiteral("Dé : %1").arg(tour.lancer));
        }
        QVERIFY2(QAccessible::queryAccessibleInterface(t.pion[1])
                     ->text(QAccessible::Name)
                     .endsWith(QStringLiteral("case 8")),
                 qPrintable(QAccessible::queryAccessibleInterface(t.pion[1])->text(QAccessible::Name)));
    }
};

QTEST_MAIN(TestAccessibilite)
#include "tst_accessibilite.moc"
