// Going back through the setup as a pupil does: Escape or "Retour" in each window leads to
// the one before with its choices as they were, and coming forward again finds the ones
// just left; the names window gives the welcome window back. Then the choices that explain
// themselves: the levels named under the slider, a refused exercise that says why, and the
// colours' legends.
#include "PartieDeTest.h"

#include "setup/DefautsNiveau.h"
#include "setup/DisponibiliteExos.h"
#include "setup/Notions.h"
#include "setup/groupe10.h"
#include "setup/groupe20.h"
#include "setup/Apparence.h"

#include <QLabel>
#include <QStyle>
#include <QStyleOptionSlider>
#include <functional>

namespace {
// The welcome window's start button.
void commencer(PartieDeTest& r) {
    QTest::mousePress(r.flux.fenetreAccueil()->Picture2, Qt::LeftButton);
    QTest::mouseRelease(r.flux.fenetreAccueil()->Picture2, Qt::LeftButton);
}

// From the welcome window to the levels, with these names confirmed.
Parametrage* jusquAuxNiveaux(PartieDeTest& r, const QStringList& noms) {
    if (!r.flux.fenetreAccueil()) r.flux.demarrer();
    commencer(r);
    auto* f = r.fenetre<parametres>();
    if (!f) return nullptr;
    if (noms.size() == 2) cliquer(f->Option1[2]);
    for (int i = 0; i < noms.size(); ++i) {
        f->Text1[size_t(i)]->clear();
        QTest::keyClicks(f->Text1[size_t(i)], noms[i]);
    }
    cliquer(f->Command1);
    Parametrage* n = r.flux.fenetreNiveaux();
    return n && n->isVisible() ? n : nullptr;
}

// The levels confirmed at CE2 for everyone: the tense window of player 1.
choixtemps* jusquAuxTemps(PartieDeTest& r, const QStringList& noms) {
    Parametrage* n = jusquAuxNiveaux(r, noms);
    if (!n) return nullptr;
    n->Slider1[1]->setValue(3);
    n->Slider1[2]->setValue(3);
    cliquer(n->Command1);
    return r.fenetre<choixtemps>();
}

// Every tense window confirmed: the pawns window.
param3* jusquAuxPions(PartieDeTest& r, const QStringList& noms) {
    if (!jusquAuxTemps(r, noms)) return nullptr;
    for (int i = 0; i < noms.size(); ++i) {
        auto* t = r.fenetre<choixtemps>();
        if (!t) return nullptr;
        cliquer(t->Command2);
    }
    return r.fenetre<param3>();
}

// The exercise window of a pupil who chose the present alone: no compound tense, no
// future, no participle, no infinitive.
choixExo* exercicesAuPresentSeul(PartieDeTest& r) {
    choixtemps* t = jusquAuxTemps(r, {QStringLiteral("Ana")});
    if (!t) return nullptr;
    for (int a = Notions::premierTemps; a <= Notions::dernierTemps; ++a)
        if (t->boite(a)->isChecked() != (a == Notions::premierTemps)) cliquer(t->boite(a));
    for (int a = 3; a <= 5; ++a)
        if (t->boite(a)->isChecked()) cliquer(t->boite(a));
    cliquer(t->Command2);
    auto* p = r.fenetre<param3>();
    if (!p) return nullptr;
    cliquer(p->Command3[0]);
    return r.fenetre<choixExo>();
}

void retourner(QDialog* fenetre, QAbstractButton* bouton, bool echap) {
    if (echap)
        QTest::keyClick(fenetre, Qt::Key_Escape);
    else
        cliquer(bouton);
}

QString titre(PartieDeTest& r) {
    return r.flux.fenetreReglage() ? r.flux.fenetreReglage()->windowTitle() : QString();
}

// One window of the flow to go back from: how to reach it and change something there, the
// window that must come back and what it must show, and what must be found again on
// coming forward.
struct Etape {
    const char* nom;
    std::function<void(PartieDeTest&, bool echap)> essayer;
};

// Imparfait, a box a CE2 pupil has ticked from the start.
constexpr int imparfait = 8;

const std::array<Etape, 6> etapes{{
    {"niveaux",
     [](PartieDeTest& r, bool echap) {
         Parametrage* n = jusquAuxNiveaux(r, {QStringLiteral("Ana")});
         QVERIFY(n);
         n->Slider1[1]->setValue(4);
         cliquer(n->Option1[1]);
         retourner(n, n->Retour, echap);
         QVERIFY(!n->isVisible());
         auto* noms = r.fenetre<parametres>();
         QVERIFY(noms);
         QCOMPARE(noms->Text1[0]->text(), QStringLiteral("Ana"));
         // Nothing of the levels was confirmed.
         QCOMPARE(r.magasin.lire(Magasin::sectionReglages, Magasin::cleSouvslid(1)), QString());
         cliquer(noms->Command1);
         QVERIFY(n->isVisible());
         QCOMPARE(n->Slider1[1]->value(), 4);
         QCOMPARE(n->Label1[1]->text(), QStringLiteral("CM1"));
         QVERIFY(n->Option1[1]->isChecked());
     }},
    {"temps du joueur 1",
     [](PartieDeTest& r, bool echap) {
         choixtemps* t = jusquAuxTemps(r, {QStringLiteral("Ana")});
         QVERIFY(t);
         QVERIFY(t->boite(imparfait)->isChecked());
         cliquer(t->boite(imparfait));
         retourner(t, t->Retour, echap);
         Parametrage* n = r.flux.fenetreNiveaux();
         QVERIFY(n->isVisible());
         QVERIFY(!r.fenetre<choixtemps>());
         QCOMPARE(n->Slider1[1]->value(), 3);
         QCOMPARE(r.etat.notionsChoisies[1][imparfait], 1);
         cliquer(n->Command1);
         t = r.fenetre<choixtemps>();
         QVERIFY(t);
         QVERIFY(!t->boite(imparfait)->isChecked());
         QVERIFY(t->boite(imparfait - 1)->isChecked());
     }},
    {"temps du joueur 2",
     [](PartieDeTest& r, bool echap) {
         choixtemps* t = jusquAuxTemps(r, {QStringLiteral("Ana"), QStringLiteral("Paul")});
         QVERIFY(t);
         cliquer(t->boite(imparfait)); // Ana: no imperfect, confirmed
         cliquer(t->Command2);
         t = r.fenetre<choixtemps>();
         QVERIFY(t);
         QCOMPARE(t->Label20->text(), QStringLiteral("Paul"));
         QVERIFY(t->boite(imparfait)->isChecked());
         cliquer(t->boite(imparfait - 1)); // Paul: no future, not confirmed
         retourner(t, t->Retour, echap);
         // Player 2's first window leads back to player 1's last one, as she confirmed it.
         t = r.fenetre<choixtemps>();
         QVERIFY(t);
         QCOMPARE(r.etat.joueurCourant, 1);
         QCOMPARE(t->Label20->text(), QStringLiteral("Ana"));
         QVERIFY(titre(r).endsWith(QStringLiteral("Ana")));
         QVERIFY(!t->boite(imparfait)->isChecked());
         QVERIFY(t->boite(imparfait - 1)->isChecked());
         cliquer(t->Command2);
         t = r.fenetre<choixtemps>();
         QVERIFY(t);
         QCOMPARE(t->Label20->text(), QStringLiteral("Paul"));
         QVERIFY(!t->boite(imparfait - 1)->isChecked());
         QVERIFY(t->boite(imparfait)->isChecked());
     }},
    {"pions",
     [](PartieDeTest& r, bool echap) {
         param3* p = jusquAuxPions(r, {QStringLiteral("Ana"), QStringLiteral("Paul")});
         QVERIFY(p);
         retourner(p, p->Retour, echap);
         // The last player's tenses.
         auto* t = r.fenetre<choixtemps>();
         QVERIFY(t);
         QCOMPARE(t->Label20->text(), QStringLiteral("Paul"));
         QVERIFY(t->boite(imparfait)->isChecked());
         cliquer(t->Command2);
         QVERIFY(r.fenetre<param3>());
     }},
    {"exercices",
     [](PartieDeTest& r, bool echap) {
         param3* p = jusquAuxPions(r, {QStringLiteral("Ana")});
         QVERIFY(p);
         cliquer(p->Command3[0]);
         auto* e = r.fenetre<choixExo>();
         QVERIFY(e);
         QVERIFY(e->Check1[0]->isChecked());
         const std::array<int, 19> avant = r.etat.choixExos[1];
         const QString stocke = r.magasin.lire(Magasin::sectionChoix, Magasin::cleExo(18, 0));
         cliquer(e->Check1[0]);
         cliquer(e->Check1[1]);
         retourner(e, e->Retour, echap);
         p = r.fenetre<param3>();
         QVERIFY(p);
         // The game would start with the choices confirmed before.
         QCOMPARE(r.etat.choixExos[1], avant);
         QCOMPARE(r.magasin.lire(Magasin::sectionChoix, Magasin::cleExo(18, 0)), stocke);
         cliquer(p->Command3[0]);
         e = r.fenetre<choixExo>();
         QVERIFY(e);
         QVERIFY(!e->Check1[0]->isChecked());
         QCOMPARE(e->Check1[1]->isChecked(), avant[1] != 1);
     }},
    {"verbes du premier groupe",
     [](PartieDeTest& r, bool echap) {
         choixtemps* t = jusquAuxTemps(r, {QStringLiteral("Ana")});
         QVERIFY(t);
         cliquer(t->boite(imparfait));
         cliquer(t->Command1);
         auto* v = r.fenetre<groupe10>();
         QVERIFY(v);
         cliquer(v->ToutSelectionner);
         retourner(v, v->Retour, echap);
         t = r.fenetre<choixtemps>();
         QVERIFY(t);
         // The tense window as the pupil left it for the verbs, and the verbs ticked.
         QVERIFY(!t->boite(imparfait)->isChecked());
         QCOMPARE(Familles::codes(r.etat, 1, 1).size(), Familles::dernier(1) - Familles::premier(1) + 1);
     }},
}};
} // namespace

class TestRetour : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nomsRendentLAccueil_data();
    void nomsRendentLAccueil();
    void retourGardeLesChoix_data();
    void retourGardeLesChoix();
    void curseurDesNiveaux_data();
    void curseurDesNiveaux();
    void exerciceRefuseDitPourquoi_data();
    void exerciceRefuseDitPourquoi();
    void chaqueRefusASaRaison();
    void legendeDesExercices();
    void legendeDesVerbes_data();
    void legendeDesVerbes();
};

void TestRetour::nomsRendentLAccueil_data() {
    QTest::addColumn<bool>("echap");
    QTest::newRow("Échap") << true;
    QTest::newRow("case de fermeture") << false;
}

void TestRetour::nomsRendentLAccueil() {
    QFETCH(bool, echap);
    PartieDeTest r;
    r.magasin.ecrire(Magasin::sectionParametres, Magasin::cleNom(1), QStringLiteral("Marie"));
    QVERIFY(r.flux.demarrer());
    commencer(r);
    auto* noms = r.fenetre<parametres>();
    QVERIFY(noms);
    QVERIFY(noms->windowFlags() & Qt::WindowCloseButtonHint);
    cliquer(noms->Option1[2]);
    noms->Text1[0]->clear();
    QTest::keyClicks(noms->Text1[0], "Zoe");
    QTest::keyClicks(noms->Text1[1], "Luc");
    if (echap)
        QTest::keyClick(noms, Qt::Key_Escape);
    else
        noms->close();

    QVERIFY(!r.fenetre<parametres>());
    QVERIFY(r.flux.fenetreAccueil() && r.flux.fenetreAccueil()->isVisible());
    QVERIFY(!r.flux.fenetreNiveaux());
    // Nothing half-typed became a player.
    QCOMPARE(r.magasin.lire(Magasin::sectionParametres, Magasin::cleNom(1)), QStringLiteral("Marie"));
    QCOMPARE(r.magasin.lire(Magasin::sectionParametres, Magasin::cleNom(2)), QString());
    QCOMPARE(r.etat.nbJoueurs, 1);

    commencer(r);
    noms = r.fenetre<parametres>();
    QVERIFY(noms);
    QCOMPARE(noms->Text1[0]->text(), QStringLiteral("Marie"));
    QVERIFY(noms->Option1[1]->isChecked());
}

void TestRetour::retourGardeLesChoix_data() {
    QTest::addColumn<int>("etape");
    QTest::addColumn<bool>("echap");
    for (size_t i = 0; i < etapes.size(); ++i) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Retour").arg(QLatin1String(etapes[i].nom))))
            << int(i) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, Échap").arg(QLatin1String(etapes[i].nom))))
            << int(i) << true;
    }
}

void TestRetour::retourGardeLesChoix() {
    QFETCH(int, etape);
    QFETCH(bool, echap);
    PartieDeTest r;
    etapes[size_t(etape)].essayer(r, echap);
}

void TestRetour::curseurDesNiveaux_data() {
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<int>("niveau");
    QTest::newRow("nouveau joueur") << QString() << 1;
    QTest::newRow("CM1 la dernière fois") << QStringLiteral(" 4") << 4;
    QTest::newRow("ADO la dernière fois") << QStringLiteral(" 6") << 6;
    QTest::newRow("valeur abîmée") << QStringLiteral("zz") << 1;
    QTest::newRow("hors des niveaux") << QStringLiteral(" 9") << 1;
}

void TestRetour::curseurDesNiveaux() {
    QFETCH(QString, stocke);
    QFETCH(int, niveau);
    PartieDeTest r;
    if (!stocke.isEmpty())
        r.magasin.ecrire(Magasin::sectionReglages, Magasin::cleSouvslid(1), stocke);
    Parametrage* n = jusquAuxNiveaux(r, {QStringLiteral("Ana")});
    QVERIFY(n);
    QSlider* s = n->Slider1[1];
    QCOMPARE(s->value(), niveau);
    QCOMPARE(n->Label1[1]->text(), DefautsNiveau::nomNiveau(niveau));
    // Each level's name stands under the handle when the slider is on that level.
    const QStringList noms{"CP", "CE1", "CE2", "CM1", "CM2", "ADO"};
    for (int v = 1; v <= 6; ++v) {
        QLabel* g = n->Graduation[1][size_t(v)];
        QVERIFY(g->isVisible());
        QCOMPARE(g->text(), noms[v - 1]);
        QVERIFY2(g->fontMetrics().horizontalAdvance(g->text()) <= g->width(), qPrintable(g->text()));
        s->setValue(v);
        QStyleOptionSlider o;
        o.initFrom(s);
        o.orientation = s->orientation();
        o.minimum = s->minimum();
        o.maximum = s->maximum();
        o.sliderPosition = o.sliderValue = v;
        o.tickPosition = s->tickPosition();
        o.tickInterval = s->tickInterval();
        const QRect poignee = s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, s);
        const int milieu = s->mapTo(n, poignee.center()).x();
        const QRect place(g->mapTo(n, QPoint(0, 0)), g->size());
        QVERIFY2(milieu >= place.left() + place.width() / 4 && milieu <= place.right() - place.width() / 4,
                 qPrintable(QStringLiteral("%1: poignée à %2, nom de %3 à %4").arg(noms[v - 1]).arg(milieu)
                                .arg(place.left()).arg(place.right())));
        QVERIFY(place.top() >= s->mapTo(n, QPoint(0, s->height())).y());
    }
}

void TestRetour::exerciceRefuseDitPourquoi_data() {
    QTest::addColumn<int>("exercice");
    QTest::addColumn<QString>("message");
    QTest::newRow("5") << 5
                       << QStringLiteral("L'exercice 5 demande un temps composé : coche le passé "
                                         "composé, le plus-que-parfait, le futur antérieur ou le "
                                         "passé antérieur dans le choix des temps.");
    QTest::newRow("16") << 16
                        << QStringLiteral("L'exercice 16 demande le présent, le futur et "
                                          "l'imparfait ou le passé composé : coche-les dans le "
                                          "choix des temps.");
    QTest::newRow("6") << 6
                       << QStringLiteral("L'exercice 6 demande le participe passé : coche "
                                         "« Participe passé » dans le choix des temps.");
}

void TestRetour::exerciceRefuseDitPourquoi() {
    QFETCH(int, exercice);
    QFETCH(QString, message);
    PartieDeTest r;
    choixExo* e = exercicesAuPresentSeul(r);
    QVERIFY(e);
    QCheckBox* b = e->Check1[size_t(exercice - 1)];
    QVERIFY(!b->isEnabled());
    QVERIFY(r.p.messages.isEmpty());
    cliquer(b);
    QCOMPARE(r.p.messages.size(), 1);
    QCOMPARE(r.p.messages[0].texte, message);
    QCOMPARE(r.p.messages[0].titre, QStringLiteral("Exercice non disponible"));
    QVERIFY(!b->isChecked());
    QCOMPARE(b->toolTip(), message);
    // A box that can be ticked says nothing.
    cliquer(e->Check1[1]);
    QCOMPARE(r.p.messages.size(), 1);
}

void TestRetour::chaqueRefusASaRaison() {
    // With nothing chosen every exercise that can be refused is: each must say why, and an
    // exercise always offered has nothing to explain.
    const std::array<int, 21> rien{};
    for (int numero = 1; numero <= 19; ++numero) {
        const bool refusable = !DisponibiliteExos::disponible(numero, rien, QStringLiteral("c"), QString());
        const QString raison = DisponibiliteExos::raison(numero);
        QVERIFY2(raison.isEmpty() != refusable, qPrintable(QString::number(numero)));
        if (refusable)
            QVERIFY(raison.startsWith(QStringLiteral("L'exercice %1 ").arg(numero)));
    }
}

void TestRetour::legendeDesExercices() {
    PartieDeTest r;
    choixExo* e = exercicesAuPresentSeul(r);
    QVERIFY(e);
    // Find one box of each look, and the legend line that speaks of its colour.
    QCheckBox* coche = nullptr;
    QCheckBox* decoche = nullptr;
    QCheckBox* impossible = nullptr;
    for (QCheckBox* b : e->Check1) {
        if (!b->isEnabled()) impossible = b;
        else if (b->isChecked()) coche = b;
        else decoche = b;
    }
    if (!decoche) {
        cliquer(coche);
        decoche = coche;
        coche = nullptr;
        for (QCheckBox* b : e->Check1)
            if (b->isEnabled() && b->isChecked()) coche = b;
    }
    QVERIFY(coche && decoche && impossible);
    const std::array<QCheckBox*, 3> boites{coche, decoche, impossible};
    const QStringList mots{"bleu", "rouge", "noir"};
    for (size_t i = 0; i < 3; ++i) {
        QLabel* l = e->Legende[i];
        QVERIFY(l && l->isVisible());
        QVERIFY2(l->text().startsWith(QStringLiteral("En ") + mots[int(i)]), qPrintable(l->text()));
        QCOMPARE(Apparence::couleurTexte(l), Apparence::couleurTexte(boites[i]));
    }
    QVERIFY(e->Legende[2]->text().contains(QStringLiteral("pourquoi")));
}

void TestRetour::legendeDesVerbes_data() {
    QTest::addColumn<int>("groupe");
    QTest::newRow("premier groupe") << 1;
    QTest::newRow("deuxième groupe") << 2;
}

void TestRetour::legendeDesVerbes() {
    QFETCH(int, groupe);
    PartieDeTest r;
    choixtemps* t = jusquAuxTemps(r, {QStringLiteral("Ana")});
    QVERIFY(t);
    cliquer(t->boutonGroupe(groupe));
    ChoixFamilles* v = groupe == 1 ? static_cast<ChoixFamilles*>(r.fenetre<groupe10>())
                                   : static_cast<ChoixFamilles*>(r.fenetre<groupe20>());
    QVERIFY(v);
    const int k = Familles::premier(groupe);
    auto* terminaison = v->findChild<QLabel*>(QStringLiteral("terminaison_%1").arg(k));
    auto* exemple = v->findChild<QLabel*>(QStringLiteral("exemple_%1").arg(k));
    QVERIFY(terminaison && exemple);
    QVERIFY(v->Legende[0]->isVisible() && v->Legende[0]->text().contains(QStringLiteral("terminaison")));
    QCOMPARE(Apparence::couleurTexte(v->Legende[0]), Apparence::couleurTexte(terminaison));
    QVERIFY(v->Legende[1]->isVisible() && v->Legende[1]->text().contains(QStringLiteral("modèle")));
    QCOMPARE(Apparence::couleurTexte(v->Legende[1]), Apparence::couleurTexte(exemple));
    // The yellow of the general case is only on the first group's window.
    QCOMPARE(v->Legende[2] != nullptr, groupe == 1);
    if (groupe == 1) {
        auto* general = v->findChild<QLabel*>(QStringLiteral("exemple_12"));
        QVERIFY(general);
        QVERIFY(v->Legende[2]->isVisible());
        QCOMPARE(v->Legende[2]->palette().color(QPalette::Window),
                 general->palette().color(QPalette::Window));
        QVERIFY(v->Legende[2]->autoFillBackground());
    }
}

QTEST_MAIN(TestRetour)
#include "tst_retour.moc"
