// The one rule for players' names: re-casing, blanks, invisible marks taken out, and the
// seven-character cut counted as a reader counts characters; names kept from before shown
// without their marks.
#include "TexteVisible.h"
#include "state/NomJoueur.h"
#include "state/ui/Fenetres.h"
#include "state/ui/ValidateurNom.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

class TestNomJoueur : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void coupeEnCaracteresVus_data();
    void coupeEnCaracteresVus();
    void recasage_data();
    void recasage();
    void nomsAnciensMontres_data();
    void nomsAnciensMontres();
};

void TestNomJoueur::coupeEnCaracteresVus_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QString>("coupe");
    const QString e = QStringLiteral("e\u0301"); // e and a combining acute accent
    const QString famille = QString::fromUtf8("👨‍👩‍👧");
    QTest::newRow("six lettres et un emoji") << QString::fromUtf8("abcdef😀") << 7 << QString::fromUtf8("abcdef😀");
    QTest::newRow("sept lettres et un emoji") << QString::fromUtf8("abcdefg😀") << 8 << QStringLiteral("abcdefg");
    QTest::newRow("huit emojis") << QString::fromUtf8("😀😀😀😀😀😀😀😀") << 8 << QString::fromUtf8("😀😀😀😀😀😀😀");
    QTest::newRow("accent combinant") << e.repeated(8) << 8 << e.repeated(7);
    QTest::newRow("famille d'un seul caractère") << famille << 1 << famille;
    QTest::newRow("famille puis lettres") << famille + QStringLiteral("abcdefgh") << 9
                                          << famille + QStringLiteral("abcdef");
    QTest::newRow("court") << QStringLiteral("Léa") << 3 << QStringLiteral("Léa");
    QTest::newRow("vide") << QString() << 0 << QString();
}

void TestNomJoueur::coupeEnCaracteresVus() {
    QFETCH(QString, texte);
    QFETCH(int, longueur);
    QFETCH(QString, coupe);
    QCOMPARE(NomJoueur::longueur(texte), longueur);
    QCOMPARE(NomJoueur::couper(texte), coupe);
    QVERIFY(NomJoueur::longueur(coupe) <= NomJoueur::longueurMax);
    // A cut never leaves half of a surrogate pair.
    QVERIFY(coupe.isEmpty() || !coupe.back().isHighSurrogate());
}

void TestNomJoueur::recasage_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("montre");
    QTest::newRow("trait d'union") << "jean-lu" << "Jean-Lu";
    QTest::newRow("capitales et blanc") << "JEAN LUC" << "Jean Luc";
    QTest::newRow("accent et trait d'union") << "é-m" << "É-M";
    QTest::newRow("blancs répétés") << "  léa   zoé " << " Léa Zoé ";
    QTest::newRow("tabulation collée") << "lou\tmax" << "Lou Max";
    QTest::newRow("retour à la ligne collé") << "lou\r\nmax" << "Lou Max";
    QTest::newRow("séparateur de ligne") << QStringLiteral("a\u2028b") << "A B";
    QTest::newRow("balises") << "<b>Li</b>" << "<b>li</b>";
    QTest::newRow("esperluette") << "A & B" << "A & B";
    QTest::newRow("emoji") << QString::fromUtf8("abcdef😀") << QString::fromUtf8("Abcdef😀");
    QTest::newRow("rien que des blancs") << "   " << " ";
    QTest::newRow("vide") << "" << "";
    // Invisible marks go: none can turn the name, or the line it stands in, backwards.
    QTest::newRow("renversement de droite à gauche") << QStringLiteral("\u202Eaël") << "Aël";
    QTest::newRow("renversement au milieu") << QStringLiteral("lé\u202Ea") << "Léa";
    QTest::newRow("enchâssement fermé") << QStringLiteral("\u202Bnoé\u202C") << "Noé";
    QTest::newRow("isolat") << QStringLiteral("\u2067li\u2069") << "Li";
    QTest::newRow("marques de direction") << QStringLiteral("\u200Fzoé\u200E\u061C") << "Zoé";
    QTest::newRow("espace sans chasse") << QStringLiteral("a\u200Bb") << "Ab";
    QTest::newRow("trait d'union conditionnel") << QStringLiteral("lé\u00ADa") << "Léa";
    QTest::newRow("indicateur d'ordre des octets") << QStringLiteral("\uFEFFtom") << "Tom";
    QTest::newRow("famille d'emojis gardée") << QString::fromUtf8("👨‍👩‍👧") << QString::fromUtf8("👨‍👩‍👧");
    QTest::newRow("drapeau d'une région gardé")
        << QString::fromUtf8("\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F")
        << QString::fromUtf8("\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F");
    QTest::newRow("hébreu sans marque") << QStringLiteral("\u05E9\u05E8\u05D4") << QStringLiteral("\u05E9\u05E8\u05D4");
}

void TestNomJoueur::recasage() {
    QFETCH(QString, tape);
    QFETCH(QString, montre);
    QCOMPARE(NomJoueur::recaser(tape), montre);
    // Once re-cased, a name stays as it is.
    QCOMPARE(NomJoueur::recaser(montre), montre);
}

// A name kept before invisible marks were taken out (in the leaderboard, in the store) is
// shown through the windows' three ways of showing outside text: label, tooltip, caption.
// None lets a mark through, and nothing else of the name changes.
void TestNomJoueur::nomsAnciensMontres_data() {
    QTest::addColumn<QString>("garde");
    QTest::addColumn<QString>("lu");
    QTest::newRow("renversé") << QStringLiteral("\u202EMarie") << "Marie";
    QTest::newRow("renversé puis texte") << QStringLiteral("Li\u202E a gagné") << "Li a gagné";
    QTest::newRow("isolat ouvert") << QStringLiteral("\u2068Tom") << "Tom";
    QTest::newRow("balise et marque") << QStringLiteral("<b>\u200FZo</b>") << "<b>Zo</b>";
    QTest::newRow("esperluette") << QStringLiteral("A &\u200B B") << "A & B";
    QTest::newRow("ordinaire") << QStringLiteral("Léa") << "Léa";
}

void TestNomJoueur::nomsAnciensMontres() {
    QFETCH(QString, garde);
    QFETCH(QString, lu);
    QLabel etiquette;
    Fenetres::texteBrut(&etiquette, garde);
    QCOMPARE(TexteVisible::etiquette(&etiquette), lu);
    QCOMPARE(TexteVisible::infoBulle(Fenetres::infoBulleBrute(garde)), lu);
    QCOMPARE(TexteVisible::libelle(Fenetres::libelleBrut(garde)), lu);
    // The name box takes the marks out as the name is pasted in.
    QLineEdit boite;
    boite.setValidator(new ValidateurNom(&boite));
    boite.insert(garde.left(12));
    QCOMPARE(boite.text(), NomJoueur::couper(lu.left(12)));
}

QTEST_MAIN(TestNomJoueur)
#include "tst_nomJoueur.moc"
