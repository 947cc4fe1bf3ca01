// Exercise 5 in its real window, offscreen: the sentence around the list of the two
// auxiliaries (subject, reflexive pronoun, bracket, list, bracket, agreed participle), the
// auxiliary chosen judged for avoir, être and pronominal verbs, nothing chosen, the right
// answer's thumbs-up and the wrong answer's correction with its record lines.
#include "exercises/MondeExercices2a7.h"
#include "exercises/BalayageVerbes.h"
#include "exercises/e05_auxiliaire/JugementExercice5.h"
#include "exercises/e05_auxiliaire/exercice5.h"
#include "engine/Catalogue.h"
#include "engine/FormesAdmises.h"
#include "state/ui/Fenetres.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using Fenetres::enPixels;
using Fenetres::enTwips;

// Qt Test runs these private slots in the order declared, and for each slot with a _data twin it
// runs the twin first and then the slot once per row it adds.
class TstExercice5 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choix_data();
    void choix();
    void phrase_data();
    void phrase();
    void balayageDuJugement_data();
    void balayageDuJugement();
    void deuxAuxiliaires_data();
    void deuxAuxiliaires();
    void balayageDesDeuxAuxiliaires();
    void listeAuDessusDeLaSecondeLigne();
    void rienChoisi();
    void bonneReponse();
    void mauvaiseReponse();
};

// Each row names a verb family, a tense code and the draws that pick the verb, then the list index
// to select (0 avoir, 1 être, as choix checks) and whether the click must be judged right.
// s'endormir belongs to the same family as dormir, but being pronominal only être (index 1) is
// right for it.
void TstExercice5::choix_data() {
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<QList<QPoint>>("tirages");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("juste");

    using namespace Tirages;
    QTest::newRow("dormir: avoir") << "g"
                                   << "g" << dormir << 0 << true;
    QTest::newRow("dormir: être") << "g"
                                  << "i" << dormir << 1 << false;
    QTest::newRow("aller: être") << "W"
                                 << "j" << aller << 1 << true;
    QTest::newRow("aller: avoir") << "W"
                                  << "k" << aller << 0 << false;
    QTest::newRow("s'endormir: être") << "g"
                                      << "g" << endormir << 1 << true;
    QTest::newRow("s'endormir: avoir") << "g"
                                       << "g" << endormir << 0 << false;
}

void TstExercice5::choix() {
    QFETCH(QString, famille);
    QFETCH(QString, temps);
    QFETCH(QList<QPoint>, tirages);
    QFETCH(int, index);
    QFETCH(bool, juste);
    // The 5 matches the exercise number given to ouvrir and OuvertureExercice::existe elsewhere in
    // this file; poser must run before the window is built, because the window reads the question
    // from m.ctx.
    Monde m(5);
    m.poser("c", famille, temps, 1, tirages);
    exercice5 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(w.choixAux->count(), 2);
    QCOMPARE(w.choixAux->itemText(0), QStringLiteral("avoir"));
    QCOMPARE(w.choixAux->itemText(1), QStringLiteral("être"));
    // Nothing is preselected, so the judgment depends only on the index the row sets next.
    QCOMPARE(w.choixAux->currentIndex(), -1);
    w.choixAux->setCurrentIndex(index);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // A right choice takes the window to Fermeture and a wrong one to Corrigee, and reponseFausse
    // counts the wrong click.
    QCOMPARE(w.etape(), juste ? CadreExercice::Etape::Fermeture : CadreExercice::Etape::Corrigee);
    QCOMPARE(m.etat.reponseFausse, juste ? 0 : 1);
    // Closing the dialog here means each row ends with no window still open.
    w.done(0);
}

// debut is the text before the list: the subject, then the reflexive pronoun for pronominal verbs,
// then two spaces and the opening bracket. With accord 0.0 the participle still agrees with a
// feminine subject (Elle gives allée). Only the 0.75 row turns Nous into a feminine plural
// (endormies).
void TstExercice5::phrase_data() {
    QTest::addColumn<QString>("famille");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QList<QPoint>>("tirages");
    QTest::addColumn<double>("accord");
    QTest::addColumn<QString>("debut");
    QTest::addColumn<QString>("participe");

    using namespace Tirages;
    // Subjects: 1 Je, 4 Elle, 8 Elles, 5 Nous.
    // "J'" before the list pointed to avoir: the subject is written "Je" until the
    // correction.
    QTest::newRow("avoir") << "g" << 1 << dormir << 0.0 << "Je  ( "
                           << "dormi";
    QTest::newRow("être, Elle") << "W" << 4 << aller << 0.0 << "Elle  ( "
                                << "allée";
    QTest::newRow("être, Elles") << "W" << 8 << aller << 0.0 << "Elles  ( "
                                 << "allées";
    QTest::newRow("pronominal, Je") << "g" << 1 << endormir << 0.0 << "Je me  ( "
                                    << "endormi";
    QTest::newRow("pronominal, Nous, féminin") << "g" << 5 << endormir << 0.75 << "Nous nous  ( "
                                               << "endormies";
}

void TstExercice5::phrase() {
    QFETCH(QString, famille);
    QFETCH(int, sujet);
    QFETCH(QList<QPoint>, tirages);
    QFETCH(double, accord);
    QFETCH(QString, debut);
    QFETCH(QString, participe);
    Monde m(5);
    // Group "c", the row's family, tense "g", then the subject number, the draws and the agreement
    // value.
    m.poser("c", famille, "g", sujet, tirages, accord);
    // Complement and infinitive are read from the question before the window exists, so the test
    // compares against what the engine drew and not against hard-coded text.
    const QString complement = m.q.complement;
    const QString infinitif = m.q.infinitif;
    exercice5 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(w.Label1->text(), infinitif);
    QCOMPARE(w.phrase(0)->text(), debut);
    // The exercise keeps the verb without its auxiliary as the answer.
    QCOMPARE(m.q.reponseAttendue, participe);
    // The second line is pushed right by spaces so that it starts under the bracket after the
    // list: the widths of the beginning and of the list in twips, plus 300, divided by 75 twips a
    // space. If the beginning is 900 twips wide and the list 1725, that is (900 + 1725 + 300) / 75
    // = 39 spaces.
    const int espaces = (enTwips(w.phrase(0)->width()) + enTwips(w.choixAux->width()) + 300) / 75;
    QCOMPARE(w.phrase(1)->text(), QString(espaces, QLatin1Char(' ')) + QStringLiteral(" ) ") +
                                      participe + QStringLiteral(" ") + complement);
    // Left to right: the beginning at 1185, the list 160 twips after it.
    QCOMPARE(w.phrase(0)->x(), enPixels(1185));
    QCOMPARE(w.phrase(1)->x(), enPixels(1185));
    // One pixel of slack allows for rounding when twips are turned into pixels.
    QVERIFY(qAbs(w.choixAux->x() - (w.phrase(0)->x() + w.phrase(0)->width() + enPixels(160))) <= 1);
    QCOMPARE(w.choixAux->width(), enPixels(1725));
    // The instruction and the infinitive side by side, centred together.
    QVERIFY(w.consigne->geometry().right() < w.Label1->x());
    const int gauche = w.consigne->x();
    const int droite = w.width() - w.Label1->geometry().right();
    // The left margin of the instruction and the right margin of the infinitive must differ by
    // less than 400 twips, so the pair sits roughly centred in the window.
    QVERIFY(qAbs(gauche - droite) < enPixels(400));
    w.done(0);
}

// One row for each compound tense code g, i, j and k, named by its tense label.
void TstExercice5::balayageDuJugement_data() {
    QTest::addColumn<QChar>("temps");
    for (QChar t : QStringLiteral("gijk"))
        QTest::newRow(qPrintable(Temps::libelle(QString(t)))) << t;
}

// Compound-tense questions of every family: the auxiliary the engine conjugated is a form of
// être or of avoir, and that item is right, the other one wrong unless the verb takes both; the beginning of the
// sentence never carries an elision that would tell them apart.
void TstExercice5::balayageDuJugement() {
    QFETCH(QChar, temps);
    // The auxiliary the engine conjugated is trimmed and looked up here: a match means être and
    // gives index 1, anything else is taken as avoir and gives index 0.
    const QStringList formesEtre{"suis", "es", "est", "sommes", "êtes", "sont", "étais", "était",
                                 "étions", "étiez", "étaient", "serai", "seras", "sera",
                                 "serons", "serez", "seront", "fus", "fut", "fûmes", "fûtes",
                                 "furent"};
    QStringList fautes;
    int questions = 0;
    // The callback runs once per generated question, with a name prefix that tags each fault line.
    BalayageVerbes::balayer(5, QString(temps), 4, [&](const EtatJeu&, const Question& q,
                                                      const QString& nom) {
        ++questions;
        const bool etre = formesEtre.contains(q.auxiliaire.trimmed());
        if (!JugementExercice5::estJuste(q, etre ? 1 : 0)) fautes << nom + "son auxiliaire";
        // The other one is right only for a verb that takes both (balayageDesDeuxAuxiliaires).
        const bool lesDeux = FormesAdmises::verbesAuxDeuxAuxiliaires().contains(q.infinitifSimple);
        // For a verb on the list of verbs taking both auxiliaries, the other index may be right,
        // so it is not counted as a fault.
        if (!lesDeux && JugementExercice5::estJuste(q, etre ? 0 : 1)) fautes << nom + "l'autre";
        // Indices outside the two items, such as 2 or the -1 of an empty selection, must never be
        // judged right.
        if (JugementExercice5::estJuste(q, 2) || JugementExercice5::estJuste(q, -1))
            fautes << nom + "hors de la liste";
        // No word elided before the list (J', m', s'); "Quelqu'un" is one whole word.
        const QString debut = JugementExercice5::debutPhrase(q);
        // Splitting on spaces and skipping empty parts keeps the double space before the bracket
        // from producing empty words.
        for (const QString& mot : debut.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (mot.endsWith(QLatin1Char('\''))) fautes << nom + debut;
    });
    // At most the first 30 faults are printed, to keep the failure message readable.
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.mid(0, 30).join(QLatin1Char('\n'))));
    // Requiring more than 100 questions makes a sweep that generated nothing fail instead of
    // passing with no faults.
    QVERIFY(questions > 100);
}

void TstExercice5::listeAuDessusDeLaSecondeLigne() {
    // choisir with "Annie, Corinne et Jeanne" and the longest complement: the sentence takes
    // two lines and the list must not hide the beginning of the second one.
    Monde m(5);
    // Group "b", family "b", tense "i", subject 30 and draw (11, 46) give the case named above;
    // the next line checks that the draw still lands on choisir.
    m.poser("b", "b", "i", 30, {{11, 46}});
    QCOMPARE(m.q.infinitif, QStringLiteral("choisir"));
    exercice5 w(*m.ctx, nullptr, m.statut());
    w.show();
    const int ligne = w.phrase(1)->fontMetrics().lineSpacing();
    // heightForWidth greater than one line spacing shows that the second label really wraps, so
    // the check after it is not met trivially.
    QVERIFY2(w.phrase(1)->heightForWidth(w.phrase(1)->width()) > ligne,
             "this sentence should wrap");
    // The bottom of the list must lie above the end of the first text line of the second label, so
    // the list covers only the row it sits in.
    QVERIFY(w.choixAux->geometry().bottom() < w.phrase(1)->y() + ligne);
    // The list must also stay below Frame1.
    QVERIFY(w.choixAux->y() > w.Frame1->geometry().bottom());
    w.done(0);
}

void TstExercice5::rienChoisi() {
    Monde m(5);
    m.poser("c", "g", "g", 1, Tirages::dormir);
    exercice5 w(*m.ctx, nullptr, m.statut());
    w.show();
    // Clicking without choosing shows one message and changes nothing else: the record, the sounds
    // and the stage stay as they were.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu n'as rien choisi !\r\n\r\n Recommence."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QVERIFY(m.p.sons.isEmpty());
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    w.done(0);
}

void TstExercice5::bonneReponse() {
    Monde m(5);
    m.poser("c", "W", "g", 4, Tirages::aller);
    QVERIFY(OuvertureExercice::existe(5));
    // The callback fills this struct and the checks run after ouvrir returns. sourire starts false
    // so that a callback that never ran fails the check on it.
    struct {
        QString consigne;
        QColor fond, couleurConsigne, couleurLabel1;
        bool sourire = false, aide = true;
    } vu;
    m.ouvrir(5, [&](QDialog* d) {
        auto* w = qobject_cast<exercice5*>(d);
        // A failing QVERIFY inside the lambda returns only from the lambda, so the values left in
        // the struct decide the checks below.
        QVERIFY(w);
        vu.consigne = w->consigne->text();
        vu.couleurConsigne = w->consigne->palette().color(QPalette::WindowText);
        vu.couleurLabel1 = w->Label1->palette().color(QPalette::WindowText);
        vu.fond = w->palette().color(QPalette::Window);
        // Aller takes être, so index 1 is the right answer.
        w->choixAux->setCurrentIndex(1);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        vu.sourire = w->sourire->isVisible();
        vu.aide = w->Command2->isEnabled();
    });
    QCOMPARE(
        vu.consigne,
        QStringLiteral("Dans cette phrase, indique l'auxiliaire qui se conjugue avec le verbe :"));
    QCOMPARE(vu.couleurConsigne, QColor(0x80, 0x80, 0x80));
    QCOMPARE(vu.couleurLabel1, QColor(0, 0, 255));
    QCOMPARE(vu.fond, QColor(0xC0, 0xFF, 0xC0));
    QVERIFY(vu.sourire);
    QVERIFY(!vu.aide);
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    // accordEtre is checked as still 0 after the right answer.
    QCOMPARE(m.q.accordEtre, 0);
}

void TstExercice5::mauvaiseReponse() {
    Monde m(5);
    // Tense "i" with endormir and subject 1 gives the plus-que-parfait case commented below.
    m.poser("c", "g", "i", 1, Tirages::endormir);
    const QString complement = m.q.complement;
    QString debut, fin;
    // crayon starts true so that it only reads false once the callback has seen Command1 hidden.
    struct {
        QString consigne, aide;
        QStringList items;
        QColor couleurConsigne;
        bool label1 = true, crayon = true;
        QString phraseCorrigee, debutCorrige;
    } vu;
    m.ouvrir(5, [&](QDialog* d) {
        auto* w = qobject_cast<exercice5*>(d);
        QVERIFY(w);
        debut = w->phrase(0)->text();
        fin = w->phrase(1)->text();
        w->choixAux->setCurrentIndex(0);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        vu.consigne = w->consigne->text();
        vu.couleurConsigne = w->consigne->palette().color(QPalette::WindowText);
        for (int i = 0; i < w->choixAux->count(); ++i)
            vu.items << w->choixAux->itemText(i);
        // After the correction the list keeps only the right item. If that item is not selected, a
        // marker is added so that the comparison of the items fails.
        if (w->choixAux->currentIndex() != 0) vu.items << QStringLiteral("(rien de choisi)");
        vu.label1 = w->Label1->isVisible();
        vu.phraseCorrigee = w->Label1->text();
        vu.debutCorrige = w->phrase(0)->text();
        vu.crayon = w->Command1->isVisible();
        vu.aide = w->Command2->text();
        // Clicking Command2, now labelled Suite, lets the dialog end so that ouvrir returns.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    });
    // Plus-que-parfait: the pronoun elided before "étais" (m') would point to être; it is
    // written "me" until the correction, which writes the sentence as French does.
    QCOMPARE(debut, QStringLiteral("Je me  ( "));
    QCOMPARE(vu.debutCorrige, QStringLiteral("Je m'  ( "));
    QCOMPARE(vu.phraseCorrigee, QStringLiteral("Je m'étais endormi ") + complement);
    // The correction title is padded with 22 spaces.
    QCOMPARE(vu.consigne, QStringLiteral("Voici la correction :") + QString(22, QLatin1Char(' ')));
    QCOMPARE(vu.couleurConsigne, QColor(255, 0, 0));
    QCOMPARE(vu.items, QStringList{QStringLiteral("être")});
    QVERIFY(vu.label1);
    QVERIFY(!vu.crayon);
    QCOMPARE(vu.aide, QStringLiteral("Suite"));

    const QList<LigneVue> l = lignesDuRecord(*m.erreurs);
    QCOMPARE(l.size(), 5);
    QCOMPARE(l[1].texte, QStringLiteral("Dans cette phrase, indique l'auxiliaire qui se conjugue "
                                        "avec le verbe :     S'ENDORMIR"));
    QVERIFY(l[1].gras);
    QCOMPARE(l[2].texte,
             QString(9, QLatin1Char(' ')) + debut + QStringLiteral(" ________________ ") + fin);
    // The end of the second line shown before the answer holds the closing bracket, the bare
    // participle and the complement.
    QVERIFY(fin.endsWith(QStringLiteral(" ) endormi ") + complement));
    QVERIFY(!l[2].gras);
    QCOMPARE(l[3].texte, QStringLiteral("Ta réponse :        avoir"));
    QCOMPARE(l[3].couleur, QColor(255, 0, 0));
    QVERIFY(l[3].gras);
    QCOMPARE(l[4].texte, QStringLiteral("Correction :         être     Je m'étais endormi ") +
                             complement);
    QCOMPARE(l[4].couleur, QColor(0, 0, 255));
    QVERIFY(!l[4].gras);
    // A wrong answer plays w.wav once and posts one status line.
    QCOMPARE(m.p.sons, QStringList{QStringLiteral("w.wav")});
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});
    QCOMPARE(m.etat.reponseFausse, 1);
    QCOMPARE(m.etat.scoreJoueur[1], 500);
}

// These verbs take either auxiliary, and the participle shown decides which one fits. With être it
// must agree with the subject and with avoir it must stay bare. Toutes + accouru is therefore
// right with avoir and wrong with être, and Elle + apparue is wrong with avoir.
void TstExercice5::deuxAuxiliaires_data() {
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("participe");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("juste");
    // Subjects: 2 Tu, 3 Il, 4 Elle, 8 Elles, 9 On, 36 Toutes. Index 0 avoir, 1 être.
    QTest::newRow("Tu ( ) accouru: avoir") << "accourir" << "g" << 2 << "accouru" << 0 << true;
    QTest::newRow("Tu ( ) accouru: être") << "accourir" << "g" << 2 << "accouru" << 1 << true;
    QTest::newRow("Il ( ) accouru: être") << "accourir" << "i" << 3 << "accouru" << 1 << true;
    QTest::newRow("On ( ) accouru: être") << "accourir" << "j" << 9 << "accouru" << 1 << true;
    // Être would need "accourues".
    QTest::newRow("Toutes ( ) accouru: être") << "accourir" << "g" << 36 << "accouru" << 1 << false;
    QTest::newRow("Toutes ( ) accouru: avoir") << "accourir" << "g" << 36 << "accouru" << 0 << true;
    QTest::newRow("Il ( ) apparu: avoir") << "apparaître" << "g" << 3 << "apparu" << 0 << true;
    QTest::newRow("Il ( ) apparu: être") << "apparaître" << "g" << 3 << "apparu" << 1 << true;
    // Avoir would need "apparu".
    QTest::newRow("Elle ( ) apparue: avoir") << "apparaître" << "g" << 4 << "apparue" << 0 << false;
    QTest::newRow("Elles ( ) réapparu: être") << "réapparaître" << "k" << 8 << "réapparu" << 1 << false;
    QTest::newRow("Il ( ) disparu: être") << "disparaître" << "g" << 3 << "disparu" << 1 << false;
    QTest::newRow("Il ( ) couru: être") << "courir" << "g" << 3 << "couru" << 1 << false;
}

void TstExercice5::deuxAuxiliaires() {
    QFETCH(QString, infinitif);
    QFETCH(QString, temps);
    QFETCH(int, sujet);
    QFETCH(QString, participe);
    QFETCH(int, index);
    QFETCH(bool, juste);
    // The question is conjugated directly for exercise 5, without a window, so only the judgment
    // is tested.
    const Question q = BalayageVerbes::conjugue(infinitif, temps, sujet, 5);
    QCOMPARE(JugementExercice5::verbeSansAuxiliaire(q), participe);
    QCOMPARE(JugementExercice5::estJuste(q, index), juste);
}

// Every verb in every compound tense for every subject: its own auxiliary is right; the
// other one only for a verb that takes both, and exactly when the participle shown agrees
// as that auxiliary asks (none with avoir, the subject's with être).
void TstExercice5::balayageDesDeuxAuxiliaires() {
    QStringList fautes;
    int deux = 0;
    // Every catalogue verb, in each of the four compound tenses, for every subject up to
    // Sujets::nombre; combinations that conjuguer rejects are skipped.
    for (const VerbeCatalogue& v : Catalogue::tousLesVerbes())
        for (QChar t : QStringLiteral("gijk"))
            for (int sujet = 1; sujet <= Sujets::nombre; ++sujet) {
                Question q;
                if (!Catalogue::conjuguer(BalayageVerbes::etatPour(v.groupe, v.famille, t, 5), q, v,
                                          Temps::libelle(QString(t)), sujet))
                    continue;
                // typeAuxiliaire is taken to count from 1 in the list's order, so subtracting 1
                // gives the index of the verb's own auxiliary.
                const int propre = q.typeAuxiliaire - 1;
                const QString nom = v.infinitif + QLatin1Char(' ') + q.tempsDemande +
                                    QLatin1Char(' ') + q.sujet + QStringLiteral(": ");
                if (!JugementExercice5::estJuste(q, propre)) fautes << nom + QStringLiteral("refusé");
                const bool lesDeux = FormesAdmises::verbesAuxDeuxAuxiliaires().contains(v.infinitif);
                const QString participe = JugementExercice5::verbeSansAuxiliaire(q);
                // With être the participle must be one the subject admits; with avoir bare.
                bool convient = false;
                if (lesDeux && propre == 0)
                    for (const QString& f : FormesAdmises::formesAvecLAutreAuxiliaire(q))
                        convient = convient || f.section(u' ', 1) == participe;
                // The verb normally takes être, so avoir fits only when the participle shown is
                // the bare past participle, with no agreement.
                if (lesDeux && propre == 1) convient = participe == q.participePasse;
                // The judgment of the other item must match convient in both directions, and the
                // fault line says which way it went wrong.
                if (JugementExercice5::estJuste(q, 1 - propre) != convient)
                    fautes << nom + (convient ? QStringLiteral("l'autre refusé")
                                              : QStringLiteral("l'autre accepté"));
                deux += convient ? 1 : 0;
            }
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
    // More than 50 combinations where both auxiliaries fit shows that the both-auxiliaries branch
    // was actually exercised.
    QVERIFY(deux > 50);
}

QTEST_MAIN(TstExercice5)
#include "tst_exercice5.moc"
