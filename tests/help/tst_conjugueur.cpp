// The Conjugueur window offscreen, as a pupil uses it: a verb typed (with its completion
// list), every tense shown with the engine's forms and the correction table's colours, the
// other verbs of the same infinitive, an unknown word's kind message and close verbs,
// printing (and its failure) and the PDF read back with pdftotext.
#include "BancDEssai.h"

#include "engine/Catalogue.h"
#include "help/Conjugueur.h"
#include "help/ListeDeMots.h"
#include "help/TablesConjugaison.h"
#include "state/ui/Contraste.h"
#include "state/ui/Fenetres.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

namespace {
QString pdfEnTexte(const QString& chemin) {
    QProcess outil;
    outil.start(QStringLiteral("pdftotext"), {chemin, QStringLiteral("-")});
    if (!outil.waitForFinished(30000)) return QString();
    return QString::fromUtf8(outil.readAllStandardOutput());
}

// The buttons of a zone, by their captions.
QStringList boutons(QWidget* zone) {
    QStringList l;
    for (QPushButton* b : zone->findChildren<QPushButton*>())
        if (b->isVisibleTo(zone)) l << b->text();
    return l;
}

QPushButton* bouton(QWidget* zone, const QString& texte) {
    for (QPushButton* b : zone->findChildren<QPushButton*>())
        if (b->text() == texte && b->isVisibleTo(zone)) return b;
    return nullptr;
}

// Types the text into the field as a pupil does and presses Enter.
void taper(Conjugueur& w, const QString& texte) {
    w.verbeTxt->clear();
    QTest::keyClicks(w.verbeTxt, texte);
    if (w.completion->popup()->isVisible()) QTest::keyClick(w.completion->popup(), Qt::Key_Escape);
    QTest::keyClick(w.verbeTxt, Qt::Key_Return);
}
} // namespace

class TestConjugueur : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every row of every tense the window shows is the row of the verb's tables: the
    // subject and form read, the other possibility in its own column.
    void tapeUnVerbeEtVoitSesTables_data() {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("infinitif");
        QTest::newRow("régulier") << "chanter" << "chanter";
        QTest::newRow("sans accent, majuscules") << "  ETRE " << "être";
        QTest::newRow("pronominal") << "s'asseoir" << "s'asseoir";
        QTest::newRow("autre possibilité") << "payer" << "payer";
    }

    void tapeUnVerbeEtVoitSesTables() {
        QFETCH(QString, tape);
        QFETCH(QString, infinitif);
        BancDEssai b;
        Conjugueur w(*b.ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Conjugueur"));
        QVERIFY(!w.imprimerBtn->isEnabled());
        QVERIFY(w.messageLb->isVisible());
        QVERIFY(w.messageLb->text().startsWith(QStringLiteral("Écris un verbe à l'infinitif")));
        QVERIFY(!w.infinitifLb->isVisible());
        taper(w, tape);

        QVERIFY(w.tables().has_value());
        QCOMPARE(w.infinitifLb->text(), infinitif.toUpper());
        QVERIFY(w.infinitifLb->isVisible());
        QVERIFY(!w.messageLb->isVisible());
        QVERIFY(w.imprimerBtn->isEnabled());
        QVERIFY(w.pdfBtn->isEnabled());
        const TablesConjugaison attendu =
            TablesConjugaison::construire(Catalogue::chercher(infinitif).first());
        QCOMPARE(attendu.tableaux.size(), 11);
        for (const TablesConjugaison::Tableau& t : attendu.tableaux) {
            for (int i = 0; i < t.lignes.size(); ++i) {
                QLabel* f = w.forme(t.temps, i);
                QVERIFY2(f && f->isVisible(), qPrintable(t.temps));
                QCOMPARE(f->accessibleName(), TablesConjugaison::texte(t.lignes.at(i)));
                QLabel* a = w.forme(t.temps, i, true);
                QCOMPARE(a != nullptr, t.deuxColonnes);
                if (a) QCOMPARE(a->accessibleName(), TablesConjugaison::texte(t.lignes.at(i), true));
            }
            QVERIFY(!w.forme(t.temps, int(t.lignes.size())));
        }
    }

    // What the pupil reads on the screen: the painted words, and the ending in a red that
    // stands out from the yellow.
    void texteEtCouleursAffiches() {
        BancDEssai b;
        Conjugueur w(*b.ctx);
        w.show();
        taper(w, QStringLiteral("payer"));
        QLabel* nous = w.forme(Temps::imparfait, 3);
        QTextDocument lu;
        lu.setHtml(nous->text());
        QCOMPARE(lu.toPlainText(), QStringLiteral("Nous payions"));
        const QColor rouge(nous->text().section(QStringLiteral("color:"), 1).left(7));
        QVERIFY(rouge.isValid());
        QVERIFY(rouge.red() > 2 * rouge.green());
        QVERIFY(Contraste::rapport(rouge, Fenetres::couleurBGR(TableCorrection::fondJaune)) >= 4.5);
        // The -yer family writes the y or i with the ending: both change with the person.
        QVERIFY2(nous->text().contains(QStringLiteral(">yions</span>")), qPrintable(nous->text()));
        auto* present = w.findChild<QWidget*>(QStringLiteral("tableau_d"));
        auto* autreLb = present->findChild<QLabel*>(QStringLiteral("autrePossibilite"));
        QVERIFY(autreLb && autreLb->isVisible());
        QCOMPARE(autreLb->text(), QStringLiteral("Autre possibilité"));
        QCOMPARE(w.forme(Temps::present, 0, true)->accessibleName(), QStringLiteral("Je paye"));
        // The passé composé of payer has one form only: no second column there.
        auto* compose = w.findChild<QWidget*>(QStringLiteral("tableau_g"));
        QVERIFY(!compose->findChild<QLabel*>(QStringLiteral("autrePossibilite")));
    }

    void listeDeCompletion() {
        BancDEssai b;
        Conjugueur w(*b.ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClicks(w.verbeTxt, QStringLiteral("s'ass"));
        QAbstractItemModel* modele = w.completion->completionModel();
        QStringList vus;
        for (int i = 0; i < modele->rowCount(); ++i) vus << modele->index(i, 0).data().toString();
        QVERIFY2(vus.contains(QStringLiteral("s'asseoir")), qPrintable(vus.join(QLatin1Char(','))));
        QVERIFY(w.completion->popup()->isVisible());
        // Choosing from the list shows that verb at once.
        const int rang = int(vus.indexOf(QStringLiteral("s'asseoir")));
        w.completion->popup()->setCurrentIndex(modele->index(rang, 0));
        QTest::keyClick(w.completion->popup(), Qt::Key_Return);
        QCOMPARE(w.infinitifLb->text(), QStringLiteral("S'ASSEOIR"));
        QCOMPARE(w.forme(Temps::present, 0)->accessibleName(), QStringLiteral("Je m'assieds"));
    }

    // The first Enter shows the verb typed, whether or not the list opened while typing
    // holds the text as its beginning ("etre" offers être; a decomposed accent is not the
    // entry's accent), and the tables of the verb looked up before are gone.
    void premiereToucheEntreeMontreLeVerbe_data() {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("infinitif");
        QTest::newRow("sans accent") << "etre" << "être";
        QTest::newRow("accent combinant") << "ce\u0301der" << "céder";
        QTest::newRow("tel qu'il est dans la liste") << "chanter" << "chanter";
        QTest::newRow("marque de droite à gauche") << "\u200Fchanter" << "chanter";
        QTest::newRow("espace sans chasse") << "fi\u200Bnir" << "finir";
        QTest::newRow("émojis autour") << "🎉chanter🎉" << "chanter";
    }

    void premiereToucheEntreeMontreLeVerbe() {
        QFETCH(QString, tape);
        QFETCH(QString, infinitif);
        BancDEssai b;
        Conjugueur w(*b.ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        taper(w, QStringLiteral("payer"));
        QCOMPARE(w.infinitifLb->text(), QStringLiteral("PAYER"));

        w.verbeTxt->clear();
        // Typed letter by letter; what a keyboard has no key for comes as pasted.
        for (qsizetype i = 0; i < tape.size(); ++i) {
            const qsizetype n = tape.at(i).isHighSurrogate() ? 2 : 1;
            if (tape.at(i).unicode() < 0x80)
                QTest::keyClicks(w.verbeTxt, tape.mid(i, n));
            else
                w.verbeTxt->insert(tape.mid(i, n));
            i += n - 1;
        }
        // The key goes where the keyboard is: the list while it is open.
        QWidget* cible = QApplication::activePopupWidget();
        QVERIFY2(cible && w.completion->popup()->isVisible(), "la liste ne s'est pas ouverte");
        QTest::keyClick(cible, Qt::Key_Return);
        QVERIFY(!w.completion->popup()->isVisible());
        QCOMPARE(w.infinitifLb->text(), infinitif.toUpper());
        QVERIFY(w.tables().has_value());
        QCOMPARE(w.tables()->verbe.infinitif, infinitif);
        QCOMPARE(w.forme(Temps::present, 3)->accessibleName(),
                 TablesConjugaison::texte(TablesConjugaison::construire(
                                              Catalogue::chercher(infinitif).first())
                                              .tableaux.at(0)
                                              .lignes.at(3)));
        QVERIFY(!w.messageLb->isVisible());
    }

    void deuxAuxiliaires() {
        BancDEssai b;
        Conjugueur w(*b.ctx);
        w.show();
        taper(w, QStringLiteral("rentrer"));
        QVERIFY(w.variantesZone->isVisible());
        QCOMPARE(boutons(w.variantesZone),
                 (QStringList{QStringLiteral("rentrer (avec être)"), QStringLiteral("rentrer (avec avoir)")}));
        QCOMPARE(w.forme(Temps::passeCompose, 0)->accessibleName(), QStringLiteral("Je suis rentré(e)"));
        QTest::mouseClick(bouton(w.variantesZone, QStringLiteral("rentrer (avec avoir)")), Qt::LeftButton);
        QCOMPARE(w.forme(Temps::passeCompose, 0)->accessibleName(), QStringLiteral("J'ai rentré"));
        QVERIFY(bouton(w.variantesZone, QStringLiteral("rentrer (avec avoir)"))->isChecked());
        QVERIFY(!bouton(w.variantesZone, QStringLiteral("rentrer (avec être)"))->isChecked());
    }

    void seLeverMontreLever() {
        BancDEssai b;
        Conjugueur w(*b.ctx);
        w.show();
        taper(w, QStringLiteral("se lever"));
        QCOMPARE(w.infinitifLb->text(), QStringLiteral("LEVER"));
        QVERIFY(w.messageLb->isVisible());
        QCOMPARE(w.messageLb->text(),
                 QStringLiteral("Tempolino ne connaît pas « se lever » : voici « lever »."));
    }

    // A regular verb of the language that the program has no table for, with the
    // system's word list.
    void verbeSurUnModele() {
        // The test command installs Debian's wfrench; without it this is no test at all.
        QVERIFY2(QFile::exists(ListeDeMots::cheminParDefaut()),
                 "the French word list is missing: apt-get install wfrench");
        BancDEssai b;
        Conjugueur w(*b.ctx);
        w.show();
        taper(w, QStringLiteral("telecharger"));
        QCOMPARE(w.infinitifLb->text(), QStringLiteral("TÉLÉCHARGER"));
        QVERIFY(w.messageLb->isVisible());
        QCOMPARE(w.messageLb->text(), QStringLiteral("« télécharger » n'est pas un verbe de Tempolino : "
                                                     "il est conjugué sur le modèle de « manger »."));
        QVERIFY(w.tables().has_value());
        QVERIFY(w.tables()->texteBrut().contains(QStringLiteral("Nous téléchargeons")));
        QVERIFY(w.imprimerBtn->isEnabled());
        QVERIFY(!w.suggestionsZone->isVisible());
    }

    void motInconnu() {
        BancDEssai b;
        Conjugueur w(*b.ctx);
        w.show();
        taper(w, QStringLiteral("chanterr"));
        QVERIFY(!w.tables().has_value());
        QVERIFY(!w.imprimerBtn->isEnabled());
        QVERIFY(!w.infinitifLb->isVisible());
        QVERIFY(w.messageLb->isVisible());
        QCOMPARE(w.messageLb->text(), QStringLiteral("Tempolino ne connaît pas le verbe « chanterr ». "
                                                     "Voulais-tu dire l'un de ces verbes ?"));
        QVERIFY(w.messageLb->textFormat() == Qt::PlainText);
        const QStringList proches = boutons(w.suggestionsZone);
        QVERIFY(!proches.isEmpty());
        QCOMPARE(proches.first(), QStringLiteral("chanter"));
        QTest::mouseClick(bouton(w.suggestionsZone, QStringLiteral("chanter")), Qt::LeftButton);
        QCOMPARE(w.verbeTxt->text(), QStringLiteral("chanter"));
        QCOMPARE(w.infinitifLb->text(), QStringLiteral("CHANTER"));
        QVERIFY(!w.messageLb->isVisible());
        QVERIFY(!w.suggestionsZone->isVisible());
        // A word typed as markup is shown as typed.
        taper(w, QStringLiteral("<b>zz</b>"));
        QVERIFY(w.messageLb->text().contains(QStringLiteral("« <b>zz</b> »")));
    }

    void imprimer() {
        BancDEssai b;
        Conjugueur w(*b.ctx);
        w.show();
        taper(w, QStringLiteral("payer"));
        QTest::mouseClick(w.imprimerBtn, Qt::LeftButton);
        QCOMPARE(b.p.impressions.size(), 1);
        QCOMPARE(b.p.impressions.first(), w.tables()->texteBrut());
        QVERIFY(b.p.messages.isEmpty());

        b.p.impressionReussie = false;
        QTest::mouseClick(w.imprimerBtn, Qt::LeftButton);
        QCOMPARE(b.p.messages.size(), 1);
        QCOMPARE(b.p.messages.first().titre, QStringLiteral("Attention"));
        QVERIFY(b.p.messages.first().texte.contains(QStringLiteral("n'a pas pu être imprimée")));
    }

    void enregistrerEnPdf() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed to read the PDF back");
        BancDEssai b;
        Conjugueur w(*b.ctx);
        w.show();
        taper(w, QStringLiteral("s'asseoir"));
        const QString chemin = b.dossier.filePath(QStringLiteral("asseoir"));
        b.p.fichiersChoisis.push_back(chemin);
        QTest::mouseClick(w.pdfBtn, Qt::LeftButton);
        QCOMPARE(b.p.demandesFichier.size(), 1);
        QCOMPARE(b.p.demandesFichier.first().nomPropose, QStringLiteral("Conjugaison de s'asseoir.pdf"));
        QCOMPARE(b.p.messages.size(), 1);
        QCOMPARE(b.p.messages.first().titre, QStringLiteral("Enregistrer en PDF"));
        QVERIFY(QFile::exists(chemin + QStringLiteral(".pdf")));

        const QString texte = pdfEnTexte(chemin + QStringLiteral(".pdf"));
        // Every row of every tense is on the page, as the window reads it.
        for (const QString& attendu :
             {QStringLiteral("S'ASSEOIR"), QStringLiteral("INDICATIF"), QStringLiteral("PRÉSENT"),
              QStringLiteral("Autre possibilité"), QStringLiteral("IMPÉRATIF PRÉSENT"),
              QStringLiteral("SUBJONCTIF PRÉSENT")})
            QVERIFY2(texte.contains(attendu), qPrintable(attendu));
        QString plat = texte;
        plat.replace(QLatin1Char('\n'), QLatin1Char(' '));
        for (const TablesConjugaison::Tableau& t : w.tables()->tableaux)
            for (const TablesConjugaison::Ligne& l : t.lignes) {
                QVERIFY2(plat.contains(TablesConjugaison::texte(l)), qPrintable(TablesConjugaison::texte(l)));
                if (!l.autre.isEmpty())
                    QVERIFY2(plat.contains(TablesConjugaison::texte(l, true)),
                             qPrintable(TablesConjugaison::texte(l, true)));
            }

        // A folder that cannot be written: the pupil is told, nothing is claimed.
        b.p.fichiersChoisis.push_back(b.dossier.filePath(QStringLiteral("absent/x.pdf")));
        QTest::mouseClick(w.pdfBtn, Qt::LeftButton);
        QCOMPARE(b.p.messages.size(), 2);
        QCOMPARE(b.p.messages.last().titre, QStringLiteral("Attention"));
        // Given up: nothing written, nothing said.
        QTest::mouseClick(w.pdfBtn, Qt::LeftButton);
        QCOMPARE(b.p.messages.size(), 2);
    }

    void ouvrirEstModalEtSeFerme() {
        BancDEssai b;
        bool vu = false;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<Conjugueur*>(QApplication::activeModalWidget());
            vu = w != nullptr;
            if (w) {
                QVERIFY(w->verbeTxt->hasFocus() || !QApplication::focusWidget());
                w->fermerBtn->click();
            }
        });
        Conjugueur::ouvrir(*b.ctx, nullptr);
        QVERIFY(vu);
    }
};

QTEST_MAIN(TestConjugueur)
#include "tst_conjugueur.moc"
