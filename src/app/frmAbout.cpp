#include "frmAbout.h"

#include "app/Coordonnees.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"
#include "state/ui/ZoneCliquable.h"

using namespace Fenetres;

frmAbout::frmAbout(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    fixerTaille(this, 3660, 1800);
    Fenetres::legende(this, QStringLiteral("À propos de ") + Coordonnees::titre);

    sourire = new ZoneCliquable(this);
    sourire->setObjectName(QStringLiteral("sourire"));
    placer(sourire, 180, 240, 600, 600);
    sourire->setPixmap(image(ctx.etat.cheminAppli, QStringLiteral("tete.ico"), sourire->size()));

    lblTitle = new ZoneCliquable(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setText(Coordonnees::titre);
    QFont titre = lblTitle->font();
    titre.setPointSizeF(Fenetres::points(14));
    titre.setBold(true);
    lblTitle->setFont(titre);
    placer(lblTitle, 960, 180, 2580, 420);

    lblVersion = new ZoneCliquable(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setText(Coordonnees::version);
    placer(lblVersion, 960, 600, 2580, 255);

    lblDescription = new ZoneCliquable(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setText(Coordonnees::description);
    lblDescription->setWordWrap(true);
    placer(lblDescription, 180, 960, 3360, 720);

    for (ZoneCliquable* z : {sourire, lblTitle, lblVersion, lblDescription})
        connect(z, &ZoneCliquable::clique, this, &QDialog::accept);
    centrerFenetre(this, ctx.p);
}

void frmAbout::mouseReleaseEvent(QMouseEvent* e)
{
    QDialog::mouseReleaseEvent(e);
    accept();
}
