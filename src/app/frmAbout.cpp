/*
 * Builds the about box at a fixed size in twips and places each piece inside it in twips as well.
 * The title, version and description come from Coordonnees, and the journal's folder comes from
 * JournalIncidents. Five ZoneCliquable labels and the dialog's own mouse release all lead to
 * accept(), so a click almost anywhere closes the box.
 */
#include "frmAbout.h"

#include "app/Coordonnees.h"
#include "help/Contexte.h"
#include "state/JournalIncidents.h"
#include "state/ui/Fenetres.h"
#include "state/ui/ZoneCliquable.h"

#include <QLineEdit>

using namespace Fenetres;

frmAbout::frmAbout(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    fixerTaille(this, 3660, 2640);
    Fenetres::legende(this, QStringLiteral("À propos de ") + Coordonnees::titre);

    sourire = new ZoneCliquable(this);
    sourire->setObjectName(QStringLiteral("sourire"));
    sourire->setAccessibleName(QStringLiteral("Remerciements"));
    placer(sourire, 180, 240, 600, 600);
    // The head picture is scaled to the label's size, so it must be drawn after placer has set
    // that size.
    sourire->setPixmap(image(ctx.etat.cheminAppli, QStringLiteral("tete.ico"), sourire->size()));

    lblTitle = new ZoneCliquable(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setText(Coordonnees::titre);
    QFont titre = lblTitle->font();
    // The title's size goes through Fenetres::points, like the rest of the box's measures.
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

    // Where the program notes what went wrong, for a teacher to send with a question. The
    // path can be selected and copied (a click there does not close the box).
    lblJournal = new ZoneCliquable(this);
    lblJournal->setObjectName(QStringLiteral("lblJournal"));
    texteBrut(lblJournal, QStringLiteral("En cas de problème, joindre le journal du programme :"));
    lblJournal->setWordWrap(true);
    placer(lblJournal, 180, 1740, 3360, 450);
    cheminJournal = new QLineEdit(this);
    cheminJournal->setObjectName(QStringLiteral("cheminJournal"));
    cheminJournal->setReadOnly(true);
    cheminJournal->setAccessibleName(QStringLiteral("Dossier du journal des incidents"));
    cheminJournal->setText(JournalIncidents::chemin());
    // setText leaves the cursor at the end, so a long path would show only its tail; going back to
    // 0 shows it from its start.
    cheminJournal->setCursorPosition(0);
    // The tooltip carries the whole path for the case where the field is too narrow to show it.
    cheminJournal->setToolTip(infoBulleBrute(cheminJournal->text()));
    placer(cheminJournal, 180, 2220, 3360, 330);

    // The read-only path field is left out of this list: clicking it selects text and does not
    // close the box.
    for (ZoneCliquable* z : {sourire, lblTitle, lblVersion, lblDescription, lblJournal})
        connect(z, &ZoneCliquable::clique, this, &QDialog::accept);
    // Centring comes last, once the size and every child are set.
    centrerFenetre(this, ctx.p);
}

void frmAbout::mouseReleaseEvent(QMouseEvent* e)
{
    QDialog::mouseReleaseEvent(e);
    // The base handler runs first. Then any release on the dialog's own surface, outside the
    // children, closes the box.
    accept();
}
