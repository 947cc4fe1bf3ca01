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

    // The book's query against the rule applied to the answers read in order, on random
    // histories: few verbs and tenses so that pairs come back often, answers of the same
    // second, older answers written late, a verb's group and family changing between
    // answers (the pair keeps those of its first miss), exercises that do not count, an
    // unknown tense label. Same pairs, same order.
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
        CarnetSuivi carnet(dossier.filePath(QStringLiteral("suivi.sqlite")), nullptr);
        QRandomGenerator hasard(graine);
        const QStringList eleves{QStringLiteral("Zoé"), QStringLiteral("Tom")};
        const QStringList verbes{"chanter", "finir", "être", "aller", "voir", ""};
        const QStringList temps{Temps::present, Temps::futur, Temps::imparfait,
                                Temps::passeCompose, QString(), QStringLiteral("au PASSÉ")};
        const QDateTime debut(QDate(2026, 9, 1), QTime(8, 0));
        for (int i = 0; i < nombre; ++i) {
            ReponseJugee x;
            x.eleve = eleves[hasard.bounded(int(eleves.size()))];
            const int secondes = hasard.bounded(8) == 0 ? int(hasard.bounded(i * 60 + 1))
                                                         : i * 60 + int(hasard.bounded(2));
            x.instant = debut.addSecs(secondes);
            x.exercice = hasard.bounded(4) == 0 ? 8 + int(hasard.bounded(12))
                                                : 1 + int(hasard.bounded(7));
            x.infinitif = verbes[hasard.bounded(int(verbes.size()))];
            x.temps = temps[hasard.bounded(int(temps.size()))];
            x.groupe = QString(QChar('a' + int(hasard.bounded(3))));
            x.famille = QString(QChar('a' + int(hasard.bounded(2))));
            x.juste = hasard.bounded(5) < 3;
            QVERIFY(carnet.noter(x));
        }
        const QStringList connus{Temps::present, Temps::futur, Temps::imparfait,
                                 Temps::passeCompose};
        int paires = 0;
        for (const QString& eleve : eleves) {
            QList<PaireRevision> attendu;
            for (const PaireRevision& p : ListeRevision::calculer(carnet.reponses(eleve)))
                if (connus.contains(p.temps)) attendu << p;
            const std::optional<QList<PaireRevision>> obtenu =
                ListeRevision::aRevoir(carnet.base(), eleve, connus);
            QVERIFY(obtenu.has_value());
            QCOMPARE(*obtenu, attendu);
            paires += int(attendu.size());
            // Only the tenses asked.
            const std::optional<QList<PaireRevision>> futur =
                ListeRevision::aRevoir(carnet.base(), eleve, {Temps::futur});
            QVERIFY(futur.has_value());
            QList<PaireRevision> auFutur;
            for (const PaireRevision& p : attendu)
                if (p.temps == Temps::futur) auFutur << p;
            QCOMPARE(*futur, auFutur);
        }
        QVERIFY(paires > 0);
    }

    // A book without the indexes of this version (one the program may only read) gives
    // the same list, from its answers read in order.
    void unCarnetSansIndexDonneLaMemeListe() {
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
            QVERIFY(QSqlQuery(carnet.base()).exec(QStringLiteral("DROP INDEX reponses_revision")));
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
