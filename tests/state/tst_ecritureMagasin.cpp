// How the store reaches the disk: in one piece, never shorter than before, once per
// action, and never stuck on something that is not a plain file.
#include "DisqueEssai.h"
#include "results/classementTable.h"
#include "state/AccesDisque.h"
#include "state/Magasin.h"
#include "state/PlateformeScriptee.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
// Returns an empty array when the file cannot be opened, so a missing file and an empty file
// compare equal in the checks below.
QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE here return from this helper only: a failure is recorded, but the calling
// test keeps running.
void ecrireFichier(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}

// Every key a store of two players with full leaderboards holds, with the values a real
// game gives, and a few names a pupil could type.
TexteIni::Sections magasinRealiste() {
    // Built fresh on each call, so one test can compare the store against a second copy of these
    // values after the first was used to fill it.
    TexteIni::Sections s;
    auto& par = s[Magasin::sectionParametres];
    par[Magasin::cleNom(1)] = QStringLiteral("jean-lu");
    // An empty value is kept on purpose, so the tests also check that an empty string survives a
    // save and a read back.
    par[Magasin::cleNom(2)] = QString();
    for (int n = 1; n <= 2; ++n) {
        // This key is stored in lower case; every later lookup takes its key from this same map,
        // so it uses the same lowered form.
        par[Magasin::cleUtilisation(n).toLower()] = n == 1 ? QStringLiteral("1") : QString();
        par[Magasin::cleVerbes(n)] = QStringLiteral("abcdef");
        par[Magasin::cleGroupes(n)] = QStringLiteral("ac");
        par[Magasin::cleDivers(n)] = QStringLiteral("gh");
        s[Magasin::sectionReglages][Magasin::cleSouvniv(n)] = QStringLiteral("True");
        s[Magasin::sectionReglages][Magasin::cleSouvslid(n)] = Magasin::espace(3 + n);
    }
    auto& choix = s[Magasin::sectionChoix];
    // For each of the two values of p: 18 notion values alternating 0 and 1, 19 exercise values (k
    // = 2, 5, 8, … give "3", the rest "1"), then 13, 2 and 48 group keys.
    for (int p : {18, 0}) {
        for (int a = 0; a < 18; ++a) choix[Magasin::cleNotion(p, a)] = QString::number(a % 2);
        for (int k = 0; k < 19; ++k) choix[Magasin::cleExo(p, k)] = QString::number(k % 3 == 2 ? 3 : 1);
        for (int k = 0; k <= 12; ++k) choix[Magasin::cleGroupeUn(p, k).toLower()] = QStringLiteral("1");
        for (int k = 0; k <= 1; ++k) choix[Magasin::cleGroupeDeux(p, k).toLower()] = QStringLiteral("0");
        for (int k = 56; k <= 103; ++k) choix[Magasin::cleGroupeTrois(p, k).toLower()] = QStringLiteral("1");
    }
    // Ten names with characters INI text must escape or quote: markup, ampersands, a character
    // outside the basic plane, a comma, edge spaces, a leading @ that QSettings treats specially,
    // and = ; " \.
    const QStringList noms = {QStringLiteral("Léa"), QStringLiteral("<b>Li</b>"), QStringLiteral("A & B"),
                              QStringLiteral("&amp;"), QString::fromUtf8("abcdef😀"),
                              QStringLiteral("Jean-Lu"), QStringLiteral("a, b"), QStringLiteral(" Zoé "),
                              QStringLiteral("@Invalid()"), QStringLiteral("x=y;z\"\\")};
    // Six levels of ten places with four fields each; points fall by 700 a place, from 9000 at
    // place 0 to 2700 at place 9, padded by sixChiffres.
    for (int niveau = 1; niveau <= 6; ++niveau)
        for (int i = 0; i < 10; ++i) {
            auto& c = s[Magasin::sectionClassement];
            c[Magasin::cleClassement(niveau, "pointu", i)] = ClassementTable::sixChiffres(9000 - 700 * i);
            c[Magasin::cleClassement(niveau, "nomu", i)] = noms[i];
            c[Magasin::cleClassement(niveau, "datef", i)] = QStringLiteral("12/12/2026");
            c[Magasin::cleClassement(niveau, "heuref", i)] = QStringLiteral("9:05");
        }
    return s;
}

// One Lot around every write, so the whole map reaches the disk in a single save when the Lot is
// destroyed at the end of this function.
void remplir(Magasin& m, const TexteIni::Sections& s) {
    Magasin::Lot lot(m);
    for (auto sec = s.cbegin(); sec != s.cend(); ++sec)
        for (auto c = sec->cbegin(); c != sec->cend(); ++c) m.ecrire(sec.key(), c.key(), c.value());
}

// Stops a test that would hang on a FIFO: after a while it opens the FIFO for writing
// and closes it, which releases a reader blocked on it, and notes that it had to.
class ChienDeGarde {
public:
    // The thread sleeps until arreter sets fini_ or 20 seconds pass. On timeout it opens the FIFO
    // read-write and non-blocking; on Linux that open always succeeds on a FIFO, unlike a
    // non-blocking write-only open with no reader.
    explicit ChienDeGarde(QString fifo) : fifo_(std::move(fifo)) {
        fil_ = std::thread([this] {
            std::unique_lock<std::mutex> verrou(m_);
            // The predicate form also covers arreter running before the thread starts waiting:
            // fini_ is already true and the wait returns at once.
            if (!cv_.wait_for(verrou, std::chrono::seconds(20), [this] { return fini_; })) {
                aboye = true;
                const int fd = ::open(QFile::encodeName(fifo_).constData(), O_RDWR | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
            }
        });
    }
    // Joining in the destructor matters when a QVERIFY returns early: destroying a joinable
    // std::thread calls std::terminate.
    ~ChienDeGarde() { arreter(); }
    // Can be called twice: the second call finds the thread already joined and not joinable.
    void arreter() {
        {
            std::lock_guard<std::mutex> verrou(m_);
            // Set under the mutex, so the watchdog cannot check the predicate, miss the change and
            // then sleep through the notification.
            fini_ = true;
        }
        cv_.notify_all();
        if (fil_.joinable()) fil_.join();
    }
    // Written by the watchdog thread and read by the test after arreter has joined it.
    std::atomic<bool> aboye{false};

private:
    QString fifo_;
    std::mutex m_;
    std::condition_variable cv_;
    bool fini_ = false;
    std::thread fil_;
};
} // namespace

// Each slot makes its own QTemporaryDir, so no test sees a file left by another.
class TestEcritureMagasin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void memeTexteQueQSettings();
    void ancienMagasinLuPareil();
    void disquePlein_data();
    void disquePlein();
    void vraiDisquePlein();
    void unSeulRemplacementParLot();
    void classementEnregistreEnUneFois();
    void protegeEnEcriture_data();
    void protegeEnEcriture();
    void magasinEndommage_data();
    void magasinEndommage();
    void fifoALaPlaceDuMagasin();
    void fifoApparuePendantLeJeu();
    void lienVersUnFichier();
    void deuxCopiesDuProgramme();
};

// The store must write the very bytes QSettings writes for the same keys, and QSettings must read
// every value back unchanged.
void TestEcritureMagasin::memeTexteQueQSettings() {
    QTemporaryDir dossier;
    const TexteIni::Sections s = magasinRealiste();
    Magasin m(dossier.filePath("zolma.ini"));
    remplir(m, s);
    QVERIFY(m.toutEnregistre());
    {
        // The block ends the QSettings object, whose destructor writes its file before the bytes
        // are read below.
        QSettings qt(dossier.filePath("qt.ini"), QSettings::IniFormat);
        for (auto sec = s.cbegin(); sec != s.cend(); ++sec)
            for (auto c = sec->cbegin(); c != sec->cend(); ++c)
                qt.setValue(sec.key() + '/' + c.key(), c.value());
    }
    QCOMPARE(contenu(dossier.filePath("zolma.ini")), contenu(dossier.filePath("qt.ini")));

    // And QSettings reads back every value as written.
    const QSettings relu(dossier.filePath("zolma.ini"), QSettings::IniFormat);
    // Counts every key written; an equal allKeys size shows the store added no key of its own.
    int n = 0;
    for (auto sec = s.cbegin(); sec != s.cend(); ++sec)
        for (auto c = sec->cbegin(); c != sec->cend(); ++c, ++n)
            QCOMPARE(relu.value(sec.key() + '/' + c.key()).toString(), c.value());
    QCOMPARE(relu.allKeys().size(), n);
}

// A store written by QSettings must read back value for value, and is not rewritten when nothing
// changes.
void TestEcritureMagasin::ancienMagasinLuPareil() {
    // A store written by QSettings itself, as earlier versions of the game did, key by key.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("zolma.ini");
    const TexteIni::Sections s = magasinRealiste();
    {
        QSettings qt(chemin, QSettings::IniFormat);
        for (auto sec = s.cbegin(); sec != s.cend(); ++sec)
            for (auto c = sec->cbegin(); c != sec->cend(); ++c)
                qt.setValue(sec.key() + '/' + c.key(), c.value());
    }
    // Taken before the Magasin opens, so the comparison below also catches a rewrite done just by
    // opening the file.
    const QByteArray avant = contenu(chemin);
    Magasin m(chemin);
    for (auto sec = s.cbegin(); sec != s.cend(); ++sec)
        for (auto c = sec->cbegin(); c != sec->cend(); ++c)
            QCOMPARE(m.lire(sec.key(), c.key()), c.value());
    // Writing a value it already holds changes nothing on disk.
    m.ecrire(Magasin::sectionParametres, Magasin::cleNom(1), "jean-lu");
    QCOMPARE(contenu(chemin), avant);
}

// The test disk accepts this many bytes, then fails. All three sizes are below the store's size,
// which is checked to be over 8192, so every case fails partway through the file.
void TestEcritureMagasin::disquePlein_data() {
    QTest::addColumn<qint64>("octets");
    QTest::newRow("rien ne passe") << qint64(0);
    QTest::newRow("quelques octets") << qint64(100);
    QTest::newRow("une page") << qint64(4096);
}

void TestEcritureMagasin::disquePlein() {
    QFETCH(qint64, octets);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("zolma.ini");
    PlateformeScriptee p;
    Magasin m(chemin, &p);
    remplir(m, magasinRealiste());
    const QByteArray avant = contenu(chemin);
    // Ensures the failure always comes before the whole file could be written.
    QVERIFY(avant.size() > 8192);

    auto disque = std::make_shared<DisqueEssai>();
    disque->octetsPossibles = octets;
    m.remplacerAccesDisque(disque);
    // Two failing saves in a row give a single message, as checked below.
    QVERIFY(!m.ecrire(Magasin::sectionClassement, Magasin::cleClassement(2, "nomu", 0), "Zoé"));
    QVERIFY(!m.ecrire(Magasin::sectionParametres, Magasin::cleNom(2), "Paul"));
    QCOMPARE(contenu(chemin), avant);
    // No temporary file is left beside the store after the failed saves.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList{"zolma.ini"});
    QCOMPARE(m.derniereErreur(), QStringLiteral("le disque est plein ou ne répond pas"));
    // Told once, in French.
    QCOMPARE(p.messages.size(), 1);
    QVERIFY(p.messages[0].texte.startsWith(
        QStringLiteral("Les résultats et les réglages n'ont pas pu être enregistrés : le disque est plein")));
    // The game goes on with the values, and they are saved once the disk has room.
    QCOMPARE(m.lire(Magasin::sectionParametres, Magasin::cleNom(2)), QStringLiteral("Paul"));
    // After this the next save is expected to succeed.
    disque->octetsPossibles = -1;
    // This save also carries the two changes that failed before: both are read back from disk
    // below.
    QVERIFY(m.ecrire(Magasin::sectionParametres, Magasin::cleNom(1), "Marie"));
    Magasin relu(chemin);
    QCOMPARE(relu.lire(Magasin::sectionClassement, Magasin::cleClassement(2, "nomu", 0)), QStringLiteral("Zoé"));
    QCOMPARE(relu.lire(Magasin::sectionParametres, Magasin::cleNom(2)), QStringLiteral("Paul"));
    QCOMPARE(relu.lire(Magasin::sectionClassement, Magasin::cleClassement(6, "nomu", 9)), QStringLiteral("x=y;z\"\\"));
    QCOMPARE(p.messages.size(), 1);
}

// Runs only where mounting is allowed; a 64 KiB tmpfs gives a real out-of-space error instead of
// the simulated one.
void TestEcritureMagasin::vraiDisquePlein() {
    // A small memory file system that the test fills, when this machine lets the test
    // mount one (root with the right to mount); the write hook above covers the rest.
    QTemporaryDir dossier;
    const QByteArray point = QFile::encodeName(dossier.path());
    if (::mount("tmpfs", point.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("no tmpfs can be mounted here");
    // Unmounting in a destructor also runs when a QVERIFY or QCOMPARE returns early; MNT_DETACH
    // lets it succeed even while a file is still open.
    struct Demontage {
        QByteArray point;
        ~Demontage() { ::umount2(point.constData(), MNT_DETACH); }
    } demontage{point};

    const QString chemin = dossier.filePath("zolma.ini");
    PlateformeScriptee p;
    Magasin m(chemin, &p);
    QVERIFY(m.ecrire(Magasin::sectionParametres, Magasin::cleNom(1), "Léa"));
    QVERIFY(m.ecrire(Magasin::sectionClassement, Magasin::cleClassement(1, "nomu", 0), "Paul"));
    const QByteArray avant = contenu(chemin);

    // Fill the disk to the last byte.
    {
        QFile bourrage(dossier.filePath("bourrage"));
        // Unbuffered, so each write reaches the file system and the first short write ends the
        // loop.
        QVERIFY(bourrage.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray bloc(1024, 'x');
        // At most 1000 blocks, far more than 64 KiB, so the loop always stops on a short write
        // first.
        for (int i = 0; i < 1000 && bourrage.write(bloc) == bloc.size(); ++i) {}
        // One more byte for any room a partial block left.
        bourrage.write(QByteArray(1, 'x'));
    }
    // The whole store no longer fits, so the save fails and the file keeps its former bytes.
    QVERIFY(!m.ecrire(Magasin::sectionClassement, Magasin::cleClassement(1, "nomu", 1), "Zoé"));
    QCOMPARE(contenu(chemin), avant);
    QCOMPARE(p.messages.size(), 1);
    QFile::remove(dossier.filePath("bourrage"));
    // Once the filler is gone, an explicit save writes the change that failed.
    QVERIFY(m.enregistrer());
    QCOMPARE(Magasin(chemin).lire(Magasin::sectionClassement, Magasin::cleClassement(1, "nomu", 1)),
             QStringLiteral("Zoé"));
}

// Within a Lot, nested or not, nothing is opened on disk until the outermost Lot ends, and then
// the file is replaced once.
void TestEcritureMagasin::unSeulRemplacementParLot() {
    QTemporaryDir dossier;
    Magasin m(dossier.filePath("zolma.ini"));
    auto disque = std::make_shared<DisqueEssai>();
    m.remplacerAccesDisque(disque);
    {
        Magasin::Lot lot(m);
        for (int k = 0; k < 19; ++k) m.ecrire(Magasin::sectionChoix, Magasin::cleExo(18, k), "1");
        {
            Magasin::Lot dedans(m); // a Lot inside a Lot saves with the outer one
            m.ecrire(Magasin::sectionParametres, Magasin::cleNom(1), "Léa");
        }
        QCOMPARE(disque->ouvertures, 0);
        // A fresh Magasin reads the file itself, so the empty name shows nothing has reached the
        // disk yet.
        QCOMPARE(Magasin(m.chemin()).lire(Magasin::sectionParametres, Magasin::cleNom(1)), QString());
    }
    QCOMPARE(disque->remplacements, 1);
    QCOMPARE(Magasin(m.chemin()).lire(Magasin::sectionParametres, Magasin::cleNom(1)), QStringLiteral("Léa"));
    // The same values again: nothing to save.
    {
        Magasin::Lot lot(m);
        for (int k = 0; k < 19; ++k) m.ecrire(Magasin::sectionChoix, Magasin::cleExo(18, k), "1");
    }
    // Still one opening: a Lot that changed no value opens nothing.
    QCOMPARE(disque->ouvertures, 1);
    // Outside a Lot, each change is saved at once.
    m.ecrire(Magasin::sectionChoix, Magasin::cleExo(18, 0), "0");
    // A single change outside a Lot gives the second replacement.
    QCOMPARE(disque->remplacements, 2);
}

// Entering a victory writes all its leaderboard fields in one replacement; opening with score 0
// and no name opens nothing.
void TestEcritureMagasin::classementEnregistreEnUneFois() {
    QTemporaryDir dossier;
    Magasin m(dossier.filePath("zolma.ini"));
    remplir(m, magasinRealiste());
    auto disque = std::make_shared<DisqueEssai>();
    m.remplacerAccesDisque(disque);
    ClassementTable table;
    ClassementTable::ouvrir(m, 4, 20000, "Zoé", QDateTime(QDate(2026, 12, 13), QTime(9, 0)), table);
    QCOMPARE(disque->remplacements, 1);
    // Opening it with nothing to enter writes nothing.
    ClassementTable::ouvrir(m, 4, 0, QString(), QDateTime(QDate(2026, 12, 13), QTime(9, 0)), table);
    QCOMPARE(disque->ouvertures, 1);
}

// The file itself, or the folder that must also hold QSaveFile's temporary file, is made
// read-only.
void TestEcritureMagasin::protegeEnEcriture_data() {
    QTest::addColumn<bool>("dossierProtege");
    QTest::newRow("fichier protégé") << false;
    QTest::newRow("dossier protégé") << true;
}

void TestEcritureMagasin::protegeEnEcriture() {
    QFETCH(bool, dossierProtege);
    QTemporaryDir dossier;
    const QString sous = dossier.filePath("tempolino");
    QVERIFY(QDir().mkpath(sous));
    const QString chemin = sous + "/zolma.ini";
    PlateformeScriptee p;
    Magasin m(chemin, &p);
    remplir(m, magasinRealiste());
    const QByteArray avant = contenu(chemin);

    // Permissions do not stop root, who runs the tests on the build machines: there the
    // opening is refused through the disk seam, which is what a protected file or folder
    // does to QSaveFile for anyone else.
    const QString protege = dossierProtege ? sous : chemin;
    const QFileDevice::Permissions droits = QFile::permissions(protege);
    // Owner read and execute only: the folder stays readable, but no file can be created or
    // replaced in it.
    QFile::setPermissions(protege, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    auto disque = std::make_shared<DisqueEssai>();
    // Root ignores permissions, so the refusal is simulated only when the effective uid is 0.
    disque->refuserOuverture = ::geteuid() == 0;
    m.remplacerAccesDisque(disque);

    ClassementTable table;
    const auto o = ClassementTable::ouvrir(m, 2, 5000, "Zoé", QDateTime(QDate(2026, 12, 13), QTime(9, 0)), table);
    QVERIFY(o.entre);
    m.ecrire(Magasin::sectionParametres, Magasin::cleNom(1), "Paul");
    // Restored before the checks, so a failing check still leaves QTemporaryDir able to delete the
    // folder.
    QFile::setPermissions(protege, droits);

    QCOMPARE(contenu(chemin), avant);
    // Two failing saves (the leaderboard entry and the name) give one message with the reason.
    QCOMPARE(m.derniereErreur(), QStringLiteral("le fichier ou son dossier est protégé en écriture"));
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].titre, QStringLiteral("Attention"));
    QVERIFY(p.messages[0].texte.contains(QStringLiteral("protégé en écriture")));
    // Every other entry is still there, and the run goes on with the new ones.
    const Magasin relu(chemin);
    const TexteIni::Sections s = magasinRealiste();
    for (auto sec = s.cbegin(); sec != s.cend(); ++sec)
        for (auto c = sec->cbegin(); c != sec->cend(); ++c) QCOMPARE(relu.lire(sec.key(), c.key()), c.value());
    QCOMPARE(m.lire(Magasin::sectionParametres, Magasin::cleNom(1)), QStringLiteral("Paul"));
    // In memory the victory is at its place even though the file did not change.
    QCOMPARE(ClassementTable::lire(m, 2).places[o.rang].nom, QStringLiteral("Zoé"));
}

// Three contents are expected to be moved aside as damaged; an ordinary store and an empty file
// are not.
void TestEcritureMagasin::magasinEndommage_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("misDeCote");
    QByteArray gros = "[parameters]\nnom1=Léa\n[classement]\n";
    while (gros.size() <= Magasin::tailleMax) gros += "%201pointu%200=001000\n";
    QTest::newRow("plus d'un mégaoctet") << gros << true;
    QTest::newRow("aucune clé du jeu") << QByteArray(300000, 'x') << true;
    QTest::newRow("section étrangère seule") << QByteArray("[autre]\na=1\n") << true;
    // The UTF-8 bytes of "Léa"; 'a' is written as \x61 because "\xa9a" would be read as a single
    // hex escape.
    QTest::newRow("magasin ordinaire") << QByteArray("[parameters]\nnom1=L\xc3\xa9\x61\n") << false;
    QTest::newRow("fichier vide") << QByteArray() << false;
}

void TestEcritureMagasin::magasinEndommage() {
    QFETCH(QByteArray, octets);
    QFETCH(bool, misDeCote);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("zolma.ini");
    ecrireFichier(chemin, octets);
    PlateformeScriptee p;
    // The scripted clock fixes the date that goes into the name of the file put aside.
    p.instant = QDateTime(QDate(2026, 12, 13), QTime(8, 30));
    Magasin m(chemin, &p);
    const QString aCote = chemin + ".endommage-2026-12-13";
    if (!misDeCote) {
        QVERIFY(p.messages.isEmpty());
        QVERIFY(!QFileInfo::exists(aCote));
        QCOMPARE(m.lire(Magasin::sectionParametres, "nom1"), octets.isEmpty() ? QString() : QStringLiteral("Léa"));
        return;
    }
    // The damaged file is moved, not copied: the original path no longer exists and the bytes sit
    // unchanged under the dated name.
    QCOMPARE(m.cheminMisDeCote(), aCote);
    QCOMPARE(contenu(aCote), octets);
    QVERIFY(!QFileInfo::exists(chemin));
    QVERIFY(m.lire(Magasin::sectionParametres, "nom1").isEmpty());
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].texte,
             QStringLiteral("Le fichier des réglages et des classements était abîmé.\r\n\r\n"
                            "Il a été mis de côté sous le nom « zolma.ini.endommage-2026-12-13 » "
                            "et le jeu repart des réglages par défaut."));
    // The next save starts a small new store; the damaged one stays aside.
    QVERIFY(m.ecrire(Magasin::sectionParametres, "nom1", "Paul"));
    // Under 100 bytes: only the new name is written, nothing from the damaged file.
    QVERIFY(contenu(chemin).size() < 100);
    QCOMPARE(contenu(aCote), octets);

    // A second damaged store the same day does not replace the first one aside.
    ecrireFichier(chemin, octets);
    Magasin second(chemin, &p);
    // A second damaged file on the same date gets "-2" instead of overwriting the first one put
    // aside.
    QCOMPARE(second.cheminMisDeCote(), aCote + "-2");
}

// A FIFO at the store's path must be put aside without blocking on open or read, and a regular
// file written in its place.
void TestEcritureMagasin::fifoALaPlaceDuMagasin() {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("zolma.ini");
    QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    ChienDeGarde chien(chemin);
    PlateformeScriptee p;
    p.instant = QDateTime(QDate(2026, 12, 13), QTime(8, 30));
    {
        Magasin m(chemin, &p);
        QVERIFY(m.lire(Magasin::sectionParametres, "nom1").isEmpty());
        QVERIFY(m.ecrire(Magasin::sectionParametres, "nom1", "Léa"));
    }
    // Stopped before the checks; aboye set means the watchdog had to release a blocked open.
    chien.arreter();
    QVERIFY2(!chien.aboye, "the store blocked on the FIFO");
    QFileInfo aCote(chemin + ".endommage-2026-12-13");
    QVERIFY(aCote.exists() && !aCote.isFile());
    QVERIFY(QFileInfo(chemin).isFile());
    QCOMPARE(Magasin(chemin).lire(Magasin::sectionParametres, "nom1"), QStringLiteral("Léa"));
    QCOMPARE(p.messages.size(), 1);
}

// A FIFO appearing after start makes the save fail with a named reason rather than block, and the
// value stays in memory.
void TestEcritureMagasin::fifoApparuePendantLeJeu() {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("zolma.ini");
    PlateformeScriptee p;
    Magasin m(chemin, &p);
    QVERIFY(m.ecrire(Magasin::sectionParametres, "nom1", "Léa"));
    QVERIFY(QFile::remove(chemin));
    QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    ChienDeGarde chien(chemin);
    QVERIFY(!m.ecrire(Magasin::sectionParametres, "nom2", "Paul"));
    chien.arreter();
    QVERIFY2(!chien.aboye, "the store blocked on the FIFO");
    QCOMPARE(m.derniereErreur(), QStringLiteral("« zolma.ini » n'est pas un fichier ordinaire"));
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(m.lire(Magasin::sectionParametres, "nom2"), QStringLiteral("Paul"));
}

// Saving through a symbolic link updates its target and leaves the link in place.
void TestEcritureMagasin::lienVersUnFichier() {
    QTemporaryDir dossier;
    const QString vrai = dossier.filePath("vrai.ini");
    const QString chemin = dossier.filePath("zolma.ini");
    ecrireFichier(vrai, "[parameters]\nnom1=Lou\n");
    QVERIFY(QFile::link(vrai, chemin));
    PlateformeScriptee p;
    Magasin m(chemin, &p);
    QCOMPARE(m.lire(Magasin::sectionParametres, "nom1"), QStringLiteral("Lou"));
    QVERIFY(m.ecrire(Magasin::sectionParametres, "nom2", "Paul"));
    QVERIFY(QFileInfo(chemin).isSymLink());
    QCOMPARE(Magasin(vrai).lire(Magasin::sectionParametres, "nom2"), QStringLiteral("Paul"));
    QVERIFY(p.messages.isEmpty());
}

// b opens after a's first save; a's later save must not drop the key b saved in between.
void TestEcritureMagasin::deuxCopiesDuProgramme() {
    // Two copies of the game on one account: neither loses what the other saved.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("zolma.ini");
    Magasin a(chemin);
    a.ecrire(Magasin::sectionParametres, "nom1", "Léa");
    Magasin b(chemin);
    QVERIFY(b.ecrire(Magasin::sectionClassement, Magasin::cleClassement(3, "nomu", 0), "Paul"));
    QVERIFY(a.ecrire(Magasin::sectionClassement, Magasin::cleClassement(4, "nomu", 0), "Zoé"));
    const Magasin relu(chemin);
    QCOMPARE(relu.lire(Magasin::sectionParametres, "nom1"), QStringLiteral("Léa"));
    QCOMPARE(relu.lire(Magasin::sectionClassement, Magasin::cleClassement(3, "nomu", 0)), QStringLiteral("Paul"));
    QCOMPARE(relu.lire(Magasin::sectionClassement, Magasin::cleClassement(4, "nomu", 0)), QStringLiteral("Zoé"));
}

// QTEST_GUILESS_MAIN gives a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestEcritureMagasin)
#include "tst_ecritureMagasin.moc"
