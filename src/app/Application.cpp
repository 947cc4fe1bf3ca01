#include "Application.h"

#include "app/FluxEcrans.h"
#include "classe/ServeurEcole.h"
#include "state/Ressources.h"
#include "suivi/ConnexionEcole.h"

#include <QApplication>
#include <QTimer>

Application::Application()
    : plateforme_(Ressources::dossierProgramme())
    , magasin_(Magasin::cheminParDefaut(), &plateforme_)
    , erreurs_(plateforme_)
    // The school's server when /etc/tempolino/ecole.conf or the teacher's "Serveur de
    // l'école" names one, this computer's file otherwise.
    , carnet_(ConnexionEcole::carnetDeCetOrdinateur(ConnexionEcole::cheminParDefaut(),
                                                    ServeurEcole::reglagesDe(magasin_)),
              &plateforme_)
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
    if (!flux_->demarrer())
        return false;
    // The welcome window needs no sound: the sound module is loaded once it is on screen.
    // Whether a French voice can read aloud is found out then too, in the background.
    QTimer::singleShot(300, flux_.get(), [this] {
        plateforme_.prechargerSon();
        plateforme_.chercherVoix();
    });
    return true;
}
