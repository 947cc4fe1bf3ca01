// Which of a player's exercises the board's draw can ask with the player's tenses, the
// message that refuses a choice with none, and the draw itself agreeing with both.
#include "board/tirageExercice.h"
#include "setup/FaisabiliteTirage.h"
#include "state/EtatJeu.h"
#include "state/PlateformeScriptee.h"
#include "state/Question.h"

#include <QTest>

class TestFaisabiliteTirage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lettresPossibles_data();
    void lettresPossibles();
    void refus_data();
    void refus();
};

// Exercises and tenses are letter strings, with exercise n as letter 'a'+n-1. Each row's name says
// which tenses its letters stand for.
void TestFaisabiliteTirage::lettresPossibles_data() {
    QTest::addColumn<QString>("exos");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<QString>("possibles");
    QTest::newRow("13, impératif seul") << "m" << "c" << "";
    QTest::newRow("8 et 9, impératif seul") << "hi" << "c" << "";
    QTest::newRow("5, temps simples seuls") << "e" << "dfe" << "";
    // Even every simple tense together leaves exercise 5 impossible, because it needs a compound
    // tense.
    QTest::newRow("5, tous les temps simples") << "e" << "defhcba" << "";
    QTest::newRow("5, passé composé") << "e" << "dg" << "e";
    QTest::newRow("5, plus-que-parfait") << "e" << "i" << "e";
    QTest::newRow("5, futur antérieur") << "e" << "j" << "e";
    QTest::newRow("5, passé antérieur") << "e" << "k" << "e";
    QTest::newRow("13, impératif et présent") << "m" << "cd" << "m";
    QTest::newRow("8 9 13, subjonctif seul") << "him" << "b" << "him";
    QTest::newRow("1 et 13, impératif seul") << "am" << "c" << "a";
    // With only the imperative, exercises 5, 8, 9 and 13 (e, h, i, m) drop out, so
    // "abcdefghijklmnopqrs" becomes "abcdfgjklnopqrs".
    QTest::newRow("tous, impératif seul") << "abcdefghijklmnopqrs" << "c"
                                          << "abcdfgjklnopqrs";
    QTest::newRow("aucun exercice") << "" << "d" << "";
}

void TestFaisabiliteTirage::lettresPossibles() {
    QFETCH(QString, exos);
    QFETCH(QString, temps);
    QFETCH(QString, possibles);
    QCOMPARE(FaisabiliteTirage::lettresPossibles(exos, temps), possibles);

    // The board's draw agrees: it falls back exactly when nothing is possible, and
    // otherwise only ever asks one of the possible exercises.
    EtatJeu etat;
    etat.joueurCourant = 1;
    etat.exosJoueur[1] = exos;
    etat.tempsJoueur[1] = temps;
    // The group and verb fields stay the same for every row, so only exos and temps can change
    // what the draw does.
    etat.groupesJoueur[1] = QStringLiteral("a");
    etat.notionsChoisies[1][0] = 1;
    etat.verbesGroupe1[1] = QStringLiteral("m");
    Question q;
    PlateformeScriptee p;
    // Forty draws per row. Each must fall back exactly when possibles is empty, and otherwise
    // return an exercise whose letter 96+numExercice (13 gives 'm') is in possibles.
    for (int i = 0; i < 40; ++i) {
        const TirageExercice::Resultat r = TirageExercice::tirer(etat, q, p, {});
        QCOMPARE(r.repli, possibles.isEmpty());
        if (!r.repli) QVERIFY(possibles.contains(QChar(char16_t(96 + r.numExercice))));
    }
}

void TestFaisabiliteTirage::refus_data() {
    QTest::addColumn<QString>("exos");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<QString>("raisons");
    QTest::newRow("13, impératif seul")
        << "m" << "c" << " l'exercice 13 ne se pose pas à l'impératif.";
    QTest::newRow("8 et 9, impératif seul")
        << "hi" << "c" << " les exercices 8 et 9 ne se posent pas à l'impératif.";
    QTest::newRow("8, 9 et 13, impératif seul")
        << "him" << "c" << " les exercices 8, 9 et 13 ne se posent pas à l'impératif.";
    QTest::newRow("5, temps simples seuls")
        << "e" << "dfe"
        << " l'exercice 5 demande un temps composé (passé composé, plus-que-parfait, futur "
           "antérieur ou passé antérieur).";
    QTest::newRow("5 et 13, impératif seul")
        << "em" << "c"
        << " l'exercice 5 demande un temps composé (passé composé, plus-que-parfait, futur "
           "antérieur ou passé antérieur) ;\r\n l'exercice 13 ne se pose pas à l'impératif.";
    QTest::newRow("possible") << "m" << "cd" << "";
    // No exercise at all gives no refusal here, because that case has its own message elsewhere.
    QTest::newRow("aucun exercice: refusé ailleurs") << "" << "c" << "";
}

void TestFaisabiliteTirage::refus() {
    QFETCH(QString, exos);
    QFETCH(QString, temps);
    QFETCH(QString, raisons);
    // The message is built from a header naming the player, then the reasons, then the closing
    // advice. It is empty whenever at least one exercise can be asked.
    const QString message = FaisabiliteTirage::refus(QStringLiteral("Noé"), exos, temps);
    if (raisons.isEmpty()) {
        QCOMPARE(message, QString());
        return;
    }
    QCOMPARE(message,
             QStringLiteral("Avec les temps choisis pour Noé, aucun de ses exercices ne peut être "
                            "posé :\r\n") +
                 raisons +
                 QStringLiteral("\r\n\r\n Ferme cette fenêtre et coche d'autres temps, ou "
                                "clique sur « Choix des exercices » pour en choisir d'autres."));
}

QTEST_MAIN(TestFaisabiliteTirage)
#include "tst_faisabiliteTirage.moc"
