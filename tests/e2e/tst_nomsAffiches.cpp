// Every window and menu that shows a player's name shows it as it was typed (once put
// through the one re-casing rule): no markup read, no shortcut mark eaten, no half
// character, no line break.
#include "BancDEssai.h"
#include "TexteVisible.h"
#include "board/tempolino.h"
#include "results/classement.h"
#include "results/victoire.h"
#include "setup/Notions.h"
#include "setup/Parametrage.h"
#include "setup/choixExo.h"
#include "setup/choixtemps.h"
#include "setup/param3.h"
#include "setup/parametres.h"
#include "state/Magasin.h"
#include "state/NomJoueur.h"
#include "state/Ressources.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTimer>

using TexteVisible::etiquette;

// Test case whose rows paste awkward names into the setup windows and check each later window and
// menu, plus a direct check of how the name box cuts what is typed.
class TestNomsAffiches : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nomsHostiles_data();
    void nomsHostiles();
    void boiteDeNomCoupeEnCaracteres();
};

// Each row gives what is pasted and what every window must show: cut to seven characters and
// re-cased, as in "<b>Li</b>" becoming "<b>li</". Markup is shown as text, and "&amp;" stays as
// written.
void TestNomsAffiches::nomsHostiles_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("montre");
    const QString famille = QString::fromUtf8("👨‍👩‍👧");
    QTest::newRow("balises coupées") << "<b>Li</b>" << "<b>li</";
    QTest::newRow("balise") << "<i>Zo" << "<i>zo";
    QTest::newRow("esperluette") << "A & B" << "A & B";
    QTest::newRow("entité") << "&amp;" << "&amp;";
    QTest::newRow("emoji en septième") << QString::fromUtf8("abcdef😀") << QString::fromUtf8("Abcdef😀");
    // An emoji counts as one character although it takes two UTF-16 units, so eight become seven
    // and none is split in half.
    QTest::newRow("huit emojis") << QString::fromUtf8("😀😀😀😀😀😀😀😀") << QString::fromUtf8("😀😀😀😀😀😀😀");
    // The joined family emoji counts as one character, so only six letters fit after it.
    QTest::newRow("famille") << famille + "abcdefgh" << famille + "abcdef";
    QTest::newRow("tabulation") << "li\tlo" << "Li Lo";
    QTest::newRow("retour à la ligne") << "li\nlo" << "Li Lo";
    QTest::newRow("guillemets et chevron") << "\"Zo\" <" << "\"zo\" <";
    QTest::newRow("trait d'union") << "jean-lu" << "Jean-Lu";
    // The direction override and the zero-width space are dropped before re-casing, leaving "Léa".
    QTest::newRow("renversement de droite à gauche") << QStringLiteral("\u202Eléa\u200B") << "Léa";
}

void TestNomsAffiches::nomsHostiles() {
    QFETCH(QString, tape);
    QFETCH(QString, montre);
    BancDEssai b;
    b.etat.cheminAppli = Ressources::dossierProgramme();
    b.etat.nbJoueurs = 2;
    // Index 0 of the per-player arrays is unused; players are numbered 1 and 2.
    b.etat.niveauJoueur = {0, 3, 3};

    // Names window: both names pasted in, then "Suite".
    {
        parametres w(*b.ctx);
        w.show();
        QTest::mouseClick(w.Option1[2], Qt::LeftButton);
        for (QLineEdit* boite : {w.Text1[0], w.Text1[1]}) {
            boite->selectAll();
            boite->insert(tape);
            // The box cuts the pasted text as it is inserted, so even the raw text never exceeds
            // the maximum.
            QVERIFY(NomJoueur::longueur(boite->text()) <= NomJoueur::longueurMax);
        }
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(b.etat.nomJoueur1, montre);
        QCOMPARE(b.etat.nomJoueur2, montre);
        // The store keeps the box's text as typed.
        QCOMPARE(b.magasin->lire(Magasin::sectionParametres, Magasin::cleNom(1)), w.Text1[0]->text());
    }
    {
        Parametrage w(*b.ctx);
        w.show();
        QCOMPARE(etiquette(w.Label2[0]), montre);
        QCOMPARE(etiquette(w.Label2[1]), montre);
    }
    {
        // The tense window's labels and title come from the header prepared here for player 2.
        b.etat.joueurCourant = 2;
        Notions::preparerEnTete(b.etat, 2);
        choixtemps w(*b.ctx, false);
        w.show();
        QCOMPARE(etiquette(w.Label20), montre);
        QCOMPARE(etiquette(w.Label1), montre + QStringLiteral("  sélectionne les notions que tu connais."));
        QVERIFY(w.windowTitle().endsWith(QStringLiteral(":   ") + montre));
    }
    {
        choixExo w(*b.ctx);
        w.show();
        QVERIFY(w.windowTitle().endsWith(QStringLiteral(":   ") + montre));
    }
    {
        param3 w(*b.ctx);
        w.show();
        QCOMPARE(etiquette(w.Label2[0]), montre);
        QCOMPARE(etiquette(w.Label2[1]), montre);
    }
    // The board: name labels, pawns' tooltips, the "Erreurs" menu, the draw of who starts.
    {
        b.etat.joueurCourant = 1;
        for (int j = 1; j <= 2; ++j) {
            b.etat.exosJoueur[j] = QStringLiteral("a");
            b.etat.groupesJoueur[j] = QStringLiteral("a");
            b.etat.tempsJoueur[j] = QStringLiteral("d");
            b.etat.verbesGroupe1[j] = QStringLiteral("m");
        }
        b.p.forcer(1, 2);
        tempolino t(*b.ctx);
        t.show();
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(etiquette(t.Label1[i]), montre);
            // Menu entries drop the leading and trailing spaces that the labels keep.
            QCOMPARE(TexteVisible::libelle(t.mnj[i + 1]->text()), montre.trimmed());
        }
        // QTRY_VERIFY polls until the second pawn's tooltip is set, before both tooltips are
        // compared.
        QTRY_VERIFY(!t.pion[2]->toolTip().isEmpty());
        for (int i = 1; i <= 2; ++i)
            QCOMPARE(TexteVisible::infoBulle(t.pion[i]->toolTip()),
                     QStringLiteral("Ce pion appartient à ") + montre);
        QCOMPARE(etiquette(t.Label2), montre + QStringLiteral(" commence. Clique sur le dé"));
        QVERIFY(!b.p.messages.isEmpty());
        // The draw message ends with seven spaces, the name, and " commence.". Both players share
        // the name, so whoever wins the forced draw gives the same text.
        QVERIFY(b.p.messages.last().texte.endsWith(QString(7, ' ') + montre + QStringLiteral(" commence.")));
    }
    // The error records' player buttons.
    {
        QString libelle1, libelle2;
        // The timer fires while afficherErreurs shows its modal window. It reads both buttons,
        // then closes the window so that the call returns.
        QTimer::singleShot(0, [&] {
            libelle1 = TexteVisible::libelle(b.erreurs->Command5->text());
            libelle2 = TexteVisible::libelle(b.erreurs->Command6->text());
            b.erreurs->close();
        });
        b.erreurs->afficherErreurs(b.etat, 1);
        QCOMPARE(libelle1, montre);
        QCOMPARE(libelle2, montre);
    }
    // Victory, then the leaderboard and the store.
    {
        b.etat.joueurCourant = 1;
        // Player 1 stands on square 57 with 41000 points, so the victory window and the
        // leaderboard both carry the name.
        b.etat.caseJoueur = {0, 57, 10};
        b.etat.scoreJoueur[1] = 41000;
        victoire v(*b.ctx);
        QCOMPARE(etiquette(v.Label3()), montre);
        QCOMPARE(b.etat.nomVainqueur, montre);

        classement w(*b.ctx);
        w.show();
        QCOMPARE(etiquette(w.nom(0)), montre);
        QCOMPARE(b.magasin->lire(Magasin::sectionClassement, Magasin::cleClassement(3, "nomu", 0)), montre);
        // A second Magasin opened on the same path shows that the leaderboard name was written to
        // the file, not only held in memory.
        QCOMPARE(Magasin(b.magasin->chemin()).lire(Magasin::sectionClassement,
                                                   Magasin::cleClassement(3, "nomu", 0)),
                 montre);
    }
}

void TestNomsAffiches::boiteDeNomCoupeEnCaracteres() {
    BancDEssai b;
    parametres w(*b.ctx);
    w.show();
    QLineEdit* boite = w.Text1[0];
    boite->clear();
    // Typed one key at a time, the box stops accepting keys after seven letters.
    QTest::keyClicks(boite, QStringLiteral("abcdefghij"));
    QCOMPARE(boite->text(), QStringLiteral("abcdefg"));
    boite->selectAll();
    // The cut falls after the emoji, which counts as the seventh character, so the trailing "x" is
    // dropped.
    boite->insert(QString::fromUtf8("abcdef😀x"));
    QCOMPARE(boite->text(), QString::fromUtf8("abcdef😀"));
    boite->selectAll();
    // An e followed by a combining acute accent counts as one character, so nine pairs are cut to
    // seven without separating a letter from its accent.
    boite->insert(QStringLiteral("e\u0301").repeated(9));
    QCOMPARE(boite->text(), QStringLiteral("e\u0301").repeated(7));
}

// QTEST_MAIN supplies main(), creating the application object that the windows need and running
// every slot.
QTEST_MAIN(TestNomsAffiches)
#include "tst_nomsAffiches.moc"
