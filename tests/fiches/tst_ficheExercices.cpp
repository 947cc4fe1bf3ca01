// The "Fiche d'exercices" window: the sheet read back from its PDF file, a sheet shorter
// than asked, the preview, the printer, a player's choices, and the ways in from the board
// and the welcome window.
#include "app/FenetresDuJeu.h"

#include "fiches/FicheExercices.h"
#include "fiches/RedactionFiche.h"
#include "fiches/TirageFiche.h"
#include "setup/ChoixStockes.h"
#include "setup/Familles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

namespace {
// The text of a PDF file as poppler reads it.
QString texteDuPdf(const QString& fichier) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return QString();
    QProcess lecture;
    lecture.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), fichier,
                              QStringLiteral("-")});
    if (!lecture.waitForFinished(30000) || lecture.exitCode() != 0) return QString();
    return QString::fromUtf8(lecture.readAllStandardOutput());
}

// The lines that hold words, blanks made single, page numbers left aside.
QStringList lignes(const QString& texte) {
    QStringList l;
    static const QRegularExpression pied(QStringLiteral("^Page \\d+ sur \\d+$"));
    for (const QString& ligne : texte.split(QRegularExpression(QStringLiteral("[\\r\\n\\f]+")))) {
        const QString s = ligne.simplified();
        if (!s.isEmpty() && !pied.match(s).hasMatch()) l << s;
    }
    return l;
}

// The numbered items of a run of lines: item n is its first line and the lines up to the
// next number, joined.
QStringList items(const QStringList& l) {
    // Poppler gives a number on the line of its text, or alone on the line before it.
    static const QRegularExpression numero(QStringLiteral("^(\\d+)\\.(?: (.*))?$"));
    QStringList trouves;
    for (const QString& ligne : l) {
        const QRegularExpressionMatch m = numero.match(ligne);
        if (m.hasMatch() && m.captured(1).toInt() == trouves.size() + 1)
            trouves << m.captured(2);
        else if (!trouves.isEmpty())
            trouves.last() = QString(trouves.last() + QLatin1Char(' ') + ligne).trimmed();
    }
    return trouves;
}

SelectionFiche ce2() {
    SelectionFiche s;
    s.codesTemps = QStringLiteral("defgi"); // present, future, imperfect, two compound tenses
    s.familles[1] = {0, 9, 12};
    s.familles[2] = {1};
    s.familles[3] = {56, 57, 58, 70, 80};
    s.pronominaux = true;
    return s;
}

// The window's sheet saved as PDF through the platform's file question.
QString enregistrer(BancDEssai& b, FicheExercices& f) {
    const QString chemin = b.dossier.filePath(QStringLiteral("fiche.pdf"));
    b.p.fichiersChoisis.push_back(chemin);
    f.pdfBt->click();
    return chemin;
}

// Runs after the modal window opens: hands it over, then closes it.
template <typename Fenetre>
void quandOuverte(std::function<void(Fenetre*)> regarder) {
    QTimer::singleShot(0, [regarder] {
        auto* w = qobject_cast<Fenetre*>(QApplication::activeModalWidget());
        regarder(w);
        if (w) w->reject();
    });
}
} // namespace

class TestFicheExercices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed to read the PDF back");
    }

    void pdfDeLaFiche_data() {
        QTest::addColumn<int>("genre");
        QTest::addColumn<int>("nombre");
        QTest::newRow("exercice 1, 12 phrases") << 1 << 12;
        QTest::newRow("exercice 1, 40 phrases") << 1 << 40;
        QTest::newRow("exercice 3, 25 phrases") << 3 << 25;
        QTest::newRow("exercice 5, 30 phrases") << 5 << 30;
    }
    // For the scripted seed: the header, the sentences numbered 1..N each with its bracket,
    // the key with the engine's answers, every page numbered in French.
    void pdfDeLaFiche() {
        QFETCH(int, genre);
        QFETCH(int, nombre);
        BancDEssai b;
        FicheExercices f(*b.ctx);
        f.montrer(ce2());
        f.genreCb->setCurrentIndex(f.genreCb->findData(genre));
        f.nombreSb->setValue(nombre);
        const QString chemin = enregistrer(b, f);
        QCOMPARE(b.p.demandesFichier.size(), 1);
        QCOMPARE(b.p.demandesFichier.first().filtre, QStringLiteral("Document PDF (*.pdf)"));
        QCOMPARE(b.p.messages.size(), 1);
        QCOMPARE(b.p.messages.first().titre, QStringLiteral("Enregistrer en PDF"));
        QVERIFY(b.p.messages.first().texte.endsWith(chemin));

        const DocumentFiche* fiche = f.fiche();
        QVERIFY(fiche);
        const QList<Question>& phrases = fiche->phrases();
        QCOMPARE(phrases.size(), nombre);
        // The same seed gives the same sheet.
        PlateformeScriptee memeGraine;
        QCOMPARE(TirageFiche::tirer(ce2(), genre, nombre, memeGraine).phrases, phrases);
        QSet<QString> cles;
        for (const Question& q : phrases)
            cles.insert(TirageFiche::cle(q));
        QCOMPARE(cles.size(), nombre);

        const QString texte = texteDuPdf(chemin);
        const QStringList l = lignes(texte);
        QVERIFY(!l.isEmpty());
        QCOMPARE(l.at(0), RedactionFiche::titre(genre));
        QVERIFY(QRegularExpression(QStringLiteral("^Prénom : _+( Date : _+)?$")).match(l.at(1)).hasMatch());
        QVERIFY(texte.contains(QRegularExpression(QStringLiteral("Date : _+"))));
        QVERIFY(l.contains(RedactionFiche::consigne(genre)));

        const qsizetype debutCorrige = l.indexOf(QRegularExpression(QStringLiteral("^Corrigé.*")));
        QVERIFY(debutCorrige > 0);
        const QStringList sujets = items(l.mid(0, debutCorrige));
        const QStringList corrige = items(l.mid(debutCorrige + 1));
        QCOMPARE(sujets.size(), nombre);
        QCOMPARE(corrige.size(), nombre);
        for (int i = 0; i < nombre; ++i) {
            const Question& q = phrases.at(i);
            const LigneFiche ligne = RedactionFiche::ligne(q, genre);
            QVERIFY2(sujets.at(i).contains(ligne.indication), qPrintable(sujets.at(i)));
            QVERIFY2(sujets.at(i).contains(QString(ligne.blanc, QLatin1Char('_'))),
                     qPrintable(sujets.at(i)));
            // The engine's answer, as the game judges it.
            QString attendue;
            if (genre == 1)
                attendue = RedactionFiche::joint(q.reponseAttendue);
            else if (genre == 3)
                attendue = q.infinitif;
            else
                attendue = q.typeAuxiliaire == 1 ? QStringLiteral("avoir") : QStringLiteral("être");
            QVERIFY2(corrige.at(i).startsWith(attendue),
                     qPrintable(corrige.at(i) + QStringLiteral(" / ") + attendue));
            if (genre == 1 && q.deuxReponses == 1 && !q.autreTerminaison.isEmpty())
                QVERIFY2(corrige.at(i).contains(QStringLiteral(" ou ") +
                                                RedactionFiche::joint(q.autreReponse)),
                         qPrintable(corrige.at(i)));
        }
        // Every page says which it is, out of how many.
        const int pages = int(texte.count(QChar(0x0C)));
        QVERIFY(pages >= 2);
        for (int p = 1; p <= pages; ++p)
            QVERIFY2(texte.contains(QStringLiteral("Page %1 sur %2").arg(p).arg(pages)),
                     qPrintable(QString::number(p)));
    }

    // Fewer sentences than asked: all of them, and the window says so.
    void feuilleCourte() {
        BancDEssai b;
        FicheExercices f(*b.ctx);
        SelectionFiche hair;
        hair.codesTemps = QStringLiteral("def");
        hair.familles[2] = {0};
        f.montrer(hair);
        f.nombreSb->setValue(15);
        const QString chemin = enregistrer(b, f);
        QCOMPARE(f.avertissementLb->text(),
                 QStringLiteral("Avec ces choix, 3 phrases seulement peuvent être écrites sans "
                                "donner deux fois le même verbe au même temps : la fiche en "
                                "compte 3 au lieu de 15. Cochez d'autres temps ou d'autres "
                                "verbes pour en avoir plus."));
        QVERIFY(f.avertissementLb->isVisibleTo(&f));
        const QStringList l = lignes(texteDuPdf(chemin));
        const qsizetype debutCorrige = l.indexOf(QRegularExpression(QStringLiteral("^Corrigé.*")));
        QCOMPARE(items(l.mid(0, debutCorrige)).size(), 3);
        QCOMPARE(items(l.mid(debutCorrige + 1)).size(), 3);
    }

    // Nothing to write: the teacher is told why, and no file is asked for.
    void aucunePhrase() {
        BancDEssai b;
        FicheExercices f(*b.ctx);
        SelectionFiche s = ce2();
        s.codesTemps = QStringLiteral("def"); // no compound tense for exercise 5
        f.montrer(s);
        f.genreCb->setCurrentIndex(f.genreCb->findData(5));
        f.pdfBt->click();
        QVERIFY(b.p.demandesFichier.isEmpty());
        QCOMPARE(b.p.messages.size(), 1);
        QCOMPARE(b.p.messages.first().titre, FicheExercices::titre);
        QVERIFY(b.p.messages.first().texte.contains(QStringLiteral("aucune phrase")));
    }

    // The preview opens on the sheet's pages; printing afterwards prints that very sheet.
    void apercuPuisImpression() {
        BancDEssai b;
        FicheExercices f(*b.ctx);
        f.montrer(ce2());
        f.nombreSb->setValue(20);
        int pages = 0;
        QString legende;
        quandOuverte<QPrintPreviewDialog>([&pages, &legende](QPrintPreviewDialog* d) {
            if (!d) return;
            legende = d->windowTitle();
            if (auto* w = d->findChild<QPrintPreviewWidget*>()) pages = w->pageCount();
        });
        f.apercuBt->click();
        QCOMPARE(legende, QStringLiteral("Aperçu de la fiche"));
        QVERIFY(pages >= 2);
        const QList<Question> vues = f.fiche()->phrases();

        f.imprimerBt->click();
        QCOMPARE(b.p.documentsImprimes.size(), 1);
        QVERIFY(b.p.messages.isEmpty());
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("imprime.pdf"));
        {
            QPdfWriter pdf(chemin);
            QVERIFY(b.p.documentsImprimes.first()(pdf));
        }
        const QStringList l = lignes(texteDuPdf(chemin));
        const qsizetype debutCorrige = l.indexOf(QRegularExpression(QStringLiteral("^Corrigé.*")));
        const QStringList sujets = items(l.mid(0, debutCorrige));
        QCOMPARE(sujets.size(), 20);
        for (int i = 0; i < 20; ++i)
            QVERIFY(sujets.at(i).contains(RedactionFiche::ligne(vues.at(i), 1).indication));

        // "Autres phrases" draws a new sheet.
        f.autresBt->click();
        QVERIFY(f.fiche()->phrases() != vues);
    }

    void impressionImpossible() {
        BancDEssai b;
        b.p.impressionReussie = false;
        FicheExercices f(*b.ctx);
        f.montrer(ce2());
        f.imprimerBt->click();
        QCOMPARE(b.p.messages.size(), 1);
        QCOMPARE(b.p.messages.first().titre, QStringLiteral("Attention"));
        QVERIFY(b.p.messages.first().texte.startsWith(
            QStringLiteral("La fiche n'a pas pu être imprimée")));
    }

    void enregistrementImpossible() {
        BancDEssai b;
        FicheExercices f(*b.ctx);
        f.montrer(ce2());
        const QString chemin = b.dossier.filePath(QStringLiteral("absent/fiche.pdf"));
        b.p.fichiersChoisis.push_back(chemin);
        f.pdfBt->click();
        QCOMPARE(b.p.messages.size(), 1);
        QCOMPARE(b.p.messages.first().titre, QStringLiteral("Attention"));
        QVERIFY(b.p.messages.first().texte.contains(chemin));
        QVERIFY(!QFile::exists(chemin));
        // Given up: nothing written, nothing said.
        f.pdfBt->click();
        QCOMPARE(b.p.messages.size(), 1);
    }

    // A player the store knows: the window shows their choices, and draws from them.
    void choixDuJoueur() {
        BancDEssai b;
        b.magasin->ecrire(Magasin::sectionParametres, Magasin::cleNom(2), QStringLiteral("Noé"));
        for (int a : {2, 8}) // third group, imperfect
            ChoixStockes::ecrireNotion(*b.magasin, 2, a, true);
        ChoixStockes::ecrireFamille(*b.magasin, 3, 2, 60, 1);
        FicheExercices f(*b.ctx);
        QCOMPARE(f.joueurCb->count(), 2);
        QCOMPARE(f.joueurCb->itemText(0), FicheExercices::texteChoixLibres);
        QCOMPARE(f.joueurCb->itemText(1), QStringLiteral("Noé"));
        QCOMPARE(f.joueurCb->currentIndex(), 1);
        QCOMPARE(f.selection(), SelectionFiche::duJoueur(*b.magasin, 2));
        QVERIFY(f.findChild<QCheckBox*>(QStringLiteral("IImparfait"))->isChecked());
        QVERIFY(!f.findChild<QCheckBox*>(QStringLiteral("IPresent"))->isChecked());
        for (const Question& q : f.fiche()->phrases()) {
            QCOMPARE(q.tempsDemande, Temps::imparfait);
            QCOMPARE(q.codeVerbe, QString(Familles::code(3, 60)));
        }
        // A box changed: the sheet is drawn again from the boxes.
        const DocumentFiche* avant = f.fiche();
        QVERIFY(avant);
        f.findChild<QCheckBox*>(QStringLiteral("IPresent"))->setChecked(true);
        QVERIFY(f.selection().codesTemps.contains(QLatin1Char('d')));
        QVERIFY(f.avertissementLb->text().isEmpty());
    }

    void ouvertureDepuisLePlateau() {
        BancDEssai b;
        FenetresDuJeu::preparerJoueurs(b);
        tempolino t(*b.ctx);
        t.show();
        QString titre;
        quandOuverte<FicheExercices>([&titre](FicheExercices* f) {
            if (f && f->isVisible()) titre = f->windowTitle();
        });
        t.mnfiche->trigger();
        QCOMPARE(titre, FicheExercices::titre);
        QVERIFY(t.mnfich->actions().contains(t.mnfiche));
    }

    void ouvertureDepuisLAccueil() {
        BancDEssai b;
        accueil a(*b.ctx);
        a.show();
        QCOMPARE(a.Command3->text(), FicheExercices::titre);
        QString titre;
        quandOuverte<FicheExercices>([&titre](FicheExercices* f) {
            if (f && f->isVisible()) titre = f->windowTitle();
        });
        QTest::mouseClick(a.Command3, Qt::LeftButton);
        QCOMPARE(titre, FicheExercices::titre);
        // The worksheet beside "Suivi des élèves", on the second row of teacher's tools.
        QCOMPARE(a.Command3->y(), a.Command2->y());
        QVERIFY(a.Command3->x() >= a.Command2->x() + a.Command2->width());
    }
};

QTEST_MAIN(TestFicheExercices)
#include "tst_ficheExercices.moc"
