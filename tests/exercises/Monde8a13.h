#pragma once

// What the tests of exercises 8 to 13 share: a game of their own (state, question record,
// scripted platform, a store in a temporary folder, the error records), the lines of a
// record as the pupil sees them, and a way to open an exercise as the board does.
#include "engine/Moteur.h"
#include "exercises/cadre/CadreExercice.h"
#include "exercises/OuvertureExercice.h"
#include "BancDEssai.h"
#include "help/Contexte.h"
#include "help/imprimerc.h"
#include "state/PlateformeScriptee.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>

struct Monde8a13 : BancDEssai {
    Monde8a13() {
        etat.nbJoueurs = 1;
    }

    // The player's groups, tenses and families (the same family codes for each group).
    void choisir(const QString& groupes, const QString& familles, const QString& temps) {
        etat.groupesJoueur[1] = groupes;
        etat.tempsJoueur[1] = temps;
        etat.verbesGroupe1[1] = familles;
        etat.verbesGroupe2[1] = familles;
        etat.verbesGroupe3[1] = familles;
    }
};

// One line of a record as the pupil sees it.
struct LigneVue {
    QString texte;
    QColor couleur;
    bool gras;
};

inline QList<LigneVue> lignesVues(const QTextEdit* rtb) {
    QList<LigneVue> l;
    for (QTextBlock b = rtb->document()->begin(); b.isValid(); b = b.next()) {
        QTextCharFormat f = b.charFormat();
        if (b.begin() != b.end()) f = b.begin().fragment().charFormat();
        l << LigneVue{b.text(), f.foreground().color(), f.fontWeight() >= QFont::Bold};
    }
    return l;
}

// Opens exercise n as the board does (modal, through OuvertureExercice) and lets `jouer`
// act on the window once it shows; whatever stays open afterwards is closed so that the
// test always ends.
template <typename Fenetre>
void ouvrirEtJouer(Monde8a13& m, int n, const std::function<void(Fenetre*)>& jouer) {
    QObject portee;
    QTimer::singleShot(0, &portee, [&] {
        if (auto* w = qobject_cast<Fenetre*>(QApplication::activeModalWidget())) jouer(w);
    });
    QTimer filet;
    QObject::connect(&filet, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(0);
    });
    filet.start(20000);
    OuvertureExercice::ouvrir(*m.ctx, n, nullptr, m.statut());
}
