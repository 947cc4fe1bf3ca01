// Two copies of the game on one account (two pupils on a shared computer) write one store:
// every key either of them saved is in the file afterwards, whatever the order of their
// saves, and both victories are in the leaderboard. The other copy is a real second
// process (state_copieDuMagasin) where it matters.
#include "results/classementTable.h"
#include "state/AccesDisque.h"
#include "state/Magasin.h"
#include "state/PlateformeScriptee.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString programmeCopie() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/state_copieDuMagasin");
}

QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The next line the other copy says; empty when it said nothing for a long while (room
// for a slow, loaded machine) or ended.
QByteArray ligne(QProcess& p) {
    while (!p.canReadLine())
        if (!p.waitForReadyRead(60000)) return p.canReadLine() ? p.readLine().trimmed() : QByteArray();
    return p.readLine().trimmed();
}

// A second copy that writes "<prefixe>0" ... keys: it answers "ok" after each action in
// turns, then "echecs n" and "autres n" once done.
struct CopieEcrivant {
    QProcess p;
    bool fini = false;
    int autres = -1;

    void lancer(const QString& chemin, const QString& prefixe, const QString& autre, int nombre, bool tourATour) {
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(programmeCopie(), {QStringLiteral("cles"), chemin, prefixe, QString::number(nombre), autre,
                                   tourATour ? QStringLiteral("tour-a-tour") : QString()});
    }
    // Reads what the copy says after an action: "ok", or its last words.
    void lireReponse() {
        const QByteArray r = ligne(p);
        if (r == "ok") return;
        fini = true;
        const QByteArray derniere = ligne(p);
        if (r.startsWith("echecs ") && derniere.startsWith("autres "))
            autres = derniere.mid(7).toInt();
        if (r != "echecs 0") qInfo("%s: %s", p.arguments().value(2).toUtf8().constData(), r.constData());
    }
};

// A file system whose clock has not moved since the test began: every version of the
// file is written at the same instant, as several quick saves are within one tick.
struct DisqueHorlogeArretee : AccesDisque {
    bool ecrire(QSaveFile& f, const QByteArray& octets) override {
        return AccesDisque::ecrire(f, octets) &&
               f.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(9, 0)), QFileDevice::FileModificationTime);
    }
};

QStringList pointsDe(const ClassementTable& t) {
    QStringList l;
    for (const PlaceClassement& p : t.places) l << ClassementTable::sixChiffres(p.points);
    return l;
}

QStringList nomsDe(const ClassementTable& t) {
    QStringList l;
    for (const PlaceClassement& p : t.places) l << p.nom;
    return l;
}
} // namespace

class TestDeuxCopies : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY2(QFileInfo(programmeCopie()).isExecutable(), qPrintable(programmeCopie())); }
    void clesDeDeuxProcessus_data();
    void clesDeDeuxProcessus();
    void valeursDeMemeTailleTourATour();
    void effacementsEtEcritures();
    void victoiresDeDeuxProcessus_data();
    void victoiresDeDeuxProcessus();
    void verrouTenuParUneAutreCopie();
};

void TestDeuxCopies::clesDeDeuxProcessus_data() {
    QTest::addColumn<bool>("tourATour");
    QTest::newRow("tour à tour") << true;
    QTest::newRow("en même temps") << false;
}

void TestDeuxCopies::clesDeDeuxProcessus() {
    QFETCH(bool, tourATour);
    constexpr int nombre = 300;
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("zolma.ini"));
    // The game was played here before: both copies start from this store.
    { Magasin(chemin).ecrire(Magasin::sectionParametres, Magasin::cleNom(1), QStringLiteral("Léa")); }

    CopieEcrivant a, b;
    a.lancer(chemin, QStringLiteral("a"), QStringLiteral("b"), nombre, tourATour);
    b.lancer(chemin, QStringLiteral("b"), QStringLiteral("a"), nombre, tourATour);
    QVERIFY(a.p.waitForStarted());
    QVERIFY(b.p.waitForStarted());
    a.p.write("go\n");
    if (tourATour) a.lireReponse();
    b.p.write("go\n");
    if (tourATour) b.lireReponse();
    while (!a.fini || !b.fini) {
        for (CopieEcrivant* c : {&a, &b}) {
            if (c->fini) continue;
            if (tourATour) c->p.write("\n");
            c->lireReponse();
        }
    }
    QVERIFY(a.p.waitForFinished(60000));
    QVERIFY(b.p.waitForFinished(60000));
    QCOMPARE(a.p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(a.p.exitCode(), 0);
    QCOMPARE(b.p.exitCode(), 0);

    // Every key of both copies is in the file, with its value, and the older one too.
    const Magasin relu(chemin);
    for (const char* prefixe : {"a", "b"})
        for (int k = 0; k < nombre; ++k)
            QCOMPARE(relu.lire(Magasin::sectionChoix, prefixe + QString::number(k)),
                     QStringLiteral("v") + QString::number(k * 7));
    QCOMPARE(relu.lire(Magasin::sectionParametres, Magasin::cleNom(1)), QStringLiteral("Léa"));
    QCOMPARE(QSettings(chemin, QSettings::IniFormat).allKeys().size(), 2 * nombre + 1);
    QVERIFY(!QFileInfo::exists(Magasin::cheminVerrou(chemin)));
    // The copy that saved last saw every key of the other one once its save was made.
    if (tourATour) QCOMPARE(b.autres, nombre);
    else QCOMPARE(std::max(a.autres, b.autres), nombre);
}

// Two stores of one process take turns writing values of one size, faster than the file
// system's clock moves: each save must start from the other's last one, not from an
// earlier version of the same size and time.
void TestDeuxCopies::valeursDeMemeTailleTourATour() {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("zolma.ini"));
    Magasin a(chemin);
    Magasin b(chemin);
    a.remplacerAccesDisque(std::make_shared<DisqueHorlogeArretee>());
    b.remplacerAccesDisque(std::make_shared<DisqueHorlogeArretee>());
    for (int i = 0; i < 200; ++i) {
        const QString va = QString::number(i % 10);
        const QString vb = QString::number((i * 3 + 1) % 10);
        QVERIFY(a.ecrire(Magasin::sectionChoix, QStringLiteral("a"), va));
        QVERIFY(b.ecrire(Magasin::sectionChoix, QStringLiteral("b"), vb));
        QCOMPARE(b.lire(Magasin::sectionChoix, QStringLiteral("a")), va);
        const Magasin relu(chemin);
        QCOMPARE(relu.lire(Magasin::sectionChoix, QStringLiteral("a")), va);
        QCOMPARE(relu.lire(Magasin::sectionChoix, QStringLiteral("b")), vb);
    }
}

// A copy puts over the file only what it set or removed itself; the later of two changes
// to one key wins.
void TestDeuxCopies::effacementsEtEcritures() {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("zolma.ini"));
    {
        Magasin m(chemin);
        Magasin::Lot lot(m);
        m.ecrire(Magasin::sectionChoix, QStringLiteral("k1"), QStringLiteral("1"));
        m.ecrire(Magasin::sectionChoix, QStringLiteral("k2"), QStringLiteral("2"));
    }
    Magasin a(chemin);
    Magasin b(chemin);
    QVERIFY(b.effacer(Magasin::sectionChoix, QStringLiteral("k1")));
    QVERIFY(a.ecrire(Magasin::sectionChoix, QStringLiteral("k3"), QStringLiteral("3")));
    {
        const Magasin relu(chemin);
        QCOMPARE(relu.lire(Magasin::sectionChoix, QStringLiteral("k1")), QString());
        QCOMPARE(relu.lire(Magasin::sectionChoix, QStringLiteral("k2")), QStringLiteral("2"));
        QCOMPARE(relu.lire(Magasin::sectionChoix, QStringLiteral("k3")), QStringLiteral("3"));
    }
    QCOMPARE(a.lire(Magasin::sectionChoix, QStringLiteral("k1")), QString());

    // b still shows k2 as "2"; writing that same value again is still a write, later than
    // a's change.
    QVERIFY(a.ecrire(Magasin::sectionChoix, QStringLiteral("k2"), QStringLiteral("20")));
    QVERIFY(b.ecrire(Magasin::sectionChoix, QStringLiteral("k2"), QStringLiteral("2")));
    QVERIFY(a.ecrire(Magasin::sectionChoix, QStringLiteral("k1"), QStringLiteral("4")));
    const Magasin relu(chemin);
    QCOMPARE(relu.lire(Magasin::sectionChoix, QStringLiteral("k1")), QStringLiteral("4"));
    QCOMPARE(relu.lire(Magasin::sectionChoix, QStringLiteral("k2")), QStringLiteral("2"));
    QCOMPARE(relu.lire(Magasin::sectionChoix, QStringLiteral("k3")), QStringLiteral("3"));
}

void TestDeuxCopies::victoiresDeDeuxProcessus_data() {
    QTest::addColumn<bool>("enMemeTemps");
    QTest::newRow("l'une après l'autre") << false;
    QTest::newRow("en même temps") << true;
}

// Both copies started, and read the leaderboard, before either pupil won.
void TestDeuxCopies::victoiresDeDeuxProcessus() {
    QFETCH(bool, enMemeTemps);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("zolma.ini"));
    const QStringList anciens = {"Ana", "Bob", "Cleo", "Dan", "Eve", "Fred", "Gil", "Hugo", "Ines"};
    {
        Magasin m(chemin);
        ClassementTable t;
        for (int i = 0; i < anciens.size(); ++i)
            t.places[size_t(i)] = {9000 - 1000 * i, anciens[i], QStringLiteral("01/12/2026"), QStringLiteral("9:00")};
        t.enregistrer(m, 3);
    }

    QProcess a, b;
    for (QProcess* p : {&a, &b}) p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // 4 000 and 2 500 points.
    a.start(programmeCopie(), {QStringLiteral("victoire"), chemin, QStringLiteral("3"), QStringLiteral("25000"), QStringLiteral("zoé")});
    b.start(programmeCopie(), {QStringLiteral("victoire"), chemin, QStringLiteral("3"), QStringLiteral("40000"), QStringLiteral("max")});
    QCOMPARE(ligne(a), QByteArray("pret"));
    QCOMPARE(ligne(b), QByteArray("pret"));
    a.write("\n");
    if (enMemeTemps) b.write("\n");
    QVERIFY(ligne(a).startsWith("rang "));
    if (!enMemeTemps) b.write("\n");
    QVERIFY(ligne(b).startsWith("rang "));
    QVERIFY(a.waitForFinished(60000));
    QVERIFY(b.waitForFinished(60000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);

    const ClassementTable t = ClassementTable::lire(Magasin(chemin), 3);
    QCOMPARE(pointsDe(t), (QStringList{"009000", "008000", "007000", "006000", "005000", "004000",
                                       "004000", "003000", "002500", "002000"}));
    QCOMPARE(nomsDe(t), (QStringList{"Ana", "Bob", "Cleo", "Dan", "Eve", "Fred", "Zoé", "Gil", "Max", "Hugo"}));
    QCOMPARE(t.places[6].date, QStringLiteral("14/12/2026"));
    QCOMPARE(t.places[8].heure, QStringLiteral("9:30"));
}

// Another copy keeps the lock (it hangs in the middle of a save): the save fails after a
// while, said in French, the file untouched; once that copy is gone without giving the
// lock back, the next save takes the lock over and puts everything on disk.
void TestDeuxCopies::verrouTenuParUneAutreCopie() {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("zolma.ini"));
    PlateformeScriptee p;
    Magasin m(chemin, &p);
    QVERIFY(m.ecrire(Magasin::sectionParametres, Magasin::cleNom(1), QStringLiteral("Léa")));
    const QByteArray avant = contenu(chemin);

    QProcess verrou;
    verrou.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    verrou.start(programmeCopie(), {QStringLiteral("verrou"), chemin});
    QCOMPARE(ligne(verrou), QByteArray("pris"));

    QVERIFY(!m.ecrire(Magasin::sectionParametres, Magasin::cleNom(2), QStringLiteral("Paul")));
    QCOMPARE(m.derniereErreur(), QStringLiteral("une autre copie du jeu ouverte sur ce compte l'occupe encore"));
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].texte,
             QStringLiteral("Les résultats et les réglages n'ont pas pu être enregistrés : une autre copie du "
                            "jeu ouverte sur ce compte l'occupe encore.\r\n\r\nLe jeu continue, mais ce qui n'a "
                            "pas été enregistré sera perdu à la fermeture du programme."));
    QCOMPARE(contenu(chemin), avant);
    QCOMPARE(m.lire(Magasin::sectionParametres, Magasin::cleNom(2)), QStringLiteral("Paul"));
    QVERIFY(!m.toutEnregistre());

    verrou.kill();
    QVERIFY(verrou.waitForFinished(60000));
    QVERIFY(QFileInfo::exists(Magasin::cheminVerrou(chemin)));
    QVERIFY(m.ecrire(Magasin::sectionParametres, Magasin::cleNom(1), QStringLiteral("Zoé")));
    QVERIFY(m.toutEnregistre());
    const Magasin relu(chemin);
    QCOMPARE(relu.lire(Magasin::sectionParametres, Magasin::cleNom(1)), QStringLiteral("Zoé"));
    QCOMPARE(relu.lire(Magasin::sectionParametres, Magasin::cleNom(2)), QStringLiteral("Paul"));
    QVERIFY(!QFileInfo::exists(Magasin::cheminVerrou(chemin)));
    QCOMPARE(p.messages.size(), 1);
}

QTEST_GUILESS_MAIN(TestDeuxCopies)
#include "tst_deuxCopies.moc"
