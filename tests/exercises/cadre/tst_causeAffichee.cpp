// What a pupil sees after a wrong typed answer, through the real exercise windows offscreen:
// their own answer first ("Ta réponse : …"), then the right one, then the sentence that says
// why, for every cause; under the correction table in exercise 1, in the window in the
// others. The sentence is read aloud with the right answer for a player who hears the
// exercises, and the pupil's own answer is never read.
#include "app/FenetresDuJeu.h"

#include "engine/Catalogue.h"
#include "engine/CauseErreur.h"
#include "exercises/e01_conjuguer/Exercice1.h"
#include "exercises/e03_infinitif/exercice3.h"
#include "exercises/e06_participe_passe/exercice6.h"
#include "exercises/e07_participe_present/exercice7.h"
#include "exercises/e14_infinitif_du_participe/exercice14.h"
#include "help/ExplicationErreur.h"
#include "help/aide.h"
#include "state/Preferences.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

const QChar nbsp(0x00A0);

// The plain and pronominal verbs of an infinitive: the plain one, avoir before être.
VerbeCatalogue verbe(const QString& infinitif) {
    QList<VerbeCatalogue> verbes = Catalogue::chercher(infinitif);
    std::stable_sort(verbes.begin(), verbes.end(), [](const VerbeCatalogue& a, const VerbeCatalogue& b) {
        return (a.codeAuxiliaire == u"s") < (b.codeAuxiliaire == u"s");
    });
    return verbes.value(0);
}

// The question as the board leaves it for exercise n.
void poser(BancDEssai& b, int n, const QString& infinitif, const QString& codeTemps, int sujet) {
    FenetresDuJeu::preparerJoueurs(b);
    b.etat.exoCourant = n;
    QVERIFY(Catalogue::conjuguer(b.etat, b.q, verbe(infinitif), Temps::libelle(codeTemps), sujet));
}

std::unique_ptr<CadreExercice> fenetre(BancDEssai& b, int n) {
    switch (n) {
    case 1: return std::make_unique<Exercice1>(*b.ctx, nullptr, b.statut());
    case 3: return std::make_unique<exercice3>(*b.ctx, nullptr, b.statut());
    case 6: return std::make_unique<exercice6>(*b.ctx, nullptr, b.statut());
    case 7: return std::make_unique<exercice7>(*b.ctx, nullptr, b.statut());
    default: return std::make_unique<exercice14>(*b.ctx, nullptr, b.statut());
    }
}

// What the pupil reads on the panel, top to bottom.
struct Vu {
    bool visible = false;
    bool dedans = false; // the panel lies whole inside its window
    QStringList lignes;
    QList<int> hauts;
};

Vu lire(ExplicationErreur* e) {
    Vu vu;
    if (!e) return vu;
    QWidget* w = e->window();
    vu.visible = e->isVisibleTo(w);
    vu.dedans = w->rect().contains(QRect(e->mapTo(w, QPoint(0, 0)), e->size()));
    for (QLabel* l : {e->reponseLb, e->justeLb, e->phraseLb}) {
        vu.lignes << l->text();
        vu.hauts << l->mapTo(w, QPoint(0, 0)).y();
        // Each line's wrapped text fits its label.
        if (l->heightForWidth(l->width()) > l->height()) vu.dedans = false;
    }
    return vu;
}

} // namespace

class TestCauseAffichee : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void causeVue_data();
    void causeVue();
    void participePresent();
    void bonneReponseSansExplication();
};

void TestCauseAffichee::causeVue_data() {
    QTest::addColumn<int>("exercice");
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("juste");
    QTest::addColumn<QString>("debut"); // how the sentence starts

    const auto ligne = [](const char* nom, int n, const char* inf, const char* t, int s, const char* tape,
                          const char* cause, const char* juste, const char* debut) {
        QTest::newRow(nom) << n << QString::fromUtf8(inf) << QString::fromLatin1(t) << s << QString::fromUtf8(tape)
                           << QString::fromLatin1(cause) << QString::fromUtf8(juste) << QString::fromUtf8(debut);
    };
    ligne("personne", 1, "chanter", "d", 7, "chante", "personne", "ils chantent",
          "Attention à la terminaison : avec « ils », le verbe se termine par -nt.");
    ligne("temps", 1, "chanter", "h", 3, "il chantait", "temps", "il chanta",
          "Tu as écrit le verbe à l'imparfait. Au passé simple, on écrit : il chanta.");
    ligne("autre verbe", 1, "sortir", "d", 3, "sert", "autre-verbe", "il sort", "Tu as écrit le verbe « servir »");
    ligne("terminaison", 1, "chanter", "d", 6, "chanter", "terminaison", "vous chantez",
          "Attention à la terminaison : avec « vous », au présent, le verbe se termine par -ez.");
    ligne("auxiliaire", 1, "aller", "g", 3, "a allé", "auxiliaire", "il est allé", "Attention à l'auxiliaire");
    ligne("accord", 1, "aller", "g", 4, "est allé", "accord", "elle est allée", "Attention à l'accord");
    ligne("accent", 1, "être", "f", 1, "etais", "accent", "j'étais", "Il manque un accent");
    ligne("consonne", 1, "appeler", "d", 1, "apelle", "consonne", "j'appelle", "Attention aux lettres doublées");
    ligne("radical", 1, "commencer", "d", 5, "commencons", "radical", "nous commençons", "Attention au radical");
    ligne("autre", 1, "chanter", "d", 1, "xyz", "autre", "je chante", "Regarde bien la bonne réponse");
    ligne("infinitif : verbe recopié", 3, "prendre", "d", 3, "prend", "temps", "prendre",
          "Tu as écrit le verbe au présent. À l'infinitif, on écrit : prendre.");
    ligne("participe passé accordé", 6, "chanter", "d", 3, "chantés", "accord", "chanté",
          "Attention à l'accord : ici, le participe passé s'écrit sans accord. On écrit : chanté.");
    ligne("infinitif du participe", 14, "chanter", "d", 3, "chanté", "terminaison", "chanter",
          "Attention à la terminaison : à l'infinitif, le verbe se termine par -er.");
}

void TestCauseAffichee::causeVue() {
    QFETCH(int, exercice);
    QFETCH(QString, infinitif);
    QFETCH(QString, temps);
    QFETCH(int, sujet);
    QFETCH(QString, tape);
    QFETCH(QString, cause);
    QFETCH(QString, juste);
    QFETCH(QString, debut);
    debut.replace(QStringLiteral("« "), QStringLiteral("«") + nbsp)
        .replace(QStringLiteral(" »"), nbsp + QStringLiteral("»"))
        .replace(QStringLiteral(" :"), nbsp + QStringLiteral(":"));

    BancDEssai b;
    poser(b, exercice, infinitif, temps, sujet);
    Preferences::ecrireLecture(*b.magasin, 1, true);
    std::unique_ptr<CadreExercice> w = fenetre(b, exercice);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    b.p.lectures.clear();
    w->donnerReponse({tape, {}});

    Vu vu;
    bool tableVue = false;
    QObject portee;
    if (exercice == 1)
        QTimer::singleShot(0, &portee, [&] {
            auto* t = qobject_cast<aide*>(QApplication::activeModalWidget());
            if (!t) return;
            tableVue = true;
            vu = lire(t->explicationErreur);
            // Under the table's rows.
            for (int i = 1; i <= 16; ++i)
                if (t->v(i)->isVisible() && t->explicationErreur)
                    QVERIFY(t->v(i)->geometry().bottom() < t->explicationErreur->geometry().top());
            t->Command1->click();
        });
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    if (exercice == 1)
        QVERIFY(tableVue);
    else
        vu = lire(w->explication());

    QCOMPARE(w->diagnostic().code(), cause);
    QVERIFY(vu.visible);
    QVERIFY(vu.dedans);
    // The pupil's answer first, then the right one, then the sentence.
    QCOMPARE(vu.lignes.value(0), QStringLiteral("Ta réponse") + nbsp + QStringLiteral(": ") + tape);
    QCOMPARE(vu.lignes.value(1), QStringLiteral("La bonne réponse") + nbsp + QStringLiteral(": ") + juste);
    QVERIFY2(vu.lignes.value(2).startsWith(debut), qPrintable(vu.lignes.value(2)));
    QCOMPARE(vu.lignes.value(2), w->diagnostic().phrase);
    QVERIFY(vu.hauts.value(0) < vu.hauts.value(1) && vu.hauts.value(1) < vu.hauts.value(2));

    // Heard: the right answer and the sentence, never the pupil's answer.
    QVERIFY(!b.p.lectures.isEmpty());
    const QString dit = b.p.lectures.last().join(QLatin1Char(' '));
    QVERIFY2(dit.contains(vu.lignes.value(2)) && dit.contains(juste), qPrintable(dit));
    QVERIFY2(!dit.contains(QStringLiteral("Ta réponse")), qPrintable(dit));
    if (exercice != 1) {
        // The speaker reads the window with the panel, the pupil's answer left out.
        w->lireAVoixHaute();
        const QString fenetreLue = b.p.lectures.last().join(QLatin1Char(' '));
        // (each label's text read with its blanks made plain and single)
        QVERIFY2(fenetreLue.contains(vu.lignes.value(2).simplified()), qPrintable(fenetreLue));
        QVERIFY2(!fenetreLue.contains(QStringLiteral("Ta réponse")), qPrintable(fenetreLue));
    }
    w->done(0);
}

// Exercise 7 draws its own question in the present: the participle without its last
// letter is an ending that sounds the same, whatever verb came.
void TestCauseAffichee::participePresent() {
    BancDEssai b;
    FenetresDuJeu::preparerJoueurs(b);
    exercice7 w(*b.ctx, nullptr, b.statut());
    w.show();
    const QString juste = w.reponseJuste().texte;
    QVERIFY(juste.endsWith(QStringLiteral("ant")));
    w.donnerReponse({juste.chopped(1), {}});
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(w.diagnostic().code(), QStringLiteral("terminaison"));
    const Vu vu = lire(w.explication());
    QVERIFY(vu.visible && vu.dedans);
    QCOMPARE(vu.lignes.value(0), QStringLiteral("Ta réponse") + nbsp + QStringLiteral(": ") + juste.chopped(1));
    QVERIFY2(vu.lignes.value(2).contains(QStringLiteral("le participe présent de")), qPrintable(vu.lignes.value(2)));
    QVERIFY2(vu.lignes.value(2).endsWith(QStringLiteral("se termine par -t.")), qPrintable(vu.lignes.value(2)));
    w.done(0);
}

// A right answer shows no panel, and its diagnosis is empty.
void TestCauseAffichee::bonneReponseSansExplication() {
    BancDEssai b;
    poser(b, 3, QStringLiteral("prendre"), QStringLiteral("d"), 3);
    exercice3 w(*b.ctx, nullptr, b.statut());
    w.show();
    const int hauteur = w.height();
    w.donnerReponse({QStringLiteral("prendre"), {}});
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(w.etape(), CadreExercice::Etape::Fermeture);
    QVERIFY(!w.explication());
    QVERIFY(w.diagnostic().phrase.isEmpty());
    QCOMPARE(w.height(), hauteur);
    w.done(0);
}

QTEST_MAIN(TestCauseAffichee)
#include "tst_causeAffichee.moc"
