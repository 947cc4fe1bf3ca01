// Exercise 16, the time word of a sentence: the word of each tense, the sentence with its
// blank (names keep their capital, an elided word is joined to the next), no complement
// with a time of its own (every complement of the tables, and drawn sentences), and the
// real window offscreen with a right and a wrong choice, the four-tense flag put back after.
#include "exercises/Monde14a19.h"
#include "exercises/BalayageVerbes.h"
#include "engine/FamillesGroupe1.h"
#include "engine/FamillesGroupe2.h"
#include "engine/FamillesGroupe3.h"
#include "exercises/cadre/CadreExercice.h"
#include "exercises/e16_mot_de_temps/exercice16.h"
#include "exercises/e16_mot_de_temps/JugementExercice16.h"
#include "exercises/OuvertureExercice.h"
#include "engine/Catalogue.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace Essais14a19;

namespace {
const QString blanc = QString(26, QLatin1Char(' ')) + QStringLiteral(", ");

// Words and phrases that place what is told in time by themselves, whatever the verb's
// tense: a day said from today ("ce soir", "demain", "cet hiver"), a named day, month or
// year, "now" and "soon" and "long ago", a habit ("chaque soir", "cinq fois par jour") or
// a "depuis": any of them can clash with the word the pupil has to choose.
bool aUnTempsASoi(const QString& texte) {
    static const QRegularExpression re(
        QStringLiteral(
            "\\b(aujourd'hui|avant-hier|hier|après-demain|demain|maintenant|actuellement|"
            "à présent|en ce moment|tout de suite|aussitôt|immédiatement|bientôt|"
            "tout à l'heure|autrefois|jadis|naguère|désormais|dorénavant|récemment|"
            "prochainement|tantôt|ce matin|ce midi|cet après-midi|ce soir|cette nuit|ce jour|"
            "cette semaine|ce week-end|ce mois|cette année|cet hiver|cet été|cet automne|"
            "ce printemps|(tous|toutes) les (jours|soirs|matins|nuits|semaines|mois|ans|années)|"
            "chaque (jour|soir|matin|nuit|semaine|mois|an|année)|par (jour|nuit|semaine|mois|an)|"
            "la veille|le lendemain|il y a|depuis|lundi|mardi|mercredi|jeudi|vendredi|samedi|"
            "dimanche|janvier|février|mars|avril|mai|juin|juillet|août|septembre|octobre|"
            "novembre|décembre|(semaine|année|an|mois|été|hiver|automne|printemps|soir|nuit|"
            "fois) (dernier|dernière|passée?|prochaine?)|à noël|à pâques|\\d{4})\\b"),
        QRegularExpression::CaseInsensitiveOption |
            QRegularExpression::UseUnicodePropertiesOption);
    return re.match(texte).hasMatch();
}

// The player plays dormir (third group, family g) with the tenses `temps`; the window's
// question takes tense k of "defg" (présent, futur, imparfait, passé composé) and
// subject `sujet`.
void poser(Monde& m, int k, int sujet, const QString& temps = QStringLiteral("h")) {
    m.choisir(QStringLiteral("c"), temps, QStringLiteral("g"));
    m.p.forcer({{1, 1}, {k, 4}, {sujet, 37}, {1, 1}, {2, 2}, {1, 1}});
}
} // namespace

class TstExercice16 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jugement_data();
    void jugement();
    void phrase_data();
    void phrase();
    void tempsASoi_data();
    void tempsASoi();
    void complementsSansTempsASoi();
    void phrasesSansTempsASoi();
    void fenetre();
    void rienChoisi();
    void bonneReponse();
    void mauvaiseReponse();
    void correctionDuPasseCompose();
    void balayageDuJugement_data();
    void balayageDuJugement();
    void quatreTempsRemis();
    void toutesLesPhrasesTiennent();
    void ouvertureParLePlateau();
};

void TstExercice16::jugement_data() {
    QTest::addColumn<QString>("temps");
    QTest::addColumn<QString>("choix");
    QTest::addColumn<bool>("juste");
    QTest::newRow("présent, Aujourd'hui") << Temps::present << "Aujourd'hui" << true;
    QTest::newRow("présent, Hier") << Temps::present << "Hier" << false;
    QTest::newRow("futur, Demain") << Temps::futur << "Demain" << true;
    QTest::newRow("futur, Aujourd'hui") << Temps::futur << "Aujourd'hui" << false;
    QTest::newRow("imparfait, Hier") << Temps::imparfait << "Hier" << true;
    QTest::newRow("imparfait, Demain") << Temps::imparfait << "Demain" << false;
    QTest::newRow("passé composé, Hier") << Temps::passeCompose << "Hier" << true;
    // "Aujourd'hui, j'ai mangé" is French: refused before, right now.
    QTest::newRow("passé composé, Aujourd'hui") << Temps::passeCompose << "Aujourd'hui" << true;
    QTest::newRow("passé composé, Demain") << Temps::passeCompose << "Demain" << false;
    QTest::newRow("passé simple, Hier") << Temps::passeSimple << "Hier" << false;
    QTest::newRow("présent, rien") << Temps::present << "" << false;
}

void TstExercice16::jugement() {
    QFETCH(QString, temps);
    QFETCH(QString, choix);
    QFETCH(bool, juste);
    QCOMPARE(JugementExercice16::estJuste(temps, choix), juste);
}

void TstExercice16::phrase_data() {
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<QString>("phrase");
    const QString c = QStringLiteral("au soleil.");
    QTest::newRow("Michaël") << "Michaël"
                             << "dort" << blanc + "Michaël dort au soleil.";
    QTest::newRow("Sophie et moi") << "Sophie et moi"
                                   << "dormons" << blanc + "Sophie et moi dormons au soleil.";
    QTest::newRow("Alizé") << "Alizé"
                           << "dormait" << blanc + "Alizé dormait au soleil.";
    QTest::newRow("Les enfants") << "Les enfants"
                                 << "dorment" << blanc + "les enfants dorment au soleil.";
    QTest::newRow("Je") << "Je"
                        << "dormirai" << blanc + "je dormirai au soleil.";
    QTest::newRow("J' élidé") << "J'"
                              << "ai dormi" << blanc + "j'ai dormi au soleil.";
    QTest::newRow("Elle") << "Elle"
                          << "a dormi" << blanc + "elle a dormi au soleil.";
    // The engine's pieces leave a blank after an elided reflexive pronoun.
    QTest::newRow("s' élidé") << "Elle"
                              << "s' est enfuie" << blanc + "elle s'est enfuie au soleil.";
    QTest::newRow("m' élidé") << "Je"
                              << "m' étais endormi" << blanc + "je m'étais endormi au soleil.";
}

void TstExercice16::phrase() {
    QFETCH(QString, sujet);
    QFETCH(QString, verbe);
    QFETCH(QString, phrase);
    QCOMPARE(JugementExercice16::phrase(sujet, verbe, QStringLiteral("au soleil.")), phrase);
}

void TstExercice16::tempsASoi_data() {
    QTest::addColumn<QString>("complement");
    QTest::addColumn<bool>("tempsASoi");
    // Complements the verb tables had: each ruled out one of the three words.
    QTest::newRow("ce soir") << "la pièce proposée ce soir au théâtre." << true;
    QTest::newRow("le dimanche soir") << "tôt le dimanche soir." << true;
    QTest::newRow("chaque soir") << "à réviser chaque soir." << true;
    QTest::newRow("chaque samedi soir") << "du noir chaque samedi soir." << true;
    QTest::newRow("depuis") << "le père de Martin depuis quelques jours." << true;
    QTest::newRow("par jour") << "le bébé cinq fois par jour." << true;
    QTest::newRow("cet hiver") << "du froid cet hiver." << true;
    QTest::newRow("aussitôt") << "aussitôt après un cauchemar effrayant." << true;
    QTest::newRow("tout de suite") << "partir d'ici tout de suite." << true;
    QTest::newRow("du dimanche") << "les habits du dimanche." << true;
    QTest::newRow("une année") << "au bord de la mer en 1998." << true;
    QTest::newRow("aujourd'hui") << "Aujourd'hui il pleut." << true;
    // A time that belongs to the action, not to the calendar.
    QTest::newRow("pendant les vacances") << "au moins douze heures pendant les vacances." << false;
    QTest::newRow("toute la nuit") << "toute la nuit." << false;
    QTest::newRow("le dernier défenseur") << "le dernier défenseur avant de tirer au but." << false;
    QTest::newRow("dès votre arrivée") << "la maison de campagne, dès votre arrivée." << false;
    QTest::newRow("le repas de Noël") << "le gros repas de Noël." << false;
    QTest::newRow("maison") << "dans cette nouvelle maison." << false;
}

void TstExercice16::tempsASoi() {
    QFETCH(QString, complement);
    QFETCH(bool, tempsASoi);
    QCOMPARE(aUnTempsASoi(complement), tempsASoi);
}

// Every complement of every verb table (the exercise draws any verb of the player's
// families): none carries a time of its own, which would make one of "Hier",
// "Aujourd'hui" and "Demain" wrong whatever the tense.
void TstExercice16::complementsSansTempsASoi() {
    QStringList fautes;
    int complements = 0;
    for (const BalayageVerbes::Famille& f : BalayageVerbes::familles())
        for (const VerbeCatalogue& v : Catalogue::verbesDeLaFamille(f.groupe, f.code)) {
            ++complements;
            if (aUnTempsASoi(v.complement)) fautes << v.infinitif + QStringLiteral(" ") + v.complement;
        }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    QVERIFY(complements > 500);
}

// Sentences as the window draws them (its four tenses, every family, seeded): each
// complement is one of the tables' (so the sweep above saw it) and no sentence holds a
// time of its own.
void TstExercice16::phrasesSansTempsASoi() {
    QSet<QString> desTables;
    for (const BalayageVerbes::Famille& f : BalayageVerbes::familles())
        for (const VerbeCatalogue& v : Catalogue::verbesDeLaFamille(f.groupe, f.code))
            desTables.insert(v.complement);
    QStringList fautes;
    int phrases = 0;
    BalayageVerbes::balayer(
        16, QStringLiteral("defg"), 6,
        [&](const EtatJeu&, const Question& q, const QString& nom) {
            ++phrases;
            const QString phrase = JugementExercice16::phrase(q.sujet, q.reponseAttendue, q.complement);
            if (!desTables.contains(q.complement)) fautes << nom + QStringLiteral("hors des tables : ") + q.complement;
            if (aUnTempsASoi(phrase)) fautes << nom + phrase;
        },
        [](Question& q) { q.quatreTemps = 1; });
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
    QVERIFY(phrases > 1500);
}

void TstExercice16::fenetre() {
    Monde m;
    poser(m, 4, 1); // passé composé, Je: "J'" + "ai dormi"
    exercice16 w(*m.ctx);
    w.show();
    QCOMPARE(m.q.tempsDemande, Temps::passeCompose);
    QCOMPARE(m.q.sujet, QStringLiteral("J'"));
    QCOMPARE(w.Label1->text(), blanc + QStringLiteral("j'ai dormi ") + m.q.complement);
    QCOMPARE(w.consigne->text(), QStringLiteral("Mets le mot qui convient devant cette phrase"));
    QCOMPARE(w.consigne->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(w.Label1->palette().color(QPalette::WindowText), QColor(0x40, 0x40, 0x40));
    QCOMPARE(w.Label1->font().pointSizeF(), 15.75);
    QStringList items;
    for (int i = 0; i < w.choixPron->count(); ++i)
        items << w.choixPron->itemText(i);
    QCOMPARE(items, (QStringList{QStringLiteral("Hier"), QStringLiteral("Aujourd'hui"),
                                 QStringLiteral("Demain")}));
    QCOMPARE(w.choixPron->currentIndex(), -1);
    QVERIFY(!w.Label2->isVisible());
    // The list stands over the blank, before the comma; every word fits in it.
    QCOMPARE(w.choixPron->x(),
             w.Label1->x() -
                 (w.choixPron->width() -
                  QFontMetrics(w.Label1->font()).horizontalAdvance(QString(26, QLatin1Char(' ')))));
    QVERIFY(w.choixPron->width() >= w.choixPron->sizeHint().width());
    QVERIFY(w.rect().contains(w.Label1->geometry()));
    QCOMPARE(m.q.quatreTemps, 1);
    w.done(0);
    QCOMPARE(m.q.quatreTemps, 0);
}

void TstExercice16::rienChoisi() {
    Monde m;
    poser(m, 1, 10);
    exercice16 w(*m.ctx);
    w.show();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.p.messages.size(), 1);
    QCOMPARE(m.p.messages[0].texte, QStringLiteral("Tu n'as rien choisi !\r\n\r\n Recommence."));
    QCOMPARE(m.p.messages[0].titre, QStringLiteral("Attention"));
    QCOMPARE(m.p.messages[0].icone, Plateforme::Icone::Question);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QCOMPARE(w.etape(), CadreExercice::Etape::Question);
    w.done(0);
}

void TstExercice16::bonneReponse() {
    Monde m;
    poser(m, 2, 10); // futur, Michaël
    exercice16 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(m.q.tempsDemande, Temps::futur);
    QCOMPARE(w.Label1->text(), blanc + QStringLiteral("Michaël dormira ") + m.q.complement);
    choisirDansListe(w.choixPron, QStringLiteral("Demain"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QVERIFY(w.sourire->isVisible());
    QVERIFY(!w.Command2->isEnabled());
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(m.etat.reponseFausse, 0);
    QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
    QCOMPARE(m.q.quatreTemps, 0);
}

void TstExercice16::mauvaiseReponse() {
    Monde m;
    poser(m, 3, 12); // imparfait, Les enfants
    exercice16 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(m.q.tempsDemande, Temps::imparfait);
    const QString complement = m.q.complement;
    choisirDansListe(w.choixPron, QStringLiteral("Aujourd'hui"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    // No sound in this exercise.
    QVERIFY(m.p.sons.isEmpty());
    QCOMPARE(m.etat.reponseFausse, 1);
    const QList<Ligne> attendues{
        {QStringLiteral("Mets le mot qui convient devant cette phrase"), noir, true},
        {QStringLiteral("__________________, les enfants dormaient ") + complement, noir, false},
        {QStringLiteral("Ta réponse :        AUJOURD'HUI"), rouge, true},
        {QStringLiteral("Correction:         Il fallait choisir :  HIER     car le verbe DORMIR "
                        "est conjugué à l'IMPARFAIT"),
         bleu, false},
    };
    const QList<Ligne> vues = lignes(m.erreurs->rtb(1));
    QCOMPARE(vues.value(0).texte, QString());
    QCOMPARE(vues.mid(1), attendues);
    QVERIFY(w.Label2->isVisible());
    QCOMPARE(w.Label2->text(), QStringLiteral("le verbe DORMIR est conjugué à l'IMPARFAIT"));
    QCOMPARE(w.Label2->palette().color(QPalette::WindowText), bleu);
    QCOMPARE(w.consigne->text(), QStringLiteral(" Voici la correction "));
    QCOMPARE(w.consigne->palette().color(QPalette::WindowText), rouge);
    QCOMPARE(w.choixPron->palette().color(QPalette::ButtonText), rouge);
    QCOMPARE(w.choixPron->count(), 1);
    QCOMPARE(w.choixPron->currentText(), QStringLiteral("Hier"));
    QVERIFY(!w.Command1->isVisible());
    QCOMPARE(w.Command2->text(), QStringLiteral("Suite"));
    QCOMPARE(w.Command2->toolTip(), QStringLiteral("Suite du jeu."));
    QCOMPARE(m.statuts,
             QStringList{QStringLiteral("Regarde la correction puis clique sur suite.")});

    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QVERIFY(!w.Label2->isVisible());
    QCOMPARE(w.consigne->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(w.choixPron->palette().color(QPalette::ButtonText), QColor(255, 255, 255));
    QCOMPARE(m.etat.scoreJoueur[1], 500);
    QCOMPARE(m.q.quatreTemps, 0);
}

void TstExercice16::correctionDuPasseCompose() {
    Monde m;
    poser(m, 4, 12); // passé composé, Les enfants
    exercice16 w(*m.ctx, nullptr, m.statut());
    w.show();
    QCOMPARE(m.q.tempsDemande, Temps::passeCompose);
    choisirDansListe(w.choixPron, QStringLiteral("Demain"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(m.etat.reponseFausse, 1);
    // The correction says that both words fit.
    QCOMPARE(lignes(m.erreurs->rtb(1)).value(4).texte,
             QStringLiteral("Correction:         Il fallait choisir :  HIER ou AUJOURD'HUI     car "
                            "le verbe DORMIR est conjugué au PASSÉ COMPOSÉ : Hier ou Aujourd'hui"));
    QCOMPARE(w.Label2->text(), QStringLiteral("le verbe DORMIR est conjugué au PASSÉ COMPOSÉ : "
                                              "Hier ou Aujourd'hui"));
    QTest::mouseClick(w.Command2, Qt::LeftButton);
}

void TstExercice16::balayageDuJugement_data() {
    QTest::addColumn<QString>("temps");
    QTest::addColumn<QStringList>("justes");
    QTest::newRow("présent") << Temps::present << QStringList{"Aujourd'hui"};
    QTest::newRow("futur") << Temps::futur << QStringList{"Demain"};
    QTest::newRow("imparfait") << Temps::imparfait << QStringList{"Hier"};
    QTest::newRow("passé composé") << Temps::passeCompose << QStringList{"Hier", "Aujourd'hui"};
}

// Questions the window would build (four tenses, every family): in each, exactly the
// words that fit the tense are right among the three the list offers.
void TstExercice16::balayageDuJugement() {
    QFETCH(QString, temps);
    QFETCH(QStringList, justes);
    int questions = 0;
    QStringList fautes;
    BalayageVerbes::balayer(
        16, QStringLiteral("d"), 3,
        [&](const EtatJeu&, const Question& q, const QString& nom) {
            if (q.tempsDemande != temps) return;
            ++questions;
            for (const char* mot : {"Hier", "Aujourd'hui", "Demain"}) {
                const QString choix = QString::fromUtf8(mot);
                if (JugementExercice16::estJuste(q.tempsDemande, choix) != justes.contains(choix))
                    fautes << nom + choix;
            }
        },
        [](Question& q) { q.quatreTemps = 1; });
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.mid(0, 20).join(QLatin1Char('\n'))));
    QVERIFY(questions > 10);
}

void TstExercice16::quatreTempsRemis() {
    // After the exercise, questions take the player's own tenses again.
    Monde m;
    poser(m, 1, 10, QStringLiteral("h"));
    {
        exercice16 w(*m.ctx);
        QCOMPARE(m.q.tempsDemande, Temps::present);
        w.done(0);
    }
    for (int i = 0; i < 20; ++i) {
        genererQuestion(m.etat, m.q, m.p);
        QCOMPARE(m.q.tempsDemande, Temps::passeSimple);
    }
}

void TstExercice16::toutesLesPhrasesTiennent() {
    // Every family, with its longest subjects, gives a sentence that fits in its label.
    struct Groupe {
        const char* code;
        const std::vector<EntreeFamille>* familles;
    };
    const Groupe groupes[] = {{"a", &famillesGroupe1()},
                              {"b", &famillesGroupe2()},
                              {"c", &famillesGroupe3Ir()},
                              {"c", &famillesGroupe3Re()}};
    int phrases = 0;
    for (const Groupe& g : groupes)
        for (const EntreeFamille& f : *g.familles)
            for (int essai = 0; essai < 4; ++essai) {
                Monde m;
                m.choisir(QString::fromLatin1(g.code), QStringLiteral("d"),
                          QString(QLatin1Char(f.code)));
                // "Annie, Corinne et Jeanne" and "Les uns et les autres", then chance.
                if (essai < 2) m.p.forcer({{1, 1}, {4 - essai, 4}, {30 + 3 * essai, 37}});
                exercice16 w(*m.ctx);
                const QRect place(0, 0, w.Label1->width(), 10000);
                const int hauteur = QFontMetrics(w.Label1->font())
                                        .boundingRect(place, Qt::TextWordWrap, w.Label1->text())
                                        .height();
                QVERIFY2(hauteur <= w.Label1->height(), qPrintable(w.Label1->text()));
                QVERIFY(w.rect().contains(w.Label1->geometry()));
                w.done(0);
                ++phrases;
            }
    QVERIFY(phrases > 200);
}

void TstExercice16::ouvertureParLePlateau() {
    QVERIFY(OuvertureExercice::existe(16));
    Monde m;
    poser(m, 1, 14); // présent, Sophie et moi
    Filet filet;
    QObject portee;
    QString phrase;
    QTimer::singleShot(0, &portee, [&] {
        auto* w = qobject_cast<exercice16*>(QApplication::activeModalWidget());
        if (!w) return;
        phrase = w->Label1->text();
        choisirDansListe(w->choixPron, QStringLiteral("Aujourd'hui"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    OuvertureExercice::ouvrir(*m.ctx, 16, nullptr, m.statut());
    QVERIFY(phrase.startsWith(blanc + QStringLiteral("Sophie et moi dormons ")));
    QCOMPARE(m.etat.reponseFausse, 0);
    QCOMPARE(m.q.quatreTemps, 0);
}

QTEST_MAIN(TstExercice16)
#include "tst_exercice16.moc"
