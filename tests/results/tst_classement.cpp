/*
 * Drives the classement leaderboard dialog through a scripted platform and a store in a temporary
 * folder, and checks both what its rows show and what it writes. Each test builds a Banc, may seed
 * a level's table with stocker, sets the winner's score and name on etat, then constructs the
 * dialog and shows it. A refusal message appears at show, not at construction, and only once. The
 * Command1(n) level buttons switch the displayed level without writing, which contenuMagasin
 * checks byte for byte, and Command2 ends an exec() with Accepted.
 */
#include "help/Contexte.h"
#include "help/imprimerc.h"
#include "results/classement.h"
#include "state/EtatJeu.h"
#include "state/Magasin.h"
#include "state/PlateformeScriptee.h"
#include "state/Question.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Everything a window receives, built fresh for each test on a store of its own.
struct Banc {
    // Members are initialised in declaration order, so the folder exists before the store takes a
    // path in it, and ctx is built last from the members above it.
    QTemporaryDir dossier;
    EtatJeu etat;
    Question q;
    PlateformeScriptee p;
    Magasin magasin{dossier.filePath("zolma.ini")};
    imprimerc erreurs{p};
    Contexte ctx{etat, q, p, magasin, erreurs};

    void stocker(int niveau, const QStringList& points, const QStringList& noms) {
        // All ten places are written. Places past the end of the lists get empty points and names,
        // and a place without points gets no date or time.
        for (int i = 0; i < 10; ++i) {
            const QString pt = points.value(i);
            auto ecrire = [&](const char* mot, const QString& v) {
                magasin.ecrire(Magasin::sectionClassement,
                               Magasin::cleClassement(niveau, QString::fromLatin1(mot), i), v);
            };
            ecrire("pointu", pt);
            ecrire("nomu", noms.value(i));
            ecrire("datef", pt.isEmpty() ? QString() : QStringLiteral("03/04/2025"));
            ecrire("heuref", pt.isEmpty() ? QString() : QStringLiteral("14:30"));
        }
    }
    // Returns the raw bytes of the store file, or empty bytes when it cannot be opened. Comparing
    // two snapshots shows whether anything was written in between.
    QByteArray contenuMagasin() const {
        QFile f(magasin.chemin());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int nbDommage() const {
        int n = 0;
        for (const auto& m : p.messages)
            if (m.titre == QString(12, ' ') + "Dommage !") {
                if (m.texte !=
                    QString::fromUtf8("Ton score n'est pas suffisant pour intégrer le top 10."))
                    return -1;
                ++n;
            }
        return n;
    }
};

const QStringList pleine = {"005000", "004000", "003500", "003000", "002500",
                            "002000", "001800", "001700", "001600", "001500"};
const QStringList nomsPleine = {"Ana",  "Bob", "Cleo", "Dan",  "Eve",
                                "Fred", "Gil", "Hugo", "Ines", "Jules"};

// The caption as the title bar shows it, without the blanks that once centred it.
QString titre(const char* niveau) {
    return "Classement des " + QString::fromLatin1(niveau);
}
} // namespace

class TestClassement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void premiereVictoireAffichee();
    void boutonNiveauMontreSansEcrire();
    void dommage_data();
    void dommage();
    void ouvertDepuisLeMenu();
    void nomsEnTexteBrut();
    void continuerFerme();
};

void TestClassement::premiereVictoireAffichee() {
    Banc b;
    // Player 1 plays level 2, shown as CE1. The pending time of 60000 becomes 1666 points,
    // displayed as 1 666 and stored as 001666.
    b.etat.niveauJoueur[1] = 2;
    b.etat.scoreVainqueur = 60000;
    b.etat.nomVainqueur = "lina";
    classement fenetre(b.ctx);
    fenetre.show();

    QCOMPARE(fenetre.windowTitle(), titre("CE1"));
    QCOMPARE(fenetre.rang(0)->text(), QString("1"));
    QCOMPARE(fenetre.rang(9)->text(), QString("10"));
    // The winner was given in lower case and is shown recased.
    QCOMPARE(fenetre.nom(0)->text(), QString("Lina"));
    QCOMPARE(fenetre.points(0)->text(), QString("1 666"));
    QCOMPARE(fenetre.dater(0)->text(), QString("12/12/2026"));
    QCOMPARE(fenetre.Label4(0)->text(), QString("10:05"));
    // Only the first place is filled, because the level had no stored table.
    for (int i = 1; i < 10; ++i) {
        QVERIFY(fenetre.nom(i)->text().isEmpty());
        QVERIFY(fenetre.points(i)->text().isEmpty());
        QVERIFY(fenetre.dater(i)->text().isEmpty());
        QVERIFY(fenetre.Label4(i)->text().isEmpty());
    }
    // The winner's time now stands as points.
    QCOMPARE(b.etat.scoreVainqueur, 1666);
    QCOMPARE(b.magasin.lire(Magasin::sectionClassement, Magasin::cleClassement(2, "Pointu", 0)),
             QString("001666"));
    QCOMPARE(b.nbDommage(), 0);
}

void TestClassement::boutonNiveauMontreSansEcrire() {
    Banc b;
    b.stocker(2, {"003000"}, {"Ana"});
    b.stocker(5, {"001666", "000900"}, {"zoé", "<i>Max"});
    b.etat.niveauJoueur[1] = 2;
    classement fenetre(b.ctx);
    fenetre.show();
    QCOMPARE(fenetre.windowTitle(), titre("CE1"));
    QCOMPARE(fenetre.nom(0)->text(), QString("Ana"));

    const QByteArray avant = b.contenuMagasin();
    QVERIFY(!avant.isEmpty());
    // The stored level 5 entries are shown next. The snapshot taken before proves that switching
    // levels writes nothing.
    QTest::mouseClick(fenetre.Command1(5), Qt::LeftButton);

    QCOMPARE(fenetre.windowTitle(), titre("CM2"));
    QCOMPARE(fenetre.niveauAffiche(), 5);
    // Shown as stored: not re-cased, not re-ranked.
    QCOMPARE(fenetre.nom(0)->text(), QString::fromUtf8("zoé"));
    QCOMPARE(fenetre.points(0)->text(), QString("1 666"));
    QCOMPARE(fenetre.dater(0)->text(), QString("03/04/2025"));
    QCOMPARE(fenetre.Label4(0)->text(), QString("14:30"));
    QCOMPARE(fenetre.nom(1)->text(), QString("<i>Max"));
    QCOMPARE(fenetre.nom(1)->textFormat(), Qt::PlainText);
    // The stored 000900 is shown without its leading zeros.
    QCOMPARE(fenetre.points(1)->text(), QString("900"));
    QVERIFY(fenetre.nom(2)->text().isEmpty());
    QVERIFY(fenetre.points(2)->text().isEmpty());

    // An empty level empties every row.
    QTest::mouseClick(fenetre.Command1(1), Qt::LeftButton);
    QCOMPARE(fenetre.windowTitle(), titre("CP"));
    for (int i = 0; i < 10; ++i)
        QVERIFY(fenetre.nom(i)->text().isEmpty() && fenetre.points(i)->text().isEmpty());

    QTest::mouseClick(fenetre.Command1(2), Qt::LeftButton);
    QCOMPARE(fenetre.nom(0)->text(), QString("Ana"));
    QCOMPARE(b.contenuMagasin(), avant);
    QCOMPARE(b.nbDommage(), 0);
}

void TestClassement::dommage_data() {
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("dixieme");
    // In a full table, 1500 points equals the tenth place and is refused with one message, while
    // 1501 takes the tenth place. No result shows no message. A result enters an empty table,
    // whose tenth place stays empty.
    QTest::newRow("1500 contre 1500: refuse") << pleine << 66666 << 1 << "Jules";
    QTest::newRow("1501 contre 1500: entre") << pleine << 66622 << 0 << "Zoe";
    QTest::newRow("sans resultat") << pleine << 0 << 0 << "Jules";
    QTest::newRow("table vide") << QStringList() << 200000 << 0 << "";
}

void TestClassement::dommage() {
    QFETCH(QStringList, points);
    QFETCH(int, score);
    QFETCH(int, messages);
    QFETCH(QString, dixieme);
    Banc b;
    // The name list is cut to as many names as points, so the empty table stores no names.
    b.stocker(6, points, nomsPleine.mid(0, points.size()));
    b.etat.scoreVainqueur = score;
    b.etat.nomVainqueur = "zoe";
    const QByteArray avant = b.contenuMagasin();

    classement fenetre(b.ctx);
    QCOMPARE(b.nbDommage(), 0); // the message comes with the window, not before
    fenetre.show();
    QCOMPARE(b.nbDommage(), messages);
    // refus() must be true exactly when the message was shown.
    QCOMPARE(fenetre.refus(), messages == 1);
    QCOMPARE(fenetre.nom(9)->text(), dixieme);
    if (messages == 1)
        QCOMPARE(b.contenuMagasin(), avant); // a refused result leaves the table as it was
    // Showing the window again does not repeat the message.
    fenetre.hide();
    fenetre.show();
    QCOMPARE(b.nbDommage(), messages);
}

void TestClassement::ouvertDepuisLeMenu() {
    Banc b;
    b.stocker(4, pleine, nomsPleine);
    b.stocker(6, {"007777"}, {"Autre"});
    // With two players the level comes from the current player, player 2 at level 4 (CM1), not
    // from player 1's level 6. With no pending result, nothing is written and no message shows.
    b.etat.nbJoueurs = 2;
    b.etat.joueurCourant = 2;
    b.etat.niveauJoueur[1] = 6;
    b.etat.niveauJoueur[2] = 4;
    b.etat.scoreVainqueur = 0;
    const QByteArray avant = b.contenuMagasin();
    classement fenetre(b.ctx);
    fenetre.show();
    QCOMPARE(fenetre.windowTitle(), titre("CM1"));
    QCOMPARE(fenetre.nom(0)->text(), QString("Ana"));
    QCOMPARE(fenetre.points(0)->text(), QString("5 000"));
    QCOMPARE(fenetre.nom(9)->text(), QString("Jules"));
    QVERIFY(b.p.messages.isEmpty());
    QCOMPARE(b.contenuMagasin(), avant);
}

void TestClassement::nomsEnTexteBrut() {
    Banc b;
    b.stocker(6, {"002000"}, {"<b>X</b>"});
    classement fenetre(b.ctx);
    fenetre.show();
    // Cut to a name box's length, spelt as stored, and shown as the characters typed.
    QCOMPARE(fenetre.nom(0)->text(), QString("<b>X</b"));
    QCOMPARE(fenetre.nom(0)->textFormat(), Qt::PlainText);
}

void TestClassement::continuerFerme() {
    Banc b;
    classement fenetre(b.ctx);
    // The check runs inside the dialog's modal loop started by exec(). Escape leaves the dialog
    // open, and only Command2 ends it, with Accepted.
    QTimer::singleShot(0, this, [] {
        auto* ouverte = qobject_cast<classement*>(QApplication::activeModalWidget());
        QVERIFY(ouverte);
        // Escape does not close a window without a close box.
        QTest::keyClick(ouverte, Qt::Key_Escape);
        QVERIFY(ouverte->isVisible());
        QTest::mouseClick(ouverte->Command2(), Qt::LeftButton);
    });
    QCOMPARE(fenetre.exec(), int(QDialog::Accepted));
    QVERIFY(!fenetre.isVisible());
}

QTEST_MAIN(TestClassement)
#include "tst_classement.moc"
