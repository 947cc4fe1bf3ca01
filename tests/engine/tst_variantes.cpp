// Spellings that schools teach beside the traditional ones (cèderai, il ficèle, veuillons):
// admitted as the second answer, while the traditional form stays the expected one.
#include "engine/Catalogue.h"

#include <QtTest>

namespace {

EtatJeu etatDeJeu() {
    EtatJeu etat;
    etat.exoCourant = 1;
    return etat;
}

Question conjuguer(const VerbeCatalogue& v, const QString& temps, int sujet) {
    Question q;
    Catalogue::conjuguer(etatDeJeu(), q, v, temps, sujet);
    return q;
}

// The second answer the record admits, or an empty text.
QString secondeReponse(const Question& q) {
    return q.deuxReponses == 1 && !q.autreTerminaison.isEmpty() ? q.autreReponse : QString();
}

const char* const tousLesTemps = "defghijkcba";

} // namespace

class TestVariantes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formes_data();
    void formes();
    void eAiguDevientEGrave_data();
    void eAiguDevientEGrave();
    void consonneSimpleEtEGrave();
};

void TestVariantes::formes_data() {
    QTest::addColumn<QString>("infinitif");
    QTest::addColumn<QString>("codeTemps");
    QTest::addColumn<int>("sujet");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("autre"); // empty: one form only

    const auto ligne = [](const char* nom, const char* infinitif, const char* temps, int sujet,
                          const char* reponse, const char* autre) {
        QTest::newRow(nom) << QString::fromUtf8(infinitif) << QString::fromLatin1(temps) << sujet
                           << QString::fromUtf8(reponse) << QString::fromUtf8(autre);
    };
    ligne("céder, futur", "céder", "e", 1, "céderai", "cèderai");
    ligne("préférer, futur, Vous", "préférer", "e", 6, "préférerez", "préfèrerez");
    ligne("céder, conditionnel, Nous", "céder", "a", 5, "céderions", "cèderions");
    ligne("céder, présent: une forme", "céder", "d", 1, "cède", "");
    ligne("céder, imparfait: une forme", "céder", "f", 1, "cédais", "");
    ligne("céder, passé composé: une forme", "céder", "g", 1, "ai cédé", "");
    ligne("protéger, futur", "protéger", "e", 1, "protégerai", "protègerai");
    ligne("se protéger, futur", "se protéger", "e", 1, "me protégerai", "me protègerai");
    ligne("alléger, conditionnel", "alléger", "a", 3, "allégerait", "allègerait");
    ligne("abréger, futur, Ils", "abréger", "e", 7, "abrégeront", "abrègeront");
    ligne("piéger, futur, Tu", "piéger", "e", 2, "piégeras", "piègeras");
    ligne("siéger, futur, Nous", "siéger", "e", 5, "siégerons", "siègerons");
    ligne("protéger, présent: une forme", "protéger", "d", 1, "protège", "");
    ligne("ficeler, présent", "ficeler", "d", 3, "ficelle", "ficèle");
    ligne("ficeler, présent, Nous: une forme", "ficeler", "d", 5, "ficelons", "");
    ligne("épeler, futur", "épeler", "e", 1, "épellerai", "épèlerai");
    ligne("cacheter, subjonctif, Ils", "cacheter", "b", 7, "cachettent", "cachètent");
    ligne("feuilleter, impératif", "feuilleter", "c", 2, "feuillette", "feuillète");
    ligne("feuilleter, imparfait: une forme", "feuilleter", "f", 1, "feuilletais", "");
    ligne("jeter: une forme", "jeter", "d", 1, "jette", "");
    ligne("rejeter: une forme", "rejeter", "e", 1, "rejetterai", "");
    ligne("appeler: une forme", "appeler", "e", 1, "appellerai", "");
    ligne("rappeler: une forme", "rappeler", "d", 3, "rappelle", "");
    ligne("acheter: déjà en è", "acheter", "e", 1, "achèterai", "");
    ligne("vouloir, impératif, Nous", "vouloir", "c", 5, "voulons", "veuillons");
    ligne("vouloir, impératif, Tu", "vouloir", "c", 2, "veux", "veuille");
    ligne("payer, présent", "payer", "d", 1, "paie", "paye");
}

void TestVariantes::formes() {
    QFETCH(QString, infinitif);
    QFETCH(QString, codeTemps);
    QFETCH(int, sujet);
    QFETCH(QString, reponse);
    QFETCH(QString, autre);
    const QList<VerbeCatalogue> verbes = Catalogue::chercher(infinitif);
    QVERIFY(!verbes.isEmpty());
    const Question q = conjuguer(verbes.first(), Temps::libelle(codeTemps), sujet);
    QCOMPARE(q.reponseAttendue, reponse);
    QCOMPARE(secondeReponse(q), autre);
}

void TestVariantes::eAiguDevientEGrave_data() {
    QTest::addColumn<QString>("famille");
    QTest::newRow("céder") << "d";
    QTest::newRow("protéger") << "h";
}

// Every é…er verb: in the futur and the conditionnel, every person, the second answer is
// the expected one with its last é written è; in every other tense there is none.
void TestVariantes::eAiguDevientEGrave() {
    QFETCH(QString, famille);
    const QList<VerbeCatalogue>& verbes =
        Catalogue::verbesDeLaFamille(QLatin1Char('a'), famille.at(0));
    QVERIFY(!verbes.isEmpty());
    for (const VerbeCatalogue& v : verbes) {
        for (const char* c = tousLesTemps; *c; ++c) {
            const QString temps = Temps::libelle(QString(QLatin1Char(*c)));
            const bool rectifie = temps == Temps::futur || temps == Temps::conditionnel;
            for (int sujet : {1, 2, 3, 5, 6, 7}) {
                const Question q = conjuguer(v, temps, sujet);
                QString attendue;
                if (rectifie) {
                    attendue = q.reponseAttendue;
                    attendue[attendue.lastIndexOf(QChar(0xE9))] = QChar(0xE8);
                }
                QVERIFY2(secondeReponse(q) == attendue,
                         qPrintable(v.infinitif + QLatin1Char(' ') + temps + QLatin1Char(' ') +
                                    q.reponseAttendue + QStringLiteral(" / ") +
                                    secondeReponse(q)));
            }
        }
    }
}

// The -eler and -eter verbs that double their consonant: apart from appeler, jeter and
// their compounds, wherever the consonant doubles the second answer writes è and one
// consonant (ficelle, ficèle); nowhere else is there a second answer.
void TestVariantes::consonneSimpleEtEGrave() {
    const QStringList doublementSeul{"jeter", "rejeter", "appeler", "rappeler"};
    const QList<VerbeCatalogue>& verbes = Catalogue::verbesDeLaFamille(QLatin1Char('a'),
                                                                       QLatin1Char('e'));
    QVERIFY(verbes.size() > 10);
    int variantes = 0;
    for (const VerbeCatalogue& v : verbes) {
        for (const char* c = tousLesTemps; *c; ++c) {
            const QString temps = Temps::libelle(QString(QLatin1Char(*c)));
            for (int sujet : {1, 2, 3, 5, 6, 7}) {
                const Question q = conjuguer(v, temps, sujet);
                QString attendue;
                const QString forme = q.reponseAttendue;
                const qsizetype el = forme.lastIndexOf(QStringLiteral("ell"));
                const qsizetype et = forme.lastIndexOf(QStringLiteral("ett"));
                const qsizetype double_ = std::max(el, et);
                if (double_ >= 0 && !doublementSeul.contains(v.infinitif)) {
                    attendue = forme.left(double_) + QChar(0xE8) + forme.at(double_ + 1) +
                               forme.mid(double_ + 3);
                    ++variantes;
                }
                QVERIFY2(secondeReponse(q) == attendue,
                         qPrintable(v.infinitif + QLatin1Char(' ') + temps + QLatin1Char(' ') +
                                    forme + QStringLiteral(" / ") + secondeReponse(q)));
            }
        }
    }
    QVERIFY(variantes > 100);
}

QTEST_GUILESS_MAIN(TestVariantes)
#include "tst_variantes.moc"
