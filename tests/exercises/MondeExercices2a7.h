#pragma once

// What the tests of exercises 2 to 7 share: a world of their own (game state, question,
// scripted platform, a store in a temporary folder, the error records), questions drawn
// by the real generator with forced draws, the record's lines as the pupil sees them,
// and the opening of an exercise as the board does it.
#include "engine/Moteur.h"
#include "exercises/cadre/CadreExercice.h"
#include "exercises/OuvertureExercice.h"
#include "BancDEssai.h"
#include "help/Contexte.h"
#include "help/imprimerc.h"
#include "state/PlateformeScriptee.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDialog>
#include <QPoint>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

struct Monde : BancDEssai {
    explicit Monde(int exo) {
        etat.notionsChoisies[1][17] = 1;
        etat.exoCourant = exo;
    }

    void choisir(const QString& groupe, const QString& famille, const QString& temps) {
        etat.groupesJoueur[1] = groupe;
        etat.tempsJoueur[1] = temps;
        etat.verbesGroupe1[1] = famille;
        etat.verbesGroupe2[1] = famille;
        etat.verbesGroupe3[1] = famille;
    }

    // The player's only group, tense and family; the subject forced; then the family's
    // own draws (sub-list, verb) and the agreement draw.
    void poser(const QString& groupe, const QString& famille, const QString& temps, int sujet,
               const QList<QPoint>& tiragesFamille, double accord = 0.0) {
        choisir(groupe, famille, temps);
        p.forcer({{1, 1}, {1, 1}, {sujet, 37}, {1, 1}});
        for (const QPoint& t : tiragesFamille)
            p.forcer(t.x(), t.y());
        p.tirages.push_back(accord);
        genererQuestion(etat, q, p);
    }

    // Opens exercise n as the board does; `agir` plays in the open window. Anything left
    // open is closed so that the test always ends.
    void ouvrir(int n, const std::function<void(QDialog*)>& agir) {
        QObject portee;
        QTimer::singleShot(0, &portee, [&] {
            if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) agir(w);
        });
        QTimer filet;
        QObject::connect(&filet, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(0);
        });
        filet.start(20000);
        OuvertureExercice::ouvrir(*ctx, n, nullptr, statut());
    }
};

// The tests' draws for the families they use (sub-list, then verb).
namespace Tirages {
// dormir, family "g" of the third group: sub-list "s" (1 of "sa") or "a" (2).
inline const QList<QPoint> dormir{{2, 2}, {1, 1}};
inline const QList<QPoint> endormir{{1, 2}, {1, 2}};
// chanter "à tue-tête.", family "m" of the first group, sub-list "a" (2 of "sae").
inline const QList<QPoint> chanter{{2, 3}, {25, 72}};
// aller, family "W" of the third group.
inline const QList<QPoint> aller{{1, 1}, {1, 1}};
} // namespace Tirages

// One line of an error record as the pupil sees it.
struct LigneVue {
    QString texte;
    QColor couleur;
    bool gras;
};

inline QList<LigneVue> lignesDuRecord(imprimerc& erreurs, int joueur = 1) {
    QList<LigneVue> l;
    const QTextEdit* rtb = erreurs.rtb(joueur);
    for (QTextBlock b = rtb->document()->begin(); b.isValid(); b = b.next()) {
        QTextCharFormat f = b.charFormat();
        if (b.begin() != b.end()) f = b.begin().fragment().charFormat();
        l << LigneVue{b.text(), f.foreground().color(), f.fontWeight() >= QFont::Bold};
    }
    return l;
}

// Types a text into a widget key by key, accented letters included (sent as key events
// with their text, as a French keyboard gives them).
inline void taper(QWidget* w, const QString& texte) {
    for (QChar c : texte) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
