/*
 * Builds the credits window: the maker's name and postal address, a mail address that opens a mail
 * link, and a coloured logo area whose click emits retour. Sizes and places are in twips. The
 * window deletes itself when it is closed.
 */
#include "salutrv.h"

#include "app/Coordonnees.h"
#include "help/Contexte.h"
#include "state/ui/Fenetres.h"
#include "state/ui/ZoneCliquable.h"

using namespace Fenetres;

salutrv::salutrv(Contexte& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
    , ctx_(ctx)
{
    setObjectName(QStringLiteral("salutrv"));
    // A closed window is destroyed, so no caller may keep the pointer after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    Fenetres::legende(this, QString(44, QLatin1Char(' ')) + QStringLiteral("Bonjour"));
    fixerTaille(this, 4545, 3180);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The maker's name on a line of its own, so that it is never broken in two.
    texteBrut(Label1, QStringLiteral("Ce programme a été écrit par\n") + Coordonnees::auteur +
                          QStringLiteral("\n") + Coordonnees::adressePostale);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    placer(Label1, 120, 120, 4305, 900);

    auto* email = new QLabel(QStringLiteral("Email : "), this);
    email->setObjectName(QStringLiteral("Label2"));
    placer(email, 480, 1080, 900, 255);
    Label3 = new ZoneCliquable(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    texteBrut(Label3, Coordonnees::courriel);
    QPalette bleu = Label3->palette();
    // couleurBGR reads the value in 0x00BBGGRR order, which gives the pure blue the palette's name
    // refers to.
    bleu.setColor(QPalette::WindowText, couleurBGR(0x00FF0000));
    Label3->setPalette(bleu);
    placer(Label3, 1380, 1080, 2800, 255);

    picLogo = new ZoneCliquable(this);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    picLogo->setAutoFillBackground(true);
    QPalette fond = picLogo->palette();
    // These use the same BGR order: a pale blue background and red text.
    fond.setColor(QPalette::Window, couleurBGR(0x00FFC0C0));
    fond.setColor(QPalette::WindowText, couleurBGR(0x000000FF));
    picLogo->setPalette(fond);
    picLogo->setText(QStringLiteral("Clique ici pour retourner"));
    picLogo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont gras = picLogo->font();
    gras.setBold(true);
    picLogo->setFont(gras);
    placer(picLogo, 480, 1560, 3585, 1260);

    // The years label is a child of the logo, so its place (0, 720) is relative to the logo. It
    // takes its own clicks, which is why it has its own connection to retour.
    lblAnnees = new ZoneCliquable(picLogo);
    lblAnnees->setObjectName(QStringLiteral("lblAnnees"));
    lblAnnees->setText(Coordonnees::annees);
    lblAnnees->setAlignment(Qt::AlignCenter);
    placer(lblAnnees, 0, 720, 3585, 300);

    connect(picLogo, &ZoneCliquable::clique, this, &salutrv::retour);
    connect(lblAnnees, &ZoneCliquable::clique, this, &salutrv::retour);
    connect(Label3, &ZoneCliquable::clique, this, [this] {
        // The address becomes a mailto: link, which is handed to the platform helper to open.
        ctx_.p.ouvrirAdresse(QUrl(QStringLiteral("mailto:") + Coordonnees::courriel));
    });
    // The window is centred after its fixed size is set.
    centrerFenetre(this, ctx_.p);
}
