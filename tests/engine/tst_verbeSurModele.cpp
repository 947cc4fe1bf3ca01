// Regular verbs the program has no table for, conjugated on the model their ending gives:
// the rule checked against every first-group verb the program has a table for (each one
// conjugated by the rule alone must be exactly its table, second answers included), and
// the endings the rule turns away.
#include "engine/Catalogue.h"
#include "engine/ExportConjugaison.h"
#include "engine/VerbeSurModele.h"

#include <QtTest>

namespace {

// Every form of the verb in every tense, with its second answer after " / ".
QStringList formes(const VerbeCatalogue& v) {
    // Built once and shared by every call, so the catalogue's verb and the model's verb are
    // conjugated from the same game state and their lines can be compared directly.
    static const EtatJeu etat = etatDeConjugaison();
    QStringList l;
    Question q;
    for (const QString& temps : tempsDeConjugaison())
        for (int sujet : sujetsDeConjugaison(temps)) {
            // A tense or subject the verb lacks still gives a line, "temps: -", so both lists keep
            // one line per tense and subject and line up index by index.
            if (!Catalogue::conjuguer(etat, q, v, temps, sujet)) {
                l << temps + QStringLiteral(": -");
                continue;
            }
            // Each line reads tense, subject and form joined by single spaces; an elided subject
            // such as "J'" is therefore followed by a space, as the expected lines further down
            // show.
            QString f = temps + QStringLiteral(": ") + q.sujet + QLatin1Char(' ') + q.reponseAttendue;
            // The second admitted form, when there is one, follows " / "; for example, balayer
            // gives "Je balaie / balaye".
            const QString autre = autreFormeAdmise(q);
            if (!autre.isEmpty()) f += QStringLiteral(" / ") + autre;
            l << f;
        }
    return l;
}

} // namespace

class TestVerbeSurModele : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each first-group verb with avoir, conjugated from its infinitive alone.
    void lesVerbesDuProgramme() {
        // Counts the verbs actually compared, so the final check fails if the filter lets through
        // too few verbs.
        int compares = 0;
        for (const VerbeCatalogue& v : Catalogue::tousLesVerbes()) {
            // Only verbs of group 'a' with auxiliary code "a" are checked against the rule.
            if (v.groupe != QLatin1Char('a') || v.codeAuxiliaire != QLatin1String("a")) continue;
            const std::optional<VerbeSurModele> m = VerbeSurModele::construire(v.infinitif);
            // Family 'l' must be refused by construire; any other verb kept by the filter must get
            // a model.
            if (v.famille == QLatin1Char('l')) {
                // envoyer and renvoyer have no model.
                QVERIFY2(!m, qPrintable(v.infinitif));
                continue;
            }
            QVERIFY2(m, qPrintable(v.infinitif));
            // The past participle is checked on its own first, apart from the tense lines.
            QCOMPARE(m->verbe.participePasse, v.participePasse);
            const QStringList attendues = formes(v);
            const QStringList obtenues = formes(m->verbe);
            // obtenues.value(i) returns an empty string past the end, so a model that gives fewer
            // lines fails on the first missing line instead of reading out of range.
            for (qsizetype i = 0; i < attendues.size(); ++i)
                QVERIFY2(obtenues.value(i) == attendues.at(i),
                         qPrintable(v.infinitif + QStringLiteral(" sur le modèle de ") + m->modele +
                                    QStringLiteral(": ") + obtenues.value(i) +
                                    QStringLiteral(" au lieu de ") + attendues.at(i)));
            ++compares;
        }
        // Over 150 verbs must have been compared; a smaller count means the filter or the
        // catalogue no longer yields the expected first-group verbs.
        QVERIFY2(compares > 150, qPrintable(QString::number(compares)));
    }

    // Each model names a verb the program has, so the pupil can look it up.
    void lesModelesSontDesVerbesDuProgramme_data() {
        QTest::addColumn<QString>("infinitif");
        QTest::addColumn<QString>("modele");
        // Each row pairs a verb with the model its ending should select, including the endings
        // that fall back to aimer (double consonant, -eyer, and everything else).
        QTest::newRow("-ger") << "télécharger" << "manger";
        QTest::newRow("-cer") << "grimacer" << "avancer";
        QTest::newRow("-éger") << "abréger" << "protéger";
        QTest::newRow("-ayer") << "balayer" << "payer";
        QTest::newRow("-oyer") << "foudroyer" << "nettoyer";
        QTest::newRow("-uyer") << "désennuyer" << "nettoyer";
        QTest::newRow("-eter doublé") << "étiqueter" << "jeter";
        QTest::newRow("-eler doublé") << "épeler" << "appeler";
        QTest::newRow("-eter en è") << "haleter" << "acheter";
        QTest::newRow("-eler en è") << "démanteler" << "geler";
        QTest::newRow("e + consonne") << "sevrer" << "lever";
        QTest::newRow("é + consonne") << "accélérer" << "céder";
        QTest::newRow("é + gu") << "léguer" << "céder";
        QTest::newRow("-éer") << "agréer" << "créer";
        QTest::newRow("-ier") << "skier" << "étudier";
        QTest::newRow("le reste") << "téléphoner" << "aimer";
        QTest::newRow("deux consonnes") << "interpeller" << "aimer";
        QTest::newRow("-eyer") << "grasseyer" << "aimer";
    }
    void lesModelesSontDesVerbesDuProgramme() {
        QFETCH(QString, infinitif);
        QFETCH(QString, modele);
        const std::optional<VerbeSurModele> m = VerbeSurModele::construire(infinitif);
        QVERIFY(m);
        QCOMPARE(m->modele, modele);
        QCOMPARE(m->verbe.infinitif, infinitif);
        // The model must be found by the catalogue's own search, not just be a word the rule
        // names.
        QVERIFY2(!Catalogue::chercher(modele).isEmpty(), qPrintable(modele));
    }

    // Forms a French grammar gives for verbs of each model.
    void formesDesModeles_data() {
        QTest::addColumn<QString>("infinitif");
        QTest::addColumn<QString>("forme"); // one line of formes()
        // Each expected string must equal one whole line built by formes(), with its tense label,
        // subject, form and any " / " second form.
        QTest::newRow("télécharger") << "télécharger" << "au PRÉSENT: Nous téléchargeons";
        QTest::newRow("grimacer") << "grimacer" << "au PASSÉ SIMPLE: Il grimaça";
        QTest::newRow("abréger") << "abréger" << "au PRÉSENT: J' abrège";
        QTest::newRow("balayer") << "balayer" << "au PRÉSENT: Je balaie / balaye";
        QTest::newRow("foudroyer") << "foudroyer" << "au FUTUR: Il foudroiera";
        QTest::newRow("étiqueter") << "étiqueter" << "au PRÉSENT: J' étiquette / étiquète";
        QTest::newRow("épeler") << "épeler" << "au PRÉSENT: Il épelle / épèle";
        QTest::newRow("haleter") << "haleter" << "au PRÉSENT: Il halète";
        QTest::newRow("démanteler") << "démanteler" << "au FUTUR: Ils démantèleront";
        QTest::newRow("sevrer") << "sevrer" << "au PRÉSENT: Je sèvre";
        QTest::newRow("accélérer") << "accélérer" << "au PRÉSENT: Ils accélèrent";
        QTest::newRow("léguer") << "léguer" << "au PRÉSENT: Je lègue";
        QTest::newRow("agréer") << "agréer" << "au PASSÉ COMPOSÉ: Il a agréé";
        QTest::newRow("skier") << "skier" << "à l'IMPARFAIT: Nous skiions";
        QTest::newRow("téléphoner") << "téléphoner" << "au PASSÉ COMPOSÉ: J' ai téléphoné";
        QTest::newRow("interpeller") << "interpeller" << "au PRÉSENT: J' interpelle";
    }
    void formesDesModeles() {
        QFETCH(QString, infinitif);
        QFETCH(QString, forme);
        const std::optional<VerbeSurModele> m = VerbeSurModele::construire(infinitif);
        QVERIFY(m);
        const QStringList l = formes(m->verbe);
        // On failure every line of the verb is printed, one per line, so the nearest form can be
        // read off.
        QVERIFY2(l.contains(forme), qPrintable(l.join(QLatin1Char('\n'))));
    }

    void sansModele_data() {
        QTest::addColumn<QString>("texte");
        // Irregular verbs, compounds of envoyer, stems whose c comes after e or é (rapiécer,
        // dépecer), non -er words, capitals, two words, a bare "er" and digits must all give no
        // model.
        QTest::newRow("aller") << "aller";
        QTest::newRow("un composé d'envoyer") << "réenvoyer";
        QTest::newRow("c et voyelle à la fois") << "rapiécer";
        QTest::newRow("e puis c") << "dépecer";
        QTest::newRow("pas en -er") << "finir";
        QTest::newRow("majuscule") << "Télécharger";
        QTest::newRow("deux mots") << "faire cuire";
        QTest::newRow("trop court") << "er";
        QTest::newRow("chiffres") << "b2er";
    }
    void sansModele() {
        QFETCH(QString, texte);
        QVERIFY(!VerbeSurModele::construire(texte));
    }
};

// The tests need no application object, since they only build and conjugate records.
QTEST_APPLESS_MAIN(TestVerbeSurModele)
#include "tst_verbeSurModele.moc"
