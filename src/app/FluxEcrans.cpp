#include "FluxEcrans.h"

#include "app/accueil.h"
#include "app/salutrv.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"

FluxEcrans::FluxEcrans(Contexte& ctx, QObject* parent)
    : QObject(parent)
    , ctx_(ctx)
{
}

bool FluxEcrans::demarrer()
{
    if (!Fenetres::ecranAccepte(ctx_.p.tailleEcran().width())) {
        ctx_.p.afficherMessage(
            QStringLiteral("Pour utiliser ce programme, passez en résolution d'écran de 800 X 600") +
                QStringLiteral("\r ou en résolutions supérieures."),
            QString(19, QLatin1Char(' ')) + QStringLiteral("Attention !"), Plateforme::Icone::Aucune);
        Q_EMIT fin();
        return false;
    }
    ouvrirAccueil();
    return true;
}

void FluxEcrans::ouvrirAccueil()
{
    accueil_ = new accueil(ctx_);
    connect(accueil_, &accueil::activee, this, [this] { ctx_.etat.debutDeRun(); });
    connect(accueil_, &accueil::credits, this, &FluxEcrans::ouvrirCredits);
    connect(accueil_, &accueil::commencer, this, &FluxEcrans::ouvrirNoms);
    accueil_->show();
}

void FluxEcrans::ouvrirCredits()
{
    if (accueil_)
        accueil_->close();
    credits_ = new salutrv(ctx_);
    connect(credits_, &salutrv::retour, this, [this] {
        credits_->close();
        ouvrirAccueil();
    });
    credits_->show();
}

void FluxEcrans::ouvrirNoms()
{
    if (accueil_)
        accueil_->close();
    // The names window and the rest of the setup open here.
}
