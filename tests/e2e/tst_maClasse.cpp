// The class through the real windows: the teacher chooses a code and makes a class of
// three in "Ma classe"; each pupil clicks her name, finds her own choices and plays; the
// answers go to the right pupil in the book; the work of the week pre-fills the setup and,
// locked, cannot be changed without the code.
#include "ElevesAuxExercices.h"
#include "PartieDeTest.h"
#include "app/accueil.h"
#include "board/De.h"
#include "board/tempolino.h"
#include "classe/BoutonsEleves.h"
#include "classe/MaClasse.h"
#include "classe/SeanceClasse.h"
#include "classe/TravailDeLaSemaine.h"
#include "exercises/e01_conjuguer/Exercice1.h"
#include "help/aide.h"
#include "suivi/Classes.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QDateEdit>
#include <QListWidget>
#include <QtTest>

namespace {

struct Run : PartieDeTest {
    Run() : PartieDeTest(Carnet::Avec) { p.instant = QDateTime(QDate(2026, 12, 14), QTime(9, 0)); }
};

// The teacher's class: "CE1 B" with Léa B., Léa M. and Tom, its pupils clicking their names
// on this computer.
void faireLaClasse(Run& r) {
    Classes classes(*r.carnet);
    QVERIFY(classes.definirCode(QStringLiteral("2468")));
    MaClasse w(r.ctx, classes);
    w.niveauCb->setCurrentText(QStringLiteral("CE1"));
    r.p.textesTapes = {QStringLiteral("CE1 B"), QStringLiteral("Léa B."), QStringLiteral("Léa M"),
                       QStringLiteral("tom")};
    w.nouvelleClasse();
    for (int i = 0; i < 3; ++i) w.ajouterEleve();
    QCOMPARE(w.classesCb->currentText(), QStringLiteral("CE1 B"));
    QStringList noms;
    for (int i = 0; i < w.elevesListe->count(); ++i) noms << w.elevesListe->item(i)->text();
    QCOMPARE(noms, (QStringList{QStringLiteral("Léa B."), QStringLiteral("Léa M."), QStringLiteral("Tom")}));
    QCOMPARE(w.nombreLb->text(), QStringLiteral("3 élèves"));
    cliquer(w.posteBox);
    QVERIFY(w.posteBox->isChecked());
}

// From the welcome window to the board for the pupil who clicks her name: her level (the
// class's), her tenses (or the window skipped), exercise 1, and one turn answered right.
// The tense window's boxes as they were shown, in *cochees.
void jouerUnTour(Run& r, const QString& nom, const std::function<void(choixtemps*)>& changer,
                 QList<int>* cochees, bool tempsAttendus = true) {
    QTest::mousePress(r.flux.fenetreAccueil()->Picture2, Qt::LeftButton);
    QTest::mouseRelease(r.flux.fenetreAccueil()->Picture2, Qt::LeftButton);
    auto* boutons = r.fenetre<BoutonsEleves>();
    QVERIFY(boutons);
    QPushButton* b = boutons->bouton(nom);
    QVERIFY2(b, qPrintable(nom));
    cliquer(b);
    QCOMPARE(boutons->choixLb->text(), QStringLiteral("Joueur 1 : ") + nom);
    cliquer(boutons->suiteBtn);

    Parametrage* niveaux = r.flux.fenetreNiveaux();
    QVERIFY(niveaux && niveaux->isVisible());
    QCOMPARE(niveaux->Slider1[1]->value(), 2); // CE1, the class's level
    cliquer(niveaux->Command1);

    auto* temps = r.fenetre<choixtemps>();
    QCOMPARE(temps != nullptr, tempsAttendus);
    if (temps) {
        if (cochees) {
            cochees->clear();
            for (int a = 0; a < 18; ++a)
                if (temps->boite(a)->isChecked()) *cochees << a;
        }
        if (changer) changer(temps);
        cliquer(temps->Command2);
    }
    auto* pions = r.fenetre<param3>();
    QVERIFY(pions);
    if (tempsAttendus) {
        cliquer(pions->Command3[0]);
        auto* exercices = r.fenetre<choixExo>();
        QVERIFY(exercices);
        cliquer(exercices->Command3);
        cliquer(exercices->Check1[0]);
        cliquer(exercices->Command1);
        pions = r.fenetre<param3>();
        QVERIFY(pions);
    }
    r.p.tirages.clear();
    r.p.forcer(1, 2);
    QTest::mousePress(pions->Picture1, Qt::LeftButton);
    QTest::mouseRelease(pions->Picture1, Qt::LeftButton);
    tempolino* t = r.flux.fenetrePlateau();
    QVERIFY(t);

    Eleves eleves(r);
    QSignalSpy fini(t, &tempolino::deplacementTermine);
    r.p.tirages.clear();
    for (int i = 0; i < 13; ++i) r.p.forcer(1 + (i * 5) % 12, 12);
    r.p.forcer(imagePourLancer[1], 12);
    r.p.forcer(1, 1);
    QTest::mouseClick(t->Picture1, Qt::LeftButton);
    QVERIFY(!fini.isEmpty() || fini.wait(10000));
    QCOMPARE(eleves.vus.size(), 1);

    // "Nouveau joueur": back to the names, through the welcome window's start.
    r.p.reponses = {true};
    t->mnnouv->trigger();
    auto* suivants = r.fenetre<BoutonsEleves>();
    QVERIFY(suivants);
    cliquer(suivants->retourBtn);
    QVERIFY(r.flux.fenetreAccueil() && r.flux.fenetreAccueil()->isVisible());
}

} // namespace

class TestMaClasse : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The code is chosen at the first use, typed twice; then asked, and a wrong one refused.
    void leCodeOuvreMaClasse() {
        Run r;
        QVERIFY(r.flux.demarrer());
        auto fermerMaClasse = [] {
            QTimer::singleShot(0, [] {
                if (auto* w = qobject_cast<MaClasse*>(QApplication::activeModalWidget())) w->close();
            });
        };
        r.p.textesTapes = {QStringLiteral("12a4"), QStringLiteral("1234"), QStringLiteral("1235"),
                           QStringLiteral("2468"), QStringLiteral("2468")};
        fermerMaClasse();
        cliquer(r.flux.fenetreAccueil()->Command5);
        QCOMPARE(r.p.questionsTexte.size(), 5);
        QCOMPARE(r.p.messages.size(), 2); // not digits; not the same twice
        QVERIFY(r.p.textesTapes.empty());
        Classes classes(*r.carnet);
        QVERIFY(classes.codeDefini());
        QVERIFY(classes.verifierCode(QStringLiteral("2468")));

        // A wrong code three times: the window does not open.
        r.p.messages.clear();
        r.p.questionsTexte.clear();
        r.p.textesTapes = {QStringLiteral("1111"), QStringLiteral("2222"), QStringLiteral("3333")};
        bool ouverte = false;
        QTimer::singleShot(0, [&ouverte] {
            if (auto* w = qobject_cast<MaClasse*>(QApplication::activeModalWidget())) {
                ouverte = true;
                w->close();
            }
        });
        cliquer(r.flux.fenetreAccueil()->Command5);
        QCoreApplication::processEvents();
        QVERIFY(!ouverte);
        QCOMPARE(r.p.messages.size(), 3);
        QCOMPARE(r.p.messages.first().texte, QStringLiteral("Ce n'est pas le bon code."));
    }

    void uneClasseDeTrois() {
        Run r;
        faireLaClasse(r);
        QVERIFY(r.flux.demarrer());

        // Léa B. takes the past simple off and ticks the future.
        QList<int> premieres;
        jouerUnTour(r, QStringLiteral("Léa B."), [](choixtemps* t) {
            if (!t->boite(7)->isChecked()) cliquer(t->boite(7));
            if (t->boite(6)->isChecked()) cliquer(t->boite(6));
        }, &premieres);
        // Tom plays with the choices of a new pupil of the class.
        QList<int> tom;
        jouerUnTour(r, QStringLiteral("Tom"), {}, &tom);
        QCOMPARE(tom, premieres);
        // Léa B. comes back to her own.
        QList<int> retour;
        jouerUnTour(r, QStringLiteral("Léa B."), {}, &retour);
        QVERIFY(retour.contains(7));
        QVERIFY(!retour.contains(6));
        // Léa M. is another pupil.
        QList<int> autreLea;
        jouerUnTour(r, QStringLiteral("Léa M."), {}, &autreLea);
        QCOMPARE(autreLea, premieres);

        QCOMPARE(r.carnet->reponses(QStringLiteral("Léa B.")).size(), 2);
        QCOMPARE(r.carnet->reponses(QStringLiteral("Léa M.")).size(), 1);
        QCOMPARE(r.carnet->reponses(QStringLiteral("Tom")).size(), 1);
        for (const ReponseJugee& rep : r.carnet->toutes()) QCOMPARE(rep.niveau, QStringLiteral("CE1"));
        // The no-class mode's choices in the store were never touched.
        QVERIFY(r.magasin.lire(Magasin::sectionChoix, Magasin::cleNotion(18, 7)).isEmpty());
    }

    // The work of the week pre-fills the setup; locked, the tense window is not shown and
    // the exercises ask the code.
    void leTravailDeLaSemaine() {
        Run r;
        faireLaClasse(r);
        {
            Classes classes(*r.carnet);
            MaClasse w(r.ctx, classes);
            TravailDeLaSemaine* t = w.ouvrirTravail();
            QVERIFY(t);
            for (QCheckBox* b : t->tempsBox) b->setChecked(false);
            t->tempsBox[0]->setChecked(true); // présent
            t->tempsBox[2]->setChecked(true); // imparfait
            for (QCheckBox* b : t->groupesBox) b->setChecked(false);
            t->groupesBox[0]->setChecked(true);
            t->groupesBox[1]->setChecked(true);
            for (int k = 0; k < 19; ++k)
                t->exosListe->item(k)->setCheckState(k == 0 ? Qt::Checked : Qt::Unchecked);
            t->depuisEdit->setDate(QDate(2026, 12, 14));
            QCOMPARE(t->resumeLb->text(), QStringLiteral("à partir du lundi 14 décembre : présent "
                                                         "et imparfait, 1er et 2e groupes"));
            cliquer(t->enregistrerBtn);
            QVERIFY(w.travailLb->text().contains(QStringLiteral("présent et imparfait")));
        }
        QVERIFY(r.flux.demarrer());
        QList<int> cochees;
        jouerUnTour(r, QStringLiteral("Tom"), {}, &cochees);
        QCOMPARE(cochees, (QList<int>{0, 1, 6, 8}));

        // Locked: Tom's game starts with it, without the tense window.
        {
            Classes classes(*r.carnet);
            TravailSemaine t = classes.travaux(classes.classes().first().id).first();
            t.verrouille = true;
            QVERIFY(classes.ecrireTravail(t));
        }
        jouerUnTour(r, QStringLiteral("Tom"), {}, nullptr, false);
        QCOMPARE(r.etat.tempsJoueur[1], QStringLiteral("df"));
        QCOMPARE(r.etat.groupesJoueur[1], QStringLiteral("ab"));
        QCOMPARE(r.etat.exosJoueur[1], QStringLiteral("a"));

        // The exercise choice of a locked work asks the teacher's code: a wrong one leaves
        // the pupil on the pawns window.
        QTest::mousePress(r.flux.fenetreAccueil()->Picture2, Qt::LeftButton);
        QTest::mouseRelease(r.flux.fenetreAccueil()->Picture2, Qt::LeftButton);
        auto* boutons = r.fenetre<BoutonsEleves>();
        QVERIFY(boutons);
        cliquer(boutons->bouton(QStringLiteral("Tom")));
        cliquer(boutons->suiteBtn);
        cliquer(r.flux.fenetreNiveaux()->Command1);
        auto* pions = r.fenetre<param3>();
        QVERIFY(pions);
        r.p.textesTapes = {QStringLiteral("1111"), std::nullopt};
        cliquer(pions->Command3[0]);
        QVERIFY(!r.fenetre<choixExo>());
        QVERIFY(r.fenetre<param3>());
        QCOMPARE(r.p.messages.last().texte, QStringLiteral("Ce n'est pas le bon code."));
        r.p.textesTapes = {QStringLiteral("2468")};
        cliquer(r.fenetre<param3>()->Command3[0]);
        QVERIFY(r.fenetre<choixExo>());
    }

    // A class list of 25 pupils from the school's tools: shown before it is applied, then
    // the class holds them, in French order.
    void importerUneListe() {
        Run r;
        Classes classes(*r.carnet);
        MaClasse w(r.ctx, classes);
        r.p.textesTapes = {QStringLiteral("CM1 A")};
        w.nouvelleClasse();
        QByteArray csv = "\xEF\xBB\xBFINE;Nom;Pr\xC3\xA9nom;Date de naissance\r\n";
        const char* const prenoms[] = {"Lucas", "Emma", "Hugo", "Chloé", "Nathan", "Inès", "Louis",
                                       "Jade", "Gabriel", "Léa", "Arthur", "Manon", "Jules"};
        for (int i = 0; i < 25; ++i)
            csv += "123;NOM" + QByteArray::number(i) + ";" + QByteArray(prenoms[i % 13]) +
                   (i >= 13 ? QByteArray::number(i) : QByteArray()) + ";01/02/2017\r\n";
        QFile f(r.dossier.filePath(QStringLiteral("classe.csv")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(csv);
        f.close();
        r.p.fichiersAOuvrir = {f.fileName()};
        r.p.reponses = {true};
        w.importer();
        QVERIFY(!r.p.messages.isEmpty());
        QVERIFY2(r.p.messages.last().texte.startsWith(QStringLiteral("25 élèves seront ajoutés")),
                 qPrintable(r.p.messages.last().texte));
        QCOMPARE(w.elevesListe->count(), 25);
        QCOMPARE(w.nombreLb->text(), QStringLiteral("25 élèves"));
        QCOMPARE(w.elevesListe->item(0)->text(), QStringLiteral("Arthur"));
        // The same file again adds nobody.
        r.p.fichiersAOuvrir = {f.fileName()};
        w.importer();
        QCOMPARE(w.elevesListe->count(), 25);
        QVERIFY2(r.p.messages.last().texte.contains(QStringLiteral("25 existent déjà")),
                 qPrintable(r.p.messages.last().texte));
    }

    // A store of the version before classes, in the mode without a class: opened and read
    // as it was, nothing written by opening it, and the player's last choices offered again.
    void unMagasinDAvantSansClasse() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("zolma.ini"));
        QVERIFY(QFile::copy(QStringLiteral(TEMPOLINO_FIXTURES "/zolma-sans-classe.ini"), chemin));
        QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner);
        QFile avant(chemin);
        QVERIFY(avant.open(QIODevice::ReadOnly));
        const QByteArray octets = avant.readAll();
        avant.close();

        Run r;
        Magasin m(chemin);
        Contexte ctx{r.etat, r.q, r.p, m, r.erreurs, r.carnet.get()};
        FluxEcrans flux(ctx);
        QVERIFY(flux.demarrer());
        QTest::mousePress(flux.fenetreAccueil()->Picture2, Qt::LeftButton);
        QTest::mouseRelease(flux.fenetreAccueil()->Picture2, Qt::LeftButton);
        auto* noms = qobject_cast<parametres*>(flux.fenetreReglage());
        QVERIFY(noms && noms->isVisible());
        QCOMPARE(noms->Text1[0]->text(), QStringLiteral("Zoé"));
        QFile apres(chemin);
        QVERIFY(apres.open(QIODevice::ReadOnly));
        QCOMPARE(apres.readAll(), octets);
        cliquer(noms->Command1);
        QVERIFY(flux.fenetreNiveaux() && flux.fenetreNiveaux()->isVisible());
        QCOMPARE(flux.fenetreNiveaux()->Slider1[1]->value(), 3);
        cliquer(flux.fenetreNiveaux()->Command1);
        auto* temps = qobject_cast<choixtemps*>(flux.fenetreReglage());
        QVERIFY(temps && temps->isVisible());
        QList<int> cochees;
        for (int a = 0; a < 18; ++a)
            if (temps->boite(a)->isChecked()) cochees << a;
        QCOMPARE(cochees, (QList<int>{0, 1, 5, 6, 8}));
        QVERIFY(temps->revoirBox->isChecked());
    }
};

QTEST_MAIN(TestMaClasse)
#include "tst_maClasse.moc"
