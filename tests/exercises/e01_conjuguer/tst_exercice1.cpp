// Exercise 1 in its real window, offscreen: typed answers against questions of the real
// generator, the sentence and instruction as the pupil sees them (subjunctive, imperative,
// a sentence too wide), the empty answer, and the wrong answer that opens the correction
// table and gives the question back intact.
#include "engine/FamillesGroupe1.h"
#include "engine/FamillesGroupe2.h"
#include "engine/FamillesGroupe3.h"
#include "engine/Catalogue.h"
#include "engine/FormesAdmises.h"
#include "engine/Moteur.h"
#include "exercises/cadre/CadreExercice.h"
#include "exercises/e01_conjuguer/Exercice1.h"
#include "exercises/OuvertureExercice.h"
#include "BancDEssai.h"
#include "exercises/BalayageVerbes.h"
#include "exercises/e01_conjuguer/JugementExercice1.h"
#include "help/Contexte.h"
#include "help/aide.h"
#include "help/imprimerc.h"
#include "state/PlateformeScriptee.h"
#include "state/ui/Fenetres.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using Fenetres::enPixels;

namespace {

struct Monde : BancDEssai {
    Monde() {
        etat.notionsChoisies[1][17] = 1;
        etat.exoCourant = 1;
    }

    // The player's only group, tense and family; the subject forced; then the family's
    // own draws (sub-list, verb) and the agreement draw r.
    void poser(const QString& groupe, const QString& famille, const QString& temps, int sujet,
               const QList<QPoint>& tiragesFamille, double accord = 0.0) {
        choisir(groupe, famille, temps);
        p.forcer({{1, 1}, {1, 1}, {sujet, 37}, {1, 1}});
        for (const QPoint& t : tiragesFamille)
            p.forcer(t.x(), t.y());
        p.tirages.push_back(accord);
        genererQuestion(etat, q, p);
    }

    void choisir(const QString& groupe, const QString& famille, const QString& temps) {
        etat.groupesJoueur[1] = groupe;
        etat.tempsJoueur[1] = temps;
        etat.verbesGroupe1[1] = famille;
        etat.verbesGroupe2[1] = famille;
        etat.verbesGroupe3[1] = famille;
    }
};

// dormir: family "g" of the third group, sub-list "a" (2 of "sa"), its one verb.
const QList<QPoint> dormir{{2, 2}, {1, 1}};
const QList<QPoint> endormir{{1, 2}, {1, 2}};
const QList<QPoint> aller{{1, 1}, {1, 1}};
const QList<QPoint> etre{{1, 1}, {1, 1}};
const QList<QPoint> payer{{9, 12}};
const QList<QPoint> asseoir{{2, 2}, {1, 2}};

// Types a text into a widget key by key, accented letters included (QTest::keyClicks
// takes only plain ASCII).
void taper(QWidget* w, const QString& texte) {
    for (QChar c : texte) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, char(c.unicode()));
            continue;
        }
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &appui);
        QApplication::sendEvent(w, &relache);
    }
}

// Opens exercise 1 as the board does, types the answer and presses the pencil. A
// correction table that opens is looked at by `table` and closed with its button.
// Returns whether the table was shown.
bool jouer(Monde& m, const QString& tape,
           const std::function<void(aide*, Exercice1*)>& table = {}) {
    bool tableVue = false;
    QObject portee;
    QTimer::singleShot(0, &portee, [&] {
        auto* w = qobject_cast<Exercice1*>(QApplication::activeModalWidget());
        if (!w) return;
        taper(w->ecrisVerbeTxt, tape);
        QTimer::singleShot(0, &portee, [&, w] {
            auto* t = qobject_cast<aide*>(QApplication::activeModalWidget());
            if (!t) return;
            tableVue = true;
            if (table) table(t, w);
            QTest::mouseClick(t->Command1, Qt::LeftButton);
        });
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    // Should anything stay open, it is closed so that the test always ends.
    QTimer filet;
    QObject::connect(&filet, &QTimer::timeout, [] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* t = qobject_cast<aide*>(w))
            t->Command1->click();
        else if (auto* d = qobject_cast<QDialog*>(w))
            d->done(0);
    });
    filet.start(20000);
    OuvertureExercice::ouvrir(*m.ctx, 1, nullptr, [&m](const QString& t) { m.statuts << t; });
    return tableVue;
}

int largeurTwips(const QWidget* w) {
    return Fenetres::enTwips(w->width());
}

} // namespace

class TstExercice1 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reponses_data();
    void reponses();
    void rienEcrit();
    void entreeVerifie();
    void longueurSaisie();
    void sujetEtLongueFormeVisibles_data();
    void sujetEtLongueFormeVisibles();
    void affichage_data();
    void affichage();
    void imperatif();
    void phraseSurUneLigne();
    void phraseTropLarge();
    void longComplementDansLaFenetre();
    void mauvaiseReponseOuvreLaTable();
    void toutesLesFamillesEtTousLesTemps();
    void balayageDuJugement_data();
    void balayageDuJugement();
    void fautesConnues_data();
    void fautesConnues();
    void formesAdmisesEnPlus_data();
    void formesAdmisesEnPlus();
    void balayageDesDeuxAuxiliairesEtDeOn();
};

void TstExercice1::reponses_data() {
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QList<QPoint>>("tirages");
    QTest::addColumn<double>("accord");
    QTest::addColumn<QString>("attendue");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("juste");

    auto ligne = [](const char* nom, const char* g, const char* f, const char* t, int s,
                    const QList<QPoint>& tir, double acc, const char* att, const char* tape,
                    bool juste) {
        QTest::newRow(nom) << QString::fromUtf8(g) << QString::fromUtf8(f) << QString::fromUtf8(t)
                           << s << tir << acc << QString::fromUtf8(att) << QString::fromUtf8(tape)
                           << juste;
    };
    // Subjects: 1 Je, 3 Il, 4 Elle, 5 Nous.
    ligne("dors", "c", "g", "d", 1, dormir, 0, "dors", "dors", true);
    ligne("DORS", "c", "g", "d", 1, dormir, 0, "dors", "DORS", true);
    ligne("dors entre des espaces", "c", "g", "d", 1, dormir, 0, "dors", "   dors  ", true);
    ligne("je dors", "c", "g", "d", 1, dormir, 0, "dors", "je dors", true);
    ligne("dor", "c", "g", "d", 1, dormir, 0, "dors", "dor", false);
    ligne("dorss", "c", "g", "d", 1, dormir, 0, "dors", "dorss", false);
    ligne("dort pour je", "c", "g", "d", 1, dormir, 0, "dors", "dort", false);
    ligne("ai dormi", "c", "g", "g", 1, dormir, 0, "ai dormi", "ai dormi", true);
    ligne("ai, deux espaces, dormi", "c", "g", "g", 1, dormir, 0, "ai dormi", "ai  dormi", true);
    ligne("aidormi", "c", "g", "g", 1, dormir, 0, "ai dormi", "aidormi", false);
    ligne("as dormi pour je", "c", "g", "g", 1, dormir, 0, "ai dormi", "as dormi", false);
    ligne("Elle: est allée", "c", "W", "g", 4, aller, 0, "est allée", "est allée", true);
    ligne("Elle: est allé", "c", "W", "g", 4, aller, 0, "est allée", "est allé", false);
    ligne("Elle: est allés", "c", "W", "g", 4, aller, 0, "est allée", "est allés", false);
    ligne("Je: suis allé", "c", "W", "g", 1, aller, 0, "suis allé", "suis allé", true);
    ligne("Je: suis allée", "c", "W", "g", 1, aller, 0, "suis allé", "suis allée", true);
    ligne("Je: suis allées", "c", "W", "g", 1, aller, 0, "suis allé", "suis allées", false);
    ligne("Je, tiré au féminin: suis allé", "c", "W", "g", 1, aller, 0.75, "suis allée",
          "suis allé", true);
    ligne("étais", "c", "x", "f", 1, etre, 0, "étais", "étais", true);
    ligne("ÉTAIS", "c", "x", "f", 1, etre, 0, "étais", "ÉTAIS", true);
    ligne("etais sans accent", "c", "x", "f", 1, etre, 0, "étais", "etais", false);
    ligne("m'endors", "c", "g", "d", 1, endormir, 0, "m'endors", "m'endors", true);
    ligne("paie", "a", "j", "d", 1, payer, 0, "paie", "paie", true);
    ligne("paye, la seconde forme", "a", "j", "d", 1, payer, 0, "paie", "paye", true);
    ligne("PAYE", "a", "j", "d", 1, payer, 0, "paie", "PAYE", true);
    ligne("paies pour je", "a", "j", "d", 1, payer, 0, "paie", "paies", false);
    ligne("assois, seconde forme plus courte", "c", "V", "d", 1, asseoir, 0, "assieds", "assois",
          true);
    ligne("assieds", "c", "V", "d", 1, asseoir, 0, "assieds", "assieds", true);
}

void TstExercice1::reponses() {
    QFETCH(QString, groupe);
    QFETCH(QString, famille);
    QFETCH(QString, temps);
    QFETCH(int, sujet);
    QFETCH(QList<QPoint>, tirages);
    QFETCH(double, accord);
    QFETCH(QString, attendue);
    QFETCH(QString, tape);
    QFETCH(bool, juste);
    Monde m;
    m.poser(groupe, famille, temps, sujet, tirages, accord);
    QCOMPARE(m.q.reponseAttendue, attendue);
    Question avant = m.q;
    avant.accordEtre = 0;

    const bool tableVue = jouer(m, tape);

    QCOMPARE(m.etat.reponseFausse, juste ? 0 : 1);
    QCOMPARE(tableVue, !juste);
    QCOMPARE(m.p.sons, juste ? QStringList{} : QStringList{QStringLiteral("w.wav")});
    QCOMPARE(m.erreurs->rtb(1)->toPlainText().isEmpty(), juste);
    QCOMPARE(m.etat.scoreJoueur[1], juste ? 0 : 500);
    QVERIFY(m.p.messages.isEmpty());
    // Exercise 1 leaves the board's status line alone.
    QVERIFY(m.statuts.isEmpty());
    // The question comes back whole, the correction table having re-used it.
    QCOMPARE(m.q, avant);
}

void TstExercice1::rienEcrit() {
    Monde m;
    m.poser(QStringLiteral("c"), QStringLiteral("g"), QStringLiteral("d"), 1, dormir);
    Exercice1 w(*m.ctx);
    w.show();
    QTest::keyClicks(w.ecrisVerbeTxt, QStringLiteral("    "));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu n'as rien écrit !  Recommence."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QVERIFY(m.p.sons.isEmpty());
    QCOMPARE(m.etat.reponseFausse, 0);
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    QCOMPARE(w.ecrisVerbeTxt->text(), QStringLiteral("    "));
    QVERIFY(w.Command1->isVisible());
    QVERIFY(w.Command2->isVisible());
    QVERIFY(!w.sourire->isVisible());
    QVERIFY(w.isVisible());
    QVERIFY(w.ecrisVerbeTxt->hasFocus() || QApplication::focusWidget() == w.ecrisVerbeTxt ||
            w.focusWidget() == w.ecrisVerbeTxt);
    w.done(0);
}

void TstExercice1::entreeVerifie() {
    Monde m;
    m.poser(QStringLiteral("c"), QStringLiteral("g"), QStringLiteral("d"), 1, dormir);
    Exercice1 w(*m.ctx);
    w.show();
    QTest::keyClicks(w.ecrisVerbeTxt, QStringLiteral("dors"));
    QTest::keyClick(w.ecrisVerbeTxt, Qt::Key_Return);
    // Right: the thumbs-up shows and "Aide" stays usable in this exercise.
    QVERIFY(w.sourire->isVisible());
    QVERIFY(w.Command2->isEnabled());
    QCOMPARE(w.etape(), CadreExercice::Etape::Fermeture);
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(m.etat.reponseFausse, 0);
}

namespace {
Question conjugue(const QString& infinitif, const QString& codeTemps, int sujet) {
    return BalayageVerbes::conjugue(infinitif, codeTemps, sujet);
}

// The subject as the sentence shows it, elided as French writes it before this form.
QString sujetDevant(const Question& q, const QString& forme) {
    QString sujet = JugementExercice1::sujetAffiche(q).trimmed();
    const bool voyelle = QStringLiteral("aeiouyéê").contains(forme.at(0).toLower());
    if (sujet.endsWith(QStringLiteral("e")) && sujet.section(u' ', -1).toLower() == u"je" && voyelle)
        return sujet.chopped(1) + QLatin1Char('\'');
    if (sujet.endsWith(QStringLiteral("'")) && sujet.section(u' ', -1).toLower() == u"j'" && !voyelle)
        return sujet.chopped(1) + QStringLiteral("e ");
    return sujet.endsWith(QLatin1Char('\'')) ? sujet : sujet + QLatin1Char(' ');
}
} // namespace

// The box takes what the judging admits: the longest subject the sentence can show, a
// blank and the longest admitted form. Found here by a walk of its own over every verb,
// tense and subject.
void TstExercice1::longueurSaisie() {
    Monde m;
    m.poser(QStringLiteral("c"), QStringLiteral("g"), QStringLiteral("d"), 1, dormir);
    Exercice1 w(*m.ctx);
    w.show();
    const int borne = w.ecrisVerbeTxt->maxLength();
    QCOMPARE(borne, JugementExercice1::longueurMaximale());
    QVERIFY(borne >= int(QStringLiteral("Annie, Corinne et Jeanne ont grimpé").size()));
    // The longest admitted form of each person, every verb and tense.
    const EtatJeu etat = etatDeConjugaison();
    QString plusLongues[7];
    for (const VerbeCatalogue& v : Catalogue::tousLesVerbes())
        for (QChar t : BalayageVerbes::tousLesTemps)
            for (int sujet : {1, 2, 9, 5, 6, 8}) {
                Question q;
                if (!Catalogue::conjuguer(etat, q, v, Temps::libelle(QString(t)), sujet)) continue;
                for (const QString& f : JugementExercice1::reponsesAdmises(q))
                    if (f.size() > plusLongues[q.numPersonne].size()) plusLongues[q.numPersonne] = f;
            }
    // Every subject before the longest form of its person, in every tense that shows it
    // differently (with "Que" in the subjunctive).
    int essais = 0;
    for (int sujet = 1; sujet <= Sujets::nombre; ++sujet)
        for (const QString& temps : {Temps::present, Temps::subjonctif}) {
            Question q;
            q.sujet = Sujets::texte(sujet);
            q.tempsDemande = temps;
            const QString& forme = plusLongues[Sujets::sujet(sujet).personne];
            QVERIFY(!forme.isEmpty());
            const QString tape = JugementExercice1::sujetAffiche(q).trimmed() + QLatin1Char(' ') + forme;
            QVERIFY2(tape.size() <= borne, qPrintable(tape));
            ++essais;
        }
    QCOMPARE(essais, 2 * Sujets::nombre);
    // More than the bound is cut, as before.
    QTest::keyClicks(w.ecrisVerbeTxt, QString(borne + 5, QLatin1Char('a')));
    QCOMPARE(w.ecrisVerbeTxt->text().size(), borne);
    QCOMPARE(w.ecrisVerbeTxt->toolTip(), QStringLiteral("Ecris ici le verbe"));
    w.done(0);
}

void TstExercice1::sujetEtLongueFormeVisibles_data() {
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("tape");
    // Subject 30: Annie, Corinne et Jeanne.
    QTest::newRow("Annie, Corinne et Jeanne ont grimpé")
        << "grimper" << "g" << 30 << "Annie, Corinne et Jeanne ont grimpé";
    QTest::newRow("subjonctif, sujet et forme longs")
        << "se souvenir" << "b" << 30 << "Qu'Annie, Corinne et Jeanne se souviennent";
    QTest::newRow("plus-que-parfait pronominal")
        << "se souvenir" << "i" << 30 << "Annie, Corinne et Jeanne s'étaient souvenues";
    // The longest subject before the longest form of its person.
    QTest::newRow("le plus long")
        << "se déshabiller" << "i" << 30 << "Annie, Corinne et Jeanne s'étaient déshabillées";
}

// What the pupil types, subject first, goes into the box whole, is seen whole (the box
// grows, inside the window) and is judged right.
void TstExercice1::sujetEtLongueFormeVisibles() {
    QFETCH(QString, infinitif);
    QFETCH(QString, temps);
    QFETCH(int, sujet);
    QFETCH(QString, tape);
    QVERIFY(!Catalogue::chercher(infinitif).isEmpty());
    Monde m;
    m.q = conjugue(infinitif, temps, sujet);
    QVERIFY(!m.q.reponseAttendue.isEmpty());
    QVERIFY2(JugementExercice1::estJuste(m.q, tape), qPrintable(m.q.reponseAttendue));
    Exercice1 w(*m.ctx);
    w.show();
    taper(w.ecrisVerbeTxt, tape);
    QCOMPARE(w.ecrisVerbeTxt->text(), tape);
    const QFontMetrics fm(w.ecrisVerbeTxt->font());
    QVERIFY2(w.ecrisVerbeTxt->width() > fm.horizontalAdvance(tape),
             qPrintable(QStringLiteral("%1 <= %2").arg(w.ecrisVerbeTxt->width()).arg(fm.horizontalAdvance(tape))));
    QVERIFY(w.ecrisVerbeTxt->x() >= 0);
    QVERIFY(w.ecrisVerbeTxt->geometry().right() < w.width());
    // The subject label stays before the box, and the complement stays whole on screen.
    QVERIFY(w.pronomLb->geometry().right() < w.ecrisVerbeTxt->x());
    QVERIFY(w.pronomLb->x() >= 0);
    QCOMPARE(w.complementlb->text() + w.Label1->text(), m.q.complement);
    w.done(0);
}

void TstExercice1::affichage_data() {
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("pronom");
    QTest::addColumn<QString>("tempsAffiche");

    QTest::newRow("présent, Je") << "d" << 1 << "Je"
                                 << "au PRÉSENT";
    QTest::newRow("subjonctif, Je") << "b" << 1 << "Que je"
                                    << "au SUBJONCTIF PRÉSENT";
    QTest::newRow("subjonctif, Il: voyelle") << "b" << 3 << " Qu'il"
                                             << "au SUBJONCTIF PRÉSENT";
    QTest::newRow("subjonctif, Elle") << "b" << 4 << " Qu'elle"
                                      << "au SUBJONCTIF PRÉSENT";
    QTest::newRow("subjonctif, Michaël: M") << "b" << 10 << "Que Michaël"
                                            << "au SUBJONCTIF PRÉSENT";
    QTest::newRow("subjonctif, Alizé: A") << "b" << 11 << " Qu'Alizé"
                                          << "au SUBJONCTIF PRÉSENT";
    QTest::newRow("subjonctif, Les enfants") << "b" << 12 << "Que les enfants"
                                             << "au SUBJONCTIF PRÉSENT";
    QTest::newRow("futur, Sophie et moi") << "e" << 14 << "Sophie et moi"
                                          << "au FUTUR";
}

void TstExercice1::affichage() {
    QFETCH(QString, temps);
    QFETCH(int, sujet);
    QFETCH(QString, pronom);
    QFETCH(QString, tempsAffiche);
    Monde m;
    m.poser(QStringLiteral("c"), QStringLiteral("g"), temps, sujet, dormir);
    QCOMPARE(m.q.tempsDemande, tempsAffiche);
    Exercice1 w(*m.ctx);
    w.show();
    QCOMPARE(w.consigne(0)->text(), QStringLiteral("Conjugue le verbe "));
    QCOMPARE(w.consigne(1)->text(), QStringLiteral("dormir"));
    QCOMPARE(w.consigne(2)->text(), tempsAffiche);
    QCOMPARE(w.pronomLb->text(), pronom);
    QCOMPARE(w.Label2->text(), QString());
    QCOMPARE(w.personne->text(), QString());
    // The complement ends the sentence line, or goes under it when the line is too wide.
    QCOMPARE(w.complementlb->text() + w.Label1->text(), m.q.complement);
    QCOMPARE(w.consigne(1)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(w.consigne(0)->palette().color(QPalette::WindowText), QColor(0x40, 0x40, 0x40));
    // The sentence reads left to right: subject, text box, complement, 80 twips apart.
    // (Centring keeps 80 twips between the pieces, so a sentence that just fits may end
    // up to 30 twips past the edge: a blank after the full stop.)
    QVERIFY(w.pronomLb->geometry().right() < w.ecrisVerbeTxt->x());
    if (!w.complementlb->text().isEmpty()) {
        QVERIFY(w.ecrisVerbeTxt->geometry().right() < w.complementlb->x());
        QVERIFY(w.complementlb->geometry().right() < w.width() + enPixels(30));
    }
    // The instruction is one line of three labels, centred.
    QVERIFY(w.consigne(0)->geometry().right() < w.consigne(1)->x());
    QVERIFY(w.consigne(1)->geometry().right() < w.consigne(2)->x());
    const int gauche = w.consigne(0)->x();
    const int droite = w.width() - w.consigne(2)->geometry().right();
    QVERIFY(qAbs(gauche - droite) < enPixels(600));
    QCOMPARE(w.width(), enPixels(11535));
    QCOMPARE(w.height(), enPixels(2550));
    QVERIFY(w.findChild<QLabel*>(QStringLiteral("Picture3")));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Picture3"))->toolTip(),
             QStringLiteral("Utilise le clavier "));
    w.done(0);
}

void TstExercice1::imperatif() {
    Monde m;
    m.poser(QStringLiteral("c"), QStringLiteral("g"), QStringLiteral("c"), 1, dormir);
    QCOMPARE(m.q.reponseAttendue, QStringLiteral("dors"));
    Exercice1 w(*m.ctx);
    w.show();
    // No subject; the instruction's second line names the person.
    QCOMPARE(w.pronomLb->text(), QString());
    QCOMPARE(w.Label2->text(), QStringLiteral("à la "));
    QCOMPARE(w.personne->text(), QStringLiteral("2 ème personne du singulier"));
    QCOMPARE(w.consigne(2)->text(), QStringLiteral("à l'IMPÉRATIF PRÉSENT"));
    QCOMPARE(w.Label2->x(), w.consigne(0)->x());
    QVERIFY(w.Label2->y() > w.consigne(0)->y());
    QCOMPARE(w.personne->y(), w.Label2->y());
    QVERIFY(qAbs(w.personne->x() - (w.Label2->geometry().right() + 1 + enPixels(80))) <= 1);
    QCOMPARE(w.personne->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    w.done(0);

    // The record's instruction line carries the person too.
    Monde m2;
    m2.poser(QStringLiteral("c"), QStringLiteral("g"), QStringLiteral("c"), 5, dormir);
    QCOMPARE(m2.q.reponseAttendue, QStringLiteral("dormons"));
    QVERIFY(jouer(m2, QStringLiteral("dormez")));
    const QStringList lignes = m2.erreurs->rtb(1)->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lignes.value(1),
             QStringLiteral("Conjugue le verbe  dormir à l'IMPÉRATIF PRÉSENT à la  1 ère personne "
                            "du pluriel"));
    QCOMPARE(lignes.value(2), QString(9, QLatin1Char(' ')) + QString(25, QLatin1Char('_')) +
                                  m2.q.complement + QStringLiteral(" "));
}

void TstExercice1::phraseSurUneLigne() {
    Monde m;
    m.poser(QStringLiteral("c"), QStringLiteral("g"), QStringLiteral("d"), 1, dormir);
    Exercice1 w(*m.ctx);
    w.show();
    const int somme =
        largeurTwips(w.pronomLb) + largeurTwips(w.ecrisVerbeTxt) + largeurTwips(w.complementlb);
    QVERIFY2(11535 - somme >= 100, "this sentence should fit on one line");
    QCOMPARE(w.complementlb->text(), m.q.complement);
    QCOMPARE(w.Label1->text(), QString());
    QCOMPARE(w.pronomLb->x(), enPixels((11535 - somme) / 2 - 80));
    QVERIFY(qAbs(w.ecrisVerbeTxt->x() - (w.pronomLb->x() + w.pronomLb->width() + enPixels(80))) <=
            1);
    w.done(0);
}

void TstExercice1::longComplementDansLaFenetre() {
    Monde m;
    // choisir with "Annie, Corinne et Jeanne" and the longest complement of the game: on
    // the second line it cannot start under the text box and still end inside the window.
    m.poser(QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("i"), 30, {{11, 46}});
    QCOMPARE(m.q.infinitif, QStringLiteral("choisir"));
    Exercice1 w(*m.ctx);
    w.show();
    QCOMPARE(w.Label1->text(), m.q.complement);
    QVERIFY(w.Label1->x() > 0);
    QVERIFY(w.Label1->x() + w.Label1->fontMetrics().horizontalAdvance(w.Label1->text()) <
            w.width());
    w.done(0);
}

void TstExercice1::phraseTropLarge() {
    Monde m;
    // payer with "Les uns et les autres" and its long complement.
    m.poser(QStringLiteral("a"), QStringLiteral("j"), QStringLiteral("d"), 33, payer);
    QCOMPARE(m.q.sujet, QStringLiteral("Les uns et les autres"));
    const QString complement = m.q.complement;
    Exercice1 w(*m.ctx);
    w.show();
    const QFontMetrics mesure(w.pronomLb->font());
    const int somme = Fenetres::enTwips(mesure.horizontalAdvance(m.q.sujet)) +
                      largeurTwips(w.ecrisVerbeTxt) +
                      Fenetres::enTwips(mesure.horizontalAdvance(complement));
    QVERIFY2(11535 - somme < 100, "this sentence should be too wide");
    // The complement goes under the sentence, which starts at 1000 twips.
    QCOMPARE(w.complementlb->text(), QString());
    QCOMPARE(w.Label1->text(), complement);
    QCOMPARE(w.pronomLb->x(), enPixels(1000));
    QVERIFY(qAbs(w.ecrisVerbeTxt->x() - (w.pronomLb->x() + w.pronomLb->width() + enPixels(80))) <=
            1);
    QVERIFY(w.Label1->y() > w.ecrisVerbeTxt->geometry().bottom());
    QVERIFY(w.Label1->geometry().right() < w.width());
    w.done(0);

    // In the record the moved complement follows the underscores.
    Monde m2;
    m2.poser(QStringLiteral("a"), QStringLiteral("j"), QStringLiteral("d"), 33, payer);
    QVERIFY(jouer(m2, QStringLiteral("payons")));
    const QStringList lignes = m2.erreurs->rtb(1)->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lignes.value(2), QString(9, QLatin1Char(' ')) +
                                  QStringLiteral("Les uns et les autres") +
                                  QString(25, QLatin1Char('_')) + QStringLiteral(" ") + complement);
}

void TstExercice1::mauvaiseReponseOuvreLaTable() {
    Monde m;
    m.poser(QStringLiteral("c"), QStringLiteral("g"), QStringLiteral("d"), 1, dormir);
    const Question avant = m.q;
    struct Vu {
        QString texte;
        QColor couleur;
        bool crayon = true;
        bool aide = true;
        int haut = 0;
        int faux = 0;
        int lignes = 0;
        QStringList sons;
        QString infinitif;
        QString temps;
        QString ligneRouge;
        bool modal = false;
    } vu;
    QColor couleurApres;
    const bool table = jouer(m, QStringLiteral("dormis"), [&](aide* t, Exercice1* w) {
        vu.texte = w->ecrisVerbeTxt->text();
        vu.couleur = w->ecrisVerbeTxt->palette().color(QPalette::Text);
        vu.crayon = w->Command1->isVisible();
        vu.aide = w->Command2->isVisible();
        vu.haut = w->geometry().top();
        vu.faux = m.etat.reponseFausse;
        vu.lignes = m.erreurs->rtb(1)->document()->blockCount();
        vu.sons = m.p.sons;
        vu.infinitif = t->Label3->text();
        vu.temps = t->Label4->text();
        vu.modal = t->isModal() && t->isVisible();
        for (int i = 1; i <= 8; ++i)
            if (t->v(i)->palette().color(QPalette::WindowText) == QColor(255, 0, 0))
                vu.ligneRouge += t->p(i)->text() + t->v(i)->text();
        QObject::connect(w, &QDialog::finished, w, [&couleurApres, w] {
            couleurApres = w->ecrisVerbeTxt->palette().color(QPalette::Text);
        });
    });
    QVERIFY(table);
    // Under the table: the expected answer in red in the text box, both buttons hidden,
    // the window moved down to 5000 twips, its title bar there, its inside below it.
    QCOMPARE(vu.texte, QStringLiteral("dors"));
    QCOMPARE(vu.couleur, QColor(255, 0, 0));
    QVERIFY(!vu.crayon);
    QVERIFY(!vu.aide);
    QVERIFY2(qAbs(vu.haut - enPixels(5000) - Fenetres::hauteurBarreDeTitre) <= 2,
             qPrintable(QString::number(vu.haut)));
    QCOMPARE(vu.faux, 1);
    QCOMPARE(vu.lignes, 5);
    QCOMPARE(vu.sons, QStringList{QStringLiteral("w.wav")});
    QVERIFY(vu.modal);
    // The table conjugates the same verb in the same tense, the asked person in red.
    QCOMPARE(vu.infinitif, QStringLiteral("DORMIR"));
    QCOMPARE(vu.temps, QStringLiteral("au PRÉSENT"));
    QVERIFY2(vu.ligneRouge.contains(QStringLiteral("dors")), qPrintable(vu.ligneRouge));
    QCOMPARE(couleurApres, QColor(0, 0, 0));
    // Closed: the question is the one asked, the flags are down, the score counts 500.
    QCOMPARE(m.q, avant);
    QCOMPARE(m.q.modeCorrection, 0);
    QCOMPARE(m.q.garderTemps, 0);
    QCOMPARE(m.etat.reponseFausse, 1);
    QCOMPARE(m.etat.scoreJoueur[1], 500);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TstExercice1::toutesLesFamillesEtTousLesTemps() {
    const QString temps = QStringLiteral("abcdefghijk");
    struct Groupe {
        const char* code;
        const std::vector<EntreeFamille>* familles;
    };
    const Groupe groupes[] = {{"a", &famillesGroupe1()},
                              {"b", &famillesGroupe2()},
                              {"c", &famillesGroupe3Ir()},
                              {"c", &famillesGroupe3Re()}};
    int questions = 0;
    int secondes = 0;
    QStringList fautes;
    for (const Groupe& g : groupes)
        for (const EntreeFamille& f : *g.familles)
            for (QChar t : temps) {
                Monde m;
                m.choisir(QString::fromLatin1(g.code), QString(QLatin1Char(f.code)), t);
                genererQuestion(m.etat, m.q, m.p);
                if (m.q.reponseAttendue.isEmpty()) continue; // a tense this verb has not
                const QString nom =
                    QStringLiteral("%1/%2/%3: ")
                        .arg(QLatin1String(g.code), QString(QLatin1Char(f.code)), QString(t));
                QStringList formes{m.q.reponseAttendue};
                if (m.q.deuxReponses == 1 && !m.q.autreTerminaison.isEmpty()) {
                    formes << m.q.autreReponse;
                    ++secondes;
                }
                for (const QString& forme : formes) {
                    Exercice1 w(*m.ctx);
                    w.show();
                    taper(w.ecrisVerbeTxt, forme);
                    if (w.ecrisVerbeTxt->text() != forme)
                        fautes << nom + forme + QStringLiteral(" (ne se tape pas)");
                    // A wrong judgement would open the correction table: it is closed.
                    QObject portee;
                    QTimer::singleShot(0, &portee, [] {
                        if (auto* t = qobject_cast<aide*>(QApplication::activeModalWidget()))
                            t->Command1->click();
                    });
                    QTest::mouseClick(w.Command1, Qt::LeftButton);
                    if (w.etape() != CadreExercice::Etape::Fermeture) fautes << nom + forme;
                    w.done(0);
                    ++questions;
                }
            }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    // Every family gave questions in most tenses, some with a second admitted form.
    QVERIFY(questions > 600);
    QVERIFY(secondes > 10);
}

namespace {
// The subject as a pupil may type it before the form: as the sentence shows it, in lower
// case, and an elision written with a blank after its apostrophe.
QStringList sujetsTapes(const QString& affiche) {
    const QString s = affiche.trimmed();
    if (s.isEmpty()) return {};
    QStringList sujets{s + QLatin1Char(' '), s.toLower() + QLatin1Char(' ')};
    if (s.contains(QLatin1Char('\''))) {
        QString blanc = s;
        blanc.replace(QStringLiteral("'"), QStringLiteral("' "));
        sujets << blanc + QLatin1Char(' ');
    }
    if (s.endsWith(QLatin1Char('\''))) {
        sujets << s << s.toLower(); // j'ai
    }
    return sujets;
}
} // namespace

void TstExercice1::balayageDuJugement_data() {
    QTest::addColumn<QChar>("temps");
    for (QChar t : BalayageVerbes::tousLesTemps)
        QTest::newRow(qPrintable(Temps::libelle(QString(t)))) << t;
}

// Questions of every family drawn at random in one tense: every admitted answer is right,
// alone or behind its subject; every other form of the verb is wrong, alone or behind the
// subject.
void TstExercice1::balayageDuJugement() {
    QFETCH(QChar, temps);
    QStringList fautes;
    int justes = 0;
    int fausses = 0;
    BalayageVerbes::balayer(1, QString(temps), 4, [&](const EtatJeu& etat, const Question& q,
                                                      const QString& nom) {
        const QStringList admises = BalayageVerbes::admises(etat, q);
        const QStringList sujets = sujetsTapes(JugementExercice1::sujetAffiche(q));
        for (const QString& a : admises) {
            for (const QString& tape : QStringList{a, a.toUpper(), QStringLiteral("  ") + a})
                if (!JugementExercice1::estJuste(q, tape)) fautes << nom + tape + " refusé";
            for (const QString& s : sujets)
                if (!JugementExercice1::estJuste(q, s + a)) fautes << nom + s + a + " refusé";
            ++justes;
        }
        for (const QString& autre :
             BalayageVerbes::autresFormes(BalayageVerbes::toutesLesFormes(etat, q), admises)) {
            if (JugementExercice1::estJuste(q, autre)) fautes << nom + autre + " accepté";
            for (const QString& s : sujets)
                if (JugementExercice1::estJuste(q, s + autre))
                    fautes << nom + s + autre + " accepté";
            ++fausses;
        }
    });
    fautes.removeDuplicates();
    QVERIFY2(fautes.isEmpty(), qPrintable(QStringLiteral("%1 fautes, dont :\n").arg(fautes.size()) +
                                          fautes.mid(0, 40).join(QLatin1Char('\n'))));
    QVERIFY(justes > 100);
    QVERIFY(fausses > 1000);
}

void TstExercice1::fautesConnues_data() {
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("attendue");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("juste");
    auto ligne = [](const char* g, const char* f, const char* inf, const char* t, int s,
                    const char* att, const char* tape, bool juste) {
        const QString nom = QString::fromUtf8(tape) + QStringLiteral(" pour ") +
                            QString::fromUtf8(att) + (juste ? " : juste" : " : faux");
        QTest::newRow(qPrintable(nom))
            << QString::fromUtf8(g) << QString::fromUtf8(f) << QString::fromUtf8(inf)
            << QString::fromUtf8(t) << s << QString::fromUtf8(att) << QString::fromUtf8(tape)
            << juste;
    };
    // Subjects: 1 Je, 2 Tu, 3 Il, 4 Elle, 5 Nous, 7 Ils. Each was judged right before and
    // is wrong now.
    ligne("c", "z", "avoir", "d", 7, "ont", "sont", false);
    ligne("c", "z", "avoir", "d", 7, "ont", "auront", false);
    ligne("c", "z", "avoir", "d", 3, "a", "va", false);
    ligne("c", "z", "avoir", "d", 3, "a", "aura", false);
    ligne("c", "z", "avoir", "d", 1, "ai", "aurai", false);
    ligne("c", "x", "être", "d", 2, "es", "êtes", false);
    ligne("c", "x", "être", "d", 2, "es", "sommes", false);
    ligne("c", "z", "avoir", "b", 3, "ait", "avait", false);
    ligne("c", "z", "avoir", "b", 3, "ait", "aurait", false);
    ligne("c", "M", "rire", "d", 5, "rions", "ririons", false);
    ligne("c", "g", "dormir", "d", 1, "dors", "endors", false);
    ligne("a", "m", "chanter", "d", 1, "chante", "déchante", false);
    ligne("c", "g", "dormir", "g", 1, "ai dormi", "ai endormi", false);
    ligne("c", "g", "dormir", "g", 1, "ai dormi", "ai bien dormi", false);
    // Refused before, right now: the subject written as the sentence shows it.
    ligne("c", "g", "dormir", "g", 1, "ai dormi", "j'ai dormi", true);
    ligne("c", "g", "dormir", "g", 1, "ai dormi", "J' ai dormi", true);
    ligne("c", "g", "dormir", "b", 3, "dorme", "qu'il dorme", true);
    ligne("c", "g", "dormir", "b", 3, "dorme", "Qu' il dorme", true);
    ligne("c", "g", "dormir", "b", 1, "dorme", "que je dorme", true);
    ligne("c", "W", "aller", "g", 4, "est allée", "elle est allée", true);
    ligne("c", "W", "aller", "g", 4, "est allée", "Elle  est  allée", true);
    // Kept as they were.
    ligne("c", "g", "dormir", "d", 1, "dors", "je dors", true);
    ligne("c", "g", "dormir", "g", 1, "ai dormi", "ai  dormi", true);
    ligne("c", "g", "dormir", "g", 1, "ai dormi", "aidormi", false);
    ligne("c", "g", "dormir", "f", 1, "dormais", "dormai", false);
    // Nothing but the subject may stand before the form.
    ligne("c", "g", "dormir", "g", 1, "ai dormi", "tu ai dormi", false);
    ligne("c", "g", "dormir", "g", 1, "ai dormi", "je ai dormi", false);
    ligne("c", "g", "dormir", "d", 1, "dors", "il dors", false);
}

// The verb of that infinitive conjugated as the correction table does it.
void TstExercice1::fautesConnues() {
    QFETCH(QString, groupe);
    QFETCH(QString, famille);
    QFETCH(QString, infinitif);
    QFETCH(QString, temps);
    QFETCH(int, sujet);
    QFETCH(QString, attendue);
    QFETCH(QString, tape);
    QFETCH(bool, juste);
    const QList<Question> verbes = verbesDeLaFamille(groupe.at(0), famille.at(0));
    const auto v = std::find_if(verbes.begin(), verbes.end(),
                                [&](const Question& q) { return q.infinitif == infinitif; });
    QVERIFY(v != verbes.end());
    const EtatJeu etat = BalayageVerbes::etatPour(groupe.at(0), famille.at(0), temps.at(0), 1);
    const QList<Question> formes =
        BalayageVerbes::conjuguer(etat, *v, Temps::libelle(temps), sujet);
    QVERIFY(!formes.isEmpty());
    QCOMPARE(formes.first().reponseAttendue, attendue);
    QCOMPARE(JugementExercice1::estJuste(formes.first(), tape), juste);
}

void TstExercice1::formesAdmisesEnPlus_data() {
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("juste");
    auto ligne = [](const char* inf, const char* t, int s, const char* tape, bool juste) {
        const QString nom = QString::fromUtf8(inf) + QStringLiteral(", ") + QString::fromUtf8(t) +
                            QStringLiteral(", %1: ").arg(s) + QString::fromUtf8(tape);
        QTest::newRow(qPrintable(nom)) << QString::fromUtf8(inf) << QString::fromLatin1(t) << s
                                       << QString::fromUtf8(tape) << juste;
    };
    // Subjects: 1 Je, 2 Tu, 3 Il, 4 Elle, 5 Nous, 8 Elles, 9 On, 31 Tout le monde,
    // 34 Chacun.
    // Avoir or être alike, the participle agreeing as the auxiliary asks.
    ligne("accourir", "g", 2, "as accouru", true);
    ligne("accourir", "g", 2, "Tu es accouru", true);
    ligne("accourir", "g", 2, "es accourue", true);
    ligne("accourir", "g", 2, "es accourus", false);
    ligne("accourir", "g", 2, "as accourue", false);
    ligne("accourir", "g", 1, "je suis accouru", true);
    ligne("accourir", "g", 1, "j'ai accouru", true);
    ligne("accourir", "g", 1, "je ai accouru", false);
    ligne("accourir", "g", 1, "j'suis accouru", false);
    ligne("accourir", "b", 1, "que je sois accouru", false); // the subjunctive is simple
    ligne("accourir", "j", 8, "seront accourues", true);
    ligne("accourir", "j", 8, "seront accouru", false);
    ligne("apparaître", "g", 3, "a apparu", true);
    ligne("apparaître", "g", 3, "il a apparu", true);
    ligne("apparaître", "g", 8, "ont apparu", true);
    ligne("apparaître", "g", 8, "ont apparues", false);
    ligne("réapparaître", "i", 4, "était réapparue", true);
    ligne("disparaître", "g", 3, "est disparu", false);
    ligne("courir", "g", 3, "est couru", false);
    // "On" for "nous": the plural agreement, for "On" alone.
    ligne("aller", "g", 9, "est allés", true);
    ligne("aller", "g", 9, "on est allées", true);
    ligne("aller", "g", 9, "est allé", true);
    ligne("aller", "g", 9, "sont allés", false);
    ligne("aller", "g", 3, "est allés", false);
    ligne("aller", "g", 31, "est allés", false);
    ligne("aller", "g", 34, "est allées", false);
    ligne("aller", "i", 9, "était allées", true);
    ligne("accourir", "g", 9, "est accourus", true);
    ligne("accourir", "g", 9, "a accourus", false);
    // The circumflex the 1990 rectifications drop, and the ones they keep.
    ligne("connaître", "d", 3, "connait", true);
    ligne("connaître", "d", 3, "il connait", true);
    ligne("connaître", "e", 1, "connaitrai", true);
    ligne("connaître", "h", 5, "connumes", false);
    ligne("plaire", "d", 3, "plait", true);
    ligne("se plaire", "d", 3, "se plait", true);
    ligne("taire", "d", 3, "taît", false);
    ligne("devoir", "g", 3, "a du", false);
    ligne("accroître", "d", 3, "accroit", true);
}

// Conjugated by the catalogue, judged as the window judges.
void TstExercice1::formesAdmisesEnPlus() {
    QFETCH(QString, infinitif);
    QFETCH(QString, temps);
    QFETCH(int, sujet);
    QFETCH(QString, tape);
    QFETCH(bool, juste);
    const Question q = conjugue(infinitif, temps, sujet);
    QVERIFY2(!q.reponseAttendue.isEmpty(), qPrintable(infinitif));
    QCOMPARE(JugementExercice1::estJuste(q, tape), juste);
}

// Every verb of every family in every compound tense, every subject: the forms with the
// other auxiliary of a verb that takes both are right alone and behind their subject,
// and so is "On" with a plural participle after être; any other subject's plural
// participle after a singular auxiliary stays wrong.
void TstExercice1::balayageDesDeuxAuxiliairesEtDeOn() {
    const EtatJeu etat = BalayageVerbes::etatPour(QLatin1Char('a'), QLatin1Char('a'), QLatin1Char('d'), 1);
    QStringList fautes;
    int autresAuxiliaires = 0;
    int pluriels = 0;
    for (const VerbeCatalogue& v : Catalogue::tousLesVerbes())
        for (QChar t : QStringLiteral("gijk"))
            for (int sujet = 1; sujet <= Sujets::nombre; ++sujet) {
                Question q;
                if (!Catalogue::conjuguer(etat, q, v, Temps::libelle(QString(t)), sujet)) continue;
                const QString nom = v.infinitif + QLatin1Char(' ') + q.tempsDemande +
                                    QLatin1Char(' ') + q.sujet + QStringLiteral(": ");
                for (const QString& f : FormesAdmises::formesAvecLAutreAuxiliaire(q)) {
                    for (const QString& tape : QStringList{f, sujetDevant(q, f) + f})
                        if (!JugementExercice1::estJuste(q, tape)) fautes << nom + tape + " refusé";
                    ++autresAuxiliaires;
                }
                if (q.typeAuxiliaire != 2 || q.accordEtre != 1 || q.numPersonne != 3) continue;
                // The singular auxiliary with a plural participle.
                const QString verbe =
                    q.radical + q.voyelleRadical + q.finRadical + q.terminaison + q.participe;
                const QString debut = q.reponseAttendue.left(q.reponseAttendue.size() - verbe.size());
                for (int k : {2, 3}) {
                    const QString pluriel = debut + FormesAdmises::participeAccorde(q, k);
                    if (pluriel == q.reponseAttendue) continue;
                    const bool on = q.sujet == u"On";
                    if (JugementExercice1::estJuste(q, pluriel) != on)
                        fautes << nom + pluriel + (on ? " refusé" : " accepté");
                    pluriels += on ? 1 : 0;
                }
            }
    fautes.removeDuplicates();
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
    QVERIFY(autresAuxiliaires > 100);
    QVERIFY(pluriels > 100);
}

QTEST_MAIN(TstExercice1)
#include "tst_exercice1.moc"
