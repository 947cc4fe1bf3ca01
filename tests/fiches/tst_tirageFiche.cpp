// The sentences of a worksheet: drawn with the game's rules, each verb once per tense,
// as many as asked or every one the choices allow; a player's stored choices read back.
#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "fiches/SelectionFiche.h"
#include "fiches/TirageFiche.h"
#include "setup/ChoixStockes.h"
#include "setup/DefautsNiveau.h"
#include "setup/Familles.h"
#include "state/Magasin.h"
#include "state/PlateformeScriptee.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {
SelectionFiche selection(const QString& temps, std::initializer_list<int> groupe1,
                         std::initializer_list<int> groupe2, std::initializer_list<int> groupe3,
                         bool pronominaux = true) {
    SelectionFiche s;
    s.codesTemps = temps;
    s.familles[1] = groupe1;
    s.familles[2] = groupe2;
    s.familles[3] = groupe3;
    s.pronominaux = pronominaux;
    return s;
}

// Every tense and every family: whatever the generator can give.
SelectionFiche tout() {
    SelectionFiche s;
    s.codesTemps = QStringLiteral("abcdefghijk");
    for (int g = 1; g <= 3; ++g)
        for (int k = Familles::premier(g); k <= Familles::dernier(g); ++k)
            s.familles[size_t(g)] << k;
    s.pronominaux = true;
    return s;
}

// The families' codes of a selection, to check where a verb comes from.
QSet<QString> famillesDe(const SelectionFiche& s) {
    QSet<QString> f;
    for (int g = 1; g <= 3; ++g)
        for (int k : s.familles[size_t(g)])
            f.insert(QString(QChar(char16_t(u'a' + g - 1))) + Familles::code(g, k));
    return f;
}
} // namespace

Q_DECLARE_METATYPE(SelectionFiche)

class TestTirageFiche : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void feuilleComplete_data() {
        QTest::addColumn<SelectionFiche>("choix");
        QTest::addColumn<int>("genre");
        QTest::addColumn<int>("nombre");
        const SelectionFiche ce2 =
            selection(QStringLiteral("def"), {12, 0, 1}, {1}, {56, 57, 70}, false);
        QTest::newRow("exercice 1, CE2, 20 phrases") << ce2 << 1 << 20;
        QTest::newRow("exercice 3, CE2, 40 phrases") << ce2 << 3 << 40;
        QTest::newRow("exercice 1, tout, 40 phrases") << tout() << 1 << 40;
        QTest::newRow("exercice 3, tout, 10 phrases") << tout() << 3 << 10;
        QTest::newRow("exercice 5, présent et passé composé")
            << selection(QStringLiteral("dg"), {12, 2}, {1}, {60, 75}) << 5 << 25;
        QTest::newRow("exercice 5, tout, 40 phrases") << tout() << 5 << 40;
    }
    // For a seed, the sheet has the sentences asked, each verb once per tense, each in a
    // tense and a family chosen, each with its answer; the same seed gives the same sheet.
    void feuilleComplete() {
        QFETCH(SelectionFiche, choix);
        QFETCH(int, genre);
        QFETCH(int, nombre);
        PlateformeScriptee p;
        const TirageFiche::Resultat r = TirageFiche::tirer(choix, genre, nombre, p);
        QCOMPARE(r.demandees, nombre);
        QCOMPARE(r.phrases.size(), nombre);
        QVERIFY(r.complete());
        QVERIFY(TirageFiche::avertissement(r).isEmpty());
        QSet<QString> cles;
        const QSet<QString> familles = famillesDe(choix);
        for (const Question& q : r.phrases) {
            QVERIFY2(!cles.contains(TirageFiche::cle(q)), qPrintable(TirageFiche::cle(q)));
            cles.insert(TirageFiche::cle(q));
            QVERIFY2(choix.codesTemps.contains(Temps::code(q.tempsDemande)),
                     qPrintable(q.tempsDemande));
            QVERIFY2(familles.contains(q.codeGroupe + q.codeVerbe),
                     qPrintable(q.codeGroupe + q.codeVerbe));
            QVERIFY(!q.reponseAttendue.trimmed().isEmpty());
            if (genre == 5) QVERIFY2(Temps::estCompose(q.tempsDemande), qPrintable(q.tempsDemande));
        }
        // Most sentences come from the game's own draw.
        QVERIFY(r.tireesParLeGenerateur >= nombre / 2);

        PlateformeScriptee memeGraine;
        const TirageFiche::Resultat encore = TirageFiche::tirer(choix, genre, nombre, memeGraine);
        QCOMPARE(encore.phrases, r.phrases);
    }

    void generateurDansLesPairesPossibles_data() {
        QTest::addColumn<SelectionFiche>("choix");
        QTest::addColumn<int>("genre");
        QTest::newRow("tout, sans pronominaux")
            << [] {
                   SelectionFiche s = tout();
                   s.pronominaux = false;
                   return s;
               }()
            << 1;
        QTest::newRow("tout, avec pronominaux") << tout() << 3;
        QTest::newRow("temps composés") << tout() << 5;
    }
    // Every sentence the generator gives is among the pairs counted as possible: the
    // count that tells the teacher "only so many" is the generator's own.
    void generateurDansLesPairesPossibles() {
        QFETCH(SelectionFiche, choix);
        QFETCH(int, genre);
        QSet<QString> possibles;
        for (const TirageFiche::Paire& paire : TirageFiche::pairesPossibles(choix, genre))
            possibles.insert(TirageFiche::cle(paire.verbe.infinitif, paire.temps));
        QVERIFY(!possibles.isEmpty());
        SelectionFiche pourLeTirage = choix;
        pourLeTirage.codesTemps = TirageFiche::codesTempsPossibles(choix, genre);
        EtatJeu etat = pourLeTirage.etat(genre);
        PlateformeScriptee p;
        for (int i = 0; i < 1500; ++i) {
            Question q;
            genererQuestion(etat, q, p);
            QVERIFY2(possibles.contains(TirageFiche::cle(q)), qPrintable(TirageFiche::cle(q)));
        }
        if (!choix.pronominaux)
            for (const QString& cle : possibles)
                QVERIFY2(!cle.startsWith(QLatin1String("se ")) &&
                             !cle.startsWith(QLatin1String("s'")),
                         qPrintable(cle));
    }

    void feuilleCourte_data() {
        QTest::addColumn<SelectionFiche>("choix");
        QTest::addColumn<int>("genre");
        QTest::addColumn<int>("possibles");
        // haïr alone, in three tenses.
        QTest::newRow("haïr, trois temps")
            << selection(QStringLiteral("def"), {}, {0}, {}) << 1 << 3;
        // Exercise 5 keeps the compound tense only.
        QTest::newRow("haïr, exercice 5") << selection(QStringLiteral("dg"), {}, {0}, {}) << 5 << 1;
        QTest::newRow("exercice 5 sans temps composé")
            << selection(QStringLiteral("def"), {12}, {}, {}) << 5 << 0;
        QTest::newRow("aucun verbe") << selection(QStringLiteral("def"), {}, {}, {}) << 1 << 0;
    }
    // Fewer possible sentences than asked: every one of them, and the teacher is told.
    void feuilleCourte() {
        QFETCH(SelectionFiche, choix);
        QFETCH(int, genre);
        QFETCH(int, possibles);
        PlateformeScriptee p;
        const TirageFiche::Resultat r = TirageFiche::tirer(choix, genre, 20, p);
        QCOMPARE(r.possibles, possibles);
        QCOMPARE(r.phrases.size(), possibles);
        QVERIFY(!r.complete());
        const QString avertissement = TirageFiche::avertissement(r);
        QVERIFY(avertissement.startsWith(QStringLiteral("Avec ces choix, ")));
        if (possibles == 0) {
            QVERIFY(avertissement.contains(QStringLiteral("aucune phrase")));
        } else {
            QVERIFY2(avertissement.contains(QStringLiteral("la fiche en compte %1 au lieu de 20")
                                                .arg(possibles)),
                     qPrintable(avertissement));
            QSet<QString> cles;
            for (const Question& q : r.phrases)
                cles.insert(TirageFiche::cle(q));
            QCOMPARE(cles.size(), possibles);
        }
    }

    void nombreBorne_data() {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("attendu");
        QTest::newRow("moins de 10") << 3 << 10;
        QTest::newRow("10") << 10 << 10;
        QTest::newRow("40") << 40 << 40;
        QTest::newRow("plus de 40") << 99 << 40;
    }
    void nombreBorne() {
        QFETCH(int, nombre);
        QFETCH(int, attendu);
        PlateformeScriptee p;
        const TirageFiche::Resultat r = TirageFiche::tirer(tout(), 1, nombre, p);
        QCOMPARE(r.demandees, attendu);
        QCOMPARE(r.phrases.size(), attendu);
    }

    // Level I keeps the twelve first subjects, as the game's draw does.
    void niveauI() {
        SelectionFiche s = tout();
        s.niveauI = true;
        PlateformeScriptee p;
        for (const Question& q : TirageFiche::tirer(s, 1, 40, p).phrases)
            if (q.tempsDemande != Temps::imperatif) QVERIFY2(q.numSujet <= 12, qPrintable(q.sujet));
    }

    // A player's choices as the tense window stored them.
    void choixStockesDuJoueur() {
        QTemporaryDir dossier;
        Magasin m(dossier.filePath(QStringLiteral("zolma.ini")));
        m.ecrire(Magasin::sectionParametres, Magasin::cleNom(1), QStringLiteral("Léa"));
        for (int a : {0, 6, 7, 17}) // first group, present, future, pronominal verbs
            ChoixStockes::ecrireNotion(m, 1, a, true);
        ChoixStockes::ecrireFamille(m, 1, 1, 12, 1);
        ChoixStockes::ecrireFamille(m, 1, 1, 0, 1);
        ChoixStockes::ecrireFamille(m, 2, 1, 1, 1); // second group not ticked: left out
        m.ecrire(Magasin::sectionReglages, Magasin::cleSouvniv(1), QStringLiteral("True"));

        const SelectionFiche s = SelectionFiche::duJoueur(m, 1);
        QCOMPARE(s.codesTemps, QStringLiteral("de"));
        QCOMPARE(s.familles[1], (QList<int>{0, 12}));
        QVERIFY(s.familles[2].isEmpty());
        QVERIFY(s.familles[3].isEmpty());
        QVERIFY(s.pronominaux);
        QVERIFY(s.niveauI);
        QCOMPARE(s.groupes(), QStringLiteral("a"));
        // The game's weights: the general -ER family 15 times, -CER 3 times.
        QCOMPARE(s.codesFamilles(1), QStringLiteral("aaa") + QString(15, QLatin1Char('m')));
        const EtatJeu e = s.etat(1);
        QCOMPARE(e.tempsJoueur[1], QStringLiteral("de"));
        QCOMPARE(e.notionsChoisies[1][17], 1);
        QCOMPARE(e.difficulteJoueur[1], Difficulte::NiveauI);

        const QList<SelectionFiche::Joueur> joueurs = SelectionFiche::joueursConnus(m);
        QCOMPARE(joueurs.size(), 1);
        QCOMPARE(joueurs.first().numero, 1);
        QCOMPARE(joueurs.first().nom, QStringLiteral("Léa"));
    }

    // A player who never chose: what the stored level gives by default.
    void defautsDuNiveau() {
        QTemporaryDir dossier;
        Magasin m(dossier.filePath(QStringLiteral("zolma.ini")));
        m.ecrire(Magasin::sectionReglages, Magasin::cleSouvslid(2), Magasin::espace(2));
        const SelectionFiche s = SelectionFiche::duJoueur(m, 2);
        QVERIFY(!s.vide());
        QString temps;
        for (int a = 6; a <= 16; ++a)
            if (DefautsNiveau::notion(2, a)) temps += QLatin1Char("defghijkcba"[a - 6]);
        QCOMPARE(s.codesTemps, temps);
        for (int g = 1; g <= 3; ++g) {
            QList<int> attendues;
            if (DefautsNiveau::notion(2, g - 1))
                for (int k = Familles::premier(g); k <= Familles::dernier(g); ++k)
                    if (DefautsNiveau::famille(2, g, k)) attendues << k;
            QCOMPARE(s.familles[size_t(g)], attendues);
        }
        QVERIFY(SelectionFiche::joueursConnus(m).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTirageFiche)
#include "tst_tirageFiche.moc"
