#pragma once

// What the tests of exercises 14 to 19 share: a game of their own (state, question,
// scripted platform, a store in a temporary folder, the error records), and the error
// record read back line by line with its colours and weights.
#include "engine/Moteur.h"
#include "BancDEssai.h"
#include "help/Contexte.h"
#include "help/imprimerc.h"
#include "state/PlateformeScriptee.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace Essais14a19 {

struct Monde : BancDEssai {
    Monde() {
        etat.notionsChoisies[1][17] = 1; // pronominal verbs may come up
    }

    // The player's groups (with their notions 0..2), tenses and families.
    void choisir(const QString& groupes, const QString& temps, const QString& familles) {
        etat.groupesJoueur[1] = groupes;
        etat.tempsJoueur[1] = temps;
        etat.verbesGroupe1[1] = familles;
        etat.verbesGroupe2[1] = familles;
        etat.verbesGroupe3[1] = familles;
        for (int g = 0; g < 3; ++g)
            etat.notionsChoisies[1][size_t(g)] =
                groupes.contains(QChar(QLatin1Char(char('a' + g)))) ? 1 : 0;
    }
};

// One line of a record as the pupil sees it.
struct Ligne {
    QString texte;
    QColor couleur;
    bool gras = false;
    bool operator==(const Ligne&) const = default;
};

inline QList<Ligne> lignes(const QTextEdit* rtb) {
    QList<Ligne> l;
    for (QTextBlock b = rtb->document()->begin(); b.isValid(); b = b.next()) {
        QTextCharFormat f = b.charFormat();
        if (b.begin() != b.end()) f = b.begin().fragment().charFormat();
        l << Ligne{b.text(), f.foreground().color(), f.fontWeight() >= QFont::Bold};
    }
    return l;
}

inline const QColor noir(0, 0, 0);
inline const QColor rouge(255, 0, 0);
inline const QColor bleu(0, 0, 255);

// The pupil picks an item of a drop-down list.
inline void choisirDansListe(QComboBox* liste, const QString& item) {
    liste->setCurrentIndex(liste->findText(item));
}

// Whatever modal window is left open after `delai` ms is closed, so a test always ends.
struct Filet {
    QTimer minuterie;
    explicit Filet(int delai = 20000) {
        QObject::connect(&minuterie, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(0);
        });
        minuterie.start(delai);
    }
};

// Read by QCOMPARE when two lines differ.
inline char* toString(const Ligne& l) {
    return QTest::toString(QStringLiteral("\"%1\" %2 %3")
                               .arg(l.texte, l.couleur.name(),
                                    l.gras ? QStringLiteral("gras") : QStringLiteral("normal")));
}

} // namespace Essais14a19
