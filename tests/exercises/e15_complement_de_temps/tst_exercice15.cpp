// Exercise 15, the time of a time complement: the three lists and their draw, the slider's
// texts and bounds, and the real window offscreen: the slider moved with the mouse, the
// labels and the arrow keys, a right answer, and a wrong one that freezes the slider on
// the right time.
#include "exercises/Monde14a19.h"
#include "exercises/cadre/CadreExercice.h"
#include "exercises/e15_complement_de_temps/ComplementsExercice15.h"
#include "exercises/e15_complement_de_temps/CurseurTemps.h"
#include "exercises/e15_complement_de_temps/exercice15.h"
#include "exercises/OuvertureExercice.h"
#include "state/ui/Fenetres.h"
#include "state/ui/ZoneCliquable.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

using namespace Essais14a19;
namespace C15 = ComplementsExercice15;

namespace {
// The draw: time t (0..2) then complement k of its list.
void tirer(Monde& m, int t, int k) {
    m.p.forcer({{t + 1, 3}, {k, int(C15::complements(t).size())}});
}

int indice(int t, const char* complement) {
    return int(C15::complements(t).indexOf(QString::fromUtf8(complement))) + 1;
}

QColor fondDe(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

// Which of the three labels is highlighted (-1 when none or more than one).
int surligne(const exercice15& w) {
    int trouve = -1;
    for (int i = 0; i < 3; ++i)
        if (w.Label1(i)->autoFillBackground()) {
            if (trouve >= 0) return -1;
            trouve = i;
        }
    return trouve;
}

bool montre(const exercice15& w, const QString& image, const Monde& m) {
    const QImage vue = w.Picture1->pixmap().toImage();
    const QImage attendue =
        Fenetres::image(m.etat.cheminAppli, image, w.Picture1->size()).toImage();
    return vue == attendue;
}
} // namespace

class TstExercice15 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listes();
    void classement_data();
    void classement();
    void balayageDuJugement_data();
    void balayageDuJugement();
    void textes();
    void bornes();
    void tirage();
    void fenetre();
    void deplacements();
    void rienChoisi_data();
    void rienChoisi();
    void bonneReponse();
    void mauvaiseReponse();
    void toutesLesComplementsTiennent();
    void ouvertureParLePlateau();
};

void TstExercice15::listes() {
    QCOMPARE(C15::complements(0).size(), 24);
    QCOMPARE(C15::complements(1).size(), 10);
    QCOMPARE(C15::complements(2).size(), 17);
    QCOMPARE(C15::complements(0).first(), QStringLiteral("hier"));
    QCOMPARE(C15::complements(0).last(), QStringLiteral("dès qu'il avait entendu son sifflement"));
    QCOMPARE(C15::complements(1).first(), QStringLiteral("aujourd'hui"));
    QCOMPARE(C15::complements(2).first(), QStringLiteral("quand il entendra le cri"));
    QCOMPARE(C15::complements(2).last(), QStringLiteral("mardi prochain"));
    // Every complement stands in the middle of a sentence: lower case, no full stop, no
    // blank around it, and in one list only.
    QSet<QString> vus;
    for (int t = 0; t < 3; ++t)
        for (const QString& c : C15::complements(t)) {
            QVERIFY2(c.at(0).isLower() || c.at(0).isDigit(), qPrintable(c));
            QVERIFY2(c == c.trimmed() && !c.endsWith(QLatin1Char('.')), qPrintable(c));
            QVERIFY2(!vus.contains(c), qPrintable(c));
            vus.insert(c);
        }
    // The period's name, spelt as in French.
    QVERIFY(C15::complements(0).contains(QStringLiteral("au Moyen Âge")));
    QVERIFY(!C15::complements(0).contains(QStringLiteral("au moyen-âge")));
}

void TstExercice15::classement_data() {
    QTest::addColumn<QString>("complement");
    QTest::addColumn<int>("temps");
    QTest::newRow("en 1998") << "en 1998" << 0;
    QTest::newRow("jadis") << "jadis" << 0;
    // Removed, their time being unclear to a child (-1: in no list).
    QTest::newRow("cette année") << "cette année" << -1;
    QTest::newRow("aussitôt") << "aussitôt" << -1;
    QTest::newRow("tout à l'heure") << "tout à l'heure" << -1;
    QTest::newRow("tout de suite") << "tout de suite" << -1;
    QTest::newRow("immédiatement") << "immédiatement" << -1;
    QTest::newRow("après la révolution") << "après la révolution" << -1;
    // Written as in the middle of a sentence (it had a capital and a full stop).
    QTest::newRow("Quand il entendra le cri.") << "Quand il entendra le cri." << -1;
    QTest::newRow("quand il entendra le cri") << "quand il entendra le cri" << 2;
    QTest::newRow("dès qu'il entend la voix") << "dès qu'il entend la voix" << 1;
    QTest::newRow("actuellement") << "actuellement" << 1;
    QTest::newRow("en ce moment") << "en ce moment" << 1;
    QTest::newRow("pendant les prochaines vacances") << "pendant les prochaines vacances" << 2;
    QTest::newRow("demain") << "demain" << 2;
}

void TstExercice15::classement() {
    QFETCH(QString, complement);
    QFETCH(int, temps);
    for (int t = 0; t < 3; ++t)
        QCOMPARE(C15::complements(t).contains(complement), t == temps);
}

void TstExercice15::balayageDuJugement_data() {
    QTest::addColumn<int>("temps");
    QTest::addColumn<QString>("complement");
    for (int t = 0; t < 3; ++t)
        for (const QString& c : C15::complements(t))
            QTest::newRow(qPrintable(c)) << t << c;
}

// Every complement drawn as the window draws it: of the slider's three positions, only its
// own time is right.
void TstExercice15::balayageDuJugement() {
    QFETCH(int, temps);
    QFETCH(QString, complement);
    Monde m;
    tirer(m, temps, indice(temps, complement.toUtf8().constData()));
    const C15::Tirage t = C15::tirer(m.p);
    QCOMPARE(t.complement, complement);
    for (int position = 1; position <= 3; ++position)
        QCOMPARE(C15::estJuste(position, t.temps), position - 1 == temps);
}

void TstExercice15::textes() {
    QCOMPARE(C15::correction(0), QStringLiteral("Au passé."));
    QCOMPARE(C15::correction(1), QStringLiteral("Au présent."));
    QCOMPARE(C15::correction(2), QStringLiteral("Au futur."));
    QCOMPARE(C15::reponse(1), QStringLiteral("au passé."));
    QCOMPARE(C15::reponse(2), QStringLiteral("au présent."));
    QCOMPARE(C15::reponse(3), QStringLiteral("au futur."));
    QCOMPARE(C15::libelle(1), QStringLiteral("le passé "));
    QCOMPARE(C15::libelle(2), QStringLiteral("le présent "));
    QCOMPARE(C15::libelle(3), QStringLiteral("le futur "));
    QCOMPARE(C15::image(1), QStringLiteral("temps0.wmf"));
    QCOMPARE(C15::image(3), QStringLiteral("temps2.wmf"));
    QVERIFY(C15::estJuste(3, 2));
    QVERIFY(!C15::estJuste(1, 2));
    QVERIFY(C15::estJuste(1, 0));
}

void TstExercice15::bornes() {
    // From no position, either key shows the top one.
    QCOMPARE(C15::monter(0), 1);
    QCOMPARE(C15::descendre(0), 1);
    QCOMPARE(C15::monter(1), 1);
    QCOMPARE(C15::monter(3), 2);
    QCOMPARE(C15::descendre(3), 3);
    QCOMPARE(C15::descendre(1), 2);
}

void TstExercice15::tirage() {
    Monde m;
    tirer(m, 2, indice(2, "demain"));
    C15::Tirage t = C15::tirer(m.p);
    QCOMPARE(t.temps, 2);
    QCOMPARE(t.complement, QStringLiteral("demain"));
    tirer(m, 0, 24);
    t = C15::tirer(m.p);
    QCOMPARE(t.temps, 0);
    QCOMPARE(t.complement, QStringLiteral("dès qu'il avait entendu son sifflement"));
    // Every time and every complement can come.
    QSet<QString> vus;
    int temps[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        t = C15::tirer(m.p);
        QVERIFY(t.temps >= 0 && t.temps <= 2);
        QVERIFY(C15::complements(t.temps).contains(t.complement));
        ++temps[t.temps];
        vus.insert(t.complement);
    }
    QCOMPARE(vus.size(), 24 + 10 + 17);
    for (int n : temps)
        QVERIFY(n > 800);
}

void TstExercice15::fenetre() {
    Monde m;
    tirer(m, 2, indice(2, "demain"));
    exercice15 w(*m.ctx);
    w.show();
    QCOMPARE(w.tempsJuste(), 2);
    QCOMPARE(w.verbe(0)->text(), QStringLiteral(" demain "));
    QCOMPARE(w.verbe(0)->frameShape(), QFrame::Box);
    QCOMPARE(w.verbe(0)->font().pointSizeF(), 18.0);
    QCOMPARE(
        w.consigne->text(),
        QStringLiteral("Déplace le curseur pour indiquer le temps de ce complément de temps :"));
    QVERIFY(w.consigne->wordWrap());
    QCOMPARE(w.consigne->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(fondDe(&w), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(w.Label1(0)->text(), QStringLiteral("le passé "));
    QCOMPARE(w.Label1(1)->text(), QStringLiteral("le présent "));
    QCOMPARE(w.Label1(2)->text(), QStringLiteral("le futur "));
    // Top to bottom beside the slider.
    QVERIFY(w.Label1(0)->y() < w.Label1(1)->y() && w.Label1(1)->y() < w.Label1(2)->y());
    QVERIFY(w.Label1(0)->x() > w.Slider1->geometry().right());
    QCOMPARE(w.Slider1->orientation(), Qt::Vertical);
    QCOMPARE(w.Slider1->minimum(), 1);
    QCOMPARE(w.Slider1->maximum(), 3);
    // No time is shown before the pupil chooses one (the past was, and counted as an
    // answer): no handle, no label highlighted, no picture.
    QCOMPARE(w.Slider1->position(), 0);
    QVERIFY(!w.Slider1->aUnePosition());
    QCOMPARE(surligne(w), -1);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!w.Label1(i)->autoFillBackground());
    QCOMPARE(w.imageAffichee(), QString());
    QVERIFY(w.Picture1->pixmap().isNull());
    // Two lines, not the separator frame.
    QVERIFY(!w.Frame1->isVisible());
    QVERIFY(w.Line1->isVisible() && w.Line2->isVisible());
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Picture7"))->toolTip(),
             QStringLiteral("Utilise la souris"));
    w.done(0);
}

void TstExercice15::deplacements() {
    Monde m;
    tirer(m, 1, 1);
    exercice15 w(*m.ctx);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The up-arrow key at the top stays at the top.
    QTest::keyClick(&w, Qt::Key_Up);
    QCOMPARE(w.Slider1->value(), 1);
    QTest::keyClick(&w, Qt::Key_Down);
    QCOMPARE(w.Slider1->value(), 2);
    QCOMPARE(surligne(w), 1);
    QCOMPARE(w.imageAffichee(), QStringLiteral("temps1.wmf"));
    QTest::keyClick(&w, Qt::Key_Down);
    QTest::keyClick(&w, Qt::Key_Down);
    QCOMPARE(w.Slider1->value(), 3);
    QCOMPARE(surligne(w), 2);
    QTest::keyClick(&w, Qt::Key_Up);
    QCOMPARE(w.Slider1->value(), 2);
    // A click on a label moves the slider to it.
    QTest::mouseClick(w.Label1(0), Qt::LeftButton);
    QCOMPARE(w.Slider1->value(), 1);
    QCOMPARE(surligne(w), 0);
    QVERIFY(montre(w, QStringLiteral("temps0.wmf"), m));
    // The slider moved with the mouse shows its position.
    w.Slider1->setSliderPosition(3);
    QCOMPARE(w.Slider1->value(), 3);
    QCOMPARE(surligne(w), 2);
    QCOMPARE(fondDe(w.Label1(2)), QColor(0, 255, 0));
    QCOMPARE(w.imageAffichee(), QStringLiteral("temps2.wmf"));
    w.done(0);
}

void TstExercice15::rienChoisi_data() {
    QTest::addColumn<QString>("geste");
    QTest::addColumn<int>("position"); // 0: nothing chosen, the pupil is asked for a time
    QTest::newRow("rien") << "" << 0;
    QTest::newRow("flèche vers le bas") << "bas" << 1;
    QTest::newRow("flèche vers le haut") << "haut" << 1;
    QTest::newRow("libellé du futur") << "futur" << 3;
    QTest::newRow("clic en haut du curseur") << "clic 0" << 1;
    QTest::newRow("clic au milieu du curseur") << "clic 1" << 2;
    QTest::newRow("clic en bas du curseur") << "clic 2" << 3;
}

// Checking before a time is chosen asks for one, as the other kinds do; any way of choosing
// one makes it an answer.
void TstExercice15::rienChoisi() {
    QFETCH(QString, geste);
    QFETCH(int, position);
    Monde m;
    tirer(m, 1, 1);
    exercice15 w(*m.ctx, nullptr, m.statut());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    if (geste == QLatin1String("bas")) QTest::keyClick(&w, Qt::Key_Down);
    if (geste == QLatin1String("haut")) QTest::keyClick(&w, Qt::Key_Up);
    if (geste == QLatin1String("futur")) QTest::mouseClick(w.Label1(2), Qt::LeftButton);
    if (geste.startsWith(QLatin1String("clic"))) {
        // The height of the mark: a quarter, half, three quarters of the way down.
        const int k = geste.back().digitValue();
        const int y = w.Slider1->height() * (1 + 2 * k) / 6;
        QTest::mouseClick(w.Slider1, Qt::LeftButton, {}, QPoint(w.Slider1->width() / 2, y));
    }
    QCOMPARE(w.Slider1->position(), position);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    if (position == 0) {
        QCOMPARE(m.p.messages.size(), 1);
        QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu as oublié de déplacer le curseur."));
        QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention !"));
        QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
        QCOMPARE(w.etape(), CadreExercice::Etape::Question);
        QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
        QVERIFY(m.p.sons.isEmpty());
        QCOMPARE(m.etat.reponseFausse, 0);
    } else {
        QVERIFY(m.p.messages.isEmpty());
        QCOMPARE(m.etat.reponseFausse, position == 2 ? 0 : 1);
        QCOMPARE(w.etape(), position == 2 ? CadreExercice::Etape::Fermeture
                                          : CadreExercice::Etape::Corrigee);
    }
    w.done(0);
}

void TstExercice15::bonneReponse() {
    Monde m;
    tirer(m, 1, indice(1, "en ce moment"));
    exercice15 w(*m.ctx, nullptr, m.statut());
    w.show();
    QTest::mouseClick(w.Label1(1), Qt::LeftButton);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QVERIFY(m.p.messages.isEmpty());
    QVERIFY(w.sourire->isVisible());
    QVERIFY(!w.Command2->isEnabled());
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.p.sons.isEmpty());
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
}

void TstExercice15::mauvaiseReponse() {
    Monde m;
    tirer(m, 2, indice(2, "demain"));
    exercice15 w(*m.ctx, nullptr, m.statut());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The past chosen.
    QTest::mouseClick(w.Label1(0), Qt::LeftButton);
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    QCOMPARE(m.etat.reponseFausse, 1);
    const QList<Ligne> attendues{
        {QStringLiteral("Déplace le curseur pour indiquer le temps de ce complément de temps :  "
                        "demain "),
         noir, true},
        {QStringLiteral("Ta réponse :        au passé."), rouge, true},
        {QStringLiteral("Correction :         Au futur."), bleu, false},
    };
    const QList<Ligne> vues = lignes(m.erreurs->rtb(1));
    QCOMPARE(vues.value(0).texte, QString());
    QCOMPARE(vues.mid(1), attendues);
    // The slider jumps to the future, highlighted in red, with its picture.
    QCOMPARE(w.Slider1->value(), 3);
    QCOMPARE(surligne(w), 2);
    QCOMPARE(fondDe(w.Label1(2)), rouge);
    QVERIFY(montre(w, QStringLiteral("temps2.wmf"), m));
    QCOMPARE(w.consigne->text(), QStringLiteral("    Voici la correction. "));
    QCOMPARE(w.consigne->palette().color(QPalette::WindowText), rouge);
    QVERIFY(!w.Command1->isVisible());
    QCOMPARE(w.Command2->text(), QStringLiteral("Suite"));
    QCOMPARE(w.Command2->toolTip(), QStringLiteral("Suite du jeu."));
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});

    // Neither the keys, the labels nor the mouse move it any more.
    QTest::keyClick(&w, Qt::Key_Up);
    QTest::mouseClick(w.Label1(0), Qt::LeftButton);
    w.Slider1->setSliderPosition(1);
    QCOMPARE(w.Slider1->value(), 3);
    QCOMPARE(surligne(w), 2);
    QCOMPARE(fondDe(w.Label1(2)), rouge);
    QCOMPARE(w.imageAffichee(), QStringLiteral("temps2.wmf"));

    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(m.etat.scoreJoueur[1], 500);
}

void TstExercice15::toutesLesComplementsTiennent() {
    // Every complement fits in the window, the longest included.
    for (int t = 0; t < 3; ++t)
        for (int k = 1; k <= C15::complements(t).size(); ++k) {
            Monde m;
            tirer(m, t, k);
            exercice15 w(*m.ctx);
            QCOMPARE(w.verbe(0)->text().trimmed(), C15::complements(t).at(k - 1).trimmed());
            QVERIFY2(w.rect().contains(w.verbe(0)->geometry()), qPrintable(w.verbe(0)->text()));
            // ...and inside its own box: the text starts where the box's content does.
            const QLabel* l = w.verbe(0);
            QVERIFY2(l->frameWidth() + l->fontMetrics().horizontalAdvance(l->text()) <=
                         l->contentsRect().right() + 1,
                     qPrintable(l->text()));
            QCOMPARE(l->indent(), 0);
            w.done(0);
        }
}

void TstExercice15::ouvertureParLePlateau() {
    QVERIFY(OuvertureExercice::existe(15));
    Monde m;
    tirer(m, 0, indice(0, "en 1998"));
    Filet filet;
    QObject portee;
    QTimer::singleShot(0, &portee, [&] {
        auto* w = qobject_cast<exercice15*>(QApplication::activeModalWidget());
        if (!w) return;
        QTest::mouseClick(w->Label1(0), Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    OuvertureExercice::ouvrir(*m.ctx, 15, nullptr, m.statut());
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
}

QTEST_MAIN(TstExercice15)
#include "tst_exercice15.moc"
