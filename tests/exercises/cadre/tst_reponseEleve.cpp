// Every kind of exercise can be answered on purpose through its own controls: the answer
// its correction shows, given by typing or clicking, is judged right; a chosen wrong one is
// judged wrong and written into the player's error record. Questions come from the board's
// own draw, for a player with every tense, group and family, many per kind.
#include "board/tirageExercice.h"
#include "exercises/OuvertureExercice.h"
#include "exercises/RegistreExercices.h"
#include "exercises/cadre/CadreExercice.h"
#include "exercises/e12_genre_nombre/JugementExercice12.h"
#include "exercises/e16_mot_de_temps/JugementExercice16.h"
#include "BancDEssai.h"
#include "help/aide.h"
#include "setup/DebutPartie.h"
#include "setup/DefautsNiveau.h"
#include "setup/Familles.h"
#include "setup/Notions.h"

#include <QApplication>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

constexpr int questionsParGenre = 12;

struct Monde : BancDEssai {
    explicit Monde(int n) {
        DefautsNiveau::calculerDefauts(etat, *magasin, 6, 6);
        Familles::initialiserPoids(etat);
        std::array<bool, 18> toutes;
        toutes.fill(true);
        Notions::lireNotions(etat, 1, toutes);
        DebutPartie::demarrer(etat, *magasin);
        etat.exosJoueur[1] = QString(QChar(QLatin1Char(char('a' + n - 1))));
        // Each question its own draws, the same at every run.
        p.tirages.clear();
    }

    // The next question of kind n, drawn as the board draws it.
    bool tirer(int n) {
        const TirageExercice::Resultat r =
            TirageExercice::tirer(etat, q, p, [](int k) { return OuvertureExercice::existe(k); });
        return r.numExercice == n && !r.repli;
    }
};

// The correction table, when one opens over the window, is read and closed at once.
struct FermeTable {
    QTimer minuterie;
    int tables = 0;
    FermeTable() {
        QObject::connect(&minuterie, &QTimer::timeout, [this] {
            if (auto* t = qobject_cast<aide*>(QApplication::activeModalWidget())) {
                ++tables;
                t->Command1->click();
            }
        });
        minuterie.start(1);
    }
};

// The pencil, then, for a correction shown in the window, "Suite".
void verifier(CadreExercice& f) {
    QTest::mouseClick(f.Command1, Qt::LeftButton);
}

QList<CadreExercice::Reponse> reponsesCandidates(const CadreExercice& f);

// Wrong answers a pupil could give, in order of preference: one other choice alone, then
// the right choices with one changed; for a typed answer, the right one without its last
// letter. The other answers the window admits are left out.
QList<CadreExercice::Reponse> reponsesFausses(const CadreExercice& f) {
    QList<CadreExercice::Reponse> fausses;
    const QList<CadreExercice::Reponse> justes = f.autresReponsesJustes();
    for (const CadreExercice::Reponse& r : reponsesCandidates(f))
        if (!justes.contains(r)) fausses.append(r);
    return fausses;
}

QList<CadreExercice::Reponse> reponsesCandidates(const CadreExercice& f) {
    const CadreExercice::Reponse juste = f.reponseJuste();
    QList<CadreExercice::Reponse> fausses;
    const QStringList choix = f.choixProposes();
    if (choix.isEmpty()) {
        fausses.append({juste.texte.size() > 1 ? juste.texte.chopped(1) : QStringLiteral("zzz"), {}});
        return fausses;
    }
    for (int i = 0; i < choix.size(); ++i)
        if (!juste.choix.contains(i)) fausses.append({{}, {i}});
    for (int i = 0; i < choix.size(); ++i) {
        CadreExercice::Reponse r = juste;
        if (r.choix.contains(i))
            r.choix.removeAll(i);
        else
            r.choix.append(i);
        std::sort(r.choix.begin(), r.choix.end());
        if (!r.choix.isEmpty()) fausses.append(r);
    }
    return fausses;
}

// Answers the judging admits beside the one the correction shows are not wrong answers:
// a "Je" ticked masculine only, "Aujourd'hui" for a passé composé.
bool aussiAdmise(int n, const Question& q, const CadreExercice& f,
                 const CadreExercice::Reponse& r) {
    if (n == 12) {
        JugementExercice12::Cases cases{};
        for (int i : r.choix)
            if (i >= 0 && i < int(cases.size())) cases[size_t(i)] = true;
        return JugementExercice12::estJuste(cases, q.accordSujet);
    }
    if (n == 16) {
        const QStringList choix = f.choixProposes();
        for (int i : r.choix)
            if (JugementExercice16::estJuste(q.tempsDemande, choix.value(i))) return true;
    }
    return false;
}

QString decrire(const CadreExercice& f, const CadreExercice::Reponse& r) {
    const QStringList choix = f.choixProposes();
    QStringList mots;
    for (int i : r.choix)
        mots << (i >= 0 && i < choix.size() ? choix.at(i) : QStringLiteral("?"));
    return r.texte + QLatin1Char('[') + mots.join(QLatin1Char('|')) + QLatin1Char(']');
}

} // namespace

class TestReponseEleve : public QObject {
    Q_OBJECT

    static void genres() {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= TableExercices::nombre; ++n)
            QTest::newRow(qPrintable(QStringLiteral("exercice %1").arg(n))) << n;
    }

private Q_SLOTS:
    void justeJugeeJuste_data() { genres(); }
    // A wrong answer given first, then the right one in its place: right, no error line.
    void justeJugeeJuste() {
        QFETCH(int, n);
        Monde m(n);
        FermeTable table;
        for (int i = 0; i < questionsParGenre; ++i) {
            QVERIFY(m.tirer(n));
            const auto f = RegistreExercices::fabrique(n)(*m.ctx, nullptr, m.statut());
            f->show();
            const CadreExercice::Reponse juste = f->reponseJuste();
            const QString question = m.q.infinitif + QLatin1Char(' ') + m.q.tempsDemande +
                                     QLatin1Char(' ') + m.q.sujet + QStringLiteral(" : ") +
                                     decrire(*f, juste);
            const QList<CadreExercice::Reponse> fausses = reponsesFausses(*f);
            QVERIFY2(!fausses.isEmpty(), qPrintable(question));
            f->donnerReponse(fausses.first());
            f->donnerReponse(juste);
            const int messages = int(m.p.messages.size());
            verifier(*f);
            QVERIFY2(m.p.messages.size() == messages, qPrintable(question));
            QVERIFY2(f->etape() == CadreExercice::Etape::Fermeture, qPrintable(question));
            QCOMPARE(m.etat.reponseFausse, 0);
            QVERIFY(m.erreurs->rtb(1)->toPlainText().isEmpty());
            // The thumbs-up's close comes with the next events (no time passes here).
            for (int k = 0; k < 100 && f->etape() != CadreExercice::Etape::Dechargee; ++k)
                QCoreApplication::processEvents();
            QCOMPARE(f->etape(), CadreExercice::Etape::Dechargee);
        }
        QCOMPARE(table.tables, 0);
    }

    void fausseJugeeFausse_data() { genres(); }
    // A chosen wrong answer: the correction (in the window, or the table over it) and the
    // error record's lines.
    void fausseJugeeFausse() {
        QFETCH(int, n);
        Monde m(n);
        FermeTable table;
        const bool parLaTable =
            TableExercices::genre(n)->style == StyleCorrection::TableDeCorrection;
        for (int i = 0; i < questionsParGenre; ++i) {
            QVERIFY(m.tirer(n));
            const auto f = RegistreExercices::fabrique(n)(*m.ctx, nullptr, m.statut());
            f->show();
            const QString avant = m.erreurs->rtb(1)->toPlainText();
            // The first wrong answer the window takes as an answer at all.
            const int messages = int(m.p.messages.size());
            QString essais;
            for (const CadreExercice::Reponse& r : reponsesFausses(*f)) {
                if (aussiAdmise(n, m.q, *f, r)) continue;
                essais += decrire(*f, r) + QLatin1Char(' ');
                f->donnerReponse(r);
                verifier(*f);
                if (m.p.messages.size() == messages) break;
                m.p.messages.removeLast();
            }
            const QString question = m.q.infinitif + QLatin1Char(' ') + m.q.tempsDemande +
                                     QLatin1Char(' ') + m.q.sujet + QStringLiteral(" : ") +
                                     essais;
            QVERIFY2(m.p.messages.size() == messages, qPrintable(question));
            QVERIFY2(f->etape() != CadreExercice::Etape::Fermeture, qPrintable(question));
            QCOMPARE(m.etat.reponseFausse, 1);
            if (parLaTable) {
                QCOMPARE(f->etape(), CadreExercice::Etape::Dechargee);
                QCOMPARE(table.tables, i + 1);
            } else {
                QCOMPARE(f->etape(), CadreExercice::Etape::Corrigee);
                QTest::mouseClick(f->Command2, Qt::LeftButton);
                QCOMPARE(f->etape(), CadreExercice::Etape::Dechargee);
            }
            QVERIFY2(m.erreurs->rtb(1)->toPlainText().size() > avant.size(), qPrintable(question));
        }
    }
};

QTEST_MAIN(TestReponseEleve)
#include "tst_reponseEleve.moc"
