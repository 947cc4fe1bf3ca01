// The classes kept in the progress book: a book of the landed version keeps every answer and
// takes the class tables; pupils' names unique among the classes in use, in French order,
// with colours unlike their neighbours'; a rename carries the answers; a removal keeps or
// deletes them as asked; a failed change leaves everything as it was; each pupil's own
// choices; the work of the week a pupil has on a day; the teacher's code kept only as a
// salted hash.
#include "CarnetAbime.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/Classes.h"
#include "suivi/ImportListe.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Builds a judged answer that is right, for a fixed level, exercise, verb and tense, on one fixed
// morning; only the pupil and the minute vary, so each answer a test notes for a pupil gets its
// own instant.
ReponseJugee reponse(const QString& eleve, int minute) {
    ReponseJugee r;
    r.eleve = eleve;
    r.niveau = QStringLiteral("CE2");
    r.instant = QDateTime(QDate(2026, 12, 7), QTime(9, minute));
    r.exercice = 1;
    r.infinitif = QStringLiteral("finir");
    r.temps = QStringLiteral("au FUTUR");
    r.juste = true;
    return r;
}

// A statement run on a connection of the test's own.
bool executer(const QString& chemin, const QString& sql) {
    // A connection name made unique with a fresh key, so repeated calls never reuse a name Qt
    // still holds. The inner block destroys the database handle and query before removeDatabase,
    // which Qt expects once a connection is no longer in use.
    const QString nom = QStringLiteral("essai-") + CarnetSuivi::nouvelleCle();
    bool ok = false;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        b.setDatabaseName(chemin);
        QSqlQuery q(b);
        // If the file cannot be opened, the statement is never run; either failure prints the SQL
        // with the driver's error and returns false.
        ok = b.open() && q.exec(sql);
        if (!ok) qWarning() << sql << q.lastError().text();
    }
    QSqlDatabase::removeDatabase(nom);
    return ok;
}

// A value read by a connection of the test's own.
QVariant valeur(const QString& chemin, const QString& sql) {
    // Same pattern as executer, but read-only in intent: only the first column of the first row is
    // returned, and an invalid QVariant comes back when opening, running or finding a row fails.
    const QString nom = QStringLiteral("lecture-") + CarnetSuivi::nouvelleCle();
    QVariant v;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        b.setDatabaseName(chemin);
        QSqlQuery q(b);
        if (b.open() && q.exec(sql) && q.next()) v = q.value(0);
    }
    QSqlDatabase::removeDatabase(nom);
    return v;
}

// Keeps the list's order, so comparing the result also checks the order the book returns pupils
// in.
QStringList noms(const QList<Eleve>& eleves) {
    QStringList liste;
    for (const Eleve& e : eleves)
        liste << e.nomCarnet;
    return liste;
}

// A fresh book per test. Members are built in declaration order: the temporary folder first, then
// the path inside it, the book on that path, and the classes on that book; destruction runs the
// other way, so the folder is removed last.
struct Banc {
    QTemporaryDir dossier;
    QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
    CarnetSuivi carnet{chemin, nullptr};
    Classes classes{carnet};

    // Creates a class at level CE2 and, if asked, archives it at once. A failed creation prints
    // the error and returns 0, so the test goes on and fails at a later comparison instead of
    // here.
    qint64 classe(const QString& nom, bool archivee = false) {
        const std::optional<qint64> id = classes.creerClasse(nom, QStringLiteral("CE2"));
        if (!id) qWarning() << classes.derniereErreur();
        // The archiving goes through the same modifierClasse a teacher's edit would use; its
        // result is not checked here.
        if (id && archivee) {
            Classe c = *classes.classe(*id);
            c.archivee = true;
            classes.modifierClasse(c);
        }
        return id.value_or(0);
    }
    // Adds a pupil with an optional initial; on refusal prints the reason and returns 0.
    qint64 eleve(qint64 classe, const QString& prenom, const QString& initiale = {}) {
        const std::optional<qint64> id = classes.ajouterEleve(classe, prenom, initiale);
        if (!id) qWarning() << classes.derniereErreur();
        return id.value_or(0);
    }
};
} // namespace

// Each slot runs on its own temporary book, so no state carries from one test or data row to the
// next.
class TestClasses : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A book of the version before the classes: every answer is kept as it was, and the
    // classes can be set up in it; its pupils find their history under their name.
    void unCarnetDeLaVersionPrecedenteMonte() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
        // The version-3 fixture is copied, never opened where it lies, so the upgrade cannot
        // change it; write permission is set so the copy can be upgraded in place.
        QVERIFY(QFile::copy(QStringLiteral(TEMPOLINO_FIXTURES "/carnet-v3.sqlite"), chemin));
        QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner));
        // Four answers are counted before the first opening, so the count checked after the
        // upgrade can be compared with it.
        QCOMPARE(CarnetAbime::compter(chemin), 4);
        CarnetSuivi carnet(chemin, nullptr);
        // Opening for writing brings the book up to the current schema.
        QCOMPARE(carnet.version(), CarnetSuivi::versionSchema);
        const QList<ReponseJugee> toutes = carnet.toutes();
        QCOMPARE(toutes.size(), 4);
        QCOMPARE(carnet.eleves(), (QStringList{QStringLiteral("Léa"), QStringLiteral("Tom"),
                                               QStringLiteral("Zoé")}));
        // The second answer is Léa's wrong one; checking every field, including the fractional
        // seconds and the exercise of the last answer, shows the upgrade lost no column.
        const ReponseJugee& faute = toutes[1];
        QCOMPARE(faute.cle, QStringLiteral("3f1c0a52-8d7e-4b61-9a0e-0c2f5d1e7a02"));
        QCOMPARE(faute.eleve, QStringLiteral("Léa"));
        QCOMPARE(faute.temps, QStringLiteral("au PRÉSENT"));
        QCOMPARE(faute.instant, QDateTime(QDate(2026, 11, 30), QTime(9, 6, 40)));
        QVERIFY(!faute.juste);
        QCOMPARE(faute.reponse, QStringLiteral("chantes"));
        QCOMPARE(faute.secondes, 9.25);
        QCOMPARE(toutes[3].exercice, 15);

        Classes classes(carnet);
        const std::optional<qint64> ce2 =
            classes.creerClasse(QStringLiteral("CE2 B"), QStringLiteral("CE2"));
        QVERIFY2(ce2, qPrintable(classes.derniereErreur()));
        const std::optional<qint64> lea = classes.ajouterEleve(*ce2, QStringLiteral("Léa"));
        QVERIFY(lea);
        // Giving Léa the initial M turns her name in the book into "Léa M."; the two answers she
        // has in the fixture follow her, and the total stays at four.
        QVERIFY(classes.renommerEleve(*lea, QStringLiteral("Léa"), QStringLiteral("M")));
        QCOMPARE(carnet.reponses(QStringLiteral("Léa M.")).size(), 2);
        QCOMPARE(carnet.toutes().size(), 4);
    }

    // A book opened read-only stays at its version and unchanged; the classes can be
    // neither read nor written there, and say why.
    void unCarnetEnLectureSeuleResteTelQuel() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
        QVERIFY(QFile::copy(QStringLiteral(TEMPOLINO_FIXTURES "/carnet-v3.sqlite"), chemin));
        QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner));
        {
            // In read-only mode the book is not upgraded and stays at version 3.
            CarnetSuivi carnet(chemin, nullptr, CarnetSuivi::Acces::LectureSeule);
            QCOMPARE(carnet.version(), 3);
            QCOMPARE(carnet.toutes().size(), 4);
            Classes classes(carnet);
            // With no pupils table, the class list reads as empty rather than failing, and a
            // creation is refused with a reason that mentions the read-only mode.
            QVERIFY(classes.classes().isEmpty());
            QVERIFY(!classes.creerClasse(QStringLiteral("CM1"), QStringLiteral("CM1")));
            QVERIFY(classes.derniereErreur().contains(QStringLiteral("lecture seule")));
        }
        // After the book is closed, a separate connection checks that the file still holds its
        // four answers and that no pupils table was created.
        QCOMPARE(CarnetAbime::compter(chemin), 4);
        QCOMPARE(valeur(chemin, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = "
                                               "'eleves'"))
                     .toInt(),
                 0);
        // A second read-only opening still sees version 3, so nothing was written on the way out.
        CarnetSuivi relu(chemin, nullptr, CarnetSuivi::Acces::LectureSeule);
        QCOMPARE(relu.version(), 3);
    }

    // A book from a newer program is only read: no class is written into it.
    void unCarnetPlusRecentNEstPasEcrit() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("suivi.sqlite"));
        {
            // A current book with one class is written and closed in its own block before the file
            // is marked as coming from a newer program.
            CarnetSuivi ancien(chemin, nullptr);
            QVERIFY(Classes(ancien).creerClasse(QStringLiteral("CM1"), QStringLiteral("CM1")));
        }
        QVERIFY(CarnetAbime::rendrePlusRecent(chemin));
        // Opened for writing, the book keeps the newer version it reports (99) instead of
        // downgrading it.
        CarnetSuivi carnet(chemin, nullptr);
        Classes classes(carnet);
        QVERIFY(!classes.creerClasse(QStringLiteral("CM2"), QStringLiteral("CM2")));
        QVERIFY2(classes.derniereErreur().contains(QStringLiteral("version plus récente")),
                 qPrintable(classes.derniereErreur()));
        // Reading still works: the class written before is listed, even though the new one was
        // refused.
        QCOMPARE(classes.classes().size(), 1);
        QCOMPARE(carnet.version(), 99);
    }

    // Class names are trimmed and compared without case; a name of only invisible characters and
    // an unknown level are refused; archived classes are listed only when classes(true) is asked
    // for.
    void lesClasses() {
        Banc banc;
        const qint64 cm1 = banc.classe(QStringLiteral("  CM1  "));
        const qint64 ce2 = banc.classe(QStringLiteral("CE2"));
        QCOMPARE(banc.classes.classe(cm1)->nom, QStringLiteral("CM1"));
        QVERIFY(!banc.classes.creerClasse(QStringLiteral("cm1"), QStringLiteral("CM1")));
        QCOMPARE(banc.classes.derniereErreur(),
                 QStringLiteral("Il y a déjà une classe nommée « cm1 »."));
        // A zero-width space followed by a space counts as an empty name.
        QVERIFY(!banc.classes.creerClasse(QStringLiteral("\u200B "), QStringLiteral("CM1")));
        // The name is free but the level "6e" is refused.
        QVERIFY(!banc.classes.creerClasse(QStringLiteral("CM2"), QStringLiteral("6e")));
        Classe c = *banc.classes.classe(cm1);
        c.archivee = true;
        QVERIFY(banc.classes.modifierClasse(c));
        QCOMPARE(banc.classes.classes().size(), 1);
        QCOMPARE(banc.classes.classes().first().id, ce2);
        QCOMPARE(banc.classes.classes(true).size(), 2);
        // A new class of the same name as the archived one: next year's CM1.
        QVERIFY(banc.classes.creerClasse(QStringLiteral("CM1"), QStringLiteral("CM1")));
    }

    // Names are compared as the teacher reads them: an initial tells two Léa apart, case
    // does not, invisible characters do not count; an archived class's pupil may come
    // back under his name.
    void unNomParEleve_data() {
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("initiale");
        QTest::addColumn<QString>("nomCarnet"); // empty: refused
        QTest::addColumn<QString>("raison");
        // Only a part of the message is checked with contains, so the full message may go on after
        // "classes"; %1 is the name as it would appear in the book.
        const QString doublon = QStringLiteral("Il y a déjà un élève nommé %1 dans vos classes");
        QTest::newRow("même prénom") << "Léa"
                                     << ""
                                     << "" << doublon.arg(QStringLiteral("Léa"));
        // A name in capitals matches the stored "Léa" once case is ignored.
        QTest::newRow("même prénom en capitales") << "LÉA"
                                                  << ""
                                                  << "" << doublon.arg("Léa");
        // A right-to-left override, a zero-width space and the spaces around the name are dropped,
        // leaving "Léa".
        QTest::newRow("caractères invisibles") << "\u202E L\u200Béa "
                                               << ""
                                               << "" << doublon.arg("Léa");
        // The initial "b." is written in capitals with a single full stop, giving "Léa B.".
        QTest::newRow("avec une initiale") << "Léa"
                                           << "b."
                                           << "Léa B."
                                           << "";
        // Only the first letter of "Martin" is kept, which gives "Léa M.", a name CM1 already has.
        QTest::newRow("même initiale") << "Léa"
                                       << "Martin"
                                       << "" << doublon.arg("Léa M.");
        QTest::newRow("dans une autre classe") << "Hugo"
                                               << ""
                                               << "" << doublon.arg("Hugo");
        // Tom belongs only to an archived class, so the name is free again, and the answer noted
        // under "Tom" is found again.
        QTest::newRow("comme un élève d'une classe archivée") << "Tom"
                                                              << ""
                                                              << "Tom"
                                                              << "";
        QTest::newRow("prénom vide") << "  \u200B "
                                     << ""
                                     << ""
                                     << "Écrivez le prénom";
        // An initial must contain a letter; "-" has none.
        QTest::newRow("initiale sans lettre") << "Inès"
                                              << "-"
                                              << ""
                                              << "doit être une lettre";
        // Spaces are trimmed but the case the teacher typed is kept.
        QTest::newRow("prénom composé") << "  marie-ève  "
                                        << ""
                                        << "marie-ève"
                                        << "";
    }
    // Before each row, CM1 holds "Léa" and "Léa M.", CE2 holds "Hugo", and the archived class
    // holds "Tom" with one answer.
    void unNomParEleve() {
        QFETCH(QString, prenom);
        QFETCH(QString, initiale);
        QFETCH(QString, nomCarnet);
        QFETCH(QString, raison);
        Banc banc;
        const qint64 cm1 = banc.classe(QStringLiteral("CM1"));
        const qint64 ce2 = banc.classe(QStringLiteral("CE2"));
        const qint64 ancienne = banc.classe(QStringLiteral("CE2 2025"), true);
        banc.eleve(cm1, QStringLiteral("Léa"));
        banc.eleve(cm1, QStringLiteral("Léa"), QStringLiteral("M"));
        banc.eleve(ce2, QStringLiteral("Hugo"));
        // Added while the class was in use, then archived with it.
        Classe c = *banc.classes.classe(ancienne);
        // The class is put back in use before Tom is added, then archived again.
        c.archivee = false;
        QVERIFY(banc.classes.modifierClasse(c));
        banc.eleve(ancienne, QStringLiteral("Tom"));
        c.archivee = true;
        QVERIFY(banc.classes.modifierClasse(c));
        banc.carnet.noter(reponse(QStringLiteral("Tom"), 1));

        const std::optional<qint64> id = banc.classes.ajouterEleve(cm1, prenom, initiale);
        // A row expects success exactly when its nomCarnet is given; a refusal must leave CM1 with
        // its two pupils.
        QCOMPARE(id.has_value(), !nomCarnet.isEmpty());
        if (id) {
            QVERIFY(banc.classes.derniereErreur().isEmpty());
            QCOMPARE(banc.classes.eleve(*id)->nomCarnet, nomCarnet);
            QVERIFY(noms(banc.classes.eleves(cm1)).contains(nomCarnet));
            if (nomCarnet == QLatin1String("Tom"))
                QCOMPARE(banc.carnet.reponses(QStringLiteral("Tom")).size(), 1);
        } else {
            QVERIFY2(banc.classes.derniereErreur().contains(raison),
                     qPrintable(banc.classes.derniereErreur()));
            QCOMPARE(banc.classes.eleves(cm1).size(), 2);
        }
    }

    // An archived class taken back must not bring a name a class in use has now.
    void uneClasseRepriseNeDoublePasUnNom() {
        // Léa is in a class that is then archived, and a new Léa joins a class in use.
        Banc banc;
        const qint64 ancienne = banc.classe(QStringLiteral("CM1 2025"));
        banc.eleve(ancienne, QStringLiteral("Léa"));
        Classe c = *banc.classes.classe(ancienne);
        c.archivee = true;
        QVERIFY(banc.classes.modifierClasse(c));
        const qint64 cm2 = banc.classe(QStringLiteral("CM2"));
        banc.eleve(cm2, QStringLiteral("Léa"));
        c.archivee = false;
        // Taking the class back would give two classes in use a Léa, so the change is refused with
        // her name in the message.
        QVERIFY(!banc.classes.modifierClasse(c));
        QVERIFY(banc.classes.derniereErreur().contains(QStringLiteral("Léa")));
        // The stored class is still archived, even though the local copy c now says otherwise.
        QVERIFY(banc.classes.classe(ancienne)->archivee);
    }

    // French order, whatever the system's language; neighbours never share a colour, as
    // pupils come and go between them.
    void ordreEtCouleurs() {
        Banc banc;
        const qint64 classe = banc.classe(QStringLiteral("CE1"));
        QList<qint64> ids;
        // Accents, case and an initial are mixed in, and the pupils are added out of order so the
        // returned order cannot be the order of insertion; "Ève" is given the initial D, so her
        // name in the book is "Ève D.".
        for (const char* prenom : {"Zoé", "Fanny", "Elsa", "Émile", "Anaïs", "eve", "Ève", "Bob",
                                   "Chloé", "Hugo", "Inès", "Jules", "Kim", "Lou", "Mia"})
            ids << banc.eleve(classe, QString::fromUtf8(prenom),
                              prenom == QByteArray("Ève") ? QStringLiteral("D") : QString());
        // "Léa B." is added before plain "Léa", yet plain "Léa" is expected first.
        banc.eleve(classe, QStringLiteral("Léa"), QStringLiteral("B"));
        banc.eleve(classe, QStringLiteral("Léa"));
        // Checks that every colour lies in [0, nombreCouleurs) and differs from the one before it
        // in the sorted list. A QVERIFY failure returns only from the lambda; QTest still records
        // the failure.
        const auto verifierCouleurs = [&](qint64 laClasse) {
            const QList<Eleve> liste = banc.classes.eleves(laClasse);
            for (qsizetype i = 0; i < liste.size(); ++i) {
                QVERIFY(liste[i].couleur >= 0 && liste[i].couleur < Classes::nombreCouleurs);
                if (i > 0)
                    QVERIFY2(liste[i].couleur != liste[i - 1].couleur,
                             qPrintable(liste[i].nomCarnet));
            }
        };
        // Elsa, Émile, eve and Ève D. sort together, so accents and case do not set the first
        // level of the order; a bare first name comes before the same first name with an initial.
        QCOMPARE(
            noms(banc.classes.eleves(classe)),
            (QStringList{"Anaïs", "Bob", "Chloé", "Elsa", "Émile", "eve", "Ève D.", "Fanny", "Hugo",
                         "Inès", "Jules", "Kim", "Léa", "Léa B.", "Lou", "Mia", "Zoé"}));
        verifierCouleurs(classe);
        // Every other pupil leaves: the ones left meet new neighbours.
        for (int i = 0; i < ids.size(); i += 2)
            QVERIFY(banc.classes.retirerEleve(ids[i], false));
        verifierCouleurs(classe);
        // ids[1] is Fanny; renamed Yann, she moves from between eve and Hugo to the end of the
        // list, next to Lou.
        QVERIFY(banc.classes.renommerEleve(ids[1], QStringLiteral("Yann"), QString()));
        verifierCouleurs(classe);
        // Pupils added in the list's order take the colours in turn, so the first and the
        // ninth share one: once the seven between them leave, they meet.
        const qint64 suite = banc.classe(QStringLiteral("CE2"));
        QList<qint64> enOrdre;
        // Two-digit numbers (Élève01 … Élève17) make the sorted order the order of addition.
        for (int i = 1; i <= 17; ++i)
            enOrdre << banc.eleve(suite, QStringLiteral("Élève%1").arg(i, 2, 10, QLatin1Char('0')));
        verifierCouleurs(suite);
        // Removes Élève02 to Élève08, with their history; the check after it passes only if a
        // removal leaves no two new neighbours sharing a colour.
        for (int i = 1; i < 8; ++i)
            QVERIFY(banc.classes.retirerEleve(enOrdre[i], true));
        verifierCouleurs(suite);
    }

    // A rename carries the pupil's answers, and no one else's.
    void renommerEmporteLesReponses() {
        Banc banc;
        const qint64 classe = banc.classe(QStringLiteral("CE1"));
        const qint64 lea = banc.eleve(classe, QStringLiteral("Léa"));
        banc.eleve(classe, QStringLiteral("Tom"));
        banc.carnet.noter(reponse(QStringLiteral("Léa"), 1));
        banc.carnet.noter(reponse(QStringLiteral("Léa"), 2));
        banc.carnet.noter(reponse(QStringLiteral("Tom"), 3));
        // A full last name given as the initial is cut to "B"; Léa's two answers move to "Léa B.",
        // and Tom's stays where it was.
        QVERIFY(banc.classes.renommerEleve(lea, QStringLiteral("Léa"), QStringLiteral("Bernard")));
        QCOMPARE(banc.classes.eleve(lea)->nomCarnet, QStringLiteral("Léa B."));
        QCOMPARE(banc.classes.eleve(lea)->initiale, QStringLiteral("B"));
        QCOMPARE(banc.carnet.reponses(QStringLiteral("Léa B.")).size(), 2);
        QCOMPARE(banc.carnet.reponses(QStringLiteral("Léa")).size(), 0);
        QCOMPARE(banc.carnet.reponses(QStringLiteral("Tom")).size(), 1);
        // "tom" is Tom's name once case is ignored, so the rename is refused and Léa's answers
        // stay under "Léa B.".
        QVERIFY(!banc.classes.renommerEleve(lea, QStringLiteral("tom"), QString()));
        QCOMPARE(banc.carnet.reponses(QStringLiteral("Léa B.")).size(), 2);
    }

    // A pupil removed takes his answers with him only when the teacher asks; a work of the
    // week set for him alone goes with him rather than falling to the whole class.
    void retirerUnEleve_data() {
        // false keeps the pupil's answers in the book; true deletes them with the pupil.
        QTest::addColumn<bool>("avecHistorique");
        QTest::newRow("réponses gardées") << false;
        QTest::newRow("réponses effacées") << true;
    }
    void retirerUnEleve() {
        QFETCH(bool, avecHistorique);
        Banc banc;
        const qint64 classe = banc.classe(QStringLiteral("CE1"));
        const qint64 lea = banc.eleve(classe, QStringLiteral("Léa"));
        const qint64 tom = banc.eleve(classe, QStringLiteral("Tom"));
        banc.carnet.noter(reponse(QStringLiteral("Léa"), 1));
        banc.carnet.noter(reponse(QStringLiteral("Tom"), 2));
        QVERIFY(banc.classes.ecrireChoix(lea, {{QStringLiteral("temps"), QStringLiteral("1")}}));
        // The fields in order are id (0 for a new work), class, start date, locked, choices and
        // pupils; one work is for Léa alone, the other for Léa and Tom.
        TravailSemaine seule{0, classe, QDate(2026, 12, 7), false, {}, {lea}};
        TravailSemaine deux{0, classe, QDate(2026, 12, 7), false, {}, {lea, tom}};
        QVERIFY(banc.classes.ecrireTravail(seule));
        const std::optional<qint64> idDeux = banc.classes.ecrireTravail(deux);
        QVERIFY(idDeux);

        // After the removal, the pupil and her choices are gone. Her own work is deleted, not left
        // with an empty pupil list, which would mean the whole class; the shared work keeps only
        // Tom.
        QVERIFY(banc.classes.retirerEleve(lea, avecHistorique));
        QVERIFY(!banc.classes.eleve(lea));
        QCOMPARE(noms(banc.classes.eleves(classe)), QStringList{QStringLiteral("Tom")});
        QCOMPARE(banc.carnet.reponses(QStringLiteral("Léa")).size(), avecHistorique ? 0 : 1);
        QCOMPARE(banc.carnet.reponses(QStringLiteral("Tom")).size(), 1);
        QVERIFY(banc.classes.choix(lea).isEmpty());
        const QList<TravailSemaine> restants = banc.classes.travaux(classe);
        QCOMPARE(restants.size(), 1);
        QCOMPARE(restants[0].id, *idDeux);
        QCOMPARE(restants[0].eleves, QList<qint64>{tom});
        // Removing the same pupil again fails and leaves a reason.
        QVERIFY(!banc.classes.retirerEleve(lea, avecHistorique));
        QVERIFY(!banc.classes.derniereErreur().isEmpty());
    }

    // Each pupil has his own choices. Writing replaces the whole set, so keys left out are
    // dropped; an empty value is kept; an unknown pupil id is refused.
    void chaqueEleveSesChoix() {
        Banc banc;
        const qint64 classe = banc.classe(QStringLiteral("CE1"));
        const qint64 lea = banc.eleve(classe, QStringLiteral("Léa"));
        const qint64 tom = banc.eleve(classe, QStringLiteral("Tom"));
        const ChoixEleve choixLea{{QStringLiteral("temps"), QStringLiteral("1,2")},
                                  {QStringLiteral("son"), QStringLiteral("non")},
                                  {QStringLiteral("vide"), QString()}};
        const ChoixEleve choixTom{{QStringLiteral("temps"), QStringLiteral("5")}};
        QVERIFY(banc.classes.ecrireChoix(lea, choixLea));
        QVERIFY(banc.classes.ecrireChoix(tom, choixTom));
        QCOMPARE(banc.classes.choix(lea), choixLea);
        QCOMPARE(banc.classes.choix(tom), choixTom);
        const ChoixEleve moins{{QStringLiteral("temps"), QStringLiteral("3")}};
        QVERIFY(banc.classes.ecrireChoix(lea, moins));
        QCOMPARE(banc.classes.choix(lea), moins);
        QCOMPARE(banc.classes.choix(tom), choixTom);
        QVERIFY(!banc.classes.ecrireChoix(9999, moins));
    }

    // A change the book refuses halfway leaves nothing of it behind.
    void unEchecNeChangeRien() {
        // Three triggers added through a separate connection make the book fail on demand:
        // inserting a choice with key 'panne', any update of answers, and inserting a pupil named
        // Panne.
        Banc banc;
        const qint64 classe = banc.classe(QStringLiteral("CE1"));
        const qint64 lea = banc.eleve(classe, QStringLiteral("Léa"));
        banc.carnet.noter(reponse(QStringLiteral("Léa"), 1));
        const ChoixEleve avant{{QStringLiteral("temps"), QStringLiteral("1")}};
        QVERIFY(banc.classes.ecrireChoix(lea, avant));
        QVERIFY(executer(
            banc.chemin,
            QStringLiteral("CREATE TRIGGER panne_choix BEFORE INSERT ON choix_eleves "
                           "WHEN NEW.cle = 'panne' BEGIN SELECT RAISE(ABORT, 'panne'); END")));
        QVERIFY(executer(banc.chemin,
                         QStringLiteral("CREATE TRIGGER panne_reponses BEFORE UPDATE ON reponses "
                                        "BEGIN SELECT RAISE(ABORT, 'panne'); END")));
        QVERIFY(executer(banc.chemin,
                         QStringLiteral("CREATE TRIGGER panne_eleves BEFORE INSERT ON eleves "
                                        "WHEN NEW.prenom = 'Panne' BEGIN SELECT RAISE(ABORT, "
                                        "'panne'); END")));

        // The key 'a' passes the trigger and only 'panne' is refused, so a write that stopped
        // midway would leave part of the new set; the earlier set must come back unchanged.
        QVERIFY(!banc.classes.ecrireChoix(lea, {{QStringLiteral("a"), QStringLiteral("1")},
                                                {QStringLiteral("panne"), QStringLiteral("1")}}));
        QVERIFY(banc.classes.derniereErreur().contains(QStringLiteral("Rien n'a été changé")));
        QCOMPARE(banc.classes.choix(lea), avant);

        // The rename needs to update Léa's answers, which the trigger aborts, so the name change
        // is undone as well.
        QVERIFY(!banc.classes.renommerEleve(lea, QStringLiteral("Lena"), QString()));
        QCOMPARE(banc.classes.eleve(lea)->nomCarnet, QStringLiteral("Léa"));
        QCOMPARE(banc.carnet.reponses(QStringLiteral("Léa")).size(), 1);

        // The preview does not write, so all three pupils are proposed; applying aborts on Panne,
        // and Zoé, who comes before him, must not stay either.
        const ListeEleves liste =
            ImportListe::lire("Nom;Prénom\nAdam;Zoé\nBrun;Panne\nCaron;Yann\n");
        const ApercuImport apercu = banc.classes.apercuImport(classe, liste.eleves);
        QCOMPARE(apercu.aAjouter.size(), 3);
        QVERIFY(!banc.classes.appliquerImport(classe, apercu));
        QCOMPARE(noms(banc.classes.eleves(classe)), QStringList{QStringLiteral("Léa")});
        // After the failure the book still takes writes, and a success clears the previous error.
        QVERIFY(banc.classes.ajouterEleve(classe, QStringLiteral("Zoé")));
        QVERIFY(banc.classes.derniereErreur().isEmpty());
    }

    // A list imported into a class: the pupils it already has are left, the others added
    // in one go, with the initial of the last name only, and only where needed.
    void importerUneListe() {
        Banc banc;
        const qint64 classe = banc.classe(QStringLiteral("CE1"));
        const qint64 autre = banc.classe(QStringLiteral("CE2"));
        banc.eleve(classe, QStringLiteral("Tom"));
        banc.eleve(autre, QStringLiteral("Inès"));
        // Tom is already in the class; the two Léa differ only by last name and get their
        // initials; Inès is in another class, so she needs one too; the 21 Enfant pupils have
        // distinct first names and need none. That makes 25 rows: 24 added and 1 already there.
        QByteArray fichier = "Nom;Prénom;Date de naissance\n"
                             "Petit;Tom;01/02/2019\nMartin;Léa;03/04/2019\nBernard;Léa;05/06/2019\n"
                             "Durand;Inès;07/08/2019\n";
        for (int i = 0; i < 21; ++i)
            fichier += "Nomdefamille;Enfant" + QByteArray::number(i) + ";01/01/2019\n";
        const ListeEleves liste = ImportListe::lire(fichier);
        const ApercuImport apercu = banc.classes.apercuImport(classe, liste.eleves);
        QCOMPARE(apercu.texte, QStringLiteral("24 élèves seront ajoutés, 1 existe déjà"));
        const std::optional<int> ajoutes = banc.classes.appliquerImport(classe, apercu);
        QCOMPARE(ajoutes, std::optional<int>(24));
        const QStringList dansLaClasse = noms(banc.classes.eleves(classe));
        QCOMPARE(dansLaClasse.size(), 25);
        for (const char* nom : {"Tom", "Léa M.", "Léa B.", "Inès D.", "Enfant0", "Enfant20"})
            QVERIFY2(dansLaClasse.contains(QString::fromUtf8(nom)), nom);
        // The last names are nowhere in the book's file.
        banc.carnet.ecrireAvantLaFin();
        QVERIFY(executer(banc.chemin, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
        QFile livre(banc.chemin);
        QVERIFY(livre.open(QIODevice::ReadOnly));
        const QByteArray contenu = livre.readAll();
        QVERIFY(contenu.contains("Enfant20"));
        QVERIFY(!contenu.contains("Martin"));
        QVERIFY(!contenu.contains("Nomdefamille"));
        // The same list again adds no one.
        const ApercuImport encore = banc.classes.apercuImport(classe, liste.eleves);
        // All 25 pupils, Tom included, are now found in the class.
        QCOMPARE(encore.texte, QStringLiteral("Aucun élève ne sera ajouté, 25 existent déjà"));
    }

    // The work a pupil has on a day: the latest started; on the same day his own before
    // the class's; another pupil's never.
    void leTravailDuJour_data() {
        // The works: the class's from Dec 7, Léa's alone from Dec 7, Tom and Zoé's from Dec 10,
        // the class's from Dec 14, and another class's from Dec 20. For Léa on Dec 11, the Dec 10
        // work is not hers, so her own from Dec 7 wins over the class's from the same day.
        QTest::addColumn<QString>("eleve");
        QTest::addColumn<QDate>("jour");
        QTest::addColumn<QString>("travail"); // empty: none
        QTest::newRow("avant tout travail") << "Léa" << QDate(2026, 12, 6) << "";
        QTest::newRow("le sien le même jour") << "Léa" << QDate(2026, 12, 7) << "Léa seule";
        QTest::newRow("celui de la classe") << "Zoé" << QDate(2026, 12, 8) << "classe du 7";
        QTest::newRow("celui de deux élèves") << "Tom" << QDate(2026, 12, 11) << "Tom et Zoé";
        QTest::newRow("pas celui des autres") << "Léa" << QDate(2026, 12, 11) << "Léa seule";
        QTest::newRow("le plus récent de la classe")
            << "Léa" << QDate(2026, 12, 14) << "classe du 14";
        // On Jan 4, the Dec 20 work is newer but belongs to another class, so Tom gets the class's
        // work from Dec 14.
        QTest::newRow("le plus récent pour tous") << "Tom" << QDate(2027, 1, 4) << "classe du 14";
    }
    void leTravailDuJour() {
        QFETCH(QString, eleve);
        QFETCH(QDate, jour);
        QFETCH(QString, travail);
        Banc banc;
        const qint64 classe = banc.classe(QStringLiteral("CE1"));
        const qint64 autre = banc.classe(QStringLiteral("CE2"));
        QHash<QString, qint64> ids;
        for (const char* prenom : {"Léa", "Tom", "Zoé"})
            ids[QString::fromUtf8(prenom)] = banc.eleve(classe, QString::fromUtf8(prenom));
        // An empty pupil list means the whole class; the work's name is stored as the choice
        // "nom", so each row can tell which work came back.
        const auto ecrire = [&](qint64 c, QDate depuis, const QString& nom, QList<qint64> pour) {
            TravailSemaine t{0, c, depuis, false, {{QStringLiteral("nom"), nom}}, pour};
            QVERIFY(banc.classes.ecrireTravail(t));
        };
        ecrire(classe, QDate(2026, 12, 7), QStringLiteral("classe du 7"), {});
        ecrire(classe, QDate(2026, 12, 7), QStringLiteral("Léa seule"), {ids["Léa"]});
        ecrire(classe, QDate(2026, 12, 10), QStringLiteral("Tom et Zoé"), {ids["Tom"], ids["Zoé"]});
        ecrire(classe, QDate(2026, 12, 14), QStringLiteral("classe du 14"), {});
        ecrire(autre, QDate(2026, 12, 20), QStringLiteral("autre classe"), {});

        // An unknown name would give id 0 from the hash; every row uses Léa, Tom or Zoé.
        const std::optional<TravailSemaine> t = banc.classes.travailPour(ids[eleve], jour);
        QCOMPARE(t.has_value(), !travail.isEmpty());
        if (t) QCOMPARE(t->choix.value(QStringLiteral("nom")), travail);
    }

    void changerUnTravail() {
        Banc banc;
        const qint64 classe = banc.classe(QStringLiteral("CE1"));
        const qint64 autre = banc.classe(QStringLiteral("CE2"));
        const qint64 lea = banc.eleve(classe, QStringLiteral("Léa"));
        const qint64 hugo = banc.eleve(autre, QStringLiteral("Hugo"));
        // A work written with id 0 is created and its new id returned.
        TravailSemaine t{0,
                         classe,
                         QDate(2026, 12, 7),
                         false,
                         {{QStringLiteral("temps"), QStringLiteral("présent,imparfait")},
                          {QStringLiteral("groupes"), QStringLiteral("1,2")}},
                         {}};
        const std::optional<qint64> id = banc.classes.ecrireTravail(t);
        QVERIFY(id);
        t.id = *id;
        t.verrouille = true;
        t.depuis = QDate(2026, 12, 8);
        t.choix = {{QStringLiteral("temps"), QStringLiteral("futur")}};
        t.eleves = {lea};
        // Written again with that id, the same row is replaced field by field and the same id
        // returned.
        QCOMPARE(banc.classes.ecrireTravail(t), id);
        const QList<TravailSemaine> lus = banc.classes.travaux(classe);
        QCOMPARE(lus.size(), 1);
        QCOMPARE(lus[0].depuis, t.depuis);
        QVERIFY(lus[0].verrouille);
        QCOMPARE(lus[0].choix, t.choix);
        QCOMPARE(lus[0].eleves, t.eleves);
        // A pupil of another class, or no date, is refused and changes nothing.
        TravailSemaine faux = t;
        // Hugo belongs to CE2, so the work is refused; the same happens with an invalid start
        // date, and the stored pupil list stays {Léa}.
        faux.eleves = {hugo};
        QVERIFY(!banc.classes.ecrireTravail(faux));
        faux = t;
        faux.depuis = QDate();
        QVERIFY(!banc.classes.ecrireTravail(faux));
        QCOMPARE(banc.classes.travaux(classe)[0].eleves, t.eleves);
        // Once deleted, the class has no work left.
        QVERIFY(banc.classes.effacerTravail(*id));
        QVERIFY(banc.classes.travaux(classe).isEmpty());
    }

    // A code must be 4 to 8 ASCII digits: it is not trimmed, and digits of other scripts are
    // refused.
    void codeValide_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valide");
        QTest::newRow("4 chiffres") << "0000" << true;
        QTest::newRow("8 chiffres") << "12345678" << true;
        QTest::newRow("3 chiffres") << "123" << false;
        QTest::newRow("9 chiffres") << "123456789" << false;
        QTest::newRow("une lettre") << "12a4" << false;
        QTest::newRow("un blanc") << " 1234" << false;
        QTest::newRow("chiffres arabes orientaux") << "\u0661\u0662\u0663\u0664" << false;
        QTest::newRow("rien") << "" << false;
    }
    void codeValide() {
        QFETCH(QString, code);
        QFETCH(bool, valide);
        QCOMPARE(Classes::codeValide(code), valide);
        Banc banc;
        // Each row uses a fresh book, so a code is set exactly when it is valid, and a refusal
        // gives the one fixed message.
        QCOMPARE(banc.classes.definirCode(code), valide);
        if (!valide)
            QCOMPARE(banc.classes.derniereErreur(),
                     QStringLiteral("Le code doit avoir de 4 à 8 chiffres."));
        QCOMPARE(banc.classes.codeDefini(), valide);
    }

    // Only a salted, slow hash is kept: a wrong code is refused, the stored text is not
    // the code, and the same code chosen twice is stored differently. Forgetting the code
    // keeps the classes.
    void leCodeDeLEnseignant() {
        Banc banc;
        const qint64 classe = banc.classe(QStringLiteral("CE1"));
        QVERIFY(!banc.classes.codeDefini());
        QVERIFY(!banc.classes.verifierCode(QStringLiteral("4821")));
        // Before any code is set, every check fails; once set, the stored text starts with the
        // argon2id hash format, in which the salt and parameters travel with the hash.
        QVERIFY(banc.classes.definirCode(QStringLiteral("4821")));
        QVERIFY(banc.classes.codeDefini());
        const QString premiere = banc.classes.empreinteCode();
        QVERIFY(premiere.startsWith(QStringLiteral("$argon2id$")));
        QVERIFY(!premiere.contains(QStringLiteral("4821")));
        QVERIFY(banc.classes.verifierCode(QStringLiteral("4821")));
        QVERIFY(banc.classes.derniereErreur().isEmpty());
        // The wrong codes are one digit off, the right code with a digit added, the same digits in
        // another order, and the empty string; each gets the same message.
        for (const char* faux : {"4822", "48210", "1284", ""}) {
            QVERIFY2(!banc.classes.verifierCode(QString::fromLatin1(faux)), faux);
            QCOMPARE(banc.classes.derniereErreur(), QStringLiteral("Ce n'est pas le bon code."));
        }
        // The same code set again gets a new salt, so the stored text differs while the code still
        // verifies.
        QVERIFY(banc.classes.definirCode(QStringLiteral("4821")));
        QVERIFY(banc.classes.empreinteCode() != premiere);
        QVERIFY(banc.classes.verifierCode(QStringLiteral("4821")));
        // Read by another opening of the book.
        {
            // A second opening of the file verifies against the stored hash, so the code lives in
            // the book, not only in the first object.
            CarnetSuivi carnet(banc.chemin, nullptr);
            Classes classes(carnet);
            QVERIFY(classes.verifierCode(QStringLiteral("4821")));
            QVERIFY(!classes.verifierCode(QStringLiteral("1234")));
        }
        // Forgetting the code clears it, so verification fails again, but the class is still
        // there.
        QVERIFY(banc.classes.oublierCode());
        QVERIFY(!banc.classes.codeDefini());
        QVERIFY(!banc.classes.verifierCode(QStringLiteral("4821")));
        QVERIFY(banc.classes.classe(classe));
    }
};

// Runs the slots without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TestClasses)
#include "tst_classes.moc"
