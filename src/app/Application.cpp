#include "Application.h"

#include "app/FluxEcrans.h"
#include "state/Ressources.h"

#include <QApplication>

Application::Application()
    : plateforme_(Ressources::dossierProgramme())
    , magasin_(Magasin::cheminParDefaut())
    , erreurs_(plateforme_)
    , carnet_(CarnetSuivi::cheminParDefaut(), &plateforme_)
    , contexte_{etat_, question_, plateforme_, magasin_, erreurs_}
{
    etat_.cheminAppli = Ressources::dossierProgramme();
    contexte_.carnet = &carnet_;
    flux_ = std::make_unique<FluxEcrans>(contexte_);
    QObject::connect(flux_.get(), &FluxEcrans::fin, qApp, &QApplication::quit, Qt::QueuedConnection);
}

Application::~Application() = default;

bool Application::demarrer()
{
    return flux_->demarrer();
}
