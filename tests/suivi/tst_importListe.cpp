// Class lists as schools' tools export them: what is read from each file, and the words of
// the preview against a class that has Tom and Léa B., beside a class in use that has
// Inès.
#include "suivi/ImportListe.h"

#include <QtTest>

namespace {
// Joins each pupil read as "first name/last name", in the list's order, so one reading compares
// with one QStringList of the data table.
QStringList lus(const QList<EleveListe>& eleves) {
    QStringList liste;
    for (const EleveListe& e : eleves)
        liste << e.prenom + QLatin1Char('/') + e.nom;
    return liste;
}

// The class already in the book: Tom, whose book name is his first name alone, and Léa with
// initial B, booked as "Léa B.". Every preview row is measured against it, plus "Inès" of the
// class in use.
QList<Eleve> laClasse() {
    Eleve tom;
    tom.id = 1;
    tom.prenom = tom.nomCarnet = QStringLiteral("Tom");
    Eleve lea;
    lea.id = 2;
    lea.prenom = QStringLiteral("Léa");
    lea.initiale = QStringLiteral("B");
    lea.nomCarnet = QStringLiteral("Léa B.");
    return {tom, lea};
}
} // namespace

class TestImportListe : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lireUneListe_data() {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QStringList>("eleves"); // "prénom/nom", in the file's order
        QTest::addColumn<int>("doublons");
        QTest::addColumn<int>("ignorees");
        QTest::addColumn<QString>("erreur"); // a part of it; empty: a class list
        QTest::addColumn<QStringList>("ajoutes");
        QTest::addColumn<QString>("apercu");

        // Léa Martin comes out as "Léa M." because Léa B. already holds the first name Léa, while
        // Hugo, new, keeps his first name alone.
        QTest::newRow("UTF-8, point-virgule")
            << QByteArray("Nom;Prénom\nMartin;Léa\nDurand;Hugo\n")
            << QStringList{"Léa/Martin", "Hugo/Durand"} << 0 << 0 << ""
            << QStringList{"Léa M.", "Hugo"} << "2 élèves seront ajoutés";
        // Tom Petit matches the class's Tom and is counted as existing, so only Zoé is added.
        QTest::newRow("UTF-8 avec sa marque, virgule, fins de ligne Windows")
            << QByteArray("\xEF\xBB\xBFPrénom,Nom\r\nTom,Petit\r\nZoé,Adam\r\n")
            << QStringList{"Tom/Petit", "Zoé/Adam"} << 0 << 0 << "" << QStringList{"Zoé"}
            << "1 élève sera ajouté, 1 existe déjà";
        QTest::newRow("Windows-1252, en-têtes en capitales, autres colonnes")
            << QByteArray("NOM;PR\xC9NOM;N\xC9(E) LE\n\x8A"
                          "AHIN;CHLO\xC9;01/02/2018\nL\xC9GER;No\xEBl;\x93?\x94\n")
            << QStringList{"Chloé/ŠAHIN", "Noël/LÉGER"} << 0 << 0 << ""
            << QStringList{"Chloé", "Noël"} << "2 élèves seront ajoutés";
        // Inès Durand gets "Inès D." since Inès is a name of the class in use, even though she is
        // not in laClasse.
        QTest::newRow("colonnes de l'élève, ordre inverse, tabulations")
            << QByteArray("Classe\tPrénom élève\tNom élève\nCE1\tÈve\tRoux\nCE1\tInès\tDurand\n")
            << QStringList{"Ève/Roux", "Inès/Durand"} << 0 << 0 << ""
            << QStringList{"Ève", "Inès D."} << "2 élèves seront ajoutés";
        QTest::newRow("guillemets")
            << QByteArray(
                   "\"Nom\",\"Prénom\",\"Adresse\"\n"
                   "\"Da Silva, Costa\",\"Ana \"\"Nana\"\"\",\"1, rue des Lilas\n75000 Paris\"\n"
                   "Lee,\"Kim\"\n")
            << QStringList{"Ana \"Nana\"/Da Silva, Costa", "Kim/Lee"} << 0 << 0 << ""
            << QStringList{"Ana \"Nana\"", "Kim"} << "2 élèves seront ajoutés";
        // Blank lines and rows with an empty first name are ignored, five here in all; only Léa
        // and Ève are read.
        QTest::newRow("lignes vides et prénoms manquants")
            << QByteArray("\n\n  \nNom;Prénom\n\nMartin;Léa\n;\nDupont;\n ; \nRoux;Ève\n\n")
            << QStringList{"Léa/Martin", "Ève/Roux"} << 0 << 5 << "" << QStringList{"Léa M.", "Ève"}
            << "2 élèves seront ajoutés";
        // "MARTIN;LÉA" and " Martin ; Léa " count as duplicates of "Martin;Léa", so case and
        // surrounding spaces do not tell pupils apart. Léa Bernard would become "Léa B." and Tom
        // Petit "Tom", both already there: 2 existing, 1 added.
        QTest::newRow("doublons")
            << QByteArray("Nom;Prénom\nMartin;Léa\nMARTIN;LÉA\nBernard;Léa\n Martin ; Léa \n"
                          "Petit;Tom\n")
            << QStringList{"Léa/Martin", "Léa/Bernard", "Tom/Petit"} << 2 << 0 << ""
            << QStringList{"Léa M."} << "1 élève sera ajouté, 2 existent déjà";
        // Léa Blanc would be "Léa B.", already in the class; Léa Boyer would be "Léa B." too, and
        // cannot be told apart, so nothing is added.
        QTest::newRow("même prénom et même initiale")
            << QByteArray("Nom;Prénom\nBlanc;Léa\nBoyer;Léa\n")
            << QStringList{"Léa/Blanc", "Léa/Boyer"} << 0 << 0 << "" << QStringList{}
            << "Aucun élève ne sera ajouté, 1 existe déjà, 1 ne peut pas l'être (même prénom et "
               "même initiale qu'un autre élève)";
        QTest::newRow("en-tête après une ligne de titre")
            << QByteArray("Liste des élèves de CE1;;\nNom;Prénom;Sexe\nAdam;Zoé;F\n")
            << QStringList{"Zoé/Adam"} << 0 << 0 << "" << QStringList{"Zoé"}
            << "1 élève sera ajouté";

        // First names repeat ten times (i / 10) with ten last names A to J, so every pupil shares
        // a first name and gets an initial: i = 13 gives "Élève1" and "Dnom", added as "Élève1
        // D.".
        QByteArray grand = "Nom;Prénom\n";
        QStringList grandLus, grandAjoutes;
        for (int i = 0; i < 500; ++i) {
            const QString prenom = QStringLiteral("Élève%1").arg(i / 10);
            const QString nom = QString(QChar(u'A' + i % 10)) + QStringLiteral("nom");
            grand += (nom + QLatin1Char(';') + prenom + QLatin1Char('\n')).toUtf8();
            grandLus << prenom + QLatin1Char('/') + nom;
            grandAjoutes << prenom + QLatin1Char(' ') + nom.left(1) + QLatin1Char('.');
        }
        QTest::newRow("500 élèves, 10 par prénom")
            << grand << grandLus << 0 << 0 << "" << grandAjoutes << "500 élèves seront ajoutés";

        // Error rows give only a part of the message, checked with contains.
        const QString pasUneListe = QStringLiteral("n'est pas une liste d'élèves");
        QTest::newRow("pas une liste d'élèves")
            << QByteArray("Date;Montant\n01/02;12\n") << QStringList{} << 0 << 0 << pasUneListe
            << QStringList{} << "";
        QTest::newRow("un nom sans prénom")
            << QByteArray("Nom;Classe\nMartin;CE1\n") << QStringList{} << 0 << 0 << pasUneListe
            << QStringList{} << "";
        // The length 20 is given because the bytes hold zeros, which would otherwise end the
        // literal early.
        QTest::newRow("une image") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20)
                                   << QStringList{} << 0 << 0 << pasUneListe << QStringList{} << "";
        QTest::newRow("fichier vide") << QByteArray() << QStringList{} << 0 << 0
                                      << "Ce fichier est vide" << QStringList{} << "";
        QTest::newRow("que des lignes vides") << QByteArray("\n \r\n\t\n") << QStringList{} << 0
                                              << 0 << "Ce fichier est vide" << QStringList{} << "";
        QTest::newRow("un en-tête sans élèves")
            << QByteArray("Nom;Prénom\n") << QStringList{} << 0 << 0 << "" << QStringList{}
            << "Aucun élève ne sera ajouté";
    }
    void lireUneListe() {
        QFETCH(QByteArray, fichier);
        QFETCH(QStringList, eleves);
        QFETCH(int, doublons);
        QFETCH(int, ignorees);
        QFETCH(QString, erreur);
        QFETCH(QStringList, ajoutes);
        QFETCH(QString, apercu);

        const ListeEleves liste = ImportListe::lire(fichier);
        // On an error only the message fragment and an empty list are checked; counts and preview
        // are not looked at.
        if (!erreur.isEmpty()) {
            QVERIFY2(liste.erreur.contains(erreur), qPrintable(liste.erreur));
            QVERIFY(liste.eleves.isEmpty());
            return;
        }
        QVERIFY2(liste.erreur.isEmpty(), qPrintable(liste.erreur));
        QCOMPARE(lus(liste.eleves), eleves);
        QCOMPARE(liste.doublons, doublons);
        QCOMPARE(liste.ignorees, ignorees);
        // Lines read are the pupils kept plus the duplicates; ignored lines are not part of it
        // (the row with 5 ignored still reads 2).
        QCOMPARE(liste.lues, int(eleves.size()) + doublons);

        // The preview sees the file's pupils, laClasse and the names of the class in use, here
        // only "Inès".
        const ApercuImport a =
            ImportListe::apercu(liste.eleves, laClasse(), {QStringLiteral("Inès")});
        QStringList noms;
        for (const EleveAAjouter& e : a.aAjouter) {
            noms << e.nomCarnet;
            // An initial is one letter or none, never a longer piece of the last name.
            QVERIFY(e.initiale.size() <= 1);
        }
        QCOMPARE(noms, ajoutes);
        QCOMPARE(a.texte, apercu);
    }

    void lesMotsDeLApercu_data() {
        QTest::addColumn<int>("ajoutes");
        QTest::addColumn<int>("existants");
        QTest::addColumn<QString>("texte");
        QTest::newRow("plusieurs") << 23 << 2 << "23 élèves seront ajoutés, 2 existent déjà";
        QTest::newRow("un et un") << 1 << 1 << "1 élève sera ajouté, 1 existe déjà";
        QTest::newRow("aucun existant") << 25 << 0 << "25 élèves seront ajoutés";
        QTest::newRow("aucun ajouté") << 0 << 25 << "Aucun élève ne sera ajouté, 25 existent déjà";
        QTest::newRow("rien") << 0 << 0 << "Aucun élève ne sera ajouté";
    }
    void lesMotsDeLApercu() {
        QFETCH(int, ajoutes);
        QFETCH(int, existants);
        QFETCH(QString, texte);
        // The third count, pupils that cannot be added, is kept at 0 here; the "même prénom et
        // même initiale" row above shows its wording.
        QCOMPARE(ImportListe::texteApercu(ajoutes, existants, 0), texte);
    }
};

QTEST_GUILESS_MAIN(TestImportListe)
#include "tst_importListe.moc"
