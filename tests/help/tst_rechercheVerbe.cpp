// The verb look-up without a window: what a typed text finds (pronoun, accents, case and
// blanks optional), the kind message and the close verbs of an unknown word, the list
// offered while typing; and the tables of a verb, compared whole with the conjugation
// export for every verb of the game, with the marks, colours and subjects the window shows.
#include "engine/Catalogue.h"
#include "engine/ExportConjugaison.h"
#include "help/RechercheVerbe.h"
#include "help/TablesConjugaison.h"

#include <QtTest>

namespace {
// Joins with '|' the name each verb gets among the whole list. nomDeVariante is given the
// siblings, so two entries with the same infinitive can be told apart, as in "rentrer (avec
// être)|rentrer (avec avoir)". An empty list joins to "", which is what the rows with no verb
// expect.
QString noms(const QList<VerbeCatalogue>& verbes) {
    QStringList l;
    for (const VerbeCatalogue& v : verbes) l << RechercheVerbe::nomDeVariante(v, verbes);
    return l.join(QLatin1Char('|'));
}

// Returns the first catalogue entry with this infinitive and, when aux is non-empty, with this
// auxiliary code ("a" or "e" in the rows below). An empty aux takes the first entry whatever its
// auxiliary.
const VerbeCatalogue& verbe(const QString& infinitif, const QString& aux = QString()) {
    for (const VerbeCatalogue& v : Catalogue::tousLesVerbes())
        if (v.infinitif == infinitif && (aux.isEmpty() || v.codeAuxiliaire == aux)) return v;
    // qFatal ends the whole process, so a mistyped infinitive in a data row stops the run instead
    // of failing one row.
    qFatal("unknown verb");
}

// A table's rows as read, with its second column after " / " where it has one.
QString lignes(const TablesConjugaison& t, const QString& temps) {
    // Only the first table whose tense matches is read. A two-column table gives "first / second"
    // on each row.
    for (const TablesConjugaison::Tableau& tableau : t.tableaux) {
        if (tableau.temps != temps) continue;
        QStringList l;
        for (const TablesConjugaison::Ligne& ligne : tableau.lignes)
            l << (tableau.deuxColonnes ? TablesConjugaison::texte(ligne) + QStringLiteral(" / ") +
                                             TablesConjugaison::texte(ligne, true)
                                       : TablesConjugaison::texte(ligne));
        return l.join(QLatin1Char('|'));
    }
    // This fixed text stands for a missing tense, and devoirSansImperatif compares against it.
    return QStringLiteral("(aucun tableau)");
}
} // namespace

// Each test slot with a matching _data slot is data-driven. The _data slot declares columns and
// named rows, and the test slot reads them with QFETCH, so names and types must match addColumn
// exactly.
class TestRechercheVerbe : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chercher_data() {
        QTest::addColumn<QString>("texte");
        // An empty montre means chercher finds no verb. The test then reads nothing from verbes.
        QTest::addColumn<QString>("montre");    // the verb shown, "" when none
        QTest::addColumn<QString>("variantes"); // the verbs offered beside
        QTest::addColumn<QString>("message");   // a piece of the message, "" for none

        // Accents, capitals and the blanks around the word are all ignored. The verb shown keeps
        // the catalogue's spelling.
        QTest::newRow("sans accent") << "etre" << "être" << "être" << "";
        QTest::newRow("majuscules et blancs") << "   ÊTRE  " << "être" << "être" << "";
        QTest::newRow("accents oubliés") << "celebrer" << "célébrer" << "célébrer" << "";
        QTest::newRow("accent d'une majuscule") << "Élever" << "élever" << "élever" << "";
        // The form the user typed comes first among the variants: "s'asseoir" lists the pronominal
        // form first, while "asseoir" puts the plain form first.
        QTest::newRow("pronominal écrit") << "s'asseoir" << "s'asseoir" << "s'asseoir|asseoir" << "";
        QTest::newRow("apostrophe typographique") << "S\u2019asseoir" << "s'asseoir"
                                                  << "s'asseoir|asseoir" << "";
        QTest::newRow("se devant une voyelle") << "se asseoir" << "s'asseoir"
                                               << "s'asseoir|asseoir" << "";
        QTest::newRow("sans son pronom") << "asseoir" << "asseoir" << "asseoir|s'asseoir" << "";
        // The catalogue has no pronominal "lever", so the plain verb is shown and a message says
        // so. With "abriter" it goes the other way: only the pronominal form exists.
        QTest::newRow("pronom en trop") << "se lever" << "lever" << "lever"
                                        << "Tempolino ne connaît pas « se lever » : voici « lever ».";
        QTest::newRow("sans pronom") << "lever" << "lever" << "lever" << "";
        QTest::newRow("seulement pronominal") << "abriter" << "s'abriter" << "s'abriter"
                                              << "voici « s'abriter »";
        // Both auxiliaries are offered, with être first; rentrerAvecEtreDAbord checks the same
        // order on verbes.
        QTest::newRow("deux auxiliaires") << "rentrer" << "rentrer"
                                          << "rentrer (avec être)|rentrer (avec avoir)" << "";
        // A text made only of blanks counts as empty: no verb, and a prompt to type an infinitive.
        QTest::newRow("vide") << "   " << "" << "" << "Écris un verbe à l'infinitif";
        // An unknown word is quoted back with close verbs offered ("Voulais-tu dire"). When
        // nothing is close, as with "xylophone", only the spelling advice remains and there are no
        // suggestions.
        QTest::newRow("inconnu") << "chantre" << "" << ""
                                 << "Tempolino ne connaît pas le verbe « chantre ». Voulais-tu dire";
        QTest::newRow("rien de proche") << "xylophone" << "" << ""
                                        << "Vérifie l'orthographe";
        // What cannot be seen, and what stands around the word, is not part of it.
        QTest::newRow("accent combinant") << "ce\u0301der" << "céder" << "céder" << "";
        QTest::newRow("accent combinant sur une capitale") << "E\u0301TRE" << "être" << "être" << "";
        // Format characters (direction marks, zero-width space, soft hyphen) and control
        // characters are dropped before matching, even in the middle of the word.
        QTest::newRow("marque de droite à gauche") << "\u200Fchanter" << "chanter" << "chanter" << "";
        QTest::newRow("renversement") << "\u202Echanter\u202C" << "chanter" << "chanter" << "";
        QTest::newRow("espace sans chasse") << "chan\u200Bter" << "chanter" << "chanter" << "";
        QTest::newRow("trait d'union conditionnel") << "chan\u00ADter" << "chanter" << "chanter" << "";
        QTest::newRow("caractère de commande") << "chan\u0007ter" << "chanter" << "chanter" << "";
        // A tab separates the pronoun from the verb just as a space does.
        QTest::newRow("tabulation entre les mots") << "se\tlever" << "lever" << "lever"
                                                   << "voici « lever »";
        QTest::newRow("émojis autour") << "🎉chanter🎉" << "chanter" << "chanter" << "";
        QTest::newRow("émoji avec variante autour") << "chanter\u2764\uFE0F" << "chanter" << "chanter" << "";
        QTest::newRow("ponctuation autour") << "« s'asseoir ! »" << "s'asseoir"
                                            << "s'asseoir|asseoir" << "";
        QTest::newRow("apostrophe modificative") << "s\u02BCasseoir" << "s'asseoir"
                                                 << "s'asseoir|asseoir" << "";
        // Once the emojis are stripped nothing is left, so the input is treated like an empty
        // text.
        QTest::newRow("rien que des émojis") << "🎉🎉" << "" << "" << "Écris un verbe à l'infinitif";
        // Emojis stay in the quoted word, because they are visible. The next row shows that an
        // invisible reversal mark inside "chantre" is dropped from the quote.
        QTest::newRow("inconnu entouré") << "🎉chantre🎉" << "" << ""
                                         << "Tempolino ne connaît pas le verbe « 🎉chantre🎉 ». Voulais-tu dire";
        QTest::newRow("inconnu avec un renversement")
            << "chan\u202Etre" << "" << "" << "Tempolino ne connaît pas le verbe « chantre ». Voulais-tu dire";
    }

    void chercher() {
        QFETCH(QString, texte);
        QFETCH(QString, montre);
        QFETCH(QString, variantes);
        QFETCH(QString, message);
        const RechercheVerbe::Resultat r = RechercheVerbe::chercher(texte);
        // trouve() guards first(), which must not be called on an empty verbes list.
        QCOMPARE(r.trouve() ? r.verbes.first().infinitif : QString(), montre);
        QCOMPARE(noms(r.variantes), variantes);
        // An empty expectation demands no message at all. Otherwise only a piece has to appear,
        // and the actual message is printed on failure.
        if (message.isEmpty())
            QCOMPARE(r.message, QString());
        else
            QVERIFY2(r.message.contains(message), qPrintable(r.message));
        // There are suggestions exactly when no verb was found and the message asks "Voulais-tu
        // dire". For "chantre", nothing is found and the question is asked, so the list is
        // non-empty. For "   " and "xylophone" there is no question, so the list is empty. For "se
        // lever" a verb is found, so the list is empty.
        QCOMPARE(r.suggestions.isEmpty(), r.trouve() || !message.contains(QStringLiteral("Voulais")));
        // Nothing invisible is ever quoted back: a direction mark would turn the sentence.
        for (const QChar c : r.message)
            QVERIFY2(c.category() != QChar::Other_Format && c.category() != QChar::Other_Control,
                     qPrintable(r.message));
    }

    // verbes holds both "rentrer" entries, and the être one (typeAuxiliaire 2, per the test's
    // name) must come first. The other tests read verbes.first() as the verb shown.
    void rentrerAvecEtreDAbord() {
        const RechercheVerbe::Resultat r = RechercheVerbe::chercher(QStringLiteral("rentrer"));
        QCOMPARE(r.verbes.size(), 2);
        QCOMPARE(r.verbes.at(0).typeAuxiliaire, 2);
        QCOMPARE(r.verbes.at(1).typeAuxiliaire, 1);
    }

    // Each row names the suggestion expected first. The errors covered are one extra letter, a
    // conjugated form, two swapped letters (one edit, see distance) and a misspelt pronominal verb
    // that keeps its pronoun.
    void suggestions_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("premiere");
        QTest::newRow("une lettre de trop") << "chanterr" << "chanter";
        QTest::newRow("une forme conjuguée") << "chantons" << "chanter";
        QTest::newRow("deux lettres échangées") << "fiinr" << "finir";
        QTest::newRow("pronominal mal écrit") << "s'asoir" << "s'asseoir";
    }

    void suggestions() {
        QFETCH(QString, texte);
        QFETCH(QString, premiere);
        const RechercheVerbe::Resultat r = RechercheVerbe::chercher(texte);
        QVERIFY(!r.trouve());
        QVERIFY(!r.suggestions.isEmpty());
        // At most five close verbs are offered.
        QVERIFY(r.suggestions.size() <= 5);
        QCOMPARE(r.suggestions.first(), premiere);
        // Every suggestion is a verb of the game, and looking it up shows it.
        for (const QString& s : r.suggestions) QCOMPARE(RechercheVerbe::chercher(s).verbes.first().infinitif, s);
    }

    // With 5000 letters and nothing close, the message must stay under 200 characters, so the
    // typed text cannot be quoted back whole.
    void texteTresLong() {
        const QString texte(5000, QLatin1Char('a'));
        const RechercheVerbe::Resultat r = RechercheVerbe::chercher(texte);
        QVERIFY(!r.trouve());
        QVERIFY(r.suggestions.isEmpty());
        QVERIFY(r.message.size() < 200);
    }

    // distance is called with a limit of 2. Results above the limit come back as limit + 1. "abc"
    // to "xyzuvw" needs three substitutions and three insertions, six edits, yet 3 is expected.
    void distance_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("attendue");
        QTest::newRow("égaux") << "finir" << "finir" << 0;
        QTest::newRow("substitution") << "finir" << "fenir" << 1;
        QTest::newRow("insertion") << "chanter" << "chanterr" << 1;
        // Swapping the adjacent "in" in "fiinr" gives "finir", and the swap counts as a single
        // edit, not two.
        QTest::newRow("deux lettres échangées") << "fiinr" << "finir" << 1;
        QTest::newRow("au-delà du plafond") << "abc" << "xyzuvw" << 3;
    }

    void distance() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, attendue);
        QCOMPARE(RechercheVerbe::distance(a, b, 2), attendue);
    }

    // Completions match the start of an infinitive while ignoring accents and the pronoun, in both
    // directions. "ass" and "s'ass" give the same four verbs, sorted as if "s'" were absent. An
    // empty start offers nothing.
    void propositions_data() {
        QTest::addColumn<QString>("debut");
        QTest::addColumn<QString>("attendues");
        QTest::newRow("sans accent") << "eta" << "étaler";
        QTest::newRow("avec ou sans pronom") << "ass" << "assaillir|asseoir|s'asseoir|s'associer";
        QTest::newRow("pronom écrit") << "s'ass" << "assaillir|asseoir|s'asseoir|s'associer";
        QTest::newRow("rien") << "" << "";
        // Invisible characters and emojis are stripped from the typed start, as they are for
        // chercher.
        QTest::newRow("accent combinant") << "e\u0301tal" << "étaler";
        QTest::newRow("espace sans chasse") << "\u200Beta" << "étaler";
        QTest::newRow("émoji devant") << "🎉eta" << "étaler";
    }

    void propositions() {
        QFETCH(QString, debut);
        QFETCH(QString, attendues);
        QCOMPARE(RechercheVerbe::propositions(debut).join(QLatin1Char('|')), attendues);
    }

    // Every verb of the game is found by its infinitive, and its tables hold exactly the
    // export's lines: same subjects, same answers, same second answers, nothing more.
    void chaqueVerbeCommeLExport() {
        const QChar tab = QLatin1Char('\t');
        int verbes = 0;
        for (const VerbeCatalogue& v : Catalogue::tousLesVerbes()) {
            // Every catalogue entry is looked up by its own infinitive. Its entry must be among
            // the variants, compared with VerbeCatalogue's equality, and no message may be given.
            const RechercheVerbe::Resultat r = RechercheVerbe::chercher(v.infinitif);
            QVERIFY2(r.variantes.contains(v), qPrintable(v.infinitif));
            // The verb shown must carry the same infinitive, but it can be a different entry. For
            // the avoir "rentrer", the être entry is shown first.
            QCOMPARE(r.verbes.first().infinitif, v.infinitif);
            QVERIFY(r.message.isEmpty());

            // The loop walks the tenses in the export's order, so vues lists its rows in the same
            // sequence as conjugaisonDuVerbe.
            const TablesConjugaison t = TablesConjugaison::construire(v);
            QStringList vues;
            // The export's order of the tenses, to compare line by line.
            for (const QString& temps : tempsDeConjugaison())
                for (const TablesConjugaison::Tableau& tableau : t.tableaux) {
                    if (tableau.temps != temps) continue;
                    for (const TablesConjugaison::Ligne& l : tableau.lignes) {
                        // Each row is rebuilt as an export line: group, family, infinitive, tense,
                        // a "%1" placeholder for the person, subject, answer and, only when there
                        // is one, a tab and the second answer.
                        const QString ligne = QString(v.groupe) + tab + v.famille + tab + v.infinitif +
                                        tab + temps + tab;
                        vues << ligne + QStringLiteral("%1") + tab + l.sujet + tab + l.reponse +
                                    (l.autre.isEmpty() ? QString() : tab + l.autre);
                    }
                }
            // The export's own lines for this verb. Their fifth field is overwritten below.
            QStringList attendues = conjugaisonDuVerbe(v);
            // The person column is the engine's; the tables do not keep it.
            for (QString& a : attendues) {
                // This relies on every export line having at least five tab-separated fields. "%1"
                // is a plain token here: arg is never called on it.
                QStringList champs = a.split(tab);
                champs[4] = QStringLiteral("%1");
                a = champs.join(tab);
            }
            // Comparing whole lists checks order and count too, so a table row that is extra,
            // missing or out of place fails.
            QCOMPARE(vues, attendues);
            // A row reads as the subject and the engine's answer; the agreement marks of a
            // participle ("allé(e)s", "assis(es)") are the only letters added.
            for (const TablesConjugaison::Tableau& tableau : t.tableaux)
                for (const TablesConjugaison::Ligne& l : tableau.lignes) {
                    // The painted form must equal the engine's answer once the agreement marks are
                    // removed. "allé(e)s" loses "(e)" and leaves "allés". "assis(es)" has no
                    // "(e)", then loses "(es)" and leaves "assis".
                    QString forme = l.forme.texte();
                    forme.remove(QStringLiteral("(e)")).remove(QStringLiteral("(es)"));
                    QCOMPARE(forme, l.reponse);
                    if (l.autre.isEmpty()) continue;
                    QString autre = l.formeAutre.texte();
                    autre.remove(QStringLiteral("(e)")).remove(QStringLiteral("(es)"));
                    QCOMPARE(autre, l.autre);
                }
            ++verbes;
        }
        // Every catalogue entry was visited. The floor of 600 keeps a nearly empty catalogue from
        // passing without checking anything.
        QCOMPARE(verbes, Catalogue::tousLesVerbes().size());
        QVERIFY(verbes > 600);
    }

    // aux is the code passed to verbe(); empty takes the first entry. attendu joins the rows with
    // '|', and a second column follows " / ".
    void tables_data() {
        QTest::addColumn<QString>("infinitif");
        QTest::addColumn<QString>("aux");
        QTest::addColumn<QString>("temps");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("régulier") << "chanter" << "" << Temps::present
                                  << "Je chante|Tu chantes|Il chante|Nous chantons|Vous chantez|Ils chantent";
        QTest::newRow("élision") << "avoir" << "" << Temps::passeCompose
                                 << "J'ai eu|Tu as eu|Il a eu|Nous avons eu|Vous avez eu|Ils ont eu";
        // With être, the first and second persons carry "(e)" in the singular and "(e)s" in the
        // plural. The third persons show the bare participle, "allé" and "allés".
        QTest::newRow("irrégulier avec être") << "aller" << "" << Temps::passeCompose
                                              << "Je suis allé(e)|Tu es allé(e)|Il est allé|Nous sommes "
                                                 "allé(e)s|Vous êtes allé(e)s|Ils sont allés";
        QTest::newRow("pronominal") << "s'asseoir" << "" << Temps::passeCompose
                                    << "Je me suis assis(e)|Tu t'es assis(e)|Il s'est assis|Nous nous "
                                       "sommes assis(es)|Vous vous êtes assis(es)|Ils se sont assis";
        // The table shows both columns even where the forms are identical, as "Nous payons / Nous
        // payons". The printed text in texteAImprimer writes that row only once.
        QTest::newRow("autre possibilité") << "payer" << "" << Temps::present
                                           << "Je paie / Je paye|Tu paies / Tu payes|Il paie / Il paye|"
                                              "Nous payons / Nous payons|Vous payez / Vous payez|"
                                              "Ils paient / Ils payent";
        // The imperative has three rows and no subject. The pronoun follows the verb after a
        // hyphen.
        QTest::newRow("impératif pronominal") << "s'asseoir" << "" << Temps::imperatif
                                              << "assieds-toi / assois-toi|asseyons-nous / "
                                                 "assoyons-nous|asseyez-vous / assoyez-vous";
        QTest::newRow("subjonctif") << "être" << "" << Temps::subjonctif
                                    << "que je sois|que tu sois|qu'il soit|que nous soyons|que vous "
                                       "soyez|qu'ils soient";
        QTest::newRow("subjonctif élidé") << "avoir" << "" << Temps::subjonctif
                                          << "que j'aie|que tu aies|qu'il ait|que nous ayons|que vous "
                                             "ayez|qu'ils aient";
        // With avoir, the participle carries no agreement marks; the next row, with être, shows
        // them.
        QTest::newRow("avec avoir") << "rentrer" << "a" << Temps::futurAnterieur
                                    << "J'aurai rentré|Tu auras rentré|Il aura rentré|Nous aurons "
                                       "rentré|Vous aurez rentré|Ils auront rentré";
        QTest::newRow("avec être") << "rentrer" << "e" << Temps::futurAnterieur
                                   << "Je serai rentré(e)|Tu seras rentré(e)|Il sera rentré|Nous serons "
                                      "rentré(e)s|Vous serez rentré(e)s|Ils seront rentrés";
    }

    void tables() {
        QFETCH(QString, infinitif);
        QFETCH(QString, aux);
        QFETCH(QString, temps);
        QFETCH(QString, attendu);
        const TablesConjugaison t = TablesConjugaison::construire(verbe(infinitif, aux));
        // These verbs all have 11 tables; devoir, without an imperative, has 10.
        QCOMPARE(t.tableaux.size(), 11);
        QCOMPARE(lignes(t, temps), attendu);
    }

    // What the window paints red: the ending of a simple tense, the auxiliary of a
    // compound one.
    void piecesColorees_data() {
        // ligne is a zero-based row index, so 3 is the "nous" row. pieces lists five parts of the
        // form in the order of the comment.
        QTest::addColumn<QString>("infinitif");
        QTest::addColumn<QString>("temps");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("pieces"); // pronoun|auxiliary|stem|ending|participle
        QTest::newRow("terminaison") << "chanter" << Temps::imparfait << 3 << "||chant|ions|";
        // The auxiliary keeps its trailing space ("ai "), and the participle's ending goes in its
        // own field.
        QTest::newRow("auxiliaire") << "chanter" << Temps::passeCompose << 0 << "|ai |chant||é";
        // The pronoun field holds the reflexive "m'", not the subject. It stays empty for the
        // non-pronominal rows above.
        QTest::newRow("pronom élidé") << "s'abriter" << Temps::present << 0 << "m'||abrit|e|";
    }

    void piecesColorees() {
        QFETCH(QString, infinitif);
        QFETCH(QString, temps);
        QFETCH(int, ligne);
        QFETCH(QString, pieces);
        const TablesConjugaison t = TablesConjugaison::construire(verbe(infinitif));
        for (const TablesConjugaison::Tableau& tableau : t.tableaux) {
            if (tableau.temps != temps) continue;
            // at() requires the row to exist. The first table of the tense decides the result, and
            // the loop returns right after.
            const TableCorrection::Forme& f = tableau.lignes.at(ligne).forme;
            QCOMPARE(QStringList({f.pronom, f.auxiliaire, f.radical, f.terminaison, f.participe})
                         .join(QLatin1Char('|')),
                     pieces);
            return;
        }
        QFAIL("tense not found");
    }

    // devoir has no imperative table and one table fewer than the verbs in tables(). Its printed
    // text has no heading for that tense either.
    void devoirSansImperatif() {
        const TablesConjugaison t = TablesConjugaison::construire(verbe(QStringLiteral("devoir")));
        QCOMPARE(lignes(t, Temps::imperatif), QStringLiteral("(aucun tableau)"));
        QCOMPARE(t.tableaux.size(), 10);
        QVERIFY(!t.texteBrut().contains(QStringLiteral("IMPÉRATIF")));
    }

    void texteAImprimer() {
        const QString texte = TablesConjugaison::construire(verbe(QStringLiteral("payer"))).texteBrut();
        // Printed lines end with CRLF and open with the infinitive in capitals, followed by a line
        // with the group and the auxiliary.
        QVERIFY(texte.startsWith(QStringLiteral("PAYER\r\nVerbe du 1er groupe, auxiliaire avoir")));
        // A two-column tense's heading explains the "ou" wording. Each row is indented four
        // spaces, and its two forms are joined by "  ou  ".
        QVERIFY(texte.contains(QStringLiteral("\r\nPRÉSENT  (autre possibilité après « ou »)\r\n"
                                              "    Je paie  ou  Je paye\r\n")));
        // The CRLF right after "Nous payons" rules out "Nous payons  ou  Nous payons", so
        // identical forms are printed once.
        QVERIFY(texte.contains(QStringLiteral("    Nous payons\r\n")));
        QVERIFY(texte.contains(QStringLiteral("\r\nSUBJONCTIF PRÉSENT")));
    }

    // A word the program has no table for, looked up in a small word list of our own: it
    // is conjugated only when the list has the infinitive and one of its forms.
    void verbeSurModele_data() {
        // liste is the content of a file written for the test. A null QString means no file is
        // written at all.
        QTest::addColumn<QString>("liste"); // the words of the list, one a line
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("montre"); // "" when unknown
        QTest::addColumn<QString>("message");
        // "premier" is listed with "première" and "chantrer" alone; the rows below show that
        // neither passes as a verb.
        const QString liste = QStringLiteral("bidouiller\nbidouillé\npremier\npremière\n"
                                             "télécharger\ntélécharge\nchantrer\n");
        QTest::newRow("infinitif et participe") << liste << "bidouiller" << "bidouiller"
            << "« bidouiller » n'est pas un verbe de Tempolino : il est conjugué sur le "
               "modèle de « aimer ».";
        QTest::newRow("sans accents") << liste << "telecharger" << "télécharger"
            << "« télécharger » n'est pas un verbe de Tempolino : il est conjugué sur le "
               "modèle de « manger ».";
        QTest::newRow("majuscules") << liste << "TÉLÉCHARGER" << "télécharger" << "modèle de « manger »";
        QTest::newRow("pas un verbe") << liste << "premier" << "" << "ne connaît pas le verbe « premier »";
        QTest::newRow("infinitif seul") << liste << "chantrer" << "" << "ne connaît pas le verbe « chantrer »";
        QTest::newRow("absent de la liste") << liste << "trucmucher" << "" << "ne connaît pas le verbe";
        QTest::newRow("avec un pronom") << liste << "se bidouiller" << "" << "ne connaît pas le verbe";
        QTest::newRow("sans liste") << QString() << "bidouiller" << "" << "ne connaît pas le verbe";
        // The program's own verbs keep their tables.
        QTest::newRow("verbe du programme") << liste << "chanter" << "chanter" << "";
    }
    void verbeSurModele() {
        QFETCH(QString, liste);
        QFETCH(QString, texte);
        QFETCH(QString, montre);
        QFETCH(QString, message);
        // The temporary directory and the file inside it are deleted when the test ends.
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("french"));
        // The check is isNull, not isEmpty, so only the "sans liste" row, built from QString(),
        // leaves the path pointing at nothing.
        if (!liste.isNull()) {
            // QFile closes when the block ends, so the list is fully written before chercher reads
            // it.
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(liste.toUtf8());
        }
        // The one-word list is passed explicitly. In the other tests chercher is called with the
        // text alone.
        const RechercheVerbe::Resultat r = RechercheVerbe::chercher(texte, ListeDeMots(chemin));
        QCOMPARE(r.trouve() ? r.verbes.first().infinitif : QString(), montre);
        if (message.isEmpty())
            QCOMPARE(r.message, QString());
        else
            QVERIFY2(r.message.contains(message), qPrintable(r.message));
        // A verb conjugated on a model gets one table for each tense in ordreDesTemps, none
        // missing.
        if (!montre.isEmpty()) {
            // The Conjugueur's tables of it are whole.
            const TablesConjugaison t = TablesConjugaison::construire(r.verbes.first());
            QCOMPARE(t.tableaux.size(), TablesConjugaison::ordreDesTemps().size());
        }
    }

    // With the system's French word list (Debian's wfrench), as the Conjugueur reads it.
    void listeDuSysteme_data() {
        // "premier" and "cahier" end like a first-group infinitive but must not be conjugated.
        // "télécharger" and "skier" must be.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("montre");
        QTest::addColumn<QString>("ligne"); // a row of the present tense's table, "" when unknown
        QTest::newRow("télécharger") << "télécharger" << "télécharger" << "Nous téléchargeons";
        QTest::newRow("skier") << "skier" << "skier" << "Je skie";
        QTest::newRow("premier") << "premier" << "" << "";
        QTest::newRow("cahier") << "cahier" << "" << "";
    }
    void listeDuSysteme() {
        // The test command installs Debian's wfrench; without it this is no test at all.
        QVERIFY2(QFile::exists(ListeDeMots::cheminParDefaut()),
                 "the French word list is missing: apt-get install wfrench");
        QFETCH(QString, texte);
        QFETCH(QString, montre);
        QFETCH(QString, ligne);
        const RechercheVerbe::Resultat r = RechercheVerbe::chercher(texte);
        QCOMPARE(r.trouve() ? r.verbes.first().infinitif : QString(), montre);
        // The expected row is looked for as a substring of the joined present-tense rows. On
        // failure the search message is printed.
        if (!ligne.isEmpty()) QVERIFY2(lignes(TablesConjugaison::construire(r.verbes.first()),
                                             Temps::present).contains(ligne),
                                       qPrintable(r.message));
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(TestRechercheVerbe)
#include "tst_rechercheVerbe.moc"
