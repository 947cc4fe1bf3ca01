#pragma once

// A run of the whole program for the end-to-end tests: its own store (and, when asked, its
// own progress book) in a temporary folder, the scripted platform, and the screen flow from
// the welcome window on; with the few steps every such test takes.
#include "app/FluxEcrans.h"
#include "board/tempolino.h"
#include "help/Contexte.h"
#include "help/imprimerc.h"
#include "setup/Parametrage.h"
#include "setup/choixExo.h"
#include "setup/choixtemps.h"
#include "setup/param3.h"
#include "setup/parametres.h"
#include "state/PlateformeScriptee.h"
#include "state/ui/ZoneCliquable.h"
#include "suivi/CarnetSuivi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <memory>

// The die's picture that gives each throw 1..6.
inline constexpr int imagePourLancer[] = {0, 10, 4, 6, 2, 12, 8};

struct PartieDeTest {
    enum class Carnet { Sans, Avec };

    QTemporaryDir dossier;
    EtatJeu etat;
    Question q;
    PlateformeScriptee p;
    Magasin magasin;
    imprimerc erreurs{p};
    std::unique_ptr<CarnetSuivi> carnet;
    Contexte ctx;
    FluxEcrans flux{ctx};

    explicit PartieDeTest(Carnet avec = Carnet::Sans)
        : magasin(dossier.filePath(QStringLiteral("zolma.ini"))),
          carnet(avec == Carnet::Avec ? std::make_unique<CarnetSuivi>(cheminCarnet(), &p) : nullptr),
          ctx{etat, q, p, magasin, erreurs, carnet.get()} {
        etat.cheminAppli = QCoreApplication::applicationDirPath();
    }

    QString cheminCarnet() const { return dossier.filePath(QStringLiteral("suivi.sqlite")); }

    // What moves while a game goes on: the pawns, the window in front, the sounds.
    QString empreinte() const {
        const QWidget* w = QApplication::activeModalWidget();
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(etat.caseJoueur[1])
            .arg(etat.caseJoueur[2])
            .arg(etat.joueurCourant)
            .arg(p.sons.size())
            .arg(w ? QString::fromLatin1(w->metaObject()->className()) : QString());
    }

    // The setup window on screen, when it is an F.
    template <typename F> F* fenetre() {
        auto* f = qobject_cast<F*>(flux.fenetreReglage());
        return f && f->isVisible() ? f : nullptr;
    }
};

inline void cliquer(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// From the welcome window to the board: the players named, their levels, the tenses as the
// level gives them, exercise 1 alone for every player, player 1 first. Null when a window
// did not come.
inline tempolino* jusquAuPlateau(PartieDeTest& r, const QStringList& noms, const QList<int>& niveaux) {
    const int nb = int(noms.size());
    if (!r.flux.demarrer()) return nullptr;
    QTest::mousePress(r.flux.fenetreAccueil()->Picture2, Qt::LeftButton);
    QTest::mouseRelease(r.flux.fenetreAccueil()->Picture2, Qt::LeftButton);

    auto* nomsFenetre = r.fenetre<parametres>();
    if (!nomsFenetre) return nullptr;
    if (nb == 2) cliquer(nomsFenetre->Option1[2]);
    for (int i = 0; i < nb; ++i)
        QTest::keyClicks(nomsFenetre->Text1[size_t(i)], noms[i]);
    cliquer(nomsFenetre->Command1);

    Parametrage* niveauxFenetre = r.flux.fenetreNiveaux();
    if (!niveauxFenetre || !niveauxFenetre->isVisible()) return nullptr;
    for (int i = 0; i < nb; ++i)
        niveauxFenetre->Slider1[size_t(i + 1)]->setValue(niveaux[i]);
    cliquer(niveauxFenetre->Command1);

    for (int i = 0; i < nb; ++i) {
        auto* temps = r.fenetre<choixtemps>();
        if (!temps) return nullptr;
        cliquer(temps->Command2);
    }

    for (int i = 0; i < nb; ++i) {
        auto* pions = r.fenetre<param3>();
        if (!pions) return nullptr;
        cliquer(pions->Command3[size_t(i)]);
        auto* exercices = r.fenetre<choixExo>();
        if (!exercices) return nullptr;
        cliquer(exercices->Command3);
        cliquer(exercices->Check1[0]);
        cliquer(exercices->Command1);
    }

    auto* pions = r.fenetre<param3>();
    if (!pions) return nullptr;
    r.p.tirages.clear();
    r.p.forcer(1, 2);
    QTest::mousePress(pions->Picture1, Qt::LeftButton);
    QTest::mouseRelease(pions->Picture1, Qt::LeftButton);
    return r.flux.fenetrePlateau();
}
