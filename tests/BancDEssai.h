#pragma once

// A game of the test's own, shared by the window tests: game state, question record,
// scripted platform (no time passes, draws and answers are written by the test), a store in
// a temporary folder, the error records, and the texts an exercise puts on the board's
// status line.
#include "help/Contexte.h"
#include "help/imprimerc.h"
#include "state/PlateformeScriptee.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

struct BancDEssai {
    QTemporaryDir dossier;
    EtatJeu etat;
    Question q;
    PlateformeScriptee p;
    std::unique_ptr<Magasin> magasin;
    std::unique_ptr<imprimerc> erreurs;
    std::unique_ptr<Contexte> ctx;
    QStringList statuts;

    BancDEssai()
    {
        etat.cheminAppli = QCoreApplication::applicationDirPath();
        p.facteurVitesse = 0;
        magasin = std::make_unique<Magasin>(dossier.filePath(QStringLiteral("zolma.ini")), &p);
        erreurs = std::make_unique<imprimerc>(p);
        ctx = std::make_unique<Contexte>(Contexte{etat, q, p, *magasin, *erreurs});
        etat.joueurCourant = 1;
        etat.difficulteJoueur[1] = Difficulte::NiveauII;
    }

    // Collects the board's status-line texts.
    std::function<void(const QString&)> statut()
    {
        return [this](const QString& t) { statuts << t; };
    }
};
