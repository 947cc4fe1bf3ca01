// "Revoir mes erreurs": which (verb, tense) pairs a pupil still has to practise, which of
// them the player's choices allow, and how often a question comes from the list.
#include "engine/Catalogue.h"
#include "state/EtatJeu.h"
#include "state/PlateformeScriptee.h"
#include "state/Question.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/ListeRevision.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QtTest>

namespace {
ReponseJugee r(int exercice, const char* infinitif, const QString& temps, bool juste,
               const char* groupe = "a", const char* famille = "a") {
    ReponseJugee x;
    x.eleve = QStringLiteral("Zoé");
    x.exercice = exercice;
    x.infinitif = QString::fromUtf8(infinitif);
    x.temps = temps;
    x.juste = juste;
    x.groupe = QString::fromLatin1(groupe);
    x.famille = QString::fromLatin1(famille);
    return x;
}

PaireRevision paire(const char* infinitif, const QString& temps, const char* groupe = "a",
                    const char* famille = "a") {
    return {QString::fromUtf8(infinitif), QString::fromLatin1(groupe), QString::fromLatin1(famille),
            temps};
}

const QDateTime debut(QDate(2026, 9, 1), QTime(8, 0));
const QStringList tempsConnus{Temps::present, Temps::futur, Temps::imparfait, Temps::passeCompose};

// The i-th answer of a random history: few verbs and tenses so that pairs come back often,
// answers of the same second, older answers written late, a verb's group and family
// changing between answers (the pair keeps those of its first miss), exercises that do
// not count, an unknown tense label.
ReponseJugee auHasard(QRandomGenerator& hasard, int i, const QStringList& eleves) {
    static const QStringList verbes{"chanter", "finir", "être", "aller", "voir", ""};
    static const QStringList temps{Temps::present, Temps::futur, Temps::imparfait,
                                   Temps::passeCompose, QString(), QStringLiteral("au PASSÉ")};
    ReponseJugee x;
    x.eleve = eleves[hasard.bounded(int(eleves.size()))];
    const int secondes = hasard.bounded(8) == 0 ? int(hasard.bounded(i * 60 + 1))
                                                 : i * 60 + int(hasard.bounded(2));
    x.instant = debut.addSecs(secondes);
    x.exercice = hasard.bounded(4) == 0 ? 8 + int(hasard.bounded(12)) : 1 + int(hasard.bounded(7));
    x.infinitif = verbes[hasard.bounded(int(verbes.size()))];
    x.temps = temps[hasard.bounded(int(temps.size()))];
    x.groupe = QString(QChar('a' + int(hasard.bounded(3))));
    x.famille = QString(QChar('a' + int(hasard.bounded(2))));
    x.juste = hasard.bounded(5) < 3;
    return x;
}

// The pupil's list by the rule applied to the pupil's answers read in order, kept to the
// tenses asked: what the book's summary must give.
std::optional<QList<PaireRevision>> attendue(CarnetSuivi& carnet, const QString& eleve,
                                             const QStringList& temps = tempsConnus) {
    QList<PaireRevision> liste;
    for (const PaireRevision& p : ListeRevision::calculer(carnet.reponses(eleve)))
        if (temps.contains(p.temps)) liste << p;
    return liste;
}

std::optional<QList<PaireRevision>> duCarnet(CarnetSuivi& carnet, const QString& eleve,
                                             const QStringList& temps = tempsConnus) {
    return ListeRevision::aRevoir(carnet.base(), eleve, temps);
}

// A book of the layout before the review list's summary, written with plain SQL: the
// answers table, its indexes then, version 3.
bool ecrireCarnetVersion3(const QString& chemin, const QList<ReponseJugee>& reponses) {
    const QString nom = QStringLiteral("version3-") + CarnetSuivi::nouvelleCle();
    bool ok = true;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        b.setDatabaseName(chemin);
        ok = b.open();
        QSqlQuery q(b);
        const char* const schema[] = {
            "CREATE TABLE reponses (id INTEGER PRIMARY KEY, cle TEXT NOT NULL UNIQUE, "
            "eleve TEXT NOT NULL, niveau TEXT NOT NULL DEFAULT '', instant TEXT NOT NULL, "
            "exercice INTEGER NOT NULL, infinitif TEXT NOT NULL DEFAULT '', "
            "groupe TEXT NOT NULL DEFAULT '', famille TEXT NOT NULL DEFAULT '', "
            "temps TEXT NOT NULL DEFAULT '', personne INTEGER NOT NULL DEFAULT 0, "
            "sujet TEXT NOT NULL DEFAULT '', juste INTEGER NOT NULL, "
            "reponse TEXT NOT NULL DEFAULT '', attendue TEXT NOT NULL DEFAULT '', "
            "secondes REAL NOT NULL DEFAULT 0)",
            "CREATE INDEX reponses_eleve_instant ON reponses (eleve, instant)",
            "CREATE INDEX reponses_exercice_temps ON reponses (eleve, exercice, temps, juste)",
            "CREATE INDEX reponses_jour ON reponses (eleve, substr(instant, 1, 10), juste)",
            "CREATE INDEX reponses_fautes ON reponses (eleve, infinitif, temps, instant, id, "
            "exercice, juste) WHERE juste = 0 AND infinitif <> ''",
            "CREATE INDEX reponses_revision ON reponses (eleve, infinitif, temps, instant, id, "
            "juste, exercice) WHERE exercice BETWEEN 1 AND 7 AND infinitif <> '' AND temps <> ''",
            "PRAGMA user_version = 3",
        };
        ok = ok && b.transaction();
        for (const char* sql : schema)
            ok = ok && q.exec(QLatin1String(sql));
        ok = ok && q.prepare(QStringLiteral(
                       "INSERT INTO reponses (cle, eleve, instant, exercice, infinitif, groupe, "
                       "famille, temps, juste) VALUES (?, ?, ?, ?, coalesce(?, ''), ?, ?, "
                       "coalesce(?, ''), ?)"));
        for (const ReponseJugee& r : reponses) {
            const QVariantList valeurs{CarnetSuivi::nouvelleCle(),
                                       r.eleve,
                                       r.instant.toString(Qt::ISODate),
                                       r.exercice,
                                       r.infinitif,
                                       r.groupe,
                                       r.famille,
                                       r.temps,
                                       r.juste ? 1 : 0};
            for (int k = 0; k < valeurs.size(); ++k)
                q.bindValue(k, valeurs[k]);
            ok = ok && q.exec();
        }
        q.finish();
        ok = ok && b.commit();
        b.close();
    }
    QSqlDatabase::removeDatabase(nom);
    return ok;
}
} // namespace

class TestListeRevision : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void uneErreurEntreEtDeuxJustesDeSuiteLaSortent() {
        QList<ReponseJugee> h{r(1, "chanter", Temps::futur, false)};
        QCOMPARE(ListeRevision::calculer(h), QList<PaireRevision>{paire("chanter", Temps::futur)});
        h << r(1, "chanter", Temps::futur, true);
        QCOMPARE(ListeRevision::calculer(h).size(), 1);
        // A miss in between starts the count again.
        h << r(2, "chanter", Temps::futur, false) << r(1, "chanter", Temps::futur, true);
        QCOMPARE(ListeRevision::calculer(h).size(), 1);
        h << r(4, "chanter", Temps::futur, true);
        QVERIFY(ListeRevision::calculer(h).isEmpty());
        // Missed again later: back on the list.
        h << r(1, "chanter", Temps::futur, false);
        QCOMPARE(ListeRevision::calculer(h).size(), 1);
    }

    void seulementLesExercicesQuiConjuguent() {
        const QList<ReponseJugee> h{
            r(1, "chanter", Temps::futur, false),
            r(8, "finir", Temps::present, false),   // four verbs at once: not a pair
            r(19, "prendre", QString(), false),     // the group of a verb: no tense
            r(5, "venir", Temps::passeCompose, false),
            r(3, "aller", Temps::present, true),    // right from the start: nothing to do
            r(1, "chanter", Temps::present, true),  // another tense: another pair
        };
        QCOMPARE(ListeRevision::calculer(h),
                 (QList<PaireRevision>{paire("chanter", Temps::futur),
                                       paire("venir", Temps::passeCompose)}));
    }

    void seulementLesChoixDuJoueur() {
        const QList<PaireRevision> liste{
            paire("chanter", Temps::futur, "a", "a"),
            paire("manger", Temps::present, "a", "c"),
            paire("finir", Temps::futur, "b", "a"),
            paire("prendre", Temps::imparfait, "c", "x"),
            paire("voir", Temps::futur, "c", "y"),
        };
        const QString familles[3] = {QStringLiteral("ab"), QStringLiteral("a"),
                                     QStringLiteral("xyz")};
        // Futur ("e") and imparfait ("f"), groups 1 and 3.
        QCOMPARE(ListeRevision::permises(liste, QStringLiteral("ef"), QStringLiteral("ac"),
                                         familles),
                 (QList<PaireRevision>{liste[0], liste[3], liste[4]}));
        // Family "c" of the first group is not chosen: manger stays out even at the present.
        QCOMPARE(ListeRevision::permises(liste, QStringLiteral("d"), QStringLiteral("abc"),
                                         familles),
                 QList<PaireRevision>{});
    }

    void environUneQuestionSurDeux() {
        PlateformeScriptee p;
        const QList<PaireRevision> liste{paire("chanter", Temps::futur),
                                         paire("finir", Temps::present, "b")};
        constexpr int tirages = 4000;
        int revisions = 0;
        QList<int> parPaire{0, 0};
        for (int i = 0; i < tirages; ++i)
            if (const auto t = ListeRevision::tirer(liste, p)) {
                ++revisions;
                ++parPaire[liste.indexOf(*t)];
            }
        const double part = double(revisions) / tirages;
        QVERIFY2(part > 0.45 && part < 0.55, qPrintable(QString::number(part)));
        QVERIFY(parPaire[0] > revisions / 3 && parPaire[1] > revisions / 3);
        // An empty list draws as usual, and takes no number from the source.
        p.tirages = {0.0};
        QVERIFY(!ListeRevision::tirer({}, p));
        QCOMPARE(p.tirages.size(), size_t(1));
    }

    // The book's summary against the rule applied to the answers read in order, on random
    // histories (auHasard) of three pupils: compared every few answers, after one answer
    // given twice, after the book is opened again, and after a pupil's answers are
    // removed. Same pairs, same order, also for one tense asked alone.
    void laRequeteSuitLaRegle_data() {
        QTest::addColumn<quint32>("graine");
        QTest::addColumn<int>("nombre");
        QTest::newRow("court") << 1u << 60;
        QTest::newRow("moyen") << 7u << 600;
        QTest::newRow("long") << 2026u << 3000;
    }
    void laRequeteSuitLaRegle() {
        QFETCH(quint32, graine);
        QFETCH(int, nombre);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
        QRandomGenerator hasard(graine);
        const QStringList eleves{QStringLiteral("Zoé"), QStringLiteral("Tom"),
                                 QStringLiteral("Léa")};
        int paires = 0;
        {
            CarnetSuivi carnet(chemin, nullptr);
            const int pas = std::max(1, nombre / 12);
            for (int i = 0; i < nombre; ++i) {
                const ReponseJugee x = auHasard(hasard, i, eleves);
                QVERIFY(carnet.noter(x));
                if ((i + 1) % pas == 0)
                    QCOMPARE(duCarnet(carnet, x.eleve), attendue(carnet, x.eleve));
            }
            // An answer given again with its key is not counted twice.
            const QList<ReponseJugee> deZoe = carnet.reponses(eleves[0]);
            QVERIFY(!deZoe.isEmpty());
            QVERIFY(carnet.noter(deZoe[deZoe.size() / 2]));
            for (const QString& eleve : eleves) {
                QCOMPARE(duCarnet(carnet, eleve), attendue(carnet, eleve));
                paires += int(attendue(carnet, eleve)->size());
                // Only the tenses asked.
                QCOMPARE(duCarnet(carnet, eleve, {Temps::futur}),
                         attendue(carnet, eleve, {Temps::futur}));
            }
        }
        QVERIFY(paires > 0);
        CarnetSuivi carnet(chemin, nullptr);
        for (const QString& eleve : eleves)
            QCOMPARE(duCarnet(carnet, eleve), attendue(carnet, eleve));
        // A pupil removed leaves nothing to practise, and the others their lists.
        const auto lignesDe = [&carnet](const QString& eleve) {
            QSqlQuery requete(carnet.base());
            requete.prepare(QStringLiteral("SELECT count(*) FROM revisions WHERE eleve = ?"));
            requete.bindValue(0, eleve);
            return requete.exec() && requete.next() ? requete.value(0).toInt() : -1;
        };
        QVERIFY(lignesDe(eleves[1]) > 0);
        QVERIFY(carnet.effacer(eleves[1]));
        QCOMPARE(lignesDe(eleves[1]), 0);
        QCOMPARE(duCarnet(carnet, eleves[1]), std::optional(QList<PaireRevision>{}));
        QCOMPARE(duCarnet(carnet, eleves[0]), attendue(carnet, eleves[0]));
        QCOMPARE(duCarnet(carnet, eleves[2]), attendue(carnet, eleves[2]));
        // Answers under that name again start from nothing.
        for (int i = 0; i < nombre / 4; ++i)
            QVERIFY(carnet.noter(auHasard(hasard, nombre + i, {eleves[1]})));
        QCOMPARE(duCarnet(carnet, eleves[1]), attendue(carnet, eleves[1]));
    }

    // One pair's answers, in the order they are written, each as its minute and J (right)
    // or F (wrong): whether the pair is on the list, and which miss is its first (its
    // family tells, 0 for none). Answers of the same minute are ordered as written.
    void uneSuiteDeReponses_data() {
        QTest::addColumn<QString>("suite");
        QTest::addColumn<bool>("aRevoir");
        QTest::addColumn<int>("premiereFaute");
        QTest::newRow("une faute") << "1F" << true << 1;
        QTest::newRow("jamais manquée") << "1J 2J 3J" << false << 0;
        QTest::newRow("une juste après") << "1F 2J" << true << 1;
        QTest::newRow("corrigée deux fois") << "1F 2J 3J" << false << 1;
        QTest::newRow("manquée de nouveau") << "1F 2J 3J 4F" << true << 1;
        QTest::newRow("corrigée de nouveau") << "1F 2J 3J 4F 5J 6J" << false << 1;
        QTest::newRow("une faute entre deux justes") << "1F 2J 3F 4J" << true << 1;
        QTest::newRow("justes avant la faute") << "1J 2J 3F" << true << 3;
        QTest::newRow("la faute écrite après, plus ancienne") << "3J 4J 1F" << false << 1;
        QTest::newRow("une juste écrite après, entre les deux") << "1F 3J 2J" << false << 1;
        QTest::newRow("une faute écrite après, entre les deux") << "1F 2J 4J 3F" << true << 1;
        QTest::newRow("une juste écrite après, trop ancienne") << "2F 3J 1J" << true << 2;
        QTest::newRow("la première faute écrite en dernier") << "5F 6J 2F" << true << 2;
        QTest::newRow("même minute, dans l'ordre écrit") << "1F 1J 1J" << false << 1;
        QTest::newRow("même minute, la faute en dernier") << "1J 1J 1F" << true << 1;
    }
    void uneSuiteDeReponses() {
        QFETCH(QString, suite);
        QFETCH(bool, aRevoir);
        QFETCH(int, premiereFaute);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
        {
            CarnetSuivi carnet(chemin, nullptr);
            for (const QString& pas : suite.split(QLatin1Char(' '))) {
                ReponseJugee x = r(1, "chanter", Temps::futur, pas.endsWith(QLatin1Char('J')));
                const int minute = pas.chopped(1).toInt();
                x.instant = debut.addSecs(60 * minute);
                x.famille = QString::number(minute);
                QVERIFY(carnet.noter(x));
            }
        }
        CarnetSuivi carnet(chemin, nullptr);
        const std::optional<QList<PaireRevision>> liste =
            ListeRevision::aRevoir(carnet.base(), QStringLiteral("Zoé"), {Temps::futur});
        QVERIFY(liste.has_value());
        QCOMPARE(liste->size(), aRevoir ? 1 : 0);
        if (aRevoir) QCOMPARE(liste->front().famille, QString::number(premiereFaute));
        QCOMPARE(*liste, ListeRevision::calculer(carnet.reponses(QStringLiteral("Zoé"))));
        // The family of the first miss, as the summary keeps it even once the pair is off
        // the list.
        QSqlQuery requete(carnet.base());
        QVERIFY(requete.exec(QStringLiteral("SELECT famille FROM revisions")));
        QVERIFY(requete.next());
        QCOMPARE(requete.value(0).toString(),
                 premiereFaute ? QString::number(premiereFaute) : QString());
    }

    // A book of the layout before the summary, with random histories: opened, its summary
    // is made from the answers it holds, and kept from there with new answers.
    void unAncienCarnetEstRepris_data() {
        QTest::addColumn<quint32>("graine");
        QTest::addColumn<int>("nombre");
        QTest::newRow("court") << 3u << 80;
        QTest::newRow("long") << 11u << 3000;
    }
    void unAncienCarnetEstRepris() {
        QFETCH(quint32, graine);
        QFETCH(int, nombre);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
        QRandomGenerator hasard(graine);
        const QStringList eleves{QStringLiteral("Zoé"), QStringLiteral("Tom")};
        QList<ReponseJugee> anciennes;
        for (int i = 0; i < nombre; ++i)
            anciennes << auHasard(hasard, i, eleves);
        QVERIFY(ecrireCarnetVersion3(chemin, anciennes));

        PlateformeScriptee p;
        CarnetSuivi carnet(chemin, &p);
        QCOMPARE(carnet.version(), CarnetSuivi::versionSchema);
        QCOMPARE(carnet.toutes().size(), anciennes.size());
        int paires = 0;
        for (const QString& eleve : eleves) {
            QCOMPARE(duCarnet(carnet, eleve), attendue(carnet, eleve));
            paires += int(attendue(carnet, eleve)->size());
        }
        QVERIFY(paires > 0);
        for (int i = 0; i < nombre / 3; ++i)
            QVERIFY(carnet.noter(auHasard(hasard, nombre + i, eleves)));
        for (const QString& eleve : eleves)
            QCOMPARE(duCarnet(carnet, eleve), attendue(carnet, eleve));
        QVERIFY(p.messages.isEmpty());
    }

    // Answers that waited while another program held the book go into the summary with
    // the answers themselves.
    void lesReponsesQuiAttendentEntrentDansLaListe() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
        PlateformeScriptee p;
        CarnetSuivi carnet(chemin, &p);
        QVERIFY(carnet.noter(r(1, "chanter", Temps::futur, true)));
        const QString nom = QStringLiteral("verrou");
        {
            QSqlDatabase autre = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
            autre.setDatabaseName(chemin);
            QVERIFY(autre.open());
            QSqlQuery verrou(autre);
            QVERIFY(verrou.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(!carnet.noter(r(2, "chanter", Temps::futur, false)));
            QVERIFY(!carnet.noter(r(3, "finir", Temps::present, false, "b")));
            QCOMPARE(carnet.enAttente(), 2);
            QVERIFY(verrou.exec(QStringLiteral("ROLLBACK")));
            autre.close();
        }
        QSqlDatabase::removeDatabase(nom);
        QVERIFY(carnet.ecrireEnAttente());
        QCOMPARE(ListeRevision::aRevoir(carnet.base(), QStringLiteral("Zoé"),
                                        {Temps::present, Temps::futur}),
                 std::optional<QList<PaireRevision>>(QList<PaireRevision>{
                     paire("chanter", Temps::futur), paire("finir", Temps::present, "b")}));
    }

    // A book without the summary of this version (one the program may only read) gives
    // the same list, from its answers read in order.
    void unCarnetSansResumeDonneLaMemeListe() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
        PlateformeScriptee p;
        const QList<VerbeCatalogue> finirs = Catalogue::chercher(QStringLiteral("finir"));
        QVERIFY(!finirs.isEmpty());
        EtatJeu etat;
        etat.nomJoueur1 = QStringLiteral("Zoé");
        etat.joueurCourant = 1;
        etat.tempsJoueur[1] = Temps::code(Temps::futur);
        etat.groupesJoueur[1] = QString(finirs.front().groupe);
        etat.verbesGroupe1[1] = etat.verbesGroupe2[1] = etat.verbesGroupe3[1] =
            QString(finirs.front().famille);
        {
            CarnetSuivi carnet(chemin, &p);
            ReponseJugee x = r(1, "finir", Temps::futur, false);
            x.groupe = QString(finirs.front().groupe);
            x.famille = QString(finirs.front().famille);
            QVERIFY(carnet.noter(x));
            QCOMPARE(ListeRevision::duJoueur(carnet, etat, 1).size(), 1);
            QVERIFY(QSqlQuery(carnet.base()).exec(QStringLiteral("DROP TABLE revisions")));
            QVERIFY(!ListeRevision::aRevoir(carnet.base(), etat.nomJoueur1, {Temps::futur}));
            QCOMPARE(ListeRevision::duJoueur(carnet, etat, 1),
                     (QList<PaireRevision>{{QStringLiteral("finir"), x.groupe, x.famille,
                                            Temps::futur}}));
        }
    }

    // The list of a game's player comes from the book under that player's name, kept to
    // the player's choices; each pair is asked again through the engine.
    void listeDuJoueurDepuisLeCarnet() {
        QTemporaryDir dossier;
        PlateformeScriptee p;
        CarnetSuivi carnet(dossier.filePath(QStringLiteral("suivi.sqlite")), &p);
        const QList<VerbeCatalogue> abriter = Catalogue::chercher(QStringLiteral("s'abriter"));
        const QList<VerbeCatalogue> finirs = Catalogue::chercher(QStringLiteral("finir"));
        QVERIFY(!abriter.isEmpty() && !finirs.isEmpty());
        const VerbeCatalogue& abri = abriter.front();
        const VerbeCatalogue& finir = finirs.front();
        auto manque = [](const QString& eleve, const VerbeCatalogue& v, const QString& temps) {
            ReponseJugee x;
            x.eleve = eleve;
            x.exercice = 1;
            x.infinitif = v.infinitif;
            x.groupe = QString(v.groupe);
            x.famille = QString(v.famille);
            x.temps = temps;
            return x;
        };
        QVERIFY(carnet.noter(manque(QStringLiteral("Zoé"), abri, Temps::futur)));
        QVERIFY(carnet.noter(manque(QStringLiteral("Zoé"), finir, Temps::futur)));
        QVERIFY(carnet.noter(manque(QStringLiteral("Zoé"), abri, Temps::imparfait)));
        QVERIFY(carnet.noter(manque(QStringLiteral("Léo"), abri, Temps::present)));

        EtatJeu etat;
        etat.nbJoueurs = 2;
        etat.nomJoueur1 = QStringLiteral("Léo");
        etat.nomJoueur2 = QStringLiteral("Zoé");
        etat.joueurCourant = 2;
        etat.tempsJoueur[2] = Temps::code(Temps::futur) + Temps::code(Temps::present);
        etat.groupesJoueur[2] = QStringLiteral("ab");
        etat.verbesGroupe1[2] = QString(abri.famille);
        // Zoé's futur of s'abriter; finir's family is not chosen, the imparfait neither.
        etat.verbesGroupe2[2] = QString(QChar(finir.famille.unicode() == 'z' ? 'y' : 'z'));
        const QList<PaireRevision> liste = ListeRevision::duJoueur(carnet, etat, 2);
        QCOMPARE(liste, (QList<PaireRevision>{{abri.infinitif, QStringLiteral("a"),
                                                 QString(abri.famille), Temps::futur}}));
        // Léo's own list is his.
        etat.tempsJoueur[1] = etat.tempsJoueur[2];
        etat.groupesJoueur[1] = QStringLiteral("a");
        etat.verbesGroupe1[1] = QString(abri.famille);
        QCOMPARE(ListeRevision::duJoueur(carnet, etat, 1).size(), 1);
        QCOMPARE(ListeRevision::duJoueur(carnet, etat, 1).front().temps, Temps::present);

        // Asked again: the verb in its tense, the subject drawn (subject 3 of 37 here).
        Question q;
        p.forcer(3, 37);
        QVERIFY(ListeRevision::poser(liste.front(), etat, q, p));
        Question attendue;
        QVERIFY(Catalogue::conjuguer(etat, attendue, abri, Temps::futur, 3));
        QCOMPARE(q.numSujet, 3);
        QCOMPARE(q.reponseAttendue, attendue.reponseAttendue);
        QCOMPARE(q.tempsDemande, Temps::futur);

        // A pair the program no longer knows, or in another family, is drawn as usual.
        QVERIFY(!ListeRevision::poser(paire("zigouiller", Temps::futur), etat, q, p));
        PaireRevision ailleurs = liste.front();
        ailleurs.famille = QString(QChar(abri.famille.unicode() + 1));
        QVERIFY(!ListeRevision::poser(ailleurs, etat, q, p));
        ailleurs.groupe.clear();
        QVERIFY(!ListeRevision::poser(ailleurs, etat, q, p));
    }
};

QTEST_GUILESS_MAIN(TestListeRevision)
#include "tst_listeRevision.moc"
