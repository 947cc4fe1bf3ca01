// An elided word (j', s', qu') is written against the word it is elided before, in every
// exercise that shows a sentence: the rules' own texts over thousands of seeded draws
// (exercises 9 and 16; exercise 8's in its own test), then the real windows of every kind that builds a sentence,
// drawn for every family, read as the pupil sees them (words set side by side read as one,
// a blank where there is a gap) before and after a wrong answer, and their error records.
#include "exercises/BalayageVerbes.h"
#include "BancDEssai.h"
#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "exercises/RegistreExercices.h"
#include "exercises/cadre/CadreExercice.h"
#include "exercises/cadre/TableExercices.h"
#include "exercises/e09_groupe_sujet/PhraseExercice9.h"
#include "exercises/e16_mot_de_temps/JugementExercice16.h"
#include "exercises/e18_nom_du_pronom/PhrasesExercice18.h"
#include "help/imprimerc.h"
#include "state/ui/Fenetres.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>
#include <algorithm>

namespace {

// An apostrophe, blanks, then a letter: "s' aperçut". (A lone "J'" in a list of choices,
// "J' - Tu", is no elision left open.)
bool blancApresElision(const QString& texte) {
    static const QRegularExpression re(QStringLiteral("'\\s+\\p{L}"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re.match(texte).hasMatch();
}

// What a window shows, as the pupil reads it. Texts on one line (middles within half a
// line) are read left to right: two texts that touch make one word, a narrow gap is a
// blank, a wide one (a box beside a sentence) or a place to answer separates them. A line
// whose last text ends with an apostrophe leaves its elided word at the end of the line.
struct Texte {
    QRect place;
    QString texte;
    bool aPart = false; // a box, a text box or a list: no running text goes through it
};

QStringList fautesDeLaFenetre(const QWidget* w) {
    QStringList fautes;
    QList<Texte> textes;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w)) continue;
        const QRect place(c->mapTo(w, QPoint(0, 0)), c->size());
        if (auto* l = qobject_cast<QLabel*>(c)) {
            if (l->text().trimmed().isEmpty()) continue;
            if (blancApresElision(l->text())) fautes << l->text();
            textes << Texte{place, l->text().trimmed(), l->frameShape() != QFrame::NoFrame};
        } else if (auto* liste = qobject_cast<QComboBox*>(c)) {
            for (int i = 0; i < liste->count(); ++i)
                if (blancApresElision(liste->itemText(i))) fautes << liste->itemText(i);
            textes << Texte{place, QString(), true};
        } else if (qobject_cast<QLineEdit*>(c)) {
            textes << Texte{place, QString(), true};
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            if (blancApresElision(b->text())) fautes << b->text();
        }
    }
    std::sort(textes.begin(), textes.end(), [](const Texte& a, const Texte& b) {
        const int ligne = std::max(8, std::min(a.place.height(), b.place.height()) / 2);
        if (std::abs(a.place.center().y() - b.place.center().y()) > ligne)
            return a.place.center().y() < b.place.center().y();
        return a.place.left() < b.place.left();
    });
    const int blancLarge = Fenetres::enPixels(300);
    QString lu;
    for (int i = 0; i < textes.size(); ++i) {
        const Texte& t = textes.at(i);
        const bool memeLigne =
            i > 0 && std::abs(textes.at(i - 1).place.center().y() - t.place.center().y()) <=
                         std::max(8, std::min(textes.at(i - 1).place.height(), t.place.height()) / 2);
        if (!memeLigne) {
            if (i > 0 && !textes.at(i - 1).aPart && textes.at(i - 1).texte.endsWith(QLatin1Char('\'')))
                fautes << QStringLiteral("en fin de ligne : ") + lu;
            lu += QLatin1Char('\n');
        } else {
            const Texte& avant = textes.at(i - 1);
            const int ecart = t.place.left() - (avant.place.left() + avant.place.width());
            if (avant.aPart || t.aPart || ecart > blancLarge)
                lu += QStringLiteral(" | ");
            else if (ecart > 1)
                lu += QLatin1Char(' ');
        }
        lu += t.texte;
    }
    if (!textes.isEmpty() && !textes.last().aPart && textes.last().texte.endsWith(QLatin1Char('\'')))
        fautes << QStringLiteral("en fin de ligne : ") + lu;
    for (const QString& ligne : lu.split(QLatin1Char('\n')))
        if (blancApresElision(ligne)) fautes << ligne;
    return fautes;
}

// A wrong answer as the pupil could give it, in the window's own terms: a word typed, the
// right words with one more, or a choice that is not right.
CadreExercice::Reponse reponseFausse(const CadreExercice& w) {
    if (w.genre().clavier) return {QStringLiteral("zzz"), {}};
    CadreExercice::Reponse juste = w.reponseJuste();
    const int n = int(w.choixProposes().size());
    if (w.genre().numero == 2 || w.genre().numero == 9) {
        // Words of a sentence: the right ones and the word before them (or after).
        if (juste.choix.isEmpty()) return {{}, {0}};
        const int avant = *std::min_element(juste.choix.begin(), juste.choix.end()) - 1;
        const int apres = *std::max_element(juste.choix.begin(), juste.choix.end()) + 1;
        juste.choix << (avant >= 0 ? avant : apres);
        std::sort(juste.choix.begin(), juste.choix.end());
        return juste;
    }
    const QList<CadreExercice::Reponse> autres = w.autresReponsesJustes();
    for (int i = 0; i < n; ++i) {
        const CadreExercice::Reponse r{{}, {i}};
        if (r != juste && !autres.contains(r)) return r;
    }
    return {};
}

// A player of one family, every tense the kind may be asked in, Niveau II with the
// pronominal verbs.
void preparer(BancDEssai& b, const BalayageVerbes::Famille& f, int exercice) {
    b.etat.nbJoueurs = 1;
    b.etat.joueurCourant = 1;
    b.etat.difficulteJoueur[1] = Difficulte::NiveauII;
    b.etat.notionsChoisies[1][17] = 1;
    b.etat.exoCourant = exercice;
    b.etat.groupesJoueur[1] = QString(f.groupe);
    b.etat.notionsChoisies[1][size_t(f.groupe.unicode() - 'a')] = 1;
    b.etat.tempsJoueur[1] =
        exercice == 5 ? QStringLiteral("gijk") : BalayageVerbes::tousLesTemps;
    b.etat.verbesGroupe1[1] = b.etat.verbesGroupe2[1] = b.etat.verbesGroupe3[1] = QString(f.code);
}

} // namespace

class TstElisions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lecture_data();
    void lecture();
    void phrasesDeLExercice16();
    void motsDeLExercice9();
    void fenetres_data();
    void fenetres();
    void phrasesDeLExercice18();
};

// The reading of a window's texts, on a window of the test's own: what it must call a
// fault and what it must not.
void TstElisions::lecture_data() {
    QTest::addColumn<QStringList>("mots");   // the labels, left to right on one line
    QTest::addColumn<QList<int>>("ecarts");  // twips between a label and the next
    QTest::addColumn<bool>("faute");
    QTest::newRow("j'ai collés") << QStringList{"J'", "ai", "dormi."} << QList<int>{0, 80} << false;
    QTest::newRow("j' ai séparés") << QStringList{"J'", "ai", "dormi."} << QList<int>{80, 80}
                                   << true;
    QTest::newRow("s' dans un texte") << QStringList{"La foule s' aperçut du danger."}
                                      << QList<int>{} << true;
    QTest::newRow("s' en fin de ligne") << QStringList{"La foule s'"} << QList<int>{} << true;
    QTest::newRow("une boîte loin de la phrase") << QStringList{"J'", "eus saisi la balle."}
                                                 << QList<int>{1200} << false;
    QTest::newRow("aujourd'hui") << QStringList{"Aujourd'hui, il dort."} << QList<int>{} << false;
}

void TstElisions::lecture() {
    QFETCH(QStringList, mots);
    QFETCH(QList<int>, ecarts);
    QFETCH(bool, faute);
    QWidget fenetre;
    fenetre.resize(2000, 300);
    int gauche = Fenetres::enPixels(300);
    for (int i = 0; i < mots.size(); ++i) {
        auto* l = new QLabel(mots.at(i), &fenetre);
        l->adjustSize();
        l->move(gauche, 100);
        gauche += l->width() + Fenetres::enPixels(ecarts.value(i));
    }
    const QStringList fautes = fautesDeLaFenetre(&fenetre);
    QVERIFY2(fautes.isEmpty() != faute, qPrintable(fautes.join(QLatin1Char('\n'))));
}

// Exercise 16's sentence over questions of every family in its four tenses.
void TstElisions::phrasesDeLExercice16() {
    QStringList fautes;
    int phrases = 0;
    int elisions = 0;
    BalayageVerbes::balayer(
        16, QStringLiteral("defg"), 8,
        [&](const EtatJeu&, const Question& q, const QString& nom) {
            const QString phrase = JugementExercice16::phrase(q.sujet, q.reponseAttendue, q.complement);
            ++phrases;
            if (phrase.contains(QLatin1Char('\''))) ++elisions;
            if (blancApresElision(phrase)) fautes << nom + phrase;
        },
        [](Question& q) { q.quatreTemps = 1; });
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
    QVERIFY(phrases > 2000);
    QVERIFY(elisions > 100);
}

// Exercise 9's words over questions of every family in every tense: an elided word stands
// against the next one, on the same line, and the answer read from the words selected
// writes it so too.
void TstElisions::motsDeLExercice9() {
    QStringList fautes;
    int elides = 0;
    BalayageVerbes::balayer(9, BalayageVerbes::tousLesTemps, 3,
                            [&](const EtatJeu&, const Question& q, const QString& nom) {
        const QStringList mots =
            PhraseExercice9::mots(PhraseExercice9::phrase(q.sujet, q.reponseAttendue, q.complement));
        QList<int> largeurs;
        for (const QString& m : mots)
            largeurs << 150 * int(m.size());
        const QList<QPoint> coins = PhraseExercice9::disposition(largeurs, 11850, mots);
        for (int i = 0; i + 1 < mots.size(); ++i) {
            if (!mots.at(i).endsWith(QLatin1Char('\''))) continue;
            ++elides;
            if (coins.at(i + 1) != coins.at(i) + QPoint(largeurs.at(i), 0))
                fautes << nom + mots.at(i) + mots.at(i + 1);
            if (blancApresElision(PhraseExercice9::reponse(mots.mid(i, 2))))
                fautes << nom + PhraseExercice9::reponse(mots.mid(i, 2));
        }
    });
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
    QVERIFY(elides > 100);
}

void TstElisions::fenetres_data() {
    QTest::addColumn<int>("exercice");
    // Every kind whose window shows a sentence of the engine.
    for (int n : {1, 2, 3, 4, 5, 8, 9, 16})
        QTest::newRow(qPrintable(QStringLiteral("exercice %1").arg(n))) << n;
}

// The real window of the kind for every family, twice, as the pupil sees it; then, for a
// kind that corrects in its window, after a wrong answer, with the lines of the record.
void TstElisions::fenetres() {
    QFETCH(int, exercice);
    const FabriqueExercice fabrique = RegistreExercices::fabrique(exercice);
    QVERIFY(fabrique);
    QStringList fautes;
    int fenetres = 0;
    int elisions = 0;
    int tour = 0;
    for (const BalayageVerbes::Famille& f : BalayageVerbes::familles())
        for (int fois = 0; fois < 2; ++fois, ++tour) {
            BancDEssai b;
            preparer(b, f, exercice);
            // The seed, and a different place in the sequence for every window.
            for (quint32 i = 0; i < BalayageVerbes::graine() % 101 + quint32(tour) * 7; ++i)
                b.p.aleatoire();
            if (exercice <= 5) {
                genererQuestion(b.etat, b.q, b.p); // the board's question
                // Every other time the same verb and tense for "Je", which elides before a
                // vowel, as the reflexive pronouns do.
                if (fois == 1)
                    for (const VerbeCatalogue& v : Catalogue::chercher(b.q.infinitif))
                        if (v.codeAuxiliaire == b.q.codeAuxiliaire) {
                            Question q = b.q;
                            if (Catalogue::conjuguer(b.etat, q, v, b.q.tempsDemande, 1)) b.q = q;
                            break;
                        }
            }
            std::unique_ptr<CadreExercice> w = fabrique(*b.ctx, nullptr, b.statut());
            w->show();
            ++fenetres;
            const QString nom = QStringLiteral("graine %1, %2/%3, %4 %5 : ")
                                    .arg(BalayageVerbes::graine())
                                    .arg(f.groupe)
                                    .arg(f.code)
                                    .arg(b.q.tempsDemande, b.q.infinitif);
            for (const QString& faute : fautesDeLaFenetre(w.get()))
                fautes << nom + faute;
            // Exercise 9's subjunctive prefix stands on the sentence's line: the words still
            // lie inside the window, above its buttons.
            if (exercice == 9)
                for (QLabel* l : w->findChildren<QLabel*>())
                    if (l->isVisibleTo(w.get()) && (l->objectName().startsWith(QLatin1String("labeler")) ||
                                                   l->objectName() == QLatin1String("ifque")) &&
                        !(w->rect().contains(l->geometry()) && l->geometry().bottom() < w->Command2->y()))
                        fautes << nom + QStringLiteral("hors de la fenêtre : ") + l->text();
            if (b.q.sujet.contains(QLatin1Char('\'')) || b.q.reponseAttendue.contains(QLatin1Char('\'')))
                ++elisions;
            const CadreExercice::Reponse fausse = reponseFausse(*w);
            // A verb taking both auxiliaries leaves exercise 5 no wrong choice.
            const bool aucuneFausse = fausse.texte.isEmpty() && fausse.choix.isEmpty();
            if (w->genre().style == StyleCorrection::DansLaFenetre && !aucuneFausse) {
                w->donnerReponse(fausse);
                w->Command1->click();
                if (w->etape() != CadreExercice::Etape::Corrigee)
                    fautes << nom + QStringLiteral("la réponse fausse n'a pas été corrigée");
                for (const QString& faute : fautesDeLaFenetre(w.get()))
                    fautes << nom + QStringLiteral("correction : ") + faute;
                for (const QString& ligne :
                     b.erreurs->rtb(1)->toPlainText().split(QLatin1Char('\n')))
                    if (blancApresElision(ligne)) fautes << nom + QStringLiteral("record : ") + ligne;
            }
            w->done(0);
        }
    QVERIFY2(fautes.isEmpty(), BalayageVerbes::message(fautes).constData());
    QVERIFY(fenetres > 100);
    QVERIFY2(elisions > 5, qPrintable(QString::number(elisions) + QLatin1Char('/') + QString::number(fenetres)));
}

// Exercise 18's fixed sentences, each in its window.
void TstElisions::phrasesDeLExercice18() {
    QStringList fautes;
    for (int n = 1; n <= PhrasesExercice18::nombre; ++n) {
        BancDEssai b;
        b.etat.phraseExo18 = n;
        std::unique_ptr<CadreExercice> w = RegistreExercices::fabrique(18)(*b.ctx, nullptr, {});
        w->show();
        for (const QString& faute : fautesDeLaFenetre(w.get()))
            fautes << QString::number(n) + QStringLiteral(" : ") + faute;
        w->done(0);
    }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstElisions)
#include "tst_elisions.moc"
