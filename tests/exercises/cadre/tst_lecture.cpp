// Reading aloud: what the speaker of each exercise window says (the instruction and the
// sentence, a pause where the pupil answers, never the answer before it is judged), the
// reading as the window opens for a player who asked for it, and no speaker without a
// French voice.
#include "app/FenetresDuJeu.h"

#include "help/TexteRiche.h"
#include "state/Preferences.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

namespace {
// The exercises answered by typing: their answer is nowhere in the window before judging.
bool parSaisie(int n) {
    return n == 1 || n == 3 || n == 6 || n == 7 || n == 14;
}

std::unique_ptr<CadreExercice> exercice(BancDEssai& b, int n) {
    FenetresDuJeu::preparerJoueurs(b);
    std::unique_ptr<QWidget> w = FenetresDuJeu::fenetres()[FenetresDuJeu::fenetres().size() - 19 + n - 1].fabrique(b);
    return std::unique_ptr<CadreExercice>(static_cast<CadreExercice*>(w.release()));
}

QString tout(const QStringList& morceaux) {
    return morceaux.join(QLatin1Char(' '));
}
} // namespace

class TestLecture : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chaqueExercice_data() {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 19; ++n) QTest::newRow(qPrintable(QStringLiteral("exercice %1").arg(n))) << n;
    }
    void chaqueExercice() {
        QFETCH(int, n);
        BancDEssai b;
        std::unique_ptr<CadreExercice> e = exercice(b, n);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.get()));
        QVERIFY(e->boutonLecture->isVisible());
        QVERIFY(b.p.lectures.isEmpty()); // nobody asked to hear it on opening

        // The pupil has started typing: that is not read.
        if (auto* saisie = e->findChild<QLineEdit*>()) saisie->setText(QStringLiteral("zzzz"));
        QTest::mouseClick(e->boutonLecture, Qt::LeftButton);
        QCOMPARE(b.p.lectures.size(), 1);
        const QStringList morceaux = b.p.lectures.first();
        QVERIFY(!morceaux.isEmpty());
        QVERIFY(!tout(morceaux).contains(QStringLiteral("zzzz")));
        // The instruction is read first: the top line of the window.
        QVERIFY2(morceaux.first().size() > 10, qPrintable(morceaux.first()));
        if (parSaisie(n)) {
            // In exercise 1 the blank stands inside the sentence: a pause between two
            // pieces (elsewhere the box comes after the sentence).
            if (n == 1) QVERIFY2(morceaux.size() >= 2, qPrintable(tout(morceaux)));
            // The answer itself is not said.
            QVERIFY2(!tout(morceaux).contains(b.q.reponseAttendue.trimmed(), Qt::CaseInsensitive) ||
                         b.q.reponseAttendue.trimmed().isEmpty(),
                     qPrintable(tout(morceaux) + QStringLiteral(" / ") + b.q.reponseAttendue));
        }
        // The window's own texts, never a correction label still hidden.
        for (QLabel* l : e->findChildren<QLabel*>())
            if (!l->isVisibleTo(e.get()) && !l->text().trimmed().isEmpty() &&
                l->text().trimmed().size() > 3)
                QVERIFY2(!morceaux.contains(l->text().simplified()), qPrintable(l->text()));
    }

    // Exercise 1 read as a pupil hears it: instruction, then the sentence with a pause for
    // the verb to write; after a wrong answer the correction may be heard.
    void exerciceUn() {
        BancDEssai b;
        std::unique_ptr<CadreExercice> e = exercice(b, 1);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.get()));
        e->lireAVoixHaute();
        const QString dit = tout(b.p.lectures.last());
        QVERIFY2(dit.contains(b.q.infinitif), qPrintable(dit));
        QVERIFY2(!dit.contains(b.q.reponseAttendue), qPrintable(dit));
    }

    // A player who asked for it hears each exercise as it opens, once.
    void lectureALOuverture() {
        BancDEssai b;
        Preferences::ecrireLecture(*b.magasin, 1, true);
        std::unique_ptr<CadreExercice> e = exercice(b, 2);
        e->show();
        QTRY_COMPARE(b.p.lectures.size(), 1);
        e->hide();
        e->show();
        QCoreApplication::processEvents();
        QCOMPARE(b.p.lectures.size(), 1);
        // Player 2 did not ask.
        BancDEssai autre;
        Preferences::ecrireLecture(*autre.magasin, 1, true);
        autre.etat.joueurCourant = 2;
        std::unique_ptr<CadreExercice> f = exercice(autre, 2);
        f->show();
        QCoreApplication::processEvents();
        QVERIFY(autre.p.lectures.isEmpty());
    }

    // The tense window's box: per player, kept in the store's own section.
    void caseDeLaFenetreDesTemps() {
        BancDEssai b;
        FenetresDuJeu::preparerJoueurs(b);
        b.etat.joueurCourant = 2;
        choixtemps w(*b.ctx, true);
        w.show();
        QVERIFY(w.lectureBox->isVisible());
        QCOMPARE(w.lectureBox->text(), QStringLiteral("Lire les consignes à voix haute"));
        QVERIFY(!w.lectureBox->isChecked());
        QTest::mouseClick(w.lectureBox, Qt::LeftButton, {}, QPoint(5, w.lectureBox->height() / 2));
        QVERIFY(Preferences::lecture(*b.magasin, 2));
        QVERIFY(!Preferences::lecture(*b.magasin, 1));
    }

    // Without a French voice: no speaker anywhere, no box, and nothing fails.
    void sansVoix() {
        for (int n = 1; n <= 19; ++n) {
            BancDEssai b;
            b.p.voix = false;
            Preferences::ecrireLecture(*b.magasin, 1, true);
            std::unique_ptr<CadreExercice> e = exercice(b, n);
            e->show();
            QCoreApplication::processEvents();
            QVERIFY2(!e->boutonLecture->isVisible(), qPrintable(QString::number(n)));
            QVERIFY(b.p.lectures.isEmpty());
        }
        BancDEssai b;
        b.p.voix = false;
        texteaide aide(*b.ctx, QStringLiteral("\\1.doc"), 7920, 4740);
        aide.show();
        QVERIFY(!aide.boutonLecture->isVisible());
        FenetresDuJeu::preparerJoueurs(b);
        choixtemps w(*b.ctx, true);
        w.show();
        QVERIFY(!w.lectureBox->isVisible());
    }

    // The speech service still listing its voices when the windows open: no speaker and
    // no box yet, nothing read; once the voice is known they appear, the voice gets ready,
    // and the player who asked hears the exercise then. A window gone meanwhile is skipped.
    void voixConnuePlusTard() {
        BancDEssai b;
        b.p.voixEnAttente = true;
        Preferences::ecrireLecture(*b.magasin, 1, true);
        std::unique_ptr<CadreExercice> e = exercice(b, 2);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.get()));
        choixtemps w(*b.ctx, true);
        w.show();
        texteaide aide(*b.ctx, QStringLiteral("\\1.doc"), 7920, 4740);
        aide.show();
        std::unique_ptr<CadreExercice> fermee = exercice(b, 3);
        fermee.reset();
        QCoreApplication::processEvents();
        QVERIFY(!e->boutonLecture->isVisible());
        QVERIFY(!w.lectureBox->isVisible());
        QVERIFY(!aide.boutonLecture->isVisible());
        QVERIFY(b.p.lectures.isEmpty());
        QCOMPARE(b.p.preparationsLecture, 0);

        b.p.annoncerVoix();
        QVERIFY(e->boutonLecture->isVisible());
        QVERIFY(w.lectureBox->isVisible());
        QVERIFY(aide.boutonLecture->isVisible());
        QCOMPARE(b.p.preparationsLecture, 2);
        QTRY_COMPARE(b.p.lectures.size(), 1);
        QVERIFY(!b.p.lectures.first().isEmpty());
    }

    // The help viewer reads its document, paragraph by paragraph.
    void aideLue() {
        BancDEssai b;
        texteaide aide(*b.ctx, QStringLiteral("\\1.doc"), 7920, 4740);
        aide.show();
        QVERIFY(aide.boutonLecture->isVisible());
        QTest::mouseClick(aide.boutonLecture, Qt::LeftButton);
        QCOMPARE(b.p.lectures.size(), 1);
        QVERIFY(b.p.lectures.first().size() > 1);
        QVERIFY(aide.RichTextBox1->texteBrut().contains(b.p.lectures.first().first()));
    }
};

QTEST_MAIN(TestLecture)
#include "tst_lecture.moc"
