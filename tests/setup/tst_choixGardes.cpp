// What the teacher chooses in the setup is kept and leads somewhere: a group ticked again
// comes back with its verbs, exercises 11 and 19 need two groups that have verbs, going
// back from the pawns window keeps the choices, and a selection the board could never draw
// from is refused at game start. Everything goes through the real windows of the flow.
#include "app/FluxEcrans.h"
#include "board/tempolino.h"
#include "exercises/e11_verbes_du_groupe/exercice11.h"
#include "exercises/e19_groupe_du_verbe/exercice19.h"
#include "help/Contexte.h"
#include "help/imprimerc.h"
#include "setup/Parametrage.h"
#include "setup/choixExo.h"
#include "setup/choixtemps.h"
#include "setup/groupe20.h"
#include "setup/param3.h"
#include "setup/parametres.h"
#include "state/PlateformeScriptee.h"
#include "state/ui/ZoneCliquable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

using Liste = QList<int>;

namespace {
// One run of the program on a store of its own.
struct Run {
    EtatJeu etat;
    Question q;
    PlateformeScriptee p;
    Magasin magasin;
    imprimerc erreurs{p};
    Contexte ctx{etat, q, p, magasin, erreurs};
    FluxEcrans flux{ctx};
    QSignalSpy lancee{&flux, &FluxEcrans::partieLancee};

    explicit Run(const QString& fichier) : magasin(fichier) {
        etat.cheminAppli = QCoreApplication::applicationDirPath();
        flux.ouvrirAccueil();
        QTest::mousePress(flux.fenetreAccueil()->Picture2, Qt::LeftButton);
        QTest::mouseRelease(flux.fenetreAccueil()->Picture2, Qt::LeftButton);
    }

    template <typename F> F* fenetre() {
        auto* f = qobject_cast<F*>(flux.fenetreReglage());
        if (f && !f->isVisible()) return nullptr;
        return f;
    }
    QStringList textesDesMessages() const {
        QStringList t;
        for (const auto& m : p.messages)
            t << m.texte;
        return t;
    }
};

void cliquer(QAbstractButton* b) {
    QVERIFY(b->isVisibleTo(b->window()));
    QVERIFY(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Ticks or unticks a box by a click, as the pupil would.
void mettre(QAbstractButton* b, bool coche) {
    if (b->isChecked() != coche) cliquer(b);
    QCOMPARE(b->isChecked(), coche);
}

// Names window with one player, then the levels window confirmed at the given level.
choixtemps* jusquAuxTemps(Run& r, int niveau) {
    auto* noms = r.fenetre<parametres>();
    if (!noms) return nullptr;
    noms->Text1[0]->setText(QStringLiteral("Léa")); // keyClicks types ASCII only
    QTest::mouseClick(noms->Command1, Qt::LeftButton);
    Parametrage* niveaux = r.flux.fenetreNiveaux();
    if (!niveaux || !niveaux->isVisible()) return nullptr;
    niveaux->Slider1[1]->setValue(niveau);
    QTest::mouseClick(niveaux->Command1, Qt::LeftButton);
    return r.fenetre<choixtemps>();
}

// In the exercise window: exactly these exercises (numbers 1..19), then "&Suite".
void choisirExercices(Run& r, const Liste& numeros) {
    auto* pions = r.fenetre<param3>();
    QVERIFY(pions);
    cliquer(pions->Command3[0]);
    auto* exercices = r.fenetre<choixExo>();
    QVERIFY(exercices);
    cliquer(exercices->Command3);
    for (int n : numeros)
        mettre(exercices->Check1[size_t(n - 1)], true);
    cliquer(exercices->Command1);
    QVERIFY(r.fenetre<param3>());
}

void demarrer(param3* pions) {
    QTest::mousePress(pions->Picture1, Qt::LeftButton);
    QTest::mouseRelease(pions->Picture1, Qt::LeftButton);
}

// The tense and mode boxes of the tense window (notions 6..16) set to exactly these.
void garderTemps(choixtemps* temps, const Liste& notions) {
    for (int a = 6; a <= 16; ++a)
        mettre(temps->boite(a), notions.contains(a));
}
} // namespace

class TestChoixGardes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void groupeRecocheRetrouveSesVerbes_data();
    void groupeRecocheRetrouveSesVerbes();
    void onzeEtDixNeufSelonLesGroupesGarnis_data();
    void onzeEtDixNeufSelonLesGroupesGarnis();
    void fermerLesPionsGardeLesChoix();
    void selectionImpossibleRefusee_data();
    void selectionImpossibleRefusee();

private:
    QTemporaryDir dossier_;
    int numero_ = 0;
    QString fichier() { return dossier_.filePath(QStringLiteral("run%1.ini").arg(++numero_)); }
};

void TestChoixGardes::groupeRecocheRetrouveSesVerbes_data() {
    QTest::addColumn<bool>("reutiliser");
    QTest::addColumn<Liste>("famillesGardees"); // second-group families before unticking
    QTest::addColumn<Liste>("attendues");       // the boxes shown after ticking again
    // ADO: both second-group families are the level's.
    QTest::newRow("par défaut, sélection de l'élève") << false << Liste{1} << Liste{1};
    QTest::newRow("comme la dernière fois, sélection de l'élève") << true << Liste{1} << Liste{1};
    QTest::newRow("par défaut, aucune famille: celles du niveau") << false << Liste{} << Liste{0, 1};
    QTest::newRow("comme la dernière fois, aucune famille: celles du niveau")
        << true << Liste{} << Liste{0, 1};
}

void TestChoixGardes::groupeRecocheRetrouveSesVerbes() {
    QFETCH(bool, reutiliser);
    QFETCH(Liste, famillesGardees);
    QFETCH(Liste, attendues);
    Run r(fichier());
    choixtemps* temps = jusquAuxTemps(r, 6);
    QVERIFY(temps);
    if (reutiliser) {
        // A game was set up before: its choices are stored and may be reused, as the board
        // allows once it has opened.
        cliquer(temps->Command2);
        r.fenetre<param3>()->close();
        r.magasin.ecrire(Magasin::sectionParametres, Magasin::cleUtilisation(1), "1");
        cliquer(r.fenetre<choixtemps>()->Retour);
        Parametrage* niveaux = r.flux.fenetreNiveaux();
        QVERIFY(niveaux->isVisible());
        QVERIFY(!niveaux->parDefaut());
        cliquer(niveaux->Command1);
        temps = r.fenetre<choixtemps>();
        QVERIFY(temps);
    }
    QCOMPARE(r.magasin.lire(Magasin::sectionParametres, Magasin::cleUtilisation(1)).isEmpty(),
             !reutiliser);

    // The second group's families as the pupil wants them.
    cliquer(temps->boutonGroupe(2));
    auto* verbes = r.fenetre<groupe20>();
    QVERIFY(verbes);
    for (int k = 0; k <= 1; ++k)
        mettre(verbes->boite(k), famillesGardees.contains(k));
    cliquer(verbes->Retour);
    temps = r.fenetre<choixtemps>();
    QVERIFY(temps);

    // Unticked, then ticked again.
    mettre(temps->boite(1), false);
    QVERIFY(!temps->boutonGroupe(2)->isEnabled());
    mettre(temps->boite(1), true);
    cliquer(temps->boutonGroupe(2));
    verbes = r.fenetre<groupe20>();
    QVERIFY(verbes);
    for (int k = 0; k <= 1; ++k)
        QCOMPARE(verbes->boite(k)->isChecked(), attendues.contains(k));
    cliquer(verbes->Retour);

    // The group counts again: "&Suite" goes on, and the game draws from its verbes.
    temps = r.fenetre<choixtemps>();
    QVERIFY(temps);
    // The other groups have nothing: only the second group can give a verb.
    mettre(temps->boite(0), false);
    mettre(temps->boite(2), false);
    cliquer(temps->Command2);
    QCOMPARE(r.textesDesMessages(), QStringList());
    auto* pions = r.fenetre<param3>();
    QVERIFY(pions);
    demarrer(pions);
    QCOMPARE(r.lancee.count(), 1);
    QString attendu;
    if (attendues.contains(0)) attendu += QStringLiteral("a");
    if (attendues.contains(1)) attendu += QString(8, QLatin1Char('b'));
    QCOMPARE(r.etat.verbesGroupe2[1], attendu);
}

void TestChoixGardes::onzeEtDixNeufSelonLesGroupesGarnis_data() {
    QTest::addColumn<Liste>("groupes");     // ticked groups 1..3
    QTest::addColumn<Liste>("groupesVides"); // of those, the ones left without a family
    QTest::addColumn<bool>("disponibles");
    QTest::newRow("deux groupes garnis") << Liste{1, 2} << Liste{} << true;
    QTest::newRow("deux groupes dont un sans verbe") << Liste{1, 2} << Liste{2} << false;
    QTest::newRow("trois groupes dont un sans verbe") << Liste{1, 2, 3} << Liste{2} << true;
    QTest::newRow("trois groupes dont deux sans verbe") << Liste{1, 2, 3} << Liste{2, 3} << false;
    QTest::newRow("un groupe") << Liste{3} << Liste{} << false;
}

void TestChoixGardes::onzeEtDixNeufSelonLesGroupesGarnis() {
    QFETCH(Liste, groupes);
    QFETCH(Liste, groupesVides);
    QFETCH(bool, disponibles);
    Run r(fichier());
    choixtemps* temps = jusquAuxTemps(r, 6);
    QVERIFY(temps);
    for (int g : groupesVides) {
        cliquer(temps->boutonGroupe(g));
        auto* verbes = qobject_cast<ChoixFamilles*>(r.flux.fenetreReglage());
        QVERIFY(verbes && verbes->isVisible());
        for (int k = Familles::premier(g); k <= Familles::dernier(g); ++k)
            mettre(verbes->boite(k), false);
        cliquer(verbes->Retour);
        temps = r.fenetre<choixtemps>();
        QVERIFY(temps);
    }
    for (int g = 1; g <= 3; ++g)
        mettre(temps->boite(g - 1), groupes.contains(g));
    cliquer(temps->Command2);
    QCOMPARE(r.textesDesMessages(), QStringList());

    auto* pions = r.fenetre<param3>();
    QVERIFY(pions);
    cliquer(pions->Command3[0]);
    auto* exercices = r.fenetre<choixExo>();
    QVERIFY(exercices);
    for (int k : {10, 18}) {
        QCOMPARE(exercices->Check1[size_t(k)]->isEnabled(), disponibles);
        QCOMPARE(exercices->Check1[size_t(k)]->isChecked(), disponibles);
    }
    if (!disponibles) return;

    // Played, they ask only about groups that have verbs.
    cliquer(exercices->Command3);
    mettre(exercices->Check1[10], true);
    mettre(exercices->Check1[18], true);
    cliquer(exercices->Command1);
    demarrer(r.fenetre<param3>());
    QCOMPARE(r.lancee.count(), 1);
    QStringList garnis;
    const std::array<const char*, 3> noms{"1 er groupe", "2 ème groupe", "3 ème groupe"};
    for (int g : groupes)
        if (!groupesVides.contains(g)) garnis << QString::fromUtf8(noms[size_t(g - 1)]);
    for (int essai = 0; essai < 6; ++essai) {
        exercice19 dixNeuf(r.ctx);
        QStringList offerts;
        for (int i = 0; i < dixNeuf.choixPron->count(); ++i)
            offerts << dixNeuf.choixPron->itemText(i);
        QCOMPARE(offerts, garnis);
        exercice11 onze(r.ctx);
        QVERIFY(!groupesVides.contains(onze.groupeCible().at(0).unicode() - 'a' + 1));
    }
}

void TestChoixGardes::fermerLesPionsGardeLesChoix() {
    Run r(fichier());
    choixtemps* temps = jusquAuxTemps(r, 6);
    QVERIFY(temps);
    mettre(temps->boite(7), false);  // no future
    mettre(temps->boite(10), false); // no passé simple
    mettre(temps->boite(17), false); // no pronominal verbs
    cliquer(temps->Command2);
    choisirExercices(r, Liste{1, 4, 13});

    // The pawns window's close box leads back to the tense window as it was left; from
    // there "Retour" goes to the levels, and confirming them again shows it unchanged.
    r.fenetre<param3>()->close();
    temps = r.fenetre<choixtemps>();
    QVERIFY(temps);
    QVERIFY(!temps->boite(7)->isChecked());
    QVERIFY(!temps->boite(10)->isChecked());
    cliquer(temps->Retour);
    Parametrage* niveaux = r.flux.fenetreNiveaux();
    QVERIFY(niveaux->isVisible());
    cliquer(niveaux->Command1);
    temps = r.fenetre<choixtemps>();
    QVERIFY(temps);
    QVERIFY(temps->boite(6)->isChecked());
    QVERIFY(!temps->boite(7)->isChecked());
    QVERIFY(!temps->boite(10)->isChecked());
    QVERIFY(!temps->boite(17)->isChecked());
    QVERIFY(temps->boite(9)->isChecked());
    cliquer(temps->Command2);
    auto* pions = r.fenetre<param3>();
    QVERIFY(pions);
    cliquer(pions->Command3[0]);
    auto* exercices = r.fenetre<choixExo>();
    QVERIFY(exercices);
    for (int k = 0; k < 19; ++k)
        QCOMPARE(exercices->Check1[size_t(k)]->isChecked(), k == 0 || k == 3 || k == 12);
    cliquer(exercices->Command1);
    demarrer(r.fenetre<param3>());
    QCOMPARE(r.lancee.count(), 1);
    QCOMPARE(r.etat.exosJoueur[1], QStringLiteral("adm"));
    QVERIFY(!r.etat.tempsJoueur[1].contains(QLatin1Char('e')));
    QVERIFY(!r.etat.tempsJoueur[1].contains(QLatin1Char('h')));

    // A new level is a new start: its defaults come back. (Moving the slider with the
    // mouse switches to "Par défaut", or the choices of the game played would be reused.)
    r.flux.ouvrirNiveaux();
    QTest::mouseClick(niveaux->Slider1[1], Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(niveaux->parDefaut());
    niveaux->Slider1[1]->setValue(5);
    cliquer(niveaux->Command1);
    temps = r.fenetre<choixtemps>();
    QVERIFY(temps);
    QVERIFY(temps->boite(7)->isChecked());
    QVERIFY(temps->boite(10)->isChecked());
}

void TestChoixGardes::selectionImpossibleRefusee_data() {
    QTest::addColumn<Liste>("exercices");
    QTest::addColumn<Liste>("temps"); // tense notions 6..16 kept at the end
    QTest::addColumn<QString>("refus");
    const QString fin = QStringLiteral(
        "\r\n\r\n Ferme cette fenêtre et coche d'autres temps, ou clique sur « Choix des "
        "exercices » pour en choisir d'autres.");
    QTest::newRow("13 et l'impératif seul")
        << Liste{13} << Liste{14}
        << QStringLiteral("Avec les temps choisis pour Léa, aucun de ses exercices ne peut être "
                          "posé :\r\n l'exercice 13 ne se pose pas à l'impératif.") +
               fin;
    // The notions already make 8 and 9 unavailable (black): nothing is left to draw.
    QTest::newRow("8 et 9 et l'impératif seul")
        << Liste{8, 9} << Liste{14}
        << QStringLiteral("Il n'y a aucun exercice de choisi pour Léa !\r\n\r\n Clique sur "
                          "« Choix des exercices ».");
    QTest::newRow("8, 9, 13 et l'impératif seul")
        << Liste{8, 9, 13} << Liste{14}
        << QStringLiteral("Avec les temps choisis pour Léa, aucun de ses exercices ne peut être "
                          "posé :\r\n l'exercice 13 ne se pose pas à l'impératif.") +
               fin;
    QTest::newRow("5 et des temps simples")
        << Liste{5} << Liste{6, 7, 8}
        << QStringLiteral("Il n'y a aucun exercice de choisi pour Léa !\r\n\r\n Clique sur "
                          "« Choix des exercices ».");
    QTest::newRow("13 à l'impératif et au présent") << Liste{13} << Liste{6, 14} << QString();
    QTest::newRow("1 et 13 à l'impératif seul") << Liste{1, 13} << Liste{14} << QString();
    QTest::newRow("5 et 13 au passé composé") << Liste{5, 13} << Liste{9} << QString();
}

void TestChoixGardes::selectionImpossibleRefusee() {
    QFETCH(Liste, exercices);
    QFETCH(Liste, temps);
    QFETCH(QString, refus);
    Run r(fichier());
    choixtemps* fenetreTemps = jusquAuxTemps(r, 6);
    QVERIFY(fenetreTemps);
    // First every tense, so that every exercise can be chosen...
    cliquer(fenetreTemps->Command2);
    choisirExercices(r, exercices);
    // ...then back through the levels to the tenses of the row.
    r.fenetre<param3>()->close();
    cliquer(r.flux.fenetreNiveaux()->Command1);
    fenetreTemps = r.fenetre<choixtemps>();
    QVERIFY(fenetreTemps);
    garderTemps(fenetreTemps, temps);
    cliquer(fenetreTemps->Command2);
    auto* pions = r.fenetre<param3>();
    QVERIFY(pions);
    r.p.messages.clear();

    demarrer(pions);
    if (refus.isEmpty()) {
        QCOMPARE(r.textesDesMessages(), QStringList());
        QCOMPARE(r.lancee.count(), 1);
        QVERIFY(r.flux.fenetrePlateau());
        return;
    }
    QCOMPARE(r.textesDesMessages(), QStringList{refus});
    QCOMPARE(r.p.messages.first().titre, QStringLiteral("Attention"));
    QCOMPARE(r.lancee.count(), 0);
    QVERIFY(!r.flux.fenetrePlateau());
    QVERIFY(pions->isVisible());
}

QTEST_MAIN(TestChoixGardes)
#include "tst_choixGardes.moc"
